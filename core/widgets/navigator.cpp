/*
 * Stacks pages, dialogs and sheets over a window and shows short messages above them.
 * Navigator::push wraps a content widget in an OverlayRoute, remembers the old focus and moves
 * focus inside; OverlayRoute::finish stores the result in the shared RouteCompletion, then has the
 * navigator take the route off the stack and give focus back. A coroutine waiting on that
 * completion is resumed from the event loop, after the closing code has returned. SnackBarHost
 * runs a separate queue with one bar at a time. Both hosts filter the window's events to follow
 * its size.
 */
#include "core/widgets/navigator.h"

#include "core/widgets/accessible.h"
#include "core/widgets/screen_context.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tandelo {

void RouteCompletion::complete(std::optional<std::any> value)
{
    // The first result wins. A route closed with a value completes a second time with none from
    // its destructor, and that call must not overwrite the value.
    if (done_)
        return;
    done_ = true;
    value_ = std::move(value);
    // Taking the handle out of waiter_ lets it be resumed at most once. With no waiter yet, the
    // stored value is enough: a later await finds done_ set and does not suspend.
    if (auto h = std::exchange(waiter_, {})) {
        // Resume on a later turn: the caller may be inside the very widget that is closing.
        QTimer::singleShot(0, qApp, [h] { h.resume(); });
    }
}

OverlayRoute::OverlayRoute(ScreenContext& context, QWidget* content, RouteOptions options, QWidget* parent)
    : QWidget(parent), context_(context), content_(content), options_(std::move(options))
{
    setObjectName(QStringLiteral("tdOverlayRoute"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    content->setParent(this);
    content->setAutoFillBackground(false);
    // Dialogs and sheets say what they are; the role goes before the name.
    if (options_.kind != RouteKind::page && !content->property("tdAccessibleRole").isValid())
        setAccessibleRole(content, QAccessible::Dialog);
    if (!options_.accessibleName.isEmpty())
        content->setAccessibleName(options_.accessibleName);
    // A hidden widget gets its resize event only when it is shown, so the content is placed here
    // by hand, once the route has the size that place() reads.
    setGeometry(parent->rect());
    place();
}

OverlayRoute::~OverlayRoute()
{
    // Whoever still waits gets no result when the route is destroyed without finish(), for example
    // along with its parent. After a normal close this changes nothing.
    completion_->complete(std::nullopt);
}

OverlayRoute* OverlayRoute::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* route = qobject_cast<OverlayRoute*>(const_cast<QWidget*>(w)))
            return route;
    return nullptr;
}

void OverlayRoute::finish(std::optional<std::any> value)
{
    // A slot on finished() or a second click may call finish() again while the route waits for
    // deletion; the flag makes that a no-op.
    if (finishing_)
        return;
    finishing_ = true;
    // The value is stored before the signal, so a slot on finished() can already read it from
    // completion(). remove() defers the deletion, which keeps this object alive until the call
    // returns.
    completion_->complete(std::move(value));
    emit finished();
    context_.navigator().remove(this);
}

QRect OverlayRoute::contentGeometry() const
{
    return content_ ? content_->geometry() : QRect();
}

void OverlayRoute::place()
{
    if (!content_)
        return;
    const QRect area = rect();
    if (options_.kind == RouteKind::page) {
        content_->setGeometry(area);
        return;
    }
    const int margin = options_.kind == RouteKind::dialog ? 16 : 0;
    // The smaller of the route's own limit and the room in the window wins, and never goes below
    // zero. A dialog limited to 520 in a window 390 wide gets 390 - 32 = 358.
    const int maxW = std::max(0, std::min(options_.maxSize.width(), area.width() - 2 * margin));
    const int maxH = std::max(0, std::min(options_.maxSize.height(), area.height() - 2 * margin));
    const int w = maxW;
    int h = content_->hasHeightForWidth() ? content_->heightForWidth(w) : content_->sizeHint().height();
    // The lower bound is itself capped at maxH, because std::clamp needs its low bound to be no
    // greater than its high one. In a very low window the content is therefore squeezed below its
    // minimum hint.
    h = std::clamp(h, std::min(content_->minimumSizeHint().height(), maxH), maxH);
    if (options_.kind == RouteKind::dialog) {
        // A dialog takes its hinted width, but at least 280 and at most w. With w = 358, a hint of
        // 200 gives 280 and a hint of 2000 gives 358.
        const int cw = std::min(w, std::max(content_->sizeHint().width(), std::min(w, 280)));
        content_->setGeometry(area.x() + (area.width() - cw) / 2, area.y() + (area.height() - h) / 2, cw, h);
    } else {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. In an area 700
        // high, a sheet of 300 starts at 699 + 1 - 300 = 400 and touches the lower edge.
        content_->setGeometry(area.x() + (area.width() - w) / 2, area.bottom() + 1 - h, w, h);
    }
}

