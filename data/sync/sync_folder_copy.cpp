/*
 * Creates a new folder on a local, NAS or cloud side and copies a source into it as a single run.
 * copyFolder awaits newFolder first, because the endpoint it returns becomes the target of the
 * profile given to runLocked. newFolder reports problems by throwing, while copyFolder turns what
 * either step throws into a history entry. It does not remove the new folder when the run fails.
 */
#include "data/sync/sync_service.h"

#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <algorithm>

namespace tandelo {

namespace {

// Letter case is ignored, so an existing "Photos" also blocks "photos", even on a server that
// could hold both.
template <typename Item> bool holdsName(const QList<Item>& items, const QString& name)
{
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return item.name().compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

QCoro::Task<SyncEndpoint> SyncService::newFolder(SyncEndpoint destination, QString name)
{
    if (!syncValidComponent(name))
        throw InvalidInputError(QStringLiteral("Unsafe name."));
    switch (destination.kind()) {
    case SyncKind::cloud: {
        const CloudAccount account = co_await engine_.cloudAccount(destination);
        // An empty location stands for the drive's top folder, which the service takes as no
        // parent.
        const std::optional<QString> parent =
            destination.location().isEmpty() ? std::nullopt : std::optional<QString>(destination.location());
        const QList<CloudItem> items = co_await engine_.environment().cloud->list(account, parent);
        if (holdsName(items, name))
            throw NasException(NasFailure::nameTaken);
        const CloudItem made = co_await engine_.environment().cloud->createFolder(account, name, parent);
        co_return SyncEndpoint(SyncKind::cloud, made.id(), destination.accountId());
    }
    case SyncKind::nas: {
        const NasAccount account = co_await engine_.nasAccount(destination);
        std::unique_ptr<NasConnection> connection = co_await engine_.environment().nas->connect(account);
        // The error is held until the connection has been closed, so success and failure both pass
        // through close.
        std::exception_ptr failure;
        QString path;
        try {
            // An empty SFTP location is listed as ".", the directory the session starts in; the
            // new path is still joined from the location as stored.
            const QString here = account.protocol() == NasProtocol::sftp && destination.location().isEmpty()
                ? QStringLiteral(".")
                : destination.location();
            const QList<NasItem> items = co_await connection->list(here);
            if (holdsName(items, name))
                throw NasException(NasFailure::nameTaken);
            path = nasJoinFor(account, destination.location(), name);
            co_await connection->mkdir(path);
        } catch (...) {
            failure = std::current_exception();
        }
        connection->close();
        if (failure)
            std::rethrow_exception(failure);
        co_return SyncEndpoint(SyncKind::nas, path, destination.accountId());
    }
    case SyncKind::local: {
        const QString path = destination.location() + QLatin1Char('/') + name;
        // Made only where nothing is, links not followed; mkdir never replaces.
        if (engine_files::entryType(path) != engine_files::EntryType::missing)
            throw NasException(NasFailure::nameTaken);
        // Something may appear at the path after the check above; mkdir then fails with EEXIST,
        // which is reported as the same taken name.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
            if (errno == EEXIST)
                throw NasException(NasFailure::nameTaken);
            throw FileSystemException(QStringLiteral("Cannot create %1: %2")
                                          .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        }
        co_return SyncEndpoint(SyncKind::local, path);
    }
    case SyncKind::photos:
        break;
    }
    throw InvalidInputError(QStringLiteral("Photo library cannot be a target."));
}

QCoro::Task<SyncHistoryEntry> SyncService::copyFolder(SyncEndpoint source, SyncEndpoint destination, QString name,
                                                      SyncRun& run)
{
    // The profile and a failure's history entry share this id.
    const QString id = QStringLiteral("copy-") + newId();
    try {
        QCoro::Task<SyncEndpoint> making = newFolder(destination, name);
        const SyncEndpoint target = co_await std::move(making);
        const SyncProfile profile(id, name, source, target);
        QCoro::Task<SyncHistoryEntry> copying = runLocked(profile, run, false, {});
        co_return co_await std::move(copying);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // With false, only the run's own cancel counts as "cancelled"; a NAS or cloud transfer's
        // own cancel is recorded as "failed".
        const bool cancelled = syncCancelledBy(failure, false);
        co_return SyncHistoryEntry(id, QDateTime::currentDateTime(),
                                   cancelled ? QStringLiteral("cancelled") : QStringLiteral("failed"), 0, 0,
                                   syncFailureCode(failure));
    }
}

} // namespace tandelo
