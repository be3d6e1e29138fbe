/*
 * Brings one file of a sync run from one side to the other and makes the target folders it needs.
 * deliver() is the retrying entry: it calls copyCounted(), which fetches the source to a local
 * file, splits the target name into folder and file, ensures the folder and then uploads or, for a
 * local target, goes through copyToLocal(). The blocking work of a local copy runs off the event
 * loop, on a part file that gets its final name only at the end. NAS folders are remembered per
 * run, between beginRun() and endRun().
 */
#include "data/sync/sync_engine.h"
#include "data/sync/sync_transfer_hooks.h"

#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QFile>
#include <QPromise>
#include <QTimer>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

namespace {

using engine_files::EntryType;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void fail(const QString& what, const QString& path, int error)
{
    throw FileSystemException(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))));
}

// The part file of one local delivery: created exclusively and locked for as long as it is
// written (a later scan removes only part files whose writer is gone), removed on every path
// unless it took its final name.
struct LocalPart {
    QString path;
    int fd = -1;
    int source = -1;
    bool renamed = false;
    ~LocalPart()
    {
        if (source >= 0)
            ::close(source);
        if (fd >= 0) {
            // Unlinked while the lock is still held, since closing the descriptor releases it and
            // the part file would then look abandoned to a scan.
            if (!renamed)
                ::unlink(native(path).constData());
            ::close(fd);
        } else if (!renamed && !path.isEmpty()) {
            ::unlink(native(path).constData());
        }
    }
};

constexpr qint64 copyChunk = syncCopyChunk;

// Copies up to one chunk from the source's current offset; the bytes copied (0 at the end).
qint64 copyChunkBlocking(int from, int to, const QString& path)
{
    for (;;) {
        // Null offsets make both descriptors advance their own positions, so the next call, by
        // either way of copying, goes on where this one stopped.
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(copyChunk), 0);
        if (n >= 0)
            return qint64(n);
        if (errno == EINTR)
            continue;
        // These four errors are taken to mean that the kernel cannot copy between this pair of
        // files; the failed call moved nothing, so the buffered way starts at the same offset.
        // Others, such as a full disk, end the delivery.
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            fail(QStringLiteral("Cannot write"), path, errno);
        break;
    }
    // File systems that cannot copy in the kernel: through a buffer.
    static thread_local std::unique_ptr<char[]> buffer(new char[1 << 20]);
    // At most 1 MiB comes back from here, whatever the chunk size is, so a short count does not
    // mean the end of the file; only 0 does.
    const ssize_t n = ::read(from, buffer.get(), 1 << 20);
    if (n < 0)
        fail(QStringLiteral("Cannot read"), path, errno);
    for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(to, buffer.get() + done, size_t(n - done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            fail(QStringLiteral("Cannot write"), path, errno);
        done += w;
    }
    return qint64(n);
}

bool occupied(const QString& path) { return engine_files::entryType(path) != EntryType::missing; }

} // namespace

// Walks down from base one component at a time: with "/data" and "a/b" it checks or makes
// "/data/a", then "/data/a/b". The base itself is never created, so a target that is absent makes
// the delivery fail.
QString SyncEngine::ensureLocalFolder(const QString& base, const QString& relative)
{
    if (engine_files::entryType(base) != EntryType::directory)
        throw FileSystemException(QStringLiteral("Local target folder unavailable."));
    QString path = base;
    if (relative.isEmpty())
        return path;
    for (const QString& component : relative.split(QLatin1Char('/'))) {
        if (!syncValidComponent(component))
            throw InvalidInputError(QStringLiteral("Unsafe folder name."));
        path += QLatin1Char('/') + component;
        switch (engine_files::entryType(path)) {
        case EntryType::missing:
            if (::mkdir(native(path).constData(), 0777) != 0 && errno != EEXIST)
                fail(QStringLiteral("Cannot create"), path, errno);
            if (engine_files::entryType(path) != EntryType::directory)
                throw FileSystemException(QStringLiteral("Unsafe local folder component."));
            break;
        case EntryType::directory:
            break;
        default:
            throw FileSystemException(QStringLiteral("Unsafe local folder component."));
        }
    }
    return path;
}

