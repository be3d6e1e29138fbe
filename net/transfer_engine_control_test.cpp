// Retries with back-off, holding, pause and resume, cancel from either side, suspension.

#include "net/transfer_engine_test_support.h"

#include "protocol/exceptions.h"
#include "testing/ports.h"

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

// Waits until the failed run of `id` has armed its retry, and returns the delay.
std::optional<std::chrono::milliseconds> nextRetry(EngineSide& side, const QString& id)
{
    // Also ends when the job is held, because a held job arms no retry; the caller then gets an
    // empty value instead of waiting for the time limit.
    waitUntil([&] { return side.engine->pendingRetryDelay(id).has_value() || side.engine->isHeld(id); });
    return side.engine->pendingRetryDelay(id);
}

// Puts the engine's retries under the test's control: with a unit of one second the expected
// delays read as seconds, and a retry comes due when the test advances the clock. The other time
// limits keep their values. The tests call this before start, so that no retry is armed on another
// timer.
void useManualClock(EngineSide& side, ManualTimers& clock)
{
    TransferEngineTimings timings = side.engine->timings();
    timings.retryUnit = 1s;
    side.engine->setTimings(timings);
    side.engine->setTimerFactory(clock.factory());
}

// Reaches the peer every time but never gets anywhere, which is the kind of failure that counts
// towards holdAfterFailures.
TEST(Retries, FiveFruitlessConnectedFailuresHoldTheJob)
{
    // Declared before the side that uses it and therefore destroyed after it.
    ManualTimers clock;
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    useManualClock(a, clock);
    a.start();
    // B's identity, but a handler that closes every authenticated connection at once.
    ControlServer closing([d = b.descriptor] { return d; }, b.identity,
                          [](QSslSocket*, WireReader&, DeviceDescriptor) -> QCoro::Task<void> { co_return; });
    // b itself is never started. It lends its identity and descriptor, and its port now points at
    // the closing server, so asPeer leads there.
    b.port = runTask(closing.start(0));
    const QString path = a.files() + QStringLiteral("/x.bin");
    writeRandomFile(path, 1000);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(), {TransferSource(path, QStringLiteral("x.bin"))}));

    // The delay doubles with each failure: failures one to four wait 1, 2, 4 and 8 seconds. The
    // fifth reaches the limit of 5 and arms no retry.
    for (const auto expected : {1s, 2s, 4s, 8s}) {
        const auto delay = nextRetry(a, sent.id());
        ASSERT_EQ(delay, std::optional<std::chrono::milliseconds>(expected));
        EXPECT_EQ(a.stateOf(sent.id()), TransferState::paused);
        EXPECT_FALSE(a.engine->isHeld(sent.id()));
        // Makes the armed retry due, which starts the next run and so the next failure.
        clock.advance(expected);
    }
    ASSERT_TRUE(waitUntil([&] { return a.engine->isHeld(sent.id()); }));
    EXPECT_EQ(a.stateOf(sent.id()), TransferState::paused);
    EXPECT_TRUE(a.session(sent.id())->error().has_value());
    EXPECT_FALSE(a.engine->pendingRetryDelay(sent.id()).has_value());
    // The job file is written asynchronously, so it is opened afresh and read on each poll until
    // the flag shows up.
    ASSERT_TRUE(waitUntil([&] {
        QFile file(a.received() + QStringLiteral("/.outgoing.json"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("\"held\":true");
    }));

    // resume queues it at once, with a fresh count and back-off.
    runTask(a.engine->resume(sent.id()));
    EXPECT_FALSE(a.engine->isHeld(sent.id()));
    // A delay of 1 second, not 16, shows that resume reset the back-off along with the hold.
    EXPECT_EQ(nextRetry(a, sent.id()), std::optional<std::chrono::milliseconds>(1s));
    runTask(closing.stop());
}

// No connection is ever made here, so the failures don't count towards holding the job, however
// many there are.
TEST(Retries, UnreachablePeerBacksOffUpToThirtySecondsAndIsNeverHeld)
{
    ManualTimers clock;
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    useManualClock(a, clock);
    a.start();
    const QString path = a.files() + QStringLiteral("/x.bin");
    writeRandomFile(path, 1000);
    const RefusingPort closed;
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(closed.port()), {TransferSource(path, QStringLiteral("x.bin"))}));
    // Doubling alone would give 32 seconds at the sixth failure; the cap makes it 30 from there
    // on. Eight failures also go well past the five that hold a connected job.
    for (const auto expected : {1s, 2s, 4s, 8s, 16s, 30s, 30s, 30s}) {
        ASSERT_EQ(nextRetry(a, sent.id()), std::optional<std::chrono::milliseconds>(expected));
        clock.advance(expected);
    }
    EXPECT_FALSE(a.engine->isHeld(sent.id()));
}

