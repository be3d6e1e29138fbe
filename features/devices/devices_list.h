#pragma once

#include "protocol/discovery.h"
#include "protocol/services.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QPushButton;
class QToolButton;

namespace tandelo {

class AppTheme;
class IconBadge;
class ScreenContext;
class SyncCoalescer;
class TextLabel;

// What a device list shows, in the order it is decided.
enum class DevicesListView {
    identityUnavailable, // no secure identity: nothing else is shown
    discoveryUnavailable, // the inert discovery service
    discoveryFailed,
    noNetwork,
    scanning, // no peers yet, discovery starting or running
    nobodyFound, // no peers, discovery idle
    peers,
};

// `hasLink`: whether a local network link is up (true until the watcher has reported).
DevicesListView devicesListView(bool identityError, ServiceAvailability availability, DiscoveryPhase phase,
                                int peerCount, bool hasLink);

// The first `limit` peers, in the service's order; all of them without a limit.
QList<DiscoveredPeer> limitPeers(const QList<DiscoveredPeer>& peers, std::optional<int> limit);
// Only a peer that proved its key and answers can be sent to.
bool canSendTo(const DiscoveredPeer& peer);
// The address as shown: an IPv6 address in square brackets.
QString peerAddressText(const DiscoveredPeer& peer);
// The width of each of `columns` cards in `available`, 12 apart.
int peerCardWidth(int available, int columns);

// A capsule of an icon and a bold label in one colour, on that colour at 14 %.
class Pill : public QWidget {
    Q_OBJECT
public:
    Pill(ScreenContext& context, QWidget* parent = nullptr);
    void set(const QString& icon, const QString& label, std::function<QColor(const AppTheme&)> color, bool dot);
    QString label() const { return label_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

protected:
    ScreenContext& context_;

private:
    QFont labelFont() const;

    QString icon_;
    QString label_;
    std::function<QColor(const AppTheme&)> color_;
    bool dot_ = false;
};

// The reachability of a peer as a pill.
class StatusPill : public Pill {
    Q_OBJECT
public:
    StatusPill(ScreenContext& context, PeerStatus status, QWidget* parent = nullptr);
    void setStatus(PeerStatus status);
    PeerStatus status() const { return status_; }

private:
    PeerStatus status_;
};

// The colour of "reachable" and "paired": the tertiary colour, else the secondary one.
QColor positiveColor(const AppTheme& theme);

struct PeerCardOptions {
    std::function<void()> onPair;
    std::function<void()> onSend;
    std::optional<QString> sendLabel;
    bool dense = false;
    bool trusted = false;
};

// One discovered device: platform badge, alias, platform, address, reachability and actions.
// Everything it shows of the peer (alias above all) is the peer's own text, shown as plain text.
class PeerCard : public QWidget {
    Q_OBJECT
public:
    PeerCard(ScreenContext& context, DiscoveredPeer peer, PeerCardOptions options, QWidget* parent = nullptr);
    // Rebuilds only when what it shows changed.
    void set(const DiscoveredPeer& peer, PeerCardOptions options);
    const DiscoveredPeer& peer() const { return peer_; }

    QPushButton* sendButton() const { return send_; }
    QAbstractButton* pairButton() const { return pair_; }
    StatusPill* statusPill() const { return status_; }
    Pill* trustedPill() const { return trustedPill_; }
    TextLabel* aliasLabel() const { return alias_; }
    TextLabel* addressLabel() const { return address_; }
    // The texts shown, for tests and assistive technology.
    QStringList shownTexts() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void build();

    ScreenContext& context_;
    DiscoveredPeer peer_;
    PeerCardOptions options_;
    QString shownKey_;
    QWidget* body_ = nullptr;
    QPushButton* send_ = nullptr;
    QAbstractButton* pair_ = nullptr;
    StatusPill* status_ = nullptr;
    Pill* trustedPill_ = nullptr;
    TextLabel* alias_ = nullptr;
    TextLabel* address_ = nullptr;
};

struct DevicesListOptions {
    // Inside another screen: no pair action, no explanatory body on the identity and
    // unavailable views, a smaller radar.
    bool embedded = false;
    bool dense = false;
    std::optional<int> limit;
    std::function<void(const DiscoveredPeer&)> onSend;
    std::optional<QString> sendLabel;
    int columns = 1;
    // The pair action of a list that is not embedded; the pairing sheet when empty.
    std::function<void(const DiscoveredPeer&)> onPair;
};

// The devices that discovery reports as cards, or the reason why there are none. It follows
// the controller, discovery's state and its peer list, redrawing once per event-loop turn.
class DevicesList : public QWidget {
    Q_OBJECT
public:
    DevicesList(ScreenContext& context, DevicesListOptions options, QWidget* parent = nullptr);
    ~DevicesList() override;

    void setOptions(DevicesListOptions options);
    const DevicesListOptions& options() const { return options_; }
    // A new send action (none: no card offers one).
    void setOnSend(std::function<void(const DiscoveredPeer&)> onSend);

    DevicesListView view() const { return view_; }
    // The current empty state, or null while cards are shown.
    QWidget* emptyView() const;
    QList<PeerCard*> cards() const;
    PeerCard* card(const QString& key) const;
    // Applies pending changes now (tests).
    void syncNow();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void follow();
    void sync();
    void showEmpty(DevicesListView view, QWidget* content);
    void showCards(const QList<DiscoveredPeer>& peers);
    PeerCardOptions cardOptions(const DiscoveredPeer& peer) const;

    ScreenContext& context_;
    DevicesListOptions options_;
    std::unique_ptr<SyncCoalescer> coalescer_;
    QPointer<QObject> discovery_;
    std::optional<DiscoveryState> latestState_;
    std::optional<QList<DiscoveredPeer>> latestPeers_;
    DevicesListView view_ = DevicesListView::peers;
    QString emptyKey_;
    QPointer<QWidget> empty_;
    QWidget* grid_;
    QList<PeerCard*> cards_;
    QHash<QString, PeerCard*> byKey_;
};

// Starts discovery's refresh without waiting for it; its outcome shows in the state stream.
void refreshDetached(DiscoveryService& discovery);

} // namespace tandelo
