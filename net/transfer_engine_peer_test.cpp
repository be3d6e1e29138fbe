// A hand-written peer over the real handshake against a real receiving engine: hostile offers are
// refused before anything is created, broken byte streams never reach the save folder.

#include "net/transfer_engine_test_support.h"

#include "protocol/approval.h"
#include "protocol/exceptions.h"

#include <QRegularExpression>

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

// Has the form of a SHA-256 digest in hexadecimal. The offers that use it never get as far as
// sending content, so nothing is compared with it.
const QString digestA = QString(64, QLatin1Char('a'));

struct Receiver : ::testing::Test {
    EngineSide b{QStringLiteral("Bravo")};
    void SetUp() override { b.start(); }

    bool nothingCreated() const
    {
        // The folder is checked separately from the files, since an empty `.partial` would hold no
        // file to find.
        return filesBelow(b.root->path()).isEmpty() && !QFileInfo::exists(b.received() + QStringLiteral("/.partial"));
    }
};

TEST_F(Receiver, HostileOffersAreRefusedBeforeAnythingIsCreated)
{
    // With approval granted in advance, a refusal can come only from the checks on the offer
    // itself.
    b.acceptAll();
    const QString id = freshId();
    Json tooMany = Json::array();
    // 1001 entries, one more than the limit that the case below names.
    for (int i = 0; i < 1001; ++i)
        tooMany.push_back(fileJson(QString::number(i), QStringLiteral("f%1").arg(i), std::nullopt, 1, digestA));
    struct Case {
        const char* name;
        Json payload;
    };
    // Each case is otherwise well formed and breaks one rule. The size case is 20 GiB, 21474836480
    // bytes, plus one. In the collision case the two names differ as sent, but become equal once
    // the colon is replaced.
    const std::vector<Case> cases{
        {"parent segment", offerJson(id, Json::array({fileJson("0", "x", "../x", 1, digestA)}))},
        {"absolute path", offerJson(id, Json::array({fileJson("0", "x", "/etc/x", 1, digestA)}))},
        {"backslash", offerJson(id, Json::array({fileJson("0", "x", "dir\\x", 1, digestA)}))},
        {"collide after sanitising", offerJson(id, Json::array({fileJson("0", "a:b.txt", std::nullopt, 1, digestA),
                                                                fileJson("1", "a_b.txt", std::nullopt, 1, digestA)}))},
        {"more than 1000 files", offerJson(id, tooMany)},
        {"more than 20 GiB", offerJson(id, Json::array({fileJson("0", "big", std::nullopt, 21474836481LL, digestA)}))},
        {"no digest", offerJson(id, Json::array({fileJson("0", "x", std::nullopt, 1, std::nullopt)}))},
        {"upper-case id", offerJson(id.toUpper(), Json::array({fileJson("0", "x", std::nullopt, 1, digestA)}))},
        {"short id", offerJson(id.left(31), Json::array({fileJson("0", "x", std::nullopt, 1, digestA)}))},
    };
    for (const Case& c : cases) {
        // A new connection for each case. The id can be used again because a refused offer leaves
        // no session behind.
        RawPeer peer;
        peer.connect(b);
        peer.send(MessageType::offer, c.payload);
        EXPECT_FALSE(peer.next().has_value()) << c.name << ": answered";
        EXPECT_TRUE(b.engine->currentSessions().isEmpty()) << c.name;
        EXPECT_TRUE(nothingCreated()) << c.name;
    }
}

