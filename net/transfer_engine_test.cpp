// Two engines on 127.0.0.1 over real TLS: sending, receiving, approval and placement.

#include "net/transfer_engine_test_support.h"

#include "net/file_ops.h"
#include "net/placement.h"
#include "protocol/approval.h"
#include "protocol/exceptions.h"

#include <QSignalSpy>

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does. Callers therefore
// compare the result with non-empty bytes, so that a missing file fails the check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest builds a new fixture object for each test, so both engines and what they hold start
// afresh every time. A derived fixture that overrides SetUp has to call this one, or neither side
// is started.
struct Pair : ::testing::Test {
    EngineSide a{QStringLiteral("Alpha")};
    EngineSide b{QStringLiteral("Bravo")};

    void SetUp() override
    {
        a.start();
        b.start();
    }

    // Runs until the sendItems task ends and hands back its session. Tests use that value for its
    // id and then wait for a state on either side, because the transfer may still be going on when
    // this returns.
    TransferSession send(const QList<TransferSource>& files, const QStringList& directories = {})
    {
        return runTask(a.engine->sendItems(b.asPeer(), files, directories));
    }
};

// A folder with an empty file, a 5 MB file, a nested file and an empty folder.
struct FolderFixture {
    QString folder;
    // These paths are relative to the folder and also serve as keys of digests. The entries of
    // directories begin with "photos" itself. Tests index into both lists, so their order matters.
    QStringList files{QStringLiteral("empty.txt"), QStringLiteral("big.bin"), QStringLiteral("sub/inner/nested.dat")};
    QStringList directories{QStringLiteral("photos"), QStringLiteral("photos/sub"), QStringLiteral("photos/sub/inner"),
                            QStringLiteral("photos/void")};
    QMap<QString, QString> digests;

    explicit FolderFixture(const QString& root)
    {
        folder = root + QStringLiteral("/photos");
        digests[files[0]] = writeRandomFile(folder + QLatin1Char('/') + files[0], 0);
        digests[files[1]] = writeRandomFile(folder + QLatin1Char('/') + files[1], 5 * 1000 * 1000, 7);
        digests[files[2]] = writeRandomFile(folder + QLatin1Char('/') + files[2], 70000, 9);
        // The empty folder holds no file that could imply it, so sources() says nothing about it.
        // It reaches the receiver only through the directories list.
        QDir().mkpath(folder + QStringLiteral("/void"));
    }
    QList<TransferSource> sources() const { return sourcesOf(folder, files); }
};

