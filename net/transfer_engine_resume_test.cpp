// Interrupted transfers: checkpoints, resumption, retries with back-off, processes killed and
// started again from their folders.

#include "net/transfer_engine_test_support.h"

#include "protocol/exceptions.h"
#include "testing/seed.h"

#include <QProcess>

#include <csignal>
#include <random>

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

// Drives a sending and a receiving engine through broken connections and killed processes, then
// compares digests to show that the resumed transfer rebuilt the file. A test starts both sides,
// puts a relay between them or runs one side as a child process, breaks the transfer part way and
// waits for session states before it looks at files. What survives a break is on disk: the
// receiver's staged data with its checkpoint, and the sender's stored jobs. A side that comes back
// is therefore given the same folder, and within this process the same seed too.
constexpr qint64 mib = 1 << 20;

TEST(Resume, RelayCutKeepsACheckpointAndOnlyTheRemainderCrossesOnRetry)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    a.start();
    b.start();
    b.acceptAll();
    const qint64 size = 50 * 1000 * 1000;
    const QString path = a.files() + QStringLiteral("/big.bin");
    const QString digest = writeRandomFile(path, size, 11);
    Relay relay(b.port, size / 2);

    // The sender's publications of the second run.
    QList<TransferSession> seen;
    QObject::connect(a.engine.get(), &TransferEngine::sessions, a.engine.get(),
                     [&](const QList<TransferSession>& table) {
                         // A second entry in forwarded means the retry has connected, so the
                         // tables of the first run are left out.
                         if (relay.forwarded.size() >= 2 && !table.isEmpty())
                             seen.append(table.first());
                     });

    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(relay.port()), {TransferSource(path, QStringLiteral("big.bin"))}));
    // The receiver has to be paused before its count is read: staged is the prefix the retry
    // resumes from, and a count taken during the run would still grow.
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::paused));
    EXPECT_TRUE(QFileInfo(b.received() + QStringLiteral("/.partial/") + sent.id() + QStringLiteral(".json")).isFile());
    const qint64 staged = b.session(sent.id())->bytesTransferred();
    EXPECT_GT(staged, 0);
    // The retry waits out its back-off; slow builds (sanitizers) need more than the usual limit.
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed, 90s));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed, 90s));
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/big.bin")), digest);

    ASSERT_GE(relay.forwarded.size(), 2);
    qint64 later = 0;
    // Entry 0 is the connection that was cut. The rest are summed because the retry may itself
    // take more than one connection.
    for (qsizetype i = 1; i < relay.forwarded.size(); ++i)
        later += relay.forwarded[i];
    // Only the remainder (and the handshake and offer) crossed the relay after the cut.
    EXPECT_LT(later, size - staged + 64 * 1024);
    // The lower bound is 25,000,000 - 1,048,576 = 23,951,424 bytes, which shows that the second
    // half really went through the relay.
    EXPECT_GT(later, size / 2 - 1 * mib);

    // The resumed run starts without the old run's rate and shows its prefix at once, with a rate
    // of this run's bytes only.
    const auto start = std::find_if(seen.begin(), seen.end(),
                                    [](const TransferSession& s) { return s.state() == TransferState::transferring; });
    ASSERT_NE(start, seen.end());
    EXPECT_EQ(start->bytesPerSecond(), 0.0);
    // sendFile announces the resumed offset before it writes a new byte, so a table close to
    // staged must exist. Its rate is zero because the offset is booked as carried.
    const auto prefix = std::find_if(start, seen.end(), [&](const TransferSession& s) {
        return s.bytesTransferred() >= staged && s.bytesTransferred() <= staged + 64 * 1024;
    });
    ASSERT_NE(prefix, seen.end());
    EXPECT_EQ(prefix->bytesPerSecond(), 0.0);
}

