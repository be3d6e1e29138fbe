#pragma once

#include "protocol/discovery.h"

#include <QList>
#include <QObject>
#include <QCoro/QCoroTask>

namespace tandelo {

enum class ServiceAvailability { available, notImplemented };

// The discovery service as the application controller and the screens hold it.
class DiscoveryService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DiscoveryService() override = default;

    // idle without error before the first start.
    virtual DiscoveryState state() const = 0;
    virtual QList<DiscoveredPeer> currentPeers() const = 0;
    virtual ServiceAvailability availability() const = 0;
    // Looks for peers again now.
    virtual QCoro::Task<void> refresh() = 0;

signals:
    // The current peer list after every change.
    void peers(const QList<tandelo::DiscoveredPeer>& peers);
    // Every change of the service's state.
    void states(const tandelo::DiscoveryState& state);
};

} // namespace tandelo
