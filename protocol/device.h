#pragma once

#include "protocol/capability.h"
#include "protocol/json_util.h"
#include "protocol/protocol_version.h"

#include <QString>

namespace tandelo {

enum class DevicePlatform {
    android,
    ios,
    ipados,
    macos,
    windows,
    androidTv,
    googleTv,
    appleTv,
    samsungTizen,
    lgWebOs,
    unknown,
};

QString wire(DevicePlatform platform);
// The platform whose wire name equals the value exactly; unknown otherwise (also for non-strings).
DevicePlatform platformFromWire(const QString& value);
DevicePlatform platformFromWire(const Json& value);

// How one device presents itself to another. Validated when built.
class DeviceDescriptor {
public:
    // Throws ProtocolException: the alias is cleaned first, then id and fingerprint are checked.
    DeviceDescriptor(const QString& id, const QString& alias, DevicePlatform platform, const QString& fingerprint,
                     const CapabilitySet& capabilities, ProtocolVersion version = ProtocolVersion::current());

    const QString& id() const { return id_; }
    const QString& alias() const { return alias_; }
    DevicePlatform platform() const { return platform_; }
    const QString& fingerprint() const { return fingerprint_; }
    ProtocolVersion version() const { return version_; }
    const CapabilitySet& capabilities() const { return capabilities_; }

    static DeviceDescriptor fromJson(const Json& map);
    Json toJson() const;

    // Removes control and bidirectional override characters, trims, keeps 64 UTF-16 code units.
    // Throws ProtocolException "Device alias must not be empty." when nothing is left.
    static QString cleanAlias(const QString& text);
    // The first 32 characters of a valid fingerprint; throws ProtocolException otherwise.
    static QString idFromFingerprint(const QString& fingerprint);
    // Exactly 64 lowercase hexadecimal digits.
    static bool isValidFingerprint(const QString& text);

    bool operator==(const DeviceDescriptor& other) const = default;

private:
    QString id_;
    QString alias_;
    DevicePlatform platform_;
    QString fingerprint_;
    ProtocolVersion version_;
    CapabilitySet capabilities_;
};

} // namespace tandelo
