// The job file, the history file, checkpoints at start and the finishing of interrupted placements.

#include "net/transfer_engine_test_support.h"

#include "protocol/exceptions.h"

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

// ASSERT_TRUE needs a void function and returns from this helper only; the calling test runs on
// after a failure here.
void writeText(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a test can poll for one that does not exist yet.
// Missing and empty files look the same to the caller.
QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fixed point in time: tests that also set the engine's clock from it get the same ages and
// order on each run.
const QDateTime base = QDateTime(QDate(2026, 6, 1), QTime(12, 0));

// Each test gets a fresh engine side and lays its files into the folders before side.start(),
// because the engine reads them during start-up.
struct Stored : ::testing::Test {
    EngineSide side{QStringLiteral("Alpha")};
    // Must stay above peer, whose initialiser uses it; members are initialised in the order they
    // are declared.
    LocalIdentity other = LocalIdentity::fromSeed(randomBytes(32));
    DeviceDescriptor peer = descriptorFor(other, QStringLiteral("Peer"));

    // One file of 4 bytes by default, the same number that historyItem stores as bytes, so such an
    // item reads as fully transferred.
    TransferManifest manifest(qint64 size = 4, const QString& name = QStringLiteral("a.txt")) const
    {
        return TransferManifest({FileEntry("0", name, std::nullopt, size, std::nullopt, QString(64, QLatin1Char('b')))},
                                {});
    }
    // Builds an entry with the members that historyJson writes, all of them valid. A test can then
    // spoil a single member and know what caused the result.
    Json historyItem(const QString& id, const QString& state, const QDateTime& at) const
    {
        Json item = Json::object();
        item["id"] = toStd(id);
        item["direction"] = "receive";
        item["peer"] = peer.toJson();
        item["manifest"] = manifest().toJson();
        item["state"] = toStd(state);
        item["bytes"] = 4;
        item["paths"] = Json::array();
        item["at"] = toStd(engine_detail::isoTime(at));
        return item;
    }
    QString partial() const { return side.received() + QStringLiteral("/.partial"); }
    // Lays down the checkpoint's JSON file and an empty folder of the same id. A test that needs
    // progress puts partial data into that folder itself.
    void checkpoint(const QString& id, const QDateTime& at, const TransferManifest& files) const
    {
        Json json = Json::object();
        json["id"] = toStd(id);
        json["sender"] = peer.toJson();
        json["manifest"] = files.toJson();
        json["at"] = toStd(engine_detail::isoTime(at));
        writeText(partial() + QLatin1Char('/') + id + QStringLiteral(".json"), engine_detail::dump(json));
        QDir().mkpath(partial() + QLatin1Char('/') + id);
    }
};

// Of 250 stored items, 200 are loaded, and the paused receive makes 201 sessions. Cancelling it
// gives 201 finished ones, so the next write has to leave out the oldest.
TEST_F(Stored, HistoryKeepsTheNewestTwoHundred)
{
    Json items = Json::array();
    // Newest first and a minute apart, so the items that fall beyond the limit are the oldest and
    // no two times are equal, which the strict comparison at the end needs.
    for (int i = 0; i < 250; ++i)
        items.push_back(historyItem(freshId(), QStringLiteral("completed"), base.addSecs(-i * 60)));
    writeText(side.received() + QStringLiteral("/.history.json"), engine_detail::dump(items));
    // A paused receive whose cancel adds one more finished session, the newest.
    const QString paused = freshId();
    // An hour after base, so the cancelled session is newer than the newest stored item, which
    // stands at base itself.
    side.engine->setClock([] { return base.addSecs(3600); });
    checkpoint(paused, base.addSecs(60), manifest());
    side.start();
    EXPECT_EQ(side.engine->currentSessions().size(), 201);
    runTask(side.engine->cancel(paused));
    // Polls until the file has been rewritten. The file laid down above holds 250 elements, so the
    // size check cannot pass on the old contents.
    ASSERT_TRUE(waitUntil([&] {
        const auto json = parseStrictJson(readText(side.received() + QStringLiteral("/.history.json")));
        return json && json->size() == 200 && (*json)[0]["id"] == toStd(paused);
    }));
    const auto json = *parseStrictJson(readText(side.received() + QStringLiteral("/.history.json")));
    for (size_t i = 1; i < json.size(); ++i)
        EXPECT_GT(engine_detail::parseIsoTime(fromStd(json[i - 1]["at"])),
                  engine_detail::parseIsoTime(fromStd(json[i]["at"])));
    EXPECT_FALSE(QFileInfo::exists(partial() + QLatin1Char('/') + paused));
}

// Three items go in and one comes out: the first has an unfinished state, the second a peer that
// cannot be parsed, and the third lacks only what may be absent.
TEST_F(Stored, HistoryElementsAreReadOneByOne)
{
    Json items = Json::array();
    items.push_back(historyItem(freshId(), QStringLiteral("transferring"), base)); // not finished: skipped
    Json badPeer = historyItem(freshId(), QStringLiteral("failed"), base);
    badPeer["peer"] = "nobody";
    items.push_back(badPeer);
    Json noBytes = historyItem(freshId(), QStringLiteral("completed"), base);
    noBytes.erase("bytes");
    // The number is dropped from the list. The string stays although no such file exists, because
    // currentPath hands back a path it cannot find.
    noBytes["paths"] = Json::array({1, "/nowhere/x.txt"});
    items.push_back(noBytes);
    writeText(side.received() + QStringLiteral("/.history.json"), engine_detail::dump(items));
    side.start();
    const QList<TransferSession> sessions = side.engine->currentSessions();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.first().bytesTransferred(), 0);
    EXPECT_EQ(sessions.first().savedPaths(), QStringList{QStringLiteral("/nowhere/x.txt")});
}

