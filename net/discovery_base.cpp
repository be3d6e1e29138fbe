/*
 * Keeps a table of peers and what probing has shown about each. Peers come in three ways: reported
 * through reportUp() and reportDown(), pinned as favourites, or added by address; the last two
 * share pinned entries. An entry's timer leads to a probe, whose result sets the status and
 * usually the next timer, and changes go out as the sorted list from currentPeers(). Coroutines
 * check a QPointer to the service after a co_await before they touch its members, since it may be
 * gone by then. A second service finds nothing and reports itself as not implemented.
 */
#include "net/discovery_base.h"
#include "net/logging.h"

#include "net/errors.h"
#include "protocol/exceptions.h"
#include "protocol/service_record.h"

#include <QPointer>

#include <algorithm>

namespace tandelo {

namespace {

// Pinned entries and reported ones share a table, so the prefix keeps their keys apart and one
// device can have an entry of each kind.
constexpr auto kPinPrefix = "pin:";

QString errorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const MessageException& e) {
        return e.toString();
    } catch (const NetworkException& e) {
        return e.toString();
    } catch (const ProbeException& e) {
        return e.toString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error.");
    }
}

bool isLinkLocal(const QHostAddress& address)
{
    return address.isLinkLocal();
}

// A finished probe's verdict without a proven key: the key belonged to the last good probe.
DiscoveredPeer withStatus(const DiscoveredPeer& peer, PeerStatus status)
{
    PeerChanges changes;
    changes.status = status;
    changes.clearKey = true;
    return peer.copyWith(changes);
}

DiscoveredPeer proven(const DiscoveredPeer& peer, const QByteArray& publicKey, const QDateTime& when)
{
    PeerChanges changes;
    changes.status = PeerStatus::reachable;
    changes.publicKey = publicKey;
    changes.lastSeen = when;
    return peer.copyWith(changes);
}

DiscoveredPeer movedTo(const DiscoveredPeer& peer, const QString& address, int port, const QDateTime& when)
{
    PeerChanges changes;
    changes.address = address;
    changes.port = port;
    changes.lastSeen = when;
    return peer.copyWith(changes);
}

} // namespace

// Held by shared_ptr: a probe in flight keeps its entry alive after the table has dropped it, and
// disposed then tells the probe to throw its answer away.
struct BaseDiscoveryService::Entry {
    Entry(bool pinned, DiscoveredPeer peer) : pinned(pinned), peer(std::move(peer)) {}

    bool pinned;
    DiscoveredPeer peer;
    std::unique_ptr<OneShotTimer> timer;
    int failures = 0;
    // Set by a proven answer and never cleared for this entry. Only a verified entry can be
    // dropped for failing.
    bool verified = false;
    bool probing = false;
    bool disposed = false;
};

BaseDiscoveryService::BaseDiscoveryService(QString ownId, DiscoveryOptions options, QObject* parent)
    : DiscoveryService(parent), ownId_(std::move(ownId)), options_(std::move(options))
{
    if (!options_.probe)
        options_.probe = [](QString host, int port, QString fingerprint, std::chrono::milliseconds timeout) {
            return probePeer(std::move(host), port, std::move(fingerprint), timeout);
        };
    if (!options_.probeUnknown)
        options_.probeUnknown = [](QString host, int port, std::chrono::milliseconds timeout) {
            return probeUnknownPeer(std::move(host), port, timeout);
        };
    if (!options_.timers)
        options_.timers = systemTimers();
    if (!options_.clock)
        options_.clock = [] { return QDateTime::currentDateTime(); };
}

BaseDiscoveryService::~BaseDiscoveryService()
{
    closed_ = true;
    for (const EntryPtr& entry : std::as_const(entries_))
        disposeEntry(entry);
}

DiscoveryState BaseDiscoveryService::state() const
{
    return state_;
}

ServiceAvailability BaseDiscoveryService::availability() const
{
    return ServiceAvailability::available;
}

