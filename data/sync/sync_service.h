#pragma once

#include "data/sync/sync_engine.h"
#include "data/sync/sync_repository.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

struct SyncRunOptions {
    // Awaited before every file (the backup's charging rule).
    std::function<QCoro::Task<void>()> gate;
    // Limits a local source scan to these media classes.
    std::optional<SyncMediaSet> media;
    // False keeps skipped runs out of the history.
    bool recordSkipped = true;
};

// The program's own services for a sync engine: a NAS service over the secret store and a
// cloud service (`discovery` as given).
SyncEnvironment syncSystemEnvironment(std::shared_ptr<DiscoveryService> discovery = nullptr);

// The sync engine: one call of run takes one profile through one run and returns its entry.
class SyncService {
public:
    using RunOptions = SyncRunOptions;

    SyncService(SyncEnvironment environment, QString preferencesPath = {});

    SyncRepository& repository() { return repository_; }
    SyncEngine& engine() { return engine_; }

    // Never fails for a failure of the run itself: every outcome is an entry. A profile that is
    // running (in any instance of the process) comes back at once as skipped, "busy".
    QCoro::Task<SyncHistoryEntry> run(SyncProfile profile, SyncRun& run, RunOptions options = {});
    // The run without the lock; `persist` false stores nothing (the folder copy).
    QCoro::Task<SyncHistoryEntry> runLocked(SyncProfile profile, SyncRun& run, bool persist, RunOptions options);
    // Fails with SyncSkipped when a rule forbids running now.
    QCoro::Task<void> checkRules(SyncProfile profile);
    // Refuses sides inside the program's own folders ("private"), local folders inside one
    // another ("nested") and two folders of one account.
    void validateEndpoints(const SyncProfile& profile) const;

    // Copies the folder `source` once into a new folder `name` inside `destination`, through a
    // run that takes no lock and stores nothing. Never fails: every outcome is an entry.
    QCoro::Task<SyncHistoryEntry> copyFolder(SyncEndpoint source, SyncEndpoint destination, QString name, SyncRun& run);
    // Makes the folder `name` inside `destination` and returns it as a side; a name that is
    // there in any letter case fails with nameTaken.
    QCoro::Task<SyncEndpoint> newFolder(SyncEndpoint destination, QString name);

    // The network the Wi-Fi rule reads.
    SyncConnectivity& connectivity();

    // The clock of the schedule window (local time).
    std::function<QDateTime()> nowLocal = [] { return QDateTime::currentDateTime(); };

private:
    SyncEngine engine_;
    SyncRepository repository_;
    std::shared_ptr<SyncConnectivity> connectivity_;
};

} // namespace tandelo
