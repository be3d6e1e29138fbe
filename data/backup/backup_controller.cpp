/*
 * Runs the automatic backup: reads the stored settings, decides whether a run is due, drives one
 * sync run at a time and writes the outcome back into the settings. tick and backUpNow both load
 * first and then go through runOnce, which differs only in whether the daily time window applies.
 * current_ is the live run; it keeps a second one out and is how pausing, cancelling and disabling
 * reach the one in progress. Settings changes go through save, which updates memory and tells
 * listeners before it writes.
 */
#include "data/backup/backup_controller.h"

#include "plugins/battery/battery_plugin.h"
#include "protocol/exceptions.h"

#include <QCryptographicHash>
#include <QDBusConnection>

namespace tandelo {

namespace {

// Returns quietly if power does not matter, without asking for the battery state; otherwise it
// throws SyncSkipped when the device is not charging. The function is taken by value so that it
// lives in the coroutine frame across the wait.
QCoro::Task<void> chargingGate(std::function<QCoro::Task<bool>()> charging, bool needed)
{
    if (!needed)
        co_return;
    QCoro::Task<bool> asking = charging();
    const bool onPower = co_await std::move(asking);
    if (!onPower)
        throw SyncSkipped(QStringLiteral("charging"));
}

} // namespace

// Only the exact state "discharging" counts as not charging. A failed query answers true, so a
// machine whose battery state cannot be read still gets its backups.
QCoro::Task<bool> backupSystemCharging(QDBusConnection bus)
{
    try {
        const BatteryPlugin battery(bus);
        QCoro::Task<QString> asking = battery.batteryState();
        const QString state = co_await std::move(asking);
        co_return state != QLatin1String("discharging");
    } catch (...) {
        co_return true;
    }
}

BackupController& BackupController::instance()
{
    // Made on first use and never deleted, so its destructor does not run at program exit.
    static BackupController* controller = new BackupController();
    return *controller;
}

// Fills in the clock and the charging query if the environment leaves them empty, so the other
// methods call them without a check. The sync service and the preferences are opened only when
// first needed.
BackupController::BackupController(BackupEnvironment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment))
{
    if (!env_.now)
        env_.now = [] { return QDateTime::currentDateTime(); };
    if (!env_.charging)
        env_.charging = [] { return backupSystemCharging(QDBusConnection::systemBus()); };
}

BackupController::~BackupController() = default;

SyncService& BackupController::sync()
{
    if (!env_.sync)
        env_.sync = std::make_shared<SyncService>(syncSystemEnvironment());
    return *env_.sync;
}

QDateTime BackupController::now() const { return env_.now(); }

