#pragma once

#include "data/backup/backup_settings.h"
#include "data/sync/sync_service.h"

#include <QDBusConnection>
#include <QObject>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

// What the backup uses of the program, injectable for tests.
struct BackupEnvironment {
    // The backup's own sync engine; none: one made on first use with the system's services.
    std::shared_ptr<SyncService> sync;
    // The preferences file of the settings; empty: the user's.
    QString preferencesPath;
    // The local clock of the schedule.
    std::function<QDateTime()> now;
    // False only while the machine runs on battery; none: asked of UPower.
    std::function<QCoro::Task<bool>()> charging;
};

// Backs up the photos and videos of one local folder into "Tandelo Backup" on a NAS or cloud
// drive, through one-way sync runs of a profile it builds for each run and never stores. The
// shell calls tick at start and every few minutes; `changed` tells listeners of every change.
class BackupController : public QObject {
    Q_OBJECT
public:
    // The one of the process, made on first use and never destroyed.
    static BackupController& instance();

    explicit BackupController(BackupEnvironment environment = {}, QObject* parent = nullptr);
    ~BackupController() override;

    const BackupSettings& settings() const { return settings_; }
    bool loaded() const { return loaded_; }
    SyncRun* currentRun() const { return current_.get(); }
    const std::optional<QDateTime>& lastAttempt() const { return lastAttempt_; }
    SyncService& sync();

    // Reads the stored settings once; a stored text that is not JSON is ignored.
    QCoro::Task<void> load();
    // A destination, a source folder and at least one kind of media.
    bool configured() const;
    // Loads, then runs when a scheduled run is due; ends when that run has.
    QCoro::Task<void> tick();
    // Loads, then runs at once (whatever the window, the interval or the guard) when backup is
    // on, not paused, configured and not running.
    QCoro::Task<void> backUpNow();
    QCoro::Task<void> pause();
    QCoro::Task<void> resume();
    QCoro::Task<void> setEnabled(bool enabled);
    // Cancels the live run and stores the settings (with no last error); starts nothing.
    QCoro::Task<void> update(BackupSettings settings);
    // Cancels the live run; stores nothing.
    void suspend();

    // The profile id of a destination: the same for it whatever the source, media or schedule.
    static QString profileIdFor(SyncKind kind, const QString& accountId);
    // A run between the interval's checks: the guard after an attempt.
    static constexpr qint64 guardSeconds = 15 * 60;

signals:
    void changed();

private:
    QCoro::Task<void> runOnce(bool scheduled);
    QCoro::Task<void> save(BackupSettings settings);
    QDateTime now() const;
    void cancelLive();

    BackupEnvironment env_;
    BackupSettings settings_;
    bool loaded_ = false;
    std::shared_ptr<SyncRun> current_;
    std::optional<QDateTime> lastAttempt_;
    std::shared_ptr<Preferences> prefs_;
};

// False only when UPower says the machine runs on its battery; a machine without a battery,
// an unknown state and a UPower that cannot be asked count as charging.
QCoro::Task<bool> backupSystemCharging(QDBusConnection bus);

} // namespace tandelo
