/*
 * Builds Ed25519 identities from 32-byte seeds, signs with them and checks signatures made by
 * others. loadOrCreate reads the seed from the store, or generates and stores one, and hands it to
 * fromSeed, which derives the public key and its SHA-256 fingerprint. The same seed therefore
 * gives the same fingerprint at every start. verifySignature needs only the raw public key and no
 * LocalIdentity.
 */
#include "net/identity.h"

#include "net/openssl_ptr.h"

#include "protocol/exceptions.h"
#include "protocol/json_util.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace tandelo {

namespace {

constexpr qsizetype seedBytes = 32;

using detail::MdCtxPtr;
using detail::PkeyFree;
using detail::PkeyPtr;

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

LocalIdentity LocalIdentity::fromSeed(const QByteArray& seed)
{
    if (seed.size() != seedBytes)
        throw IdentityException(QStringLiteral("Seed must be 32 bytes."));
    EVP_PKEY* raw = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytesOf(seed), seedBytes);
    if (!raw)
        throw IdentityException(QStringLiteral("Seed must be 32 bytes."));
    LocalIdentity identity;
    // Ownership passes to the shared pointer before the steps that can throw, so the key is freed
    // if one of them does.
    identity.key_ = std::shared_ptr<EVP_PKEY>(raw, PkeyFree{});
    QByteArray publicKey(32, Qt::Uninitialized);
    size_t length = size_t(publicKey.size());
    if (EVP_PKEY_get_raw_public_key(raw, reinterpret_cast<unsigned char*>(publicKey.data()), &length) != 1
        || length != 32)
        throw IdentityException(QStringLiteral("Seed must be 32 bytes."));
    identity.publicKey_ = publicKey;
    identity.fingerprint_ = sha256Hex(publicKey);
    return identity;
}

QByteArray LocalIdentity::sign(const QByteArray& message) const
{
    MdCtxPtr ctx(EVP_MD_CTX_new());
    QByteArray signature(64, Qt::Uninitialized);
    size_t length = size_t(signature.size());
    // The digest argument is null because Ed25519 does its own hashing. OpenSSL offers it only as
    // a one-shot operation, so the whole message goes into a single call.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1
        || EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, bytesOf(message),
                          size_t(message.size()))
               != 1
        || length != 64)
        throw std::runtime_error("Ed25519 signing failed");
    return signature;
}

QCoro::Task<LocalIdentity> IdentityManager::loadOrCreate()
{
    const QString key = QString::fromLatin1(seedKey);
    std::optional<QString> stored = co_await store_->read(key);
    if (!stored) {
        QByteArray seed(seedBytes, Qt::Uninitialized);
        if (RAND_bytes(reinterpret_cast<unsigned char*>(seed.data()), int(seed.size())) != 1)
            throw std::runtime_error("secure random source failed");
        co_await store_->write(key, encodeBase64Url(seed, true));
        // Only a seed that the store gives back is used: one that was not kept would give this
        // device a new identity at every start.
        const std::optional<QString> written = co_await store_->read(key);
        if (!written)
            throw IdentityException(QStringLiteral("Secure storage did not persist the identity."));
        co_return LocalIdentity::fromSeed(seed);
    }
    // A stored value that cannot be decoded is an error and is not replaced, since a new seed
    // would change the fingerprint. Length is left to fromSeed: 31 decoded bytes pass here and are
    // rejected there.
    const std::optional<QByteArray> seed = decodeBase64Any(*stored);
    if (!seed)
        throw IdentityException(QStringLiteral("Stored identity is damaged."));
    co_return LocalIdentity::fromSeed(*seed);
}

bool verifySignature(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature)
{
    // The calls below are given 32 and 64 as fixed lengths, so shorter arrays would be read past
    // their end without this check.
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    PkeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytesOf(publicKey), 32));
    if (!key) {
        ERR_clear_error();
        return false;
    }
    MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means valid; zero is a mismatch and negative values are errors, and both come out as
    // false.
    const bool valid =
        EVP_DigestVerify(ctx.get(), bytesOf(signature), 64, bytesOf(message), size_t(message.size())) == 1;
    // A failed check leaves entries on this thread's OpenSSL error queue, which the TLS layer
    // would later read as its own.
    ERR_clear_error();
    return valid;
}

// The 32 digest bytes become 64 lowercase hex digits; a byte of value 10 is written as 0a.
QString sha256Hex(const QByteArray& bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(bytesOf(bytes), size_t(bytes.size()), digest);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), sizeof digest).toHex());
}

} // namespace tandelo