TEST_F(Stored, DamagedFilesAreReadAsFarAsTheyAreValid)
{
    Json items = Json::array();
    for (int i = 0; i < 3; ++i)
        items.push_back(historyItem(freshId(), QStringLiteral("completed"), base.addSecs(i)));
    QByteArray history = engine_detail::dump(items);
    // chop removes bytes from the end. Size minus the index of the last key is the length of the
    // tail, so the text stops right before that key and two whole elements remain.
    history.chop(history.size() - history.lastIndexOf("\"state\"")); // cut inside the third element
    writeText(side.received() + QStringLiteral("/.history.json"), history);
    // The damage sits in the first element, so no job comes from this file, and the count below is
    // made up of history entries alone.
    writeText(side.received() + QStringLiteral("/.outgoing.json"), QByteArray("[{\"id\":\"12\",\"peer\":\x01garbage"));
    side.start();
    EXPECT_EQ(side.engine->currentSessions().size(), 2);
}

TEST_F(Stored, CheckpointsOlderThanSevenWholeDaysArePurgedAtStart)
{
    const QString fresh = freshId();
    const QString stale = freshId();
    const QString orphan = freshId();
    const QDateTime now = base.addDays(30);
    side.engine->setClock([now] { return now; });
    // An age of 7 days and 23 hours is still 7 whole days, so this one is kept, while the one of
    // exactly 8 days below is purged.
    checkpoint(fresh, now.addDays(-7).addSecs(-23 * 3600), manifest());
    // Two of the manifest's 4 bytes. The restored session must report 2, a number found in the
    // data on disk and not in the checkpoint's JSON.
    writeText(partial() + QLatin1Char('/') + fresh + QStringLiteral("/a.txt"), "ab");
    checkpoint(stale, now.addDays(-8), manifest());
    writeText(partial() + QLatin1Char('/') + orphan + QStringLiteral(".json"), "{}");
    writeText(partial() + QStringLiteral("/stray.txt"), "x");
    side.start();
    const TransferSession* restored = side.session(fresh);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->state(), TransferState::paused);
    EXPECT_EQ(restored->bytesTransferred(), 2);
    EXPECT_FALSE(side.session(stale));
    // Checks the whole folder: the stale checkpoint, the empty JSON without a usable manifest and
    // the stray file must all be gone.
    EXPECT_EQ(filesBelow(partial()), (QStringList{fresh + QStringLiteral(".json"), fresh + QStringLiteral("/a.txt")}));
}

