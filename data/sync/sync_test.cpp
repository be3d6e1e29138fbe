// Sync records, the repository, and whole runs between two local folders.

#include "data/sync/sync_service.h"
#include "data/sync/sync_test_support.h"

#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QElapsedTimer>
#include <functional>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

Json parse(const char* text) { return Json::parse(text); }

// Two profiles made here differ in their id alone, which lets the repository test tell them apart
// while both describe the same pair.
SyncProfile sampleProfile(const QString& id = QStringLiteral("a"))
{
    return SyncProfile(id, QStringLiteral("Photos"), SyncEndpoint(SyncKind::local, QStringLiteral("/home/u/Pictures")),
                       SyncEndpoint(SyncKind::nas, QStringLiteral("/backup"), QStringLiteral("acc1")));
}

} // namespace

// --- records

TEST(SyncRecords, ProfilesReadTheirDefaultsAndOnlyTheJsonTrueAsTrue)
{
    // The string "true" and the number 1 stand where a boolean belongs; both must read as false,
    // while the real true of `automatic` survives. Keys left out, such as the schedule and the
    // peer, take their defaults.
    const SyncProfile p = SyncProfile::fromJson(parse(R"({"id":"x","name":"N",
        "source":{"kind":"local","location":"/a"},"target":{"kind":"cloud","location":"","accountId":"c"},
        "twoWay":"true","automatic":true,"wifiOnly":1})"));
    EXPECT_FALSE(p.twoWay());
    EXPECT_TRUE(p.automatic());
    EXPECT_FALSE(p.wifiOnly());
    EXPECT_EQ(p.requiredPeer(), QString());
    EXPECT_EQ(p.startMinute(), 0);
    EXPECT_EQ(p.endMinute(), 1440);
    EXPECT_EQ(p.target().kind(), SyncKind::cloud);
    EXPECT_EQ(p.source().accountId(), QString());
    // Written back in the table's order, every key present.
    EXPECT_EQ(p.toJson().dump(),
              R"({"id":"x","name":"N","source":{"kind":"local","location":"/a","accountId":"","access":""},)"
              R"("target":{"kind":"cloud","location":"","accountId":"c","access":""},"twoWay":false,"automatic":true,)"
              R"("wifiOnly":false,"requiredPeer":"","startMinute":0,"endMinute":1440})");
    EXPECT_EQ(SyncProfile::fromJson(p.toJson()).toJson(), p.toJson());
    EXPECT_EQ(toString(SyncKind::photos), QStringLiteral("SyncKind.photos"));
    EXPECT_EQ(toString(SyncMedia::videos), QStringLiteral("SyncMedia.videos"));
}

TEST(SyncRecords, MalformedRecordsFailToRead)
{
    // One defect per text: an unknown kind, a missing location, a missing kind, and an array in
    // place of an object.
    for (const char* text : {R"({"kind":"usb","location":"/a"})", R"({"kind":"local"})", R"({"location":"/a"})",
                             R"([1])"})
        EXPECT_THROW(SyncEndpoint::fromJson(parse(text)), FormatException) << text;
    EXPECT_THROW(SyncHistoryEntry::fromJson(parse(R"({"profileId":"p","startedAt":"2026-01-02T03:04:05.006",
        "status":"completed","copied":1,"message":""})")),
                 FormatException);  // conflicts missing
}

TEST(SyncRecords, HistoryEntriesDefaultTheirCountsAndTellWhetherEverythingWasTried)
{
    const SyncHistoryEntry e = SyncHistoryEntry::fromJson(parse(R"({"profileId":"p",
        "startedAt":"2026-01-02T03:04:05.006","status":"failed","copied":3,"conflicts":1,"message":"denied"})"));
    EXPECT_EQ(e.failed(), 0);
    EXPECT_EQ(e.bytes(), 0);
    EXPECT_EQ(e.seconds(), 0);
    // The text has no zone, so it is read as local time, and the fraction .006 must come back as 6
    // milliseconds.
    EXPECT_EQ(e.startedAt(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)));
    EXPECT_EQ(fromStd(e.toJson()["startedAt"].get<std::string>()), QStringLiteral("2026-01-02T03:04:05.006"));
    struct Case {
        int failed;
        const char* message;
        bool tried;
    };
    // Everything counts as tried when at least one file failed and the message is not one of the
    // two that stop a run early. One denied file passes; one failure with "unreachable" or "auth"
    // does not, and neither does a failed run with a count of 0.
    for (const Case& c : {Case{1, "denied", true}, Case{2, "", true}, Case{1, "unreachable", false},
                          Case{1, "auth", false}, Case{0, "", false}})
        EXPECT_EQ(SyncHistoryEntry(QStringLiteral("p"), QDateTime::currentDateTime(), QStringLiteral("failed"), 0, 0,
                                   QLatin1String(c.message), c.failed)
                      .triedEverything(),
                  c.tried)
            << c.message;
}

