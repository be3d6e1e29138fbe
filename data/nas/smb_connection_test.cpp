/*
 * Exercises the SMB connection against real smbd servers, one encrypted and one SMB 2 with guest
 * mapping, started once and shared by the tests. Files are placed or inspected directly in the
 * server's folder while the connection works on them over the network, so each side checks the
 * other. Tests of lost or stalled sessions put a proxy between the two and count its connections
 * to see whether a session was started again. Names carry a fresh id because what a test leaves in
 * the share stays there for the next.
 */
#include "data/nas/smb_connection.h"

#include "data/nas/connection_test_support.h"
#include "protocol/exceptions.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/nas_servers.h"
#include "testing/stall_proxy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::runTask;
using testing::SmbTestServer;

class SmbConnectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        encrypted_ = new SmbTestServer(SmbTestServer::Kind::encrypted);
        smb2_ = new SmbTestServer(SmbTestServer::Kind::smb2Guest);
        // An empty text means both servers run. The second is started only if the first did, so
        // the first error is the one kept.
        startError_ = encrypted_->start();
        if (startError_.isEmpty())
            startError_ = smb2_->start();
    }
    static void TearDownTestSuite()
    {
        delete encrypted_;
        delete smb2_;
    }
    void SetUp() override
    {
        NAS_REQUIRE_SERVER(startError_.isEmpty(), "smbd as root: " << startError_.toStdString());
    }
    void TearDown() override { waitForConnectionsToEnd(); }

    // Port 0 stands for the server's own port; tests pass another to go through a proxy or to
    // reach a closed port.
    static SmbParameters parameters(const SmbTestServer& server, bool smb3, quint16 port = 0)
    {
        SmbParameters p;
        p.host = QStringLiteral("127.0.0.1");
        p.port = port ? port : server.port();
        p.share = server.share();
        p.username = testing::NasTestUser::name();
        p.password = testing::NasTestUser::password();
        p.smb3 = smb3;
        return p;
    }
    static std::unique_ptr<SmbConnection> open(SmbParameters p)
    {
        // SmbConnection::open takes a reference; p belongs to this helper and lives until runTask
        // returns, which covers the whole start.
        return runTask(SmbConnection::open(std::move(p)), std::chrono::seconds(60));
    }
    // Writes a file into the share as the server's own user would own it.
    static void put(const SmbTestServer& server, const QString& name, const QByteArray& bytes)
    {
        const QString path = server.sharePath() + QLatin1Char('/') + name;
        testing::writeFile(path, bytes);
        // ASSERT_TRUE leaves only this helper, not the calling test. Just the file changes owner,
        // so a test that needs a folder in its name to belong to the user must see to that itself.
        ASSERT_TRUE(testing::runTool(QStringLiteral("chown"), {testing::NasTestUser::name(), path}).isEmpty());
    }

    static SmbTestServer* encrypted_;
    static SmbTestServer* smb2_;
    static QString startError_;
};

SmbTestServer* SmbConnectionTest::encrypted_ = nullptr;
SmbTestServer* SmbConnectionTest::smb2_ = nullptr;
QString SmbConnectionTest::startError_;

