/*
 * Provides the dialogs, menus and form parts that ask the user for something. Choice, name and
 * form dialogs are plain widgets shown in an overlay route: their buttons look up the route around
 * them and finish it with a value, or with nothing when cancelled. File dialogs and menus are
 * windows of their own, so they report through a shared completion object that a coroutine awaits.
 * Heights are computed from the width, so a dialog fits its content and long content scrolls.
 */
#include "core/widgets/dialogs.h"

#include "core/layout/layout_class.h"
#include "core/theme/material_icons.h"
#include "core/widgets/buttons.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/text_label.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>

namespace tandelo {

QString toolkitCloseText()
{
    // Looked up in Qt's own translation context, so the word comes from Qt's catalogues. Without a
    // matching translation the English source text is returned.
    return QCoreApplication::translate("QPlatformTheme", "Close");
}

QString toolkitCancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString toolkitOkText()
{
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

QString toolkitBackText()
{
    // This word is looked up under the file dialog's context, unlike the three above. The context
    // is part of the lookup key, so changing it would lose the translation.
    return QCoreApplication::translate("QFileDialog", "Back");
}

DialogSurface::DialogSurface(ScreenContext& context, QWidget* parent) : QFrame(parent), context_(context)
{
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

void DialogSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(context_.theme().colors().outlineVariant, 1));
    p.setBrush(context_.theme().colors().surfaceContainer);
    // The half-pixel inset keeps the one-pixel border inside the widget: at a width of 400 the
    // line runs along 0.5 and 399.5 and covers whole pixels. Without it, half of the stroke would
    // be clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}

FittedScroll::FittedScroll(int maxHeight, QWidget* body, QWidget* parent) : QScrollArea(parent), maxHeight_(maxHeight)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // The body is optional, as some callers set the widget later. Either way the scroll area takes
    // ownership of it.
    if (body) {
        body->setAutoFillBackground(false);
        body->setObjectName(QStringLiteral("tdScrollBody"));
        setWidget(body);
    }
}

// Asks for the body's full height, but no more than maxHeight_. With a limit of 500, a body of 300
// gets 300 and one of 700 gets 500 and scrolls.
QSize FittedScroll::sizeHint() const
{
    QWidget* w = widget();
    if (!w)
        return QScrollArea::sizeHint();
    // Wrapped text needs a width before its height is known. A viewport of 50 pixels or less is no
    // useful measure, so 440 is assumed instead.
    const int width = viewport()->width() > 50 ? viewport()->width() : 440;
    const int h = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    return {w->sizeHint().width(), std::min(h, maxHeight_)};
}

// Lets Enter press the focused button, or `fallback` when the focus is elsewhere, for example in a
// text field, or on a button that is hidden or disabled. Other keys return false and stay
// unhandled.
bool pressOnEnter(QWidget* dialog, QKeyEvent* e, QAbstractButton* fallback)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    auto* focused = qobject_cast<QAbstractButton*>(dialog->focusWidget());
    if (focused && dialog->isAncestorOf(focused) && focused->isVisible() && focused->isEnabled())
        focused->click();
    else if (fallback && fallback->isVisible() && fallback->isEnabled())
        fallback->click();
    // Enter counts as handled even if no button could be pressed. Nothing reads `dialog` after the
    // click, which may have closed it.
    e->accept();
    return true;
}

// Choice dialog