// Nothing approves the offers here, so the first four stay waiting and keep their slots.
TEST_F(Receiver, FifthConcurrentOfferIsBusy)
{
    // Keeps the four peers, and with them their connections, alive until the test ends.
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int i = 0; i < 4; ++i) {
        peers.push_back(std::make_unique<RawPeer>());
        peers.back()->connect(b);
        peers.back()->send(MessageType::offer,
                           offerJson(freshId(), Json::array({fileJson("0", "x", std::nullopt, 1, digestA)})));
    }
    // All four have to be waiting before the fifth offers, or it could take a free slot itself.
    ASSERT_TRUE(waitUntil([&] { return b.approvals->current().size() == 4; }));
    RawPeer fifth;
    fifth.connect(b);
    const QString id = freshId();
    fifth.send(MessageType::offer, offerJson(id, Json::array({fileJson("0", "x", std::nullopt, 1, digestA)})));
    // Unlike a malformed offer, a valid one that finds no slot is answered, with its own id and a
    // reason the sender can act on.
    const auto answer = fifth.next();
    ASSERT_TRUE(answer.has_value());
    const TransferDecision decision = TransferDecision::fromMessage(*answer);
    EXPECT_EQ(decision.id(), id);
    EXPECT_FALSE(decision.accepted());
    EXPECT_EQ(decision.reason(), RejectReason::busy);
    // The refused offer leaves no session, and the count below shows that it took no slot either.
    EXPECT_FALSE(b.stateOf(id).has_value());
    EXPECT_EQ(b.engine->incomingSlots(), 4);
}

// A peer that breaks the byte stream after the accept: nothing is ever placed.
struct BrokenStream {
    const char* name;
    // Goes into the offer; it decides whether a stream that ends early leaves a paused or a failed
    // session.
    bool resume;
    std::function<QByteArray(const QByteArray& content)> bytes; // what the peer sends
    // Set for the short streams: with the connection left open, the receiver would go on waiting
    // for the missing bytes.
    bool closeAfter;
    TransferState expected;
    // Null means that the session's error text is not checked.
    const char* error = nullptr;
};

class BrokenStreamTest : public ::testing::TestWithParam<BrokenStream> {};

TEST_P(BrokenStreamTest, NothingReachesTheSaveFolder)
{
    const BrokenStream& c = GetParam();
    EngineSide b(QStringLiteral("Bravo"));
    b.start();
    b.acceptAll();
    const QByteArray content = randomBytes(200000);
    const QString digest = sha256Hex(content);
    RawPeer peer;
    peer.connect(b);
    const QString id = freshId();
    peer.send(MessageType::offer,
              offerJson(id, Json::array({fileJson("0", "data.bin", std::nullopt, content.size(), digest)}), c.resume));
    // The content may follow only after the accept, so the peer waits for it before it sends.
    const auto accept = peer.next();
    ASSERT_TRUE(accept.has_value());
    ASSERT_EQ(accept->type(), MessageType::accept);
    peer.sendBytes(c.bytes(content));
    if (c.closeAfter)
        peer.connection.close();
    ASSERT_TRUE(b.waitFor(id, c.expected)) << c.name;
    EXPECT_TRUE(filesBelow(b.save()).isEmpty()) << c.name;
    EXPECT_FALSE(QFileInfo::exists(b.received() + QLatin1Char('/') + id)) << c.name;
    if (c.error) {
        EXPECT_EQ(b.session(id)->error(), QString::fromLatin1(c.error)) << c.name;
    }
    // A failed transfer loses its staging folder, so a later offer cannot resume from bad data.
    // For a paused one nothing is asserted about the folder.
    if (c.expected == TransferState::failed) {
        EXPECT_FALSE(QFileInfo::exists(b.received() + QStringLiteral("/.partial/") + id)) << c.name;
        // Only a peer that is still connected can read the decision that tells it of the failure.
        if (!c.closeAfter) {
            const auto answer = peer.next();
            ASSERT_TRUE(answer.has_value()) << c.name;
            EXPECT_EQ(TransferDecision::fromMessage(*answer).reason(), RejectReason::policy) << c.name;
        }
    }
}

