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
// once and kept in one run of text per side, so a checkpoint costs the entries that changed and a
// copy, rather than a walk over every path of a side (which may hold 100,000). The paths that
// changed since the last text are told with `changed`; after anything else changed a baseline,
// `rebuild`. A side whose number of entries disagrees with its baseline is built again anyway.
class SyncSnapshotText {
public:
    enum Side { source, target };
    std::string of(const SyncBaseline& source, const SyncBaseline& target);
    void changed(Side side, const QString& path);
    void rebuild();

private:
    struct Kept {
        bool built = false;
        // "," + entry for each path; a replaced entry is overwritten with spaces.
        std::string body;
        size_t blank = 0;
        QHash<QString, std::pair<size_t, size_t>> at;
        std::vector<QString> changed;
    };
    static void update(Kept& kept, const SyncBaseline& baseline);
    static void append(std::string& out, const Kept& kept);

    Kept sides_[2];
};

} // namespace tandelo
