#pragma once

#include "net/secret_store.h"
#include "protocol/discovery.h"
#include "protocol/pairing.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <coroutine>
#include <deque>
#include <memory>

namespace tandelo {

// Storage of the trusted-device list; the whole list is replaced on every save.
class TrustStore {
public:
    virtual ~TrustStore() = default;
    virtual QCoro::Task<QList<TrustedDevice>> load() = 0;
    virtual QCoro::Task<void> save(QList<TrustedDevice> devices) = 0;
};

// The trusted devices as one JSON array in the system's secret store. Damaged records are
// skipped one by one at load; a store that cannot be read is an error, never an empty list.
class SecretTrustStore final : public TrustStore {
public:
    static constexpr const char* key = "tandelo.trust.v1";

    explicit SecretTrustStore(std::shared_ptr<SecretStore> secrets);

    QCoro::Task<QList<TrustedDevice>> load() override;
    QCoro::Task<void> save(QList<TrustedDevice> devices) override;

    // The stored text of `devices`.
    static QString encode(const QList<TrustedDevice>& devices);
    // The devices that `text` holds, skipping every element that is not a valid device.
    static QList<TrustedDevice> decode(const QString& text);

private:
    std::shared_ptr<SecretStore> secrets_;
};

// The list of devices paired with this one. The list in memory is the truth: every change
// replaces it at once and is then written through the store, one write after the other.
class PairingService {
public:
    explicit PairingService(std::shared_ptr<TrustStore> store);

    // Replaces the list with what the store holds; a store failure leaves it as it was.
    QCoro::Task<void> load();

    // In the order they were paired.
    const QList<TrustedDevice>& devices() const { return devices_; }
    bool isTrusted(const QString& fingerprint) const;

    // Trusts a peer whose key a signed probe proved (status reachable, key present); throws
    // PairingException "The device has not proven its identity yet." otherwise.
    QCoro::Task<TrustedDevice> pairWithPeer(DiscoveredPeer peer);
    QCoro::Task<void> remove(QString fingerprint);

private:
    // Saves run strictly one after the other, so an older list never lands after a newer one.
    struct SaveQueue {
        bool busy = false;
        std::deque<std::coroutine_handle<>> waiting;
    };
    QCoro::Task<void> saveInTurn(QList<TrustedDevice> devices);

    std::shared_ptr<TrustStore> store_;
    QList<TrustedDevice> devices_;
    std::shared_ptr<SaveQueue> queue_ = std::make_shared<SaveQueue>();
};

} // namespace tandelo
