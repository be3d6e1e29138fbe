#pragma once

#include "protocol/device.h"
#include "protocol/json_util.h"

#include <QString>

namespace tandelo {

// A device to look for at a fixed address, even when multicast DNS does not find it.
class FavoritePeer {
public:
    FavoritePeer(const DeviceDescriptor& device, const QString& address, int port);

    const DeviceDescriptor& device() const { return device_; }
    const QString& address() const { return address_; }
    int port() const { return port_; }

    // {"device", "address", "port"}.
    Json toJson() const;
    // Throws ProtocolException "Malformed favorite." unless "device" is an object, "address" a
    // string and "port" an integer; the descriptor's own failures pass through.
    static FavoritePeer fromJson(const Json& map);

    bool operator==(const FavoritePeer& other) const = default;

private:
    DeviceDescriptor device_;
    QString address_;
    int port_;
};

} // namespace tandelo
