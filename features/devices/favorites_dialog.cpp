/*
 * Provides two overlays: a dialog that edits the favourites and a picker that hands back one
 * device. The dialog takes the nearby peers once, when it is built, and sync() rebuilds its rows
 * when the favourites no longer match those shown; the row buttons change only the controller,
 * whose changed signal then leads back to sync(). The picker embeds a device list and answers
 * through its overlay route. Closing either one also goes through that route, so their buttons
 * close nothing unless the widget was opened by the navigator, as the two show functions do.
 */
#include "features/devices/favorites_dialog.h"

#include "app/app_controller.h"
#include "core/platform_info.h"
#include "core/widgets/buttons.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/sync.h"
#include "core/widgets/text_label.h"
#include "features/devices/address_dialog.h"
#include "features/devices/devices_list.h"
#include "l10n/app_localizations.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {
namespace {

constexpr int kFavoritesWidth = 420;

// Puts body in a frameless area that scrolls only vertically. The body is resized with the
// viewport, so long texts have to wrap or be cut instead of widening it. The scroll area takes
// ownership of body.
QScrollArea* scrollOver(QWidget* body)
{
    auto* scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    body->setObjectName(QStringLiteral("tdScrollBody"));
    scroll->setWidget(body);
    return scroll;
}

// One device row: its platform icon, its alias on up to two lines, optionally its address,
// and a button at the end.
QWidget* deviceRow(ScreenContext& context, DevicePlatform platform, const QString& alias,
                   const std::optional<QString>& address, QToolButton* action)
{
    auto* row = new QWidget();
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 4, 0, 4);
    h->setSpacing(12);
    h->addWidget(new IconGlyph(context, DevicePlatformUi::icon(platform), 24, colors::primary));
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* name = new TextLabel(context, alias, TextRole::bodyLarge, 600);
    name->setMaxLines(2);
    name->setNaturalDirection(true);
    name->setObjectName(QStringLiteral("tdDeviceName"));
    texts->addWidget(name);
    if (address) {
        auto* a = new TextLabel(context, *address, TextRole::bodySmall, -1, colors::onSurfaceVariant);
        // Addresses keep their left-to-right order in right-to-left languages too.
        a->setLeftToRightText();
        a->setMaxLines(1);
        texts->addWidget(a);
    }
    // The stretch gives the texts all spare width, which lines up the buttons at the end of every
    // row.
    h->addLayout(texts, 1);
    // The buttons of a section share one label, so the alias tells a screen reader which device is
    // meant. favoriteNames() and candidateNames() read it back, so it must stay the plain alias.
    action->setAccessibleDescription(alias);
    h->addWidget(action);
    return row;
}

// A one-pixel rule in the outline colour of the theme.
class Divider final : public QWidget {
public:
    explicit Divider(ScreenContext& context) : context_(context)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The colour is read at each paint, so a new theme shows at the next repaint without
        // rebuilding the row.
        p.fillRect(rect(), context_.theme().colors().outlineVariant);
    }

private:
    ScreenContext& context_;
};

} // namespace

// Keeps the order of peers and drops those that canSendTo() refuses or that are favourites
// already. The match is by fingerprint, so a favourite seen at a new address is still recognised.
// With sendable peers aa and bb and the favourite bb, only aa is returned.
QList<DiscoveredPeer> favoriteCandidates(const QList<DiscoveredPeer>& peers, const QList<FavoritePeer>& favorites)
{
    QList<DiscoveredPeer> out;
    for (const DiscoveredPeer& p : peers) {
        if (!canSendTo(p))
            continue;
        const bool already = std::any_of(favorites.begin(), favorites.end(), [&](const FavoritePeer& f) {
            return f.device().fingerprint() == p.device().fingerprint();
        });
        if (!already)
            out.append(p);
    }
    return out;
}

// FavoritesDialog

