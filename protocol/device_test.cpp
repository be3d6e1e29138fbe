/*
 * Tests platform names, capability sets, alias cleaning and device descriptors. A valid sample
 * descriptor serves as the base: the JSON tests change or erase one member at a time, so each
 * outcome can be traced to that member. Failures are compared by their exact text, which also
 * fixes the order of the checks. Round trips rely on descriptor equality, where the order of
 * capabilities does not count.
 */
#include "protocol/device.h"
#include "protocol/exceptions.h"

#include "protocol/protocol_test_support.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

// Has all sixteen hex digits, so upper-casing it changes it, and its length is exactly 64.
const QString kFp = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

using testing::expected;
using testing::protocolFailure;

DeviceDescriptor sample()
{
    // The capabilities are deliberately not in alphabetical order, which lets the JSON test see
    // the sorting.
    return DeviceDescriptor(DeviceDescriptor::idFromFingerprint(kFp), QStringLiteral("Desk"), DevicePlatform::windows,
                            kFp, {Capability::pairing, Capability::lanTransfer, Capability::resume});
}

TEST(DevicePlatformTest, WireNamesAndFallback)
{
    const struct {
        DevicePlatform platform;
        const char* wire;
    } cases[] = {{DevicePlatform::android, "android"},    {DevicePlatform::ios, "ios"},
                 {DevicePlatform::ipados, "ipados"},      {DevicePlatform::macos, "macos"},
                 {DevicePlatform::windows, "windows"},    {DevicePlatform::androidTv, "android-tv"},
                 {DevicePlatform::googleTv, "google-tv"}, {DevicePlatform::appleTv, "apple-tv"},
                 {DevicePlatform::samsungTizen, "tizen"}, {DevicePlatform::lgWebOs, "webos"},
                 {DevicePlatform::unknown, "unknown"}};
    // Checks both directions for each platform, which catches a name table that has drifted from
    // the enumerator order.
    for (const auto& c : cases) {
        EXPECT_EQ(wire(c.platform), QString::fromLatin1(c.wire));
        EXPECT_EQ(platformFromWire(QString::fromLatin1(c.wire)), c.platform);
    }
    // The comparison is case-sensitive, so "Tizen" is not recognised although "tizen" is.
    EXPECT_EQ(platformFromWire(QStringLiteral("Tizen")), DevicePlatform::unknown);
    EXPECT_EQ(platformFromWire(Json(5)), DevicePlatform::unknown);
    EXPECT_EQ(platformFromWire(Json("tizen")), DevicePlatform::samsungTizen);
}

TEST(CapabilityTest, ParseAllDropsUnknownAndDuplicates)
{
    // Of five items, "bogus" is unknown, 3 and null are not strings, and the second "resume" is a
    // duplicate, so one capability remains.
    const CapabilitySet set = parseCapabilities(Json::parse(R"(["resume","bogus",3,"resume",null])"));
    EXPECT_EQ(set.values(), QList<Capability>{Capability::resume});
    EXPECT_TRUE(parseCapabilities(Json("resume")).isEmpty());
    EXPECT_TRUE(parseCapabilities(Json::object()).isEmpty());
    const CapabilitySet all =
        parseCapabilities(QStringList{"lan-transfer", "resume", "e2ee", "folder-transfer", "cloud-bridge", "pairing"});
    EXPECT_EQ(all.size(), 6);
    // The names are given in enumerator order, so the first and last values show that parsing
    // keeps the input order.
    EXPECT_EQ(all.values().first(), Capability::lanTransfer);
    EXPECT_EQ(all.values().last(), Capability::pairing);
    // Same members inserted in opposite order must still compare equal.
    EXPECT_EQ(CapabilitySet({Capability::pairing, Capability::resume}),
              CapabilitySet({Capability::resume, Capability::pairing}));
}