// A receiver killed mid-transfer and started again has only its checkpoint: no history file and
// no job file. The screens still learn of the paused receive from the start-up's publication.
TEST_F(Stored, RestoredCheckpointIsPublishedWithoutHistoryOrJobFile)
{
    const QString id = freshId();
    // This test sets no clock, so the checkpoint carries the current time instead of base and
    // cannot count as too old.
    checkpoint(id, QDateTime::currentDateTime(), manifest());
    writeText(partial() + QLatin1Char('/') + id + QStringLiteral("/a.txt"), "ab");
    ASSERT_FALSE(QFileInfo::exists(side.received() + QStringLiteral("/.history.json")));
    ASSERT_FALSE(QFileInfo::exists(side.received() + QStringLiteral("/.outgoing.json")));
    QList<QList<TransferSession>> published;
    // Connected before the start, since the one publication happens during it and a later
    // connection would miss it.
    QObject::connect(side.engine.get(), &TransferEngine::sessions, side.engine.get(),
                     [&](const QList<TransferSession>& table) { published.append(table); });
    side.start();
    // Exactly one table, already holding the paused session: nothing is published while the
    // start-up steps are still filling it.
    ASSERT_EQ(published.size(), 1);
    ASSERT_EQ(published.first().size(), 1);
    EXPECT_EQ(published.first().first().id(), id);
    EXPECT_EQ(published.first().first().state(), TransferState::paused);
    EXPECT_EQ(published.first().first().bytesTransferred(), 2);
}

TEST_F(Stored, JobsRestoreHeldOrQueuedAndUnusedBatchFoldersGo)
{
    const QString batch = side.outgoing() + QStringLiteral("/0123456789abcdef0123456789abcdef");
    const QString source = batch + QStringLiteral("/a.txt");
    writeText(source, "abcd");
    writeText(side.outgoing() + QStringLiteral("/fedcba9876543210fedcba9876543210/b.txt"), "x");
    writeText(side.outgoing() + QStringLiteral("/stray.txt"), "x");
    // Builds an entry like those of jobsJson. The sources argument sets how many are listed, while
    // the manifest has one file throughout, so 0 makes the two disagree.
    auto job = [&](const QString& id, bool held, int sources) {
        Json item = Json::object();
        item["id"] = toStd(id);
        item["peer"] = peer.toJson();
        item["address"] = "127.0.0.1";
        item["port"] = 9;
        Json list = Json::array();
        for (int i = 0; i < sources; ++i)
            list.push_back(Json{{"path", toStd(source)}, {"relativePath", "a.txt"}});
        item["sources"] = list;
        item["manifest"] = manifest().toJson();
        item["held"] = held;
        item["at"] = toStd(engine_detail::isoTime(base));
        return item;
    };
    const QString held = freshId();
    const QString queued = freshId();
    // Two of the four survive. The third has an id cut to 31 characters, which isTransferId
    // refuses, and the fourth has no source for its one file.
    Json jobs = Json::array(
        {job(held, true, 1), job(queued, false, 1), job(freshId().left(31), false, 1), job(freshId(), false, 0)});
    writeText(side.received() + QStringLiteral("/.outgoing.json"), engine_detail::dump(jobs));
    side.start();
    EXPECT_EQ(side.engine->currentSessions().size(), 2);
    EXPECT_EQ(side.stateOf(held), TransferState::paused);
    EXPECT_TRUE(side.engine->isHeld(held));
    // The queued job starts at once (and fails to reach port 9, so it waits for a retry).
    EXPECT_TRUE(waitUntil([&] { return side.engine->pendingRetryDelay(queued).has_value(); }));
    // The batch folder stays because restored jobs read from it. The second folder has no job and
    // the stray file is not a folder, so both are removed.
    EXPECT_EQ(filesBelow(side.outgoing()), QStringList{QStringLiteral("0123456789abcdef0123456789abcdef/a.txt")});
}

