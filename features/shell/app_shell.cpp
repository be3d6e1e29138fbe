/*
 * Builds the app's navigation shell: a bar or rail of destinations around one stacked body, with
 * the chrome chosen by the layout class of the width. go() and back() change current_ and
 * backStack_, then updateBody() builds or reveals the page and updateSelection() brings the
 * entries and the back row in line. A new layout class or new texts rebuild the chrome alone, and
 * the body with its pages moves into it. The shell also follows the controller's current transfer
 * engine: checkOffers() picks a pending incoming offer and showOffer() puts it in a dialog, one at
 * a time, with openOfferId_ and shownOffers_ as their shared state.
 */
#include "features/shell/app_shell.h"

#include "app/app_controller.h"
#include "app/logging.h"
#include "core/theme/material_icons.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "data/share_inbox.h"
#include "features/shell/auto_runs.h"
#include "net/logging.h"
#include "net/transfer_engine.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {

namespace {

// The toolkit's own text for its back control, in the language of Qt's installed translation.
QString backText()
{
    // The context has to be the class name under which Qt's own catalogues file the word; with no
    // matching translation loaded, translate() hands back the English source text.
    return QCoreApplication::translate("QFileDialog", "Back");
}

class Divider final : public QWidget {
public:
    explicit Divider(ScreenContext& context) : context_(context) { setFixedWidth(1); }

protected:
    // The colour is read from the theme at each paint, so a theme change needs a repaint but no
    // new widget.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), context_.theme().colors().outlineVariant);
    }

private:
    ScreenContext& context_;
};

// The compact shell's bar at the bottom, in the theme's navigation bar colour.
class BottomBar final : public QWidget {
public:
    explicit BottomBar(ScreenContext& context) : context_(context) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), context_.theme().navigationBarBackground());
        // Drawn after the fill, which would otherwise cover this one-pixel line along the top
        // edge.
        p.fillRect(QRect(0, 0, width(), 1), context_.theme().colors().outlineVariant);
    }

private:
    ScreenContext& context_;
};

// bar puts the label under the icon, rail shows the icon alone and extendedRail puts the label
// beside it. Fixed sizes, size hint and painting each switch on this value and have to agree.
enum class EntryShape { bar, rail, extendedRail };