TEST(SyncRecords, FailureCodesOfTheKnownErrors)
{
    struct Case {
        std::exception_ptr error;
        const char* code;
    };
    // The three plain CloudException rows share one type and differ in their text alone: 503 and
    // 429 count as unreachable, 404 falls to "other". Session, storage and name errors have types
    // of their own and get their own codes.
    const Case cases[] = {
        {std::make_exception_ptr(SyncSkipped(QStringLiteral("schedule"))), "schedule"},
        {std::make_exception_ptr(SyncRefused(QStringLiteral("nested"))), "nested"},
        {std::make_exception_ptr(CloudSessionExpired()), "signIn"},
        {std::make_exception_ptr(CloudStorageFull()), "full"},
        {std::make_exception_ptr(CloudNameTaken()), "nameTaken"},
        {std::make_exception_ptr(CloudException(QStringLiteral("Cloud request failed (503): busy"))), "unreachable"},
        {std::make_exception_ptr(CloudException(QStringLiteral("Cloud request failed (429): slow down"))), "unreachable"},
        {std::make_exception_ptr(CloudException(QStringLiteral("Cloud request failed (404): gone"))), "other"},
        {std::make_exception_ptr(FileSystemException(QStringLiteral("Folder unavailable: /x"))), "file"},
        {std::make_exception_ptr(NasException(NasFailure::denied)), "denied"},
        {std::make_exception_ptr(InvalidInputError(QStringLiteral("Unsafe target name."))), "invalid"},
        {std::make_exception_ptr(StateError(QStringLiteral("Folder nesting too deep."))), "other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(syncFailureCode(c.error), QLatin1String(c.code)) << c.code;
}

TEST(SyncRunState, ChecksEndPausedRunsOnCancelAtOnceAndOnInterruptionWithinAPoll)
{
    // A paused run waits inside `check`, so the cancel has to get past the pause. The limit of 100
    // ms shows that the check did not sit in it.
    SyncRun both;
    both.togglePause();
    both.cancel();
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(both.check()), SyncCancelled);
    EXPECT_LT(clock.elapsed(), 100);

    SyncRun interrupted;
    interrupted.togglePause();
    // The interruption arrives 50 ms into the pause and is noticed at the next poll, so the limit
    // below is those 50 ms, one poll interval and 150 ms of slack.
    QTimer::singleShot(50, [&] { interrupted.interrupt(); });
    clock.restart();
    try {
        runTask(interrupted.check());
        ADD_FAILURE() << "the check went on";
    } catch (const SyncSkipped& e) {
        EXPECT_EQ(e.reason(), QStringLiteral("wifi"));
    }
    EXPECT_LT(clock.elapsed(), 50 + SyncRun::pausePollMs + 150);

    // A gigabyte finished on a stopwatch that has just started would give an absurd rate; for so
    // short a time the speed is expected to be 0.
    SyncRun fast;
    fast.stopwatch.start();
    fast.finishedBytes = 1 << 30;
    EXPECT_EQ(fast.bytesPerSecond(), 0);
}

// --- repository

// The text kept between checkpoints reads back as the baselines after each kind of change.
TEST(SyncRepositoryTest, TheKeptSnapshotTextFollowsEveryChangeOfTheBaselines)
{
    QTemporaryDir dir;
    SyncRepository repository(dir.filePath(QStringLiteral("prefs.json")));
    SyncSnapshotText text;
    SyncSnapshot expected;
    for (int i = 0; i < 40; ++i)
        expected.source.insert(QStringLiteral("f%1.txt").arg(i), QStringLiteral("%1:aa").arg(i));
    // A path with a quote, a backslash and a comma shows whether the kept text is escaped properly
    // and its entries are still found.
    expected.target.insert(QStringLiteral("quote\"and\\back,slash.txt"), QStringLiteral("*"));
    // Writes the kept text and reads it back through the repository, so a wrong patch shows as a
    // difference from `expected` or as a text that cannot be read.
    const auto saved = [&] {
        runTask(repository.saveSnapshotText(QStringLiteral("p"), text.of(expected.source, expected.target)));
        return runTask(repository.snapshot(QStringLiteral("p")));
    };
    EXPECT_EQ(saved(), expected);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Keeps the model and the kept text in step: the map gets the stamp, while the text is told
    // just the side and the path that changed.
    const auto set = [&](SyncBaseline& baseline, SyncSnapshotText::Side side, const QString& path, const QString& stamp) {
        baseline.insert(path, stamp);
        text.changed(side, path);
    };
    // The steps build on one another, so their order matters: a later one starts from the text
    // that the one before left behind.
    const std::vector<Change> changes{
        {"a stamp of the same length", [&] { set(expected.source, SyncSnapshotText::source, "f3.txt", "3:bb"); }},
        {"a longer stamp", [&] { set(expected.source, SyncSnapshotText::source, "f0.txt", "0:longer"); }},
        {"a new path on each side",
         [&] {
             set(expected.source, SyncSnapshotText::source, "new/ü.txt", "1:cc");
             set(expected.target, SyncSnapshotText::target, "new/ü.txt", "1:cc");
         }},
        {"the same path twice", [&] {
             set(expected.target, SyncSnapshotText::target, "twice", "1:a");
             set(expected.target, SyncSnapshotText::target, "twice", "22:b");
         }},
        {"a removed path",
         [&] {
             expected.source.remove(QStringLiteral("f5.txt"));
             // A removal is reported by the same call as an insertion; the absence of the path
             // from the map is what tells them apart.
             text.changed(SyncSnapshotText::source, QStringLiteral("f5.txt"));
         }},
        {"the first entry replaced and most of them rewritten (built afresh)",
         [&] {
             // f5.txt was removed in the step before and stays out; the other 39 paths of this
             // form get longer stamps.
             for (int i = 0; i < 40; i += 1)
                 if (i != 5)
                     set(expected.source, SyncSnapshotText::source, QStringLiteral("f%1.txt").arg(i),
                         QStringLiteral("%1:longer-again").arg(i));
         }},
        {"a path added without being told (the count differs)",
         [&] { expected.source.insert(QStringLiteral("untold"), QStringLiteral("1:u")); }},
        {"everything emptied", [&] {
             // Both maps are replaced at once, with no single path to report, so the text is told
             // to start afresh, as `runLocked` does after loading the stored baselines.
             expected = SyncSnapshot();
             text.rebuild();
         }},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_EQ(saved(), expected) << change.what;
    }
}

TEST(SyncRepositoryTest, KeepsTheHundredNewestEntriesAndDropsBaselinesThatNoLongerFitThePair)
{
    QTemporaryDir dir;
    SyncRepository repository(dir.filePath(QStringLiteral("prefs.json")));
    // One entry more than is kept: p0 to p100 are added, p0 drops out, and the list runs from p100
    // down to p1.
    for (int i = 0; i < 101; ++i)
        runTask(repository.addHistory(SyncHistoryEntry(QStringLiteral("p%1").arg(i), QDateTime::currentDateTime(),
                                                       QStringLiteral("completed"), i, 0, QString())));
    const QList<SyncHistoryEntry> history = runTask(repository.history());
    ASSERT_EQ(history.size(), 100);
    EXPECT_EQ(history.first().profileId(), QStringLiteral("p100"));
    EXPECT_EQ(history.last().profileId(), QStringLiteral("p1"));

    const SyncSnapshot snapshot{{{QStringLiteral("a.txt"), QStringLiteral("1:x")}}, {}};
    const SyncProfile profile = sampleProfile();
    runTask(repository.saveProfile(profile));
    // The second profile makes the order of the list visible, and it is the one that must remain
    // when the first is removed at the end.
    runTask(repository.saveProfile(sampleProfile(QStringLiteral("b"))));
    runTask(repository.saveSnapshot(profile.id(), snapshot));
    // A new name keeps the baselines (and moves the profile to the end).
    runTask(repository.saveProfile(profile.withName(QStringLiteral("Renamed"))));
    EXPECT_EQ(runTask(repository.snapshot(profile.id())), snapshot);
    const QList<SyncProfile> profiles = runTask(repository.profiles());
    ASSERT_EQ(profiles.size(), 2);
    EXPECT_EQ(profiles.last().name(), QStringLiteral("Renamed"));
    // A changed grant of the target is another pair: its baselines go.
    runTask(repository.saveProfile(profile.withTarget(profile.target().withAccess(QStringLiteral("grant")))));
    EXPECT_EQ(runTask(repository.snapshot(profile.id())), SyncSnapshot());
    // The baselines are stored again first, because the changed grant has just emptied them and
    // the removal would otherwise have nothing to clear.
    runTask(repository.saveSnapshot(profile.id(), snapshot));
    runTask(repository.removeProfile(profile.id()));
    EXPECT_EQ(runTask(repository.profiles()).size(), 1);
    EXPECT_EQ(runTask(repository.snapshot(profile.id())), SyncSnapshot());
}

// --- names

TEST(SyncNames, ConflictCopiesCarryTheUtcTimeAndAreFoundAgainIgnoringCase)
{
    // A fixed time in UTC makes the expected names independent of the machine's time zone.
    const QDateTime at(QDate(2026, 12, 25), QTime(13, 4, 5, 123), Qt::UTC);
    struct Case {
        const char* path;
        const char* copy;
    };
    // The mark goes before the last extension of the file name, so x.tar.gz is split at .gz. The
    // leading dot of .env does not start an extension, and a name without a dot gets the mark at
    // its end.
    for (const Case& c : {Case{"docs/report.txt", "docs/report (Tandelo 2026-12-25T13-04-05-123Z).txt"},
                          Case{"Makefile", "Makefile (Tandelo 2026-12-25T13-04-05-123Z)"},
                          Case{"a/.env", "a/.env (Tandelo 2026-12-25T13-04-05-123Z)"},
                          Case{"x.tar.gz", "x.tar (Tandelo 2026-12-25T13-04-05-123Z).gz"}})
        EXPECT_EQ(syncVersioned(QLatin1String(c.path), {}, at), QLatin1String(c.copy));
    // The second call is told that the first name is taken and gets the same time with a 2 behind
    // it, so two copies made in one millisecond stay apart.
    const QString first = syncVersioned(QStringLiteral("a.txt"), {}, at);
    EXPECT_EQ(syncVersioned(QStringLiteral("a.txt"), {first}, at),
              QStringLiteral("a (Tandelo 2026-12-25T13-04-05-123Z 2).txt"));

    // One of these four is a version of docs/report.txt, and it differs from the asked path in the
    // case of folder, name and extension. The others are the plain file itself, a name whose
    // brackets hold something else, and a copy in another folder.
    SyncScan scan;
    for (const char* path : {"Docs/Report (Tandelo 2025-01-01T00-00-00-000Z).TXT", "docs/report.txt",
                             "docs/report (copy).txt", "docs/sub/report (Tandelo x).txt"})
        scan.add(SyncFile{QLatin1String(path), QStringLiteral("1:a"), 1, QString()});
    const auto versions = syncVersionsOf(QStringLiteral("docs/report.txt"), scan);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].path, QStringLiteral("Docs/Report (Tandelo 2025-01-01T00-00-00-000Z).TXT"));
}

