/*
 * Takes one sync profile through one run and turns how it went into a history entry. `run` marks
 * the profile as active and hands over to `runLocked`, which checks the rules and the pair of
 * folders, loads the stored baselines, scans source and target, and lets the engine carry changes
 * first one way and then the other. The two baselines are the shared state: the passes update
 * them, checkpoints write them to the preferences while copying goes on, and the closing step
 * settles them for the next run. A failure waits for pending saves, then becomes the entry.
 */
#include "data/sync/sync_service.h"

#include "data/cloud/cloud_types.h"
#include "data/secure_storage_secret_store.h"
#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QFileInfo>

#include <algorithm>

namespace tandelo {

namespace {

// Profiles running now, across every instance of the service in the process.
QSet<QString>& activeProfiles()
{
    static QSet<QString> active;
    return active;
}

// Folders are compared as real paths, so symbolic links are resolved first. canonicalFilePath
// gives an empty string for a path that does not exist, which fails here just as a plain file
// does.
QString resolvedFolder(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        throw FileSystemException(QStringLiteral("Folder unavailable: %1").arg(path));
    return canonical;
}

bool isSkip(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SyncSkipped&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// SyncCancelled counts whatever the flag says; the cancellations of the NAS and cloud services
// count only with `alsoTransfers`. The pointer must not be null, since rethrowing a null
// exception_ptr is undefined.
bool syncCancelledBy(std::exception_ptr error, bool alsoTransfers)
{
    try {
        std::rethrow_exception(error);
    } catch (const SyncCancelled&) {
        return true;
    } catch (const NasCancelled&) {
        return alsoTransfers;
    } catch (const CloudCancelled&) {
        return alsoTransfers;
    } catch (...) {
        return false;
    }
}

SyncEnvironment syncSystemEnvironment(std::shared_ptr<DiscoveryService> discovery)
{
    SyncEnvironment environment;
    environment.cloud = std::make_shared<CloudService>();
    NasService::Options options;
    options.cloud = environment.cloud;
    environment.nas = std::make_shared<NasService>(std::make_unique<SecureStorageSecretStore>(), options);
    environment.discovery = std::move(discovery);
    return environment;
}

// The connectivity is read back from `engine_`, as `environment` has been moved from by then. This
// relies on `engine_` being declared before `connectivity_`.
SyncService::SyncService(SyncEnvironment environment, QString preferencesPath)
    : engine_(std::move(environment)), repository_(std::move(preferencesPath)),
      connectivity_(engine_.environment().connectivity)
{
}

SyncConnectivity& SyncService::connectivity()
{
    if (!connectivity_)
        connectivity_ = std::make_shared<SystemSyncConnectivity>();
    return *connectivity_;
}

QCoro::Task<SyncHistoryEntry> SyncService::run(SyncProfile profile, SyncRun& run, RunOptions options)
{
    // Nothing suspends between this test and the insert, so two runs started on one thread cannot
    // both get through. The busy entry does not go into the history.
    if (activeProfiles().contains(profile.id()))
        co_return SyncHistoryEntry(profile.id(), QDateTime::currentDateTime(), QStringLiteral("skipped"), 0, 0,
                                   QStringLiteral("busy"));
    activeProfiles().insert(profile.id());
    std::exception_ptr failure;
    std::optional<SyncHistoryEntry> entry;
    try {
        entry = co_await runLocked(profile, run, true, options);
    } catch (...) {
        // The exception is parked so that the profile leaves the set on both ways out; one left
        // behind would come back as busy until the process ends.
        failure = std::current_exception();
    }
    activeProfiles().remove(profile.id());
    if (failure)
        std::rethrow_exception(failure);
    co_return *entry;
}

// The first rule that forbids the run gives the reason. Peer discovery comes last, as it has to
// wait for a refresh.
QCoro::Task<void> SyncService::checkRules(SyncProfile profile)
{
    if (profile.wifiOnly() && !syncOnLocalNetwork(connectivity().current()))
        throw SyncSkipped(QStringLiteral("wifi"));
    const QTime time = nowLocal().time();
    const int now = time.hour() * 60 + time.minute();
    const int start = profile.startMinute();
    const int end = profile.endMinute();
    // A window whose start is later than its end runs over midnight: from 1320 to 360, 23:30
    // (1410) and 05:00 (300) are allowed and noon (720) is not. The end minute itself is excluded.
    const bool allowed = start > end ? (now >= start || now < end) : (start <= now && now < end);
    if (!allowed)
        throw SyncSkipped(QStringLiteral("schedule"));
    if (!profile.requiredPeer().isEmpty()) {
        const std::shared_ptr<DiscoveryService> discovery = engine_.environment().discovery;
        if (!discovery)
            throw SyncSkipped(QStringLiteral("peer"));
        QCoro::Task<void> refreshing = discovery->refresh();
        co_await std::move(refreshing);
        const QList<DiscoveredPeer> peers = discovery->currentPeers();
        const bool present = std::any_of(peers.begin(), peers.end(), [&](const DiscoveredPeer& peer) {
            return peer.device().fingerprint() == profile.requiredPeer();
        });
        if (!present)
            throw SyncSkipped(QStringLiteral("peer"));
    }
}

void SyncService::validateEndpoints(const SyncProfile& profile) const
{
    const QStringList privateFolders = engine_.resolvedPrivateFolders();
    QStringList local;
    for (const SyncEndpoint* side : {&profile.source(), &profile.target()}) {
        if (side->kind() != SyncKind::local)
            continue;
        const QString path = resolvedFolder(side->location());
        // A side inside a private folder is refused. A private folder inside a side passes here
        // and is left out by the scan.
        for (const QString& folder : privateFolders)
            if (syncWithin(path, folder))
                throw SyncRefused(QStringLiteral("private"));
        local << path;
    }
    if (profile.source().kind() != profile.target().kind())
        return;
    // Two local sides have put two paths in `local`, source first, so both indexes exist. The test
    // goes both ways because either folder may contain the other.
    if (profile.source().kind() == SyncKind::local) {
        if (syncWithin(local[0], local[1]) || syncWithin(local[1], local[0]))
            throw SyncRefused(QStringLiteral("nested"));
    } else if (profile.source().accountId() == profile.target().accountId()) {
        throw InvalidInputError(QStringLiteral("Source and destination must differ."));
    }
}

QCoro::Task<SyncHistoryEntry> SyncService::runLocked(SyncProfile profile, SyncRun& run, bool persist, RunOptions options)
{
    const QDateTime startedAt = QDateTime::currentDateTime();
    run.stopwatch.start();
    SyncPassState state;
    state.gate = options.gate;
    SyncBaseline sourceBaseline;
    SyncBaseline targetBaseline;
    // Saves go on while the pass does: the baselines are in the preferences at once, and the
    // file is written behind (a save that failed ends the run at the next checkpoint or the end).
    std::vector<QCoro::Task<void>> saving;
    SyncSnapshotText snapshotText;
    // Waits for the saves still under way. A task leaves the list before it is awaited, so one
    // that throws is not awaited again when the failure path settles once more.
    auto settle = [&]() -> QCoro::Task<void> {
        while (!saving.empty()) {
            QCoro::Task<void> task = std::move(saving.back());
            saving.pop_back();
            co_await std::move(task);
        }
    };
    state.checkpoint = [&]() -> QCoro::Task<void> {
        if (!persist || state.sinceCheckpoint == 0)
            co_return;
        state.sinceCheckpoint = 0;
        // Finished saves are awaited to bring out their errors; those still writing stay in the
        // list and do not hold up the copying.
        for (auto it = saving.begin(); it != saving.end();) {
            if (!it->isReady()) {
                ++it;
                continue;
            }
            QCoro::Task<void> done = std::move(*it);
            it = saving.erase(it);
            co_await std::move(done);
        }
        saving.push_back(repository_.saveSnapshotText(profile.id(), snapshotText.of(sourceBaseline, targetBaseline)));
    };
    // The side is told by the address of the baseline, so the passes must get these two locals by
    // reference; for a copy the whole text would be built afresh.
    state.baselineChanged = [&](const SyncBaseline& baseline, const QString& path) {
        if (&baseline == &sourceBaseline)
            snapshotText.changed(SyncSnapshotText::source, path);
        else if (&baseline == &targetBaseline)
            snapshotText.changed(SyncSnapshotText::target, path);
        else
            snapshotText.rebuild();
    };
    auto entryOf = [&](const QString& status, const QString& message) {
        return SyncHistoryEntry(profile.id(), startedAt, status, state.copied, state.conflicts, message, state.failed,
                                run.finishedBytes, startedAt.secsTo(QDateTime::currentDateTime()));
    };

    // C++ allows no co_await inside a catch block, so the exception is stored and the saving that
    // has to follow it is done after the block.
    std::exception_ptr failure;
    std::optional<SyncHistoryEntry> entry;
    engine_.beginRun(run);
    struct RunEnd {
        SyncEngine& engine;
        const SyncRun& run;
        ~RunEnd() { engine.endRun(run); }
    } runEnd{engine_, run};
    // Losing the local network during a Wi-Fi-only run interrupts it; the watch ends with the run.
    QMetaObject::Connection wifiWatch;
    try {
        co_await checkRules(profile);
        // The handler refers to the caller's `run`, so both ways out below disconnect it before
        // returning.
        if (profile.wifiOnly())
            wifiWatch = QObject::connect(&connectivity(), &SyncConnectivity::changed, [&run](const QStringList& kinds) {
                if (!syncOnLocalNetwork(kinds) && !run.interruption)
                    run.interrupt();
            });
        validateEndpoints(profile);
        if (profile.twoWay() && profile.source().kind() == SyncKind::photos)
            throw InvalidInputError(QStringLiteral("Photo backup is one-way only."));
        // A NAS side is reached over one connection for the whole run, not one per file.
        std::vector<std::shared_ptr<void>> shared;
        for (const SyncEndpoint* side : {&profile.source(), &profile.target()}) {
            if (side->kind() != SyncKind::nas || !engine_.environment().nas)
                continue;
            const SyncEndpoint nasSide = *side;
            const NasAccount account = co_await engine_.nasAccount(nasSide);
            shared.push_back(engine_.environment().nas->shareConnections(account));
        }
        const SyncSnapshot stored = co_await repository_.snapshot(profile.id());
        const SyncScan sourceScan = co_await engine_.scan(profile.source(), run, options.media);
        const SyncScan targetScan = co_await engine_.scan(profile.target(), run);
        sourceBaseline = stored.source;
        targetBaseline = stored.target;
        // Both baselines were replaced as a whole, without `baselineChanged` being called, so the
        // kept text has to start again.
        snapshotText.rebuild();
        const QStringList sourceChanged = syncChanged(sourceScan, stored.source);
        const QStringList targetChanged = profile.twoWay() ? syncChanged(targetScan, stored.target) : QStringList();
        run.filesTotal = int(sourceChanged.size() + targetChanged.size());
        if (run.onChange)
            run.onChange();
        QHash<QString, std::optional<QString>> intoTarget;
        QHash<QString, std::optional<QString>> intoSource;
        QSet<QString> sourceFailed;
        QSet<QString> targetFailed;
        co_await engine_.pass(profile.source(), profile.target(), sourceChanged, sourceScan, targetScan, sourceBaseline,
                              targetBaseline, intoTarget, sourceFailed, state, run);
        co_await engine_.pass(profile.target(), profile.source(), targetChanged, targetScan, sourceScan, targetBaseline,
                              sourceBaseline, intoSource, targetFailed, state, run);
        // A cancel that came in after the last file still ends the run here, before the final
        // baselines are stored.
        co_await run.check();
        if (persist) {
            // The results go crosswise: the source's baseline takes what the second pass wrote
            // into the source, and the paths the first pass failed to deliver from it.
            sourceBaseline = co_await engine_.finalBaseline(profile.source(), sourceScan, stored.source, intoSource,
                                                            sourceFailed, run);
            targetBaseline = co_await engine_.finalBaseline(profile.target(), targetScan, stored.target, intoTarget,
                                                            targetFailed, run);
            snapshotText.rebuild();
            // With a count of 0 the checkpoint would return at once and the final baselines would
            // not be saved.
            state.sinceCheckpoint = 1;
            co_await state.checkpoint();
            co_await settle();
        }
        entry = entryOf(state.failed > 0 ? QStringLiteral("failed") : QStringLiteral("completed"),
                        state.firstFailure.value_or(QString()));
        if (persist)
            co_await repository_.addHistory(*entry);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        QObject::disconnect(wifiWatch);
        run.stopwatch.stop();
        co_return *entry;
    }

    // The progress made up to the failure is kept; the failure becomes the entry.
    std::exception_ptr storing;
    try {
        std::exception_ptr earlierSave;
        // An error of an earlier save must not prevent the last checkpoint, so it is kept and
        // thrown after it.
        try {
            co_await settle();
        } catch (...) {
            earlierSave = std::current_exception();
        }
        co_await state.checkpoint();
        co_await settle();
        if (earlierSave)
            std::rethrow_exception(earlierSave);
        QString status;
        // An interruption wins over the rest: losing the network may surface as an ordinary
        // transfer error and is still a skip. `run.cancelled` likewise covers a cancel that came
        // out as another error.
        if (run.interruption || isSkip(failure))
            status = QStringLiteral("skipped");
        else if (syncCancelledBy(failure, true) || run.cancelled)
            status = QStringLiteral("cancelled");
        else
            status = QStringLiteral("failed");
        const QString message = run.interruption ? *run.interruption
            : status == QLatin1String("cancelled")   ? QString()
                                                     : syncFailureCode(failure);
        entry = entryOf(status, message);
        if (persist && !(status == QLatin1String("skipped") && !options.recordSkipped))
            co_await repository_.addHistory(*entry);
    } catch (...) {
        storing = std::current_exception();
    }
    QObject::disconnect(wifiWatch);
    run.stopwatch.stop();
    if (storing)
        std::rethrow_exception(storing);
    co_return *entry;
}

} // namespace tandelo
