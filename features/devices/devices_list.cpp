/*
 * Keeps a set of device cards, or one message in their place, in step with the app controller and
 * its discovery service. Change signals store the newest state or peers and request a sync; the
 * sync picks a view by fixed priority, then either matches cards to peers by key or puts in an
 * empty view. The grid reads the list's cards and column count by reference, so both must be
 * current before it is placed. Cards and empty views each carry a text key of what they show and
 * are rebuilt only when it changes.
 */
#include "features/devices/devices_list.h"

#include "app/app_controller.h"
#include "core/platform_info.h"
#include "core/theme/material_icons.h"
#include "core/widgets/accessible.h"
#include "core/widgets/buttons.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/furniture.h"
#include "core/widgets/lan_status.h"
#include "core/widgets/radar.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/sync.h"
#include "core/widgets/text_label.h"
#include "features/devices/flow_layout.h"
#include "features/devices/pair_sheet.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tandelo {
namespace {

const QColor kBadgeColor(0x25, 0x63, 0xEB);


// The cards in rows of `columns`, each (width - 12 x (columns - 1)) / columns wide.
class CardGrid final : public QWidget {
public:
    // Both references point at members of the owning list, so the next arrange() sees new cards or
    // a new column count without a setter. The owner calls place() after changing the cards, since
    // a grid that keeps its size gets no resize event.
    CardGrid(const QList<PeerCard*>& cards, const int& columns, QWidget* parent)
        : QWidget(parent), cards_(cards), columns_(columns)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, false); }
    QSize sizeHint() const override { return {360, arrange(360, false)}; }
    QSize minimumSizeHint() const override { return {120, 0}; }
    void place() { arrange(width(), true); }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    bool event(QEvent* e) override
    {
        // A card that changed its content (a new pill, a wrapped name) asks for a new layout:
        // the grid's height changes with it.
        if (e->type() == QEvent::LayoutRequest) {
            // The grid has no QLayout of its own, so Qt posts this event to it when a card calls
            // updateGeometry(). Telling the parent comes along with placing, because the grid's
            // new height may need more room than it has now.
            updateGeometry();
            place();
        }
        return QWidget::event(e);
    }

private:
    // Measures and places with the same arithmetic, so the height reported to the parent layout
    // matches the geometry the cards get. With apply false no card is touched, which lets the size
    // hints call it for a width the grid does not have.
    int arrange(int width, bool apply) const
    {
        const int columns = std::max(1, columns_);
        // For a width of 360 and 2 columns this is (360 - 12) / 2 = 174. The lower bound of 1
        // keeps the cards' heightForWidth() from being asked about a width of zero.
        const int w = std::max(1, peerCardWidth(width, columns));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        int y = 0;
        for (int i = 0; i < cards_.size(); i += columns) {
            int rowHeight = 0;
            // The tallest card sets the height of its row, and the others are stretched to it. The
            // second condition ends a last row that is not full.
            for (int c = 0; c < columns && i + c < cards_.size(); ++c)
                rowHeight = std::max(rowHeight, cards_[i + c]->heightForWidth(w));
            if (apply) {
                for (int c = 0; c < columns && i + c < cards_.size(); ++c) {
                    // At 360 wide with cards of 174, the second card starts at 1 x 186 = 186.
                    // Right to left it is mirrored to 360 - 186 - 174 = 0, and the first card
                    // moves to 186.
                    int x = c * (w + 12);
                    if (rtl)
                        x = width - x - w;
                    cards_[i + c]->setGeometry(x, y, w, rowHeight);
                    cards_[i + c]->show();
                }
            }
            y += rowHeight + 12;
        }
        // Takes off the gap added after the last row: two rows of 80 leave y at 184 and give 172.
        // Without cards y is 0 and the bound turns -12 into 0.
        return std::max(0, y - 12);
    }

    const QList<PeerCard*>& cards_;
    const int& columns_;
};

} // namespace