FavoritesDialog::FavoritesDialog(ScreenContext& context, QWidget* parent) : DialogSurface(context, parent)
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.favoritesTitle());
    // The nearby devices as they were when the dialog opened.
    candidates_ = context.controller().discovery().currentPeers();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 24, 24, 20);
    col->setSpacing(12);
    auto* title = new TextLabel(context, t.favoritesTitle(), TextRole::titleLarge);
    title->setHeading(true);
    col->addWidget(title);
    list_ = new QWidget();
    auto* listLayout = new QVBoxLayout(list_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    col->addWidget(scrollOver(list_), 1);
    auto* actions = new QHBoxLayout();
    actions->setSpacing(8);
    actions->addStretch(1);
    cancel_ = textButton(context, t.cancel());
    addByAddress_ = filledButton(context, t.selectionAdd());
    actions->addWidget(cancel_);
    actions->addWidget(addByAddress_);
    col->addLayout(actions);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // of() can give null when the dialog is not inside a route; the click then does nothing.
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    connect(addByAddress_, &QPushButton::clicked, this, [this] { addByAddress(); });
    // Created before the connection below, whose handler uses it without a check. The first sync()
    // comes last because it needs list_ and may need addByAddress_.
    coalescer_ = std::make_unique<SyncCoalescer>(this, [this] { sync(); });
    connect(&context.controller(), &AppController::changed, this, [this] { coalescer_->request(); });
    sync();
}

FavoritesDialog::~FavoritesDialog() = default;

void FavoritesDialog::syncNow()
{
    sync();
}

