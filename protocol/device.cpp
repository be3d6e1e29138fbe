/*
 * Builds, validates and serialises device descriptors. Both direct construction and fromJson end
 * in the same constructor, so a descriptor read from JSON obeys the same alias, id and fingerprint
 * rules as a local one. Unknown platforms and capabilities are tolerated, while missing identity
 * fields or a bad version throw.
 */
#include "protocol/device.h"

#include "protocol/exceptions.h"
#include "protocol/file_name.h"

#include <array>

namespace tandelo {

namespace {

// Same order as the DevicePlatform enumerators; samsungTizen and lgWebOs have the shorter names
// "tizen" and "webos".
constexpr std::array<const char*, 11> kPlatformWire = {
    "android", "ios", "ipados", "macos", "windows", "android-tv", "google-tv", "apple-tv", "tizen", "webos", "unknown"};

bool isRemovedFromAlias(char16_t ch)
{
    // C0 controls, DEL, and the bidirectional embedding, override and isolate characters. Others,
    // such as U+200E and U+0085, are kept.
    return ch <= 0x1F || ch == 0x7F || (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069);
}

const QString kFingerprintMessage = QStringLiteral("Fingerprint must be 64 lowercase hex characters (SHA-256).");

} // namespace

QString wire(DevicePlatform platform)
{
    return enumName(kPlatformWire, platform);
}

DevicePlatform platformFromWire(const QString& value)
{
    return enumFromName<DevicePlatform>(kPlatformWire, value).value_or(DevicePlatform::unknown);
}

DevicePlatform platformFromWire(const Json& value)
{
    if (!value.is_string())
        return DevicePlatform::unknown;
    return platformFromWire(fromStd(value.get_ref<const std::string&>()));
}

DeviceDescriptor::DeviceDescriptor(const QString& id, const QString& alias, DevicePlatform platform,
                                   const QString& fingerprint, const CapabilitySet& capabilities,
                                   ProtocolVersion version)
    : id_(id), alias_(cleanAlias(alias)), platform_(platform), fingerprint_(fingerprint), version_(version),
      capabilities_(capabilities)
{
    // cleanAlias has already run in the initializer list, so an empty alias is reported before a
    // bad id or fingerprint. The size counts UTF-16 code units.
    if (id_.isEmpty() || id_.size() > 64) {
        throw ProtocolException(QStringLiteral("Device id must be 1-64 characters."));
    }
    if (!isValidFingerprint(fingerprint_))
        throw ProtocolException(kFingerprintMessage);
}

DeviceDescriptor DeviceDescriptor::fromJson(const Json& map)
{
    const auto id = stringMember(map, "id");
    const auto alias = stringMember(map, "alias");
    const auto fingerprint = stringMember(map, "fingerprint");
    const auto version = stringMember(map, "version");
    if (!id || !alias || !fingerprint || !version) {
        throw ProtocolException(QStringLiteral("Malformed device descriptor."));
    }
    const Json* caps = findMember(map, "capabilities");
    const CapabilitySet capabilities = caps ? parseCapabilities(*caps) : CapabilitySet();
    const Json* platform = findMember(map, "platform");
    const DevicePlatform devicePlatform = platform ? platformFromWire(*platform) : DevicePlatform::unknown;
    // Parsed ahead of the constructor call, so an invalid version is reported before any alias, id
    // or fingerprint problem.
    const ProtocolVersion parsedVersion = ProtocolVersion::parse(*version);
    return DeviceDescriptor(*id, *alias, devicePlatform, *fingerprint, capabilities, parsedVersion);
}

Json DeviceDescriptor::toJson() const
{
    Json caps = Json::array();
    // Sorting makes the output independent of the order in which capabilities were inserted.
    for (const QString& name : capabilities_.sortedWireNames())
        caps.push_back(toStd(name));
    Json json = Json::object();
    json["id"] = toStd(id_);
    json["alias"] = toStd(alias_);
    json["platform"] = toStd(wire(platform_));
    json["fingerprint"] = toStd(fingerprint_);
    json["version"] = toStd(version_.toString());
    json["capabilities"] = std::move(caps);
    return json;
}

QString DeviceDescriptor::cleanAlias(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        if (!isRemovedFromAlias(ch.unicode()))
            kept.append(ch);
    }
    // Trimming has to follow the removal, since dropping a control character can expose white
    // space at either end.
    QString alias = trimWhiteSpace(kept);
    if (alias.isEmpty())
        throw ProtocolException(QStringLiteral("Device alias must not be empty."));
    // For 63 letters plus an emoji, the cut at 64 keeps only the emoji's first half, which is then
    // dropped, leaving 63. The text starts with a non-space character, so the second trim cannot
    // empty it.
    if (alias.size() > 64) {
        alias.truncate(64);
        // Half a surrogate pair cannot be written as UTF-8: drop it. White space the cut
        // brings to the end goes too, so that cleaning the result again changes nothing.
        if (alias.back().isHighSurrogate())
            alias.chop(1);
        alias = trimWhiteSpace(alias);
    }
    return alias;
}

QString DeviceDescriptor::idFromFingerprint(const QString& fingerprint)
{
    if (!isValidFingerprint(fingerprint))
        throw ProtocolException(kFingerprintMessage);
    return fingerprint.left(32);
}

bool DeviceDescriptor::isValidFingerprint(const QString& text)
{
    return isLowerHex(text, 64);
}

} // namespace tandelo