// Sends through a relay that cuts the connection half way; the sender's retry waits for an hour,
// so the receiver stays paused with its checkpoint until the test points the sender elsewhere.
TransferSession interrupt(EngineSide& a, EngineSide& b, const QString& path, qint64 size)
{
    // The unit must be set before the send, since scheduleRetry works out its delay when the run
    // fails. With one hour as the unit, the first wait is 1 x 1 hour.
    TransferEngineTimings timings = a.engine->timings();
    timings.retryUnit = std::chrono::hours(1);
    a.engine->setTimings(timings);
    // The relay ends with this function, so the port the sender has on record is no longer served
    // and the caller must supply a new one through updateKnownPeers.
    Relay relay(b.port, size / 2);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(relay.port()), {TransferSource(path, QFileInfo(path).fileName())}));
    // Both sides must have settled before the caller destroys the receiver. EXPECT is used because
    // ASSERT needs a function that returns void.
    EXPECT_TRUE(b.waitFor(sent.id(), TransferState::paused));
    EXPECT_TRUE(a.waitFor(sent.id(), TransferState::paused));
    return sent;
}

TEST(Resume, ReceiverRecreatedFromItsFoldersResumesItsPausedReceive)
{
    EngineSide a(QStringLiteral("Alpha"));
    // Shared ownership keeps the directory on disk after the first receiver is gone, as
    // QTemporaryDir deletes its folder when destroyed.
    auto folder = std::make_shared<QTemporaryDir>();
    auto b = std::make_unique<EngineSide>(QStringLiteral("Bravo"), ApprovalPolicy::askAlways, folder);
    // Copied before the receiver is destroyed. The same seed gives the second one the same
    // identity, without which updateKnownPeers would not match it to the waiting job.
    const QByteArray seed = b->seed;
    a.start();
    b->start();
    b->acceptAll();
    const qint64 size = 32 * mib;
    const QString path = a.files() + QStringLiteral("/big.bin");
    const QString digest = writeRandomFile(path, size, 12);
    const TransferSession sent = interrupt(a, *b, path, size);
    b.reset(); // a receiver that is gone: only its folders remain

    EngineSide again(QStringLiteral("Bravo"), ApprovalPolicy::askAlways, folder, seed);
    again.acceptAll();
    again.start();
    // The sender does not know the new port yet, so this session can only come from the checkpoint
    // in the folder.
    const TransferSession* restored = again.session(sent.id());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->state(), TransferState::paused);
    EXPECT_GT(restored->bytesTransferred(), 0);
    // The cut run got further than any before it, so its failures count is 0 and resumeNetwork
    // queues the job at once instead of leaving it to the one-hour timer.
    a.engine->updateKnownPeers({again.asPeer()});
    ASSERT_TRUE(again.waitFor(sent.id(), TransferState::completed));
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
    EXPECT_EQ(digestOf(again.save() + QStringLiteral("/big.bin")), digest);
}

TEST(Resume, ChangedPrefixOnTheReceiverFailsTheResumeAndASendAgainIsFresh)
{
    EngineSide a(QStringLiteral("Alpha"));
    auto folder = std::make_shared<QTemporaryDir>();
    auto b = std::make_unique<EngineSide>(QStringLiteral("Bravo"), ApprovalPolicy::askAlways, folder);
    const QByteArray seed = b->seed;
    a.start();
    b->start();
    b->acceptAll();
    const qint64 size = 16 * mib;
    const QString path = a.files() + QStringLiteral("/big.bin");
    const QString digest = writeRandomFile(path, size, 13);
    const TransferSession sent = interrupt(a, *b, path, size);
    const QString staged = b->received() + QStringLiteral("/.partial/") + sent.id() + QStringLiteral("/big.bin");
    // The receiver goes first, so that no running engine works on the staged file while it is
    // edited.
    b.reset();
    {
        QFile file(staged);
        // ReadWrite does not truncate: the seven bytes replace the start of the file and its
        // length stays, so the resume offset still fits and the digest is what differs. The
        // enclosing block closes the file before the next receiver starts.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("changed");
    }
    EngineSide again(QStringLiteral("Bravo"), ApprovalPolicy::askAlways, folder, seed);
    again.acceptAll();
    again.start();
    a.engine->updateKnownPeers({again.asPeer()});
    // The mismatch is found by the sender, which hashes its own prefix in sendFile. It counts as
    // lasting, so the job fails instead of being retried.
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::failed));
    EXPECT_EQ(a.session(sent.id())->error(), QStringLiteral("ProtocolException: Resume prefix integrity mismatch."));
    EXPECT_TRUE(filesBelow(again.save()).isEmpty());

    // A new send gets a new id, so it does not pick up the damaged staging of the failed one.
    const TransferSession fresh =
        runTask(a.engine->sendItems(again.asPeer(), {TransferSource(path, QStringLiteral("big.bin"))}));
    ASSERT_TRUE(again.waitFor(fresh.id(), TransferState::completed));
    EXPECT_EQ(digestOf(again.save() + QStringLiteral("/big.bin")), digest);
    EXPECT_EQ(filesBelow(again.save()), QStringList{QStringLiteral("big.bin")});
}

