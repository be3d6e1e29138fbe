#include "data/sync/sync_engine.h"

#include "data/nas/wake.h"
#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QFile>
#include <QRegularExpression>

#include <deque>

namespace tandelo {

namespace {

// Folder part (up to and including the last "/"), base and extension of a path's last name;
// a name whose only "." is its first character is all base.
struct PathParts {
    QString folder;
    QString base;
    QString extension;
};

PathParts splitPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    PathParts parts;
    parts.folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        parts.base = name;
    } else {
        parts.base = name.left(dot);
        parts.extension = name.mid(dot);
    }
    return parts;
}

QString timeText(const QDateTime& nowUtc)
{
    QString text = nowUtc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
    text.replace(QLatin1Char(':'), QLatin1Char('-'));
    text.replace(QLatin1Char('.'), QLatin1Char('-'));
    return text;
}

} // namespace

QStringList syncChanged(const SyncScan& scan, const SyncBaseline& baseline)
{
    QStringList changed;
    for (const SyncFile& file : scan.files()) {
        const auto it = baseline.constFind(file.path);
        if (it == baseline.cend() || (*it != QLatin1String("*") && *it != file.stamp))
            changed << file.path;
    }
    return changed;
}

QString syncVersioned(const QString& path, const QSet<QString>& existing, const QDateTime& nowUtc)
{
    const PathParts parts = splitPath(path);
    const QString time = timeText(nowUtc);
    for (int i = 1; i <= 9999; ++i) {
        const QString candidate = parts.folder + parts.base + QStringLiteral(" (Tandelo ") + time
            + (i == 1 ? QString() : QStringLiteral(" %1").arg(i)) + QLatin1Char(')') + parts.extension;
        if (!existing.contains(candidate))
            return candidate;
    }
    throw StateError(QStringLiteral("Could not allocate a safe version name."));
}