ChoiceRow::ChoiceRow(ScreenContext& context, const QString& icon, const QString& title,
                     const std::optional<QString>& subtitle, QWidget* parent)
    : QAbstractButton(parent), context_(context)
{
    setText(title);
    setAccessibleName(title);
    if (subtitle)
        setAccessibleDescription(*subtitle);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the row when the pointer enters or leaves; the hover tint depends on that.
    setAttribute(Qt::WA_Hover);
    content_ = new QWidget(this);
    // Lets clicks on the labels and the icon fall through to the row, which is the actual button.
    content_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(content_);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(16);
    row->addWidget(new IconBadge(icon, brand::badgeTint, 40), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* t = new TextLabel(context, title, TextRole::bodyLarge);
    t->setMaxLines(2);
    texts->addWidget(t);
    if (subtitle) {
        auto* s = new TextLabel(context, *subtitle, TextRole::bodyMedium, -1, colors::onSurfaceVariant);
        s->setMaxLines(1);
        texts->addWidget(s);
    }
    row->addLayout(texts, 1);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The title may wrap to a second line in a narrow row, so layouts have to ask for the height
    // at their width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize ChoiceRow::sizeHint() const
{
    return {360, heightForWidth(360)};
}

int ChoiceRow::heightForWidth(int w) const
{
    // A row is at least 56 high. This also covers a layout that reports -1 because its height
    // doesn't depend on its width.
    return std::max(56, content_->layout()->heightForWidth(w));
}

void ChoiceRow::paintEvent(QPaintEvent*)
{
    // No layout manages content_, so it takes on the row's size here. As a child it is painted
    // after the row, which puts the tint behind the text.
    content_->setGeometry(rect());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hasFocus() || underMouse()) {
        // Focus draws a ring and hover alone does not. The fill is 0.10 under the pointer and 0.06
        // with focus only. The one-pixel inset keeps the two-pixel ring inside the row.
        p.setPen(hasFocus() ? QPen(context_.theme().accent(), 2) : Qt::NoPen);
        p.setBrush(withOpacity(context_.theme().accent(), underMouse() ? 0.10 : 0.06));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
    }
}

namespace {

// Builds a title row with an optional leading widget and a close button. The row has no parent
// yet: the caller must put it in a layout, which then owns it. `onClose` must hold a function, and
// `closeOut` may be null.
QWidget* headRow(ScreenContext& context, const QString& title, QWidget* lead, std::function<void()> onClose,
                 QToolButton** closeOut)
{
    auto* head = new QWidget;
    auto* row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (lead)
        row->addWidget(lead, 0, Qt::AlignVCenter);
    auto* t = new TextLabel(context, title, TextRole::titleLarge);
    t->setHeading(true);
    row->addWidget(t, 1, Qt::AlignVCenter);
    auto* close = iconButton(context, QStringLiteral("close"), toolkitCloseText());
    // With the row as receiver, the callback can't run once the row is destroyed.
    QObject::connect(close, &QToolButton::clicked, head, std::move(onClose));
    row->addWidget(close, 0, Qt::AlignVCenter | Qt::AlignTop);
    if (closeOut)
        *closeOut = close;
    return head;
}

// A list of rows, each of which finishes the route with the value paired with its entry. The close
// button finishes it with nothing.
class ChoiceDialog final : public DialogSurface {
public:
    ChoiceDialog(ScreenContext& context, const QString& title, const std::vector<std::pair<std::any, Choice<int>>>& entries)
        : DialogSurface(context)
    {
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(12, 12, 12, 12);
        col->setSpacing(8);
        col->addWidget(headRow(context, title, nullptr, [this] { finishWith(std::nullopt); }, nullptr));
        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(2);
        for (const auto& [value, choice] : entries) {
            auto* r = new ChoiceRow(context, choice.icon, choice.title, choice.subtitle);
            // Each row keeps its own copy, because `entries` belongs to the caller and may be gone
            // by the time of the click.
            std::any v = value;
            connect(r, &QAbstractButton::clicked, this, [this, v] { finishWith(v); });
            rows->addWidget(r);
        }
        if (!entries.empty()) {
            scroll_ = new FittedScroll;
            scroll_->setFrameShape(QFrame::NoFrame);
            scroll_->setWidgetResizable(true);
            scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll_->viewport()->setAutoFillBackground(false);
            list->setAutoFillBackground(false);
            list->setObjectName(QStringLiteral("tdScrollBody"));
            scroll_->setWidget(list);
            col->addWidget(scroll_, 1);
        } else {
            // The list has not been given a parent at this point, so nothing else would delete it.
            // scroll_ stays null, which heightForWidth checks.
            delete list;
        }
    }
    QSize sizeHint() const override { return {kMaxChoiceDialogWidth, heightForWidth(kMaxChoiceDialogWidth)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        // The fixed part is 80: margins of 12 + 12, a gap of 8 and 48 left for the head row. The
        // list is measured without the side margins, so at a width of 400 it gets 376; if it needs
        // 200 there, the result is 80 + 200 + 4 = 284.
        int h = 24 + 8 + 48;
        if (scroll_ && scroll_->widget())
            h += scroll_->widget()->layout()->heightForWidth(w - 24) + 4;
        return h;
    }

private:
    void finishWith(std::optional<std::any> v)
    {
        // A dialog that is not inside a route has nothing to finish, and the call does nothing.
        if (auto* route = OverlayRoute::of(this))
            route->finish(std::move(v));
    }
    FittedScroll* scroll_ = nullptr;
};

} // namespace

QWidget* buildChoiceDialog(ScreenContext& context, const QString& title,
                           const std::vector<std::pair<std::any, Choice<int>>>& entries)
{
    return new ChoiceDialog(context, title, entries);
}

RouteOptions choiceDialogOptions(const QString& title)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    o.dismissible = true;
    o.maxSize = QSize(kMaxChoiceDialogWidth, kMaxChoiceDialogHeight);
    o.accessibleName = title;
    return o;
}

// Name dialog

int baseNameLength(const QString& text)
{
    // "report.pdf" gives 6 and "archive.tar.gz" gives 11, since the last dot counts. A leading dot
    // is no extension: ".bashrc" gives its full 7, and a name without a dot its whole length.
    const qsizetype i = text.lastIndexOf(QLatin1Char('.'));
    return i > 0 ? int(i) : int(text.size());
}

namespace {

// Asks for one line of text. Accepting finishes the route with the trimmed text, which may be
// empty; cancelling finishes it with nothing, so the two stay distinguishable.
class NameDialog final : public DialogSurface {
public:
    NameDialog(ScreenContext& context, const QString& initial, const QString& title, const AskNameOptions& options)
        : DialogSurface(context)
    {
        setAccessibleName(title);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 24, 24, 20);
        col->setSpacing(16);
        auto* t = new TextLabel(context, title, TextRole::titleLarge);
        t->setHeading(true);
        col->addWidget(t);
        edit_ = new QLineEdit(initial);
        // 360 wide where there is room; narrower in a narrow window rather than cut off.
        edit_->setMinimumWidth(160);
        edit_->setProperty("tdInitialFocus", true);
        // The field needs a name of its own for screen readers, so the title stands in when there
        // is no label.
        edit_->setAccessibleName(options.label.value_or(title));
        if (options.label) {
            auto* caption = new TextLabel(context, *options.label, TextRole::labelMedium, -1, colors::onSurfaceVariant);
            caption->setBuddy(edit_);
            col->addWidget(caption);
            // Brings the caption close to its field. This is the spacing of the whole column, so
            // the other gaps shrink from 16 to 8 as well.
            col->setSpacing(8);
        }
        col->addWidget(edit_);
        // Typing replaces the name and leaves the extension: in "report.pdf" just "report" is
        // selected.
        edit_->setSelection(0, baseNameLength(initial));
        auto* actions = new QHBoxLayout;
        actions->setSpacing(8);
        actions->addStretch(1);
        auto* cancel = textButton(context, toolkitCancelText());
        auto* ok = filledButton(context, options.confirm.value_or(toolkitOkText()));
        actions->addWidget(cancel);
        actions->addWidget(ok);
        col->addLayout(actions);
        connect(cancel, &QPushButton::clicked, this, [this] { finishWith(std::nullopt); });
        connect(ok, &QPushButton::clicked, this, [this] { finishWith(edit_->text().trimmed()); });
        connect(edit_, &QLineEdit::returnPressed, this, [this] { finishWith(edit_->text().trimmed()); });
    }
    // The 408 are a field of 360 plus the side margins of 24 each.
    QSize sizeHint() const override { return {408, layout()->sizeHint().height()}; }

private:
    void finishWith(std::optional<QString> v)
    {
        // The value goes in as a QString because askName opens the route for that type; the two
        // must stay in step.
        if (auto* route = OverlayRoute::of(this))
            route->finish(v ? std::optional<std::any>(std::any(*v)) : std::nullopt);
    }
    QLineEdit* edit_;
};

} // namespace

