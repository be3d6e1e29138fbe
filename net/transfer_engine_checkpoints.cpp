// Checkpoints: what ties a staging folder to one transfer, their restore at start, and the
// placement of verified files with the journal that lets an interrupted placement finish.

#include "net/transfer_engine.h"
#include "net/transfer_engine_internal.h"

#include "net/file_ops.h"
#include "protocol/pairing.h"
#include "net/placement.h"
#include "protocol/exceptions.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tandelo {

using namespace engine_files;

namespace {

// Carries partly received and half-placed transfers across a restart. A staging folder under
// .partial is named by its transfer id and has a JSON checkpoint beside it, which
// checkpointMatches compares with an offer and restoreCheckpoints turns back into a paused
// session. placeAndLocate moves the staged files out, one placement at a time, and works with a
// journal so that finishInterruptedPlacements can run it again after a crash. That second run has
// to come before restoreCheckpoints, which deletes the journals it finds. After an await the code
// checks a shared alive flag before it touches the engine again.
constexpr qint64 maxCheckpointBytes = 4 << 20;

// A file that can't be read or parsed gives no value instead of an exception, so callers handle a
// damaged checkpoint like an absent one.
std::optional<Json> readJsonFile(const QString& path, qint64 maxBytes)
{
    try {
        return parseStrictJson(readSmallFile(path, maxBytes));
    } catch (...) {
        return std::nullopt;
    }
}

// The journal of one placement: its first line names the target (null: nothing is placed), each
// further line one entry moved into it. A line cut short by a crash is ignored.
struct Journal {
    // Empty when the head line holds null: the journal is then valid, but no entry goes to a save
    // folder.
    std::optional<QString> target;
    // Top-level name in the staging folder, mapped to the path where that entry ended up.
    QMap<QString, QString> placed;
};

// Returns no value both for an unreadable file and for one without a usable head line; callers
// take either as "no move has been recorded". With a head and one complete entry line the split
// gives three parts, the last one empty after the final newline, and the loop skips that part.
std::optional<Journal> readJournal(const QString& path)
{
    QByteArray data;
    try {
        data = readSmallFile(path, 64 << 20);
    } catch (...) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = data.split('\n');
    if (lines.isEmpty())
        return std::nullopt;
    const auto head = parseStrictJson(lines.first());
    // Tests for the presence of the member, not for a string: a null target is a valid head, a
    // missing one is not.
    if (!head || !head->is_object() || !findMember(*head, "target"))
        return std::nullopt;
    Journal journal;
    journal.target = stringMember(*head, "target");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto line = parseStrictJson(lines.at(i));
        if (!line)
            continue;
        const auto name = stringMember(*line, "name");
        const auto path = stringMember(*line, "path");
        // A later line for the same name replaces the earlier one.
        if (name && path)
            journal.placed.insert(*name, *path);
    }
    return journal;
}

} // namespace

// The members written here are the ones checkpointMatches, restoreCheckpoints and
// finishInterruptedPlacements look up by name, so a renamed key makes existing checkpoints
// unusable. "at" becomes the time of the restored session and decides when a checkpoint is too
// old.
QByteArray P3TransferEngine::checkpointJson(const QString& id, const DeviceDescriptor& sender,
                                            const TransferManifest& manifest) const
{
    Json json = Json::object();
    json["id"] = toStd(id);
    json["sender"] = sender.toJson();
    json["manifest"] = manifest.toJson();
    json["at"] = toStd(engine_detail::isoTime(now()));
    return engine_detail::dump(json);
}

// Decides whether staged data may belong to this offer: id, sender fingerprint and manifest must
// all agree. Of the sender just the fingerprint counts, so a changed device name doesn't lose the
// staged bytes.
bool P3TransferEngine::checkpointMatches(const QString& file, const QString& id, const TransferManifest& manifest,
                                         const DeviceDescriptor& sender) const
{
    const auto json = readJsonFile(file, maxCheckpointBytes);
    if (!json || !json->is_object())
        return false;
    const auto storedId = stringMember(*json, "id");
    const Json* peer = findMember(*json, "sender");
    const auto fingerprint = peer ? stringMember(*peer, "fingerprint") : std::nullopt;
    const Json* storedManifest = findMember(*json, "manifest");
    if (!storedId || *storedId != id || !fingerprint || !fingerprintsEqual(*fingerprint, sender.fingerprint())
        || !storedManifest)
        return false;
    // Comparing the serialized forms covers whatever the manifest writes to JSON, so any
    // difference there rejects the checkpoint. A throw counts as a mismatch.
    try {
        return engine_detail::dump(*storedManifest) == engine_detail::dump(manifest.toJson());
    } catch (...) {
        return false;
    }
}

