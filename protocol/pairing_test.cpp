/*
 * Checks fingerprint comparing and formatting, the JSON form of trusted devices, the pairing URI
 * and the JSON form of favourite peers. The refusal tests are tables: a valid value is changed in
 * one row's way, and protocolFailure turns the outcome into text that is compared with the
 * expected message. A null message stands for success. Successful reads are also compared with the
 * object that was written.
 */
#include "protocol/favorite.h"
#include "protocol/pairing.h"
#include "protocol/protocol_test_support.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::expected;
using testing::protocolFailure;

// 64 lower-case hex digits. It contains letters, so toUpper() gives a different text, which both
// the comparing and the refusal tests need.
const QString kFp = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

TEST(FingerprintTest, Equality)
{
    EXPECT_TRUE(fingerprintsEqual(kFp, kFp.toUpper()));
    // Differs in the last character alone, so the comparison has to reach the end to notice.
    EXPECT_FALSE(fingerprintsEqual(kFp, kFp.left(63) + QLatin1Char('e')));
    EXPECT_FALSE(fingerprintsEqual(kFp, kFp.left(63)));
    EXPECT_TRUE(fingerprintsEqual(QString(), QString()));
}

TEST(FingerprintTest, Format)
{
    const QString formatted = formatFingerprint(kFp);
    // 64 characters make 16 groups, and with 15 spaces between them 79 characters.
    EXPECT_EQ(formatted.size(), 79);
    EXPECT_EQ(formatted.split(' ').size(), 16);
    EXPECT_TRUE(formatted.startsWith(u"0011 2233 4455 6677 8899 AABB CCDD EEFF 0011"));
    EXPECT_EQ(formatFingerprint(QStringLiteral("abcdef0123")), u"ABCD EF01 23");
    EXPECT_EQ(formatFingerprint(QString()), QString());
}

TEST(TrustedDeviceTest, JsonFormAndRoundTrip)
{
    QByteArray key;
    // Bytes 0xF0 to 0xFF, twice over. Bytes 12 to 14 (FC FD FE) encode as "_P3-", so the key tells
    // the URL alphabet from the ordinary one.
    for (int i = 0; i < 32; ++i)
        key.append(static_cast<char>(0xF0 + i % 16));
    const QDateTime at = QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC);
    // The alias has outer spaces and a control character, and cleaning must remove both.
    const TrustedDevice device(kFp, key, QStringLiteral(" Phone\u0007 "), DevicePlatform::android, at);
    EXPECT_EQ(device.alias(), u"Phone");
    const Json json = device.toJson();
    EXPECT_EQ(json.dump(), R"({"fp":")" + kFp.toStdString() + R"(","pk":")"
                               + key.toBase64(QByteArray::Base64UrlEncoding).toStdString()
                               + R"(","n":"Phone","p":"android","t":"2025-03-01T09:30:00.000Z"})");
    // 32 bytes leave two over after ten groups of three, so the padded form ends in one "=".
    EXPECT_TRUE(json["pk"].get<std::string>().ends_with("="));
    const TrustedDevice back = TrustedDevice::fromJson(json);
    EXPECT_EQ(back, device);
    EXPECT_EQ(back.publicKey(), key);
    EXPECT_EQ(back.pairedAt().toMSecsSinceEpoch(), at.toMSecsSinceEpoch());

    // A local time comes back as UTC. The two still compare equal because QDateTime compares
    // moments, and the 123 milliseconds must survive for that.
    const QDateTime local = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 123), Qt::LocalTime);
    const TrustedDevice fromLocal(kFp, key, QStringLiteral("x"), DevicePlatform::macos, local);
    EXPECT_EQ(TrustedDevice::fromJson(fromLocal.toJson()), fromLocal);
}

