#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <optional>

namespace tandelo {

// Protected storage of small secrets (identity seed, trust store, service tokens) by key.
// Failures of the underlying store reach the caller unchanged; a missing key is not a failure.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The text stored under `key`, or none when nothing is stored.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Stores `value` under `key`, replacing any earlier value.
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // Removes `key`; removing a missing key is not an error.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

// In-memory store for tests and for a process that must not touch the system's secrets.
class InMemorySecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // Synchronous views for test set-up and checks.
    std::optional<QString> value(const QString& key) const;
    void setValue(const QString& key, const QString& value);
    int size() const { return int(values_.size()); }

private:
    QHash<QString, QString> values_;
};

} // namespace tandelo
