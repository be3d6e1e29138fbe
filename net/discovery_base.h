#pragma once

#include "net/control.h"
#include "net/timer.h"
#include "protocol/discovery.h"
#include "protocol/favorite.h"
#include "protocol/services.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

// Signed probe of a peer that must prove `fingerprint`.
using KnownPeerProbe = std::function<QCoro::Task<ProbeResult>(QString host, int port, QString fingerprint,
                                                              std::chrono::milliseconds timeout)>;
// Signed probe of an address typed by the user; the peer's own fingerprint is expected.
using UnknownPeerProbe =
    std::function<QCoro::Task<ProbeResult>(QString host, int port, std::chrono::milliseconds timeout)>;

// What the discovery base takes from outside; every empty member means the real thing
// (the signed probes, systemTimers(), the local clock). Tests inject ManualTimers to drive
// re-probes by hand; zero-delay probes then run on the next advance.
struct DiscoveryOptions {
    KnownPeerProbe probe;
    UnknownPeerProbe probeUnknown;
    TimerFactory timers;
    std::function<QDateTime()> clock;
};

// The table of devices this device can send to. A network backend (multicast DNS) subclasses it,
// supplies startBackend/stopBackend/refreshBackend and reports services through reportUp and
// reportDown. Every entry is shown as reachable only after a signed probe proved its identity.
// Streams are the DiscoveryService signals; nothing is emitted after dispose().
class BaseDiscoveryService : public DiscoveryService {
public:
    static constexpr std::chrono::milliseconds reprobeInterval{10'000};
    static constexpr std::chrono::milliseconds probeTimeout{3'000};
    static constexpr int failuresToDrop = 3;
    static constexpr int tableLimit = 128;

    explicit BaseDiscoveryService(QString ownId, DiscoveryOptions options = {}, QObject* parent = nullptr);
    ~BaseDiscoveryService() override;

    DiscoveryState state() const override;
    QList<DiscoveredPeer> currentPeers() const override;
    ServiceAvailability availability() const override;
    QCoro::Task<void> refresh() override;

    QCoro::Task<void> start();
    // A failure of the backend's stop reaches the caller after the state went idle.
    QCoro::Task<void> stop();
    QCoro::Task<void> dispose();

    // Makes `favorites` the pinned peers; pinned entries are never dropped for failures.
    void pin(const QList<FavoritePeer>& favorites);
    // Probes an address typed by the user; none when it does not answer, is this device, or
    // discovery is stopped. Errors other than probe failures reach the caller.
    QCoro::Task<std::optional<DiscoveredPeer>> addAddress(QString host, int port);

    // Called by the backend. `key` is the backend's name of the service (its instance name),
    // `record` the decoded TXT record. Bad reports are ignored silently; false when the report
    // is not in the table (ignored, this device, or the table is full), so the backend need not
    // follow that name.
    bool reportUp(const QList<QHostAddress>& addresses, const QString& key, int port,
                  const QMap<QString, QString>& record);
    void reportDown(const QString& key);

    // Loopback never; routable IPv4, then routable IPv6, then link-local IPv4; never
    // link-local IPv6.
    static std::optional<QString> pickAddress(const QList<QHostAddress>& addresses);

protected:
    // Announce this device and begin browsing.
    virtual QCoro::Task<void> startBackend() = 0;
    virtual QCoro::Task<void> stopBackend() = 0;
    // Browse again.
    virtual QCoro::Task<void> refreshBackend() = 0;

private:
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;

    void setState(const DiscoveryState& next);
    void publish();
    void listPinned();
    EntryPtr pinnedEntry(const FavoritePeer& favorite);
    void schedule(const EntryPtr& entry, std::chrono::milliseconds delay);
    QCoro::Task<void> probeEntry(EntryPtr entry);
    void disposeEntry(const EntryPtr& entry);
    void removeEntry(const QString& key);
    QDateTime now() const;

    QString ownId_;
    DiscoveryOptions options_;
    QMap<QString, FavoritePeer> manual_; // by fingerprint
    QMap<QString, FavoritePeer> pinned_; // by fingerprint
    QList<QString> order_;               // entry keys in insertion order
    QHash<QString, EntryPtr> entries_;
    DiscoveryState state_;
    bool closed_ = false;
};

// The inert discovery service held when discovery could not be set up.
class UnavailableDiscoveryService final : public DiscoveryService {
public:
    explicit UnavailableDiscoveryService(QObject* parent = nullptr);

    DiscoveryState state() const override;
    QList<DiscoveredPeer> currentPeers() const override;
    ServiceAvailability availability() const override;
    QCoro::Task<void> refresh() override;
};

} // namespace tandelo
