/*
 * Keeps the trusted devices in memory and stores them as JSON text through a secret store. Pairing
 * and removing build a new list, put it in devices_ before the first suspension and hand it to
 * saveInTurn, which runs one write at a time and queues the others in order of arrival. A failed
 * write reaches the caller, but the list in memory keeps the change. Loading goes the other way,
 * from stored text through decode to devices_.
 */
#include "net/pairing_service.h"

#include "protocol/exceptions.h"

#include <QTimer>

#include <nlohmann/json.hpp>

namespace tandelo {

namespace {

// Waits until no other save of the same service runs; the turn is handed on by saveInTurn.
template <typename Queue> struct Turn {
    Queue* queue;

    bool await_ready()
    {
        if (queue->busy)
            return false;
        queue->busy = true;
        return true;
    }
    void await_suspend(std::coroutine_handle<> handle) { queue->waiting.push_back(handle); }
    void await_resume() {}
};

} // namespace

SecretTrustStore::SecretTrustStore(std::shared_ptr<SecretStore> secrets) : secrets_(std::move(secrets)) {}

QString SecretTrustStore::encode(const QList<TrustedDevice>& devices)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const TrustedDevice& device : devices)
        array.push_back(device.toJson());
    return QString::fromStdString(array.dump());
}

QList<TrustedDevice> SecretTrustStore::decode(const QString& text)
{
    QList<TrustedDevice> devices;
    if (text.isEmpty())
        return devices;
    const nlohmann::ordered_json parsed =
        nlohmann::ordered_json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_array())
        return devices; // a syntax error parses as "discarded", which is no array either
    for (const auto& element : parsed) {
        if (!element.is_object())
            continue;
        // The try sits inside the loop, so a rejected record ends only its own round and the ones
        // after it are still read.
        try {
            devices.append(TrustedDevice::fromJson(element));
        } catch (const ProtocolException&) {
        } catch (const FormatException&) {
        } catch (const nlohmann::json::exception&) {
        }
    }
    return devices;
}

QCoro::Task<QList<TrustedDevice>> SecretTrustStore::load()
{
    // The local shared_ptr keeps the secret store alive while the read is suspended, even if this
    // object goes away meanwhile.
    auto secrets = secrets_;
    const std::optional<QString> stored = co_await secrets->read(QString::fromLatin1(key));
    co_return decode(stored.value_or(QString()));
}

QCoro::Task<void> SecretTrustStore::save(QList<TrustedDevice> devices)
{
    auto secrets = secrets_;
    co_await secrets->write(QString::fromLatin1(key), encode(devices));
}

PairingService::PairingService(std::shared_ptr<TrustStore> store) : store_(std::move(store)) {}

QCoro::Task<void> PairingService::load()
{
    auto store = store_;
    QList<TrustedDevice> loaded = co_await store->load();
    // Assigned after the wait, so the service must outlive a pending load.
    devices_ = std::move(loaded);
}

bool PairingService::isTrusted(const QString& fingerprint) const
{
    return std::any_of(devices_.cbegin(), devices_.cend(), [&](const TrustedDevice& device) {
        return fingerprintsEqual(device.fingerprint(), fingerprint);
    });
}

QCoro::Task<TrustedDevice> PairingService::pairWithPeer(DiscoveredPeer peer)
{
    if (!peer.publicKey() || peer.status() != PeerStatus::reachable)
        throw PairingException(QStringLiteral("The device has not proven its identity yet."));
    TrustedDevice device(peer.device().fingerprint(), *peer.publicKey(), peer.device().alias(),
                         peer.device().platform(), QDateTime::currentDateTime());
    // A device paired again loses its old record and goes to the end: [A, B] with A paired again
    // gives [B, A].
    QList<TrustedDevice> next;
    next.reserve(devices_.size() + 1);
    for (const TrustedDevice& existing : std::as_const(devices_))
        if (!fingerprintsEqual(existing.fingerprint(), device.fingerprint()))
            next.append(existing);
    next.append(device);
    devices_ = next;
    co_await saveInTurn(std::move(next));
    co_return device;
}

QCoro::Task<void> PairingService::remove(QString fingerprint)
{
    QList<TrustedDevice> next;
    next.reserve(devices_.size());
    for (const TrustedDevice& existing : std::as_const(devices_))
        if (!fingerprintsEqual(existing.fingerprint(), fingerprint))
            next.append(existing);
    // An unknown fingerprint still leads to a write, so repeating a remove after a failed write
    // stores the list again.
    devices_ = next;
    co_await saveInTurn(std::move(next));
}

QCoro::Task<void> PairingService::saveInTurn(QList<TrustedDevice> devices)
{
    // Copied before the first suspension and used instead of the members from here on, so a queued
    // save can finish after the service is gone.
    const std::shared_ptr<SaveQueue> queue = queue_;
    const std::shared_ptr<TrustStore> store = store_;
    Turn<SaveQueue> turn{queue.get()};
    co_await turn;
    // Kept instead of thrown at once: the turn must be passed on first, or busy would stay true
    // and later saves would wait forever.
    std::exception_ptr failure;
    try {
        co_await store->save(std::move(devices));
    } catch (...) {
        failure = std::current_exception();
    }
    // Hand the turn to the next waiting save from a fresh event-loop step.
    if (queue->waiting.empty()) {
        queue->busy = false;
    } else {
        // busy stays true during the handover, so a save that starts before the timer fires queues
        // up instead of overtaking this one.
        const std::coroutine_handle<> next = queue->waiting.front();
        queue->waiting.pop_front();
        QTimer::singleShot(0, [next] { next.resume(); });
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tandelo