QDateTime BaseDiscoveryService::now() const
{
    return options_.clock();
}

void BaseDiscoveryService::setState(const DiscoveryState& next)
{
    if (next == state_)
        return;
    state_ = next;
    if (!closed_)
        emit states(state_);
}

void BaseDiscoveryService::publish()
{
    if (!closed_)
        emit peers(currentPeers());
}

void BaseDiscoveryService::disposeEntry(const EntryPtr& entry)
{
    entry->disposed = true;
    entry->timer.reset();
}

// order_ holds the order of arrival that entries_ does not keep. The two must change together, as
// currentPeers() walks order_ and looks each key up in entries_.
void BaseDiscoveryService::removeEntry(const QString& key)
{
    entries_.remove(key);
    order_.removeOne(key);
}

QCoro::Task<void> BaseDiscoveryService::start()
{
    if (state_.phase() == DiscoveryPhase::starting || state_.phase() == DiscoveryPhase::running)
        co_return;
    QPointer<BaseDiscoveryService> self(this);
    setState(DiscoveryState(DiscoveryPhase::starting));
    // The exception is kept and handled below because C++ does not allow co_await inside a catch
    // block, and stopBackend() has to be awaited.
    std::exception_ptr failure;
    try {
        co_await startBackend();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        setState(DiscoveryState(DiscoveryPhase::running));
    } else {
        try {
            co_await stopBackend();
        } catch (...) {
            qCWarning(lcNet) << "discovery: stopping after a failed start failed too:" << describeError();
        }
        if (!self)
            co_return;
        setState(DiscoveryState(DiscoveryPhase::failed, errorText(failure)));
    }
    // Runs after a failed start as well: pinned peers have known addresses and can be probed
    // without the backend.
    listPinned();
}

