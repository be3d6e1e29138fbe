#pragma once

// What folder sync keeps and shares: the sides of a pair, the stored pairs with their rules, the
// result of a run, the live state of a running run, the exceptions that end a run early and
// the failure codes that every caller turns into text.

#include "protocol/json_util.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace tandelo {

// The kind of one side, stored by name; the index order is the stored order.
enum class SyncKind { local, nas, cloud, photos };
QString syncKindName(SyncKind kind);                       // "local"
std::optional<SyncKind> syncKindFromName(const QString& name);
QString toString(SyncKind kind);                           // "SyncKind.local"

// The media classes a backup selects.
enum class SyncMedia { photos, videos };
QString syncMediaName(SyncMedia media);
QString toString(SyncMedia media);                         // "SyncMedia.photos"
using SyncMediaSet = std::set<SyncMedia>;

// One side of a pair: a local folder (absolute path), a NAS folder (path in the account's form)
// or a cloud folder (its id, "" for the drive's top folder).
class SyncEndpoint {
public:
    SyncEndpoint(SyncKind kind, QString location, QString accountId = {}, QString access = {});

    SyncKind kind() const { return kind_; }
    const QString& location() const { return location_; }
    const QString& accountId() const { return accountId_; }
    // The platform's grant for a local folder; kept and passed on unchanged.
    const QString& access() const { return access_; }

    SyncEndpoint withLocation(QString value) const;
    SyncEndpoint withAccountId(QString value) const;
    SyncEndpoint withAccess(QString value) const;

    Json toJson() const;
    // The compact JSON text: two sides are the same side when their texts are equal.
    QString jsonText() const;
    // Throws FormatException for a missing kind or location, or a kind that is not one of the four.
    static SyncEndpoint fromJson(const Json& json);

    bool operator==(const SyncEndpoint& other) const { return jsonText() == other.jsonText(); }

private:
    SyncKind kind_;
    QString location_;
    QString accountId_;
    QString access_;
};

// One stored pair with its rules.
class SyncProfile {
public:
    SyncProfile(QString id, QString name, SyncEndpoint source, SyncEndpoint target, bool twoWay = false,
                bool automatic = false, bool wifiOnly = false, QString requiredPeer = {}, int startMinute = 0,
                int endMinute = 1440);

    const QString& id() const { return id_; }
    const QString& name() const { return name_; }
    const SyncEndpoint& source() const { return source_; }
    const SyncEndpoint& target() const { return target_; }
    bool twoWay() const { return twoWay_; }
    bool automatic() const { return automatic_; }
    bool wifiOnly() const { return wifiOnly_; }
    const QString& requiredPeer() const { return requiredPeer_; }
    int startMinute() const { return startMinute_; }
    int endMinute() const { return endMinute_; }

    SyncProfile withName(QString value) const;
    SyncProfile withSource(SyncEndpoint value) const;
    SyncProfile withTarget(SyncEndpoint value) const;
    SyncProfile withTwoWay(bool value) const;
    SyncProfile withAutomatic(bool value) const;
    SyncProfile withWifiOnly(bool value) const;
    SyncProfile withRequiredPeer(QString value) const;
    SyncProfile withWindow(int startMinute, int endMinute) const;

    Json toJson() const;
    // The truth values read as true only for the JSON value true.
    static SyncProfile fromJson(const Json& json);

private:
    QString id_;
    QString name_;
    SyncEndpoint source_;
    SyncEndpoint target_;
    bool twoWay_;
    bool automatic_;
    bool wifiOnly_;
    QString requiredPeer_;
    int startMinute_;
    int endMinute_;
};

// The result of one run or one folder copy.
class SyncHistoryEntry {
public:
    SyncHistoryEntry(QString profileId, QDateTime startedAt, QString status, int copied, int conflicts,
                     QString message, int failed = 0, qint64 bytes = 0, qint64 seconds = 0);

    const QString& profileId() const { return profileId_; }
    const QDateTime& startedAt() const { return startedAt_; }
    // "completed", "failed", "cancelled" or "skipped".
    const QString& status() const { return status_; }
    int copied() const { return copied_; }
    int conflicts() const { return conflicts_; }
    const QString& message() const { return message_; }
    int failed() const { return failed_; }
    qint64 bytes() const { return bytes_; }
    qint64 seconds() const { return seconds_; }

    // Only single files failed: the run went through everything else.
    bool triedEverything() const;

    Json toJson() const;
    static SyncHistoryEntry fromJson(const Json& json);

    bool operator==(const SyncHistoryEntry& other) const = default;

private:
    QString profileId_;
    QDateTime startedAt_;
    QString status_;
    int copied_;
    int conflicts_;
    QString message_;
    int failed_;
    qint64 bytes_;
    qint64 seconds_;
};

// The local time as stored: "2026-12-25T13:04:05.123", without a zone.
QString syncLocalTimeText(const QDateTime& time);
std::optional<QDateTime> syncLocalTimeFromText(const QString& text);

// A rule did not let the run happen (or go on): "wifi", "schedule", "peer", "busy",
// "mobileOnly", "charging".
class SyncSkipped : public std::exception {
public:
    explicit SyncSkipped(QString reason) : reason_(std::move(reason)), what_("SyncSkipped(" + reason_.toStdString() + ")") {}
    const QString& reason() const { return reason_; }
    QString message() const { return QString::fromStdString(what_); }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString reason_;
    std::string what_;
};

// The run was cancelled by its owner.
class SyncCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "SyncCancelled"; }
};

// A pair of sides that may not be synced: "private" (inside the program's own folders) or
// "nested" (one folder inside the other).
class SyncRefused : public std::exception {
public:
    explicit SyncRefused(QString reason) : reason_(std::move(reason)), what_("SyncRefused(" + reason_.toStdString() + ")") {}
    const QString& reason() const { return reason_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString reason_;
    std::string what_;
};

// The code word of any error of a run, a folder copy or a backup.
QString syncFailureCode(std::exception_ptr error);
// The codes that end a run at once instead of failing one file.
bool isFatalSyncCode(const QString& code);

// A small stopwatch that can be stopped and started again, adding up the running spans.
class SyncStopwatch {
public:
    void start();
    void stop();
    bool running() const { return running_; }
    qint64 elapsedMs() const;

private:
    bool running_ = false;
    qint64 banked_ = 0;
    QElapsedTimer timer_;
};

// The live state and controls of one run: made fresh by whoever starts the run, written by the
// engine, read by screens whenever onChange fires. Lives on the event loop.
class SyncRun {
public:
    SyncRun() = default;
    SyncRun(const SyncRun&) = delete;
    SyncRun& operator=(const SyncRun&) = delete;

    bool cancelled = false;
    bool paused = false;
    int filesDone = 0;
    int filesTotal = 0;
    qint64 fileBytesDone = 0;
    qint64 fileBytesTotal = 0;
    qint64 finishedBytes = 0;
    SyncStopwatch stopwatch;
    QString currentFile;
    std::optional<QString> interruption;
    std::function<void()> onChange;
    std::function<void()> cancelCurrent;

    // Returns at once when running; waits in steps of the poll interval while paused; fails with
    // SyncCancelled once cancelled and with SyncSkipped "wifi" once interrupted.
    QCoro::Task<void> check();
    void cancel();
    void interrupt();
    void togglePause();
    void byteProgress(qint64 done, qint64 total);
    qint64 bytesPerSecond() const;

    static constexpr int pausePollMs = 200;

private:
    void changed() const
    {
        if (onChange)
            onChange();
    }
};

} // namespace tandelo
