#pragma once

#include "data/sync/sync_records.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tandelo {

// The fields a copy of the settings may change; a field left empty keeps its value.
struct BackupChanges {
    std::optional<bool> enabled = std::nullopt;
    std::optional<bool> photos = std::nullopt;
    std::optional<bool> videos = std::nullopt;
    std::optional<SyncKind> targetKind = std::nullopt;
    std::optional<QString> accountId = std::nullopt;
    std::optional<QString> sourceFolder = std::nullopt;
    std::optional<QString> sourceAccess = std::nullopt;
    std::optional<bool> wifiOnly = std::nullopt;
    std::optional<int> everyHours = std::nullopt;
    std::optional<int> startMinute = std::nullopt;
    std::optional<int> endMinute = std::nullopt;
    std::optional<bool> paused = std::nullopt;
    std::optional<QDateTime> lastSuccess = std::nullopt;
    std::optional<int> lastCopied = std::nullopt;
    std::optional<QString> lastError = std::nullopt;
};

// What the photo and video backup is told to do, and how its last run went. Stored as the JSON
// text of toJson under storageKey in the preferences that sync uses.
class BackupSettings {
public:
    static inline const QString storageKey = QStringLiteral("tandelo.p10.backup");

    BackupSettings() = default;

    bool enabled() const { return enabled_; }
    bool photos() const { return photos_; }
    bool videos() const { return videos_; }
    // nas or cloud, once a destination is chosen.
    std::optional<SyncKind> targetKind() const { return targetKind_; }
    const QString& accountId() const { return accountId_; }
    // The absolute path of the local folder backed up, and the access grant the folder chooser
    // gave for it (kept as it came).
    const QString& sourceFolder() const { return sourceFolder_; }
    const QString& sourceAccess() const { return sourceAccess_; }
    bool wifiOnly() const { return wifiOnly_; }
    bool chargingOnly() const { return chargingOnly_; }
    int everyHours() const { return everyHours_; }
    // The daily window in minutes after local midnight, the end excluded (1440 ends the day).
    int startMinute() const { return startMinute_; }
    int endMinute() const { return endMinute_; }
    bool paused() const { return paused_; }
    // When the last successful run ended (local time).
    const std::optional<QDateTime>& lastSuccess() const { return lastSuccess_; }
    int lastCopied() const { return lastCopied_; }
    // The code of the last problem (a skip reason or a failure code); empty for none.
    const QString& lastError() const { return lastError_; }

    // Never changes chargingOnly, and can clear neither targetKind nor lastSuccess.
    BackupSettings copyWith(const BackupChanges& changes) const;

    Json toJson() const;
    // Fails with FormatException for a text or integer field of another JSON type.
    static BackupSettings fromJson(const Json& json);

    bool operator==(const BackupSettings& other) const = default;

private:
    bool enabled_ = false;
    bool photos_ = true;
    bool videos_ = true;
    std::optional<SyncKind> targetKind_;
    QString accountId_;
    QString sourceFolder_;
    QString sourceAccess_;
    bool wifiOnly_ = true;
    bool chargingOnly_ = false;
    int everyHours_ = 24;
    int startMinute_ = 0;
    int endMinute_ = 1440;
    bool paused_ = false;
    std::optional<QDateTime> lastSuccess_;
    int lastCopied_ = 0;
    QString lastError_;
};

} // namespace tandelo
