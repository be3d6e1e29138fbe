/*
 * Turns a device descriptor into the TXT entries it advertises and reads such entries back. The
 * list form of parseTxt reduces repeated keys to a map and hands it to the map form, which makes
 * the checks before it builds a descriptor. toTxt shortens the alias through shortenUtf8, so a
 * long alias comes back cut.
 */
#include "protocol/service_record.h"

#include "protocol/exceptions.h"

namespace tandelo {

namespace {

// Bytes of the UTF-8 form of one code point starting at text[i]; `units` gets its UTF-16 length.
int utf8Bytes(const QString& text, qsizetype i, int* units)
{
    const char16_t u = text[i].unicode();
    *units = 1;
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    // A pair takes two UTF-16 units and four UTF-8 bytes. The bounds test keeps a high surrogate
    // at the end from reading past the text.
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return 4;
    }
    return 3; // includes a lone surrogate, written as U+FFFD
}

} // namespace

QString TandeloService::shortenUtf8(const QString& text, int maxBytes)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        const int size = utf8Bytes(text, i, &units);
        // Cuts before the code point that does not fit: 199 "a" and one "é" need 201 bytes, so a
        // limit of 200 leaves the 199.
        if (bytes + size > maxBytes)
            return text.left(i);
        bytes += size;
        i += units;
    }
    return text;
}

TxtRecord TandeloService::toTxt(const DeviceDescriptor& descriptor)
{
    return {
        {QStringLiteral("v"), descriptor.version().toString()},
        {QStringLiteral("id"), descriptor.id()},
        {QStringLiteral("n"), shortenUtf8(descriptor.alias(), kMaxAliasBytes)},
        {QStringLiteral("p"), wire(descriptor.platform())},
        {QStringLiteral("fp"), descriptor.fingerprint()},
        {QStringLiteral("c"), descriptor.capabilities().sortedWireNames().join(QLatin1Char(','))},
    };
}

DeviceDescriptor TandeloService::parseTxt(const TxtRecord& record)
{
    QMap<QString, QString> map;
    for (const auto& [key, value] : record) {
        // QMap::insert replaces an existing value, so without this test the last entry would
        // count.
        if (!map.contains(key))
            map.insert(key, value);
    }
    return parseTxt(map);
}

DeviceDescriptor TandeloService::parseTxt(const QMap<QString, QString>& map)
{
    // "p" and "c" may be missing. Presence alone is tested here; the contents are checked further
    // down.
    for (const char* key : {"fp", "id", "n", "v"}) {
        if (!map.contains(QLatin1String(key)))
            throw ProtocolException(QStringLiteral("Incomplete service record."));
    }
    // Applies to unknown keys too and counts UTF-8 bytes: 128 times "é" is 256 bytes and refused.
    for (const QString& value : map) {
        if (value.toUtf8().size() > kMaxTxtValueBytes)
            throw ProtocolException(QStringLiteral("TXT value too long."));
    }
    const ProtocolVersion version = ProtocolVersion::parse(map.value(QStringLiteral("v")));
    // Any minor version passes, so 1.4 is read and 2.0 is refused.
    if (version.major() != 1) {
        throw ProtocolException(QStringLiteral("Unsupported protocol version ") + version.toString()
                                + QLatin1Char('.'));
    }
    const QString fingerprint = map.value(QStringLiteral("fp"));
    if (!DeviceDescriptor::isValidFingerprint(fingerprint))
        throw ProtocolException(QStringLiteral("Invalid fingerprint."));
    const QString id = map.value(QStringLiteral("id"));
    // The id has to be the first 32 characters of the fingerprint, whose form was checked just
    // before.
    if (id != fingerprint.left(32))
        throw ProtocolException(QStringLiteral("Device id does not match fingerprint."));

    const QStringList names = map.value(QStringLiteral("c")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Cut before parsing, so unknown names use up places among the 16. A missing "c" gives no
    // names and an empty set.
    const CapabilitySet capabilities = parseCapabilities(names.mid(0, kMaxCapabilityNames));
    const DevicePlatform platform =
        map.contains(QStringLiteral("p")) ? platformFromWire(map.value(QStringLiteral("p"))) : DevicePlatform::unknown;
    return DeviceDescriptor(id, map.value(QStringLiteral("n")), platform, fingerprint, capabilities, version);
}

QString TandeloService::instanceName(const DeviceDescriptor& descriptor)
{
    return QStringLiteral("td-") + descriptor.id();
}

} // namespace tandelo