// The order of the checks is the priority of the views. An identity error hides even known peers,
// and the link is consulted only when there are no peers and discovery has not failed.
DevicesListView devicesListView(bool identityError, ServiceAvailability availability, DiscoveryPhase phase,
                                int peerCount, bool hasLink)
{
    if (identityError)
        return DevicesListView::identityUnavailable;
    if (availability == ServiceAvailability::notImplemented)
        return DevicesListView::discoveryUnavailable;
    // Comes before the failure check, so devices that are known without a working discovery stay
    // visible: one pinned peer in phase failed gives the peers view.
    if (peerCount > 0)
        return DevicesListView::peers;
    if (phase == DiscoveryPhase::failed)
        return DevicesListView::discoveryFailed;
    if (!hasLink)
        return DevicesListView::noNetwork;
    const bool scanning = phase == DiscoveryPhase::starting || phase == DiscoveryPhase::running;
    return scanning ? DevicesListView::scanning : DevicesListView::nobodyFound;
}

// No limit means the whole list. Otherwise the first entries are kept in order: 5 peers with a
// limit of 2 give the first 2, and a limit of zero or less gives none.
QList<DiscoveredPeer> limitPeers(const QList<DiscoveredPeer>& peers, std::optional<int> limit)
{
    if (!limit || *limit >= peers.size())
        return peers;
    return peers.mid(0, std::max(0, *limit));
}

// Both conditions are needed: a reachable peer without a public key gets no send action, nor does
// a peer with a key that is still being checked.
bool canSendTo(const DiscoveredPeer& peer)
{
    return peer.publicKey().has_value() && peer.status() == PeerStatus::reachable;
}

QString peerAddressText(const DiscoveredPeer& peer)
{
    // The card appends a colon and the port, so an address that has colons itself needs brackets
    // to keep the two apart: fe80::1 becomes [fe80::1], shown as [fe80::1]:53319.
    if (peer.address().contains(QLatin1Char(':')))
        return QLatin1Char('[') + peer.address() + QLatin1Char(']');
    return peer.address();
}

// Integer division may leave a few pixels over: 500 wide in 3 columns gives (500 - 24) / 3 = 158,
// with 2 pixels unused. If the gaps alone exceed the width, the result is 0 and not negative.
int peerCardWidth(int available, int columns)
{
    columns = std::max(1, columns);
    return std::max(0, (available - 12 * (columns - 1)) / columns);
}

QColor positiveColor(const AppTheme& theme)
{
    const ColorScheme& c = theme.colors();
    return c.tertiary.isValid() ? c.tertiary : c.secondary;
}

// Pill

Pill::Pill(ScreenContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
    // The colour is kept as a function of the theme, so a theme change needs only a repaint. A
    // metrics change alters the font and with it the size, so the layout has to ask again.
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
    connect(&context_, &ScreenContext::metricsChanged, this, &QWidget::updateGeometry);
}

// With dot set, a filled circle in the pill's colour is painted and the icon name is not used. An
// empty color function falls back to onSurfaceVariant when painting.
void Pill::set(const QString& icon, const QString& label, std::function<QColor(const AppTheme&)> color, bool dot)
{
    icon_ = icon;
    label_ = label;
    color_ = std::move(color);
    dot_ = dot;
    setAccessibleName(label);
    updateGeometry();
    update();
}

QFont Pill::labelFont() const
{
    return context_.font(TextRole::labelMedium, 700);
}

QSize Pill::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    const int icon = dot_ ? 8 : 16;
    // A little room beyond the advance: eliding measures the text's full extent.
    const int text = int(std::ceil(fm.horizontalAdvance(label_))) + 2;
    // The sum mirrors paintEvent(): start margin 10, icon, gap 6, text, end margin 12. A dot pill
    // whose label advances 40.2 gets 41 + 2 = 43 for text and is 10 + 8 + 6 + 43 + 12 = 79 wide.
    // Change the numbers in both places, or labels get cut at their preferred size.
    return {10 + icon + 6 + text + 12, int(std::ceil(std::max(16.0, fm.height()))) + 12};
}

QSize Pill::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    // Lets a long pill shrink to 68 pixels, which leaves 24 for the text beside an icon;
    // paintEvent() elides the label to fit. A pill already narrower than that keeps its own width.
    return {std::min(hint.width(), 10 + 16 + 6 + 24 + 12), hint.height()};
}