void OverlayRoute::paintEvent(QPaintEvent*)
{
    if (options_.kind == RouteKind::page)
        return;
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, context_.theme().isDark() ? 140 : 96));
}

void OverlayRoute::resizeEvent(QResizeEvent*)
{
    place();
}

bool OverlayRoute::event(QEvent* e)
{
    // Qt sends this when the content's size hint or layout changes, so a dialog grows or shrinks
    // while it is open.
    if (e->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(e);
}

void OverlayRoute::mousePressEvent(QMouseEvent* e)
{
    if (content_ && !content_->geometry().contains(e->position().toPoint()) && options_.dismissible) {
        finish();
        return;
    }
    // Accepting the press keeps it from travelling on to the window underneath, also when it hits
    // the scrim of a route that cannot be dismissed.
    e->accept();
}

void OverlayRoute::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (options_.dismissible)
            finish();
        // Escape stops here even when the route stays open, so that nothing below reacts to it.
        // Touching the event after finish() is fine because the route is deleted later.
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

QList<QWidget*> OverlayRoute::focusables() const
{
    QList<QWidget*> list;
    if (!content_)
        return list;
    // The window's focus chain, restricted to this route, in its order.
    QWidget* start = const_cast<OverlayRoute*>(this);
    QWidget* w = start->nextInFocusChain();
    int guard = 0;
    while (w && w != start && guard++ < 100000) {
        // A widget with a focus proxy is left out because the proxy takes the focus in its place;
        // listing both would give one control two Tab stops. The step limit above ends the walk if
        // the chain does not lead back to the route.
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(const_cast<OverlayRoute*>(this))
            && w->isEnabled() && !w->focusProxy())
            list.append(w);
        w = w->nextInFocusChain();
    }
    return list;
}

// QWidget passes Tab handling up through the parents, so the route decides for the controls inside
// it. Returning true in each case, even with nothing to focus, keeps the focus from moving on to
// the screens below.
bool OverlayRoute::focusNextPrevChild(bool next)
{
    const QList<QWidget*> list = focusables();
    if (list.isEmpty())
        return true;
    QWidget* current = QApplication::focusWidget();
    while (current && current->focusProxy())
        current = current->focusProxy();
    int i = list.indexOf(current);
    // With no current entry, Tab must land on the first control and Backtab on the last: -1 + 1 =
    // 0, and 0 - 1 wraps to n - 1.
    if (i < 0)
        i = next ? -1 : 0;
    const int n = int(list.size());
    // Adding n before the second modulo is needed because % keeps the sign in C++. With two
    // controls, going back from 0 gives (-1 % 2 + 2) % 2 = 1.
    const int target = ((next ? i + 1 : i - 1) % n + n) % n;
    list[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

Navigator::Navigator(ScreenContext& context, QWidget* window) : context_(context), window_(window)
{
    window->installEventFilter(this);
}

Navigator::~Navigator()
{
    // The window is going: every route ends with no result, without going through this
    // navigator again.
    const auto routes = std::exchange(stack_, {});
    for (const auto& r : routes) {
        if (!r)
            continue;
        // Set before the deletion, so a finish() called while the content is being destroyed
        // returns at once.
        r->finishing_ = true;
        r->completion()->complete(std::nullopt);
        delete r.data();
    }
}

OverlayRoute* Navigator::push(QWidget* content, RouteOptions options)
{
    auto* route = new OverlayRoute(context_, content, std::move(options), window_);
    // Read before focusTop() moves the focus; remove() hands it back later.
    previousFocus_.insert(route, QApplication::focusWidget());
    stack_.append(route);
    route->show();
    route->raise();
    // Raising the route has just covered a visible message, so the message goes back on top.
    context_.snackBars().raise();
    focusTop();
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(content, QAccessible::DialogStart);
        QAccessible::updateAccessibility(&shown);
    }
    emit routesChanged();
    return route;
}

void Navigator::focusTop()
{
    OverlayRoute* route = top();
    if (!route)
        return;
    QWidget* content = route->content();
    if (!content)
        return;
    // A part names its first focus with the property "tdInitialFocus"; otherwise the first
    // control in the focus chain.
    QWidget* first = nullptr;
    for (QWidget* w : content->findChildren<QWidget*>()) {
        if (w->property("tdInitialFocus").toBool()) {
            first = w;
            break;
        }
    }
    if (!first) {
        const auto list = route->focusables();
        if (!list.isEmpty())
            first = list.first();
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    else
        content->setFocus(Qt::OtherFocusReason);
}

// Called from OverlayRoute::finish(). The route leaves the stack first, so top() already means the
// one beneath, which takes the focus. The remembered widget is used when no route remains, and its
// QPointer is null if it was destroyed meanwhile.
void Navigator::remove(OverlayRoute* route)
{
    const qsizetype i = stack_.indexOf(route);
    if (i < 0)
        return;
    stack_.removeAt(i);
    QPointer<QWidget> previous = previousFocus_.take(route);
    route->hide();
    route->deleteLater();
    if (top())
        focusTop();
    else if (previous)
        previous->setFocus(Qt::OtherFocusReason);
    emit routesChanged();
}

bool Navigator::back()
{
    for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
        OverlayRoute* route = stack_[i];
        if (!route)
            continue;
        // A route that cannot be dismissed blocks the ones below it: they are not tried, and the
        // caller gets false.
        if (!route->options().dismissible)
            return false;
        route->finish();
        return true;
    }
    return false;
}

void Navigator::clear()
{
    // Works on a copy, since finish() takes its route out of stack_ during the loop. Routes that
    // cannot be dismissed are closed too.
    const auto routes = stack_;
    for (const auto& r : routes)
        if (r)
            r->finish();
    stack_.clear();
}

int Navigator::depth() const
{
    int n = 0;
    // An entry is null when its route was destroyed without remove(), so the list's size may be
    // larger than the depth.
    for (const auto& r : stack_)
        n += r ? 1 : 0;
    return n;
}

OverlayRoute* Navigator::top() const
{
    for (qsizetype i = stack_.size() - 1; i >= 0; --i)
        if (stack_[i])
            return stack_[i];
    return nullptr;
}

QList<OverlayRoute*> Navigator::routes() const
{
    QList<OverlayRoute*> list;
    for (const auto& r : stack_)
        if (r)
            list.append(r);
    return list;
}

// SnackBarHost

namespace {

class SnackBar final : public QLabel {
public:
    SnackBar(const QString& text, const AppTheme& theme, QFont font, QWidget* parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("tdSnackBar"));
        setTextFormat(Qt::PlainText);
        setText(text);
        setWordWrap(true);
        setFont(font);
        setAccessibleName(text);
        setContentsMargins(16, 14, 16, 14);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, theme.colors().onInverseSurface);
        setPalette(pal);
        fill_ = theme.colors().inverseSurface;
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill_);
        p.drawRoundedRect(QRectF(rect()), 16, 16);
        // The first painter has to end before QLabel opens its own on the same widget; the text is
        // then drawn over the rounded fill.
        p.end();
        QLabel::paintEvent(e);
    }

