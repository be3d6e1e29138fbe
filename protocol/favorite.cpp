/*
 * Turns a favorite into a JSON object and back, checking the shape of its three members first and
 * leaving the rules for the device object to DeviceDescriptor.
 */
#include "protocol/favorite.h"

#include "protocol/exceptions.h"

#include <limits>

namespace tandelo {

FavoritePeer::FavoritePeer(const DeviceDescriptor& device, const QString& address, int port)
    : device_(device), address_(address), port_(port)
{
}

Json FavoritePeer::toJson() const
{
    Json json = Json::object();
    json["device"] = device_.toJson();
    json["address"] = toStd(address_);
    json["port"] = port_;
    return json;
}

FavoritePeer FavoritePeer::fromJson(const Json& map)
{
    const Json* device = findMember(map, "device");
    const std::optional<QString> address = stringMember(map, "address");
    qint64 port = -1;
    bool portIsInt = false;
    if (const Json* value = findMember(map, "port")) {
        if (const std::optional<qint64> number = strictInt64(*value)) {
            port = *number;
            // The number can be any 64-bit integer, so its range is checked before the cast to int
            // below; 4294967297 would otherwise narrow to 1.
            portIsInt = port >= std::numeric_limits<int>::min() && port <= std::numeric_limits<int>::max();
        }
    }
    // All three members are judged before the descriptor is parsed, so a bad port is reported
    // ahead of a bad device.
    if (!device || !device->is_object() || !address || !portIsInt) {
        throw ProtocolException(QStringLiteral("Malformed favorite."));
    }
    return FavoritePeer(DeviceDescriptor::fromJson(*device), *address, static_cast<int>(port));
}

} // namespace tandelo