// Compares a key of both sections with the last one and, if it differs, replaces all rows. The
// candidates are filtered again each time from the peers taken at opening, so a favourite that is
// removed moves back to the nearby section if its peer was among them and can be sent to.
void FavoritesDialog::sync()
{
    AppController& controller = context_.controller();
    const QList<FavoritePeer> favorites = controller.favorites();
    const QList<DiscoveredPeer> candidates = favoriteCandidates(candidates_, favorites);
    QStringList parts;
    for (const FavoritePeer& f : favorites)
        parts << f.device().fingerprint() << f.device().alias() << f.address();
    // Marks where the favourites end and the candidates begin, so that the parts of one section
    // are not taken for parts of the other.
    parts << QStringLiteral("|");
    for (const DiscoveredPeer& p : candidates)
        parts << p.key() << p.device().alias();
    const QString key = parts.join(QChar(0));
    if (key == shownKey_ && rows_)
        return;
    shownKey_ = key;
    // Has to be asked before the delete, since a deleted button no longer holds the focus.
    // isAncestorOf() gives false when nothing is focused.
    const bool hadFocus = rows_ && rows_->isAncestorOf(QApplication::focusWidget());
    delete rows_;
    const AppLocalizations& t = context_.texts();
    rows_ = new QWidget();
    auto* col = new QVBoxLayout(rows_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    if (favorites.isEmpty())
        col->addWidget(new TextLabel(context_, t.favoritesEmpty(), TextRole::bodyMedium, -1, colors::onSurfaceVariant));
    for (const FavoritePeer& f : favorites) {
        QToolButton* remove = iconButton(context_, QStringLiteral("heart_broken"), t.selectionRemove());
        remove->setObjectName(QStringLiteral("tdRemoveFavorite"));
        // The handler outlives this loop and the local list, so it gets its own copy of the
        // fingerprint; the add button below copies the whole peer for the same reason.
        const QString fingerprint = f.device().fingerprint();
        connect(remove, &QToolButton::clicked, this,
                [this, fingerprint] { context_.controller().removeFavorite(fingerprint); });
        col->addWidget(deviceRow(context_, f.device().platform(), f.device().alias(), f.address(), remove));
    }
    if (!candidates.isEmpty()) {
        auto* line = new Divider(context_);
        col->addSpacing(8);
        col->addWidget(line);
        col->addSpacing(8);
        auto* nearby = new TextLabel(context_, t.homeNearby(), TextRole::titleSmall, 700);
        nearby->setHeading(true);
        col->addWidget(nearby);
        for (const DiscoveredPeer& p : candidates) {
            QToolButton* add = iconButton(context_, QStringLiteral("favorite_border"), t.selectionAdd());
            add->setObjectName(QStringLiteral("tdAddFavorite"));
            connect(add, &QToolButton::clicked, this, [this, p] { context_.controller().addFavorite(p); });
            col->addWidget(deviceRow(context_, p.device().platform(), p.device().alias(), std::nullopt, add));
        }
    }
    col->addStretch(1);
    list_->layout()->addWidget(rows_);
    // Puts the keyboard focus back into the dialog after the focused row was deleted: on the first
    // new button, or on the add button when no row has one, as after removing the last favourite
    // with nobody nearby.
    if (hadFocus) {
        const QList<QToolButton*> buttons = rows_->findChildren<QToolButton*>();
        if (!buttons.isEmpty())
            buttons.first()->setFocus();
        else
            addByAddress_->setFocus();
    }
    updateGeometry();
}

// The dialog may be closed while the address dialog is open, so the controller is put into a
// guarded pointer first and nothing after the co_await touches this. An empty peer means that no
// address was confirmed, and nothing is added.
QCoro::Task<void> FavoritesDialog::addByAddress()
{
    QPointer<AppController> controller(&context_.controller());
    const std::optional<DiscoveredPeer> peer = co_await showAddressDialog(context_);
    if (peer && controller)
        controller->addFavorite(*peer);
}

QStringList FavoritesDialog::favoriteNames() const
{
    QStringList out;
    for (QToolButton* b : removeButtons())
        out << b->accessibleDescription();
    return out;
}

QStringList FavoritesDialog::candidateNames() const
{
    QStringList out;
    for (QToolButton* b : addButtons())
        out << b->accessibleDescription();
    return out;
}

// The object name set in sync() separates these from the add buttons, which are tool buttons under
// the same parent.
QList<QToolButton*> FavoritesDialog::removeButtons() const
{
    return rows_ ? rows_->findChildren<QToolButton*>(QStringLiteral("tdRemoveFavorite")) : QList<QToolButton*>();
}

QList<QToolButton*> FavoritesDialog::addButtons() const
{
    return rows_ ? rows_->findChildren<QToolButton*>(QStringLiteral("tdAddFavorite")) : QList<QToolButton*>();
}

QSize FavoritesDialog::sizeHint() const
{
    return {kFavoritesWidth, heightForWidth(kFavoritesWidth)};
}

// Adds fixed heights, 156 in total, to the height of the rows. The rows are measured at the width
// left between the side margins of 24 each: at 420 they get 372, and if they need 200 there the
// result is 356. Margins or spacing changed in the constructor must be changed here too.
int FavoritesDialog::heightForWidth(int width) const
{
    width = std::min(width, kFavoritesWidth);
    const int rows = rows_ ? rows_->layout()->totalHeightForWidth(width - 48) : 0;
    return 24 + 20 + 48 + 12 + 40 + 12 + rows;
}

QCoro::Task<void> showFavoritesDialog(ScreenContext& context)
{
    auto* dialog = new FavoritesDialog(context);
    RouteOptions o;
    o.kind = RouteKind::dialog;
    o.maxSize = QSize(kFavoritesWidth, 16777215);
    // Read from the dialog, so the route announces the same title that the constructor set.
    o.accessibleName = dialog->accessibleName();
    // The task ends when the dialog closes. Its result is ignored, because each edit has already
    // gone to the controller.
    co_await context.navigator().open<bool>(dialog, o);
}

// DevicePicker

DevicePicker::DevicePicker(ScreenContext& context, DevicePickerOptions options, QWidget* parent)
    : DialogSurface(context, parent), discovery_(context.controller().discoveryService())
{
    const AppLocalizations& t = context.texts();
    const QString title = options.title.value_or(t.cloudSendToDevice());
    setAccessibleName(title);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);
    auto* head = new QHBoxLayout();
    head->setSpacing(4);
    auto* titleLabel = new TextLabel(context, title, TextRole::titleLarge);
    titleLabel->setHeading(true);
    titleLabel->setMaxLines(2);
    head->addWidget(titleLabel, 1);
    refresh_ = iconButton(context, QStringLiteral("refresh"), t.cloudRefresh());
    close_ = iconButton(context, QStringLiteral("close"), toolkitCloseText());
    head->addWidget(refresh_);
    head->addWidget(close_);
    col->addLayout(head);
    progress_ = new QProgressBar();
    // Equal minimum and maximum turn the bar into a busy indicator without a percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(4);
    // The strip keeps its place while the bar is hidden, so the list does not jump.
    QSizePolicy keep = progress_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keep);
    progress_->hide();
    col->addWidget(progress_);

    column_ = new QWidget();
    auto* inner = new QVBoxLayout(column_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(12);
    DevicesListOptions o;
    o.embedded = true;
    o.dense = false;
    o.columns = 1;
    o.sendLabel = options.actionLabel;
    // The chosen peer travels as a DiscoveredPeer inside std::any, the type that
    // showDevicePicker() asks the navigator for; the two must stay the same. The close button
    // finishes the route without a value.
    o.onSend = [this](const DiscoveredPeer& peer) {
        if (auto* route = OverlayRoute::of(this))
            route->finish(std::any(peer));
    };
    list_ = new DevicesList(context, o);
    inner->addWidget(list_);
    auto* tips = new TextLabel(context, t.devicePickerTips(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    tips->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    inner->addWidget(tips);
    inner->addStretch(1);
    col->addWidget(scrollOver(column_), 1);

    connect(refresh_, &QToolButton::clicked, this, &DevicePicker::refresh);
    connect(close_, &QToolButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // Undoes what refresh() set, once the time is up.
    connect(&timer_, &QTimer::timeout, this, [this] {
        refreshing_ = false;
        refresh_->setEnabled(true);
        progress_->hide();
    });
    // Looks again as soon as it opens, without waiting for it.
    refreshDetached(*discovery_);
}

DevicePicker::~DevicePicker()
{
    timer_.stop();
}

// Starts a search without awaiting it. The bar and the disabled button last for refreshMs, however
// long the search itself takes, and the disabled button prevents a second click in that time. A
// direct call during it starts the timer over.
void DevicePicker::refresh()
{
    refreshDetached(*discovery_);
    refreshing_ = true;
    refresh_->setEnabled(false);
    progress_->show();
    timer_.start(refreshMs);
}

QSize DevicePicker::sizeHint() const
{
    return {520, heightForWidth(520)};
}

// The fixed parts add up to 100: margins, header, gaps and the 4 pixels of the progress bar, which
// count even while it is hidden because it keeps its place. At 520 the content is measured at 488,
// without the side margins of 16; content of 300 gives 400.
int DevicePicker::heightForWidth(int width) const
{
    width = std::min(width, 520);
    return 16 + 48 + 8 + 4 + 8 + column_->layout()->totalHeightForWidth(width - 32) + 16;
}

// Not a coroutine itself: the picker is built during the call, and the navigator's task is passed
// on to the caller. It yields the chosen device, or nothing when the picker is closed without a
// choice.
QCoro::Task<std::optional<DiscoveredPeer>> showDevicePicker(ScreenContext& context, DevicePickerOptions options)
{
    auto* picker = new DevicePicker(context, std::move(options));
    RouteOptions o;
    o.kind = RouteKind::dialog;
    // With 100 taken by the fixed parts, a height of 640 leaves 540 for the content; a longer list
    // scrolls.
    o.maxSize = QSize(520, 640);
    o.accessibleName = picker->accessibleName();
    return context.navigator().open<DiscoveredPeer>(picker, o);
}

} // namespace tandelo
