#pragma once

#include "app/lifecycle.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QTimer>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

class BackupController;
class SyncService;
class SyncRun;

// A repeating timer, replaceable in tests.
class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;
    virtual void start(int intervalMs, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

class QtRepeatingTimer final : public RepeatingTimer {
public:
    void start(int intervalMs, std::function<void()> fire) override;
    void stop() override;

private:
    QTimer timer_;
};

// The shell's automatic runs: every automatic sync profile, then the photo backup's schedule,
// once after the first frame, every 300 seconds and on each return to the foreground, while the
// application may run. Pausing or detaching the application cancels the round under way.
class AutoRuns : public QObject {
    Q_OBJECT
public:
    static constexpr int intervalMs = 300'000;

    // One round, and how to cancel what it started; both on the event loop.
    struct Round {
        std::function<QCoro::Task<void>()> run;
        std::function<void()> cancel;
    };

    AutoRuns(Round round, std::unique_ptr<RepeatingTimer> timer, QObject* parent = nullptr);
    ~AutoRuns() override;

    // Starts the schedule once `root` (or a widget inside it) has painted its first frame.
    void watchFirstFrame(QWidget* root);
    // Starts the schedule: a round now and one at every interval.
    void firstFrame();
    void lifecycleChanged(AppLifecycleState state);
    bool roundRunning() const { return running_; }
    int rounds() const { return rounds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startRound();
    QCoro::Task<void> runRound();

    Round round_;
    std::unique_ptr<RepeatingTimer> timer_;
    bool started_ = false;
    bool allowed_ = true;
    bool running_ = false;
    int rounds_ = 0;
    std::optional<AppLifecycleState> last_;
    std::optional<QCoro::Task<void>> task_;
    // Cleared when this goes, for a round that ends afterwards.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QList<QPointer<QWidget>> watched_;
};

// The round of the program: the automatic profiles of a sync engine made for the round (skips
// kept out of the history), then `backup.tick()`; cancelling cancels the profile's live run and
// suspends the backup.
AutoRuns::Round autoRunsRound(std::function<std::shared_ptr<SyncService>()> makeSync, BackupController& backup);

} // namespace tandelo