// Recursion makes the outer folders first: for "a/b/c" it goes down to "a" and comes back over
// "a/b". Each level has its own key, so "a/b" and "a/d" share one "a" within a run.
QCoro::Task<QString> SyncEngine::ensureNasFolder(NasAccount account, QString root, QString relative, SyncRun& run)
{
    if (relative.isEmpty())
        co_return root;
    const QString key = account.id() + QLatin1Char('\n') + root + QLatin1Char('\n') + relative;
    // A folder is made once in a run: deliveries under way beside the one that makes it wait for
    // it, and later ones take its path.
    std::optional<QFuture<QString>> known;
    if (const auto folders = nasFolders_.constFind(&run); folders != nasFolders_.cend()) {
        if (const auto folder = folders->constFind(key); folder != folders->cend())
            known = *folder;
    }
    if (known) {
        co_await run.check();
        // The future is copied out of the table, which may change while this coroutine is
        // suspended. If making the folder failed, awaiting it throws the same error here.
        QFuture<QString> made = *known;
        const QString path = co_await made;
        co_return path;
    }
    // Registered before the first suspension below, so a delivery that asks for the folder while
    // this one waits finds the future and does not make it twice. Without beginRun() for the run
    // nothing is recorded, and each call goes to the server.
    QPromise<QString> promise;
    promise.start();
    if (const auto folders = nasFolders_.find(&run); folders != nasFolders_.end())
        folders->insert(key, promise.future());
    std::exception_ptr failure;
    QString path;
    try {
        // Each folder of the path is made after the one it is in, once.
        const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
        const QString component = relative.mid(slash + 1);
        QString parent = root;
        if (slash >= 0) {
            auto outer = ensureNasFolder(account, root, relative.left(slash), run);
            parent = co_await std::move(outer);
        }
        co_await run.check();
        if (!syncValidComponent(component))
            throw InvalidInputError(QStringLiteral("Unsafe folder name."));
        const QString here = account.protocol() == NasProtocol::sftp && parent.isEmpty() ? QStringLiteral(".") : parent;
        std::unique_ptr<NasConnection> connection = co_await env_.nas->connect(account);
        try {
            const QString next = nasJoin(here, component);
            const std::optional<NasItem> entry = co_await connection->entry(next);
            if (entry && !entry->isFolder())
                throw StateError(QStringLiteral("A file blocks the target folder."));
            if (!entry)
                co_await connection->mkdir(next);
            path = next;
        } catch (...) {
            // Held back instead of thrown on, so that the connection is closed after a failure
            // too.
            failure = std::current_exception();
        }
        connection->close();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The next delivery that needs the folder tries again.
        if (const auto folders = nasFolders_.find(&run); folders != nasFolders_.end())
            folders->remove(key);
        // Deliveries already waiting on the future get the error as well; the key is removed
        // first, so whoever asks after this starts afresh.
        promise.setException(failure);
        promise.finish();
        std::rethrow_exception(failure);
    }
    promise.addResult(path);
    promise.finish();
    co_return path;
}

// The run's address is the key, so the run must stay in place until endRun(). Starting puts in an
// empty table, even if one was left under that address.
void SyncEngine::beginRun(const SyncRun& run) { nasFolders_.insert(&run, {}); }

void SyncEngine::endRun(const SyncRun& run) { nasFolders_.remove(&run); }

// Goes down by id, not by path: each level is listed and searched for a name that matches in
// letter case too, and the id found or made becomes the parent of the next. An empty root id
// stands for no parent; with an empty relative path the result is then nullopt.
QCoro::Task<std::optional<QString>> SyncEngine::ensureCloudFolder(CloudAccount account, QString rootId, QString relative,
                                                                  SyncRun& run)
{
    std::optional<QString> parent = rootId.isEmpty() ? std::nullopt : std::optional<QString>(rootId);
    if (relative.isEmpty())
        co_return parent;
    for (const QString& component : relative.split(QLatin1Char('/'))) {
        co_await run.check();
        if (!syncValidComponent(component))
            throw InvalidInputError(QStringLiteral("Unsafe folder name."));
        const QList<CloudItem> items = co_await env_.cloud->list(account, parent);
        const auto entry = std::find_if(items.begin(), items.end(),
                                        [&](const CloudItem& item) { return item.name() == component; });
        if (entry != items.end()) {
            if (!entry->isFolder())
                throw StateError(QStringLiteral("A file blocks the target folder."));
            parent = entry->id();
        } else {
            const CloudItem made = co_await env_.cloud->createFolder(account, component, parent);
            parent = made.id();
        }
    }
    co_return parent;
}

QCoro::Task<SyncEndpoint> SyncEngine::folderInside(SyncEndpoint side, SyncRun& run)
{
    const QString name = QStringLiteral("Tandelo Backup");
    if (side.kind() == SyncKind::nas) {
        const NasAccount account = co_await nasAccount(side);
        const QString base = side.location().isEmpty() && account.protocol() != NasProtocol::webdav ? account.root()
                                                                                                    : side.location();
        const QString path = co_await ensureNasFolder(account, base, name, run);
        co_return SyncEndpoint(SyncKind::nas, path, side.accountId());
    }
    if (side.kind() == SyncKind::cloud) {
        const CloudAccount account = co_await cloudAccount(side);
        const std::optional<QString> id = co_await ensureCloudFolder(account, side.location(), name, run);
        co_return SyncEndpoint(SyncKind::cloud, id.value_or(QString()), side.accountId());
    }
    throw InvalidInputError(QStringLiteral("Choose a cloud or NAS destination."));
}