// Covers both outcomes of the write. The paused receive is not finished, so it has to outlast the
// clearing.
TEST_F(Stored, ClearHistoryKeepsLiveSessionsAndReportsAFailedWrite)
{
    Json items = Json::array({historyItem(freshId(), QStringLiteral("completed"), base)});
    writeText(side.received() + QStringLiteral("/.history.json"), engine_detail::dump(items));
    const QString paused = freshId();
    side.engine->setClock([] { return base; });
    checkpoint(paused, base, manifest());
    side.start();
    ASSERT_EQ(side.engine->currentSessions().size(), 2);
    // The temporary file cannot be written when a folder stands in its place.
    QDir().mkpath(side.received() + QStringLiteral("/.history.json.tmp"));
    // The error must come out of the awaited task. The finished session has left the table by
    // then, as it is removed before the write starts.
    EXPECT_ANY_THROW(runTask(side.engine->clearHistory()));
    QDir(side.received() + QStringLiteral("/.history.json.tmp")).removeRecursively();
    // The second call finds no session to remove but still writes, which is what brings the file
    // up to date after the failure.
    runTask(side.engine->clearHistory());
    ASSERT_EQ(side.engine->currentSessions().size(), 1);
    EXPECT_EQ(side.engine->currentSessions().first().id(), paused);
    // An empty array although one session remains, because historyJson leaves out unfinished ones.
    EXPECT_EQ(readText(side.received() + QStringLiteral("/.history.json")), QByteArray("[]"));
}

TEST_F(Stored, SavedPathsFollowAMovedReceivedFolder)
{
    const QString id = freshId();
    Json item = historyItem(id, QStringLiteral("completed"), base);
    // One path for each way through currentPath: with the id folder, directly under the received
    // folder, and without a known marker. The old folder name has to equal the last part of
    // side.received(), as the markers are built from it.
    item["paths"] = Json::array({toStd(QStringLiteral("/old/home/Documents/Tandelo/") + id + QStringLiteral("/a.txt")),
                                 "/old/home/Documents/Tandelo/b.txt", "/gone/c.txt"});
    writeText(side.received() + QStringLiteral("/.history.json"), engine_detail::dump(Json::array({item})));
    // The two files must exist at their new places, since a candidate path is taken only when
    // something is there.
    writeText(side.received() + QLatin1Char('/') + id + QStringLiteral("/a.txt"), "a");
    writeText(side.received() + QStringLiteral("/b.txt"), "b");
    side.start();
    EXPECT_EQ(side.session(id)->savedPaths(),
              (QStringList{side.received() + QLatin1Char('/') + id + QStringLiteral("/a.txt"),
                           side.received() + QStringLiteral("/b.txt"), QStringLiteral("/gone/c.txt")}));
}

// A crash during placement leaves verified data and the journal: the next start finishes it.
TEST_F(Stored, InterruptedPlacementIsFinishedAtStart)
{
    const QString id = freshId();
    const TransferManifest files(
        {FileEntry("0", "one.txt", std::nullopt, 3, std::nullopt, QString(64, QLatin1Char('c'))),
         FileEntry("1", "two.txt", std::nullopt, 3, std::nullopt, QString(64, QLatin1Char('d')))},
        {});
    side.engine->setClock([] { return base; });
    checkpoint(id, base, files);
    // one.txt had been moved before the crash; two.txt is still staged.
    writeText(side.save() + QStringLiteral("/one.txt"), "one");
    writeText(partial() + QLatin1Char('/') + id + QStringLiteral("/two.txt"), "two");
    // The journal as the crash left it: the target folder, the record of the finished move, and a
    // last line broken off in the middle. The torn line must not stop the rest from being
    // finished.
    writeText(partial() + QLatin1Char('/') + id + QStringLiteral(".placing"),
              "{\"target\":\"" + side.save().toUtf8() + "\"}\n{\"name\":\"one.txt\",\"path\":\"" + side.save().toUtf8()
                  + "/one.txt\"}\n{\"name\":\"tw");
    side.start();
    const TransferSession* done = side.session(id);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->state(), TransferState::completed);
    // Both files are reported in manifest order, the one moved before the crash as well as the one
    // moved now.
    EXPECT_EQ(done->savedPaths(),
              (QStringList{side.save() + QStringLiteral("/one.txt"), side.save() + QStringLiteral("/two.txt")}));
    EXPECT_EQ(readText(side.save() + QStringLiteral("/two.txt")), QByteArray("two"));
    EXPECT_TRUE(filesBelow(partial()).isEmpty());
    // Read without polling, so the history has to be on disk by the time start() returns.
    EXPECT_TRUE(readText(side.received() + QStringLiteral("/.history.json")).contains(id.toUtf8()));
}

} // namespace
