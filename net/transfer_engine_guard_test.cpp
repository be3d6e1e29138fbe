// The receiver's and the sender's guards, each held by what a peer or the file system can do to
// it: a stranger's offer, a planted link, a changed source, silent connections.

#include "net/transfer_engine_test_support.h"

#include "net/placement.h"
#include "protocol/approval.h"
#include "protocol/pairing.h"
#include "protocol/exceptions.h"

#include <QRegularExpression>

#include <unistd.h>

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

RawPeer sameIdentityAs(const RawPeer& peer)
{
    RawPeer again;
    again.seed = peer.seed;
    again.identity = peer.identity;
    again.descriptor = peer.descriptor;
    return again;
}

void plantFile(const QString& path, const QByteArray& bytes = "planted")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void plantLink(const QString& path, const QString& target)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}

std::string caseName(const char* name)
{
    return QString::fromLatin1(name).replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString()).toStdString();
}

// A receiver whose user answers by hand (the tests call accept), and a raw sender.
struct Guarded : ::testing::Test {
    EngineSide b{QStringLiteral("Bravo")};
    RawPeer sender;
    const QString id = freshId();
    const QByteArray content = randomBytes(200000);
    QTemporaryDir elsewhere;

    void SetUp() override { b.start(); }

    QString partial() const { return b.received() + QStringLiteral("/.partial"); }
    QString staging() const { return partial() + QLatin1Char('/') + id; }
    QString checkpoint() const { return staging() + QStringLiteral(".json"); }

    // d/f.bin and the empty folder e.
    Json payload() const
    {
        Json offer = offerJson(id, Json::array({fileJson("0", "f.bin", "d/f.bin", content.size(), sha256Hex(content))}));
        offer["directories"] = Json::array({"d", "e"});
        return offer;
    }
    // Offers and, when the offer is registered, accepts as the user: the receiver's answer, or
    // none when it refused the offer without a word.
    std::optional<ProtocolMessage> offer(RawPeer& peer, const Json& what)
    {
        peer.connect(b);
        peer.send(MessageType::offer, what);
        QSslSocket* socket = peer.connection.socket.get();
        waitUntil([&] {
            return b.stateOf(id) == TransferState::pending || socket->state() != QAbstractSocket::ConnectedState;
        });
        if (b.stateOf(id) != TransferState::pending)
            return peer.next(1s);
        runTask(b.engine->accept(id));
        return peer.next();
    }
    // The sender sends half and its connection ends: a paused receive with its checkpoint.
    void interrupt()
    {
        const auto answer = offer(sender, payload());
        ASSERT_TRUE(answer.has_value());
        ASSERT_EQ(answer->type(), MessageType::accept);
        sender.sendBytes(content.left(content.size() / 2));
        sender.connection.close();
        ASSERT_TRUE(b.waitFor(id, TransferState::paused));
        ASSERT_EQ(QFileInfo(staging() + QStringLiteral("/d/f.bin")).size(), content.size() / 2);
    }
};

// Offers that must be refused before anything is registered or touched.
TEST_F(Guarded, AnotherSendersCheckpointIsNotResumed)
{
    interrupt();
    RawPeer stranger;
    EXPECT_FALSE(offer(stranger, payload()).has_value());
    EXPECT_EQ(b.stateOf(id), TransferState::paused);
    EXPECT_TRUE(fingerprintsEqual(b.session(id)->peer().fingerprint(), sender.descriptor.fingerprint()));
    EXPECT_EQ(QFileInfo(staging() + QStringLiteral("/d/f.bin")).size(), content.size() / 2);
    EXPECT_TRUE(QFileInfo(checkpoint()).isFile());
}

// A staging folder or checkpoint that no session owns (another program's, or a leftover) is
// never taken over or deleted by an offer of that id.
TEST_F(Guarded, StagingThatNoSessionOwnsIsLeftAlone)
{
    for (const QString& planted : {staging() + QStringLiteral("/d/f.bin"), checkpoint()}) {
        plantFile(planted);
        RawPeer peer = sameIdentityAs(sender);
        EXPECT_FALSE(offer(peer, payload()).has_value()) << planted.toStdString();
        EXPECT_FALSE(b.stateOf(id).has_value());
        EXPECT_EQ(filesBelow(partial()).size(), 1);
        engine_files::removeAll(staging());
        engine_files::removeAll(checkpoint());
    }
}

TEST_F(Guarded, PausedReceiveWhoseStagingWentIsNotStartedAfresh)
{
    interrupt();
    engine_files::removeAll(staging());
    engine_files::removeAll(checkpoint());
    RawPeer again = sameIdentityAs(sender);
    EXPECT_FALSE(offer(again, payload()).has_value());
    EXPECT_EQ(b.stateOf(id), TransferState::paused);
    EXPECT_FALSE(QFileInfo::exists(staging()));
}