TEST_F(Pair, FolderArrivesVerifiedAndAgainBesideTheFirst)
{
    // Consent is set up before the offer goes out, so the transfer can finish without anyone
    // answering it.
    b.acceptAll();
    FolderFixture fixture(a.files());
    const TransferSession sent = send(fixture.sources(), fixture.directories);
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed));

    const TransferSession* received = b.session(sent.id());
    // Three files and four directories. Files come first in the order they were sent, at 0 to 2,
    // and directories follow at 3 to 6, which makes index 6 "photos/void".
    ASSERT_EQ(received->savedPaths().size(), 3 + 4);
    for (int i = 0; i < fixture.files.size(); ++i) {
        const QString expected = b.save() + QStringLiteral("/photos/") + fixture.files[i];
        EXPECT_EQ(received->savedPaths()[i], expected);
        EXPECT_EQ(digestOf(expected), fixture.digests[fixture.files[i]]);
    }
    EXPECT_EQ(received->savedPaths()[6], b.save() + QStringLiteral("/photos/void"));
    EXPECT_TRUE(QFileInfo(b.save() + QStringLiteral("/photos/void")).isDir());
    // The empty file and the four directories add nothing to the count: 0 + 5000000 + 70000 =
    // 5070000.
    EXPECT_EQ(received->bytesTransferred(), 5000000 + 70000);
    // Nothing is left behind in the staging area once the transfer is complete.
    EXPECT_TRUE(waitUntil([&] { return filesBelow(b.received() + QStringLiteral("/.partial")).isEmpty(); }, 5s));

    // The same files again land beside the first ones; nothing is replaced.
    const TransferSession again = send(fixture.sources(), fixture.directories);
    ASSERT_TRUE(b.waitFor(again.id(), TransferState::completed));
    ASSERT_TRUE(a.waitFor(again.id(), TransferState::completed));
    const TransferSession* second = b.session(again.id());
    // The clash is settled once, at the top folder: the whole tree goes to "photos (1)" and
    // big.bin keeps its name inside it. Index 1 is big.bin, as in fixture.files.
    EXPECT_EQ(second->savedPaths()[1], b.save() + QStringLiteral("/photos (1)/big.bin"));
    EXPECT_EQ(digestOf(second->savedPaths()[1]), fixture.digests[fixture.files[1]]);
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/photos/big.bin")), fixture.digests[fixture.files[1]]);

    // A single file twice: "name (1).ext".
    const QList<TransferSource> single{
        TransferSource(fixture.folder + QStringLiteral("/big.bin"), QStringLiteral("big.bin"))};
    // The earlier copies lie inside the photos folders, so "big.bin" is still free at the top of
    // the save folder. Each round waits for completion, so the second one finds the name taken,
    // and the number goes before the extension.
    for (const QString& expected : {QStringLiteral("big.bin"), QStringLiteral("big (1).bin")}) {
        const TransferSession one = send(single);
        ASSERT_TRUE(b.waitFor(one.id(), TransferState::completed));
        EXPECT_EQ(b.session(one.id())->savedPaths(), QStringList{b.save() + QLatin1Char('/') + expected});
    }
}

// The engine's own placement path: another program takes the free name between the test and
// the move; the save folder cannot be made; transfers that complete together.
struct Placing : Pair {
    void SetUp() override
    {
        // The base SetUp runs first, so the engines are already started when b is told to accept.
        Pair::SetUp();
        b.acceptAll();
    }
    // The hook is set through a static function and so outlives the test object. Left in place, it
    // would act on later tests and call a lambda whose captured locals are gone. TearDown also
    // runs when an ASSERT has ended the test early.
    void TearDown() override { Placement::setRenameForTesting({}); }
    // The QFile closes as it goes out of scope on return, so the bytes are written out before the
    // caller sends the path.
    QString source(const QString& name, const QByteArray& bytes)
    {
        const QString path = a.files() + QLatin1Char('/') + name;
        QDir().mkpath(a.files());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }
    TransferSession sendOne(const QString& name, const QByteArray& bytes)
    {
        return send({TransferSource(source(name, bytes), name)});
    }
};

TEST_F(Placing, NameTakenBeforeTheMoveGetsTheNextFreeName)
{
    bool raced = false;
    Placement::setRenameForTesting([&](const QString& from, const QString& to) {
        // std::exchange returns the old value, so only the first call creates the rival file. A
        // later attempt, for "a (1).txt", finds its name free. The rival file closes at the end of
        // this block, before the move is tried.
        if (!std::exchange(raced, true)) {
            QFile other(to);
            other.open(QIODevice::WriteOnly);
            other.write("someone else");
        }
        // On the first call the target now exists, and this move must not overwrite it. The test
        // expects placement to go on to the next name.
        fileops::renameNoReplace(from, to);
    });
    const TransferSession sent = sendOne(QStringLiteral("a.txt"), "ours");
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed));
    EXPECT_EQ(b.session(sent.id())->savedPaths(), QStringList{b.save() + QStringLiteral("/a (1).txt")});
    EXPECT_EQ(readAll(b.save() + QStringLiteral("/a.txt")), "someone else");
    EXPECT_EQ(readAll(b.save() + QStringLiteral("/a (1).txt")), "ours");
}