void Pill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = color_ ? color_(context_.theme()) : context_.theme().colors().onSurfaceVariant;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(color, 0.14));
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int icon = dot_ ? 8 : 16;
    const int iconStart = 10;
    // Right to left, the icon is measured from the far edge: in a pill 100 wide a 16 pixel icon
    // starts at 100 - 10 - 16 = 74. The text then runs from 12 to 68, which keeps the same gap of
    // 6.
    const QRectF iconRect(rtl ? width() - iconStart - icon : iconStart, (height() - icon) / 2.0, icon, icon);
    if (dot_) {
        p.setBrush(color);
        p.drawEllipse(iconRect);
    } else {
        MaterialIcons::paint(p, iconRect, icon_, color);
    }
    const int textStart = iconStart + icon + 6;
    const int textWidth = std::max(0, width() - textStart - 12);
    const QRect text = rtl ? QRect(12, 0, textWidth, height()) : QRect(textStart, 0, textWidth, height());
    p.setFont(labelFont());
    p.setPen(color);
    const QString shown = QFontMetrics(labelFont()).elidedText(label_, Qt::ElideRight, textWidth);
    p.drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), shown);
}

// StatusPill

StatusPill::StatusPill(ScreenContext& context, PeerStatus status, QWidget* parent)
    : Pill(context, parent), status_(status)
{
    setStatus(status);
}

// The label is read from the current language once, here. A pill does not follow a language change
// by itself; the card's key contains the language, so the card builds a new pill.
void StatusPill::setStatus(PeerStatus status)
{
    status_ = status;
    const AppLocalizations& t = context_.texts();
    switch (status) {
    case PeerStatus::checking:
        set(QStringLiteral("hourglass_empty"), t.statusChecking(), colors::onSurfaceVariant, false);
        break;
    case PeerStatus::reachable:
        set(QStringLiteral("circle"), t.statusReachable(), positiveColor, true);
        break;
    case PeerStatus::unreachable:
        set(QStringLiteral("circle"), t.statusUnreachable(), colors::error, true);
        break;
    case PeerStatus::identityMismatch:
        set(QStringLiteral("warning"), t.statusMismatch(), colors::error, false);
        break;
    }
}

// PeerCard

PeerCard::PeerCard(ScreenContext& context, DiscoveredPeer peer, PeerCardOptions options, QWidget* parent)
    : QWidget(parent), context_(context), peer_(std::move(peer)), options_(std::move(options))
{
    // The layout has to exist before build(), which adds the card's body to it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
    build();
}

void PeerCard::set(const DiscoveredPeer& peer, PeerCardOptions options)
{
    // Peer and options are stored even when build() then finds nothing new to show, so the buttons
    // and peer() work with the latest record.
    peer_ = peer;
    options_ = std::move(options);
    build();
}

namespace {

// Joins all that build() turns into widgets, so a value newly shown there must be added here, or a
// change to it alone would not appear. Callbacks count only as present or absent. The "\x01" tells
// a missing send label from an empty one, and the zero separator keeps neighbouring fields from
// running together.
QString cardKey(const DiscoveredPeer& peer, const PeerCardOptions& o, const QString& language)
{
    const DeviceDescriptor& d = peer.device();
    return QStringList{d.alias(), QString::number(int(d.platform())), peer.address(), QString::number(peer.port()),
                       QString::number(int(peer.status())), o.onPair ? "p" : "", o.onSend ? "s" : "",
                       o.sendLabel.value_or(QStringLiteral("\x01")), o.dense ? "d" : "", o.trusted ? "t" : "",
                       language}
        .join(QChar(0));
}

} // namespace