TEST_F(Guarded, OfferReusingTheIdOfAWaitingTransferIsADuplicate)
{
    sender.connect(b);
    sender.send(MessageType::offer, payload());
    ASSERT_TRUE(b.waitFor(id, TransferState::pending));
    RawPeer again = sameIdentityAs(sender);
    again.connect(b);
    again.send(MessageType::offer, payload());
    EXPECT_FALSE(again.next(1s).has_value());
    EXPECT_EQ(b.approvals->current().size(), 1);
    EXPECT_EQ(b.stateOf(id), TransferState::pending);
    runTask(b.engine->accept(id));
    const auto answer = sender.next();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->type(), MessageType::accept);
}

TEST_F(Guarded, CompletedTransferOfferedAgainIsConfirmedWithoutAsking)
{
    const auto answer = offer(sender, payload());
    ASSERT_TRUE(answer.has_value());
    sender.sendBytes(content);
    ASSERT_TRUE(b.waitFor(id, TransferState::completed));
    const QStringList saved = filesBelow(b.save());

    RawPeer again = sameIdentityAs(sender);
    again.connect(b);
    again.send(MessageType::offer, payload());
    const auto accept = again.next();
    ASSERT_TRUE(accept.has_value());
    ASSERT_EQ(accept->type(), MessageType::accept);
    const Json point = accept->payload()["offsets"]["0"];
    EXPECT_EQ(point["bytes"].get<qint64>(), content.size());
    EXPECT_EQ(fromStd(point["sha256"].get<std::string>()), sha256Hex(content));
    const auto complete = again.next();
    ASSERT_TRUE(complete.has_value());
    EXPECT_EQ(complete->type(), MessageType::complete);
    EXPECT_TRUE(b.approvals->current().isEmpty());
    EXPECT_EQ(filesBelow(b.save()), saved);
}

// Something planted in the staging folder of a paused receive: the resumed transfer fails and
// nothing outside the staging folder is touched.
struct Planted {
    const char* name;
    const char* path; // inside the staging folder
    bool link;        // a link to a folder elsewhere; else a regular file or folder
    const char* error;
};

class PlantedTest : public Guarded, public ::testing::WithParamInterface<Planted> {};

TEST_P(PlantedTest, ResumedTransferFails)
{
    const Planted& c = GetParam();
    interrupt();
    const QString path = staging() + QLatin1Char('/') + QString::fromLatin1(c.path);
    engine_files::removeAll(path);
    const QString outside = elsewhere.path() + QStringLiteral("/target");
    QDir().mkpath(outside);
    if (c.link)
        plantLink(path, outside);
    else if (QString::fromLatin1(c.path).endsWith(QStringLiteral(".bin")))
        QDir().mkpath(path); // a folder where the staged file was
    else
        plantFile(path); // a file where a folder was

    RawPeer again = sameIdentityAs(sender);
    const auto answer = offer(again, payload());
    ASSERT_TRUE(b.waitFor(id, TransferState::failed));
    EXPECT_EQ(b.session(id)->error(), QStringLiteral("ProtocolException: ") + QString::fromLatin1(c.error));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(TransferDecision::fromMessage(*answer).reason(), RejectReason::policy);
    EXPECT_TRUE(QFileInfo(outside).isDir());
    EXPECT_TRUE(filesBelow(elsewhere.path()).isEmpty());
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Guards, PlantedTest,
                         ::testing::Values(Planted{"folder replaced by a link", "e", true, "Unsafe folder path."},
                                           Planted{"folder replaced by a file", "e", false, "Unsafe folder path."},
                                           Planted{"staged file replaced by a link", "d/f.bin", true,
                                                   "Unsafe staged file."},
                                           Planted{"staged file replaced by a folder", "d/f.bin", false,
                                                   "Unsafe staged file."}),
                         [](const ::testing::TestParamInfo<Planted>& info) { return caseName(info.param.name); });

// The received folder changed under a new transfer, before or while the user decided, or while
// its bytes arrived.
struct Changed {
    const char* name;
    std::function<void(Guarded&)> before; // before the offer
    std::function<void(Guarded&)> during; // while the offer waits for the user
    const char* error;
};

class ChangedTest : public Guarded, public ::testing::WithParamInterface<Changed> {};