// The first two cases both send 100000 of 200000 bytes and differ only in the resume flag: failed
// without it, paused with it. The other two fail although they are resumable, because their bytes
// are wrong rather than missing.
INSTANTIATE_TEST_SUITE_P(
    Receiver, BrokenStreamTest,
    ::testing::Values(
        BrokenStream{"fewer bytes, no resume", false, [](const QByteArray& c) { return c.left(c.size() / 2); }, true,
                     TransferState::failed},
        BrokenStream{"fewer bytes, resumable", true, [](const QByteArray& c) { return c.left(c.size() / 2); }, true,
                     TransferState::paused},
        BrokenStream{"more bytes", true, [](const QByteArray& c) { return c + QByteArray(100, 'x'); }, false,
                     TransferState::failed, "ProtocolException: Peer sent more data than announced."},
        BrokenStream{"other bytes", true,
                     [](const QByteArray& c) {
                         QByteArray changed = c;
                         // Flips one bit and keeps the length, so only the digest can reveal the
                         // change.
                         changed[1000] = char(changed[1000] ^ 1);
                         return changed;
                     },
                     false, TransferState::failed, "ProtocolException: File integrity check failed."}),
    [](const ::testing::TestParamInfo<BrokenStream>& info) {
        // Test names may hold only letters, digits and underscores, so `more bytes` becomes
        // `morebytes`. Names of cases must still differ after this.
        return QString::fromLatin1(info.param.name)
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString())
            .toStdString();
    });

// A transfer cut half-way and offered again: the receiver proves its staged prefix with the digest
// of what is on its disk, and the whole file, prefix and remainder, must match the offer's digest.
struct ResumedStream {
    const char* name;
    bool flipInStagedPrefix; // a byte of the staged file changes on the receiver's disk while paused
    bool flipInRemainder;    // a byte of the resumed part changes on the wire
    TransferState expected;
};

class ResumedStreamTest : public ::testing::TestWithParam<ResumedStream> {};