TEST(TrustedDeviceTest, FromJsonCases)
{
    const std::string pk = QByteArray(32, 'a').toBase64(QByteArray::Base64UrlEncoding).toStdString();
    // Builds a fresh valid record per call, so a change made for one case cannot reach the next.
    auto base = [&] {
        Json j = Json::object();
        j["fp"] = kFp.toStdString();
        j["pk"] = pk;
        j["n"] = "Tablet";
        j["p"] = "ipados";
        j["t"] = "2025-03-01T09:30:00.000Z";
        return j;
    };
    // A row replaces one member, or removes it when the value is nullopt. The upper-case
    // fingerprint is refused here although fingerprintsEqual ignores case. An alias of the wrong
    // type is malformed, while one that is empty after cleaning gets the alias message.
    const struct {
        const char* key;
        std::optional<Json> value;
        const char* message;
    } cases[] = {
        {"t", Json("yesterday"), "Malformed trusted device."},
        {"t", Json(5), "Malformed trusted device."},
        {"fp", Json(kFp.toUpper().toStdString()), "Malformed trusted device."},
        {"pk", std::nullopt, "Malformed trusted device."},
        {"n", Json(nullptr), "Malformed trusted device."},
        {"n", Json("\u0001"), "Device alias must not be empty."},
        {"p", std::nullopt, nullptr},
        {"t", Json("2025-03-01T09:30:00.123456Z"), nullptr},
    };
    for (const auto& c : cases) {
        Json j = base();
        if (c.value)
            j[c.key] = *c.value;
        else
            j.erase(c.key);
        EXPECT_EQ(protocolFailure([&] { TrustedDevice::fromJson(j); }), expected(c.message)) << c.key;
    }
    // The table shows that a missing platform is accepted; this shows which value it gets.
    Json noPlatform = base();
    noPlatform.erase("p");
    EXPECT_EQ(TrustedDevice::fromJson(noPlatform).platform(), DevicePlatform::unknown);

    // Without the "Z" the same digits mean local time, not UTC.
    Json noZone = base();
    noZone["t"] = "2025-03-01T09:30:00.000";
    EXPECT_EQ(TrustedDevice::fromJson(noZone).pairedAt(), QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::LocalTime));

    Json badKey = base();
    badKey["pk"] = "not base64!";
    // Not a table row, because protocolFailure catches ProtocolException and this is a
    // FormatException.
    EXPECT_THROW(TrustedDevice::fromJson(badKey), FormatException);
}

TEST(PairingPayloadTest, ChecksAndUri)
{
    // Three bytes of 0xFB encode as "-_v7", so both characters special to the URL alphabet appear
    // in the URI.
    const QByteArray key(32, '\xFB');
    // Rows with several faults fix the order of the checks: the last one has a bad alias,
    // fingerprint and key, and must report the alias.
    const struct {
        QString alias;
        QString fingerprint;
        QByteArray key;
        const char* message;
    } cases[] = {
        {QStringLiteral("a"), kFp, key, nullptr},
        {QStringLiteral("a"), kFp, QByteArray(31, 'k'), "Invalid public key length."},
        {QStringLiteral("a"), kFp, QByteArray(33, 'k'), "Invalid public key length."},
        {QStringLiteral("a"), kFp.toUpper(), QByteArray(31, 'k'), "Invalid fingerprint."},
        {QStringLiteral("\u0001\u0002"), kFp.toUpper(), QByteArray(31, 'k'), "Device alias must not be empty."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(protocolFailure([&] { PairingPayload(c.alias, c.fingerprint, DevicePlatform::windows, c.key); }),
                  expected(c.message));
    }
    // The alias covers three encodings: the space becomes "+", "é" two escaped bytes, and a real
    // "+" becomes "%2B" so that it is not read as a space.
    const PairingPayload payload(QStringLiteral("My Pé+c"), kFp, DevicePlatform::androidTv, key);
    const QString pk =
        QString::fromLatin1(key.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    // 256 bits at six per character round up to 43.
    EXPECT_EQ(pk.size(), 43);
    EXPECT_EQ(payload.toUri(), QStringLiteral("tandelo://pair?v=1&fp=") + kFp + QStringLiteral("&pk=") + pk
                                   + QStringLiteral("&n=My+P%C3%A9%2Bc&p=android-tv"));
    EXPECT_FALSE(pk.endsWith('='));
}

TEST(FavoritePeerTest, JsonFormAndReader)
{
    const DeviceDescriptor d(kFp.left(32), QStringLiteral("NAS"), DevicePlatform::unknown, kFp, {Capability::resume});
    const FavoritePeer favorite(d, QStringLiteral("192.168.1.20"), 53319);
    const Json json = favorite.toJson();
    EXPECT_EQ(json.dump(), R"({"device":)" + d.toJson().dump() + R"(,"address":"192.168.1.20","port":53319})");
    EXPECT_EQ(FavoritePeer::fromJson(json), favorite);

    // The port must be an integer that fits: 1.5, a string and 2^40 are refused. An empty device
    // object has the right type, so it gets as far as the descriptor reader and fails with that
    // reader's message.
    const struct {
        const char* key;
        Json value;
        const char* message;
    } cases[] = {
        {"device", Json("x"), "Malformed favorite."},     {"address", Json(1), "Malformed favorite."},
        {"port", Json(1.5), "Malformed favorite."},       {"port", Json("53319"), "Malformed favorite."},
        {"port", Json(1LL << 40), "Malformed favorite."}, {"device", Json::object(), "Malformed device descriptor."},
    };
    for (const auto& c : cases) {
        Json j = json;
        j[c.key] = c.value;
        EXPECT_EQ(protocolFailure([&] { FavoritePeer::fromJson(j); }), expected(c.message)) << c.key;
    }
}

} // namespace
} // namespace tandelo