QCoro::Task<std::optional<QString>> askName(ScreenContext& context, QString initial, QString title,
                                            AskNameOptions options)
{
    auto* content = new NameDialog(context, initial, title, options);
    RouteOptions o;
    // The height is Qt's largest widget size, which means no limit.
    o.maxSize = QSize(kMaxFormDialogWidth, 16777215);
    o.accessibleName = title;
    return context.navigator().open<QString>(content, o);
}

// Menus

QAction* menuAction(ScreenContext& context, const QVariant& value, const QString& icon, const QString& label,
                    QObject* parent)
{
    // The colour is fixed when the action is made, so actions should be created anew for each
    // menu. The data set below is what showMenu returns.
    auto* a = new QAction(MaterialIcons::icon(icon, context.theme().colors().primary), label, parent);
    a->setData(value);
    return a;
}

// Shows the dialog without blocking and waits for the chosen path, or nothing when it is
// dismissed. The dialog must be created with `new`, since it deletes itself on closing.
QCoro::Task<std::optional<QString>> runFileDialog(QFileDialog* opened)
{
    QPointer<QFileDialog> dialog = opened;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shared by the handlers and the waiting coroutine, because the handlers may run in any order
    // and one of them after the dialog has gone.
    auto state = std::make_shared<RouteCompletion>();
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [state](const QString& path) { state->complete(std::any(path)); });
    // Covers a dialog destroyed without an answer, for instance along with its parent; the
    // coroutine would otherwise wait for good. It also runs after a normal choice, so the first
    // completion has to be the one that counts.
    QObject::connect(dialog, &QObject::destroyed, qApp, [state] { state->complete(std::nullopt); });
    QObject::connect(dialog, &QDialog::rejected, dialog, [state] { state->complete(std::nullopt); });
    dialog->open();
    const std::optional<std::any> result = co_await RouteCompletion::wait(state);
    if (!result)
        co_return std::nullopt;
    co_return std::any_cast<QString>(*result);
}