// Cuts a transfer at half, may damage the staged file or the rest of the stream, then resumes by
// hand and checks both the offered resume point and the outcome.
TEST_P(ResumedStreamTest, WholeFileIsVerifiedAfterTheResume)
{
    const ResumedStream& c = GetParam();
    EngineSide b(QStringLiteral("Bravo"));
    b.start();
    b.acceptAll();
    // Several of the receiver's write blocks, so the cut and the resume fall inside the file.
    const QByteArray content = randomBytes(3 * 1024 * 1024 + 12345);
    const Json files = Json::array({fileJson("0", "data.bin", std::nullopt, content.size(), sha256Hex(content))});
    const QString id = freshId();
    RawPeer peer;
    ASSERT_TRUE(offerAndCut(b, peer, id, files, content.left(content.size() / 2))) << c.name;

    const QString staged = b.received() + QStringLiteral("/.partial/") + id + QStringLiteral("/data.bin");
    QFile file(staged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << c.name;
    // The prefix is read from the disk, not assumed to be the half that was sent: the test needs
    // only that something was staged and that it matches the start of the content.
    QByteArray prefix = file.readAll();
    ASSERT_GT(prefix.size(), 0) << c.name;
    ASSERT_EQ(prefix, content.left(prefix.size())) << c.name;
    if (c.flipInStagedPrefix) {
        // The copy in memory changes along with the file, so the digest expected below is that of
        // the damaged bytes. A receiver that reported a digest remembered from the stream would
        // not match it.
        prefix[prefix.size() / 3] = char(prefix[prefix.size() / 3] ^ 0x20);
        // readAll left the position at the end, so the write has to go back to the changed byte
        // first.
        file.seek(prefix.size() / 3);
        file.write(prefix.constData() + prefix.size() / 3, 1);
    }
    // Closing writes out the buffered change before the receiver reads the file for the resume.
    file.close();

    // The same seed makes this the same device to the receiver, so the repeated id counts as a
    // resume by its own sender.
    RawPeer again{peer.seed};
    again.connect(b);
    again.send(MessageType::offer, offerJson(id, files));
    const auto resumed = again.next();
    ASSERT_TRUE(resumed.has_value()) << c.name;
    ASSERT_EQ(resumed->type(), MessageType::accept) << c.name;
    // Resume points are keyed by the file id from the offer, here "0".
    const Json& point = resumed->payload().at("offsets").at("0");
    EXPECT_EQ(point.at("bytes").get<qint64>(), prefix.size()) << c.name;
    EXPECT_EQ(QString::fromStdString(point.at("sha256").get<std::string>()), sha256Hex(prefix)) << c.name;
    // Continues exactly where the receiver's prefix ends. If only the prefix was damaged, these
    // bytes are right and the transfer still has to fail, as the digest covers the whole file.
    QByteArray remainder = content.mid(prefix.size());
    if (c.flipInRemainder)
        remainder[remainder.size() / 2] = char(remainder[remainder.size() / 2] ^ 0x01);
    again.sendBytes(remainder);

    ASSERT_TRUE(b.waitFor(id, c.expected)) << c.name;
    if (c.expected == TransferState::completed) {
        QFile placed(b.save() + QStringLiteral("/data.bin"));
        ASSERT_TRUE(placed.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(placed.readAll(), content) << c.name;
    } else {
        // Both kinds of damage end in the same error, and the staged file is removed instead of
        // being kept for another resume.
        EXPECT_EQ(b.session(id)->error(), QStringLiteral("ProtocolException: File integrity check failed.")) << c.name;
        EXPECT_TRUE(filesBelow(b.save()).isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(b.received() + QStringLiteral("/.partial/") + id)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Receiver, ResumedStreamTest,
                         ::testing::Values(ResumedStream{"intact", false, false, TransferState::completed},
                                           ResumedStream{"flipped in the resumed part", false, true,
                                                         TransferState::failed},
                                           ResumedStream{"flipped in the staged prefix", true, false,
                                                         TransferState::failed}),
                         [](const ::testing::TestParamInfo<ResumedStream>& info) {
                             return QString::fromLatin1(info.param.name)
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString())
                                 .toStdString();
                         });

// Many small files, which the receiver stages in batches beside the stream.
struct SmallFiles {
    static constexpr int count = 40;
    static constexpr qsizetype size = 10000;
    // One random block of 400000 bytes cut into 40 slices, so the files differ and bytes that land
    // in the wrong file are noticed.
    QByteArray content = randomBytes(count * size);
    QByteArray file(int i) const { return content.mid(i * size, size); }
    // Padded to two digits, as in `f07.bin`.
    QString name(int i) const { return QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0')); }
    Json manifest() const
    {
        Json files = Json::array();
        for (int i = 0; i < count; ++i)
            files.push_back(fileJson(QString::number(i), name(i), std::nullopt, size, sha256Hex(file(i))));
        return files;
    }
};

TEST_F(Receiver, SmallFilesCutMidwayResumeFromEveryFileStaged)
{
    b.acceptAll();
    const SmallFiles small;
    const QString id = freshId();
    RawPeer peer;
    // 25 whole files and half of the 26th cross before the cut.
    const qsizetype sent = 25 * SmallFiles::size + SmallFiles::size / 2;
    ASSERT_TRUE(offerAndCut(b, peer, id, small.manifest(), small.content.left(sent)));
    const QString staging = b.received() + QStringLiteral("/.partial/") + id + QLatin1Char('/');
    for (int i = 0; i < SmallFiles::count; ++i) {
        QFile staged(staging + small.name(i));
        // Nothing is staged of the files that did not arrive: they are made by their first write.
        if (i > 25) {
            EXPECT_FALSE(staged.exists()) << i;
            continue;
        }
        ASSERT_TRUE(staged.open(QIODevice::ReadOnly)) << i;
        // Index 25 is the file that the cut went through; those before it have to be whole on disk
        // although the transfer stopped.
        const QByteArray expected = i < 25 ? small.file(i) : small.file(i).left(SmallFiles::size / 2);
        EXPECT_EQ(staged.readAll(), expected) << i;
    }

    RawPeer again{peer.seed};
    again.connect(b);
    again.send(MessageType::offer, offerJson(id, small.manifest()));
    const auto resumed = again.next();
    ASSERT_TRUE(resumed.has_value());
    ASSERT_EQ(resumed->type(), MessageType::accept);
    const Json& points = resumed->payload().at("offsets");
    // One point for each file with staged bytes, 25 whole and one half; the 14 files that never
    // started have none.
    EXPECT_EQ(points.size(), 26u);
    for (int i = 0; i <= 25; ++i) {
        const Json& point = points.at(std::to_string(i));
        const QByteArray prefix = i < 25 ? small.file(i) : small.file(i).left(SmallFiles::size / 2);
        EXPECT_EQ(point.at("bytes").get<qint64>(), prefix.size()) << i;
        EXPECT_EQ(QString::fromStdString(point.at("sha256").get<std::string>()), sha256Hex(prefix)) << i;
    }
    // The stream goes on at byte 255000, so the second half of file 25 comes first, then files 26
    // to 39 in full.
    again.sendBytes(small.content.mid(sent));
    ASSERT_TRUE(b.waitFor(id, TransferState::completed));
    // Checks all 40: files staged before the cut, files sent after it, and file 25, which was
    // joined from both parts.
    for (int i = 0; i < SmallFiles::count; ++i) {
        QFile placed(b.save() + QLatin1Char('/') + small.name(i));
        ASSERT_TRUE(placed.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(placed.readAll(), small.file(i)) << i;
    }
}

TEST_F(Receiver, OneCorruptedSmallFileAmongManyFailsTheTransfer)
{
    b.acceptAll();
    const SmallFiles small;
    const QString id = freshId();
    RawPeer peer;
    peer.connect(b);
    peer.send(MessageType::offer, offerJson(id, small.manifest()));
    const auto accept = peer.next();
    ASSERT_TRUE(accept.has_value());
    ASSERT_EQ(accept->type(), MessageType::accept);
    QByteArray bytes = small.content;
    // Byte 170123 of the stream, which is byte 123 of `f17.bin`.
    const qsizetype flipped = 17 * SmallFiles::size + 123;
    bytes[flipped] = char(bytes[flipped] ^ 0x04);
    peer.sendBytes(bytes);
    ASSERT_TRUE(b.waitFor(id, TransferState::failed));
    EXPECT_EQ(b.session(id)->error(), QStringLiteral("ProtocolException: File integrity check failed."));
    // The 39 intact files are not placed either: a transfer reaches the save folder as a whole or
    // not at all.
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(b.received() + QStringLiteral("/.partial/") + id));
    const auto answer = peer.next();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(TransferDecision::fromMessage(*answer).reason(), RejectReason::policy);
}

TEST_F(Receiver, CancelFromAnotherSenderIsIgnored)
{
    RawPeer owner;
    owner.connect(b);
    const QString id = freshId();
    owner.send(MessageType::offer, offerJson(id, Json::array({fileJson("0", "x", std::nullopt, 1, digestA)})));
    // The offer has to be registered first, or the cancel below would name an id that does not
    // exist yet.
    ASSERT_TRUE(b.waitFor(id, TransferState::pending));
    RawPeer stranger;
    stranger.connect(b);
    Json payload = Json::object();
    payload["id"] = toStd(id);
    stranger.send(MessageType::cancel, payload);
    // The stranger gets no reply, and the session it named stays pending.
    EXPECT_FALSE(stranger.next().has_value());
    EXPECT_EQ(b.stateOf(id), TransferState::pending);
    RawPeer sameSender;
    // Seed, identity and descriptor are copied together so that they describe one device. The
    // connection is a new one, so the right to cancel follows the device and not the connection
    // that made the offer.
    sameSender.seed = owner.seed;
    sameSender.identity = owner.identity;
    sameSender.descriptor = owner.descriptor;
    sameSender.connect(b);
    sameSender.send(MessageType::cancel, payload);
    ASSERT_TRUE(b.waitFor(id, TransferState::cancelled));
}

} // namespace

namespace {

TEST(ReceiverTimeout, UnansweredOfferIsRejectedWithTimeoutAfterSixtySeconds)
{
    // Declared before the engine, which uses its timers, so that it is destroyed after it.
    ManualTimers clock;
    // Under this policy the offer waits for an answer, and the test never gives one.
    EngineSide b(QStringLiteral("Bravo"), ApprovalPolicy::askAlways, nullptr, std::nullopt, clock.factory());
    b.start();
    RawPeer peer;
    peer.connect(b);
    const QString id = freshId();
    peer.send(MessageType::offer, offerJson(id, Json::array({fileJson("0", "x", std::nullopt, 1, digestA)})));
    // The clock may move only once the offer is pending; moved earlier, it would pass before the
    // approval's timer was running.
    ASSERT_TRUE(b.waitFor(id, TransferState::pending));
    // Sixty seconds pass on the manual clock, so the test does not really wait for them.
    clock.advance(std::chrono::seconds(60));
    const auto answer = peer.next();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(TransferDecision::fromMessage(*answer).reason(), RejectReason::timeout);
    EXPECT_TRUE(b.waitFor(id, TransferState::rejected));
    EXPECT_FALSE(QFileInfo::exists(b.received() + QStringLiteral("/.partial/") + id));
}

// A sender that keeps sending, but less than one chunk within the chunk time-out, is cut off:
// a trickle never holds a receiving slot for long.
TEST(ReceiverTimeout, ATrickleSlowerThanAChunkPerTimeOutIsCutOff)
{
    EngineSide b(QStringLiteral("Bravo"));
    b.start();
    b.acceptAll();
    // Starts from the current timings and changes only the chunk limit, before any offer arrives.
    TransferEngineTimings timings = b.engine->timings();
    timings.chunk = std::chrono::milliseconds(400);
    b.engine->setTimings(timings);
    const QByteArray content = randomBytes(200000);
    RawPeer peer;
    peer.connect(b);
    const QString id = freshId();
    peer.send(
        MessageType::offer,
        offerJson(id, Json::array({fileJson("0", "data.bin", std::nullopt, content.size(), sha256Hex(content))})));
    const auto accept = peer.next();
    ASSERT_TRUE(accept.has_value());
    ASSERT_EQ(accept->type(), MessageType::accept);
    // 100 bytes every 20 ms: about 2 KB in each 400 ms, far below one 64 KiB chunk. The whole
    // file would take 40 s at that pace. The timer only queues bytes and stops once the
    // receiver has cut the connection: the event loop sends them, and a cut is the outcome
    // awaited here, not an error of the trickle.
    qint64 sent = 0;
    QTimer trickle;
    // The timer is declared after the peer and so destroyed before it; its callback cannot run
    // once this socket is gone.
    QSslSocket* socket = peer.connection.socket.get();
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        // The second test stops the trickle before it could send past the announced size, which
        // would be a different failure.
        if (socket->state() != QAbstractSocket::ConnectedState || sent + 100 > content.size()) {
            trickle.stop();
            return;
        }
        socket->write(content.mid(sent, 100));
        sent += 100;
    });
    trickle.start(20);
    QElapsedTimer clock;
    clock.start();
    // The offer is resumable by default, so the cut pauses the session instead of failing it.
    ASSERT_TRUE(b.waitFor(id, TransferState::paused, std::chrono::seconds(30)));
    // Cut by the chunk time-out, long before the trickle would have ended.
    EXPECT_LT(clock.elapsed(), 400 + lateness.count());
    // Together these bounds show that the cut came in the middle: bytes were flowing, and the
    // content had not run out.
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, content.size());
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
}

} // namespace