private:
    QColor fill_;
};

} // namespace

SnackBarHost::SnackBarHost(ScreenContext& context, QWidget* window) : context_(context), window_(window)
{
    window->installEventFilter(this);
}

SnackBarHost::~SnackBarHost()
{
    delete current_.data();
}

void SnackBarHost::show(const QString& text)
{
    queue_.append(text);
    if (!current_)
        next();
}

QString SnackBarHost::currentText() const
{
    auto* label = qobject_cast<QLabel*>(current_.data());
    return label ? label->text() : QString();
}

void SnackBarHost::next()
{
    if (queue_.isEmpty() || !window_)
        return;
    auto* bar = new SnackBar(queue_.takeFirst(), context_.theme(), context_.font(TextRole::bodyMedium), window_);
    current_ = bar;
    place();
    bar->show();
    bar->raise();
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(bar, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    // The bar is the timer's context, so the timer dies with it. The comparison covers a bar that
    // was dismissed early but is not deleted yet, which must not take its successor away.
    QTimer::singleShot(showMs, bar, [this, bar] {
        if (current_ == bar)
            dismissCurrent();
    });
}

void SnackBarHost::dismissCurrent()
{
    if (current_) {
        current_->hide();
        current_->deleteLater();
        current_ = nullptr;
    }
    // The next message waits for a later turn of the event loop. A show() in between may already
    // have started one from the front of the queue, hence the second look at current_.
    QTimer::singleShot(0, this, [this] {
        if (!current_)
            next();
    });
}

void SnackBarHost::raise()
{
    if (current_)
        current_->raise();
}

void SnackBarHost::place()
{
    if (!current_ || !window_)
        return;
    // The width comes first because the wrapped text's height depends on it. A window 390 wide
    // gives a bar of 358, one of 1280 gives 560; the height is at least 48.
    const int w = std::max(0, std::min(window_->width() - 32, 560));
    current_->setFixedWidth(w);
    const int h = current_->heightForWidth(w);
    current_->setFixedHeight(std::max(h, 48));
    current_->move((window_->width() - w) / 2, window_->height() - current_->height() - 16);
}

bool SnackBarHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize)
        place();
    return false;
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize) {
        // The new geometry reaches each route's resizeEvent(), which places its content again.
        // Returning false below leaves the resize to the window as well.
        for (OverlayRoute* r : routes())
            r->setGeometry(window_->rect());
    }
    return false;
}

} // namespace tandelo
