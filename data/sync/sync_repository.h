#pragma once

#include "data/preferences.h"
#include "data/sync/sync_records.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QCoro/QCoroTask>

#include <memory>
#include <string>
#include <vector>

namespace tandelo {

// What a side looked like after a run: relative path -> stamp ("*" for a delivery whose stamp
// was still open at a checkpoint).
using SyncBaseline = QMap<QString, QString>;

struct SyncSnapshot {
    SyncBaseline source;
    SyncBaseline target;
    bool operator==(const SyncSnapshot&) const = default;
};

// Profiles, history and the per-profile baselines in the plain preferences. Nothing is kept in
// memory: every operation reads its key again and every change rewrites the whole value.
class SyncRepository {
public:
    static inline const QString profilesKey = QStringLiteral("tandelo.p9.profiles");
    static inline const QString historyKey = QStringLiteral("tandelo.p9.history");
    static QString snapshotKey(const QString& profileId) { return QStringLiteral("tandelo.p9.snapshot.") + profileId; }
    static constexpr int historyLimit = 100;

    // The user's preferences unless a file is given (tests, the helper programs).
    explicit SyncRepository(QString preferencesPath = {});

    QCoro::Task<QList<SyncProfile>> profiles();
    // Replaces the profile with the same id (moving it to the end); a changed pair (source,
    // target or direction) drops the old baselines, which no longer fit it.
    QCoro::Task<void> saveProfile(SyncProfile profile);
    QCoro::Task<void> removeProfile(QString id);
    QCoro::Task<QList<SyncHistoryEntry>> history();
    // Newest first, the 100 newest kept.
    QCoro::Task<void> addHistory(SyncHistoryEntry entry);
    QCoro::Task<SyncSnapshot> snapshot(QString profileId);
    QCoro::Task<void> saveSnapshot(QString profileId, SyncSnapshot snapshot);
    // A snapshot's text as SyncSnapshotText built it: in the preferences when this returns; the
    // task ends when it is on disk.
    QCoro::Task<void> saveSnapshotText(const QString& profileId, std::string text);

private:
    Preferences& prefs();
    QCoro::Task<Json> readArray(QString key);

    QString path_;
    std::shared_ptr<Preferences> prefs_;
};

// The JSON text of a snapshot, built again at every checkpoint of a run. Each entry is encoded
// once and kept in the baseline's own order, so a checkpoint costs one walk over each baseline
// beside its kept entries and a copy, rather than a new encoding of every path of a side (which
// may hold 100,000) or a lookup for each.
class SyncSnapshotText {
public:
    std::string of(const SyncBaseline& source, const SyncBaseline& target);

private:
    struct Entry {
        QString path;
        QString stamp;
        std::string text;
    };
    static void append(std::string& out, std::vector<Entry>& kept, const SyncBaseline& baseline);

    std::vector<Entry> source_;
    std::vector<Entry> target_;
    size_t length_ = 0;
};

} // namespace tandelo