TEST(SyncNames, ComponentsRecordsAndMedia)
{
    // Refused are the empty name, the two dot names, both kinds of slash, a control character, and
    // names in the form of the program's own unfinished files.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "tab\there", ".report.txt.tandelo-AAAA.part", "x.tandelo-1.new"})
        EXPECT_FALSE(syncValidComponent(QString::fromUtf8(bad))) << bad;
    // Three dots are an ordinary name, unlike one or two. "tandelo-1.part" lacks the dot before
    // the marker, so it counts as a file of the user.
    for (const char* good : {"report.txt", ".env", "...", "tandelo-1.part"})
        EXPECT_TRUE(syncValidComponent(QString::fromUtf8(good))) << good;
    // Bookkeeping is recognised by a whole component of the path, be it a folder on the way or the
    // file itself; history.json without its leading dot is an ordinary file.
    EXPECT_TRUE(syncIsRecord(QStringLiteral("a/.partial/b.bin")));
    EXPECT_TRUE(syncIsRecord(QStringLiteral("x/.history.json")));
    EXPECT_FALSE(syncIsRecord(QStringLiteral("x/history.json")));
    // The extension decides, whatever its letter case, and its class has to be in the given set: a
    // video is not media when photos alone are asked for.
    EXPECT_TRUE(syncIsMedia(QStringLiteral("a/IMG_1.HEIC"), {SyncMedia::photos}));
    EXPECT_FALSE(syncIsMedia(QStringLiteral("a/clip.mp4"), {SyncMedia::photos}));
    EXPECT_TRUE(syncIsMedia(QStringLiteral("a/clip.mp4"), {SyncMedia::videos}));
    EXPECT_FALSE(syncIsMedia(QStringLiteral("notes.txt"), {SyncMedia::photos, SyncMedia::videos}));
    // Inside means the folder itself or below one of its "/" components, never a longer name.
    EXPECT_TRUE(syncWithin(QStringLiteral("/home/u/a/b"), QStringLiteral("/home/u/a")));
    EXPECT_TRUE(syncWithin(QStringLiteral("/home/u/a"), QStringLiteral("/home/u/a")));
    EXPECT_FALSE(syncWithin(QStringLiteral("/home/u/ab"), QStringLiteral("/home/u/a")));
}

