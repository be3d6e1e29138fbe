#pragma once

#include "core/widgets/widgets_test_support.h"
#include "protocol/discovery.h"
#include "protocol/services.h"

#include <QDateTime>

namespace tandelo::testing {

// Discovery whose state and peer list the test sets; it emits them as the real service does.
class ScriptedDiscovery final : public DiscoveryService {
public:
    DiscoveryState current;
    QList<DiscoveredPeer> list;
    ServiceAvailability available = ServiceAvailability::available;
    int refreshes = 0;

    DiscoveryState state() const override { return current; }
    QList<DiscoveredPeer> currentPeers() const override { return list; }
    ServiceAvailability availability() const override { return available; }
    QCoro::Task<void> refresh() override
    {
        ++refreshes;
        co_return;
    }
    void setPhase(DiscoveryPhase phase)
    {
        current = DiscoveryState(phase);
        emit states(current);
    }
    void setPeers(QList<DiscoveredPeer> peers)
    {
        list = std::move(peers);
        emit this->peers(list);
    }
};

inline QByteArray keyBytes(char fill)
{
    return QByteArray(32, fill);
}

// A discovered peer whose fingerprint is made of `fill` (two hex digits).
inline DiscoveredPeer discovered(const QString& alias, const QString& fill = QStringLiteral("ab"),
                                 PeerStatus status = PeerStatus::reachable, bool proven = true,
                                 const QString& address = QStringLiteral("192.168.1.20"), int port = 53319)
{
    const QString fp = fill.repeated(32);
    DeviceDescriptor d(fp.left(32), alias, DevicePlatform::windows, fp, {});
    return DiscoveredPeer(QStringLiteral("svc-") + alias + fill, d, address, port, QDateTime::currentDateTimeUtc(),
                          status, proven ? std::optional<QByteArray>(keyBytes(char(fill.toUInt(nullptr, 16))))
                                         : std::nullopt);
}

} // namespace tandelo::testing