// Each account setting must either get exactly the protocol family and user it asks for or fail; a
// silent step down to SMB 2, to no encryption or to the guest would show as a missing failure.
TEST_F(SmbConnectionTest, DialectFamiliesAndCredentialsNeverFallBack)
{
    struct Case {
        const char* name;
        SmbTestServer* server;
        bool smb3;
        QString user;
        QString password;
        QString share;
        // Empty when opening and listing must both succeed.
        std::optional<NasFailure> failure;
    };
    const QString user = testing::NasTestUser::name();
    const QString password = testing::NasTestUser::password();
    const Case cases[] = {
        {"smb3 with encryption", encrypted_, true, user, password, QStringLiteral("data"), std::nullopt},
        {"smb2 where only smb3 is spoken", encrypted_, false, user, password, QStringLiteral("data"),
         NasFailure::other},
        {"smb3 against an SMB 2.1 server", smb2_, true, user, password, QStringLiteral("data"), NasFailure::other},
        {"smb2 against an SMB 2.1 server", smb2_, false, user, password, QStringLiteral("data"), std::nullopt},
        // The SMB 2 server maps unknown users and bad passwords to its guest: never taken.
        {"wrong password, guest server", smb2_, false, user, QStringLiteral("wrong"), QStringLiteral("data"),
         NasFailure::auth},
        {"unknown user, guest server", smb2_, false, QStringLiteral("nobody-here"), QStringLiteral("x"),
         QStringLiteral("public"), NasFailure::auth},
        {"no credentials, guest share", smb2_, false, QString(), QString(), QStringLiteral("public"), NasFailure::auth},
        {"wrong password, encrypted server", encrypted_, true, user, QStringLiteral("wrong"), QStringLiteral("data"),
         NasFailure::auth},
        {"missing share", encrypted_, true, user, password, QStringLiteral("nothing"), NasFailure::invalid},
    };
    // The SMB 2 connection stays open while the others start: its settings must not reach them.
    auto held = open(parameters(*smb2_, false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmbParameters p = parameters(*c.server, c.smb3);
        p.username = c.user;
        p.password = c.password;
        p.share = c.share;
        if (c.failure) {
            // The failure has to come from the start itself, because nothing else is called on the
            // connection.
            EXPECT_EQ(failureOf([&] { open(p); }), *c.failure);
        } else {
            auto connection = open(p);
            // Listing proves that the session is usable, beyond having been opened.
            EXPECT_NO_THROW(runTask(connection->list(QString())));
            connection->close();
        }
        // Checked after failed and successful starts alike: neither may disturb a session that is
        // already running.
        EXPECT_NO_THROW(runTask(held->list(QString())));
    }
    held->close();
}

TEST_F(SmbConnectionTest, UnknownHostAndClosedPortAreUnreachable)
{
    SmbParameters unknown = parameters(*encrypted_, true);
    // The top-level name "invalid" is reserved and never resolves, so this fails at the name
    // lookup.
    unknown.host = QStringLiteral("no-such-host.invalid");
    EXPECT_EQ(failureOf([&] { open(unknown); }), NasFailure::unreachable);
    // Here the address is good but nothing listens on the port; the user is to see the same
    // failure as for an unknown host.
    SmbParameters closed = parameters(*encrypted_, true, testing::freeLoopbackPort());
    EXPECT_EQ(failureOf([&] { open(closed); }), NasFailure::unreachable);
}

TEST_F(SmbConnectionTest, ListsTheShareTopFromEitherForm)
{
    const QString folder = QStringLiteral("top-") + newId();
    put(*encrypted_, folder + QStringLiteral("/a.txt"), QByteArray(300, 'a'));
    // put() gave only a.txt to the user; the folder around it is handed over here.
    ASSERT_TRUE(testing::runTool(QStringLiteral("chown"), {testing::NasTestUser::name(),
                                                           encrypted_->sharePath() + QLatin1Char('/') + folder})
                    .isEmpty());
    // A fixed modification time makes the revision text predictable: 1700000000 seconds must come
    // back as "1700000000000000".
    ASSERT_TRUE(testing::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("@1700000000"),
                                                           encrypted_->sharePath() + QLatin1Char('/') + folder
                                                               + QStringLiteral("/a.txt")})
                    .isEmpty());
    auto connection = open(parameters(*encrypted_, true));
    // Both spellings of the top folder must yield the path "/top-…", with one leading slash and
    // not two.
    for (const QString& top : {QString(), QStringLiteral("/")}) {
        const QList<NasItem> items = runTask(connection->list(top));
        // Searches instead of counting, since other tests leave their own entries at the top of
        // the share.
        const auto found = std::find_if(items.begin(), items.end(), [&](const NasItem& i) { return i.name() == folder; });
        ASSERT_NE(found, items.end());
        EXPECT_EQ(found->path(), QStringLiteral("/") + folder);
        EXPECT_TRUE(found->isFolder());
    }
    const QList<NasItem> inside = runTask(connection->list(QStringLiteral("/") + folder));
    ASSERT_EQ(inside.size(), 1);
    EXPECT_EQ(inside[0], NasItem(QStringLiteral("a.txt"), QStringLiteral("/") + folder + QStringLiteral("/a.txt"),
                                 false, 300, QStringLiteral("1700000000000000")));
    EXPECT_EQ(failureOf([&] { runTask(connection->list(QStringLiteral("/") + folder + QStringLiteral("/none"))); }),
              NasFailure::other);
    // a.txt is an ordinary file, not a partial one of this program, so the check ahead of the
    // unlink refuses it with a StateError.
    EXPECT_THROW(runTask(connection->discardPartial(inside[0].path())), StateError);
    connection->close();
}