// Opens a menu below `anchor` and returns the data of the chosen action, or nothing when the menu
// is dismissed. After the wait just the shared state is read, so the menu and the anchor may be
// gone by then.
QCoro::Task<std::optional<QVariant>> showMenu(ScreenContext& context, QWidget* anchor, QList<QAction*> actions)
{
    auto state = std::make_shared<RouteCompletion>();
    QPointer<QMenu> menu = new QMenu(anchor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setPalette(context.theme().palette());
    menu->setStyleSheet(context.theme().styleSheet(context.metrics().textScale));
    menu->setIcon(QIcon());
    // Adding an action doesn't transfer it: it still belongs to the parent it was created with.
    for (QAction* a : actions)
        menu->addAction(a);
    QObject::connect(menu, &QMenu::triggered, menu, [state](QAction* a) { state->complete(std::any(a->data())); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [state] {
        // The chosen entry is reported after the menu hides.
        QTimer::singleShot(0, qApp, [state] { state->complete(std::nullopt); });
    });
    // Covers a menu deleted while open, for example together with its anchor. It is deferred in
    // the same way, so it can't overtake a choice.
    QObject::connect(menu, &QObject::destroyed, qApp, [state] {
        QTimer::singleShot(0, qApp, [state] { state->complete(std::nullopt); });
    });
    // The menu hangs from the corner where reading starts: bottom left, or bottom right in
    // right-to-left layouts.
    const bool rtl = anchor->layoutDirection() == Qt::RightToLeft;
    menu->popup(anchor->mapToGlobal(rtl ? anchor->rect().bottomRight() : anchor->rect().bottomLeft()));
    const auto result = co_await RouteCompletion::wait(state);
    if (!result)
        co_return std::nullopt;
    // An action without data still counts as chosen and gives an invalid QVariant, which is
    // different from no result.
    co_return std::any_cast<QVariant>(*result);
}

// Form dialog

FormDialog::FormDialog(ScreenContext& context, const QString& icon, const QString& title, QList<QWidget*> body,
                       QList<QWidget*> actions, QWidget* parent)
    : DialogSurface(context, parent), actions_(std::move(actions))
{
    setAccessibleName(title);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* head = headRow(context, title, new IconBadge(icon, brand::badgeTint, 40), [this] {
        // Closes at once, also where the dialog blocks the back action.
        if (auto* route = OverlayRoute::of(this))
            route->finish(std::nullopt);
    }, &close_);
    head->layout()->setContentsMargins(20, 16, 12, 8);
    // Margins are given as left and right and are not mirrored by Qt, so the wider one is moved to
    // the reading start by hand.
    if (layoutDirection() == Qt::RightToLeft)
        head->layout()->setContentsMargins(12, 16, 20, 8);
    col->addWidget(head);
    bodyWidget_ = new QWidget;
    bodyWidget_->setObjectName(QStringLiteral("tdScrollBody"));
    bodyWidget_->setAutoFillBackground(false);
    auto* parts = new QVBoxLayout(bodyWidget_);
    parts->setContentsMargins(20, 10, 20, 4);
    parts->setSpacing(14);
    for (QWidget* w : body)
        parts->addWidget(w);
    auto* scroll = new FittedScroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(bodyWidget_);
    // The body is the one part with a stretch, so it gives way and scrolls when the dialog is
    // shorter than its content, while the head and the actions keep their height.
    col->addWidget(scroll, 1);
    actionsWidget_ = new QWidget;
    // A QBoxLayout rather than a QHBoxLayout, because arrangeActions changes its direction.
    actionsLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, actionsWidget_);
    actionsLayout_->setContentsMargins(20, 12, 20, 16);
    actionsLayout_->setSpacing(8);
    actionsLayout_->addStretch(1);
    // The dialog also keeps these pointers in actions_ and measures them on each resize, so an
    // action must not be deleted while the dialog lives.
    for (QWidget* a : actions_)
        actionsLayout_->addWidget(a);
    col->addWidget(actionsWidget_);
}

RouteOptions FormDialog::options(const QString& title, bool dismissible)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    o.dismissible = dismissible;
    o.maxSize = QSize(kMaxFormDialogWidth, 16777215);
    o.accessibleName = title;
    return o;
}

