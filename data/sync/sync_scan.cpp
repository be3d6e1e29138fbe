/*
 * Lists one side of a sync pair as relative paths with stamps, and fetches single files from it.
 * SyncEngine::scan picks the walk by the kind of side: local folders are listed off the event loop
 * and their files hashed in batches, while NAS and cloud walks take the server's stamp and
 * download a file for hashing where that stamp says nothing. The walks share the name rules, the
 * limits and run.check(), and fill a SyncScan that finds files by path. Their state lives in
 * scan's frame and is passed down by reference, so nested walks are awaited before scan returns.
 */
#include "data/sync/sync_engine.h"
#include "data/sync/sync_transfer_hooks.h"

#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

namespace {

// The local and NAS walks skip this folder by name. The cloud walk enters it, and its files then
// fall out through syncIsRecord.
const QString versionsFolder = QStringLiteral(".tandelo-versions");

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// At the top the relative part is empty, and the path must not start with a slash: "a.txt", then
// "deep/b.txt".
QString joinRelative(const QString& relative, const QString& name)
{
    return relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
}

// A delivery's local part file: "." + name + ".tandelo-" + 24-character id + ".part".
bool isLocalPartFile(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.tandelo-[A-Za-z0-9_-]{24}\\.part$"));
    return pattern.match(name).hasMatch();
}

// The size is the one seen while listing and serves to fill the batches; the length that is
// recorded comes from the hashing.
struct LocalEntry {
    QString name;
    engine_files::EntryType type;
    qint64 size = 0;
};

// Expects the result of lstat, so a link shows up as other and the walk passes it by.
engine_files::EntryType typeOf(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return engine_files::EntryType::file;
    if (S_ISDIR(st.st_mode))
        return engine_files::EntryType::directory;
    return engine_files::EntryType::other;
}

// The folder's entries in the order the file system lists them, links not followed. Part files
// that a killed run left behind are removed on the way: a live writer holds a lock on its part
// file, so only those whose writer is gone can be locked here.
std::vector<LocalEntry> listLocal(const QString& folder)
{
    std::vector<LocalEntry> entries;
    for (const QString& name : engine_files::listNames(folder)) {
        const QString full = folder + QLatin1Char('/') + name;
        struct stat st {};
        if (::lstat(native(full).constData(), &st) != 0)
            continue;  // gone since the listing
        const auto type = typeOf(st);
        if (type == engine_files::EntryType::file && isLocalPartFile(name)) {
            // O_NOFOLLOW makes the open fail if a link has taken the file's place since lstat.
            const int fd = ::open(native(full).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0) {
                // LOCK_NB returns at once when a writer still holds the lock; without it the scan
                // would wait for that delivery to end. Closing the descriptor gives the lock back.
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                    ::unlink(native(full).constData());
                ::close(fd);
            }
            // Left out of the listing whether or not it could be removed.
            continue;
        }
        entries.push_back({name, type, qint64(st.st_size)});
    }
    return entries;
}

struct LocalHash {
    qint64 length = -1;
    QString hex;
    std::exception_ptr error;
};

// Files hashed one after another in one job of the pool, so that a run of small files costs one
// hand-over for many files; several jobs run at once.
QFuture<std::vector<LocalHash>> startLocalHashes(QStringList paths)
{
    return QtConcurrent::run(engine_files::ioPool(), [paths = std::move(paths)] {
        std::vector<LocalHash> outcomes(size_t(paths.size()));
        for (qsizetype i = 0; i < paths.size(); ++i) {
            LocalHash& outcome = outcomes[size_t(i)];
            // An error is kept with its own file, so the others of the job still get their result.
            // settleOne throws it again in the order of the walk.
            try {
                const SyncLocalDigest digest = syncLocalDigest(paths[i]);
                outcome.length = digest.length;
                outcome.hex = digest.hex;
            } catch (...) {
                outcome.error = std::current_exception();
            }
        }
        return outcomes;
    });
}

// canonicalFilePath is empty for a path that does not exist, and callers take the empty string as
// "not there".
QString resolved(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical;
}

[[noreturn]] void tooDeep() { throw StateError(QStringLiteral("Folder nesting too deep.")); }
[[noreturn]] void tooMany() { throw StateError(QStringLiteral("Too many files in sync source.")); }

// A Google document is stored as its PDF export.
QString cloudName(const CloudItem& item)
{
    return item.isGoogleDocument() ? item.name() + QStringLiteral(".pdf") : item.name();
}

// Base and extension as the conflict copies and the cloud's duplicate names split a name.
std::pair<QString, QString> splitExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without a dot, or with its one dot in front as in ".profile", has no extension and
    // stays whole.
    if (dot <= 0)
        return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

} // namespace