TEST_F(SmbConnectionTest, RenameOntoAnExistingFileIsNameTakenAndKeepsIt)
{
    const QString folder = QStringLiteral("/ren-") + newId();
    auto connection = open(parameters(*encrypted_, true));
    // Made through the connection, so the logged-on user may create and rename entries in it.
    runTask(connection->mkdir(folder));
    struct Case {
        const char* name;
        QString target;
    };
    // put() adds its own slash, so the leading one is dropped: "/ren-1" becomes "ren-1/keep.txt".
    put(*encrypted_, folder.mid(1) + QStringLiteral("/keep.txt"), "precious");
    put(*encrypted_, folder.mid(1) + QStringLiteral("/moving.txt"), "new");
    const Case cases[] = {{"same name", QStringLiteral("keep.txt")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf([&] {
                      runTask(connection->rename(folder + QStringLiteral("/moving.txt"), folder + QLatin1Char('/') + c.target));
                  }),
                  NasFailure::nameTaken);
        // A refused rename must leave both files as they were: the target not overwritten and the
        // source not lost.
        EXPECT_EQ(testing::readFile(encrypted_->sharePath() + folder + QStringLiteral("/keep.txt")), "precious");
        EXPECT_EQ(testing::readFile(encrypted_->sharePath() + folder + QStringLiteral("/moving.txt")), "new");
    }
    // A free name takes the file, and nothing of the reservation is left.
    runTask(connection->rename(folder + QStringLiteral("/moving.txt"), folder + QStringLiteral("/moved.txt")));
    EXPECT_EQ(testing::readFile(encrypted_->sharePath() + folder + QStringLiteral("/moved.txt")), "new");
    EXPECT_FALSE(QFile::exists(encrypted_->sharePath() + folder + QStringLiteral("/moving.txt")));
    connection->close();
}

TEST_F(SmbConnectionTest, FileThatShrinksWhileReadFailsTheRead)
{
    const QString name = QStringLiteral("shrink-") + newId();
    // Well above one piece plus the piece read ahead, so requests remain to be made after the file
    // is cut.
    put(*encrypted_, name, randomBytes(8 * 1024 * 1024));
    auto connection = open(parameters(*encrypted_, true));
    NasOperation operation;
    auto chunks = connection->read(QStringLiteral("/") + name, operation);
    // This call also requests the piece at 1 MiB before it returns.
    ASSERT_EQ(runTask(chunks->next())->size(), SmbConnection::kReadPiece);
    // The piece at 1 MiB may already have been read in full, but a later request then starts
    // beyond the new end and comes back empty.
    ASSERT_TRUE(QFile::resize(encrypted_->sharePath() + QLatin1Char('/') + name, 1024 * 1024));
    try {
        while (runTask(chunks->next())) {
        }
        // Reached only if the source reported a normal end, which would let a truncated copy pass
        // as complete.
        ADD_FAILURE() << "the read ended as if whole";
    } catch (const SmbError& error) {
        EXPECT_EQ(error.kind(), SmbErrorKind::inputOutput) << error.message().toStdString();
    }
    // Dropped before the connection is closed, so that its destructor can still queue the closing
    // of the file.
    chunks.reset();
    connection->close();
}

