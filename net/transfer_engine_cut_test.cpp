// Connections that end in the middle of a transfer: reset, dead without a reset (half-open),
// closed early. What arrived stays staged, and the sender's next try finishes the rest.

#include "net/transfer_engine_test_support.h"

#include "protocol/approval.h"
#include "protocol/pairing.h"
#include "protocol/exceptions.h"

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

struct Cut {
    const char* name;
    Relay::Mode mode;
};

class CutTest : public ::testing::TestWithParam<Cut> {};

// The sender's retries come at once (20 ms back-off), while the receiver may still hold the
// connection that was cut: the resumed offer must take over instead of counting as a failure.
TEST_P(CutTest, NextRetryCompletesWithOnlyTheRemainderAndIsNeverHeld)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    // The receiver would notice a dead connection by itself only after two minutes, long after
    // this test has given up: the sender's retry must not wait for that.
    TransferEngineTimings slow = b.engine->timings();
    slow.chunk = 120s;
    b.engine->setTimings(slow);
    a.start();
    b.start();
    b.acceptAll();
    const qint64 size = 24 * 1000 * 1000;
    const QString path = a.files() + QStringLiteral("/big.bin");
    const QString digest = writeRandomFile(path, size, 31);
    Relay relay(b.port, size / 2, GetParam().mode);

    bool held = false;
    QString id;
    QObject::connect(a.engine.get(), &TransferEngine::sessions, a.engine.get(), [&](const QList<TransferSession>&) {
        held = held || (!id.isEmpty() && a.engine->isHeld(id));
    });
    // What the receiver had staged when the cut connection ended (its pause may be brief).
    qint64 staged = -1;
    QObject::connect(b.engine.get(), &TransferEngine::sessions, b.engine.get(), [&](const QList<TransferSession>& t) {
        for (const TransferSession& s : t)
            if (s.id() == id && s.state() == TransferState::paused)
                staged = s.bytesTransferred();
    });
    id = runTask(a.engine->sendItems(b.asPeer(relay.port()), {TransferSource(path, QStringLiteral("big.bin"))})).id();
    ASSERT_TRUE(waitUntil([&] { return held || a.stateOf(id) == TransferState::completed; }, 60s));
    ASSERT_FALSE(held) << a.session(id)->error().value_or(QString()).toStdString();
    ASSERT_TRUE(b.waitFor(id, TransferState::completed));
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/big.bin")), digest);
    EXPECT_EQ(filesBelow(b.save()), QStringList{QStringLiteral("big.bin")});

    // What the receiver had read stayed staged, and what crossed afterwards is the rest of the
    // file and the handshakes and offers of the retries. (Bytes still in flight or in a socket's
    // buffer when the connection ended are lost with it and cross again.)
    ASSERT_GT(staged, 0);
    EXPECT_EQ(relay.forwarded.size(), 2) << "the first retry did not finish the transfer";
    ASSERT_GE(relay.forwarded.size(), 2);
    qint64 later = 0;
    for (qsizetype i = 1; i < relay.forwarded.size(); ++i)
        later += relay.forwarded[i];
    EXPECT_LT(later, size - staged + 512 * 1024);
    EXPECT_GT(later, size - staged);
}

INSTANTIATE_TEST_SUITE_P(Resume, CutTest,
                         ::testing::Values(Cut{"ResetBothWays", Relay::Mode::cut},
                                           Cut{"SenderResetReceiverHalfOpen", Relay::Mode::resetSender},
                                           Cut{"HalfOpenBothWays", Relay::Mode::halfOpen}),
                         [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

// A sender that announced 100,000 bytes, sent 99,000 and closed.
TEST(Resume, BytesReadBeforeTheConnectionEndedAreStagedAndResumable)
{
    EngineSide b(QStringLiteral("Bravo"));
    b.start();
    b.acceptAll();
    const QByteArray content = randomBytes(100000);
    const Json files = Json::array({fileJson("0", "data.bin", std::nullopt, content.size(), sha256Hex(content))});
    const QString id = freshId();
    RawPeer peer;
    ASSERT_TRUE(offerAndCut(b, peer, id, files, content.left(99000)));
    const QString staged = b.received() + QStringLiteral("/.partial/") + id + QStringLiteral("/data.bin");
    EXPECT_EQ(QFileInfo(staged).size(), 99000);
    EXPECT_EQ(b.session(id)->bytesTransferred(), 99000);

    // The same sender again: it is offered the staged prefix with its digest, sends the rest.
    RawPeer again;
    again.seed = peer.seed;
    again.identity = peer.identity;
    again.descriptor = peer.descriptor;
    again.connect(b);
    again.send(MessageType::offer, offerJson(id, files));
    const auto resumed = again.next();
    ASSERT_TRUE(resumed.has_value());
    ASSERT_EQ(resumed->type(), MessageType::accept);
    const Json* point = findMember(resumed->payload(), "offsets");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ((*point)["0"]["bytes"].get<qint64>(), 99000);
    EXPECT_EQ(fromStd((*point)["0"]["sha256"].get<std::string>()), sha256Hex(content.left(99000)));
    again.sendBytes(content.mid(99000));
    const auto complete = again.next();
    ASSERT_TRUE(complete.has_value());
    EXPECT_EQ(complete->type(), MessageType::complete);
    ASSERT_TRUE(b.waitFor(id, TransferState::completed));
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/data.bin")), sha256Hex(content));
}

// Another identity that offers the id and manifest of a running transfer is refused, and the
// transfer goes on from the connection it has.
TEST(Resume, AnotherIdentityCannotTakeOverARunningTransfer)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    a.start();
    b.start();
    b.acceptAll();
    const qint64 size = 8 * 1000 * 1000;
    const QString path = a.files() + QStringLiteral("/big.bin");
    const QString digest = writeRandomFile(path, size, 32);
    Relay relay(b.port, size / 2, Relay::Mode::stall);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.asPeer(relay.port()), {TransferSource(path, QStringLiteral("big.bin"))}));
    ASSERT_TRUE(waitUntil([&] { return relay.forwarded.value(0) >= size / 2; }));
    ASSERT_EQ(b.stateOf(sent.id()), TransferState::transferring);

    RawPeer stranger;
    stranger.connect(b);
    Json payload = sent.manifest().toJson();
    payload["id"] = toStd(sent.id());
    payload["resume"] = true;
    stranger.send(MessageType::offer, payload);
    EXPECT_FALSE(stranger.next().has_value());
    EXPECT_EQ(b.stateOf(sent.id()), TransferState::transferring);
    EXPECT_TRUE(fingerprintsEqual(b.session(sent.id())->peer().fingerprint(), a.descriptor.fingerprint()));

    relay.release();
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::completed));
    EXPECT_EQ(relay.forwarded.size(), 1);
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/big.bin")), digest);
}

} // namespace