TEST_P(ChangedTest, NewTransferFailsWithItsReason)
{
    const Changed& c = GetParam();
    if (c.before)
        c.before(*this);
    sender.connect(b);
    sender.send(MessageType::offer, payload());
    ASSERT_TRUE(b.waitFor(id, TransferState::pending));
    if (c.during)
        c.during(*this);
    runTask(b.engine->accept(id));
    const auto answer = sender.next();
    ASSERT_TRUE(answer.has_value());
    if (answer->type() == MessageType::accept)
        sender.sendBytes(content);
    ASSERT_TRUE(b.waitFor(id, TransferState::failed)) << c.name;
    EXPECT_EQ(b.session(id)->error(), QStringLiteral("ProtocolException: ") + QString::fromLatin1(c.error));
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
    EXPECT_TRUE(filesBelow(elsewhere.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Guards, ChangedTest,
    ::testing::Values(
        Changed{"staging root is a file", [](Guarded& g) { plantFile(g.partial()); }, nullptr,
                "Unsafe staging directory."},
        Changed{"staging root is a link",
                [](Guarded& g) {
                    QDir().mkpath(g.b.received());
                    plantLink(g.partial(), g.elsewhere.path());
                },
                nullptr, "Unsafe staging directory."},
        Changed{"staging folder made during approval", nullptr,
                [](Guarded& g) { QDir().mkpath(g.staging()); }, "Staging directory already exists."},
        Changed{"staging folder linked during approval", nullptr,
                [](Guarded& g) {
                    QDir().mkpath(g.partial());
                    plantLink(g.staging(), g.elsewhere.path());
                },
                "Staging directory already exists."},
        Changed{"received folder of the id exists", nullptr,
                [](Guarded& g) { QDir().mkpath(g.b.received() + QLatin1Char('/') + g.id); },
                "Destination already exists."}),
    [](const ::testing::TestParamInfo<Changed>& info) { return caseName(info.param.name); });

// A staged file that vanished before the end (another program, or two names that are one file
// here) must not let the transfer complete with a file missing.
TEST_F(Guarded, StagedFileThatVanishedFailsTheTransfer)
{
    const QByteArray second = randomBytes(100000);
    Json files = Json::array({fileJson("0", "one.bin", std::nullopt, content.size(), sha256Hex(content)),
                              fileJson("1", "two.bin", std::nullopt, second.size(), sha256Hex(second))});
    const auto answer = offer(sender, offerJson(id, files));
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(answer->type(), MessageType::accept);
    sender.sendBytes(content);
    const QString one = staging() + QStringLiteral("/one.bin");
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(one).size() == content.size(); }));
    ASSERT_TRUE(QFile::remove(one));
    sender.sendBytes(second);
    ASSERT_TRUE(b.waitFor(id, TransferState::failed));
    EXPECT_EQ(b.session(id)->error(), QStringLiteral("ProtocolException: Received files overwrote each other."));
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
}

// Authenticated connections that never say anything lose their slot: eight of them (the
// control server's limit) cannot keep a real sender out.
TEST(Guards, SilentConnectionsLoseTheirSlotsToTheFirstMessageTimeOut)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    TransferEngineTimings timings = b.engine->timings();
    timings.firstMessage = 500ms;
    b.engine->setTimings(timings);
    a.start();
    b.start();
    b.acceptAll();
    std::vector<std::unique_ptr<RawPeer>> silent;
    for (int i = 0; i < ControlServer::defaultMaxConnections; ++i) {
        silent.push_back(std::make_unique<RawPeer>());
        silent.back()->connect(b);
    }
    const QString path = a.files() + QStringLiteral("/small.bin");
    const QString digest = writeRandomFile(path, 100000, 41);
    const TransferSession sent = runTask(a.engine->sendItems(b.asPeer(), {TransferSource(path, "small.bin")}));
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::completed));
    EXPECT_EQ(digestOf(b.save() + QStringLiteral("/small.bin")), digest);
    for (const auto& peer : silent)
        EXPECT_FALSE(peer->next(1s).has_value());
}

// The sender checks each source again when it starts to send it.
TEST(Guards, SourceThatChangedSizeAfterHashingFailsTheSend)
{
    EngineSide a(QStringLiteral("Alpha"));
    EngineSide b(QStringLiteral("Bravo"));
    a.start();
    b.start();
    const QString path = a.files() + QStringLiteral("/report.bin");
    writeRandomFile(path, 300000, 42);
    const TransferSession sent = runTask(a.engine->sendItems(b.asPeer(), {TransferSource(path, "report.bin")}));
    ASSERT_TRUE(b.waitFor(sent.id(), TransferState::pending));
    ASSERT_TRUE(QFile::resize(path, 299999));
    runTask(b.engine->accept(sent.id()));
    ASSERT_TRUE(a.waitFor(sent.id(), TransferState::failed));
    EXPECT_EQ(a.session(sent.id())->error(), QStringLiteral("ProtocolException: Source file changed size."));
    EXPECT_TRUE(filesBelow(b.save()).isEmpty());
}

} // namespace