// The same kind and account always give the same id, across restarts too. It is the prefix plus
// the first 16 hex digits, or 64 bits, of the hash. The source folder is not part of it, so
// choosing another folder keeps the id; changing the hashed text would change the id of each
// existing backup.
QString BackupController::profileIdFor(SyncKind kind, const QString& accountId)
{
    const QByteArray digest = QCryptographicHash::hash((syncKindName(kind) + QLatin1Char(':') + accountId).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QStringLiteral("auto-backup-") + QString::fromLatin1(digest.toHex().left(16));
}

QCoro::Task<void> BackupController::load()
{
    if (loaded_)
        co_return;
    if (!prefs_)
        prefs_ = env_.preferencesPath.isEmpty() ? Preferences::openDefault() : Preferences::open(env_.preferencesPath);
    QCoro::Task<std::optional<QString>> reading = prefs_->getString(BackupSettings::storageKey);
    const std::optional<QString> text = co_await std::move(reading);
    if (text) {
        // Text that is not JSON at all, such as "{oops", is dropped and the settings in memory
        // stay. Valid JSON of another shape, such as "[1]", throws instead.
        const Json parsed = Json::parse(toStd(*text), nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_discarded()) {
            if (!parsed.is_object())
                throw FormatException(QStringLiteral("Malformed backup settings."));
            settings_ = BackupSettings::fromJson(parsed);
        }
    }
    // Set only once reading has succeeded, so after an exception the next call tries again.
    loaded_ = true;
    emit changed();
}

bool BackupController::configured() const
{
    return settings_.targetKind() && !settings_.accountId().isEmpty() && (settings_.photos() || settings_.videos())
           && !settings_.sourceFolder().isEmpty();
}

// Memory changes and listeners hear of it before the write. If writing fails, the caller gets the
// exception while the new settings stay in force in memory.
QCoro::Task<void> BackupController::save(BackupSettings settings)
{
    settings_ = std::move(settings);
    emit changed();
    if (!prefs_)
        prefs_ = env_.preferencesPath.isEmpty() ? Preferences::openDefault() : Preferences::open(env_.preferencesPath);
    const QString text = fromStd(settings_.toJson().dump());
    QCoro::Task<void> writing = prefs_->setString(BackupSettings::storageKey, text);
    co_await std::move(writing);
}

QCoro::Task<void> BackupController::tick()
{
    QCoro::Task<void> loading = load();
    co_await std::move(loading);
    const QDateTime at = now();
    // With everyHours at 24 the limit is 86400 seconds: a success 23 hours ago (82800) ends the
    // tick here, one exactly 24 hours ago does not.
    if (settings_.lastSuccess() && settings_.lastSuccess()->secsTo(at) < qint64(settings_.everyHours()) * 3600)
        co_return;
    // A failed run leaves lastSuccess alone, so the interval alone would let each tick try again.
    // This guard spaces out the attempts.
    if (lastAttempt_ && lastAttempt_->secsTo(at) < guardSeconds)
        co_return;
    QCoro::Task<void> running = runOnce(true);
    co_await std::move(running);
}

// Skips the interval, the guard and the daily time window. runOnce still refuses if the backup is
// disabled, paused, not configured or already running.
QCoro::Task<void> BackupController::backUpNow()
{
    QCoro::Task<void> loading = load();
    co_await std::move(loading);
    QCoro::Task<void> running = runOnce(false);
    co_await std::move(running);
}

QCoro::Task<void> BackupController::pause()
{
    // togglePause flips the state, so it is called only on a run that is not paused yet. The live
    // run is paused before the settings are written, and the stored flag keeps new runs from
    // starting.
    if (current_ && !current_->paused)
        current_->togglePause();
    QCoro::Task<void> saving = save(settings_.copyWith({.paused = true}));
    co_await std::move(saving);
}

QCoro::Task<void> BackupController::resume()
{
    // Saved first because runOnce refuses to start while the settings say paused.
    QCoro::Task<void> saving = save(settings_.copyWith({.paused = false}));
    co_await std::move(saving);
    if (!current_) {
        QCoro::Task<void> running = backUpNow();
        co_await std::move(running);
    } else if (current_->paused) {
        current_->togglePause();
    }
}

void BackupController::cancelLive()
{
    if (current_ && !current_->cancelled)
        current_->cancel();
    // Forgetting the attempt lets the next tick start without waiting for the guard. current_
    // stays set until the cancelled run has unwound in runOnce, and no new run starts before that.
    lastAttempt_.reset();
}

QCoro::Task<void> BackupController::setEnabled(bool enabled)
{
    if (!enabled && current_ && !current_->cancelled)
        current_->cancel();
    lastAttempt_.reset();
    // Must be stored before backUpNow, since runOnce reads the enabled flag from the settings.
    QCoro::Task<void> saving = save(settings_.copyWith({.enabled = enabled, .lastError = QString()}));
    co_await std::move(saving);
    if (enabled) {
        QCoro::Task<void> running = backUpNow();
        co_await std::move(running);
    }
}

// Stops a run that still works with the old settings and clears the last error. It starts no new
// run; that is left to the next tick or request.
QCoro::Task<void> BackupController::update(BackupSettings settings)
{
    cancelLive();
    BackupChanges clean;
    clean.lastError = QString();
    QCoro::Task<void> saving = save(settings.copyWith(clean));
    co_await std::move(saving);
}

void BackupController::suspend() { cancelLive(); }

QCoro::Task<void> BackupController::runOnce(bool scheduled)
{
    // This copy stays the same across the waits below. The outcome is saved on top of settings_
    // and not of s, so changes made during the run are not overwritten.
    const BackupSettings s = settings_;
    if (!s.enabled() || s.paused() || current_ || !configured())
        co_return;
    // Taken before the first wait, so a second run at the same moment finds this one.
    auto run = std::make_shared<SyncRun>();
    run->onChange = [this] { emit changed(); };
    current_ = run;
    lastAttempt_ = now();
    emit changed();

    const SyncKind kind = *s.targetKind();
    // The target folder is not known yet. This endpoint serves to check the rules and to look the
    // folder up; the run itself then gets a profile with the folder found.
    const SyncEndpoint bare(kind, QString(), s.accountId());
    const SyncEndpoint source(SyncKind::local, s.sourceFolder(), QString(), s.sourceAccess());
    // Minutes of the day. A run on request gets 0 to 1440, the whole day, so the time window
    // cannot block it.
    const int start = scheduled ? s.startMinute() : 0;
    const int end = scheduled ? s.endMinute() : 1440;
    auto profileTo = [&](const SyncEndpoint& target) {
        return SyncProfile(profileIdFor(kind, s.accountId()), QStringLiteral("Tandelo Backup"), source, target, false,
                           false, s.wifiOnly(), QString(), start, end);
    };
    const auto charging = env_.charging;
    const bool chargingOnly = s.chargingOnly();
    std::function<QCoro::Task<void>()> gate = [charging, chargingOnly] { return chargingGate(charging, chargingOnly); };

    std::exception_ptr failure;
    std::optional<SyncHistoryEntry> entry;
    try {
        // Asked before the rules and the target folder, so a device off power is turned away
        // first. The same gate also goes to the sync run through its options.
        QCoro::Task<void> gating = gate();
        co_await std::move(gating);
        QCoro::Task<void> rules = sync().checkRules(profileTo(bare));
        co_await std::move(rules);
        QCoro::Task<SyncEndpoint> finding = sync().engine().folderInside(bare, *run);
        const SyncEndpoint folder = co_await std::move(finding);
        SyncRunOptions options;
        options.gate = gate;
        options.recordSkipped = false;
        SyncMediaSet media;
        if (s.photos())
            media.insert(SyncMedia::photos);
        if (s.videos())
            media.insert(SyncMedia::videos);
        options.media = media;
        QCoro::Task<SyncHistoryEntry> running = sync().run(profileTo(folder), *run, options);
        entry = co_await std::move(running);
    } catch (...) {
        // A catch block cannot contain co_await, so the exception is kept and its outcome saved
        // further down.
        failure = std::current_exception();
    }

    std::exception_ptr saving;
    try {
        if (entry && entry->status() != QLatin1String("cancelled")) {
            // A run in which every file it tried failed is no success, even though it went
            // through everything: the next attempt follows the guard, not the interval.
            const bool everyFileFailed = entry->failed() > 0 && entry->copied() == 0 && entry->conflicts() == 0;
            // With 3 files copied and 1 failed, a run that tried everything is a success; with 0
            // copied, 0 conflicts and 4 failed it is not, unless its status is "completed".
            const bool success = entry->status() == QLatin1String("completed")
                                 || (entry->triedEverything() && !everyFileFailed);
            BackupChanges changes;
            if (success)
                changes.lastSuccess = now();
            changes.lastCopied = entry->copied();
            changes.lastError = entry->message();
            QCoro::Task<void> storing = save(settings_.copyWith(changes));
            // A cancelled run leaves no error behind. Other failures are stored as a code and not
            // thrown, so callers learn of them through the settings.
            co_await std::move(storing);
        } else if (failure && !run->cancelled && !syncCancelledBy(failure, true)) {
            BackupChanges changes;
            changes.lastError = syncFailureCode(failure);
            QCoro::Task<void> storing = save(settings_.copyWith(changes));
            co_await std::move(storing);
        }
    } catch (...) {
        // Held back until current_ is cleared and listeners are told. Thrown from here, it would
        // leave current_ set and block later runs.
        saving = std::current_exception();
    }
    if (current_ == run)
        current_.reset();
    emit changed();
    if (saving)
        std::rethrow_exception(saving);
}

} // namespace tandelo
