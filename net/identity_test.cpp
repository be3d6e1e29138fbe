#include "net/identity.h"

#include "protocol/exceptions.h"
#include "testing/async.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;

namespace {

// Taken from the manager's own constant, so values preset or inspected here sit under the entry
// the manager uses.
const QString seedKey = QString::fromLatin1(IdentityManager::seedKey);

// Accepts every write and keeps nothing, as a broken keyring may.
class ForgetfulStore : public SecretStore {
public:
    // Empty even after a write, so the loss shows only when the value is read back.
    QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    QCoro::Task<void> write(QString, QString) override
    {
        ++writes;
        co_return;
    }
    QCoro::Task<void> remove(QString) override { co_return; }
    int writes = 0;
};

class LockedStore : public SecretStore {
public:
    // With no `co_return` in its body this is a plain function: it throws from the call itself,
    // before any task exists.
    QCoro::Task<std::optional<QString>> read(QString) override { throw std::runtime_error("keyring is locked"); }
    QCoro::Task<void> write(QString, QString) override { co_return; }
    QCoro::Task<void> remove(QString) override { co_return; }
};

// Turns the outcome into text that can be compared. Success gives a placeholder equal to no
// expected message, so a missing failure shows up as a mismatch; exceptions of other types escape
// to the caller.
QString identityError(std::shared_ptr<SecretStore> store)
{
    IdentityManager manager(std::move(store));
    try {
        runTask(manager.loadOrCreate());
    } catch (const IdentityException& error) {
        return error.message();
    }
    return QStringLiteral("(no failure)");
}

} // namespace

// Every field is hexadecimal. The key and signature must be lowercase, because they are compared
// as text with the output of `toHex()`.
struct Rfc8032Vector {
    const char* seed;
    const char* publicKey;
    const char* message;
    const char* signature;
};

class Rfc8032 : public ::testing::TestWithParam<Rfc8032Vector> {};

// Ed25519 signatures are deterministic, so signing can be compared byte for byte. The expected
// fingerprint is computed with Qt directly, not with `sha256Hex`, to keep the check independent.
TEST_P(Rfc8032, SeedGivesTheVectorsKeySignatureAndFingerprint)
{
    const Rfc8032Vector& v = GetParam();
    const LocalIdentity identity = LocalIdentity::fromSeed(QByteArray::fromHex(v.seed));
    EXPECT_EQ(identity.publicKey().toHex(), QByteArray(v.publicKey));
    const QByteArray message = QByteArray::fromHex(v.message);
    EXPECT_EQ(identity.sign(message).toHex(), QByteArray(v.signature));
    EXPECT_EQ(identity.fingerprint(),
              QString::fromLatin1(QCryptographicHash::hash(identity.publicKey(), QCryptographicHash::Sha256).toHex()));
    EXPECT_TRUE(verifySignature(identity.publicKey(), message, QByteArray::fromHex(v.signature)));
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Rfc8032,
    ::testing::Values(
        Rfc8032Vector{
            "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
            "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
            "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd2"
            "5bf5f0595bbe24655141438e7a100b"},
        Rfc8032Vector{"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
                      "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
                      "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c"
                      "387b2eaeb4302aeeb00d291612bb0c00"}));

TEST(IdentityManager, FirstStartStoresAPaddedSeedAndLaterStartsLoadTheSameIdentity)
{
    auto store = std::make_shared<InMemorySecretStore>();
    const LocalIdentity first = runTask(IdentityManager(store).loadOrCreate());
    const std::optional<QString> stored = store->value(seedKey);
    ASSERT_TRUE(stored);
    // 32 bytes are ten groups of three, giving 40 characters, plus two left over, giving three
    // characters and one "=": 44 in all.
    EXPECT_EQ(stored->size(), 44);
    EXPECT_TRUE(stored->endsWith('='));
    EXPECT_FALSE(stored->contains('+') || stored->contains('/'));
    EXPECT_EQ(first.fingerprint(), sha256Hex(first.publicKey()));
    EXPECT_EQ(runTask(IdentityManager(store).loadOrCreate()).fingerprint(), first.fingerprint());
}

