/*
 * Checks the TXT record of a device in both directions, the shortening of aliases, and the copying
 * and comparing of discovery values. The parsing tests start from one valid record and change an
 * entry, then compare either the resulting descriptor or the text of the refusal. Byte limits are
 * tried with characters of one to four UTF-8 bytes, since counting characters would give other
 * results.
 */
#include "protocol/discovery.h"
#include "protocol/protocol_test_support.h"
#include "protocol/service_record.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::expected;
using testing::protocolFailure;

// 64 hex digits whose two halves differ, so the right half can serve as an id that does not match.
const QString kFp = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdeffedcba9876543210");

// A complete valid record, built anew per call so that tests can change their copy freely.
QMap<QString, QString> record()
{
    return {{"v", "1.0"},     {"id", kFp.left(32)}, {"n", "Kitchen PC"},
            {"p", "windows"}, {"fp", kFp},          {"c", "folder-transfer,lan-transfer,pairing,resume"}};
}

TEST(TandeloServiceTest, ToTxtOrderAndRoundTrip)
{
    // The capabilities are given out of order on purpose: the written text must be sorted by name.
    const DeviceDescriptor d(
        kFp.left(32), QStringLiteral("Kitchen PC"), DevicePlatform::windows, kFp,
        {Capability::resume, Capability::pairing, Capability::lanTransfer, Capability::folderTransfer});
    const TxtRecord txt = TandeloService::toTxt(d);
    const TxtRecord want = {{"v", "1.0"},        {"id", kFp.left(32)},
                            {"n", "Kitchen PC"}, {"p", "windows"},
                            {"fp", kFp},         {"c", "folder-transfer,lan-transfer,pairing,resume"}};
    EXPECT_EQ(txt, want);
    EXPECT_EQ(TandeloService::parseTxt(txt), d);
    EXPECT_EQ(TandeloService::parseTxt(record()), d);

    // 64 characters of three bytes each stay under the limit of 200, so the alias must not be cut.
    const DeviceDescriptor bare(kFp.left(32), QString(64, QChar(0x4E2D)), DevicePlatform::unknown, kFp, {});
    const TxtRecord bareTxt = TandeloService::toTxt(bare);
    EXPECT_EQ(bareTxt.at(2).second, bare.alias()); // 192 bytes: written whole
    // An empty set is still written, as an entry with an empty value, and reads back as an empty
    // set.
    EXPECT_EQ(bareTxt.at(5).second, QString());
    EXPECT_EQ(TandeloService::parseTxt(bareTxt), bare);
}

TEST(TandeloServiceTest, ShortensWholeCodePoints)
{
    EXPECT_EQ(TandeloService::shortenUtf8(QString(300, 'a'), 200), QString(300, 'a').left(200));
    // Two bytes each: 150 would need 300 bytes, and 100 fill the limit exactly.
    EXPECT_EQ(TandeloService::shortenUtf8(QString(150, QChar(0xE9)), 200), QString(100, QChar(0xE9)));
    // Four bytes and two UTF-16 units each: 50 of the 67 fit into 200 bytes, and no pair may be
    // split.
    EXPECT_EQ(TandeloService::shortenUtf8(QStringLiteral("\U0001F600").repeated(67), 200),
              QStringLiteral("\U0001F600").repeated(50));
    // The last character needs two bytes where one is left, so it is dropped whole and the result
    // stays at 199.
    EXPECT_EQ(TandeloService::shortenUtf8(QString(199, 'a') + QChar(0xE9), 200), QString(199, 'a'));
    EXPECT_EQ(TandeloService::shortenUtf8(QStringLiteral("short"), 200), u"short");
}

TEST(TandeloServiceTest, InstanceName)
{
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    const DeviceDescriptor d(id, QStringLiteral("x"), DevicePlatform::ios, kFp, {});
    EXPECT_EQ(TandeloService::instanceName(d), u"td-0123456789abcdef0123456789abcdef");
}