TEST(DeviceDescriptorTest, CleanAlias)
{
    // Control characters are removed, not replaced by a space: the tab before "one" vanishes and
    // the space beside it stays. U+200E, U+200F and U+0085 survive inside the text, while U+FEFF,
    // U+00A0 and U+3000 are trimmed as white space at the ends. The emoji takes two code units, so
    // after 62 letters it fits exactly, and after 63 it does not.
    const struct {
        QString input;
        QString expected;
    } cases[] = {
        {QStringLiteral("  Lap\u0007top \tone  "), QStringLiteral("Laptop one")},
        {QStringLiteral(" a\u0007 b "), QStringLiteral("a b")},
        {QStringLiteral("\u202EAB\u2066C\u2069\u007F"), QStringLiteral("ABC")},
        {QStringLiteral("\u200EName\u200F\u0085x"), QStringLiteral("\u200EName\u200F\u0085x")},
        {QStringLiteral("\uFEFF\u00A0Name\u3000"), QStringLiteral("Name")},
        {QString(65, QLatin1Char('a')), QString(64, QLatin1Char('a'))},
        // A cut that splits a pair drops the half.
        {QString(63, QLatin1Char('a')) + QStringLiteral("\U0001F600z"), QString(63, QLatin1Char('a'))},
        {QString(62, QLatin1Char('a')) + QStringLiteral("\U0001F600z"),
         QString(62, QLatin1Char('a')) + QStringLiteral("\U0001F600")},
        // A cut that ends in white space does not keep it.
        {QString(63, QLatin1Char('a')) + QStringLiteral(" bc"), QString(63, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        const QString cleaned = DeviceDescriptor::cleanAlias(c.input);
        EXPECT_EQ(cleaned, c.expected) << c.input.toStdString();
        // Cleaning must be idempotent, because an alias is cleaned again whenever a descriptor is
        // rebuilt from its JSON.
        EXPECT_EQ(DeviceDescriptor::cleanAlias(cleaned), cleaned);
    }
    // Three ways to end up with nothing: no text at all, only spaces once the tab and overrides
    // are gone, and only control characters.
    for (const QString& empty : {QString(), QStringLiteral(" \t\u202E \u202E"), QStringLiteral("\u0001\u001F")}) {
        EXPECT_EQ(protocolFailure([&] { DeviceDescriptor::cleanAlias(empty); }), u"Device alias must not be empty.");
    }
}

TEST(DeviceDescriptorTest, ConstructorChecks)
{
    // Replaces the digit at index 5 with an upper-case A. The length stays 64, so only the case
    // can make it invalid. The copy is needed because replace() edits the string in place.
    const QString badFp = QString(kFp).replace(5, 1, QLatin1Char('A'));
    // The id limits are tested at 64, 65 and 0 characters. The last row breaks all three rules at
    // once and must report the alias.
    const struct {
        QString id;
        QString alias;
        QString fingerprint;
        const char* message;
    } cases[] = {
        {QString(64, QLatin1Char('x')), QStringLiteral("a"), kFp, nullptr},
        {QString(65, QLatin1Char('x')), QStringLiteral("a"), kFp, "Device id must be 1-64 characters."},
        {QString(), QStringLiteral("a"), kFp, "Device id must be 1-64 characters."},
        {QStringLiteral("id"), QStringLiteral("a"), badFp,
         "Fingerprint must be 64 lowercase hex characters (SHA-256)."},
        {QStringLiteral("id"), QStringLiteral("a"), kFp.left(63),
         "Fingerprint must be 64 lowercase hex characters (SHA-256)."},
        // The alias is cleaned before the id is checked.
        {QString(), QStringLiteral(" "), badFp, "Device alias must not be empty."},
    };
    for (const auto& c : cases) {
        const QString got =
            protocolFailure([&] { DeviceDescriptor(c.id, c.alias, DevicePlatform::ios, c.fingerprint, {}); });
        EXPECT_EQ(got, expected(c.message));
    }
}

TEST(DeviceDescriptorTest, FingerprintHelpers)
{
    EXPECT_TRUE(DeviceDescriptor::isValidFingerprint(kFp));
    EXPECT_FALSE(DeviceDescriptor::isValidFingerprint(kFp.toUpper()));
    // Lengths of 65 here and 64 with a non-hex "g" below cover the two separate ways to fail.
    EXPECT_FALSE(DeviceDescriptor::isValidFingerprint(kFp + QLatin1Char('0')));
    EXPECT_FALSE(DeviceDescriptor::isValidFingerprint(kFp.left(63) + QLatin1Char('g')));
    EXPECT_EQ(DeviceDescriptor::idFromFingerprint(kFp), kFp.left(32));
    EXPECT_EQ(protocolFailure([] { DeviceDescriptor::idFromFingerprint(QStringLiteral("abc")); }),
              u"Fingerprint must be 64 lowercase hex characters (SHA-256).");
}

TEST(DeviceDescriptorTest, ToJsonOrderAndSortedCapabilities)
{
    const Json json = sample().toJson();
    // Compares the dumped text, so member order matters as well as content. The sample's pairing,
    // lan-transfer, resume come out as lan-transfer, pairing, resume.
    EXPECT_EQ(json.dump(), R"({"id":"0123456789abcdef0123456789abcdef","alias":"Desk","platform":"windows",)"
                           R"("fingerprint":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",)"
                           R"("version":"1.0","capabilities":["lan-transfer","pairing","resume"]})");
    // The parsed set holds the sorted order and the sample its insertion order; they are equal
    // because set equality ignores order.
    EXPECT_EQ(DeviceDescriptor::fromJson(json), sample());
}

TEST(DeviceDescriptorTest, FromJsonCases)
{
    // Returns a fresh object on each call, so one case's edits do not leak into the next.
    auto base = [] { return sample().toJson(); };
    Json noCaps = base();
    noCaps.erase("capabilities");
    EXPECT_TRUE(DeviceDescriptor::fromJson(noCaps).capabilities().isEmpty());
    Json stringCaps = base();
    // A string in place of the list is read as no capabilities, even though it spells a known
    // name.
    stringCaps["capabilities"] = "resume";
    EXPECT_TRUE(DeviceDescriptor::fromJson(stringCaps).capabilities().isEmpty());
    Json noPlatform = base();
    noPlatform.erase("platform");
    EXPECT_EQ(DeviceDescriptor::fromJson(noPlatform).platform(), DevicePlatform::unknown);
    Json tizen = base();
    tizen["platform"] = "tizen";
    EXPECT_EQ(DeviceDescriptor::fromJson(tizen).platform(), DevicePlatform::samsungTizen);
    Json numberPlatform = base();
    numberPlatform["platform"] = 3;
    EXPECT_EQ(DeviceDescriptor::fromJson(numberPlatform).platform(), DevicePlatform::unknown);
    Json future = base();
    // A higher major version is still parsed and kept; the descriptor itself does not reject it.
    future["version"] = "2.3";
    EXPECT_EQ(DeviceDescriptor::fromJson(future).version(), ProtocolVersion(2, 3));

    // The first four rows use a wrong JSON type and share one text. The others have the right type
    // but a bad value, and get the text of the specific check.
    const struct {
        const char* key;
        Json value;
        const char* message;
    } failures[] = {
        {"id", Json(5), "Malformed device descriptor."},
        {"alias", Json(nullptr), "Malformed device descriptor."},
        {"fingerprint", Json::array(), "Malformed device descriptor."},
        {"version", Json(1.0), "Malformed device descriptor."},
        {"version", Json("2"), "Invalid protocol version: \"2\""},
        {"alias", Json("\t"), "Device alias must not be empty."},
        {"id", Json(""), "Device id must be 1-64 characters."},
        {"fingerprint", Json(std::string(64, 'F')), "Fingerprint must be 64 lowercase hex characters (SHA-256)."},
    };
    for (const auto& c : failures) {
        Json json = base();
        json[c.key] = c.value;
        EXPECT_EQ(protocolFailure([&] { DeviceDescriptor::fromJson(json); }), QString::fromLatin1(c.message)) << c.key;
    }
    // An erased member gives the same failure as one of the wrong type.
    Json missing = base();
    missing.erase("version");
    EXPECT_EQ(protocolFailure([&] { DeviceDescriptor::fromJson(missing); }), u"Malformed device descriptor.");
    // A top-level value that is not an object is reported as malformed too.
    EXPECT_EQ(protocolFailure([] { DeviceDescriptor::fromJson(Json::array()); }), u"Malformed device descriptor.");
}

TEST(DeviceDescriptorTest, RoundTripKeepsEveryField)
{
    // Uses non-ASCII text, a character outside the BMP, a non-default version and an id not
    // derived from the fingerprint, so a field that was dropped or defaulted would show up.
    const DeviceDescriptor d(
        QStringLiteral("some-id"), QStringLiteral("Ünïcødé \U0001F600 name"), DevicePlatform::lgWebOs, kFp,
        {Capability::cloudBridge, Capability::endToEndEncryption, Capability::folderTransfer}, ProtocolVersion(1, 9));
    EXPECT_EQ(DeviceDescriptor::fromJson(d.toJson()), d);
    // Also passes through serialised text, which exercises the UTF-8 encoding that the in-memory
    // round trip above skips.
    EXPECT_EQ(DeviceDescriptor::fromJson(Json::parse(d.toJson().dump())), d);
}

} // namespace
} // namespace tandelo