TEST_F(Placing, SaveFolderThatCannotBeMadeKeepsTheFilesInTheReceivedFolder)
{
    const QString plain = b.root->path() + QStringLiteral("/plain");
    // Leaves an empty regular file where the save path needs a folder, so "plain/save" cannot be
    // created below it.
    QFile(plain).open(QIODevice::WriteOnly);
    b.engine->saveDirectory = plain + QStringLiteral("/save");
    const TransferSession sent = sendOne(QStringLiteral("a.txt"), "kept");
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed));
    // The fallback path includes the session id, which keeps files of the same name from different
    // transfers apart.
    const QString kept = b.received() + QLatin1Char('/') + sent.id() + QStringLiteral("/a.txt");
    EXPECT_EQ(b.session(sent.id())->savedPaths(), QStringList{kept});
    EXPECT_EQ(readAll(kept), "kept");
    EXPECT_TRUE(QFileInfo(plain).isFile());
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
}

TEST_F(Placing, TransfersCompletingTogetherNeverPickTheSameName)
{
    // Four sources under one received name.
    QList<TransferSession> same;
    // The sends do not wait for completion in between, so the transfers can overlap. Each source
    // holds its own index as content, which shows later whose bytes ended up under which name.
    for (int i = 0; i < 4; ++i) {
        const QString path = source(QStringLiteral("same%1.txt").arg(i), QByteArray::number(i));
        same.append(send({TransferSource(path, QStringLiteral("same.txt"))}));
    }
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(b.waitFor(same[i].id(), TransferState::completed));
        // value(0) gives an empty string when nothing was saved, so the next check fails instead
        // of reading past the end of the list.
        const QString placed = b.session(same[i].id())->savedPaths().value(0);
        EXPECT_EQ(readAll(placed), QByteArray::number(i));
        paths.append(placed);
    }
    // Which transfer gets which number depends on the order of completion, so only the set of
    // names is compared. A space sorts before a dot, which puts "same (1).txt" ahead of
    // "same.txt".
    paths.sort();
    EXPECT_EQ(paths, (QStringList{b.save() + QStringLiteral("/same (1).txt"), b.save() + QStringLiteral("/same (2).txt"),
                                  b.save() + QStringLiteral("/same (3).txt"), b.save() + QStringLiteral("/same.txt")}));
}

TEST_F(Pair, DeclinedOfferEndsRejectedOnBothSides)
{
    // The zero timer moves the refusal to a later turn of the event loop, so reject() is not
    // called from inside the engine's own signal. The id is captured by value because s refers to
    // an entry of a table that may be gone by then.
    QObject::connect(b.engine.get(), &TransferEngine::sessions, b.engine.get(),
                     [&](const QList<TransferSession>& table) {
                         for (const TransferSession& s : table)
                             if (s.state() == TransferState::pending)
                                 QTimer::singleShot(0, b.engine.get(), [&, id = s.id()] { b.engine->reject(id); });
                     });
    const QString path = a.files() + QStringLiteral("/note.txt");
    writeRandomFile(path, 1000);
    const TransferSession sent = send({TransferSource(path, QStringLiteral("note.txt"))});
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::rejected));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::rejected));
    // A refusal is an ordinary outcome for the sender: the state says rejected and no error is
    // attached.
    EXPECT_FALSE(a.session(sent.id())->error().has_value());
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(b.received() + QStringLiteral("/.partial/") + sent.id()));
}

TEST(Policy, RejectAllAnswersWithoutAPrompt)
{
    // The sides are built by hand here because Pair gives b no policy of its own.
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"), ApprovalPolicy::rejectAll);
    a.start();
    b.start();
    bool prompted = false;
    // Looks for a waiting approval at each change of the session table. The flag is never cleared,
    // so a prompt that comes and goes before the end still counts.
    QObject::connect(b.engine.get(), &TransferEngine::sessions, b.engine.get(),
                     [&](const QList<TransferSession>&) { prompted = prompted || !b.approvals->current().isEmpty(); });
    const QString path = a.files() + QStringLiteral("/note.txt");
    writeRandomFile(path, 10);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(), {TransferSource(path, QStringLiteral("note.txt"))}));
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::rejected));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::rejected));
    EXPECT_FALSE(prompted);
}