// Moves the staged entries to the target, or the whole folder to the received directory, and
// returns the resulting path of every file and then of every folder in the manifest. id and
// manifest are references still read after the awaits, so the caller must keep them alive until
// the task ends.
QCoro::Task<QStringList> P3TransferEngine::placeAndLocate(const QString& id, const TransferManifest& manifest,
                                                          std::optional<QString> target)
{
    const auto alive = alive_;
    const QString staging = stagingPath(id);
    const QString journal = journalPath(id);
    const QString leftover = receivedDirectory_ + QLatin1Char('/') + id;

    // Placements run one at a time, so two transfers never pick the same free name.
    while (placing_) {
        // Waiters queue in arrival order. The surrounding loop tests the flag again after waking,
        // since another placement may have taken the turn in the meantime.
        struct Wait {
            P3TransferEngine* self;
            bool await_ready() const noexcept { return !self->placing_; }
            void await_suspend(std::coroutine_handle<> handle) { self->placementWaiters_.push_back(handle); }
            void await_resume() const noexcept {}
        };
        co_await Wait{this};
        if (!*alive)
            co_return {};
    }
    // No suspension lies between the last test of the flag and this line, so two coroutines on the
    // event loop can't both get past it.
    placing_ = true;
    // The error is kept until the turn has been passed on. Thrown straight away, it would leave
    // placing_ set and later placements waiting forever.
    std::exception_ptr failure;
    PlacedEntries placed;
    try {
        // Captures copies of the paths and not the engine, so the work doesn't depend on the
        // engine while it runs off the loop.
        auto work = [staging, journal, target, leftover]() {
            // An existing journal wins over the target argument: if its head names /d, the rest
            // goes to /d even when this call passes no target.
            std::optional<Journal> previous = readJournal(journal);
            if (!previous) {
                Json head = Json::object();
                head["target"] = target ? Json(toStd(*target)) : Json(nullptr);
                QByteArray line = engine_detail::dump(head);
                line.append('\n');
                // Clears an unreadable remnant, then writes the head before the first move, so a
                // crash during the moves leaves a journal that tells where they were going.
                removeAll(journal);
                writeNewFileSynced(journal, line);
                previous = Journal{target, {}};
            }
            PlacedEntries result = previous->placed;
            if (previous->target) {
                // Entries moved before a crash are gone from the staging folder and known just
                // from the journal, so this run's moves are added to them.
                const PlacedEntries now = Placement::placeInto(staging, *previous->target, journal);
                for (auto it = now.begin(); it != now.end(); ++it)
                    result.insert(it.key(), it.value());
            }
            // The folder may already be gone when an earlier run was cut short after this step;
            // then there is nothing left to move.
            if (entryType(staging) == EntryType::directory) {
                // The folder is deleted only if something was placed and nothing remains. With no
                // target, or with entries left over, it moves as a whole to a folder named by the
                // id, where locate looks for them.
                if (!result.isEmpty() && listNames(staging).isEmpty()) {
                    removeAll(staging);
                } else {
                    makePath(QFileInfo(leftover).path());
                    fileops::renameNoReplace(staging, leftover);
                    fileops::syncDirectory(QFileInfo(leftover).path());
                }
            }
            return result;
        };
        auto task = offLoop(std::move(work));
        placed = co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return {};
    placing_ = false;
    if (!placementWaiters_.empty()) {
        auto next = placementWaiters_.front();
        placementWaiters_.pop_front();
        // The next placement runs at once, inside this call, up to its own suspension. The code
        // below uses locals and the manifest, so it doesn't matter that placing_ may be true
        // again.
        next.resume();
    }
    if (failure)
        std::rethrow_exception(failure);

    QStringList paths;
    auto locate = [&](const QString& relative) {
        // Placements are recorded by top-level name. For "pics/a.jpg" with "pics" placed at
        // "/d/pics (1)", slash is 4 and the result is "/d/pics (1)/a.jpg"; if "pics" wasn't
        // placed, the path lies in the leftover folder.
        const qsizetype slash = relative.indexOf(QLatin1Char('/'));
        const QString first = slash < 0 ? relative : relative.left(slash);
        const auto it = placed.constFind(first);
        if (it != placed.constEnd())
            paths.append(slash < 0 ? *it : *it + relative.mid(slash));
        else
            paths.append(leftover + QLatin1Char('/') + relative);
    };
    for (const FileEntry& entry : manifest.files())
        locate(entry.relativePath());
    for (const QString& folder : manifest.directories())
        locate(folder);
    co_return paths;
}

// Looks for journals in .partial, completes each placement and records the transfer as completed.
// One that fails is skipped, with its journal and checkpoint left in place by this pass.
QCoro::Task<void> P3TransferEngine::finishInterruptedPlacements()
{
    const QString partial = receivedDirectory_ + QStringLiteral("/.partial");
    if (entryType(partial) != EntryType::directory)
        co_return;
    QStringList names;
    try {
        names = listNames(partial);
    } catch (...) {
        co_return;
    }
    const auto alive = alive_;
    for (const QString& name : std::as_const(names)) {
        if (!name.endsWith(QStringLiteral(".placing")))
            continue;
        const QString id = name.chopped(8);
        if (!engine_detail::isTransferId(id) || entryType(journalPath(id)) != EntryType::file)
            continue;
        // A journal cut short before its first line holds no move yet: the paused receive is
        // restored from its checkpoint instead.
        if (!readJournal(journalPath(id))) {
            removeAll(journalPath(id));
            continue;
        }
        // The files were verified before the journal was written; finish what the crash cut short.
        const auto json = readJsonFile(checkpointPath(id), maxCheckpointBytes);
        // Without the checkpoint neither the sender nor the manifest is known, so no session could
        // be built.
        if (!json || !json->is_object())
            continue;
        try {
            const Json* sender = findMember(*json, "sender");
            const Json* stored = findMember(*json, "manifest");
            if (!sender || !stored)
                continue;
            const DeviceDescriptor peer = DeviceDescriptor::fromJson(*sender);
            const TransferManifest manifest = TransferManifest::fromJson(*stored);
            const QDateTime at = engine_detail::parseIsoTime(stringMember(*json, "at").value_or(QString()));
            // No target is passed because the journal was readable, and placeAndLocate takes the
            // target from there.
            const QStringList paths = co_await placeAndLocate(id, manifest, std::nullopt);
            if (!*alive)
                co_return;
            // A crash after the history write but before the cleanup leaves the session in the
            // table already; it must not appear twice.
            if (!find(id)) {
                TransferSession session =
                    engine_detail::newSession(id, TransferDirection::receive, peer, manifest, TransferState::completed,
                                              manifest.totalBytes(), at);
                sessions_.push_back(engine_detail::withState(session, TransferState::completed, std::nullopt, paths));
            }
            // The history write has to end before the journal and checkpoint go. In the other
            // order a crash in between would lose the record of a transfer whose files were
            // placed.
            const quint64 ticket = queuePersist();
            co_await waitForChain(historyWrite_, ticket);
            if (!*alive)
                co_return;
            removeAll(journalPath(id));
            removeAll(checkpointPath(id));
        } catch (...) {
        }
    }
}

// Works in two passes over one listing: folders become paused sessions or are deleted, then the
// plain files that belong to no restored folder are deleted.
QCoro::Task<void> P3TransferEngine::restoreCheckpoints()
{
    const QString partial = receivedDirectory_ + QStringLiteral("/.partial");
    try {
        if (entryType(partial) != EntryType::directory)
            co_return;
        const QStringList names = listNames(partial);
        QSet<QString> restored;
        const QDateTime current = now();
        for (const QString& name : names) {
            const QString path = partial + QLatin1Char('/') + name;
            if (entryType(path) != EntryType::directory)
                continue;
            // Stays false unless all checks pass, so a folder with a bad name, a missing
            // checkpoint or an id already in the table is removed below.
            bool ok = false;
            try {
                const QString checkpoint = path + QStringLiteral(".json");
                if (engine_detail::isTransferId(name) && entryType(checkpoint) == EntryType::file) {
                    const auto json = readJsonFile(checkpoint, maxCheckpointBytes);
                    if (json && json->is_object()) {
                        const QDateTime at = engine_detail::parseIsoTime(stringMember(*json, "at").value_or(QString()));
                        const Json* sender = findMember(*json, "sender");
                        const Json* stored = findMember(*json, "manifest");
                        // Whole days are compared: with a limit of 7, an age of 7 days and 23
                        // hours divides to 7 and is kept, while 8 days is dropped. The stored id
                        // must also equal the folder name.
                        if (at.isValid() && at.secsTo(current) / 86400 <= timings_.checkpointMaxAgeDays && sender
                            && stored && stringMember(*json, "id") == name) {
                            const DeviceDescriptor peer = DeviceDescriptor::fromJson(*sender);
                            const TransferManifest manifest = TransferManifest::fromJson(*stored);
                            bool valid = true;
                            qint64 staged = 0;
                            for (const FileEntry& entry : manifest.files()) {
                                // One file without a digest rules out the whole checkpoint.
                                if (!entry.sha256()) {
                                    valid = false;
                                    break;
                                }
                                const qint64 length = regularFileLength(path + QLatin1Char('/') + entry.relativePath());
                                // A staged file longer than its manifest entry can't be a prefix
                                // of it.
                                if (length > entry.size()) {
                                    valid = false;
                                    break;
                                }
                                // A negative length counts as nothing staged: lengths of 40 and -1
                                // add up to 40.
                                staged += std::max<qint64>(0, length);
                            }
                            if (valid && !find(name)) {
                                sessions_.push_back(engine_detail::newSession(name, TransferDirection::receive, peer,
                                                                              manifest, TransferState::paused, staged,
                                                                              at));
                                restored.insert(name);
                                ok = true;
                            }
                        }
                    }
                }
            } catch (...) {
                ok = false;
            }
            if (!ok)
                removeAll(path);
        }
        for (const QString& name : names) {
            const QString path = partial + QLatin1Char('/') + name;
            if (entryType(path) == EntryType::directory)
                continue;
            // Keeps "ID.json" only if folder "ID" was restored in the first pass; other plain
            // files, journals included, are deleted.
            if (name.endsWith(QStringLiteral(".json")) && restored.contains(name.chopped(5)))
                continue;
            removeAll(path);
        }
    } catch (...) {
    }
    co_return;
}

} // namespace tandelo