// The same wrong device answers in both halves. What differs is where the address came from: a
// peer record passed to sendItems fails the transfer for good, a job file leads to a retry.
TEST(Retries, IdentityMismatchIsFinalOnlyAtAVerifiedAddress)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    EngineSide impostor(QStringLiteral("Other"));
    a.start();
    impostor.start();
    const QString path = a.files() + QStringLiteral("/x.bin");
    writeRandomFile(path, 1000);
    // A probed record that points at another device: a final failure.
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(impostor.port), {TransferSource(path, QStringLiteral("x.bin"))}));
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::failed));
    EXPECT_EQ(a.session(sent.id())->error(), QStringLiteral("ProbeException: Transfer peer identity mismatch."));

    // A job restored from disk at an address nothing has verified: retried like an unreachable peer.
    EngineSide restarted(QStringLiteral("Alpha"), ApprovalPolicy::askAlways, a.root, a.seed);
    // Both sides share one folder, so the first engine stops before its job file is overwritten.
    a.stop();
    Json job = Json::object();
    const QString id = freshId();
    job["id"] = toStd(id);
    // The job names b as its peer while the port below belongs to the impostor, which produces the
    // mismatch.
    job["peer"] = b.descriptor.toJson();
    job["address"] = "127.0.0.1";
    job["port"] = impostor.port;
    Json source = Json::object();
    source["path"] = toStd(path);
    source["relativePath"] = "x.bin";
    job["sources"] = Json::array({source});
    // Size and digest are those of the file on disk, so the job doesn't fail over its source.
    job["manifest"] =
        TransferManifest({FileEntry("0", "x.bin", std::nullopt, 1000, std::nullopt, digestOf(path))}, {}).toJson();
    job["held"] = false;
    job["at"] = nullptr;
    QFile file(restarted.received() + QStringLiteral("/.outgoing.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(engine_detail::dump(Json::array({job})));
    file.close();
    // The jobs are read at start, so the file has to be complete by now.
    restarted.start();
    // This side has no manual clock, so the test checks that a retry is armed and not how long it
    // waits.
    EXPECT_TRUE(nextRetry(restarted, id).has_value());
    EXPECT_EQ(restarted.stateOf(id), TransferState::paused);
    // The error text equals the one of the final failure above; only the state tells the two cases
    // apart.
    EXPECT_EQ(restarted.session(id)->error(), QStringLiteral("ProbeException: Transfer peer identity mismatch."));
}

// A record that moves a job to a new address proves nothing about who answers there: another
// device at that address pauses the job for a retry instead of failing it.
TEST(Retries, IdentityMismatchAtARepointedAddressIsRetried)
{
    ManualTimers clock;
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    EngineSide impostor(QStringLiteral("Other"));
    useManualClock(a, clock);
    a.start();
    impostor.start();
    const QString path = a.files() + QStringLiteral("/x.bin");
    writeRandomFile(path, 1000);
    const RefusingPort closed;
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(closed.port()), {TransferSource(path, QStringLiteral("x.bin"))}));
    // The first failure comes from the refused port and leaves the job waiting with a delay of 1
    // second.
    ASSERT_EQ(nextRetry(a, sent.id()), std::optional<std::chrono::milliseconds>(1s));

    // The clock is never advanced in this test, so the second run can only come from this update.
    a.engine->updateKnownPeers({b.asPeer(impostor.port)});
    // 2 seconds, not 1: the new address starts a run but doesn't reset the back-off.
    EXPECT_EQ(nextRetry(a, sent.id()), std::optional<std::chrono::milliseconds>(2s));
    EXPECT_EQ(a.stateOf(sent.id()), TransferState::paused);
    EXPECT_EQ(a.session(sent.id())->error(), QStringLiteral("ProbeException: Transfer peer identity mismatch."));
    EXPECT_FALSE(a.engine->isHeld(sent.id()));
}