void PeerCard::build()
{
    const QString key = cardKey(peer_, options_, context_.language());
    if (key == shownKey_ && body_)
        return;
    shownKey_ = key;
    // A rebuild keeps the keyboard where it was: on the same action if it still exists.
    const bool sendFocused = send_ && send_->hasFocus();
    const bool pairFocused = pair_ && pair_->hasFocus();
    // Takes all the old child widgets with it. The pointers cleared next belong to parts that only
    // some options create; the alias and the status pill are set again on every rebuild.
    delete body_;
    send_ = nullptr;
    pair_ = nullptr;
    trustedPill_ = nullptr;
    address_ = nullptr;

    const AppLocalizations& t = context_.texts();
    const DeviceDescriptor& device = peer_.device();
    body_ = new QWidget(this);
    auto* col = new QVBoxLayout(body_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    layout()->addWidget(body_);

    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    auto* badge = new IconBadge(DevicePlatformUi::icon(device.platform()), kBadgeColor, 44);
    row->addWidget(badge, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    // The alias is the peer's own choice: plain text, in its own direction, cut to its lines.
    alias_ = new TextLabel(context_, device.alias(), TextRole::titleSmall, 700);
    alias_->setMaxLines(options_.dense ? 1 : 2);
    alias_->setNaturalDirection(true);
    texts->addWidget(alias_);
    auto* platform = new TextLabel(context_, DevicePlatformUi::label(device.platform(), t), TextRole::bodySmall, -1,
                                   colors::onSurfaceVariant);
    platform->setMaxLines(1);
    texts->addWidget(platform);
    if (!options_.dense) {
        // Dense cards skip this line, so address_ stays null for them.
        address_ = new TextLabel(context_, peerAddressText(peer_) + QLatin1Char(':') + QString::number(peer_.port()),
                                 TextRole::bodySmall, -1, colors::onSurfaceVariant);
        address_->setMonospace(true);
        // Read left to right in every language, but kept at the column's start.
        const bool rtl = context_.layoutDirection() == Qt::RightToLeft;
        address_->setLeftToRightText();
        address_->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft));
        address_->setMaxLines(2);
        texts->addWidget(address_);
    }
    row->addLayout(texts, 1);

    const QString sendText = options_.sendLabel.value_or(t.navSend());
    const QString pairIcon = options_.trusted ? QStringLiteral("link") : QStringLiteral("qr_code");
    if (options_.dense) {
        // A dense card has room for one action, and sending wins over pairing. Its button shows
        // only an icon, so the text goes into the tooltip and the accessible name.
        if (options_.onSend) {
            send_ = filledButton(context_, QString(), QStringLiteral("arrow_upward"));
            send_->setToolTip(sendText);
            send_->setAccessibleName(sendText);
            send_->setFixedSize(40, 40);
            row->addWidget(send_, 0, Qt::AlignVCenter);
        } else if (options_.onPair) {
            auto* b = tonalButton(context_, QString(), pairIcon);
            b->setToolTip(t.actionPair());
            b->setAccessibleName(t.actionPair());
            b->setFixedSize(40, 40);
            pair_ = b;
            row->addWidget(b, 0, Qt::AlignVCenter);
        }
        col->addLayout(row);
        status_ = new StatusPill(context_, peer_.status());
        col->addWidget(status_, 0, Qt::AlignLeading);
    } else {
        col->addLayout(row);
        auto* pills = new QWidget();
        auto* flow = new FlowLayout(pills, 8, 8);
        status_ = new StatusPill(context_, peer_.status());
        flow->addWidget(status_);
        if (options_.trusted) {
            trustedPill_ = new Pill(context_);
            trustedPill_->set(QStringLiteral("verified"), t.trusted(), positiveColor, false);
            flow->addWidget(trustedPill_);
        }
        if (options_.onSend) {
            send_ = filledButton(context_, sendText,
                                 options_.sendLabel ? QStringLiteral("check") : QStringLiteral("send"));
            send_->setMinimumHeight(40);
            flow->addWidget(send_);
        }
        if (options_.onPair) {
            auto* b = tonalButton(context_, t.actionPair(), pairIcon);
            b->setMinimumHeight(40);
            pair_ = b;
            flow->addWidget(b);
        }
        col->addWidget(pills);
    }
    // The handler reads options_ at the time of the click. A set() that replaces only the callback
    // leaves the key unchanged and rebuilds nothing, yet the existing button then calls the new
    // callback.
    if (send_)
        connect(send_, &QAbstractButton::clicked, this, [this] {
            if (options_.onSend)
                options_.onSend();
        });
    if (pair_)
        connect(pair_, &QAbstractButton::clicked, this, [this] {
            if (options_.onPair)
                options_.onPair();
        });
    // If the send button had the focus and is gone, for instance because the peer became
    // unreachable, the focus moves to the pair button when there is one.
    if (sendFocused && send_)
        send_->setFocus();
    else if ((pairFocused || sendFocused) && pair_)
        pair_->setFocus();
    setAccessibleName(device.alias());
    updateGeometry();
    if (parentWidget())
        parentWidget()->updateGeometry();
}

