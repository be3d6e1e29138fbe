#pragma once

#include "protocol/device.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tandelo {

enum class PeerStatus { checking, reachable, unreachable, identityMismatch };

QString memberName(PeerStatus status);

// The fields a copy may change; see DiscoveredPeer::copyWith.
struct PeerChanges {
    std::optional<QString> address = std::nullopt;
    std::optional<int> port = std::nullopt;
    std::optional<QDateTime> lastSeen = std::nullopt;
    std::optional<PeerStatus> status = std::nullopt;
    std::optional<QByteArray> publicKey = std::nullopt;
    bool clearKey = false;
};

// One entry of the discovery table.
class DiscoveredPeer {
public:
    DiscoveredPeer(const QString& key, const DeviceDescriptor& device, const QString& address, int port,
                   const QDateTime& lastSeen, PeerStatus status,
                   const std::optional<QByteArray>& publicKey = std::nullopt);

    const QString& key() const { return key_; }
    const DeviceDescriptor& device() const { return device_; }
    const QString& address() const { return address_; }
    int port() const { return port_; }
    const QDateTime& lastSeen() const { return lastSeen_; }
    PeerStatus status() const { return status_; }
    // The peer's Ed25519 public key, once a probe proved it.
    const std::optional<QByteArray>& publicKey() const { return publicKey_; }

    // key and device are kept; clearKey drops the key even when a new one is given.
    DiscoveredPeer copyWith(const PeerChanges& changes) const;

    bool operator==(const DiscoveredPeer& other) const = default;

private:
    QString key_;
    DeviceDescriptor device_;
    QString address_;
    int port_;
    QDateTime lastSeen_;
    PeerStatus status_;
    std::optional<QByteArray> publicKey_;
};

enum class DiscoveryPhase { idle, starting, running, failed };

QString memberName(DiscoveryPhase phase);

// The discovery service's state: its phase and, when it failed, the failure text.
class DiscoveryState {
public:
    explicit DiscoveryState(DiscoveryPhase phase = DiscoveryPhase::idle,
                            const std::optional<QString>& error = std::nullopt)
        : phase_(phase), error_(error)
    {
    }

    DiscoveryPhase phase() const { return phase_; }
    const std::optional<QString>& error() const { return error_; }

    bool operator==(const DiscoveryState& other) const = default;

private:
    DiscoveryPhase phase_;
    std::optional<QString> error_;
};

} // namespace tandelo