// The receiver went away mid-transfer and another device took its address: the sender's retries
// meet that device and go on, and the transfer ends once the receiver is seen again.
TEST(Retries, AnotherDeviceAtTheAddressALostPeerHadDoesNotEndItsTransfer)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    EngineSide other(QStringLiteral("Other"));
    a.start();
    b.start();
    other.start();
    b.acceptAll();
    // Willing to take any offer, so that its empty table at the end means something.
    other.acceptAll();
    const qint64 size = 8 << 20;
    const QString path = a.files() + QStringLiteral("/x.bin");
    const QString digest = writeRandomFile(path, size, 31);
    // Lets half of the 8 MiB through, which leaves b with staged data to continue from.
    Relay relay(b.port, size / 2);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(relay.port()), {TransferSource(path, QStringLiteral("x.bin"))}));
    // Retargeting waits until the first connection has reached b; otherwise that connection could
    // go to the other device.
    ASSERT_TRUE(waitUntil([&] { return !relay.forwarded.isEmpty(); }));
    relay.retarget(other.port);
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::paused));
    // Being paused isn't enough, since the cut connection causes that too. The mismatch error
    // shows that a retry has met the other device.
    ASSERT_TRUE(waitUntil([&] {
        const TransferSession* s = a.session(sent.id());
        return relay.forwarded.size() >= 3 && s->state() == TransferState::paused
               && s->error() == QStringLiteral("ProbeException: Transfer peer identity mismatch.");
    })) << a.session(sent.id())->error().value_or(QString()).toStdString();
    EXPECT_FALSE(a.engine->isHeld(sent.id()));
    // That device accepts everything, so an empty table shows that the sender stopped at the
    // identity check and made no offer.
    EXPECT_TRUE(other.engine->currentSessions().isEmpty());

    // This record carries b's own port, so the next run bypasses the relay.
    a.engine->updateKnownPeers({b.asPeer()});
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed));
    // Compares the finished file with the original, which also covers the join between the part
    // staged earlier and the part sent after the retry.
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/x.bin")), digest);
}

// Shared set-up for tests that interfere with a transfer under way: two started sides and a file
// too large to finish on the first connection.
struct Running : ::testing::Test {
    EngineSide a{QStringLiteral("Alpha")};
    EngineSide b{QStringLiteral("Bravo")};
    QString path;
    QString digest;
    // Created in startTransfer, since it needs the port b gets when it starts. As the last member
    // it is destroyed before both sides.
    std::unique_ptr<Relay> relay;

    void SetUp() override
    {
        a.start();
        b.start();
        path = a.files() + QStringLiteral("/big.bin");
        // 64 MiB against the relay's limit of 8 MiB, so the first connection can't carry the whole
        // file.
        digest = writeRandomFile(path, 64 << 20, 5);
    }
    TransferSession startTransfer()
    {
        // Set before the offer goes out, so that it doesn't stay pending.
        b.acceptAll();
        // The first connection stalls after 8 MiB, so every test acts in the middle of a transfer.
        relay = std::make_unique<Relay>(b.port, 8 << 20, Relay::Mode::stall);
        const TransferSession sent =
            runTask(a.engine->sendItems(b.asPeer(relay->port()), {TransferSource(path, QStringLiteral("big.bin"))}));
        // Held by the stalled relay, not by the receiver's progress, which it publishes at most
        // every 100 ms and so may not show yet.
        EXPECT_TRUE(waitUntil([&] {
            return relay->reachedLimit() && a.stateOf(sent.id()) == TransferState::transferring
                   && b.stateOf(sent.id()) == TransferState::transferring;
        }));
        return sent;
    }
    // The checkpoint is this path with ".json" added, which is why the cancel tests check both.
    QString staging(const QString& id) const { return b.received() + QStringLiteral("/.partial/") + id; }
};

TEST_F(Running, SenderCancelEndsBothSidesAndRemovesTheStagingData)
{
    const TransferSession sent = startTransfer();
    runTask(a.engine->cancel(sent.id()));
    // Holds as soon as cancel has finished, while the receiver has to hear of it first and is
    // waited for.
    EXPECT_EQ(a.stateOf(sent.id()), TransferState::cancelled);
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::cancelled));
    // Polled, because the state may show before the files are gone.
    EXPECT_TRUE(waitUntil([&] {
        return !QFileInfo::exists(staging(sent.id()))
               && !QFileInfo::exists(staging(sent.id()) + QStringLiteral(".json"));
    }));
    // A cancelled transfer must leave nothing in the save folder, not even a partial file.
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
}

