/*
 * Parses, prints and orders two-part version numbers. The constructor and parse both refuse
 * negative parts, so a ProtocolVersion holds two non-negative numbers.
 */
#include "protocol/protocol_version.h"

#include "protocol/exceptions.h"

#include <QStringList>

namespace tandelo {

ProtocolVersion::ProtocolVersion(int major, int minor) : major_(major), minor_(minor)
{
    if (major < 0 || minor < 0) {
        throw ProtocolException(QStringLiteral("Invalid protocol version: \"%1.%2\"").arg(major).arg(minor));
    }
}

ProtocolVersion ProtocolVersion::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // Exactly two parts: "1" and "1.0.0" are refused.
    if (parts.size() == 2) {
        bool okMajor = false;
        bool okMinor = false;
        const int major = parts[0].toInt(&okMajor);
        const int minor = parts[1].toInt(&okMinor);
        // toInt also fails on an empty part or on overflow. Testing the sign here makes the
        // message quote the text as received.
        if (okMajor && okMinor && major >= 0 && minor >= 0)
            return ProtocolVersion(major, minor);
    }
    throw ProtocolException(QStringLiteral("Invalid protocol version: \"") + text + QLatin1Char('"'));
}

QString ProtocolVersion::toString() const
{
    return QString::number(major_) + QLatin1Char('.') + QString::number(minor_);
}

int ProtocolVersion::compareTo(const ProtocolVersion& other) const
{
    // Parts compare as numbers, so 1.10 comes after 1.9.
    if (major_ != other.major_)
        return major_ < other.major_ ? -1 : 1;
    if (minor_ != other.minor_)
        return minor_ < other.minor_ ? -1 : 1;
    return 0;
}

} // namespace tandelo