TEST(TandeloServiceTest, ParseTxtCases)
{
    // The 255 and 256 character rows mark the limit, on a key the reader does not know. The alias
    // of 128 "é" has few characters but 256 bytes. The upper-case fingerprint no longer matches
    // the id either, yet must be reported as an invalid fingerprint, which fixes the order of
    // those checks.
    const struct {
        const char* key;
        std::optional<QString> value; // none removes the key
        const char* message;
    } cases[] = {
        {"n", std::nullopt, "Incomplete service record."},
        {"fp", std::nullopt, "Incomplete service record."},
        {"id", std::nullopt, "Incomplete service record."},
        {"v", std::nullopt, "Incomplete service record."},
        {"p", std::nullopt, nullptr},
        {"c", std::nullopt, nullptr},
        {"extra", QString(256, 'x'), "TXT value too long."},
        {"extra", QString(255, 'x'), nullptr},
        {"n", QString(128, QChar(0xE9)), "TXT value too long."},
        {"v", QStringLiteral("1.4"), nullptr},
        {"v", QStringLiteral("2.0"), "Unsupported protocol version 2.0."},
        {"v", QStringLiteral("one"), "Invalid protocol version: \"one\""},
        {"fp", kFp.toUpper(), "Invalid fingerprint."},
        {"id", kFp.right(32), "Device id does not match fingerprint."},
        {"n", QStringLiteral(" \u202E\t"), "Device alias must not be empty."},
    };
    for (const auto& c : cases) {
        QMap<QString, QString> map = record();
        if (c.value)
            map.insert(QString::fromLatin1(c.key), *c.value);
        else
            map.remove(QString::fromLatin1(c.key));
        EXPECT_EQ(protocolFailure([&] { TandeloService::parseTxt(map); }), expected(c.message)) << c.key;
    }
    // What a newer minor version might send: it is accepted, and its version is kept. Platform
    // names are case-sensitive, so "Windows" reads as unknown instead of failing.
    QMap<QString, QString> future = record();
    future.insert("v", "1.4");
    future.insert("p", "Windows");
    future.remove("c");
    const DeviceDescriptor d = TandeloService::parseTxt(future);
    EXPECT_EQ(d.version(), ProtocolVersion(1, 4));
    EXPECT_EQ(d.platform(), DevicePlatform::unknown);
    EXPECT_TRUE(d.capabilities().isEmpty());
}

TEST(TandeloServiceTest, CapabilityText)
{
    QMap<QString, QString> map = record();
    // Empty parts and the unknown name are skipped without an error.
    map.insert("c", ",,resume,,bogus,pairing,");
    EXPECT_EQ(TandeloService::parseTxt(map).capabilities(), CapabilitySet({Capability::resume, Capability::pairing}));
    // Only the first 16 non-empty names are looked at.
    map.insert("c", QStringLiteral("x,").repeated(15) + QStringLiteral(",resume,pairing"));
    // The fifteen "x" names take places although they mean nothing, while the empty part does not.
    // That makes "resume" the 16th name and "pairing" the 17th, which is cut off.
    EXPECT_EQ(TandeloService::parseTxt(map).capabilities().values(), QList<Capability>{Capability::resume});
}

TEST(TandeloServiceTest, FirstOfRepeatedKeysCounts)
{
    TxtRecord txt;
    const QMap<QString, QString> map = record();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        txt.append(qMakePair(it.key(), it.value()));
    // Appended after the valid "n", so a reader that let later entries win would return "Other".
    txt.append(qMakePair(QStringLiteral("n"), QStringLiteral("Other")));
    EXPECT_EQ(TandeloService::parseTxt(txt).alias(), u"Kitchen PC");
}

TEST(DiscoveredPeerTest, CopyWith)
{
    const DeviceDescriptor d(kFp.left(32), QStringLiteral("x"), DevicePlatform::ios, kFp, {});
    const QDateTime seen = QDateTime::fromMSecsSinceEpoch(1000);
    // Starts without a public key, so the copies below show the key being added, kept and removed.
    const DiscoveredPeer peer(QStringLiteral("k"), d, QStringLiteral("10.0.0.2"), 53319, seen, PeerStatus::checking);
    const QByteArray key(32, 'k');
    // Names two fields; the address and key() must carry over from the original.
    const DiscoveredPeer proven = peer.copyWith({.status = PeerStatus::reachable, .publicKey = key});
    EXPECT_EQ(proven.publicKey(), key);
    EXPECT_EQ(proven.status(), PeerStatus::reachable);
    EXPECT_EQ(proven.address(), peer.address());
    EXPECT_EQ(proven.key(), u"k");
    // A copy that changes just the port must not lose the public key.
    EXPECT_EQ(proven.copyWith({.port = 1}).publicKey(), key);
    // clearKey wins over a key given in the same call. It is needed because leaving publicKey out
    // means keeping the old one.
    EXPECT_EQ(proven.copyWith({.publicKey = QByteArray(32, 'z'), .clearKey = true}).publicKey(), std::nullopt);
    const DiscoveredPeer moved =
        peer.copyWith({.address = QStringLiteral("::1"), .port = 9, .lastSeen = seen.addSecs(5)});
    EXPECT_EQ(moved.address(), u"::1");
    EXPECT_EQ(moved.port(), 9);
    EXPECT_EQ(moved.lastSeen(), seen.addSecs(5));
    EXPECT_EQ(moved.device(), d);
}

TEST(DiscoveryStateTest, Equality)
{
    // A default state equals an idle one with no text given.
    EXPECT_EQ(DiscoveryState(), DiscoveryState(DiscoveryPhase::idle));
    // The text takes part in the comparison: the same phase with another message is a different
    // state.
    EXPECT_NE(DiscoveryState(DiscoveryPhase::failed, QStringLiteral("a")),
              DiscoveryState(DiscoveryPhase::failed, QStringLiteral("b")));
    EXPECT_EQ(DiscoveryState(DiscoveryPhase::failed, QStringLiteral("a")),
              DiscoveryState(DiscoveryPhase::failed, QStringLiteral("a")));
    EXPECT_NE(DiscoveryState(DiscoveryPhase::running), DiscoveryState(DiscoveryPhase::starting));
}

} // namespace
} // namespace tandelo