TEST(Approval, UnansweredOfferTimesOut)
{
    // Declared before b and so destroyed after it, which keeps the clock alive for as long as b
    // may hold timers from its factory.
    ManualTimers clock;
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"), ApprovalPolicy::askAlways, nullptr, std::nullopt, clock.factory());
    a.start();
    b.start();
    const QString path = a.files() + QStringLiteral("/note.txt");
    writeRandomFile(path, 10);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(), {TransferSource(path, QStringLiteral("note.txt"))}));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::pending));
    // At 59 s the offer must still be open. Running the event loop before the check lets a timeout
    // that fired too early show itself. One more second makes 60 s, and the offer ends as rejected
    // on both sides.
    clock.advance(59s);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.stateOf(sent.id()), TransferState::pending);
    clock.advance(1s);
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::rejected));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::rejected));
}

TEST_F(Pair, TextMessageStaysInTheReceivedFolder)
{
    b.acceptAll();
    const QString path = a.files() + QStringLiteral("/message.txt");
    QDir().mkpath(a.files());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello there");
    // QFile buffers its writes, so the file is closed before sending; otherwise the engine could
    // read it without its text.
    file.close();
    // The MIME type is what marks this file as a text message. b still has its save folder, yet
    // the file is expected under the received folder and the session id.
    const TransferSession sent =
        send({TransferSource(path, QStringLiteral("message.txt"), QString::fromUtf16(textMessageMimeType))});
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed));
    const QString expected = b.received() + QLatin1Char('/') + sent.id() + QStringLiteral("/message.txt");
    EXPECT_EQ(b.session(sent.id())->savedPaths(), QStringList{expected});
    QFile arrived(expected);
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
    EXPECT_EQ(arrived.readAll(), QByteArray("hello there"));
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
}

TEST_F(Pair, WithoutSaveFolderFilesStayUnderTheReceivedFolder)
{
    b.acceptAll();
    // With no save folder set, the tree is kept whole below the session's own folder, including
    // its "photos" level.
    b.engine->saveDirectory.reset();
    FolderFixture fixture(a.files());
    const TransferSession sent = send(fixture.sources(), fixture.directories);
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed));
    const QString expected = b.received() + QLatin1Char('/') + sent.id() + QStringLiteral("/photos/big.bin");
    EXPECT_EQ(b.session(sent.id())->savedPaths()[1], expected);
    EXPECT_EQ(digestOf(expected), fixture.digests[QStringLiteral("big.bin")]);
}

// dispose on either side while bytes flow: the transfer ends cleanly and nothing half-written
// reaches the save folder.
class DisposeDuringTransfer : public ::testing::TestWithParam<bool> {};

TEST_P(DisposeDuringTransfer, LeavesNothingHalfWritten)
{
    // The suite runs once with false, which disposes the sender, and once with true, which
    // disposes the receiver.
    const bool disposeReceiver = GetParam();
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    a.start();
    b.start();
    b.acceptAll();
    const QString path = a.files() + QStringLiteral("/large.bin");
    writeRandomFile(path, 64 << 20, 3);
    // The file has 64 << 20 = 67108864 bytes and the relay's limit is 8 << 20 = 8388608, an eighth
    // of it. The transfer is therefore stuck midway when the engine is disposed, however fast the
    // machine is.
    Relay relay(b.port, 8 << 20, Relay::Mode::stall);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(relay.port()), {TransferSource(path, QStringLiteral("large.bin"))}));
    // Held by the stalled relay, not by the receiver's progress, which it publishes at most every
    // 100 ms and so may not show yet.
    ASSERT_TRUE(waitUntil([&] {
        return relay.reachedLimit() && a.stateOf(sent.id()) == TransferState::transferring
               && b.stateOf(sent.id()) == TransferState::transferring;
    }));
    EngineSide& side = disposeReceiver ? b : a;
    runTask(side.server->stop());
    runTask(side.engine->dispose(), 20s);
    EXPECT_TRUE(side.engine->sessionsClosed());
    // Being disposed leaves the session paused, not failed or cancelled. The engine still answers
    // state queries afterwards, but a new send throws StateError.
    EXPECT_EQ(side.stateOf(sent.id()), TransferState::paused);
    EXPECT_THROW(runTask(side.engine->sendItems(b.asPeer(), {TransferSource(path, QStringLiteral("large.bin"))})),
                 StateError);
    // When the sender is the side disposed, the receiver has to notice the break by itself, hence
    // the wait.
    ASSERT_TRUE(waitUntil([&] { return b.stateOf(sent.id()) == TransferState::paused; }));
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
    // The receiver keeps what it staged, with its checkpoint, for a later resume.
    EXPECT_TRUE(QFileInfo(b.received() + QStringLiteral("/.partial/") + sent.id() + QStringLiteral(".json")).isFile());
}

