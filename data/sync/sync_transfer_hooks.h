#pragma once

// How a run follows one NAS or cloud transfer: its progress shows in the run, the run's cancel
// reaches the transfer, and the hook goes with the transfer on every path.

#include "data/cloud/cloud_types.h"
#include "data/nas/nas_records.h"
#include "data/sync/sync_engine.h"
#include "data/sync/sync_records.h"

#include <QFile>

namespace tandelo {

class SyncCancelHook {
public:
    template <typename Operation>
    SyncCancelHook(SyncRun& run, Operation& operation) : run_(run)
    {
        run_.cancelCurrent = [&operation] { operation.cancel(); };
    }
    ~SyncCancelHook() { run_.cancelCurrent = nullptr; }
    SyncCancelHook(const SyncCancelHook&) = delete;
    SyncCancelHook& operator=(const SyncCancelHook&) = delete;

private:
    SyncRun& run_;
};

inline NasOperation::Progress syncNasProgress(SyncRun& run)
{
    return [&run](const NasOperation& op) {
        if (run.cancelled)
            const_cast<NasOperation&>(op).cancel();
        run.byteProgress(op.done(), op.total());
    };
}

inline void followCloudProgress(SyncRun& run, CloudOperation& operation)
{
    operation.onProgress = [&run, &operation] {
        if (run.cancelled)
            operation.cancel();
        run.byteProgress(operation.done(), operation.total());
    };
}

} // namespace tandelo

namespace tandelo {

// Deletes a fetched file when it is a download, on every path.
class SyncFetchedGuard {
public:
    explicit SyncFetchedGuard(const SyncFetched& fetched) : fetched_(fetched) {}
    ~SyncFetchedGuard()
    {
        if (fetched_.temporary)
            QFile::remove(fetched_.file);
    }
    SyncFetchedGuard(const SyncFetchedGuard&) = delete;
    SyncFetchedGuard& operator=(const SyncFetchedGuard&) = delete;

private:
    const SyncFetched& fetched_;
};

} // namespace tandelo
