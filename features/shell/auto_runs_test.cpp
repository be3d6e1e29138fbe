// The shell's automatic runs on an injected timer: after the first frame, every 300 s, on the
// way back to the foreground, never two at once, cancelled when the application is paused or
// detached; and the program's round over real folders and preferences.

#include "features/shell/auto_runs.h"

#include "data/backup/backup_controller.h"
#include "data/sync/sync_test_support.h"

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// A timer driven by hand. A tick before start or after stop does nothing, as with a real timer.
class ManualTimer final : public RepeatingTimer {
public:
    int intervalMs = 0;
    bool running = false;
    std::function<void()> fire;
    void start(int ms, std::function<void()> f) override
    {
        intervalMs = ms;
        fire = std::move(f);
        running = true;
    }
    void stop() override { running = false; }
    void tick()
    {
        if (running && fire)
            fire();
    }
};

// A round that runs until it is released or cancelled.
struct HeldRound {
    int started = 0;
    int cancels = 0;
    bool release = false;
    bool running = false;

    // Both functions capture `this`, so a HeldRound must be declared before the AutoRuns that uses
    // it in order to outlive it.
    AutoRuns::Round round()
    {
        AutoRuns::Round r;
        r.run = [this]() -> QCoro::Task<void> { return hold(this); };
        // Cancelling only asks the loop to end. The round notices at its next 2 ms poll, so tests
        // must wait for `roundRunning()` to turn false.
        r.cancel = [this] {
            ++cancels;
            release = true;
        };
        return r;
    }
    static QCoro::Task<void> hold(HeldRound* self)
    {
        ++self->started;
        self->running = true;
        // Cleared on entry, or a release left from the previous round would end this one at once.
        self->release = false;
        while (!self->release) {
            QTimer wait;
            wait.setSingleShot(true);
            wait.start(2);
            co_await qCoro(wait).waitForTimeout();
        }
        self->running = false;
    }
};

} // namespace

TEST(AutoRunsTest, RoundsAfterTheFirstFrameAndEveryIntervalNeverTwoAtOnceAndCancelledWhenPaused)
{
    HeldRound held;
    auto timer = std::make_unique<ManualTimer>();
    // Taken before ownership moves into `runs`; it stays valid as long as `runs` lives.
    ManualTimer* clock = timer.get();
    AutoRuns runs(held.round(), std::move(timer));
    clock->tick();
    EXPECT_EQ(held.started, 0);

    QWidget window;
    auto* child = new QWidget(&window);
    child->resize(50, 50);
    // The child has to exist by now, since only widgets present at this call are watched. Nothing
    // starts yet, because nothing has been painted.
    runs.watchFirstFrame(&window);
    EXPECT_EQ(held.started, 0);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return held.started == 1; }));
    EXPECT_EQ(clock->intervalMs, 300'000);
    EXPECT_TRUE(clock->running);

    // A tick while the round runs starts nothing more.
    clock->tick();
    EXPECT_EQ(held.started, 1);
    held.release = true;
    ASSERT_TRUE(waitUntil([&] { return !runs.roundRunning(); }));
    clock->tick();
    // No wait is needed: the round's coroutine runs inside the tick up to its first suspension,
    // which is past the counter.
    EXPECT_EQ(held.started, 2);

    // Paused: the round under way is cancelled, and ticks start nothing.
    runs.lifecycleChanged(AppLifecycleState::inactive);
    // Going inactive still allows rounds, so the one under way is left alone.
    EXPECT_EQ(held.cancels, 0);
    runs.lifecycleChanged(AppLifecycleState::paused);
    EXPECT_EQ(held.cancels, 1);
    ASSERT_TRUE(waitUntil([&] { return !runs.roundRunning(); }));
    clock->tick();
    EXPECT_EQ(held.started, 2);
    // Back in the foreground: a round at once.
    runs.lifecycleChanged(AppLifecycleState::resumed);
    // The state before this was paused, so the return starts a round without a tick.
    EXPECT_EQ(held.started, 3);
    runs.lifecycleChanged(AppLifecycleState::detached);
    EXPECT_EQ(held.cancels, 2);
    ASSERT_TRUE(waitUntil([&] { return !runs.roundRunning(); }));
    clock->tick();
    EXPECT_EQ(held.started, 3);
}

