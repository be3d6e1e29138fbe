#pragma once

// The parts of a sync run that read and write the sides: scanning a side into stamps, fetching
// and hashing its files, delivering a file without ever replacing one, and the passes that
// decide what travels under which name.

#include "data/cloud/cloud_service.h"
#include "data/nas/nas_service.h"
#include "data/sync/sync_connectivity.h"
#include "data/sync/sync_records.h"
#include "data/sync/sync_repository.h"
#include "protocol/services.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tandelo {

// One scanned file.
struct SyncFile {
    // Relative to the side's folder, "/" between components, no leading "/".
    QString path;
    QString stamp;
    qint64 size = 0;
    // What a fetch reads: the local file's absolute path, or the listed NAS or cloud item.
    std::variant<QString, NasItem, CloudItem> item;
};

// A side read into one flat list, in the order the walk met each file.
class SyncScan {
public:
    void add(SyncFile file);
    const SyncFile* find(const QString& path) const;
    const std::vector<SyncFile>& files() const { return files_; }
    qsizetype size() const { return qsizetype(files_.size()); }

private:
    std::vector<SyncFile> files_;
    QHash<QString, qsizetype> index_;
};

// A file as a local file; `temporary` when it is a download that the caller deletes.
struct SyncFetched {
    QString file;
    bool temporary = false;
};

// What the engine uses of the program, injectable for tests.
struct SyncEnvironment {
    std::shared_ptr<NasService> nas;
    std::shared_ptr<CloudService> cloud;
    // Waits before the second and the third attempt of a delivery.
    std::vector<std::chrono::milliseconds> retryDelays{std::chrono::seconds(2), std::chrono::seconds(8)};
    // The program's own folders, which sync never reads or writes.
    std::function<QStringList()> privateFolders;
    // The clock of the conflict copies' names.
    std::function<QDateTime()> nowUtc;
    // Hashing jobs of a local scan under way at once (each job a run of files).
    int hashesAtOnce = 8;
    // Small files between two local folders copied at once during a pass.
    int deliveriesAtOnce = 8;
    // Small local files sent to an SFTP or SMB server at once during a pass, each over a
    // connection of its own.
    int serverDeliveriesAtOnce = 8;
    // The network the Wi-Fi rule reads (none: the system's, made on first use).
    std::shared_ptr<SyncConnectivity> connectivity;
    // The peers a required peer is looked for among; none: such a profile never runs.
    std::shared_ptr<DiscoveryService> discovery;
};

// Counters and hooks a pass shares with its run.
struct SyncPassState {
    int copied = 0;
    int conflicts = 0;
    int failed = 0;
    std::optional<QString> firstFailure;
    int sinceCheckpoint = 0;
    std::function<QCoro::Task<void>()> checkpoint;
    // Told of every path a pass sets in a working baseline.
    std::function<void(const SyncBaseline& baseline, const QString& path)> baselineChanged;
    // Awaited before every file; what it throws ends the run.
    std::function<QCoro::Task<void>()> gate;
};

// Limits of a scan.
inline constexpr int kSyncMaxDepth = 32;
inline constexpr int kSyncMaxFiles = 100'000;
// A local copy goes in steps of this many bytes, with the run's checks between them.
inline constexpr qint64 syncCopyChunk = 8 << 20;

class SyncEngine {
public:
    explicit SyncEngine(SyncEnvironment environment);

    const SyncEnvironment& environment() const { return env_; }

    // Scanning.
    QCoro::Task<SyncScan> scan(SyncEndpoint side, SyncRun& run, std::optional<SyncMediaSet> media = std::nullopt);
    QCoro::Task<SyncFetched> fetch(SyncEndpoint side, SyncFile file, SyncRun& run);
    // "size:sha256" of a NAS or cloud file, through a download that never stays.
    QCoro::Task<QString> hashRemote(SyncEndpoint side, SyncFile file, SyncRun& run);
    QCoro::Task<NasAccount> nasAccount(SyncEndpoint side);
    QCoro::Task<CloudAccount> cloudAccount(SyncEndpoint side);

    // Delivery: the new file's stamp, or none when the receiving side gives none at delivery.
    QCoro::Task<std::optional<QString>> deliver(SyncEndpoint giving, SyncFile file, SyncEndpoint receiving, QString name,
                                                SyncRun& run);
    QCoro::Task<std::optional<QString>> copy(SyncEndpoint giving, SyncFile file, SyncEndpoint receiving, QString name,
                                             SyncRun& run);
    static QString ensureLocalFolder(const QString& base, const QString& relative);
    QCoro::Task<QString> ensureNasFolder(NasAccount account, QString root, QString relative, SyncRun& run);
    // The innermost folder's id; none for the drive's top folder.
    QCoro::Task<std::optional<QString>> ensureCloudFolder(CloudAccount account, QString rootId, QString relative,
                                                          SyncRun& run);
    // The backup folder inside a NAS or cloud side, made when missing.
    QCoro::Task<SyncEndpoint> folderInside(SyncEndpoint side, SyncRun& run);

