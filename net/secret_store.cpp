/*
 * Keeps the secrets in a hash map in memory. The coroutine methods wait for nothing and share that
 * map with the synchronous accessors, so a value stored through either way is visible through
 * both.
 */
#include "net/secret_store.h"

namespace tandelo {

QCoro::Task<std::optional<QString>> InMemorySecretStore::read(QString key)
{
    co_return value(key);
}

QCoro::Task<void> InMemorySecretStore::write(QString key, QString value)
{
    values_.insert(key, value);
    co_return;
}

QCoro::Task<void> InMemorySecretStore::remove(QString key)
{
    values_.remove(key);
    co_return;
}

std::optional<QString> InMemorySecretStore::value(const QString& key) const
{
    const auto it = values_.constFind(key);
    // Only a missing key gives none; a stored empty text is returned as a value.
    if (it == values_.constEnd())
        return std::nullopt;
    return *it;
}

void InMemorySecretStore::setValue(const QString& key, const QString& value)
{
    values_.insert(key, value);
}

} // namespace tandelo
