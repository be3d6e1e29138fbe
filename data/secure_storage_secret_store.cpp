#include "data/secure_storage_secret_store.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <QCoro/QCoroSignal>

#include <qt6keychain/keychain.h>

namespace tandelo {
namespace {

struct JobOutcome {
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString text;
};

// Runs a keychain job to its end or to the deadline. A job that hangs is left to finish (or
// not) on its own; it deletes itself when it does.
QCoro::Task<JobOutcome> runJob(QKeychain::Job* job, std::chrono::milliseconds timeout, QString what)
{
    job->setAutoDelete(false);
    // Never fall back to a plain settings file when the keyring is missing.
    job->setInsecureFallback(false);
    QPointer<QKeychain::Job> guard(job);
    auto finished = qCoro(job, &QKeychain::Job::finished, timeout);
    job->start();
    const auto done = co_await std::move(finished);
    if (!guard)
        throw SecretStoreException(QStringLiteral("The secret store request was lost (%1).").arg(what));
    if (!done) {
        // Left to finish (or not) on its own; it deletes itself when it does.
        guard->setAutoDelete(true);
        throw SecretStoreException(QStringLiteral("The secret store did not answer in time (%1).").arg(what));
    }
    JobOutcome outcome;
    outcome.error = guard->error();
    outcome.errorText = guard->errorString();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(guard.data()))
        outcome.text = read->textData();
    guard->deleteLater();
    co_return outcome;
}

// "Not found" from the keychain is only believed when the Secret Service is there and its
// default collection is unlocked: a locked or absent keyring also finds nothing.
QCoro::Task<void> ensureKeyringOpen(std::chrono::milliseconds timeout)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, int(timeout.count())));
    QPointer<QDBusPendingCallWatcher> guard(watcher);
    // The wait is armed only when the answer is still to come: a wait nobody resumes would
    // stay behind until its time-out.
    bool answered = watcher->isFinished();
    if (!answered) {
        auto finished = qCoro(watcher, &QDBusPendingCallWatcher::finished, timeout);
        answered = (co_await std::move(finished)).has_value();
    }
    if (!guard)
        throw SecretStoreException(QStringLiteral("The secret store did not answer in time."));
    const QDBusMessage reply = guard->reply();
    guard->deleteLater();
    if (!answered)
        throw SecretStoreException(QStringLiteral("The secret store did not answer in time."));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw SecretStoreException(QStringLiteral("The secret store is unavailable: %1")
                                       .arg(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage()));
    if (reply.arguments().first().value<QDBusVariant>().variant().toBool())
        throw SecretStoreException(QStringLiteral("The secret store is locked."));
}

[[noreturn]] void fail(const JobOutcome& outcome, const QString& what)
{
    throw SecretStoreException(QStringLiteral("The secret store failed to %1: %2").arg(what, outcome.errorText));
}

} // namespace

SecureStorageSecretStore::SecureStorageSecretStore(std::chrono::milliseconds timeout) : timeout_(timeout) {}

QCoro::Task<std::optional<QString>> SecureStorageSecretStore::read(QString key)
{
    const auto timeout = timeout_;
    auto* job = new QKeychain::ReadPasswordJob(serviceName);
    job->setKey(key);
    const JobOutcome outcome = co_await runJob(job, timeout, QStringLiteral("read"));
    if (outcome.error == QKeychain::NoError)
        co_return outcome.text;
    if (outcome.error == QKeychain::EntryNotFound) {
        co_await ensureKeyringOpen(timeout);
        co_return std::nullopt;
    }
    fail(outcome, QStringLiteral("read"));
}

QCoro::Task<void> SecureStorageSecretStore::write(QString key, QString value)
{
    const auto timeout = timeout_;
    auto* job = new QKeychain::WritePasswordJob(serviceName);
    job->setKey(key);
    job->setTextData(value);
    const JobOutcome outcome = co_await runJob(job, timeout, QStringLiteral("write"));
    if (outcome.error != QKeychain::NoError)
        fail(outcome, QStringLiteral("write"));
}

QCoro::Task<void> SecureStorageSecretStore::remove(QString key)
{
    const auto timeout = timeout_;
    auto* job = new QKeychain::DeletePasswordJob(serviceName);
    job->setKey(key);
    const JobOutcome outcome = co_await runJob(job, timeout, QStringLiteral("delete"));
    if (outcome.error == QKeychain::NoError)
        co_return;
    if (outcome.error == QKeychain::EntryNotFound) {
        co_await ensureKeyringOpen(timeout);
        co_return;
    }
    fail(outcome, QStringLiteral("delete"));
}

} // namespace tandelo