TEST(Killed, SenderKilledMidTransferFinishesTheJobAfterRestart)
{
    EngineSide b(QStringLiteral("Bravo"));
    b.start();
    b.acceptAll();
    QTemporaryDir folder;
    const qint64 size = 48 * mib;
    const QString path = folder.path() + QStringLiteral("/files/big.bin");
    const QString digest = writeRandomFile(path, size, 21);

    // The relay's limit is 8 MiB of a 48 MiB file and the wait below is for 7 MiB, so the kill
    // lands well before the end.
    Relay relay(b.port, 8 * mib, Relay::Mode::stall);
    auto sender = std::make_unique<Child>();
    sender->start(folder.path(),
                  {QStringLiteral("--send"), path, QStringLiteral("--to-port"), QString::number(relay.port()),
                   QStringLiteral("--to-key"), QString::fromLatin1(b.identity.publicKey().toHex())});
    QString id;
    // The id is made in the child process, so it is learned from the receiver's table.
    ASSERT_TRUE(waitUntil([&] {
        sender->poll();
        for (const TransferSession& s : b.engine->currentSessions())
            if (s.bytesTransferred() >= 7 * mib) {
                id = s.id();
                return true;
            }
        return false;
    }));
    sender->kill();
    ASSERT_TRUE(b.waitFor(id, TransferState::paused));
    EXPECT_TRUE(QFileInfo(folder.path() + QStringLiteral("/Documents/Tandelo/.outgoing.json")).isFile());

    sender = std::make_unique<Child>();
    // No file or address is passed this time: the job has to come from the stored list checked
    // above.
    sender->start(folder.path(), {QStringLiteral("--exit-when-idle")});
    ASSERT_TRUE(b.waitFor(id, TransferState::completed));
    // The receiver can be done before the sender has read the confirmation, so the sender's own
    // report is awaited separately.
    ASSERT_TRUE(
        waitUntil([&] { return sender->saw(QStringLiteral("SESSION ") + id + QStringLiteral(" send completed")); }));
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/big.bin")), digest);
}

