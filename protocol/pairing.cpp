/*
 * Holds the two identity records used in pairing, their checks and their text forms, plus
 * comparing and formatting of fingerprints. Both constructors clean the alias while initializing.
 * A TrustedDevice goes to JSON and back, with the checks on stored members made in fromJson before
 * construction. A PairingPayload checks itself when built, so toUri can write its fields without
 * looking at them again.
 */
#include "protocol/pairing.h"

#include "protocol/exceptions.h"

namespace tandelo {

namespace {

// A form query component: UTF-8, space as "+", everything but letters, digits and "-._~"
// percent-encoded with upper-case digits.
QString formComponent(const QString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    // Works on UTF-8 bytes, not characters, so "é" becomes two escapes: "%C3%A9".
    for (const char byte : text.toUtf8()) {
        // Where char is signed, bytes from 0x80 up are negative; without this cast the shift below
        // would give a negative index into kHex.
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~') {
            out.append(QLatin1Char(static_cast<char>(c)));
        } else if (c == ' ') {
            out.append(QLatin1Char('+'));
        } else {
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(kHex[c >> 4]));
            out.append(QLatin1Char(kHex[c & 0x0F]));
        }
    }
    return out;
}

ProtocolException malformedTrusted()
{
    return ProtocolException(QStringLiteral("Malformed trusted device."));
}

} // namespace

TrustedDevice::TrustedDevice(const QString& fingerprint, const QByteArray& publicKey, const QString& alias,
                             DevicePlatform platform, const QDateTime& pairedAt)
    : fingerprint_(fingerprint), publicKey_(publicKey), alias_(DeviceDescriptor::cleanAlias(alias)),
      platform_(platform), pairedAt_(pairedAt)
{
}

Json TrustedDevice::toJson() const
{
    Json json = Json::object();
    json["fp"] = toStd(fingerprint_);
    json["pk"] = toStd(encodeBase64Url(publicKey_, true));
    json["n"] = toStd(alias_);
    json["p"] = toStd(wire(platform_));
    // The format has no zone, so the appended "Z" is true only because the time is converted to
    // UTC first.
    json["t"] = toStd(pairedAt_.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z'));
    return json;
}

TrustedDevice TrustedDevice::fromJson(const Json& map)
{
    const auto fp = stringMember(map, "fp");
    const auto pk = stringMember(map, "pk");
    const auto alias = stringMember(map, "n");
    const auto time = stringMember(map, "t");
    if (!fp || !pk || !alias || !time)
        throw malformedTrusted();
    // Text without a zone is read as local time; toJson writes "Z", so its own output keeps the
    // same moment.
    const QDateTime pairedAt = QDateTime::fromString(*time, Qt::ISODateWithMs);
    if (!pairedAt.isValid() || !DeviceDescriptor::isValidFingerprint(*fp))
        throw malformedTrusted();
    // Decoded after the other checks, so a record with both a bad time and a bad key is reported
    // as malformed.
    const std::optional<QByteArray> key = decodeBase64Any(*pk);
    if (!key)
        throw FormatException(QStringLiteral("Invalid base64 data."));
    // The platform is optional, unlike the other members: a record without "p" reads as unknown.
    const Json* platform = findMember(map, "p");
    return TrustedDevice(*fp, *key, *alias, platform ? platformFromWire(*platform) : DevicePlatform::unknown, pairedAt);
}

PairingPayload::PairingPayload(const QString& alias, const QString& fingerprint, DevicePlatform platform,
                               const QByteArray& publicKey)
    : fingerprint_(fingerprint), publicKey_(publicKey), alias_(DeviceDescriptor::cleanAlias(alias)), platform_(platform)
{
    if (!DeviceDescriptor::isValidFingerprint(fingerprint_))
        throw ProtocolException(QStringLiteral("Invalid fingerprint."));
    if (publicKey_.size() != 32)
        throw ProtocolException(QStringLiteral("Invalid public key length."));
}

QString PairingPayload::toUri() const
{
    // The key goes without padding here, unlike in toJson: 32 bytes give 43 characters, and a
    // trailing "=" would turn into "%3D".
    return QStringLiteral("tandelo://pair?v=1&fp=") + formComponent(fingerprint_) + QStringLiteral("&pk=")
           + formComponent(encodeBase64Url(publicKey_, false)) + QStringLiteral("&n=") + formComponent(alias_)
           + QStringLiteral("&p=") + formComponent(wire(platform_));
}

bool fingerprintsEqual(const QString& a, const QString& b)
{
    const QString x = a.toLower();
    const QString y = b.toLower();
    if (x.size() != y.size())
        return false;
    // Collects the differing bits of the whole text. Returning at the first mismatch would let the
    // time show its position; a length mismatch does return early.
    char16_t difference = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        difference |= x[i].unicode() ^ y[i].unicode();
    return difference == 0;
}

QString formatFingerprint(const QString& fingerprint)
{
    QStringList groups;
    // mid() stops at the end of the text, so ten characters give groups of 4, 4 and 2, and an
    // empty text gives an empty result.
    for (qsizetype i = 0; i < fingerprint.size(); i += 4)
        groups.append(fingerprint.mid(i, 4));
    return groups.join(QLatin1Char(' ')).toUpper();
}

} // namespace tandelo