QSize FormDialog::sizeHint() const
{
    return {kMaxFormDialogWidth, heightForWidth(kMaxFormDialogWidth)};
}

// Arranges the actions first, since a stacked bar is taller than a row. With a head of 64, a body
// of 300 and a bar of 68 the result is 64 + 300 + 68 + 2 = 434. The body is measured directly
// because its scroll area would report a capped height.
int FormDialog::heightForWidth(int w) const
{
    // As tall as the head, the whole body and the action bar laid out at this width.
    const_cast<FormDialog*>(this)->arrangeActions(w);
    // Relies on the head being the first item in the layout.
    QWidget* head = layout()->itemAt(0)->widget();
    const int headHeight = head->hasHeightForWidth() ? head->heightForWidth(w) : head->sizeHint().height();
    const int actions = actionsWidget_->hasHeightForWidth() ? actionsWidget_->heightForWidth(w)
                                                             : actionsWidget_->sizeHint().height();
    return headHeight + bodyWidget_->heightForWidth(w) + actions + 2;
}

bool FormDialog::actionsStacked() const
{
    return actionsLayout_->direction() == QBoxLayout::TopToBottom;
}

void FormDialog::arrangeActions(int width)
{
    // Starts with the side margins of 20 + 20 and adds each action's width plus a gap of 8.
    // Actions of 150 and 160 need 40 + 158 + 168 = 366: they stay in a row at a width of 366 and
    // are stacked at 365.
    int needed = 40;
    for (QWidget* a : actions_)
        needed += a->sizeHint().width() + 8;
    const bool stack = needed > width;
    actionsLayout_->setDirection(stack ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Stacked actions stretch across the dialog; in a row they keep their preferred width.
    for (QWidget* a : actions_)
        a->setSizePolicy(stack ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FormDialog::resizeEvent(QResizeEvent* e)
{
    // A height query may have arranged the actions for another width, so the real width decides
    // again here.
    arrangeActions(width());
    DialogSurface::resizeEvent(e);
}

// Form note

FormNote::FormNote(ScreenContext& context, const QString& text, QWidget* parent) : QFrame(parent), context_(context)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    auto* icon = new IconGlyph(context, QStringLiteral("info"), 18, colors::primary);
    // Aligned to the top, so the icon stays beside the first line when the text wraps.
    row->addWidget(icon, 0, Qt::AlignTop);
    label_ = new TextLabel(context, text, TextRole::bodySmall);
    row->addWidget(label_, 1, Qt::AlignTop);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

void FormNote::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(context_.theme().colors().surfaceContainerHighest);
    p.drawRoundedRect(QRectF(rect()), 14, 14);
}

// Select field

namespace {

// The field's drop-down, with the theme's arrow drawn at its end.
class ArrowCombo final : public QComboBox {
public:
    explicit ArrowCombo(ScreenContext& context) : context_(context) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The frame from the style; the text and the arrow placed by the reading direction.
        QStylePainter sp(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Taken out before the option is cleared: the style gets no text or icon to place, and
        // both text and arrow are drawn by hand below.
        const QString text = opt.currentText;
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        sp.drawComplexControl(QStyle::CC_ComboBox, opt);
        // A widget can have one active painter at a time, so this one has to end before the next
        // begins.
        sp.end();
        QPainter p(this);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QColor textColor = context_.theme().colors().onSurface;
        if (!isEnabled())
            textColor = withOpacity(textColor, 0.38);
        p.setPen(textColor);
        p.setFont(font());
        // In a field 200 wide the text runs from 15 to 160 and the arrow from 168 to 192.
        // Right-to-left mirrors this: arrow from 8 to 32, text from 40 to 185. Longer text is
        // elided and can't run under the arrow.
        const QRect area = rect().adjusted(rtl ? 40 : 15, 0, rtl ? -15 : -40, 0);
        p.drawText(area, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                   fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
        const QRectF arrow(rtl ? 8 : width() - 32, (height() - 24) / 2.0, 24, 24);
        QColor c = context_.theme().colors().onSurfaceVariant;
        if (!isEnabled())
            c = withOpacity(c, 0.38);
        MaterialIcons::paint(p, arrow, u"arrow_drop_down", c);
    }

private:
    ScreenContext& context_;
};

} // namespace

SelectFieldBase::SelectFieldBase(ScreenContext& context, const QString& label, const QVariant& current, Options options,
                                 std::function<void(const QVariant&)> onChanged, const QString& icon, QWidget* parent)
    : QWidget(parent), context_(context), label_(label), current_(current), options_(std::move(options)),
      onChanged_(std::move(onChanged))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* caption = new TextLabel(context, label, TextRole::labelMedium, -1, colors::onSurfaceVariant);
    col->addWidget(caption);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    if (!icon.isEmpty()) {
        auto* lead = new IconGlyph(context, icon, 24);
        row->addWidget(lead);
    }
    combo_ = new ArrowCombo(context);
    combo_->setEditable(false);
    combo_->setAccessibleName(label);
    combo_->setCursor(Qt::PointingHandCursor);
    combo_->setFocusPolicy(Qt::StrongFocus);
    combo_->setMaxVisibleItems(6); // 320 pixels of 48-pixel entries
    combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    caption->setBuddy(combo_);
    row->addWidget(combo_, 1);
    col->addLayout(row);
    // Without a callback a choice would have no effect, so the field is shown disabled.
    combo_->setEnabled(bool(onChanged_));
    // This signal comes from the user's choice and not from setCurrentIndex, so filling the list
    // doesn't call back. current_ is left alone here: it holds the value last given by the owner,
    // which rebuild compares with. The index fits options_ because both lists are kept in the same
    // order.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= options_.size() || !onChanged_)
            return;
        onChanged_(options_[index].first);
    });
    fill();
}