// --- local runs

TEST(SyncLocal, FirstRunCopiesEverythingAndASecondNothing)
{
    SyncFixture f;
    writeFile(f.source() + QStringLiteral("/a.txt"), "alpha");
    // This file of 3 MiB lies two folders down, so the folders must be made on the way. The empty
    // file after it counts as a copy but adds no bytes, which leaves 5 + 3145728 as the sum.
    writeFile(f.source() + QStringLiteral("/deep/er/b.bin"), QByteArray(3 << 20, 'b'));
    writeFile(f.source() + QStringLiteral("/empty"), QByteArray());
    const SyncProfile p = f.localProfile();
    const SyncHistoryEntry first = f.runOnce(p);
    EXPECT_EQ(first.status(), QStringLiteral("completed")) << describe(first);
    EXPECT_EQ(first.copied(), 3);
    EXPECT_EQ(first.bytes(), 5 + (3 << 20));
    EXPECT_EQ(treeOf(f.target()), treeOf(f.source()));
    const SyncSnapshot snapshot = runTask(f.service->repository().snapshot(p.id()));
    // The stamp begins with the size in bytes, 5 for "alpha". Both sides hold equal stamps after
    // the delivery, and the unchanged files are not copied by the second run.
    EXPECT_EQ(snapshot.target.value(QStringLiteral("a.txt")),
              QStringLiteral("5:8ed3f6ad685b959ead7022518e1af76cd816f8e8ec7ccdda1ed4018e8f2223f8"));
    EXPECT_EQ(snapshot.target, snapshot.source);

    const SyncHistoryEntry second = f.runOnce(p);
    EXPECT_EQ(second.status(), QStringLiteral("completed"));
    EXPECT_EQ(second.copied(), 0);
    // A run that copied nothing is recorded too.
    EXPECT_EQ(runTask(f.service->repository().history()).size(), 2);
    EXPECT_EQ(partFilesIn(f.target()), QStringList());
}