QCoro::Task<void> BaseDiscoveryService::stop()
{
    if (state_.phase() == DiscoveryPhase::idle)
        co_return;
    QPointer<BaseDiscoveryService> self(this);
    const bool had = !entries_.isEmpty();
    // Entries are marked before the table is cleared, so a probe still waiting sees disposed and
    // does not write or reschedule. pinned_ and manual_ are kept, so the next start() lists them
    // again.
    for (const EntryPtr& entry : std::as_const(entries_))
        disposeEntry(entry);
    entries_.clear();
    order_.clear();
    if (had)
        publish();
    std::exception_ptr failure;
    try {
        co_await stopBackend();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        setState(DiscoveryState(DiscoveryPhase::idle));
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> BaseDiscoveryService::dispose()
{
    QPointer<BaseDiscoveryService> self(this);
    std::exception_ptr failure;
    try {
        co_await stop();
    } catch (...) {
        failure = std::current_exception();
    }
    // Set only after stop(), so that its last empty list and the idle state are still emitted.
    if (self)
        closed_ = true;
    if (failure)
        std::rethrow_exception(failure);
}

void BaseDiscoveryService::listPinned()
{
    // Merged by fingerprint, the hand-added address winning: a favourite pinned at one port and
    // added by hand at another is probed once, at the second.
    QMap<QString, FavoritePeer> all = pinned_;
    for (auto it = manual_.cbegin(); it != manual_.cend(); ++it)
        all.insert(it.key(), it.value());
    for (const FavoritePeer& favorite : std::as_const(all))
        schedule(pinnedEntry(favorite), std::chrono::milliseconds(0));
    if (!all.isEmpty())
        publish();
}

BaseDiscoveryService::EntryPtr BaseDiscoveryService::pinnedEntry(const FavoritePeer& favorite)
{
    const QString key = kPinPrefix + favorite.device().fingerprint();
    // An unchanged address keeps the entry with its status and failures. A changed one starts
    // afresh as checking, because an earlier answer proves nothing about the new address.
    if (const EntryPtr existing = entries_.value(key)) {
        if (existing->peer.address() == favorite.address() && existing->peer.port() == favorite.port())
            return existing;
        disposeEntry(existing);
        removeEntry(key);
    }
    auto entry =
        std::make_shared<Entry>(true, DiscoveredPeer(key, favorite.device(), favorite.address(), favorite.port(), now(),
                                                     PeerStatus::checking, std::nullopt));
    entries_.insert(key, entry);
    order_.append(key);
    return entry;
}

void BaseDiscoveryService::schedule(const EntryPtr& entry, std::chrono::milliseconds delay)
{
    // An entry has at most one pending timer: a new call replaces the old one, which is how a
    // delay of 0 brings the next probe forward.
    entry->timer.reset();
    if (entry->disposed)
        return;
    // The entry owns the timer and the timer holds this lambda; a strong pointer here would be a
    // cycle that keeps the entry alive.
    std::weak_ptr<Entry> weak = entry;
    QPointer<BaseDiscoveryService> self(this);
    entry->timer = options_.timers(delay, [self, weak] {
        const EntryPtr entry = weak.lock();
        if (self && entry)
            self->probeEntry(entry); // runs on its own; it catches everything
    });
}

QCoro::Task<void> BaseDiscoveryService::probeEntry(EntryPtr entry)
{
    // One probe at a time for an entry. A call during a probe is not queued; if it came from a
    // move, the address comparison below starts a new probe.
    if (entry->disposed || entry->probing)
        co_return;
    QPointer<BaseDiscoveryService> self(this);
    entry->probing = true;
    const DiscoveredPeer target = entry->peer;

    // Kept apart because they act differently: success resets the failures, identity leaves them
    // alone, failure can drop the entry, and error is counted but does not itself drop it.
    enum class Outcome { success, identity, failure, error };
    Outcome outcome = Outcome::error;
    std::optional<ProbeResult> result;
    try {
        result = co_await options_.probe(target.address(), target.port(), target.device().fingerprint(), probeTimeout);
        outcome = Outcome::success;
    } catch (const ProbeException& e) {
        outcome = e.identityFailure() ? Outcome::identity : Outcome::failure;
    } catch (...) {
        outcome = Outcome::error;
    }
    if (!self || entry->disposed) {
        entry->probing = false;
        co_return;
    }
    if (entry->peer.address() != target.address() || entry->peer.port() != target.port()) {
        // The device moved while this probe ran: its answer says nothing about the new address.
        entry->probing = false;
        schedule(entry, std::chrono::milliseconds(0));
        co_return;
    }

    switch (outcome) {
    case Outcome::success:
        entry->failures = 0;
        entry->verified = true;
        entry->peer = proven(entry->peer, result->publicKey, now());
        break;
    case Outcome::identity:
        entry->peer = withStatus(entry->peer, PeerStatus::identityMismatch);
        break;
    case Outcome::failure:
        entry->failures += 1;
        // Only a reported entry that was proven once is dropped. Pinned ones stay listed as
        // unreachable, and so do reported ones that never answered.
        if (!entry->pinned && entry->verified && entry->failures >= failuresToDrop) {
            entry->probing = false;
            removeEntry(entry->peer.key());
            disposeEntry(entry);
            publish();
            co_return;
        }
        entry->peer = withStatus(entry->peer, PeerStatus::unreachable);
        break;
    case Outcome::error:
        entry->failures += 1;
        entry->peer = withStatus(entry->peer, PeerStatus::unreachable);
        break;
    }

    entry->probing = false;
    if (entry->disposed)
        co_return;
    publish();
    const DiscoveryPhase phase = state_.phase();
    // Reported entries are probed again only while running. Pinned ones go on after a failed start
    // too, matching listPinned().
    if (phase == DiscoveryPhase::running || (entry->pinned && phase == DiscoveryPhase::failed))
        schedule(entry, reprobeInterval);
}

bool BaseDiscoveryService::reportUp(const QList<QHostAddress>& addresses, const QString& key, int port,
                                    const QMap<QString, QString>& record)
{
    const DiscoveryPhase phase = state_.phase();
    if (phase == DiscoveryPhase::idle || phase == DiscoveryPhase::failed)
        return false;
    if (port < 1 || port > 65535)
        return false;
    // Instance names come from the network: one that looks like a pinned entry's key must not
    // re-point or replace a favourite.
    if (key.startsWith(QLatin1String(kPinPrefix)))
        return false;
    std::optional<DeviceDescriptor> device;
    try {
        device.emplace(TandeloService::parseTxt(record));
    } catch (const ProtocolException&) {
        return false;
    }
    if (device->id() == ownId_)
        return false;
    const std::optional<QString> address = pickAddress(addresses);
    if (!address)
        return false;

    const EntryPtr existing = entries_.value(key);
    if (existing && existing->peer.device().fingerprint() == device->fingerprint()) {
        // The status stays until the probe that this report forces has answered at the new place.
        existing->peer = movedTo(existing->peer, *address, port, now());
        schedule(existing, std::chrono::milliseconds(0));
        publish();
        return true;
    }
    // The limit stops new keys only; replacing the device behind a known key does not grow the
    // table. Pinned entries count towards the size, but pinnedEntry() does not check it.
    if (!existing && entries_.size() >= tableLimit)
        return false;
    // Another device now uses this key, so it gets a fresh entry; keeping the old one would pass
    // on its proof and failure count.
    if (existing) {
        disposeEntry(existing);
        removeEntry(key);
    }
    auto entry = std::make_shared<Entry>(
        false, DiscoveredPeer(key, *device, *address, port, now(), PeerStatus::checking, std::nullopt));
    entries_.insert(key, entry);
    order_.append(key);
    publish();
    schedule(entry, std::chrono::milliseconds(0));
    return true;
}

void BaseDiscoveryService::reportDown(const QString& key)
{
    const EntryPtr entry = entries_.value(key);
    if (!entry)
        return;
    removeEntry(key);
    disposeEntry(entry);
    publish();
}

// Order of choice: the first ordinary IPv4 address, then the first IPv6 address that is not
// link-local, then the first link-local IPv4 one. Given link-local IPv4, IPv6 and ordinary IPv4 in
// that order, the loop returns the third. A link-local IPv6 address is never picked, so a list of
// only those gives nullopt.
std::optional<QString> BaseDiscoveryService::pickAddress(const QList<QHostAddress>& addresses)
{
    const QHostAddress* linkLocalV4 = nullptr;
    const QHostAddress* v6 = nullptr;
    for (const QHostAddress& address : addresses) {
        if (address.isNull() || address.isLoopback())
            continue;
        const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
        if (v4 && !isLinkLocal(address))
            return address.toString();
        if (v4 && !linkLocalV4)
            linkLocalV4 = &address;
        else if (!v4 && address.protocol() == QAbstractSocket::IPv6Protocol && !isLinkLocal(address) && !v6)
            v6 = &address;
    }
    if (v6)
        return v6->toString();
    if (linkLocalV4)
        return linkLocalV4->toString();
    return std::nullopt;
}

void BaseDiscoveryService::pin(const QList<FavoritePeer>& favorites)
{
    pinned_.clear();
    for (const FavoritePeer& favorite : favorites)
        pinned_.insert(favorite.device().fingerprint(), favorite);
    // A copy, because removeEntry() changes order_ during the loop.
    const QList<QString> keys = order_;
    for (const QString& key : keys) {
        const EntryPtr entry = entries_.value(key);
        if (!entry || !entry->pinned)
            continue;
        const QString fingerprint = entry->peer.device().fingerprint();
        // A hand-added peer shares the pinned key of its fingerprint, so its entry stays when the
        // favourite goes.
        if (!pinned_.contains(fingerprint) && !manual_.contains(fingerprint)) {
            removeEntry(key);
            disposeEntry(entry);
        }
    }
    if (state_.phase() != DiscoveryPhase::idle)
        listPinned();
    publish();
}

QCoro::Task<std::optional<DiscoveredPeer>> BaseDiscoveryService::addAddress(QString host, int port)
{
    QPointer<BaseDiscoveryService> self(this);
    std::optional<ProbeResult> result;
    try {
        result = co_await options_.probeUnknown(host, port, probeTimeout);
    } catch (const ProbeException&) {
        co_return std::nullopt;
    }
    // The probe may outlast a stop(): adding an entry then would put a timer into a stopped
    // service. This device's own id is refused, as in reportUp().
    if (!self || result->device.id() == ownId_ || state_.phase() == DiscoveryPhase::idle)
        co_return std::nullopt;
    const FavoritePeer manual(result->device, host, port);
    manual_.insert(result->device.fingerprint(), manual);
    const EntryPtr entry = pinnedEntry(manual);
    entry->verified = true;
    entry->failures = 0;
    entry->peer = proven(entry->peer, result->publicKey, now());
    schedule(entry, reprobeInterval);
    publish();
    // QCoro moves from an lvalue given to co_return: hand it a copy, never the entry's own peer.
    DiscoveredPeer added = entry->peer;
    co_return added;
}

QCoro::Task<void> BaseDiscoveryService::refresh()
{
    const DiscoveryPhase phase = state_.phase();
    if (phase == DiscoveryPhase::failed) {
        co_await start();
        co_return;
    }
    if (phase != DiscoveryPhase::running)
        co_return;
    const QList<EntryPtr> snapshot = entries_.values();
    for (const EntryPtr& entry : snapshot)
        schedule(entry, std::chrono::milliseconds(0));
    co_await refreshBackend();
}

QList<DiscoveredPeer> BaseDiscoveryService::currentPeers() const
{
    QList<const Entry*> all;
    all.reserve(order_.size());
    for (const QString& key : order_)
        if (const EntryPtr& entry = entries_.value(key))
            all.append(entry.get());
    // Ranks: reachable reported 3, reachable pinned 2, other reported 1, other pinned 0. So a
    // pinned entry that answers hides a reported one that does not (2 over 1), and when both or
    // neither answer the reported one shows. A pinned and a reported entry for one fingerprint
    // never tie, so they never both show; two reported entries never hide each other.
    const auto rank = [](const Entry* e) {
        return (e->peer.status() == PeerStatus::reachable ? 2 : 0) + (e->pinned ? 0 : 1);
    };
    QList<DiscoveredPeer> visible;
    for (const Entry* entry : all) {
        const bool hidden = std::any_of(all.cbegin(), all.cend(), [&](const Entry* other) {
            return other != entry && (entry->pinned || other->pinned)
                   && other->peer.device().fingerprint() == entry->peer.device().fingerprint()
                   && rank(other) > rank(entry);
        });
        if (!hidden)
            visible.append(entry->peer);
    }
    // Stable, so peers whose aliases differ only in case or not at all keep their order of arrival
    // and do not swap places between lists.
    std::stable_sort(visible.begin(), visible.end(), [](const DiscoveredPeer& a, const DiscoveredPeer& b) {
        return a.device().alias().toLower() < b.device().alias().toLower();
    });
    return visible;
}

// Nothing here changes or is emitted: the state is the default one, the list is empty and a
// refresh completes at once.
UnavailableDiscoveryService::UnavailableDiscoveryService(QObject* parent) : DiscoveryService(parent) {}

DiscoveryState UnavailableDiscoveryService::state() const
{
    return DiscoveryState();
}

QList<DiscoveredPeer> UnavailableDiscoveryService::currentPeers() const
{
    return {};
}

ServiceAvailability UnavailableDiscoveryService::availability() const
{
    return ServiceAvailability::notImplemented;
}

QCoro::Task<void> UnavailableDiscoveryService::refresh()
{
    co_return;
}

} // namespace tandelo