INSTANTIATE_TEST_SUITE_P(EitherSide, DisposeDuringTransfer, ::testing::Values(false, true));

TEST_F(Pair, SendChecksComeFirst)
{
    const QString path = a.files() + QStringLiteral("/x.bin");
    writeRandomFile(path, 10);
    DiscoveredPeer unverified(QStringLiteral("k"), b.descriptor, QStringLiteral("127.0.0.1"), b.port,
                              QDateTime::currentDateTime(), PeerStatus::checking);
    // The call is kept as a function so that its task is created inside the try block below, one
    // case at a time.
    struct Case {
        const char* name;
        std::function<QCoro::Task<TransferSession>()> call;
        QString message;
    };
    QDir().mkpath(a.files() + QStringLiteral("/folder"));
    // The link points to a real file that could be sent, so the refusal is due to the link itself
    // and not to a missing target.
    QFile::link(path, a.files() + QStringLiteral("/link.bin"));
    const std::vector<Case> cases{
        {"unverified peer", [&] { return a.engine->sendItems(unverified, {TransferSource(path, "x.bin")}); },
         QStringLiteral("Peer identity has not been verified.")},
        {"nothing", [&] { return a.engine->sendItems(b.asPeer(), {}); }, QStringLiteral("Invalid file count.")},
        {"a link", [&] { return a.engine->sendItems(b.asPeer(), {TransferSource(a.files() + "/link.bin", "l.bin")}); },
         QStringLiteral("Symbolic links and non-files are not transferable.")},
        {"a folder", [&] { return a.engine->sendItems(b.asPeer(), {TransferSource(a.files() + "/folder", "f")}); },
         QStringLiteral("Symbolic links and non-files are not transferable.")},
    };
    for (const Case& c : cases) {
        try {
            runTask(c.call());
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ProtocolException& e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
        }
    }
    // All 1001 entries share one small file but carry distinct names, f0.bin to f1000.bin, so
    // duplicate names cannot be the cause of the refusal.
    QList<TransferSource> many;
    for (int i = 0; i < 1001; ++i)
        many.append(TransferSource(path, QStringLiteral("f%1.bin").arg(i)));
    EXPECT_THROW(runTask(a.engine->sendItems(b.asPeer(), many)), ProtocolException);
    // A refused call must leave no session behind, and this covers all five refusals above.
    EXPECT_TRUE(a.engine->currentSessions().isEmpty());

    // A folder-only selection is a transfer of its own.
    b.acceptAll();
    // No files but one directory is accepted, unlike the "nothing" case, where both lists are
    // empty. The name alone is sent; no such folder is made on the sender's side.
    const TransferSession folders = send({}, {QStringLiteral("empty")});
    ASSERT_TRUE(b.waitFor(folders.id(), TransferState::completed));
    EXPECT_EQ(b.session(folders.id())->savedPaths(), QStringList{b.save() + QStringLiteral("/empty")});
    EXPECT_TRUE(QFileInfo(b.save() + QStringLiteral("/empty")).isDir());
}

TEST(Engine, InertEngineHasNothing)
{
    UnavailableTransferEngine inert;
    EXPECT_TRUE(inert.currentSessions().isEmpty());
    EXPECT_TRUE(inert.sessionsClosed());
    // Cancelling an id the engine has never seen must simply finish; an exception escaping from
    // here would fail the test.
    runTask(inert.cancel(QStringLiteral("0123456789abcdef0123456789abcdef")));
}

} // namespace