// Collects text labels first, then pills, then the accessible names of buttons, so the result does
// not follow the visual order. Icon-only buttons are covered because build() names them.
QStringList PeerCard::shownTexts() const
{
    QStringList out;
    for (const TextLabel* l : body_->findChildren<TextLabel*>())
        out << l->text();
    for (const Pill* p : body_->findChildren<Pill*>())
        out << p->label();
    for (const QAbstractButton* b : body_->findChildren<QAbstractButton*>())
        out << b->accessibleName();
    return out;
}

void PeerCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the edges of the rectangle on pixel centres and inside the widget.
    paintCardSurface(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), context_.theme());
}

// DevicesList

DevicesList::DevicesList(ScreenContext& context, DevicesListOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(std::move(options))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Needs options_ and cards_ in place, since the grid keeps references to both and not copies.
    grid_ = new CardGrid(cards_, options_.columns, this);
    layout->addWidget(grid_);
    grid_->hide();
    coalescer_ = std::make_unique<SyncCoalescer>(this, [this] { sync(); });
    connect(&context_.controller(), &AppController::changed, this, [this] {
        follow();
        coalescer_->request();
    });
    connect(&context_, &ScreenContext::textsChanged, this, [this] {
        // The keys of the empty views do not contain the language. Without this, the sync would
        // find the same key and keep the view with its old texts.
        emptyKey_.clear();
        coalescer_->request();
    });
    follow();
    sync();
}

DevicesList::~DevicesList() = default;

// Moves the subscriptions to the controller's current discovery service and does nothing if that
// is still the same one. It runs on controller changes and at the start of each sync.
void DevicesList::follow()
{
    DiscoveryService* discovery = &context_.controller().discovery();
    if (discovery_ == discovery)
        return;
    if (discovery_)
        disconnect(discovery_, nullptr, this, nullptr);
    discovery_ = discovery;
    // Values from the previous service must not describe the new one. Until the new service emits,
    // sync() reads its state and peers directly.
    latestState_.reset();
    latestPeers_.reset();
    connect(discovery, &DiscoveryService::states, this, [this](const DiscoveryState& state) {
        latestState_ = state;
        coalescer_->request();
    });
    connect(discovery, &DiscoveryService::peers, this, [this](const QList<DiscoveredPeer>& peers) {
        latestPeers_ = peers;
        coalescer_->request();
    });
}

void DevicesList::setOptions(DevicesListOptions options)
{
    options_ = std::move(options);
    // Forces the next sync to build the empty view again under the new options. The cards need no
    // such step, because showCards() passes each of them fresh options.
    emptyKey_.clear();
    coalescer_->request();
}

void DevicesList::setOnSend(std::function<void(const DiscoveredPeer&)> onSend)
{
    options_.onSend = std::move(onSend);
    coalescer_->request();
}

void DevicesList::syncNow()
{
    sync();
}

QWidget* DevicesList::emptyView() const
{
    return empty_;
}

QList<PeerCard*> DevicesList::cards() const
{
    return cards_;
}

// Null when no card with this key is shown, which includes a peer cut off by the limit.
PeerCard* DevicesList::card(const QString& key) const
{
    return byKey_.value(key);
}

