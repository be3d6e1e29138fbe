#pragma once

#include "net/secret_store.h"

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace tandelo {

// This device's long-lived Ed25519 identity, derived from a 32-byte seed (RFC 8032).
// An immutable value; copies share the key. The seed never leaves this object.
class LocalIdentity {
public:
    // Throws IdentityException "Seed must be 32 bytes." for any other length.
    static LocalIdentity fromSeed(const QByteArray& seed);

    // The 32-byte Ed25519 public key.
    const QByteArray& publicKey() const { return publicKey_; }
    // sha256Hex(publicKey): 64 lowercase hexadecimal digits.
    const QString& fingerprint() const { return fingerprint_; }
    // The key pair, for code that must hand it to OpenSSL; owned by this identity.
    const EVP_PKEY* keyPair() const { return key_.get(); }

    // Pure Ed25519 signature (no pre-hash, no context) of `message`: a fresh 64-byte buffer.
    QByteArray sign(const QByteArray& message) const;

private:
    LocalIdentity() = default;
    std::shared_ptr<EVP_PKEY> key_;
    QByteArray publicKey_;
    QString fingerprint_;
};

// Loads the identity seed from the secret store, or makes and stores a new one.
class IdentityManager {
public:
    static constexpr const char* seedKey = "tandelo.identity.seed.v1";

    explicit IdentityManager(std::shared_ptr<SecretStore> store) : store_(std::move(store)) {}

    // Throws IdentityException ("Secure storage did not persist the identity.", "Stored identity
    // is damaged.", "Seed must be 32 bytes."); errors of the store itself pass through unchanged.
    // A damaged stored seed is left in place for a later attempt.
    QCoro::Task<LocalIdentity> loadOrCreate();

private:
    std::shared_ptr<SecretStore> store_;
};

// True only for a valid Ed25519 signature of `message` by the 32-byte `publicKey`; never throws.
bool verifySignature(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

// SHA-256 of `bytes` as 64 lowercase hexadecimal digits.
QString sha256Hex(const QByteArray& bytes);

} // namespace tandelo