TEST(SyncLocal, EditsBecomeConflictCopiesAndNothingIsOverwrittenOrDeleted)
{
    SyncFixture f;
    writeFile(f.source() + QStringLiteral("/docs/report.txt"), "v1");
    writeFile(f.source() + QStringLiteral("/gone.txt"), "bye");
    const SyncProfile oneWay = f.localProfile();
    ASSERT_EQ(f.runOnce(oneWay).copied(), 2);

    // An edited source: one versioned copy beside the untouched plain file.
    writeFile(f.source() + QStringLiteral("/docs/report.txt"), "v2");
    QFile::remove(f.source() + QStringLiteral("/gone.txt"));
    const SyncHistoryEntry edited = f.runOnce(oneWay);
    // The conflict copy counts in both numbers, as a copied file and as a conflict; the missing
    // gone.txt counts in neither.
    EXPECT_EQ(edited.copied(), 1) << describe(edited);
    EXPECT_EQ(edited.conflicts(), 1);
    auto tree = treeOf(f.target());
    EXPECT_EQ(tree.value(QStringLiteral("docs/report.txt")), QByteArray("v1"));
    QStringList copies = versionsIn(tree, QStringLiteral("docs/report"), QStringLiteral(".txt"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(tree.value(copies[0]), QByteArray("v2"));
    // The deletion did not travel.
    EXPECT_EQ(tree.value(QStringLiteral("gone.txt")), QByteArray("bye"));

    // A second edit adds a second copy; editing back to an existing copy's content adds none.
    writeFile(f.source() + QStringLiteral("/docs/report.txt"), "v3");
    EXPECT_EQ(f.runOnce(oneWay).conflicts(), 1);
    writeFile(f.source() + QStringLiteral("/docs/report.txt"), "v2");
    // The source holds v2 again, and the first conflict copy in the target already has that
    // content. Finding it among the versions is enough, so the number of copies stays at two.
    EXPECT_EQ(f.runOnce(oneWay).copied(), 0);
    tree = treeOf(f.target());
    copies = versionsIn(tree, QStringLiteral("docs/report"), QStringLiteral(".txt"));
    EXPECT_EQ(copies.size(), 2);
    EXPECT_EQ(tree.value(QStringLiteral("docs/report.txt")), QByteArray("v1"));
}

TEST(SyncLocal, BothSidesEditedGiveTwoConflictsAndEachSideKeepsItsOwnVersion)
{
    SyncFixture f;
    writeFile(f.source() + QStringLiteral("/notes.md"), "base");
    const SyncProfile twoWay = f.localProfile(true);
    ASSERT_EQ(f.runOnce(twoWay).copied(), 1);
    writeFile(f.source() + QStringLiteral("/notes.md"), "source edit");
    writeFile(f.target() + QStringLiteral("/notes.md"), "target edit");
    // Three deliveries are now due: the source's edit into the target, the target's edit into the
    // source, and this new file. The first two meet a different file under their name and become
    // conflicts, which gives 3 copied and 2 conflicts.
    writeFile(f.target() + QStringLiteral("/new-on-target.txt"), "t");
    const SyncHistoryEntry run = f.runOnce(twoWay);
    EXPECT_EQ(run.conflicts(), 2) << describe(run);
    EXPECT_EQ(run.copied(), 3);
    const auto source = treeOf(f.source());
    const auto target = treeOf(f.target());
    EXPECT_EQ(source.value(QStringLiteral("notes.md")), QByteArray("source edit"));
    EXPECT_EQ(target.value(QStringLiteral("notes.md")), QByteArray("target edit"));
    const QStringList inSource = versionsIn(source, QStringLiteral("notes"), QStringLiteral(".md"));
    const QStringList inTarget = versionsIn(target, QStringLiteral("notes"), QStringLiteral(".md"));
    ASSERT_EQ(inSource.size(), 1);
    ASSERT_EQ(inTarget.size(), 1);
    EXPECT_EQ(source.value(inSource[0]), QByteArray("target edit"));
    EXPECT_EQ(target.value(inTarget[0]), QByteArray("source edit"));
    EXPECT_EQ(source.value(QStringLiteral("new-on-target.txt")), QByteArray("t"));
    // What was delivered is in the baselines: nothing travels back.
    EXPECT_EQ(f.runOnce(twoWay).copied(), 0);
}

TEST(SyncLocal, NamesThatDifferOnlyInCaseAreOneFileWhenTheContentIsEqual)
{
    SyncFixture f;
    // Photo.JPG finds its equal in photo.jpg and is not copied. Other.JPG meets different content
    // in other.jpg and arrives as a conflict copy with the source's spelling, so the target ends
    // with three files.
    writeFile(f.source() + QStringLiteral("/Photo.JPG"), "same");
    writeFile(f.target() + QStringLiteral("/photo.jpg"), "same");
    writeFile(f.source() + QStringLiteral("/Other.JPG"), "new");
    writeFile(f.target() + QStringLiteral("/other.jpg"), "old");
    const SyncHistoryEntry run = f.runOnce(f.localProfile());
    EXPECT_EQ(run.copied(), 1) << describe(run);
    EXPECT_EQ(run.conflicts(), 1);
    const auto target = treeOf(f.target());
    EXPECT_EQ(target.size(), 3);
    EXPECT_FALSE(target.contains(QStringLiteral("Photo.JPG")));
    EXPECT_EQ(versionsIn(target, QStringLiteral("Other"), QStringLiteral(".JPG")).size(), 1);
}

TEST(SyncLocal, ScansSkipLinksPartFilesBookkeepingAndThePrivateFolder)
{
    SyncFixture f;
    writeFile(f.source() + QStringLiteral("/report.txt"), "r");
    // From here on come things that a scan must pass over: an unfinished part file, two
    // bookkeeping folders and a history record. report.txt is the one file left to find.
    writeFile(f.source() + QStringLiteral("/.report.txt.tandelo-ABCDEFGHIJKLMNOPQRSTUVWX.part"), "half");
    writeFile(f.source() + QStringLiteral("/.partial/x.bin"), "p");
    writeFile(f.source() + QStringLiteral("/sub/.tandelo-versions/old.txt"), "v");
    writeFile(f.source() + QStringLiteral("/sub/.history.json"), "{}");
    writeFile(f.path(QStringLiteral("outside.txt")), "secret");
    // Following this link would bring a file from outside the source folder into the sync.
    ASSERT_EQ(::symlink(QFile::encodeName(f.path(QStringLiteral("outside.txt"))).constData(),
                        QFile::encodeName(f.source() + QStringLiteral("/link.txt")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(f.path(QString())).constData(),
                        QFile::encodeName(f.source() + QStringLiteral("/loop")).constData()),
              0);
    SyncRun run;
    const SyncScan scan = runTask(f.service->engine().scan(SyncEndpoint(SyncKind::local, f.source()), run));
    ASSERT_EQ(scan.size(), 1);
    EXPECT_EQ(scan.files()[0].path, QStringLiteral("report.txt"));

    // The program's own folders are never read, even when they lie inside a side.
    SyncFixture g;
    const QString inner = g.source() + QStringLiteral("/app-cache");
    SyncEnvironment environment;
    // The engine asks for the folders through this callback. The lambda holds its own copy of the
    // path, so it does not depend on the local variable.
    environment.privateFolders = [inner] { return QStringList{inner}; };
    SyncEngine engine(environment);
    writeFile(inner + QStringLiteral("/token.bin"), "t");
    writeFile(g.source() + QStringLiteral("/photo.jpg"), "p");
    const SyncScan guarded = runTask(engine.scan(SyncEndpoint(SyncKind::local, g.source()), run));
    ASSERT_EQ(guarded.size(), 1);
    EXPECT_EQ(guarded.files()[0].path, QStringLiteral("photo.jpg"));
}

TEST(SyncLocal, ThirtyThreeLevelsFailTheScanAndThirtyTwoAreRead)
{
    SyncFixture f;
    QString deep = f.source();
    // The leaf lies in the 32nd folder below the source, the deepest level that is read.
    for (int i = 0; i < 32; ++i)
        deep += QStringLiteral("/d");
    writeFile(deep + QStringLiteral("/leaf.txt"), "x");
    SyncRun run;
    EXPECT_EQ(runTask(f.service->engine().scan(SyncEndpoint(SyncKind::local, f.source()), run)).size(), 1);
    // An empty folder on level 33 is enough to fail the scan; no file has to lie in it.
    ASSERT_TRUE(QDir().mkdir(deep + QStringLiteral("/d")));
    try {
        runTask(f.service->engine().scan(SyncEndpoint(SyncKind::local, f.source()), run));
        ADD_FAILURE() << "33 levels were read";
    } catch (const StateError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Folder nesting too deep."));
    }
    // Both scans come before the first pass, so the failure leaves the target empty instead of
    // half filled.
    const SyncHistoryEntry entry = f.runOnce(f.localProfile());
    EXPECT_EQ(entry.status(), QStringLiteral("failed"));
    EXPECT_TRUE(treeOf(f.target()).isEmpty());
}

TEST(SyncLocal, PairsInsideTheProgramsFoldersOrInsideEachOtherAreRefused)
{
    SyncFixture f;
    // The folders have to exist, since `validateEndpoints` resolves them first and a missing one
    // would fail as unavailable instead of giving the expected reason.
    QDir().mkpath(f.source() + QStringLiteral("/inner"));
    QDir().mkpath(f.privateFolder() + QStringLiteral("/x"));
    QDir().mkpath(f.path(QStringLiteral("source-2")));
    struct Case {
        QString from;
        QString to;
        const char* message;
    };
    // A folder paired with itself comes out as "nested", because a folder counts as lying within
    // itself.
    const Case cases[] = {
        {f.privateFolder() + QStringLiteral("/x"), f.target(), "private"},
        {f.source(), f.privateFolder(), "private"},
        {f.source(), f.source() + QStringLiteral("/inner"), "nested"},
        {f.source() + QStringLiteral("/inner"), f.source(), "nested"},
        {f.source(), f.source(), "nested"},
        // A sibling whose name merely starts with the other's is not inside it.
        {f.source(), f.path(QStringLiteral("source-2")), ""},
    };
    for (const Case& c : cases) {
        const SyncHistoryEntry e =
            f.runOnce(f.profile(SyncEndpoint(SyncKind::local, c.from), SyncEndpoint(SyncKind::local, c.to)));
        EXPECT_EQ(e.message(), QLatin1String(c.message)) << c.from.toStdString() << " -> " << c.to.toStdString();
        // The empty message stands for the one pair that is accepted and therefore completes.
        EXPECT_EQ(e.status(), QLatin1String(*c.message ? "failed" : "completed"));
    }
}

TEST(SyncLocal, AFileThatTakesTheNameDuringTheCopyIsKeptAndTheDeliveryFails)
{
    SyncFixture f;
    // Longer than one chunk of the copy, so the name can be taken between two chunks.
    writeFile(f.source() + QStringLiteral("/a.txt"), QByteArray(20 << 20, 'a'));
    writeFile(f.source() + QStringLiteral("/b.txt"), "b");
    SyncRun run;
    bool planted = false;
    run.onChange = [&] {
        // Bytes done for a.txt mean that its copy has begun while the name was still free.
        // `planted` is set before the write, so later progress reports do not write the file
        // again.
        if (!planted && run.currentFile == QLatin1String("a.txt") && run.fileBytesDone > 0) {
            planted = true;
            writeFile(f.target() + QStringLiteral("/a.txt"), "the user's file");
        }
    };
    const SyncHistoryEntry e = runTask(f.service->run(f.localProfile(), run));
    EXPECT_TRUE(planted);
    EXPECT_EQ(e.status(), QStringLiteral("failed")) << describe(e);
    EXPECT_EQ(e.message(), QStringLiteral("nameTaken"));
    // One failed file does not stop the pass: b.txt is still delivered, while the run as a whole
    // counts as failed and takes the message of its first failure.
    EXPECT_EQ(e.failed(), 1);
    EXPECT_EQ(e.copied(), 1);
    EXPECT_EQ(readFile(f.target() + QStringLiteral("/a.txt")), QByteArray("the user's file"));
    EXPECT_EQ(partFilesIn(f.target()), QStringList());
    // The failed file keeps its old (absent) baseline and is tried again: then it meets the
    // user's file and becomes a conflict copy.
    const SyncHistoryEntry again = f.runOnce(f.localProfile());
    EXPECT_EQ(again.conflicts(), 1) << describe(again);
    EXPECT_EQ(readFile(f.target() + QStringLiteral("/a.txt")), QByteArray("the user's file"));
}

TEST(SyncLocal, AFileWhereATargetFolderIsNeededFailsOnlyThatFile)
{
    SyncFixture f;
    // Delivering this file needs a folder `a`, but the target has a file of that name. It must not
    // be replaced, and it must not keep ok.txt from arriving.
    writeFile(f.source() + QStringLiteral("/a/inside.txt"), "i");
    writeFile(f.source() + QStringLiteral("/ok.txt"), "o");
    writeFile(f.target() + QStringLiteral("/a"), "a file named a");
    const SyncHistoryEntry e = f.runOnce(f.localProfile());
    EXPECT_EQ(e.failed(), 1) << describe(e);
    EXPECT_EQ(e.message(), QStringLiteral("file"));
    EXPECT_EQ(readFile(f.target() + QStringLiteral("/ok.txt")), QByteArray("o"));
    EXPECT_EQ(readFile(f.target() + QStringLiteral("/a")), QByteArray("a file named a"));
    try {
        // Calls the folder step by itself to see its message, since a run reports such an error
        // just as "file".
        SyncEngine::ensureLocalFolder(f.target(), QStringLiteral("a/b"));
        ADD_FAILURE();
    } catch (const FileSystemException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Unsafe local folder component."));
    }
}

TEST(SyncLocal, ACancelEndsTheRunAsCancelledAndLeavesNoPartFile)
{
    SyncFixture f;
    // Files of 20 MiB give progress reports in the middle of a copy, so the cancel can strike
    // while one is half written.
    for (int i = 0; i < 5; ++i)
        writeFile(f.source() + QStringLiteral("/f%1.bin").arg(i), QByteArray(20 << 20, char('a' + i)));
    SyncRun run;
    run.onChange = [&] {
        // Two files are done and another has begun. The test of `cancelled` keeps later reports
        // from cancelling again.
        if (run.filesDone == 2 && run.fileBytesDone > 0 && !run.cancelled)
            run.cancel();
    };
    const SyncHistoryEntry e = runTask(f.service->run(f.localProfile(), run));
    EXPECT_EQ(e.status(), QStringLiteral("cancelled")) << describe(e);
    EXPECT_EQ(e.message(), QString());
    EXPECT_EQ(treeOf(f.target()).size(), 2);
    EXPECT_EQ(partFilesIn(f.target()), QStringList());
    // The next run carries the rest.
    EXPECT_EQ(f.runOnce(f.localProfile()).copied(), 3);
    EXPECT_EQ(treeOf(f.target()), treeOf(f.source()));
}

TEST(SyncLocal, FortyFiveFilesSaveTheSnapshotAfterTheTwentiethAndTheFortieth)
{
    // One file at a time, the snapshot seen before each file holds the files up to the last
    // twentieth. With several under way, later files may start before a checkpoint, but what is
    // saved is still the first 20 or 40 files in the pass's order, and never more than 20 files
    // behind.
    for (const int atOnce : {1, 8}) {
        SCOPED_TRACE(atOnce);
        SyncEnvironment environment;
        environment.deliveriesAtOnce = atOnce;
        SyncFixture f(environment);
        // Two digits with a leading zero make the order of the names equal to that of the numbers;
        // without it f10 would sort before f2.
        for (int i = 0; i < 45; ++i)
            writeFile(f.source() + QStringLiteral("/f%1.txt").arg(i, 2, 10, QLatin1Char('0')), QByteArray::number(i));
        const SyncProfile p = f.localProfile();
        std::vector<QSet<QString>> savedBeforeEachFile;
        SyncRunOptions options;
        // The gate is awaited before a file, which makes it a probe: it notes which paths the
        // stored target baseline holds at that moment.
        options.gate = [&]() -> QCoro::Task<void> {
            const SyncSnapshot s = co_await f.service->repository().snapshot(p.id());
            const QStringList saved = s.target.keys();
            savedBeforeEachFile.push_back(QSet<QString>(saved.begin(), saved.end()));
        };
        const SyncHistoryEntry e = f.runOnce(p, options);
        EXPECT_EQ(e.copied(), 45);
        ASSERT_EQ(savedBeforeEachFile.size(), 45u);
        QSet<QString> before;
        for (int i = 0; i < 45; ++i) {
            const QSet<QString>& saved = savedBeforeEachFile[size_t(i)];
            // One at a time the steps are exact: nothing is saved before files 0 to 19, 20 paths
            // before files 20 to 39, and 40 from there on.
            if (atOnce == 1)
                EXPECT_EQ(saved.size(), i < 20 ? 0 : i < 40 ? 20 : 40) << "before file " << i;
            EXPECT_TRUE(saved.isEmpty() || saved.size() == 20 || saved.size() == 40) << "before file " << i;
            // A checkpoint may add paths but must not lose one, so a saved set has to contain the
            // set seen before it.
            EXPECT_TRUE(saved.contains(before)) << "before file " << i;
            // No more than 20 delivered files wait to be taken in after the last checkpoint.
            EXPECT_GE(saved.size(), std::max(0, i - 20) / 20 * 20) << "before file " << i;
            before = saved;
        }
        // The last five files do not fill another twenty; the closing checkpoint in `runLocked`,
        // which sets the count to 1 so that it saves, brings them in.
        EXPECT_EQ(runTask(f.service->repository().snapshot(p.id())).target.size(), 45);
    }
}

TEST(SyncLocal, LeftoverPartFilesOfADeadWriterAreRemovedAndALiveOneIsKept)
{
    SyncFixture f;
    writeFile(f.source() + QStringLiteral("/a.txt"), "a");
    const QString dead = f.target() + QStringLiteral("/.a.txt.tandelo-ABCDEFGHIJKLMNOPQRSTUVWX.part");
    const QString live = f.target() + QStringLiteral("/.b.txt.tandelo-BBCDEFGHIJKLMNOPQRSTUVWX.part");
    // Both names have the form of a part file; what sets the live one apart is the lock taken on
    // it below.
    writeFile(dead, "half");
    writeFile(live, "writing");
    const int fd = ::open(QFile::encodeName(live).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, so another opening of the file meets it
    // even within this process. It has to be held until the run is over and is released by the
    // close at the end.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(f.runOnce(f.localProfile()).copied(), 1);
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_TRUE(QFile::exists(live));
    ::close(fd);
}