std::vector<SyncFile> syncVersionsOf(const QString& path, const SyncScan& scan)
{
    const PathParts parts = splitPath(path);
    const QRegularExpression pattern(
        QLatin1Char('^') + QRegularExpression::escape(parts.folder + parts.base) + QStringLiteral(" \\(Tandelo [^/]*\\)")
            + QRegularExpression::escape(parts.extension) + QLatin1Char('$'),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<SyncFile> out;
    for (const SyncFile& file : scan.files())
        if (pattern.match(file.path).hasMatch())
            out.push_back(file);
    return out;
}

QCoro::Task<bool> SyncEngine::sameContent(SyncEndpoint a, SyncFile fileA, SyncEndpoint b, SyncFile fileB, SyncRun& run)
{
    if (fileA.stamp == fileB.stamp && syncIsDigestStamp(fileA.stamp))
        co_return true;
    if (fileA.size != 0 && fileB.size != 0 && fileA.size != fileB.size)
        co_return false;
    std::optional<SyncFetched> first;
    std::optional<SyncFetched> second;
    std::exception_ptr failure;
    bool same = false;
    try {
        first = co_await fetch(a, fileA, run);
        second = co_await fetch(b, fileB, run);
        const QString pathA = first->file;
        const QString pathB = second->file;
        auto lengths = [pathA, pathB] {
            return std::pair(engine_files::regularFileLength(pathA), engine_files::regularFileLength(pathB));
        };
        auto lengthTask = engine_files::offLoop(std::move(lengths));
        const auto [lengthA, lengthB] = co_await std::move(lengthTask);
        if (lengthA == lengthB) {
            // Both read at once, each on a worker of its own.
            auto hashA = engine_files::startHash(pathA);
            auto hashB = engine_files::startHash(pathB);
            const engine_files::HashOutcome outcomeA = co_await hashA;
            const engine_files::HashOutcome outcomeB = co_await hashB;
            if (outcomeA.error)
                std::rethrow_exception(outcomeA.error);
            if (outcomeB.error)
                std::rethrow_exception(outcomeB.error);
            same = outcomeA.digest->hex() == outcomeB.digest->hex();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    for (const auto* fetched : {&first, &second})
        if (*fetched && (*fetched)->temporary)
            QFile::remove((*fetched)->file);
    if (failure)
        std::rethrow_exception(failure);
    co_return same;
}

namespace {

// One changed path of a pass, from the decision to its result.
struct PassItem {
    QString path;
    SyncFile file;
    bool conflict = false;
    std::optional<SyncFile> match;
    QString name;
    std::optional<QCoro::Task<std::optional<QString>>> delivery;
    std::optional<QString> stamp;
    std::exception_ptr failure;
};

} // namespace

QCoro::Task<int> SyncEngine::deliveriesAtOnce(SyncEndpoint giving, SyncEndpoint receiving)
{
    // A small local file is copied to another local folder in one step of the pool, or sent to
    // an SFTP or SMB server over a connection of its own, so several can be under way at once.
    // A WebDAV server may answer the listing of a folder in which other files are being renamed
    // with a broken document, so its files go one at a time, as do files from a remote side and
    // to a cloud drive.
    if (giving.kind() != SyncKind::local)
        co_return 1;
    if (receiving.kind() == SyncKind::local)
        co_return std::max(1, env_.deliveriesAtOnce);
    if (receiving.kind() != SyncKind::nas || !env_.nas)
        co_return 1;
    std::optional<NasProtocol> protocol;
    try {
        const NasAccount account = co_await nasAccount(receiving);
        protocol = account.protocol();
    } catch (...) {
        // Each file then fails on its own.
    }
    if (!protocol || *protocol == NasProtocol::webdav)
        co_return 1;
    co_return std::max(1, env_.serverDeliveriesAtOnce);
}

QCoro::Task<void> SyncEngine::pass(SyncEndpoint giving, SyncEndpoint receiving, QStringList changed,
                                   const SyncScan& givingScan, const SyncScan& receivingScan,
                                   SyncBaseline& givingBaseline, SyncBaseline& receivingBaseline,
                                   QHash<QString, std::optional<QString>>& deliveries, QSet<QString>& failed,
                                   SyncPassState& state, SyncRun& run)
{
    // Paths on the receiving side are looked up ignoring letter case.
    QHash<QString, const SyncFile*> byLowerCase;
    QSet<QString> receivingPaths;
    for (const SyncFile& file : receivingScan.files()) {
        byLowerCase.insert(file.path.toLower(), &file);
        receivingPaths.insert(file.path);
    }
    constexpr int checkpointEvery = 20;
    const int atOnce = co_await deliveriesAtOnce(giving, receiving);

    // Which file travels under which name, or which file on the other side it already is. Reads
    // only the scans made before the pass, so it can run ahead of earlier files' deliveries.
    auto decide = [&](PassItem& item) -> QCoro::Task<void> {
        const SyncFile* found = givingScan.find(item.path);
        if (!found)
            throw StateError(QStringLiteral("A changed file is missing from its scan."));
        item.file = *found;
        const SyncFile* there = byLowerCase.value(item.path.toLower(), nullptr);
        item.conflict = there != nullptr;
        if (there) {
            std::vector<SyncFile> candidates{*there};
            for (SyncFile& version : syncVersionsOf(item.path, receivingScan))
                candidates.push_back(std::move(version));
            for (const SyncFile& candidate : candidates) {
                if (co_await sameContent(giving, item.file, receiving, candidate, run)) {
                    item.match = candidate;
                    co_return;
                }
            }
        }
        item.name = there ? syncVersioned(item.path, receivingPaths, env_.nowUtc()) : item.path;
    };
    // The result of a delivery under way, or its failure.
    auto settle = [&](PassItem& item) -> QCoro::Task<void> {
        if (!item.delivery)
            co_return;
        QCoro::Task<std::optional<QString>> task = std::move(*item.delivery);
        item.delivery.reset();
        try {
            item.stamp = co_await std::move(task);
        } catch (...) {
            item.failure = std::current_exception();
        }
    };
    // What a handled file changes in the baselines and the counters.
    auto put = [&](SyncBaseline& baseline, const QString& path, const QString& stamp) {
        baseline.insert(path, stamp);
        if (state.baselineChanged)
            state.baselineChanged(baseline, path);
    };
    auto record = [&](const PassItem& item) {
        if (item.match) {
            put(receivingBaseline, item.match->path, item.match->stamp);
        } else {
            deliveries.insert(item.name, item.stamp);
            put(receivingBaseline, item.name, item.stamp.value_or(QStringLiteral("*")));
            if (item.conflict)
                ++state.conflicts;
            ++state.copied;
        }
        put(givingBaseline, item.path, item.file.stamp);
    };

    // Deliveries that have not ended yet. With as many under way as may go at once, the pass
    // waits for any one of them to end, so a file that takes longer than the others does not
    // hold the next ones back, and a checkpoint does not wait for the files after it; the
    // results are still taken in the order of the changed paths.
    int running = 0;
    detail::Wake ended;
    std::deque<PassItem> underWay;
    auto send = [&running, &ended](QCoro::Task<std::optional<QString>> delivery) -> QCoro::Task<std::optional<QString>> {
        struct Counted {
            int& running;
            detail::Wake& ended;
            ~Counted()
            {
                --running;
                ended.post();
            }
        };
        ++running;
        Counted counted{running, ended};
        std::optional<QString> stamp = co_await std::move(delivery);
        co_return stamp;
    };
    auto oldestEnded = [&] { return !underWay.front().delivery || underWay.front().delivery->isReady(); };
    // Once the run ends, what is still under way is waited for, and what arrived is recorded
    // (the failure path's checkpoint saves it).
    auto drain = [&]() -> QCoro::Task<void> {
        while (!underWay.empty()) {
            PassItem item = std::move(underWay.front());
            underWay.pop_front();
            co_await settle(item);
            if (!item.failure) {
                record(item);
                ++state.sinceCheckpoint;
            }
        }
    };
    // Takes the oldest file's outcome into the run, in the order of the changed paths.
    auto finishOldest = [&]() -> QCoro::Task<void> {
        PassItem item = std::move(underWay.front());
        underWay.pop_front();
        co_await settle(item);
        std::exception_ptr failure = item.failure;
        if (!failure) {
            try {
                record(item);
                if (++state.sinceCheckpoint >= checkpointEvery && state.checkpoint)
                    co_await state.checkpoint();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (failure) {
            const QString code = syncFailureCode(failure);
            if (run.cancelled || run.interruption || syncCancelledBy(failure, false) || isFatalSyncCode(code)) {
                co_await drain();
                std::rethrow_exception(failure);
            }
            ++state.failed;
            failed.insert(item.path);
            if (!state.firstFailure)
                state.firstFailure = code;
        }
        run.currentFile = item.path;
        ++run.filesDone;
        run.fileBytesDone = 0;
        run.fileBytesTotal = 0;
        if (run.onChange)
            run.onChange();
    };
    // Files started but not yet taken into the run, which a checkpoint does not hold yet: twice
    // as many as go at once, so the connections stay busy behind a slow one, and never more than
    // one checkpoint's worth.
    const int waitingAtMost = std::min(2 * atOnce, checkpointEvery);

    for (const QString& path : changed) {
        std::exception_ptr ending;
        try {
            co_await run.check();
            if (state.gate)
                co_await state.gate();
        } catch (...) {
            ending = std::current_exception();
        }
        if (ending) {
            co_await drain();
            std::rethrow_exception(ending);
        }
        PassItem item;
        item.path = path;
        try {
            co_await decide(item);
        } catch (...) {
            item.failure = std::current_exception();
        }
        const bool travels = !item.failure && !item.match;
        // A file of several chunks, whose progress and cancel follow that one file, goes alone.
        const bool alone = travels && (atOnce < 2 || item.file.size >= syncCopyChunk);
        if (alone) {
            // Everything before it is finished first.
            while (!underWay.empty())
                co_await finishOldest();
        }
        if (travels)
            item.delivery.emplace(send(deliver(giving, item.file, receiving, item.name, run)));
        underWay.push_back(std::move(item));
        for (;;) {
            if (!underWay.empty() && (alone || oldestEnded() || int(underWay.size()) > waitingAtMost))
                co_await finishOldest();
            else if (running >= atOnce)
                co_await ended.wait();
            else
                break;
        }
    }
    while (!underWay.empty())
        co_await finishOldest();
}

QCoro::Task<SyncBaseline> SyncEngine::finalBaseline(SyncEndpoint side, SyncScan scan, SyncBaseline stored,
                                                    QHash<QString, std::optional<QString>> deliveries,
                                                    QSet<QString> failed, SyncRun& run)
{
    SyncBaseline baseline;
    for (const SyncFile& file : scan.files())
        baseline.insert(file.path, file.stamp);
    for (const QString& path : failed) {
        const auto it = stored.constFind(path);
        if (it == stored.cend())
            baseline.remove(path);
        else
            baseline.insert(path, *it);
    }
    bool open = false;
    for (auto it = deliveries.cbegin(); it != deliveries.cend(); ++it)
        open = open || !it.value();
    std::optional<SyncScan> again;
    if (open)
        again = co_await this->scan(side, run);
    for (auto it = deliveries.cbegin(); it != deliveries.cend(); ++it) {
        if (it.value()) {
            baseline.insert(it.key(), *it.value());
        } else if (again) {
            if (const SyncFile* file = again->find(it.key()))
                baseline.insert(it.key(), file->stamp);
        }
    }
    co_return baseline;
}

} // namespace tandelo
