#pragma once

#include "protocol/device.h"
#include "protocol/json_util.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tandelo {

// A device paired with this one.
class TrustedDevice {
public:
    // Cleans the alias (ProtocolException when nothing is left); checks neither the fingerprint
    // nor the key length.
    TrustedDevice(const QString& fingerprint, const QByteArray& publicKey, const QString& alias,
                  DevicePlatform platform, const QDateTime& pairedAt);

    const QString& fingerprint() const { return fingerprint_; }
    const QByteArray& publicKey() const { return publicKey_; }
    const QString& alias() const { return alias_; }
    DevicePlatform platform() const { return platform_; }
    const QDateTime& pairedAt() const { return pairedAt_; }

    // {"fp", "pk" (base64url, padded), "n", "p", "t" (UTC, ISO 8601 with milliseconds and "Z")}.
    Json toJson() const;
    // Throws ProtocolException "Malformed trusted device.", or FormatException for a key that is
    // not base64.
    static TrustedDevice fromJson(const Json& map);

    bool operator==(const TrustedDevice& other) const = default;

private:
    QString fingerprint_;
    QByteArray publicKey_;
    QString alias_;
    DevicePlatform platform_;
    QDateTime pairedAt_;
};

// The identity a device offers for pairing, shown as a QR code.
class PairingPayload {
public:
    // Throws ProtocolException: alias first, then "Invalid fingerprint.", then
    // "Invalid public key length." unless the key has 32 bytes.
    PairingPayload(const QString& alias, const QString& fingerprint, DevicePlatform platform,
                   const QByteArray& publicKey);

    const QString& fingerprint() const { return fingerprint_; }
    const QByteArray& publicKey() const { return publicKey_; }
    const QString& alias() const { return alias_; }
    DevicePlatform platform() const { return platform_; }

    // tandelo://pair?v=1&fp=...&pk=...&n=...&p=...
    QString toUri() const;

    bool operator==(const PairingPayload& other) const = default;

private:
    QString fingerprint_;
    QByteArray publicKey_;
    QString alias_;
    DevicePlatform platform_;
};

// Same fingerprint ignoring case, in time that does not depend on where they differ.
bool fingerprintsEqual(const QString& a, const QString& b);
// Groups of four characters separated by single spaces, upper case.
QString formatFingerprint(const QString& fingerprint);

} // namespace tandelo
