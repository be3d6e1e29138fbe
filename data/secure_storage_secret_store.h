#pragma once

#include "net/secret_store.h"

#include <QString>

#include <chrono>
#include <stdexcept>

namespace tandelo {

// The secret store cannot answer: no Secret Service, a locked keyring, a refused or hanging
// request. Never the same as "not found": a caller that took it for that would make a new
// identity and break every pairing.
class SecretStoreException : public std::runtime_error {
public:
    explicit SecretStoreException(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Secrets in the desktop's Secret Service (through QtKeychain), under the service name
// "Tandelo", never in a plain file. Every holder makes its own instance; all see the same
// values. Each request is bounded by `timeout`.
class SecureStorageSecretStore final : public SecretStore {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{15'000};
    static inline const QString serviceName = QStringLiteral("Tandelo");

    explicit SecureStorageSecretStore(std::chrono::milliseconds timeout = defaultTimeout);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    std::chrono::milliseconds timeout_;
};

} // namespace tandelo