// One destination of the bar or the rail: its icon (filled when selected) and its label, drawn
// to the theme in the layout's direction; a push button named by its label for assistive
// technology.
class NavEntry final : public QToolButton {
public:
    NavEntry(ScreenContext& context, AppDestination destination, EntryShape shape)
        : context_(context), destination_(destination), shape_(shape)
    {
        setObjectName(QStringLiteral("navEntry"));
        // The checked state is what paintEvent() draws as selected. A click toggles it before
        // anything else runs, which the handler in makeEntry() has to correct.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Makes Qt repaint when the pointer enters or leaves; paintEvent() relies on that for its
        // underMouse() test.
        setAttribute(Qt::WA_Hover);
        label_ = destinationLabel(destination, context.texts());
        // "&" would be read as a mnemonic ("Sync & Backup").
        setText(QString(label_).replace(u'&', QStringLiteral("&&")));
        // Taken from the plain label, not from the button text with its doubled ampersands.
        // updateSelection() reads this name back for the tooltip.
        setAccessibleName(label_);
        switch (shape_) {
        case EntryShape::bar:
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            setFixedHeight(64);
            break;
        case EntryShape::rail:
            setFixedSize(56, 48);
            break;
        case EntryShape::extendedRail:
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            setFixedHeight(48);
            break;
        }
    }
    const QString& label() const { return label_; }
    QSize sizeHint() const override
    {
        switch (shape_) {
        case EntryShape::bar:
            return {72, 64};
        case EntryShape::rail:
            return {56, 48};
        case EntryShape::extendedRail:
            // 228 in all: margin, icon, gap, the longest label and the end margin. These are the
            // figures paintEvent() uses, so a change here has to be made there too.
            return {16 + 24 + 12 + 160 + 16, 48};
        }
        return {56, 48};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppTheme& theme = context_.theme();
        const bool on = isChecked();
        const QColor ink = on ? theme.accent() : theme.colors().onSurfaceVariant;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QRectF pill;
        QRectF icon;
        QRectF text;
        switch (shape_) {
        case EntryShape::bar: {
            // At a width of 72 the pill spans 4 to 68 and the icon 24 to 48; with the fixed height
            // of 64 the label gets the 22 pixels from y = 40 to 62.
            pill = QRectF(width() / 2.0 - 32, 6, 64, 30);
            icon = QRectF(width() / 2.0 - 12, 9, 24, 24);
            text = QRectF(2, 40, width() - 4, height() - 42);
            break;
        }
        case EntryShape::rail:
            pill = QRectF(4, 8, width() - 8, 32);
            icon = QRectF(width() / 2.0 - 12, 12, 24, 24);
            break;
        case EntryShape::extendedRail: {
            pill = QRectF(0, 4, width(), height() - 8);
            // Mirrored by hand, as painting is not flipped for right to left. At a width of 228
            // the icon then starts at 188 and the text covers 8 to 176, which leaves the same gap
            // of 12 as between 40 and 52 from left to right.
            const double iconX = rtl ? width() - 16 - 24 : 16;
            icon = QRectF(iconX, height() / 2.0 - 12, 24, 24);
            const double textStart = 16 + 24 + 12;
            text = rtl ? QRectF(8, 0, width() - textStart - 8, height())
                       : QRectF(textStart, 0, width() - textStart - 8, height());
            break;
        }
        }
        // Selection gets the full container colour, while hover and focus alone get the same pill
        // at 45 % opacity, so a hovered entry cannot be taken for the selected one.
        if (on || underMouse() || hasFocus()) {
            QColor fill = theme.colors().secondaryContainer;
            if (!on)
                fill.setAlphaF(0.45);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        }
        // The ring is for focus that came by keyboard or from code; an entry focused by a mouse
        // click shows the pill only.
        if (hasFocus() && focusReason_ != Qt::MouseFocusReason) {
            p.setPen(QPen(theme.accent(), 2));
            p.setBrush(Qt::NoBrush);
            // A pen 2 wide straddles its path, so the path is inset by 1 to keep the ring within
            // the pill, and the radius shrinks by the same 1.
            p.drawRoundedRect(pill.adjusted(1, 1, -1, -1), pill.height() / 2 - 1, pill.height() / 2 - 1);
        }
        MaterialIcons::paint(p, icon, on ? destinationSelectedIcon(destination_) : destinationIcon(destination_), ink);
        // The plain rail leaves the text rectangle empty, so its entry ends with the icon.
        if (text.isEmpty())
            return;
        const bool bar = shape_ == EntryShape::bar;
        QFont font = context_.font(bar ? TextRole::labelMedium : TextRole::labelLarge, on ? QFont::DemiBold : -1, 1.3);
        p.setFont(font);
        p.setPen(on ? ink : theme.colors().onSurface);
        // Caps the label beside the icon at 160 even when there is more room: an entry 228 wide
        // has 228 - 52 - 8 = 168 for text, yet elides at 160. The bar uses its whole text width.
        const int limit = bar ? int(text.width()) : std::min(160, int(text.width()));
        const QString shown = QFontMetrics(font).elidedText(label_, Qt::ElideRight, limit);
        const Qt::Alignment align =
            bar ? Qt::AlignHCenter | Qt::AlignTop : (Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft));
        p.drawText(text, int(align), shown);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        // Kept for paintEvent(), because a widget can ask Qt whether it has the focus but not how
        // the focus came.
        focusReason_ = e->reason();
        QToolButton::focusInEvent(e);
    }

private:
    ScreenContext& context_;
    AppDestination destination_;
    EntryShape shape_;
    QString label_;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};

// Pages of these destinations are built on the first visit and then stay. updateBody() lists the
// same two in its loop; a destination added only here would never be built, and currentPage()
// would return null for it.
bool isKept(AppDestination d)
{
    return d == AppDestination::send || d == AppDestination::sync;
}