// The receiver's user has not answered yet when the sender cancels: both sides end cancelled,
// and the receiver does not record the offer as one it declined.
TEST(PendingCancel, ASenderCancelOfAnOfferWaitingForApprovalEndsCancelledOnBothSides)
{
    EngineSide a{QStringLiteral("Alpha")};
    EngineSide b{QStringLiteral("Bravo")};
    a.start();
    b.start();
    const QString path = a.files() + QStringLiteral("/note.txt");
    writeRandomFile(path, 4096, 3);
    // Each round is a new transfer of the same file, with its own id and its own race between the
    // cancel and the waiting offer.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const TransferSession sent =
            runTask(a.engine->sendItems(b.asPeer(), {TransferSource(path, QStringLiteral("note.txt"))}));
        // Cancelling before the offer is pending on b would test a different path.
        ASSERT_TRUE(b.waitFor(sent.id(), TransferState::pending));
        runTask(a.engine->cancel(sent.id()));
        EXPECT_EQ(a.stateOf(sent.id()), TransferState::cancelled);
        // An expectation and not an assertion, so the remaining rounds still run after a failure.
        EXPECT_TRUE(b.waitFor(sent.id(), TransferState::cancelled)) << (b.stateOf(sent.id()) ? memberName(*b.stateOf(sent.id())).toStdString() : "none");
    }
}

TEST_F(Running, ReceiverCancelRemovesTheStagingData)
{
    const TransferSession sent = startTransfer();
    runTask(b.engine->cancel(sent.id()));
    EXPECT_EQ(b.stateOf(sent.id()), TransferState::cancelled);
    EXPECT_TRUE(waitUntil([&] {
        return !QFileInfo::exists(staging(sent.id()))
               && !QFileInfo::exists(staging(sent.id()) + QStringLiteral(".json"));
    }));
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
    // Which state the sender ends in is left open; it just must not go on transferring.
    EXPECT_TRUE(waitUntil([&] { return a.stateOf(sent.id()) != TransferState::transferring; }));
}

TEST_F(Running, PauseHoldsAndResumeFinishes)
{
    const TransferSession sent = startTransfer();
    runTask(a.engine->pause(sent.id()));
    EXPECT_EQ(a.stateOf(sent.id()), TransferState::paused);
    // Held means that no retry brings the job back; it waits for resume.
    EXPECT_TRUE(a.engine->isHeld(sent.id()));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::paused));
    // The condition is never true, so this merely lets events run for 100 ms, time in which an
    // unwanted restart would show.
    waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(a.stateOf(sent.id()), TransferState::paused);
    // The relay stalls its first connection, so the run started here can finish.
    runTask(a.engine->resume(sent.id()));
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/big.bin")), digest);
}

TEST_F(Running, SuspendPausesWithoutRetryAndResumeNetworkRequeues)
{
    const TransferSession sent = startTransfer();
    a.engine->suspend();
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::paused));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::paused));
    // Unlike after a lost connection, no timer is armed: the job waits for resumeNetwork.
    EXPECT_FALSE(a.engine->pendingRetryDelay(sent.id()).has_value());
    waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(a.stateOf(sent.id()), TransferState::paused);
    a.engine->resumeNetwork();
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/big.bin")), digest);
}

// A suspended receiver turns a waiting offer away without a trace of its own, and the sender
// treats that as a pause and offers again later.
TEST(Suspend, DeclinesPendingOffersAndTheNewTransferVanishes)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    a.start();
    b.start();
    const QString path = a.files() + QStringLiteral("/x.bin");
    writeRandomFile(path, 1000);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(), {TransferSource(path, QStringLiteral("x.bin"))}));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::pending));
    // Pausing a transfer that waits for the decision does nothing.
    runTask(a.engine->pause(sent.id()));
    EXPECT_FALSE(a.engine->isHeld(sent.id()));
    b.engine->suspend();
    // Checked without waiting: suspend is a plain call and has emptied the approvals when it
    // returns.
    EXPECT_TRUE(b.approvals->current().isEmpty());
    // The session leaves b's table altogether instead of staying there as rejected.
    ASSERT_TRUE(waitUntil([&] { return !b.stateOf(sent.id()).has_value(); }));
    EXPECT_FALSE(QFileInfo::exists(b.received() + QStringLiteral("/.partial/") + sent.id()));
    // Paused, not rejected or failed, so the sender still has a job to offer again.
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::paused));
    b.engine->resumeNetwork();
    // The repeated offer is pending again and needs a new approval, so the poll accepts whatever
    // waits on b. currentSessions returns a copy, which lets accept change the table during the
    // loop.
    ASSERT_TRUE(waitUntil([&] {
        for (const TransferSession& s : b.engine->currentSessions())
            if (s.state() == TransferState::pending)
                b.engine->accept(s.id());
        return a.stateOf(sent.id()) == TransferState::completed;
    }));
}

} // namespace