TEST_F(SmbConnectionTest, ReadGoesOnOverAFreshSessionAfterTheConnectionIsCut)
{
    const QString name = QStringLiteral("cut-") + newId();
    const QByteArray content = randomBytes(64 * 1024 * 1024, 3);
    put(*encrypted_, name, content);
    testing::StallProxy proxy(encrypted_->port());
    auto connection = open(parameters(*encrypted_, true, proxy.port()));
    NasOperation operation;
    auto chunks = connection->read(QStringLiteral("/") + name, operation);
    QByteArray received;
    received += *runTask(chunks->next());
    // The session is lost between two pieces. The worker has to start a new one through the proxy,
    // open the file again and go on at the same offset.
    proxy.cutAll();
    while (std::optional<QByteArray> chunk = runTask(chunks->next(), std::chrono::seconds(60)))
        received += *chunk;
    // Comparing the whole content shows a piece that was skipped or delivered twice. EXPECT_TRUE
    // keeps a mismatch from printing 64 MiB.
    EXPECT_TRUE(received == content);
    // The first session and at least one fresh one; a single connection would mean the cut never
    // hit the read.
    EXPECT_GE(proxy.connections(), 2);
    chunks.reset();
    connection->close();
}

TEST_F(SmbConnectionTest, WriteIsNotRepeatedAfterTheConnectionIsCut)
{
    testing::StallProxy proxy(encrypted_->port());
    auto connection = open(parameters(*encrypted_, true, proxy.port()));
    // Taken after the session has started, so any increase later comes from a restart.
    const int before = proxy.connections();
    // The connection is cut once 8 MiB were handed to the write, and the chunks go on for as
    // long as the write takes them.
    class CutAfter : public NasChunks {
    public:
        CutAfter(testing::StallProxy& proxy) : proxy_(proxy) {}
        QCoro::Task<std::optional<QByteArray>> next() override
        {
            // The cut comes before the eighth piece is returned, so that piece already meets a
            // dead connection.
            if (++count_ == 8)
                proxy_.cutAll();
            // The source never reports an end, so the write cannot succeed; it can only finish by
            // failing.
            co_return QByteArray(1024 * 1024, 'w');
        }

    private:
        testing::StallProxy& proxy_;
        int count_ = 0;
    } source(proxy);
    EXPECT_EQ(failureOf([&] {
                  runTask(connection->write(QStringLiteral("/cut-write-") + newId(), source, 0), std::chrono::seconds(60));
              }),
              NasFailure::unreachable);
    // No new connection was made: the lost write was reported and not tried on a fresh session,
    // where the pieces already consumed would be missing.
    EXPECT_EQ(proxy.connections(), before);
    connection->close();
}

TEST_F(SmbConnectionTest, CancelWhileAReadIsStalledEndsWithinFiveSeconds)
{
    const QString name = QStringLiteral("stall-") + newId();
    // Large enough that the file cannot be finished from the first piece and the one read ahead.
    put(*encrypted_, name, randomBytes(64 * 1024 * 1024));
    testing::StallProxy proxy(encrypted_->port());
    auto connection = open(parameters(*encrypted_, true, proxy.port()));
    expectCancelEndsAStalledRead(*connection, proxy, QStringLiteral("/") + name);
}

TEST_F(SmbConnectionTest, RoundTripsBigAndManyFilesThroughPartFiles)
{
    auto connection = open(parameters(*encrypted_, true));
    const QString folder = QStringLiteral("/trip-") + newId();
    runTask(connection->mkdir(folder));
    roundTrip(*connection, folder, fileSet());
    connection->close();
}

} // namespace
} // namespace tandelo