// Runs an engine's answer to an offer after its dialog has closed; its failure shows up as the
// session's next state on the stream, so it is only logged here.
QCoro::Task<void> answerOffer(QPointer<AppController> controller, QString id, bool accept)
{
    // The controller is held weakly and the id by value, because the caller does not await this
    // task and its own variables may be gone while the engine works.
    if (!controller)
        co_return;
    FileTransferEngine* engine = controller->fileTransfers();
    if (!engine)
        co_return;
    // No one awaits the returned task, so an exception let out of here would reach no handler.
    try {
        if (accept)
            co_await engine->accept(id);
        else
            co_await engine->reject(id);
    } catch (...) {
        qCWarning(lcApp) << (accept ? "accepting" : "rejecting") << "an offer failed:" << describeError();
    }
}

} // namespace

// No parent is passed; the page gets one when updateBody() adds it to bodyStack_, whose host
// widget then owns it.
QWidget* placeholderPage(ScreenContext& context, AppDestination destination)
{
    auto* page = new PageFrame(context, destinationLabel(destination, context.texts()));
    page->setObjectName(QStringLiteral("placeholder"));
    return page;
}

AppShell::AppShell(ScreenContext& context, ShellParts parts, std::shared_ptr<BinaryMessenger> messenger,
                   QWidget* parent)
    : QWidget(parent), context_(context), parts_(std::move(parts)),
      inbox_(messenger ? std::make_unique<ShareInbox>(std::move(messenger)) : std::make_unique<ShareInbox>())
{
    setObjectName(QStringLiteral("appShell"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* backdrop = new Backdrop(context_);
    // rebuildChrome() looks the backdrop up with findChild(), so it has to be a child of the shell
    // before the first call; adding it to the layout makes it one.
    outer->addWidget(backdrop);
    bodyHost_ = new QWidget;
    bodyStack_ = new QStackedLayout(bodyHost_);
    bodyStack_->setContentsMargins(0, 0, 0, 0);
    bodyStack_->setStackingMode(QStackedLayout::StackOne);

    // Before the first layout, width() is only a default, so a known width from the context goes
    // first. resizeEvent() changes the class later if the real width falls into another one.
    layoutClass_ = layoutClassFor(context_.metrics().width > 0 ? context_.metrics().width : width());
    rebuildChrome();
    updateBody();

    // Whatever is shared in opens the send page, which takes it from the inbox.
    connect(inbox_.get(), &ShareInbox::changed, this, [this] { go(AppDestination::send); });
    // Started after the connection above, so that nothing announced during the start is missed.
    inbox_->start();

    // watchEngine() returns at once while the engine is the same, so it may run on every change of
    // the controller.
    connect(&context_.controller(), &AppController::changed, this, &AppShell::watchEngine);
    // Entries copy their label when they are made, so new texts need new entries. A new theme
    // needs only updateSelection(), which repaints them and renews the back icon.
    connect(&context_, &ScreenContext::textsChanged, this, [this] { rebuildChrome(); });
    connect(&context_, &ScreenContext::themeChanged, this, [this] { updateSelection(); });
    watchEngine();
    // Both the factory and its result may be empty, hence the test of autoRuns_ before later use.
    if (parts_.autoRuns && (autoRuns_ = parts_.autoRuns(*this)))
        autoRuns_->watchFirstFrame(this);
}

AppShell::~AppShell()
{
    // Left to itself, Qt would cut this only in the QObject destructor, after the members of this
    // class are gone; a session list arriving in between would run checkOffers() on destroyed
    // members.
    disconnect(sessionsConnection_);
    inbox_->dispose();
}

bool AppShell::syncMayRun(AppLifecycleState state)
{
    return state == AppLifecycleState::resumed || state == AppLifecycleState::inactive ||
           state == AppLifecycleState::hidden;
}

void AppShell::lifecycleChanged(AppLifecycleState state)
{
    // Set before the auto runs are told, so that code they call finds the permission for the new
    // state.
    syncAllowed_ = syncMayRun(state);
    if (autoRuns_)
        autoRuns_->lifecycleChanged(state);
}

void AppShell::go(AppDestination destination)
{
    // Choosing the current destination neither rebuilds its page nor emits destinationChanged.
    if (destination == current_)
        return;
    if (destination == AppDestination::home) {
        backStack_.clear();
    } else {
        // A destination already on the path is returned to, not stacked again: from home, going to
        // send, sync and send leaves [home] and not [home, send, sync]. So no destination is in
        // the stack twice, and current_ is never in it.
        const qsizetype at = backStack_.indexOf(destination);
        if (at < 0)
            backStack_.append(current_);
        else
            backStack_.resize(at);
    }
    current_ = destination;
    // The body comes first, so that whoever handles destinationChanged finds currentPage() already
    // at the new destination.
    updateBody();
    emit destinationChanged(current_);
}

void AppShell::back()
{
    // An empty stack leads home. A call while at home would still emit destinationChanged, so the
    // key and mouse handlers test for home first and the button is hidden there.
    if (!backStack_.isEmpty())
        current_ = backStack_.takeLast();
    else
        current_ = AppDestination::home;
    updateBody();
    emit destinationChanged(current_);
}

AppDestination AppShell::barSelection() const
{
    // Searches from the newest step to the oldest for a destination the bar contains. When the
    // current page has no entry there, the last one passed on the way to it stays lit; with none
    // on the path, home does.
    QList<AppDestination> path = backStack_;
    path.append(current_);
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        for (AppDestination d : barDestinations)
            if (d == path[i])
                return d;
    return AppDestination::home;
}

QWidget* AppShell::currentPage() const
{
    if (isKept(current_))
        return keptPages_.value(current_);
    return page_;
}

QWidget* AppShell::keptPage(AppDestination destination) const
{
    // Null until the destination has been visited for the first time.
    return keptPages_.value(destination);
}

QToolButton* AppShell::navigationEntry(AppDestination destination) const
{
    // Null when the present chrome has no entry for the destination. The pointer must not be kept
    // across rebuildChrome(), which replaces the entries.
    return entries_.value(destination);
}

QWidget* AppShell::buildPage(AppDestination destination)
{
    // A missing factory and one that returns null both end in the placeholder, so updateBody() can
    // use the result unchecked.
    QWidget* page = parts_.page ? parts_.page(destination, *this) : nullptr;
    if (!page)
        page = placeholderPage(context_, destination);
    page->setProperty("destination", int(destination));
    return page;
}

void AppShell::updateBody()
{
    if (isKept(current_))
        kept_.insert(current_);
    for (AppDestination d : {AppDestination::send, AppDestination::sync}) {
        if (kept_.contains(d) && !keptPages_.value(d)) {
            QWidget* page = buildPage(d);
            keptPages_.insert(d, page);
            bodyStack_->addWidget(page);
        }
    }
    // Every other page is built afresh each time its destination is entered.
    if (page_ && (isKept(current_) || pageDestination_ != current_)) {
        QWidget* old = page_;
        page_ = nullptr;
        bodyStack_->removeWidget(old);
        old->hide();
        // Deleted later rather than now, because the navigation may have been started by a control
        // on this very page whose handler is still running.
        old->deleteLater();
    }
    // If page_ is still set here, it already belongs to current_ and is left as it is.
    if (!isKept(current_) && !page_) {
        page_ = buildPage(current_);
        pageDestination_ = current_;
        bodyStack_->addWidget(page_);
    }
    QWidget* shown = currentPage();
    bodyStack_->setCurrentWidget(shown);
    // Kept pages that are not shown stay built but hidden: no painting, no focus.
    for (auto it = keptPages_.cbegin(); it != keptPages_.cend(); ++it)
        if (it.value())
            it.value()->setVisible(it.key() == current_);
    updateSelection();
}

QToolButton* AppShell::makeEntry(AppDestination destination, bool bar, bool extended)
{
    auto* entry = new NavEntry(context_, destination,
                               bar ? EntryShape::bar : extended ? EntryShape::extendedRail : EntryShape::rail);
    connect(entry, &QToolButton::clicked, this, [this, destination, entry] {
        // The click has toggled the entry by now. Without this, clicking the selected one would
        // leave it unlit, since go() returns early and never reaches updateSelection().
        entry->setChecked(destination == current_);
        go(destination);
    });
    entries_.insert(destination, entry);
    return entry;
}

void AppShell::rebuildChrome()
{
    // Drops the pointers only; the old entries are children of the old chrome and go with it.
    entries_.clear();
    // Guarded, because the old chrome may be destroyed through the backdrop as well as by the
    // delete below.
    QPointer<QWidget> old = chrome_;
    chrome_ = new QWidget;
    const bool compact = layoutClass_ == LayoutClass::compact;
    const bool extended = layoutClass_ == LayoutClass::expanded;
    backButton_ = new QToolButton;
    backButton_->setObjectName(QStringLiteral("shellBack"));
    backButton_->setAutoRaise(true);
    backButton_->setCursor(Qt::PointingHandCursor);
    backButton_->setToolTip(backText());
    backButton_->setAccessibleName(backText());
    backButton_->setIconSize(QSize(24, 24));
    backButton_->setFixedSize(44, 44);
    connect(backButton_, &QToolButton::clicked, this, &AppShell::back);

    if (compact) {
        auto* column = new QVBoxLayout(chrome_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        backRow_ = new QWidget;
        backRow_->setObjectName(QStringLiteral("appBar"));
        backRow_->setFixedHeight(56);
        auto* bar = new QHBoxLayout(backRow_);
        bar->setContentsMargins(4, 0, 16, 0);
        bar->setSpacing(0);
        bar->addWidget(backButton_);
        auto* titleGap = new QWidget;
        titleGap->setObjectName(QStringLiteral("titleSpacing"));
        // With the row's left margin of 4 this puts the wordmark 16 from the edge at home.
        // updateSelection() finds the gap by its object name and sets it to 0 when the back button
        // is visible.
        titleGap->setFixedWidth(12);
        bar->addWidget(titleGap);
        bar->addWidget(new BrandWordmark(context_, 32));
        bar->addStretch(1);
        column->addWidget(backRow_);
        column->addWidget(bodyHost_, 1);
        auto* bottom = new BottomBar(context_);
        bottom->setObjectName(QStringLiteral("bottomBar"));
        auto* entries = new QHBoxLayout(bottom);
        entries->setContentsMargins(4, 6, 4, 6);
        entries->setSpacing(0);
        for (AppDestination d : barDestinations)
            entries->addWidget(makeEntry(d, true, false));
        column->addWidget(bottom);
    } else {
        auto* row = new QHBoxLayout(chrome_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* railScroll = new QScrollArea;
        railScroll->setObjectName(QStringLiteral("navigationRail"));
        railScroll->setFrameShape(QFrame::NoFrame);
        railScroll->setWidgetResizable(true);
        railScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The backdrop shows through the rail.
        railScroll->setStyleSheet(QStringLiteral("QScrollArea#navigationRail { background: transparent; }"));
        railScroll->viewport()->setAutoFillBackground(false);
        railScroll->viewport()->setAttribute(Qt::WA_TranslucentBackground);
        railScroll->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
        auto* rail = new QWidget;
        rail->setObjectName(QStringLiteral("railEntries"));
        rail->setAutoFillBackground(false);
        rail->setStyleSheet(QStringLiteral("QWidget#railEntries { background: transparent; }"));
        auto* entries = new QVBoxLayout(rail);
        entries->setContentsMargins(8, 16, 8, 16);
        entries->setSpacing(4);
        if (extended)
            entries->addWidget(new BrandWordmark(context_, 36), 0, Qt::AlignLeading);
        else
            entries->addWidget(new BrandLogo(44), 0, Qt::AlignHCenter);
        entries->addSpacing(16);
        for (AppDestination d : kAllDestinations)
            if (extended)
                entries->addWidget(makeEntry(d, false, true));
            else
                entries->addWidget(makeEntry(d, false, false), 0, Qt::AlignHCenter);
        entries->addStretch(1);
        railScroll->setWidget(rail);
        // The plain rail comes to 84: an entry of 56, the two side margins of 8 and 12 more.
        railScroll->setFixedWidth(extended ? 160 + 32 + 16 + 12 : 56 + 16 + 12);
        row->addWidget(railScroll);
        row->addWidget(new Divider(context_));
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        backRow_ = new QWidget;
        backRow_->setObjectName(QStringLiteral("backRow"));
        auto* backLine = new QHBoxLayout(backRow_);
        backLine->setContentsMargins(12, 8, 12, 0);
        backLine->addWidget(backButton_);
        backLine->addStretch(1);
        column->addWidget(backRow_);
        column->addWidget(bodyHost_, 1);
        row->addLayout(column, 1);
    }
    // The backdrop lets go of the old chrome; the body has moved into the new one already.
    if (auto* backdrop = findChild<Backdrop*>())
        backdrop->setChild(chrome_);
    else
        delete old;
    chromeBuilt_ = true;
    updateSelection();
}

void AppShell::updateSelection()
{
    // backButton_ and backRow_ do not exist before the first rebuildChrome().
    if (!chromeBuilt_)
        return;
    const AppTheme& theme = context_.theme();
    const bool compact = layoutClass_ == LayoutClass::compact;
    // The rail is built from kAllDestinations and can light current_ itself; the bar may lack it
    // and needs the search along the path.
    const AppDestination selected = compact ? barSelection() : current_;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        const bool on = it.key() == selected;
        QToolButton* entry = it.value();
        // setChecked() emits no clicked signal, so this cannot lead back into go().
        entry->setChecked(on);
        // The rail's rest icon carries its label as a tooltip; the selected one has none.
        entry->setToolTip(on || compact ? QString() : entry->accessibleName());
        // A theme change leaves the checked state as it was, so the repaint has to be asked for.
        entry->update();
    }
    const bool atHome = current_ == AppDestination::home;
    // The icon is made in a fixed colour and direction, unlike the entries that read both while
    // painting, so it is made anew here.
    backButton_->setIcon(MaterialIcons::icon(layoutDirection() == Qt::RightToLeft ? QStringLiteral("arrow_forward")
                                                                                   : QStringLiteral("arrow_back"),
                                             theme.colors().onSurface));
    backButton_->setVisible(!atHome);
    if (compact) {
        // No title spacing beside the back button; 16 at home.
        if (auto* gap = backRow_->findChild<QWidget*>(QStringLiteral("titleSpacing")))
            gap->setFixedWidth(atHome ? 12 : 0);
    } else {
        // 52 is the top margin of 8 plus the button's 44; at home, without the button, 20 remain
        // as space above the page.
        backRow_->setFixedHeight(atHome ? 20 : 52);
    }
}

void AppShell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const LayoutClass next = layoutClassFor(width());
    if (next != layoutClass_) {
        // Stored first, because rebuildChrome() reads it. Resizes within one class are left to the
        // layouts and keep the chrome.
        layoutClass_ = next;
        rebuildChrome();
    }
}

void AppShell::keyPressEvent(QKeyEvent* event)
{
    // The Alt shortcut follows the arrow on the back button: left in left-to-right layouts, right
    // in mirrored ones. Alt has to be the only modifier.
    const bool backKey = event->key() == Qt::Key_Back ||
                         (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier &&
                          layoutDirection() == Qt::LeftToRight) ||
                         (event->key() == Qt::Key_Right && event->modifiers() == Qt::AltModifier &&
                          layoutDirection() == Qt::RightToLeft);
    // At home the platform's back action goes through; anywhere else it goes one step back.
    if (backKey && current_ != AppDestination::home) {
        back();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AppShell::event(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::BackButton && current_ != AppDestination::home) {
        back();
        return true;
    }
    return QWidget::event(e);
}

void AppShell::watchEngine()
{
    AppController& controller = context_.controller();
    TransferEngine* engine = &controller.transfers();
    if (engine == watched_)
        return;
    disconnect(sessionsConnection_);
    watched_ = engine;
    // Transfers that exist already open no progress dialog.
    if (parts_.seedProgress)
        parts_.seedProgress(*this, engine->currentSessions());
    // Connected after the seeding, so that the first list to arrive meets transfers the progress
    // part already knows.
    sessionsConnection_ = connect(engine, &TransferEngine::sessions, this,
                                  [this](const QList<TransferSession>& sessions) { checkOffers(sessions); });
    QPointer<TransferEngine> guard(engine);
    // Offers that were pending before the connection would otherwise wait for the next change.
    // This also runs within the constructor, so the check is put off by one turn; by then the
    // engine may have been destroyed or replaced, which the guard detects.
    QTimer::singleShot(0, this, [this, guard] {
        if (guard && guard == watched_)
            checkOffers(guard->currentSessions());
    });
}

void AppShell::checkOffers(const QList<TransferSession>& sessions)
{
    if (parts_.checkProgress) {
        // The callback may be kept and called after the shell is gone.
        QPointer<AppShell> self(this);
        parts_.checkProgress(*this, sessions, [self] {
            if (self)
                self->go(AppDestination::history);
        });
    }
    QList<TransferSession> offers;
    QSet<QString> ids;
    for (const TransferSession& s : sessions) {
        if (s.direction() == TransferDirection::receive && s.state() == TransferState::pending) {
            offers.append(s);
            ids.insert(s.id());
        }
    }
    // Forgets offers that are no longer pending: with 1 and 2 in the set and only 2 still waiting,
    // 1 is dropped, so the set does not grow with every past transfer.
    for (auto it = shownOffers_.begin(); it != shownOffers_.end();) {
        if (!ids.contains(*it))
            it = shownOffers_.erase(it);
        else
            ++it;
    }
    if (openOfferId_ && !ids.contains(*openOfferId_)) {
        // Withdrawn, timed out, cancelled or declined meanwhile: its dialog closes by itself.
        openOfferId_.reset();
        if (OverlayRoute* route = openOfferRoute_) {
            // Cleared before finish(), which may resume showOffer() at once. finish() is given no
            // value, and without an answer showOffer() sends nothing to the engine.
            openOfferRoute_ = nullptr;
            route->finish();
        }
    }
    // While a dialog is open no other is started; showOffer() queues a new check once its own has
    // closed.
    if (openOfferId_)
        return;
    for (const TransferSession& offer : offers) {
        if (shownOffers_.contains(offer.id()))
            continue;
        // Marked before the deferred call, or a second session list arriving in the same turn
        // would queue the same offer again.
        shownOffers_.insert(offer.id());
        QTimer::singleShot(0, this, [this, offer] { showOffer(offer); });
        break;
    }
}

QCoro::Task<void> AppShell::showOffer(TransferSession session)
{
    QPointer<AppShell> self(this);
    if (openOfferId_ || !watched_ || !parts_.offerDialog)
        co_return;
    // A turn has passed since checkOffers() chose this offer, and the copy in session does not
    // follow the engine, so the present state is looked up again.
    bool waiting = false;
    for (const TransferSession& s : watched_->currentSessions())
        if (s.id() == session.id() && s.state() == TransferState::pending)
            waiting = true;
    if (!waiting)
        co_return;
    // Claimed before the dialog is built and pushed, so that a session list arriving meanwhile
    // starts no second one.
    openOfferId_ = session.id();
    QWidget* content = parts_.offerDialog(*this, session);
    RouteOptions options;
    if (parts_.offerRoute) {
        options = parts_.offerRoute(*this);
    } else {
        options.kind = RouteKind::dialog;
        options.dismissible = false;
        options.accessibleName = context_.texts().transferPending();
    }
    OverlayRoute* route = context_.navigator().push(content, options);
    openOfferRoute_ = route;
    // Suspends until the dialog closes. The shell may be destroyed by then, so self is tested
    // before any member is touched; session lives on in the coroutine's frame.
    const std::optional<std::any> answer = co_await RouteCompletion::wait(route->completion());
    if (!self)
        co_return;
    // checkOffers() has already cleared the id if it closed the dialog itself, so only this
    // offer's own id is reset.
    if (openOfferId_ == session.id())
        openOfferId_.reset();
    openOfferRoute_ = nullptr;
    if (answer) {
        // The pointer form of any_cast gives null for another type instead of throwing. Then
        // nothing is sent, and the offer, still in shownOffers_, is not opened again while it
        // stays pending.
        if (const bool* accept = std::any_cast<bool>(&*answer))
            answerOffer(&context_.controller(), session.id(), *accept);
    }
    // The next waiting offer, once this turn (and the closing dialog) is through.
    QTimer::singleShot(0, this, [this] {
        checkOffers(watched_ ? watched_->currentSessions() : QList<TransferSession>{});
    });
}

} // namespace tandelo