void DevicesList::sync()
{
    follow();
    AppController& controller = context_.controller();
    DiscoveryService& discovery = controller.discovery();
    const AppLocalizations& t = context_.texts();
    // An emitted value takes precedence over asking the service. State and peers arrive on
    // separate signals, so one may come from a signal while the other is still read directly.
    const DiscoveryState state = latestState_.value_or(discovery.state());
    const QList<DiscoveredPeer> peers = latestPeers_ ? *latestPeers_ : discovery.currentPeers();
    // The link only matters without peers; the LAN watcher decides it below.
    const DevicesListView view = devicesListView(controller.identityError().has_value(), discovery.availability(),
                                                 state.phase(), int(peers.size()), true);
    const bool scanning = state.phase() == DiscoveryPhase::starting || state.phase() == DiscoveryPhase::running;
    if (view == DevicesListView::peers) {
        // The view was chosen from the full number of peers, so a limit of 0 gives an empty grid
        // and not a message about missing devices.
        showCards(limitPeers(peers, options_.limit));
        view_ = view;
        return;
    }
    if (view == DevicesListView::identityUnavailable) {
        const bool retry = bool(controller.retryIdentity());
        // Records the inputs that shape this view, here the retry button and the embedded form. An
        // equal key leaves the existing view alone, so a repeated sync does not replace a button
        // the user may be on.
        const QString key = QStringLiteral("identity:%1:%2").arg(retry).arg(options_.embedded);
        if (key == emptyKey_)
            return;
        EmptyState::Options o;
        if (!options_.embedded)
            o.body = t.identityUnavailableBody();
        if (retry) {
            auto* b = tonalButton(context_, t.retry(), QStringLiteral("refresh"));
            connect(b, &QAbstractButton::clicked, this, [this] {
                if (const auto& again = context_.controller().retryIdentity())
                    again();
            });
            o.action = b;
        }
        emptyKey_ = key;
        view_ = view;
        showEmpty(view, new EmptyState(context_, QStringLiteral("lock"), t.identityUnavailable(), o));
        return;
    }
    if (view == DevicesListView::discoveryUnavailable) {
        const QString key = QStringLiteral("unavailable:%1").arg(options_.embedded);
        if (key == emptyKey_)
            return;
        EmptyState::Options o;
        if (!options_.embedded)
            o.body = t.devicesEmptyBody();
        emptyKey_ = key;
        view_ = view;
        showEmpty(view, new EmptyState(context_, QStringLiteral("devices"), t.emptyDevices(), o));
        return;
    }
    if (view == DevicesListView::discoveryFailed) {
        // This view looks the same embedded or not, so its key needs no further parts.
        if (emptyKey_ == QLatin1String("failed"))
            return;
        EmptyState::Options o;
        o.body = t.discoveryFailedBody();
        auto* b = tonalButton(context_, t.retry(), QStringLiteral("refresh"));
        // The service is looked up on the click, so the retry reaches the one the controller uses
        // then.
        connect(b, &QAbstractButton::clicked, this, [this] { refreshDetached(context_.controller().discovery()); });
        o.action = b;
        emptyKey_ = QStringLiteral("failed");
        view_ = view;
        showEmpty(view, new EmptyState(context_, QStringLiteral("wifi_off"), t.discoveryFailed(), o));
        return;
    }
    // No peers and no failure: the network link decides between "not connected" and the search.
    const QString key = QStringLiteral("lan:%1:%2").arg(scanning).arg(options_.embedded);
    if (key == emptyKey_)
        return;
    emptyKey_ = key;
    const DiscoveryPhase phase = state.phase();
    // The callback keeps the phase from the time of building, and that stays accurate enough: a
    // move from starting to running leaves scanning true and the key equal, and both phases give
    // the same view. A move that changes scanning changes the key and builds a new widget.
    auto* lan = new LanStatus(context_, [this, phase](bool hasLink) -> QWidget* {
        const AppLocalizations& t = context_.texts();
        // Identity errors, missing discovery and peers were ruled out before this point, so fixed
        // values stand in for them and only the phase and the link decide.
        view_ = devicesListView(false, ServiceAvailability::available, phase, 0, hasLink);
        EmptyState::Options o;
        if (view_ == DevicesListView::noNetwork) {
            o.body = t.noNetworkBody();
            return new EmptyState(context_, QStringLiteral("wifi_off"), t.noNetwork(), o);
        }
        o.body = t.devicesEmptyHint();
        if (view_ == DevicesListView::scanning) {
            o.leading = new Radar(context_, options_.embedded ? 88 : 120, QStringLiteral("wifi_tethering"), true);
            return new EmptyState(context_, QStringLiteral("devices"), t.devicesScanning(), o);
        }
        return new EmptyState(context_, QStringLiteral("devices"), t.emptyDevices(), o);
    });
    showEmpty(view_, lan);
}

void DevicesList::showEmpty(DevicesListView, QWidget* content)
{
    // Removes the previous message and all cards before the new content goes in. The list and the
    // map are cleared together with the cards, as the grid reads the list by reference. Callers
    // set emptyKey_ themselves beforehand.
    delete empty_.data();
    for (PeerCard* c : std::as_const(cards_))
        delete c;
    cards_.clear();
    byKey_.clear();
    grid_->hide();
    empty_ = content;
    static_cast<QVBoxLayout*>(layout())->addWidget(content);
    updateGeometry();
}