    // Change detection.
    QCoro::Task<bool> sameContent(SyncEndpoint a, SyncFile fileA, SyncEndpoint b, SyncFile fileB, SyncRun& run);
    // One pass from the giving side to the receiving side over the giving side's changed paths.
    QCoro::Task<void> pass(SyncEndpoint giving, SyncEndpoint receiving, QStringList changed, const SyncScan& givingScan,
                           const SyncScan& receivingScan, SyncBaseline& givingBaseline, SyncBaseline& receivingBaseline,
                           QHash<QString, std::optional<QString>>& deliveries, QSet<QString>& failed, SyncPassState& state,
                           SyncRun& run);
    QCoro::Task<SyncBaseline> finalBaseline(SyncEndpoint side, SyncScan scan, SyncBaseline stored,
                                            QHash<QString, std::optional<QString>> deliveries, QSet<QString> failed,
                                            SyncRun& run);

    // The private folders that exist, links resolved.
    QStringList resolvedPrivateFolders() const;

    // Between these, the NAS folders a run found or made are not listed again for its later
    // files (a folder that goes in the meantime fails the files written into it).
    void beginRun(const SyncRun& run);
    void endRun(const SyncRun& run);

private:
    struct LocalWalk;
    struct RemoteWalk;
    QCoro::Task<void> walkLocal(LocalWalk& walk, QString folder, int level, QString relative);
    QCoro::Task<void> walkNas(RemoteWalk& walk, NasConnection& connection, QString path, int level, QString relative);
    QCoro::Task<void> walkCloud(RemoteWalk& walk, CloudAccount account, QString folderId, int level, QString relative);
    QCoro::Task<void> record(RemoteWalk& walk, SyncFile& file);
    QCoro::Task<std::optional<QString>> copyToLocal(SyncFetched fetched, qint64 size, SyncEndpoint receiving,
                                                    QString folder, QString fileName, SyncRun& run, qint64* bytes);
    // `copy`, telling the bytes it carried.
    QCoro::Task<std::optional<QString>> copyCounted(SyncEndpoint giving, SyncFile file, SyncEndpoint receiving,
                                                    QString name, SyncRun& run, qint64* bytes);
    // How many small files a pass from `giving` to `receiving` keeps under way at once.
    QCoro::Task<int> deliveriesAtOnce(SyncEndpoint giving, SyncEndpoint receiving);

    SyncEnvironment env_;
    // Per run under way: account, root and relative folder -> the folder's path, once made (or
    // while it is being made).
    QHash<const SyncRun*, QHash<QString, QFuture<QString>>> nasFolders_;
};

// A name a scan can record and a delivery can write: not empty, "." or "..", no "/", "\" or
// control character, not one of the program's own part files.
bool syncValidComponent(const QString& name);
// The program's own part and staging files: ".tandelo-<something>.part" or ".new".
bool syncOwnTemporary(const QString& name);
// A path through the transfer engine's bookkeeping files or the versions folder.
bool syncIsRecord(const QString& path);
bool syncIsMedia(const QString& path, const SyncMediaSet& media);
// A digest stamp: "<size>:<64 lower-case hex digits>".
bool syncIsDigestStamp(const QString& stamp);
// The version text of a listing says nothing about the content.
bool syncVersionSaysNothing(const std::optional<QString>& version);
// The program's support, temporary and cache folders on this system.
QStringList syncSystemPrivateFolders();
// `path` is `folder` or lies inside it, compared component-wise with "/" (letter case counts).
bool syncWithin(const QString& path, const QString& folder);
// True for a run's cancel; with `alsoTransfers` also for a NAS or cloud transfer's own cancel.
bool syncCancelledBy(std::exception_ptr error, bool alsoTransfers);

// The length and SHA-256 of a regular local file (links not followed), read in full; blocking,
// for the worker pool. Throws FileSystemException.
struct SyncLocalDigest {
    qint64 length = 0;
    QString hex;
    // "<length>:<hex>"
    QString stamp() const;
};
SyncLocalDigest syncLocalDigest(const QString& path);
// The same for a file open for reading at `fd` (read from its start; `path` names it in errors).
SyncLocalDigest syncLocalDigestOf(int fd, const QString& path);

// Paths of the scan whose stamp differs from the baseline's (a "*" entry counts as unchanged).
QStringList syncChanged(const SyncScan& scan, const SyncBaseline& baseline);
// The conflict copy's name for `path`: "<folder/base> (Tandelo <UTC time>[ n])<.ext>", the
// first that is not in `existing`.
QString syncVersioned(const QString& path, const QSet<QString>& existing, const QDateTime& nowUtc);
// Files of the scan that are conflict copies of `path`, in scan order.
std::vector<SyncFile> syncVersionsOf(const QString& path, const SyncScan& scan);

} // namespace tandelo