// --- SyncScan

void SyncScan::add(SyncFile file)
{
    // The size before the push is the position of the new file, and the path has to be read before
    // the file is moved from. Both need this line to come first.
    index_.insert(file.path, qsizetype(files_.size()));
    files_.push_back(std::move(file));
}

const SyncFile* SyncScan::find(const QString& path) const
{
    const auto it = index_.constFind(path);
    return it == index_.cend() ? nullptr : &files_[size_t(*it)];
}

// --- names

bool syncOwnTemporary(const QString& name)
{
    // Wider than isLocalPartFile: the id may have another length, the leading dot may be missing,
    // and .new counts too. Such names are skipped by the scans, but just the narrower form is
    // deleted.
    static const QRegularExpression pattern(QStringLiteral("\\.tandelo-[^/]+\\.(part|new)$"));
    return pattern.match(name).hasMatch();
}

// For a single name, not a path. Remote names pass through here before they become part of a
// relative path, so a name like "a/b" or ".." cannot lead out of the folder.
bool syncValidComponent(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            return false;
    return !syncOwnTemporary(name);
}

// Looks at whole components at every depth: "x/.partial/y" is a record, "x/my.partial" is not.
bool syncIsRecord(const QString& path)
{
    static const QSet<QString> records{QStringLiteral(".history.json"), QStringLiteral(".outgoing.json"),
                                       QStringLiteral(".outgoing.json.tmp"), QStringLiteral(".partial"),
                                       versionsFolder};
    for (const QString& component : path.split(QLatin1Char('/')))
        if (records.contains(component))
            return true;
    return false;
}

// The extension is taken in lower case, so IMG.HEIC counts as a photo. With a dot in a folder
// alone, as in "a.b/c", the text after it is "b/c", which is in neither set.
bool syncIsMedia(const QString& path, const SyncMediaSet& media)
{
    static const QSet<QString> photos{"jpg",  "jpeg", "png", "gif", "heic", "heif", "webp", "tif", "tiff",
                                      "bmp",  "dng",  "cr2", "cr3", "nef",  "arw",  "raf",  "orf", "rw2"};
    static const QSet<QString> videos{"mp4", "mov", "m4v", "avi", "mkv", "webm", "3gp", "mts", "m2ts"};
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = path.mid(dot + 1).toLower();
    return (media.count(SyncMedia::photos) && photos.contains(extension))
        || (media.count(SyncMedia::videos) && videos.contains(extension));
}

// The form the local scan writes: the length in bytes, a colon and 64 lower-case hex digits.
bool syncIsDigestStamp(const QString& stamp)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+:[0-9a-f]{64}$"));
    return pattern.match(stamp).hasMatch();
}

// Stamps that would look the same before and after a change. For such a file the walks compute a
// digest of the content instead.
bool syncVersionSaysNothing(const std::optional<QString>& version)
{
    return !version || version->isEmpty() || *version == QLatin1String(":") || *version == QLatin1String("0")
        || *version == QLatin1String(":0");
}