namespace {

// Makes the target folders and the part file (locked), and opens the source.
void prepareLocalCopy(LocalPart& part, QString& finalPath, const QString& base, const QString& folderRelative,
                      const QString& fileName, const QString& source)
{
    const QString folder = SyncEngine::ensureLocalFolder(base, folderRelative);
    finalPath = folder + QLatin1Char('/') + fileName;
    if (occupied(finalPath))
        throw NasException(NasFailure::nameTaken);
    part.source = ::open(native(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (part.source < 0)
        fail(QStringLiteral("Cannot open"), source, errno);
    ::posix_fadvise(part.source, 0, 0, POSIX_FADV_SEQUENTIAL);
    // The part lies in the target folder itself, so the later rename stays within one file system.
    // For "x.txt" its name begins with ".x.txt.tandelo-" and ends in ".part".
    part.path = folder + QStringLiteral("/.") + fileName + QStringLiteral(".tandelo-") + newId() + QStringLiteral(".part");
    part.fd = ::open(native(part.path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (part.fd < 0) {
        const int error = errno;
        // Cleared because nothing was created here: with the path left set, the destructor would
        // unlink a file that belongs to someone else. The error number is saved first, as later
        // calls may change errno.
        part.path.clear();
        fail(QStringLiteral("Cannot create"), folder, error);
    }
    ::flock(part.fd, LOCK_EX);
}

// Gives the complete part file its final name, never replacing anything, and returns the stamp
// of what the disk holds (read back).
QString finishLocalCopy(LocalPart& part, const QString& finalPath)
{
    if (occupied(finalPath))
        throw NasException(NasFailure::nameTaken);
    // Read back through the descriptor the file was written with.
    const QString stamp = syncLocalDigestOf(part.fd, part.path).stamp();
    // A file that took the name since the check above is kept and this delivery fails.
    if (::renameat2(AT_FDCWD, native(part.path).constData(), AT_FDCWD, native(finalPath).constData(), RENAME_NOREPLACE)
        != 0) {
        // Other errors end the delivery too, with no plain rename as a fallback, because that one
        // would replace an existing file.
        if (errno == EEXIST)
            throw NasException(NasFailure::nameTaken);
        fail(QStringLiteral("Cannot rename"), part.path, errno);
    }
    part.renamed = true;
    return stamp;
}

} // namespace

QCoro::Task<std::optional<QString>> SyncEngine::copyToLocal(SyncFetched fetched, qint64 size, SyncEndpoint receiving,
                                                            QString folderRelative, QString fileName, SyncRun& run,
                                                            qint64* bytes)
{
    // Both live in the coroutine frame, where the pool's work reaches them by reference; each step
    // is awaited before the next, so they are not used by two steps at once.
    LocalPart part;
    QString finalPath;
    // A file of one chunk is prepared, copied and named in one step on the pool; a longer one
    // goes chunk by chunk, with the run's checks between the chunks.
    struct First {
        qint64 copied = 0;
        std::optional<QString> stamp;
    };
    const QString base = receiving.location();
    const QString source = fetched.file;
    auto start = [&part, &finalPath, base, folderRelative, fileName, source, size] {
        prepareLocalCopy(part, finalPath, base, folderRelative, fileName, source);
        First first;
        first.copied = copyChunkBlocking(part.source, part.fd, part.path);
        // The short way needs the expected size and then a read of 0. A 3 MiB file that the
        // buffered way cuts at 1 MiB fails the size test and goes on in the loop below with the
        // same part.
        if (size < copyChunk && first.copied == size && copyChunkBlocking(part.source, part.fd, part.path) == 0)
            first.stamp = finishLocalCopy(part, finalPath);
        return first;
    };
    auto starting = engine_files::offLoop(std::move(start));
    const First first = co_await std::move(starting);
    qint64 written = first.copied;
    *bytes = std::max(size, written);
    // The total is the larger of the two numbers: a file scanned at 100 bytes that has grown to
    // 120 reports 120 of 120.
    run.fileBytesDone = written;
    run.fileBytesTotal = *bytes;
    if (run.onChange)
        run.onChange();
    if (first.stamp)
        co_return first.stamp;
    for (;;) {
        // An exception from the check leaves the function, and the destructor of the part removes
        // what was written so far.
        co_await run.check();
        auto step = [&part] { return copyChunkBlocking(part.source, part.fd, part.path); };
        auto task = engine_files::offLoop(std::move(step));
        const qint64 n = co_await std::move(task);
        if (n == 0)
            break;
        written += n;
        *bytes = std::max(size, written);
        run.fileBytesDone = written;
        run.fileBytesTotal = *bytes;
        if (run.onChange)
            run.onChange();
    }
    co_await run.check();
    auto finish = [&part, finalPath] { return finishLocalCopy(part, finalPath); };
    auto task = engine_files::offLoop(std::move(finish));
    const QString stamp = co_await std::move(task);
    co_return stamp;
}

QCoro::Task<std::optional<QString>> SyncEngine::copy(SyncEndpoint giving, SyncFile file, SyncEndpoint receiving,
                                                     QString name, SyncRun& run)
{
    qint64 bytes = 0;
    std::optional<QString> stamp = co_await copyCounted(giving, file, receiving, name, run, &bytes);
    co_return stamp;
}

QCoro::Task<std::optional<QString>> SyncEngine::copyCounted(SyncEndpoint giving, SyncFile file, SyncEndpoint receiving,
                                                            QString name, SyncRun& run, qint64* bytes)
{
    run.currentFile = file.path;
    run.byteProgress(0, file.size);
    const SyncFetched fetched = co_await fetch(giving, file, run);
    SyncFetchedGuard guard(fetched);
    std::optional<QString> result;
    {
        co_await run.check();
        // "a/b/c.txt" becomes folder "a/b" and file "c.txt"; a bare "c.txt" leaves the folder
        // empty, and the receiving root itself is then used.
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : name.left(slash);
        const QString fileName = slash < 0 ? name : name.mid(slash + 1);
        if (!syncValidComponent(fileName))
            throw InvalidInputError(QStringLiteral("Unsafe target name."));
        switch (receiving.kind()) {
        case SyncKind::cloud: {
            const CloudAccount account = co_await cloudAccount(receiving);
            const std::optional<QString> folderId = co_await ensureCloudFolder(account, receiving.location(), folder, run);
            CloudOperation operation;
            followCloudProgress(run, operation);
            // Declared after the operation, so it is destroyed first and does not outlive what it
            // refers to.
            SyncCancelHook hook(run, operation);
            co_await env_.cloud->upload(account, fetched.file, folderId, fileName, operation);
            *bytes = run.fileBytesTotal;
            break;
        }
        case SyncKind::nas: {
            const NasAccount account = co_await nasAccount(receiving);
            const QString folderPath = co_await ensureNasFolder(account, receiving.location(), folder, run);
            const QString targetPath = nasJoinFor(account, folderPath, fileName);
            NasOperation operation(syncNasProgress(run));
            SyncCancelHook hook(run, operation);
            // The pass chose the name from the scan of this side, in any letter case.
            co_await env_.nas->upload(account, fetched.file, targetPath, operation, NasNameCheck::exactBeforeRename);
            *bytes = run.fileBytesTotal;
            break;
        }
        case SyncKind::photos:
            throw InvalidInputError(QStringLiteral("Photo library cannot be a sync target."));
        case SyncKind::local:
            // Only this branch sets a stamp; cloud and NAS deliveries return nullopt.
            result = co_await copyToLocal(fetched, file.size, receiving, folder, fileName, run, bytes);
            break;
        }
    }
    co_return result;
}

QCoro::Task<std::optional<QString>> SyncEngine::deliver(SyncEndpoint giving, SyncFile file, SyncEndpoint receiving,
                                                        QString name, SyncRun& run)
{
    // With two delays there are at most three attempts: the failures of attempts 0 and 1 wait for
    // retryDelays[0] and retryDelays[1], and that of attempt 2 is thrown on.
    for (size_t attempt = 0;; ++attempt) {
        // Kept outside the handler, because C++ permits no co_await inside a catch block and the
        // retry has to wait.
        std::exception_ptr failure;
        try {
            // The bytes of this file: others may be under way beside it.
            qint64 bytes = 0;
            std::optional<QString> stamp = co_await copyCounted(giving, file, receiving, name, run, &bytes);
            run.finishedBytes += bytes;
            co_return stamp;
        } catch (...) {
            failure = std::current_exception();
        }
        const QString code = syncFailureCode(failure);
        if (run.cancelled || run.interruption || attempt >= env_.retryDelays.size()
            || (code != QLatin1String("unreachable") && code != QLatin1String("incomplete")))
            std::rethrow_exception(failure);
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(env_.retryDelays[attempt]);
        co_await timer;
        co_await run.check();
        // The earlier attempt may have arrived after all: then it is the delivery.
        const SyncScan again = co_await scan(receiving, run);
        if (const SyncFile* there = again.find(name)) {
            // The failed attempt returned no stamp, so the scan's is used. A missing file or other
            // content leads to the next attempt.
            if (co_await sameContent(giving, file, receiving, *there, run))
                co_return there->stamp;
        }
    }
}

} // namespace tandelo
