/*
 * Runs background rounds one at a time, on a schedule that starts once the window has painted.
 * Timer ticks, the first frame and a return to the foreground all end in `startRound`, which alone
 * decides whether a round may begin; a trigger that comes during a round is dropped, not queued.
 * The program's round is a pair of functions sharing a slot with the live sync run, through which
 * cancel reaches what run started. The flags have no locks, so everything must stay on one event
 * loop thread.
 */
#include "features/shell/auto_runs.h"

#include "data/backup/backup_controller.h"
#include "data/sync/sync_service.h"

#include <QEvent>

namespace tandelo {

void QtRepeatingTimer::start(int intervalMs, std::function<void()> fire)
{
    // Without this a second start would leave the old callback connected, and each timeout would
    // fire both.
    timer_.disconnect();
    QObject::connect(&timer_, &QTimer::timeout, std::move(fire));
    timer_.start(intervalMs);
}

void QtRepeatingTimer::stop() { timer_.stop(); }

AutoRuns::AutoRuns(Round round, std::unique_ptr<RepeatingTimer> timer, QObject* parent)
    : QObject(parent), round_(std::move(round)), timer_(timer ? std::move(timer) : std::make_unique<QtRepeatingTimer>())
{
}

// The flag falls before cancelling, because the round may end during the call or after this object
// is gone, and must then leave `running_` alone.
AutoRuns::~AutoRuns()
{
    *alive_ = false;
    timer_->stop();
    if (running_ && round_.cancel)
        round_.cancel();
}

void AutoRuns::watchFirstFrame(QWidget* root)
{
    // A paint event goes to the widget being painted, so the children are watched as well. Widgets
    // added later are not.
    watched_.append(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        watched_.append(child);
    for (const QPointer<QWidget>& widget : std::as_const(watched_))
        widget->installEventFilter(this);
}

bool AutoRuns::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !watched_.isEmpty()) {
        for (const QPointer<QWidget>& widget : std::as_const(watched_))
            if (widget)
                widget->removeEventFilter(this);
        watched_.clear();
        // After the frame is out, not inside its painting.
        QTimer::singleShot(0, this, [this] { firstFrame(); });
    }
    return QObject::eventFilter(watched, event);
}

void AutoRuns::firstFrame()
{
    if (started_)
        return;
    started_ = true;
    timer_->start(intervalMs, [this] { startRound(); });
    startRound();
}

void AutoRuns::lifecycleChanged(AppLifecycleState state)
{
    allowed_ = state == AppLifecycleState::resumed || state == AppLifecycleState::inactive
               || state == AppLifecycleState::hidden;
    if ((state == AppLifecycleState::paused || state == AppLifecycleState::detached) && running_ && round_.cancel)
        round_.cancel();
    // Back in the foreground: a round at once.
    if (state == AppLifecycleState::resumed && last_ && *last_ != AppLifecycleState::resumed && started_)
        startRound();
    // Stored last, since the check above needs the previous state. A first `resumed` with nothing
    // before it starts no round.
    last_ = state;
}

void AutoRuns::startRound()
{
    if (!allowed_ || running_ || !round_.run)
        return;
    // Set before the coroutine is created: it runs at once up to its first suspension and may even
    // finish there, clearing the flag.
    running_ = true;
    ++rounds_;
    task_.emplace(runRound());
}

QCoro::Task<void> AutoRuns::runRound()
{
    // This copy lives in the coroutine frame, so it can still be read after the object has been
    // destroyed.
    const std::shared_ptr<bool> alive = alive_;
    try {
        QCoro::Task<void> round = round_.run();
        co_await std::move(round);
    } catch (...) {
        // A round's failures are the runs' own entries; the next round tries again.
    }
    if (*alive)
        running_ = false;
}

AutoRuns::Round autoRunsRound(std::function<std::shared_ptr<SyncService>()> makeSync, BackupController& backup)
{
    auto live = std::make_shared<std::shared_ptr<SyncRun>>();
    AutoRuns::Round round;
    // The inner coroutine takes parameters instead of captures, as parameters are kept in its
    // frame while captures would die with the temporary lambda.
    round.run = [makeSync, &backup, live]() -> QCoro::Task<void> {
        std::shared_ptr<SyncService> sync = makeSync();
        return [](std::shared_ptr<SyncService> sync, BackupController* backup,
                  std::shared_ptr<std::shared_ptr<SyncRun>> live) -> QCoro::Task<void> {
            QCoro::Task<QList<SyncProfile>> reading = sync->repository().profiles();
            const QList<SyncProfile> profiles = co_await std::move(reading);
            for (const SyncProfile& profile : profiles) {
                if (!profile.automatic())
                    continue;
                auto run = std::make_shared<SyncRun>();
                *live = run;
                SyncRunOptions options;
                options.recordSkipped = false;
                QCoro::Task<SyncHistoryEntry> running = sync->run(profile, *run, options);
                const SyncHistoryEntry entry = co_await std::move(running);
                *live = nullptr;
                // A cancelled profile ends the whole round: later profiles and the backup are left
                // out.
                if (entry.status() == QLatin1String("cancelled") || run->cancelled)
                    co_return;
            }
            QCoro::Task<void> ticking = backup->tick();
            co_await std::move(ticking);
        }(sync, &backup, live);
    };
    round.cancel = [&backup, live] {
        if (*live && !(*live)->cancelled)
            (*live)->cancel();
        backup.suspend();
    };
    return round;
}

} // namespace tandelo