void SelectFieldBase::fill()
{
    combo_->clear();
    // Stays -1 when no option matches, and the field then shows nothing. If several match, the
    // last one wins.
    int selected = -1;
    currentLabel_.clear();
    for (qsizetype i = 0; i < options_.size(); ++i) {
        combo_->addItem(options_[i].second);
        if (options_[i].first == current_) {
            selected = int(i);
            currentLabel_ = options_[i].second;
        }
    }
    // Needed even for -1, because adding the first entry to an empty combo box selects it.
    combo_->setCurrentIndex(selected);
}

// Takes a new value and new options from the owner. If the owner's value and its label are
// unchanged, the user's choice stays: given "a", the user picks the second entry, and a rebuild
// with "a" keeps the second entry. A new value or a new label for it selects the owner's value
// again.
void SelectFieldBase::rebuild(const QVariant& current, Options options)
{
    QString label;
    for (const auto& [v, text] : options)
        if (v == current)
            label = text;
    const bool same = current == current_ && label == currentLabel_;
    options_ = std::move(options);
    if (same) {
        // Keep the user's selection; refresh the entries' texts only.
        const int shown = combo_->currentIndex();
        // Clearing and refilling moves the index about, and listeners should not hear of it.
        combo_->blockSignals(true);
        combo_->clear();
        for (const auto& [v, text] : options_)
            combo_->addItem(text);
        // The position is kept, within the new list: index 4 with three options left becomes 2,
        // and with no options it becomes -1.
        combo_->setCurrentIndex(std::min(shown, int(options_.size()) - 1));
        combo_->blockSignals(false);
        return;
    }
    current_ = current;
    fill();
}

QString SelectFieldBase::shownText() const
{
    // Empty when no option is selected.
    return combo_->currentIndex() < 0 ? QString() : combo_->currentText();
}

} // namespace tandelo