QStringList syncSystemPrivateFolders()
{
    // The support folder, the folder the program's temporary downloads land in, and the cache.
    QStringList folders;
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!support.isEmpty())
        folders << support;
    if (!cache.isEmpty())
        folders << cache + QStringLiteral("/transfers") << cache;
    return folders;
}

// The slash is added before comparing, so "/a/bc" does not count as lying within "/a/b". The
// comparison is by text; links have to be resolved beforehand.
bool syncWithin(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (path == folder)
        return true;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

// --- engine

SyncEngine::SyncEngine(SyncEnvironment environment) : env_(std::move(environment))
{
    // Fills in what the caller left out, so the rest of the engine can call both functions without
    // a check.
    if (!env_.privateFolders)
        env_.privateFolders = syncSystemPrivateFolders;
    if (!env_.nowUtc)
        env_.nowUtc = [] { return QDateTime::currentDateTimeUtc(); };
    env_.hashesAtOnce = std::max(1, env_.hashesAtOnce);
}

// Resolved again at each call, and folders that do not exist are dropped. The result can be
// compared with the walk's paths, which have their links resolved as well.
QStringList SyncEngine::resolvedPrivateFolders() const
{
    QStringList out;
    for (const QString& folder : env_.privateFolders()) {
        const QString r = resolved(folder);
        if (!r.isEmpty())
            out << r;
    }
    return out;
}

// The account is looked up afresh for each scan or fetch, so one that was removed in the meantime
// ends the work with an error. An SMB 2 account is refused here, before a connection is made.
QCoro::Task<NasAccount> SyncEngine::nasAccount(SyncEndpoint side)
{
    if (!env_.nas)
        throw StateError(QStringLiteral("NAS account was removed."));
    const QList<NasAccount> accounts = co_await env_.nas->accounts();
    for (const NasAccount& account : accounts) {
        if (account.id() != side.accountId())
            continue;
        if (account.protocol() == NasProtocol::smb2)
            throw StateError(QStringLiteral("Sync requires encrypted NAS transport. Use SMB 3, SFTP, or HTTPS WebDAV."));
        co_return account;
    }
    throw StateError(QStringLiteral("NAS account was removed."));
}

QCoro::Task<CloudAccount> SyncEngine::cloudAccount(SyncEndpoint side)
{
    if (!env_.cloud)
        throw StateError(QStringLiteral("Cloud account was removed."));
    const QList<CloudAccount> accounts = co_await env_.cloud->accounts();
    for (const CloudAccount& account : accounts)
        if (account.id() == side.accountId())
            co_return account;
    throw StateError(QStringLiteral("Cloud account was removed."));
}

// --- local walk

struct SyncEngine::LocalWalk {
    SyncRun& run;
    QString root;  // links resolved
    QStringList privateFolders;
    std::optional<SyncMediaSet> media;
    int hashesAtOnce;
    SyncScan scan;
    // Counts files when they are met, as `scan` lags behind by whatever is still being hashed.
    int met = 0;
    // Files gathered into one hashing job until it holds enough bytes or names.
    struct Batch {
        QStringList relatives;
        QStringList fulls;
        qint64 bytes = 0;
        QFuture<std::vector<LocalHash>> hashes;
    };
    // 8,388,608 bytes or 64 names, whichever comes first. The check follows the adding, so one
    // file of 10 MB makes a full batch by itself, and 64 files of 1 KB make one by their number.
    static constexpr qint64 batchBytes = 8 << 20;
    static constexpr qsizetype batchFiles = 64;
    Batch gathering;
    std::deque<Batch> pending;

    void add(const QString& relative, const QString& full, qint64 size)
    {
        gathering.relatives << relative;
        gathering.fulls << full;
        gathering.bytes += size;
    }
    bool batchFull() const { return gathering.bytes >= batchBytes || gathering.fulls.size() >= batchFiles; }
    void submit()
    {
        // Happens in settleAll when the last file had just filled a batch, or when the folder
        // holds nothing to hash.
        if (gathering.fulls.isEmpty())
            return;
        gathering.hashes = startLocalHashes(gathering.fulls);
        pending.push_back(std::move(gathering));
        gathering = Batch();
    }
    // Records the files of the oldest job under way once it is done, in the walk's order.
    QCoro::Task<void> settleOne()
    {
        // Taken off the queue before the wait, so the front is already the next job when this one
        // is recorded.
        Batch next = std::move(pending.front());
        pending.pop_front();
        const std::vector<LocalHash> outcomes = co_await next.hashes;
        for (size_t i = 0; i < outcomes.size(); ++i) {
            const LocalHash& outcome = outcomes[i];
            if (outcome.error)
                std::rethrow_exception(outcome.error);
            // The length is that of the bytes that were hashed, not the listed size, so the two
            // halves of the stamp belong together even if the file grew after the listing.
            scan.add(SyncFile{next.relatives[qsizetype(i)],
                              QString::number(outcome.length) + QLatin1Char(':') + outcome.hex, outcome.length,
                              next.fulls[qsizetype(i)]});
        }
    }
    // The last batch is seldom full and is handed over here; without this call the files in it
    // would be missing from the scan.
    QCoro::Task<void> settleAll()
    {
        submit();
        while (!pending.empty())
            co_await settleOne();
    }
    ~LocalWalk()
    {
        // A scan that fails leaves no hash running on files it no longer owns.
        for (Batch& batch : pending)
            batch.hashes.waitForFinished();
    }
};

// Folder and relative path are taken by value, since the coroutine uses them after it was
// suspended. The walk is shared by all levels and belongs to scan.
QCoro::Task<void> SyncEngine::walkLocal(LocalWalk& walk, QString folder, int level, QString relative)
{
    if (level > kSyncMaxDepth)
        tooDeep();
    auto list = [folder] { return listLocal(folder); };
    auto listing = engine_files::offLoop(std::move(list));
    const std::vector<LocalEntry> entries = co_await std::move(listing);
    for (const LocalEntry& entry : entries) {
        // Asked before each entry, so a run can be stopped inside a large folder too.
        co_await walk.run.check();
        if (entry.type == engine_files::EntryType::other || entry.type == engine_files::EntryType::missing)
            continue;  // links (never followed) and whatever is neither file nor folder
        if (!syncValidComponent(entry.name) || entry.name == versionsFolder)
            continue;
        const QString path = joinRelative(relative, entry.name);
        const QString full = walk.root + QLatin1Char('/') + path;
        if (entry.type == engine_files::EntryType::directory) {
            // Matches as plain text because the root is resolved and links below it are not
            // followed, so `full` holds no link.
            if (walk.privateFolders.contains(full))
                continue;
            co_await walkLocal(walk, full, level + 1, path);
            continue;
        }
        if (walk.media && !syncIsMedia(path, *walk.media))
            continue;
        if (syncIsRecord(path))
            continue;  // never recorded: no need to read it
        // Checked before the file is handed over, so a tree that is too large ends the walk early.
        if (walk.met >= kSyncMaxFiles)
            tooMany();
        ++walk.met;
        walk.add(path, full, entry.size);
        if (walk.batchFull()) {
            walk.submit();
            // With a limit of 4, handing over the fourth job makes the walk wait for the oldest.
            // This also bounds the names and digests held in memory.
            if (qsizetype(walk.pending.size()) >= walk.hashesAtOnce)
                co_await walk.settleOne();
        }
    }
}

// --- remote walks

struct SyncEngine::RemoteWalk {
    SyncEndpoint side;
    SyncRun& run;
    SyncScan scan;
};

// Moves from the file, so a caller must not use it afterwards. The limit is tested before adding:
// a scan that holds kSyncMaxFiles takes no further one.
QCoro::Task<void> SyncEngine::record(RemoteWalk& walk, SyncFile& file)
{
    if (syncIsRecord(file.path))
        co_return;
    if (walk.scan.size() >= kSyncMaxFiles)
        tooMany();
    walk.scan.add(std::move(file));
}

// Works on the one connection that scan opened, folder by folder; scan closes it after the
// outermost call has ended.
QCoro::Task<void> SyncEngine::walkNas(RemoteWalk& walk, NasConnection& connection, QString path, int level,
                                      QString relative)
{
    if (level > kSyncMaxDepth)
        tooDeep();
    const QList<NasItem> items = co_await connection.list(path);
    for (const NasItem& item : items) {
        co_await walk.run.check();
        if (!syncValidComponent(item.name()) || item.name() == versionsFolder)
            continue;
        const QString rel = joinRelative(relative, item.name());
        if (item.isFolder()) {
            const QString next = item.path();
            co_await walkNas(walk, connection, next, level + 1, rel);
            continue;
        }
        SyncFile file{rel, QString(), item.size(), item};
        // Tested before the stamp, as hashRemote would download the whole file for a path that
        // record then drops.
        if (syncIsRecord(rel))
            continue;
        if (syncVersionSaysNothing(item.stamp()))
            file.stamp = co_await hashRemote(walk.side, file, walk.run);
        else
            file.stamp = QString::number(item.size()) + QLatin1Char(':') + item.stamp();
        co_await record(walk, file);
    }
}

QCoro::Task<void> SyncEngine::walkCloud(RemoteWalk& walk, CloudAccount account, QString folderId, int level,
                                        QString relative)
{
    if (level > kSyncMaxDepth)
        tooDeep();
    // An empty id is passed on as no value, not as a folder with an empty name.
    const std::optional<QString> folder = folderId.isEmpty() ? std::nullopt : std::optional<QString>(folderId);
    QList<CloudItem> items = co_await env_.cloud->list(account, folder);
    // Sorted because numbers are given out in this order. The sort is stable, so items of equal
    // name keep the order in which the cloud listed them.
    std::stable_sort(items.begin(), items.end(),
                     [](const CloudItem& a, const CloudItem& b) { return a.name() < b.name(); });
    QSet<QString> used;
    for (const CloudItem& item : items) {
        co_await walk.run.check();
        if (!syncValidComponent(item.name()))
            continue;
        QString name = cloudName(item);
        // A cloud folder may hold several items of one name, but a path has to be unique. Three
        // files "a.txt" become "a.txt", "a (2).txt" and "a (3).txt". A Google document "Plan" and
        // a file "Plan.pdf" collide too: the document sorts first and gets "Plan.pdf", the file
        // "Plan (2).pdf".
        if (used.contains(name)) {
            const auto [base, extension] = splitExtension(name);
            for (int n = 2;; ++n) {
                const QString candidate = base + QStringLiteral(" (%1)").arg(n) + extension;
                if (!used.contains(candidate)) {
                    name = candidate;
                    break;
                }
            }
        }
        // Folders enter their names here as well, so a file cannot end up with the path of a
        // folder beside it.
        used.insert(name);
        const QString rel = joinRelative(relative, name);
        if (item.isFolder()) {
            const QString next = item.id();
            co_await walkCloud(walk, account, next, level + 1, rel);
            continue;
        }
        if (syncIsRecord(rel))
            continue;
        SyncFile file{rel, QString(), item.size(), item};
        if (syncVersionSaysNothing(item.stamp()))
            file.stamp = co_await hashRemote(walk.side, file, walk.run);
        else
            file.stamp = QString::number(item.size()) + QLatin1Char(':') + *item.stamp();
        co_await record(walk, file);
    }
}

// An error in a walk leaves as an exception and no partial scan is returned. Files missing from a
// partial one would look like deleted files.
QCoro::Task<SyncScan> SyncEngine::scan(SyncEndpoint side, SyncRun& run, std::optional<SyncMediaSet> media)
{
    switch (side.kind()) {
    case SyncKind::local: {
        // The second test follows links, so a chosen folder may itself be a link to a folder,
        // although links below it are skipped.
        if (engine_files::entryType(side.location()) != engine_files::EntryType::directory
            && !QFileInfo(side.location()).isDir())
            throw FileSystemException(QStringLiteral("Folder unavailable: %1").arg(side.location()));
        const QString root = resolved(side.location());
        if (root.isEmpty())
            throw FileSystemException(QStringLiteral("Folder unavailable: %1").arg(side.location()));
        LocalWalk walk{run, root, resolvedPrivateFolders(), media, env_.hashesAtOnce, {}, 0, {}, {}};
        const QString top;
        co_await walkLocal(walk, root, 0, top);
        co_await walk.settleAll();
        co_return std::move(walk.scan);
    }
    case SyncKind::nas: {
        const NasAccount account = co_await nasAccount(side);
        std::unique_ptr<NasConnection> connection = co_await env_.nas->connect(account);
        RemoteWalk walk{side, run, {}};
        // Keeps the error until the connection is closed, so it is closed after a failed walk as
        // well.
        std::exception_ptr failure;
        try {
            const QString top;
            const QString start = side.location();
            co_await walkNas(walk, *connection, start, 0, top);
        } catch (...) {
            failure = std::current_exception();
        }
        connection->close();
        if (failure)
            std::rethrow_exception(failure);
        co_return std::move(walk.scan);
    }
    case SyncKind::cloud: {
        const CloudAccount account = co_await cloudAccount(side);
        RemoteWalk walk{side, run, {}};
        const QString top;
        const QString start = side.location();
        co_await walkCloud(walk, account, start, 0, top);
        co_return std::move(walk.scan);
    }
    case SyncKind::photos:
        break;
    }
    // Reached by the photo library alone: the run counts as skipped, not as failed.
    throw SyncSkipped(QStringLiteral("mobileOnly"));
}

// --- fetching

QCoro::Task<SyncFetched> SyncEngine::fetch(SyncEndpoint side, SyncFile file, SyncRun& run)
{
    co_await run.check();
    switch (side.kind()) {
    case SyncKind::local:
        // The flag tells a local original (false) from a downloaded copy (true). The item has to
        // come from a scan of the same kind of side, or std::get throws.
        co_return SyncFetched{std::get<QString>(file.item), false};
    case SyncKind::nas: {
        const NasAccount account = co_await nasAccount(side);
        NasOperation operation(syncNasProgress(run));
        // Declared after the operation and therefore destroyed before it, so the hook does not
        // outlive what it refers to. It stays in place during the download.
        SyncCancelHook hook(run, operation);
        const QString path = co_await env_.nas->download(account, std::get<NasItem>(file.item), operation);
        co_return SyncFetched{path, true};
    }
    case SyncKind::cloud: {
        const CloudAccount account = co_await cloudAccount(side);
        CloudOperation operation;
        followCloudProgress(run, operation);
        SyncCancelHook hook(run, operation);
        const QString path = co_await env_.cloud->download(account, std::get<CloudItem>(file.item), operation);
        co_return SyncFetched{path, true};
    }
    case SyncKind::photos:
        break;
    }
    throw InvalidInputError(QStringLiteral("The photo library is not available on this device."));
}

// Gives a remote file the same form of stamp as a local one, at the price of a full download in
// each scan.
QCoro::Task<QString> SyncEngine::hashRemote(SyncEndpoint side, SyncFile file, SyncRun& run)
{
    const SyncFetched fetched = co_await fetch(side, file, run);
    // Lives until the coroutine ends, so it still guards the fetched copy while the digest is
    // read.
    SyncFetchedGuard guard(fetched);
    const QString path = fetched.file;
    // Takes its own copy of the path, as it runs away from the event loop.
    auto work = [path] { return syncLocalDigest(path).stamp(); };
    auto task = engine_files::offLoop(std::move(work));
    const QString stamp = co_await std::move(task);
    co_return stamp;
}

} // namespace tandelo