TEST(AutoRunsTest, TheProgramsRoundRunsTheAutomaticProfilesAndAPauseCancelsTheOneUnderWay)
{
    SyncFixture f;
    QTemporaryDir other;
    writeFile(f.source() + QStringLiteral("/a.txt"), "a");
    // Forty files of 400,000 bytes make 16 MB, enough work for a pause to land in the middle of
    // the copy.
    for (int i = 0; i < 40; ++i)
        writeFile(other.filePath(QStringLiteral("big/f%1.bin").arg(i)), QByteArray(400'000, char('a' + i % 26)));
    QDir().mkpath(other.filePath(QStringLiteral("copy")));
    // The last argument makes this profile automatic; the manual one below leaves it out and must
    // be skipped by the first round.
    const SyncProfile automatic(QStringLiteral("auto"), QStringLiteral("auto"), SyncEndpoint(SyncKind::local, f.source()),
                                SyncEndpoint(SyncKind::local, f.target()), false, true);
    const SyncProfile manual(QStringLiteral("manual"), QStringLiteral("manual"),
                             SyncEndpoint(SyncKind::local, other.filePath(QStringLiteral("big"))),
                             SyncEndpoint(SyncKind::local, other.filePath(QStringLiteral("copy"))));
    runTask(f.service->repository().saveProfile(manual));
    runTask(f.service->repository().saveProfile(automatic));

    BackupEnvironment environment;
    environment.preferencesPath = f.prefsPath();
    BackupController backup(environment);
    SyncService* service = f.service.get();
    auto timer = std::make_unique<ManualTimer>();
    // The fixture owns the service, so the shared pointer gets a deleter that does nothing. The
    // manual timer is never ticked, so rounds come only from the calls below.
    AutoRuns runs(autoRunsRound([service] { return std::shared_ptr<SyncService>(service, [](SyncService*) {}); }, backup),
                  std::move(timer));
    runs.firstFrame();
    ASSERT_TRUE(waitUntil([&] { return !runs.roundRunning(); }));
    EXPECT_EQ(treeOf(f.target()), treeOf(f.source()));
    EXPECT_EQ(treeOf(other.filePath(QStringLiteral("copy"))).size(), 0);
    // The backup's turn comes after the profiles, so its being loaded shows that the round got to
    // its end.
    EXPECT_TRUE(backup.loaded());

    // The big folder becomes automatic; a pause in the middle of it cancels it.
    runTask(f.service->repository().saveProfile(SyncProfile(QStringLiteral("manual"), QStringLiteral("manual"),
                                                            manual.source(), manual.target(), false, true)));
    // `resumed` starts a round only after a different known state, so the application is hidden
    // first.
    runs.lifecycleChanged(AppLifecycleState::hidden);
    runs.lifecycleChanged(AppLifecycleState::resumed);
    ASSERT_TRUE(runs.roundRunning());
    // Waiting for two entries makes sure that the copy has begun before the pause cancels it.
    ASSERT_TRUE(waitUntil([&] { return treeOf(other.filePath(QStringLiteral("copy"))).size() >= 2; }));
    runs.lifecycleChanged(AppLifecycleState::paused);
    ASSERT_TRUE(waitUntil([&] { return !runs.roundRunning(); }));
    const QList<SyncHistoryEntry> history = runTask(f.service->repository().history());
    ASSERT_FALSE(history.isEmpty());
    EXPECT_EQ(history.first().profileId(), QStringLiteral("manual"));
    EXPECT_EQ(history.first().status(), QStringLiteral("cancelled"));
    // Fewer than 40 entries show that the copy stopped early, and the next check that no partly
    // written file was left behind.
    EXPECT_LT(treeOf(other.filePath(QStringLiteral("copy"))).size(), 40);
    EXPECT_EQ(partFilesIn(other.filePath(QStringLiteral("copy"))), QStringList());
}
