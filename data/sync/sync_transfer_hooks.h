#pragma once

// How a run follows one NAS or cloud transfer: its progress shows in the run, the run's cancel
// reaches the transfer, and the hook goes with the transfer on every path.

#include "data/cloud/cloud_types.h"
#include "data/nas/nas_records.h"
#include "data/sync/sync_engine.h"
#include "data/sync/sync_records.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <functional>

namespace tandelo {

// The run's cancel reaches every transfer hooked to it at that moment (several may be under way
// at once); the run's cancelCurrent stays set while any is.
class SyncCancelHook {
public:
    template <typename Operation>
    SyncCancelHook(SyncRun& run, Operation& operation) : run_(run), cancel_([&operation] { operation.cancel(); })
    {
        active()[&run_].append(this);
        run_.cancelCurrent = [&run] {
            // A cancel may end other hooks of the run; each one still there is told once.
            const QList<SyncCancelHook*> hooked = active().value(&run);
            for (SyncCancelHook* hook : hooked)
                if (active().value(&run).contains(hook))
                    hook->cancel_();
        };
    }
    ~SyncCancelHook()
    {
        const auto it = active().find(&run_);
        it->removeOne(this);
        if (it->isEmpty()) {
            active().erase(it);
            run_.cancelCurrent = nullptr;
        }
    }
    SyncCancelHook(const SyncCancelHook&) = delete;
    SyncCancelHook& operator=(const SyncCancelHook&) = delete;

private:
    // The hooks of each run, on the event loop.
    static QHash<const SyncRun*, QList<SyncCancelHook*>>& active()
    {
        static QHash<const SyncRun*, QList<SyncCancelHook*>> hooks;
        return hooks;
    }

    SyncRun& run_;
    std::function<void()> cancel_;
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