// Builds the actions around the peer's key and a guarded pointer to this list, not around the
// record passed in. A press after the list or the card is gone therefore does nothing.
PeerCardOptions DevicesList::cardOptions(const DiscoveredPeer& peer) const
{
    PeerCardOptions o;
    o.dense = options_.dense;
    o.sendLabel = options_.sendLabel;
    o.trusted = context_.controller().isTrusted(peer);
    const QString key = peer.key();
    QPointer<const DevicesList> self(this);
    // The actions look the peer up again when pressed, so they act on the newest record.
    auto current = [self, key]() -> std::optional<DiscoveredPeer> {
        if (!self)
            return std::nullopt;
        if (PeerCard* c = self->card(key))
            return c->peer();
        return std::nullopt;
    };
    // An embedded list offers no pairing. Elsewhere the owner's onPair takes over if it is set,
    // and the pair sheet opens if not.
    if (!options_.embedded) {
        o.onPair = [self, current] {
            const std::optional<DiscoveredPeer> p = current();
            if (!p)
                return;
            if (self->options_.onPair)
                self->options_.onPair(*p);
            else
                showPairSheet(self->context_, *p);
        };
    }
    if (options_.onSend && canSendTo(peer)) {
        o.onSend = [self, current] {
            const std::optional<DiscoveredPeer> p = current();
            if (p && self->options_.onSend)
                self->options_.onSend(*p);
        };
    }
    return o;
}

// Matches cards to peers by key, so a device that stays keeps its widget. With cards a and b and
// the peers b, c, b, the card b is updated, c is created, the second b is skipped, and a is
// deleted.
void DevicesList::showCards(const QList<DiscoveredPeer>& peers)
{
    if (empty_) {
        delete empty_.data();
        // Otherwise a later return to the same empty state would match the old key and return
        // early, with no message on screen.
        emptyKey_.clear();
    }
    QHash<QString, PeerCard*> next;
    QList<PeerCard*> order;
    for (const DiscoveredPeer& peer : peers) {
        if (next.contains(peer.key()))
            continue;
        // Taking the card out of the old map is what marks it as kept: whatever is left in the map
        // after the loop has no peer any more and is deleted.
        PeerCard* card = byKey_.take(peer.key());
        if (card)
            card->set(peer, cardOptions(peer));
        else
            card = new PeerCard(context_, peer, cardOptions(peer), grid_);
        next.insert(peer.key(), card);
        order.append(card);
    }
    for (PeerCard* gone : std::as_const(byKey_))
        delete gone;
    byKey_ = std::move(next);
    cards_ = order;
    // Tab goes through the cards in the order they are shown.
    QWidget* previous = nullptr;
    for (PeerCard* c : std::as_const(cards_)) {
        for (QAbstractButton* b : c->findChildren<QAbstractButton*>()) {
            if (previous)
                QWidget::setTabOrder(previous, b);
            previous = b;
        }
    }
    grid_->show();
    grid_->updateGeometry();
    // Places the cards at once, since a reordered or exchanged card need not change the grid's
    // size, and then no resize event would come.
    static_cast<CardGrid*>(grid_)->place();
    updateGeometry();
}

int DevicesList::heightForWidth(int width) const
{
    // The layout skips a hidden grid, so this measures either the cards or the empty view.
    return layout()->totalHeightForWidth(width);
}

QSize DevicesList::sizeHint() const
{
    return layout()->totalSizeHint();
}

QSize DevicesList::minimumSizeHint() const
{
    // Lets the list shrink below what its layout would ask for.
    return {120, 0};
}

void DevicesList::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    static_cast<CardGrid*>(grid_)->place();
}

void refreshDetached(DiscoveryService& discovery)
{
    // The task is a parameter, so the coroutine frame owns it until the refresh ends and the
    // caller need not wait. Nobody awaits the outer coroutine, so an exception is dropped here.
    [](QCoro::Task<void> t) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (...) {
            // The service reports what came of it through its state stream.
        }
    }(discovery.refresh());
}

} // namespace tandelo