TEST(IdentityManager, StandardAlphabetSeedIsAccepted)
{
    // The first three bytes, fb ff fe, split into the 6-bit values 62, 63, 63, 62, which the
    // standard alphabet writes as "+//+". The URL-safe one would write "-__-".
    const QByteArray seed = QByteArray::fromHex("fbfffefdfcfbfaf9f8f7f6f5f4f3f2f1f0efeeedecebeae9e8e7e6e5e4e3e2e1");
    auto store = std::make_shared<InMemorySecretStore>();
    store->setValue(seedKey, QString::fromLatin1(seed.toBase64()));
    ASSERT_TRUE(store->value(seedKey)->contains('/') || store->value(seedKey)->contains('+'));
    EXPECT_EQ(runTask(IdentityManager(store).loadOrCreate()).fingerprint(),
              LocalIdentity::fromSeed(seed).fingerprint());
}

TEST(IdentityManager, FailuresCarryTheirMessagesAndKeepTheStoredValue)
{
    struct Case {
        QString stored;
        QString message;
    };
    // The 31-byte and 33-byte seeds also encode to 44 characters, with two "=" and with none, so
    // text length cannot tell them from a good seed; only the decoded size can.
    const QList<Case> cases = {
        {QStringLiteral("not base64 at all!*"), QStringLiteral("Stored identity is damaged.")},
        {QString::fromLatin1(QByteArray(31, 'a').toBase64(QByteArray::Base64UrlEncoding)),
         QStringLiteral("Seed must be 32 bytes.")},
        {QString::fromLatin1(QByteArray(33, 'a').toBase64(QByteArray::Base64UrlEncoding)),
         QStringLiteral("Seed must be 32 bytes.")},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<InMemorySecretStore>();
        store->setValue(seedKey, c.stored);
        EXPECT_EQ(identityError(store), c.message) << c.stored.toStdString();
        // Failing must not replace the entry, or the device would silently change identity.
        EXPECT_EQ(store->value(seedKey), std::optional<QString>(c.stored));
    }
}

TEST(IdentityManager, StoreThatKeepsNothingFailsAndStoreErrorsPassThrough)
{
    auto forgetful = std::make_shared<ForgetfulStore>();
    EXPECT_EQ(identityError(forgetful), QStringLiteral("Secure storage did not persist the identity."));
    // One write was attempted, and it was not retried after the loss.
    EXPECT_EQ(forgetful->writes, 1);

    IdentityManager locked(std::make_shared<LockedStore>());
    EXPECT_THROW(runTask(locked.loadOrCreate()), std::runtime_error);
}

TEST(LocalIdentity, FromSeedRefusesOtherLengths)
{
    for (int size : {0, 31, 33, 64})
        EXPECT_THROW(LocalIdentity::fromSeed(QByteArray(size, 'x')), IdentityException) << size;
}

TEST(VerifySignature, RefusesWithoutThrowing)
{
    const LocalIdentity identity = LocalIdentity::fromSeed(QByteArray(32, '\x07'));
    const QByteArray message("hello");
    const QByteArray signature = identity.sign(message);
    // Without this baseline, a verifier that refused everything would pass the checks below.
    ASSERT_TRUE(verifySignature(identity.publicKey(), message, signature));

    QByteArray otherMessage = message;
    // Writing through the index detaches the copy, so `message` stays "hello" while this becomes
    // "jello".
    otherMessage[0] = 'j';
    QByteArray flipped = signature;
    // Changes one bit and keeps the length at 64, so the refusal must come from the signature
    // check itself. The cast is needed because XOR promotes to int.
    flipped[10] = char(flipped[10] ^ 0x01);
    // Not a point on the curve.
    const QByteArray badPoint = QByteArray::fromHex("0200000000000000000000000000000000000000000000000000000000000080");
    EXPECT_FALSE(verifySignature(identity.publicKey().left(31), message, signature));
    EXPECT_FALSE(verifySignature(identity.publicKey(), message, signature.left(63)));
    EXPECT_FALSE(verifySignature(identity.publicKey(), otherMessage, signature));
    EXPECT_FALSE(verifySignature(identity.publicKey(), message, flipped));
    EXPECT_FALSE(verifySignature(badPoint, message, signature));
}

TEST(Sha256Hex, IsLowercaseHexOfTheDigest)
{
    // Empty input is valid and has a digest of its own.
    EXPECT_EQ(sha256Hex(QByteArray()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(sha256Hex("abc"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}
