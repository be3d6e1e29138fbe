#include "data/sync/sync_engine.h"

#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QFile>
#include <QRegularExpression>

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
    for (const QString& path : changed) {
        co_await run.check();
        if (state.gate)
            co_await state.gate();
        std::exception_ptr failure;
        try {
            const SyncFile* found = givingScan.find(path);
            if (!found)
                throw StateError(QStringLiteral("A changed file is missing from its scan."));
            const SyncFile file = *found;
            const SyncFile* there = byLowerCase.value(path.toLower(), nullptr);
            std::optional<SyncFile> match;
            if (there) {
                std::vector<SyncFile> candidates{*there};
                for (SyncFile& version : syncVersionsOf(path, receivingScan))
                    candidates.push_back(std::move(version));
                for (const SyncFile& candidate : candidates) {
                    if (co_await sameContent(giving, file, receiving, candidate, run)) {
                        match = candidate;
                        break;
                    }
                }
            }
            if (match) {
                receivingBaseline.insert(match->path, match->stamp);
            } else {
                const QString name = there ? syncVersioned(path, receivingPaths, env_.nowUtc()) : path;
                const std::optional<QString> stamp = co_await deliver(giving, file, receiving, name, run);
                deliveries.insert(name, stamp);
                receivingBaseline.insert(name, stamp.value_or(QStringLiteral("*")));
                if (there)
                    ++state.conflicts;
                ++state.copied;
            }
            givingBaseline.insert(path, file.stamp);
            if (++state.sinceCheckpoint >= 20 && state.checkpoint)
                co_await state.checkpoint();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (run.cancelled || run.interruption)
                std::rethrow_exception(failure);
            const QString code = syncFailureCode(failure);
            if (syncCancelledBy(failure, false) || isFatalSyncCode(code))
                std::rethrow_exception(failure);
            ++state.failed;
            failed.insert(path);
            if (!state.firstFailure)
                state.firstFailure = code;
        }
        run.currentFile = path;
        ++run.filesDone;
        run.cancelCurrent = nullptr;
        run.fileBytesDone = 0;
        run.fileBytesTotal = 0;
        if (run.onChange)
            run.onChange();
    }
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