// The receiver is killed at a random point of each of ten transfers of 200 MB and started again;
// every transfer ends with the right digest and the save folder never holds a partial file.
TEST(Killed, ReceiverKilledAtRandomPointsNeverLeavesAPartialFile)
{
    EngineSide a(QStringLiteral("Alpha"));
    a.start();
    QTemporaryDir folder;
    const qint64 size = 200 * 1000 * 1000;
    const unsigned seed = testSeed();
    // Printed with a failure, so that the same kill points can be drawn again.
    SCOPED_TRACE("TANDELO_TEST_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    const QString save = folder.path() + QStringLiteral("/Downloads");
    QStringList expected;
    QMap<QString, QString> digests;
    // A name without a known digest, such as a staging leftover or a second copy, fails here.
    // ASSERT leaves just this lambda, not the test.
    auto checkSaveFolder = [&] {
        for (const QString& name : filesBelow(save)) {
            ASSERT_TRUE(digests.contains(name)) << name.toStdString();
            EXPECT_EQ(digestOf(save + QLatin1Char('/') + name), digests[name]) << name.toStdString();
        }
    };
    // What the sender went through, to say why a run did not complete.
    QElapsedTimer clock;
    clock.start();
    QStringList story;
    QString last;
    QStringList killedSaid;
    QSet<QString> done; // the runs before this one
    QObject::connect(
        a.engine.get(), &TransferEngine::sessions, a.engine.get(), [&](const QList<TransferSession>& table) {
            for (const TransferSession& s : table) {
                // Finished sessions stay in the table. Without this check their lines would
                // alternate with the current one and each table would add to the story.
                if (done.contains(s.id()))
                    continue;
                // The byte count is kept out of the compared text, so progress alone adds no
                // entry.
                const QString line = memberName(s.state()) + QLatin1Char(' ') + s.error().value_or(QString())
                                     + (a.engine->isHeld(s.id()) ? QStringLiteral(" (held)") : QString());
                if (line != last) {
                    last = line;
                    story.append(
                        QStringLiteral("%1 ms %2 at %3").arg(clock.elapsed()).arg(line).arg(s.bytesTransferred()));
                }
            }
        });
    auto told = [&](Child& receiver) {
        receiver.poll();
        return (QStringLiteral("\nsender: ") + story.join(QStringLiteral("\n        "))
                + QStringLiteral("\nkilled receiver: ") + killedSaid.join(QStringLiteral("\n                 "))
                + QStringLiteral("\nreceiver: ") + receiver.lines.join(QStringLiteral("\n          ")))
            .toStdString();
    };
    for (int run = 0; run < 10; ++run) {
        story.clear();
        last.clear();
        const QString name = QStringLiteral("file%1.bin").arg(run);
        const QString path = a.files() + QLatin1Char('/') + name;
        digests[name] = writeRandomFile(path, size, 100 + run);
        auto receiver = std::make_unique<Child>();
        receiver->start(folder.path());
        // sendItems returns once the job is queued, not when it is finished, which leaves time for
        // the kill.
        const TransferSession sent = runTask(a.engine->sendItems(receiver->record(), {TransferSource(path, name)}));
        // The kill lands where the sender has counted a random share of the bytes (or, rarely,
        // after the end).
        const qint64 point = std::uniform_int_distribution<qint64>(0, size - 1)(random);
        // The result is not checked: if the wait runs out, the receiver is killed wherever it is.
        waitUntil(
            [&] {
                const TransferSession* s = a.session(sent.id());
                return !s || s->state() == TransferState::completed
                       || (s->state() == TransferState::transferring && s->bytesTransferred() >= point);
            },
            60s);
        receiver->kill();
        receiver->poll();
        killedSaid = receiver->lines;
        story.append(QStringLiteral("%1 ms receiver killed").arg(clock.elapsed()));
        // The current file may already be here, if the kill came after the end, but then it must
        // be whole.
        checkSaveFolder();

        receiver = std::make_unique<Child>();
        receiver->start(folder.path());
        story.append(QStringLiteral("%1 ms receiver ready again").arg(clock.elapsed()));
        // The restarted receiver may listen elsewhere. This hands the job its new record and
        // queues it without waiting for the back-off.
        a.engine->updateKnownPeers({receiver->record()});
        ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed, 60s))
            << "run " << run << " killed at " << point << told(*receiver);
        receiver->kill();
        checkSaveFolder();
        EXPECT_EQ(digestOf(save + QLatin1Char('/') + name), digests[name]) << "run " << run;
        // Removed once the job is complete, as ten sources of 200 MB would otherwise pile up
        // beside the ten saved copies.
        QFile::remove(path);
        expected.append(name);
        done.insert(sent.id());
    }
    expected.sort();
    // Comparing the whole list also catches a missing file, which checkSaveFolder would not
    // notice.
    EXPECT_EQ(filesBelow(save), expected);
}

} // namespace
