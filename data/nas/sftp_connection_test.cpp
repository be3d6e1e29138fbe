#include "data/nas/sftp_connection.h"

#include "data/nas/connection_test_support.h"
#include "protocol/exceptions.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/nas_servers.h"
#include "testing/stall_proxy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::runTask;

class SftpConnectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server_ = new testing::SshTestServer();
        startError_ = server_->start();
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        NAS_REQUIRE_SERVER(startError_.isEmpty(), "sshd as root: " << startError_.toStdString());
    }
    void TearDown() override { waitForConnectionsToEnd(); }

    static NasAccount account(QString fingerprint = server_->fingerprint(), int port = server_->port())
    {
        return NasAccount(newId(), QStringLiteral("box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"), port,
                          testing::NasTestUser::name(), QString(), QString(), fingerprint);
    }
    static std::unique_ptr<SftpConnection> connectWithPassword(const NasAccount& a)
    {
        return runTask(SftpConnection::open(a, testing::NasTestUser::password(), {}));
    }
    static std::unique_ptr<SftpConnection> connectWithKey(const NasAccount& a, const QByteArray& key)
    {
        return runTask(SftpConnection::open(a, std::nullopt, SshIdentities::read(key, {})));
    }
    // The part of sshd's log written from now on.
    struct LogMark {
        qsizetype at = server_->log().size();
        QByteArray since() const { return server_->log().mid(at); }
    };

    static testing::SshTestServer* server_;
    static QString startError_;
};

testing::SshTestServer* SftpConnectionTest::server_ = nullptr;
QString SftpConnectionTest::startError_;

TEST_F(SftpConnectionTest, HostKeyIsCheckedBeforeAnyCredentialAndMatchesWithOrWithoutPadding)
{
    struct Case {
        const char* name;
        QString fingerprint;
        bool matches;
    };
    const QString pinned = server_->fingerprint();
    QString other = pinned;
    other[10] = other[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    const Case cases[] = {
        {"as printed", pinned, true},
        {"with a trailing =", pinned + QStringLiteral("="), true},
        {"with spaces around", QStringLiteral("  ") + pinned + QStringLiteral(" "), true},
        {"another key", other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogMark mark;
        const NasAccount a = account(c.fingerprint);
        if (c.matches) {
            auto connection = connectWithPassword(a);
            EXPECT_NO_THROW(runTask(connection->list(QString())));
            connection->close();
            continue;
        }
        EXPECT_EQ(failureOf([&] { connectWithPassword(a); }), NasFailure::hostKey);
        // sshd saw the key exchange and then nothing: no login of any method.
        ASSERT_TRUE(testing::waitUntil([&] { return mark.since().contains("Connection closed")
                                                  || mark.since().contains("disconnect"); }));
        EXPECT_FALSE(mark.since().contains("userauth-request")) << mark.since().toStdString();
        EXPECT_FALSE(mark.since().contains("method password"));
    }
}

TEST_F(SftpConnectionTest, EachAccountLogsInWithItsOneCredentialOnly)
{
    struct Case {
        const char* name;
        QByteArray key; // empty: password account
        std::optional<NasFailure> failure;
        const char* triedMethod;
        const char* neverTried;
    };
    const Case cases[] = {
        {"password", {}, std::nullopt, "method password", "method publickey"},
        {"accepted key", server_->userKey(), std::nullopt, "method publickey", "method password"},
        // The key is refused: the password (given too) is still not tried.
        {"refused key", server_->strangerKey(), NasFailure::auth, "method publickey", "method password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogMark mark;
        const NasAccount a = account();
        auto attempt = [&] {
            auto connection = c.key.isEmpty()
                ? connectWithPassword(a)
                : runTask(SftpConnection::open(a, testing::NasTestUser::password(), SshIdentities::read(c.key, {})));
            runTask(connection->list(QString()));
            connection->close();
        };
        if (c.failure)
            EXPECT_EQ(failureOf(attempt), *c.failure);
        else
            EXPECT_NO_THROW(attempt());
        ASSERT_TRUE(testing::waitUntil([&] { return mark.since().contains(c.triedMethod); }))
            << mark.since().toStdString();
        EXPECT_FALSE(mark.since().contains(c.neverTried)) << mark.since().toStdString();
    }
}

TEST_F(SftpConnectionTest, TheUsersOwnSshFilesAreNeverUsed)
{
    // A home whose ~/.ssh holds the key the server accepts, a config that names it, and a
    // known-hosts file that trusts another key for the host.
    QTemporaryDir home;
    const QString ssh = home.filePath(QStringLiteral(".ssh"));
    QDir().mkpath(ssh);
    testing::writeFile(ssh + QStringLiteral("/id_ed25519"), server_->userKey());
    QFile::setPermissions(ssh + QStringLiteral("/id_ed25519"), QFile::ReadOwner | QFile::WriteOwner);
    testing::writeFile(ssh + QStringLiteral("/config"),
                       "Host *\n  IdentityFile " + ssh.toUtf8() + "/id_ed25519\n  User " + testing::NasTestUser::name().toUtf8() + "\n");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const LogMark mark;
    NasAccount a = account();
    EXPECT_EQ(failureOf([&] { runTask(SftpConnection::open(a, QStringLiteral("not the password"), {})); }),
              NasFailure::auth);
    qputenv("HOME", savedHome);
    ASSERT_TRUE(testing::waitUntil([&] { return mark.since().contains("method password"); }));
    EXPECT_FALSE(mark.since().contains("method publickey")) << mark.since().toStdString();
}

TEST_F(SftpConnectionTest, UnreadableKeyIsBadKey)
{
    EXPECT_EQ(failureOf([] { SshIdentities::read("-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n", {}); }),
              NasFailure::badKey);
}

TEST_F(SftpConnectionTest, ListsTheLoginFolderWithRelativePathsAndMapsRefusals)
{
    const QString home = server_->home();
    const QString top = QStringLiteral("list-") + newId();
    QDir(home).mkpath(top + QStringLiteral("/sub"));
    QDir(home).mkpath(top + QStringLiteral("/locked"));
    testing::writeFile(home + QLatin1Char('/') + top + QStringLiteral("/a.txt"), QByteArray(1234, 'a'));
    testing::writeFile(home + QLatin1Char('/') + top + QStringLiteral("/bad\tname"), "x");
    ASSERT_TRUE(testing::runTool(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("@1700000000"),
                                                           home + QLatin1Char('/') + top + QStringLiteral("/a.txt")})
                    .isEmpty());
    ASSERT_TRUE(testing::runTool(QStringLiteral("chown"), {QStringLiteral("-R"), testing::NasTestUser::name(),
                                                           home + QLatin1Char('/') + top})
                    .isEmpty());
    QFile::setPermissions(home + QLatin1Char('/') + top + QStringLiteral("/locked"), {});

    auto connection = connectWithPassword(account());
    const QList<NasItem> rootItems = runTask(connection->list(QString()));
    const auto found = std::find_if(rootItems.begin(), rootItems.end(), [&](const NasItem& i) { return i.name() == top; });
    ASSERT_NE(found, rootItems.end());
    EXPECT_EQ(found->path(), QStringLiteral("./") + top);
    EXPECT_TRUE(found->isFolder());

    QList<NasItem> items = runTask(connection->list(found->path()));
    std::sort(items.begin(), items.end(), [](const NasItem& a, const NasItem& b) { return a.name() < b.name(); });
    ASSERT_EQ(items.size(), 3); // the name with a tab is left out
    EXPECT_EQ(items[0], NasItem(QStringLiteral("a.txt"), QStringLiteral("./") + top + QStringLiteral("/a.txt"), false,
                                1234, QStringLiteral("1700000000")));
    EXPECT_EQ(items[1].name(), QStringLiteral("locked"));
    EXPECT_EQ(items[2].name(), QStringLiteral("sub"));
    EXPECT_TRUE(items[2].isFolder());

    EXPECT_EQ(failureOf([&] { runTask(connection->list(items[1].path())); }), NasFailure::denied);
    EXPECT_EQ(failureOf([&] { runTask(connection->mkdir(items[1].path() + QStringLiteral("/x"))); }),
              NasFailure::denied);
    EXPECT_EQ(failureOf([&] {
                  GeneratedChunks chunks(300000, 1);
                  runTask(connection->write(items[1].path() + QStringLiteral("/x"), chunks, 300000));
              }),
              NasFailure::denied);
    EXPECT_EQ(failureOf([&] { runTask(connection->list(found->path() + QStringLiteral("/missing"))); }),
              NasFailure::other);
    EXPECT_THROW(runTask(connection->discardPartial(items[0].path())), StateError);
    connection->close();
}

TEST_F(SftpConnectionTest, ARenameNeverReplacesAFileAndOneEntryIsLookedUpByItsExactName)
{
    const QString top = QStringLiteral("rename-") + newId();
    const QString disk = server_->home() + QLatin1Char('/') + top;
    auto connection = connectWithPassword(account());
    const QString folder = QStringLiteral("./") + top;
    runTask(connection->mkdir(folder));
    GeneratedChunks partBytes(70000, 3);
    runTask(connection->write(folder + QStringLiteral("/a.bin.part"), partBytes, 70000));
    testing::writeFile(disk + QStringLiteral("/a.bin"), "the user's file");

    // The server refuses the target that is there; both files stay as they were.
    EXPECT_EQ(failureOf([&] {
                  runTask(
                      connection->rename(folder + QStringLiteral("/a.bin.part"), folder + QStringLiteral("/a.bin")));
              }),
              NasFailure::other);
    EXPECT_EQ(testing::readFile(disk + QStringLiteral("/a.bin")), QByteArray("the user's file"));
    EXPECT_EQ(QFileInfo(disk + QStringLiteral("/a.bin.part")).size(), 70000);

    const std::optional<NasItem> part = runTask(connection->entry(folder + QStringLiteral("/a.bin.part")));
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->name(), QStringLiteral("a.bin.part"));
    EXPECT_EQ(part->path(), folder + QStringLiteral("/a.bin.part"));
    EXPECT_EQ(part->size(), 70000);
    EXPECT_FALSE(part->isFolder());
    EXPECT_TRUE(runTask(connection->entry(folder))->isFolder());
    // Letter case counts, and nothing there is no failure.
    EXPECT_FALSE(runTask(connection->entry(folder + QStringLiteral("/A.BIN"))).has_value());
    EXPECT_FALSE(runTask(connection->entry(folder + QStringLiteral("/missing"))).has_value());

    // A free name is taken.
    runTask(connection->rename(folder + QStringLiteral("/a.bin.part"), folder + QStringLiteral("/b.bin")));
    EXPECT_EQ(QFileInfo(disk + QStringLiteral("/b.bin")).size(), 70000);
    EXPECT_FALSE(QFileInfo::exists(disk + QStringLiteral("/a.bin.part")));
    connection->close();
}

TEST_F(SftpConnectionTest, AWrittenFileTakesItsNameInTheSameStepOnlyWhenWholeAndTheExactNameIsFree)
{
    const QString top = QStringLiteral("named-") + newId();
    const QString disk = server_->home() + QLatin1Char('/') + top;
    auto connection = connectWithPassword(account());
    const QString folder = QStringLiteral("./") + top;
    runTask(connection->mkdir(folder));
    testing::writeFile(disk + QStringLiteral("/taken.bin"), "the user's file");
    testing::writeFile(disk + QStringLiteral("/OtherCase.bin"), "the user's file");
    QFile::link(QStringLiteral("nowhere"), disk + QStringLiteral("/link.bin"));
    const struct {
        const char* what;
        QString name;
        qint64 size;
        // The length the caller expects; the chunks bring `size` bytes.
        qint64 length;
        std::optional<NasFailure> failure;
        bool named;
    } cases[] = {
        {"free", QStringLiteral("free.bin"), 70000, 70000, std::nullopt, true},
        {"empty", QStringLiteral("empty.bin"), 0, 0, std::nullopt, true},
        {"taken", QStringLiteral("taken.bin"), 70000, 70000, NasFailure::nameTaken, false},
        {"a link, not followed", QStringLiteral("link.bin"), 1000, 1000, NasFailure::nameTaken, false},
        {"other letter case", QStringLiteral("othercase.bin"), 1000, 1000, std::nullopt, true},
        {"several chunks", QStringLiteral("large.bin"), (3 << 20) + 5, (3 << 20) + 5, std::nullopt, false},
        {"fewer bytes than told", QStringLiteral("short.bin"), 1000, 1001, std::nullopt, false},
    };
    // What is at a name on the disk: a link's target, or a file's bytes.
    auto entryAt = [&](const QString& name) {
        const QFileInfo info(disk + QLatin1Char('/') + name);
        return info.isSymLink() ? "link to " + info.symLinkTarget().toUtf8() : testing::readFile(info.filePath());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString part = folder + QLatin1Char('/') + c.name + QStringLiteral(".part");
        const QString target = folder + QLatin1Char('/') + c.name;
        const QByteArray before = entryAt(c.name);
        GeneratedChunks chunks(c.size, 9);
        if (c.failure) {
            EXPECT_EQ(failureOf([&] { runTask(connection->writeAndName(part, chunks, c.length, target)); }), *c.failure);
            // The user's entry is as it was, and the written file still has its own name.
            EXPECT_EQ(entryAt(c.name), before);
            EXPECT_EQ(QFileInfo(disk + QLatin1Char('/') + c.name + QStringLiteral(".part")).size(), c.size);
            continue;
        }
        const NasWritten written = runTask(connection->writeAndName(part, chunks, c.length, target));
        EXPECT_EQ(written.held, c.size);
        EXPECT_EQ(written.named, c.named);
        const QString there = c.name + (c.named ? QString() : QStringLiteral(".part"));
        Sha256 onDisk;
        onDisk.add(entryAt(there));
        EXPECT_EQ(onDisk.hex(), chunks.hex());
        EXPECT_NE(QFileInfo::exists(disk + QLatin1Char('/') + c.name + QStringLiteral(".part")), c.named);
    }
    // The connection stayed in step through the refusals.
    EXPECT_EQ(testing::readFile(disk + QStringLiteral("/OtherCase.bin")), QByteArray("the user's file"));
    EXPECT_TRUE(runTask(connection->entry(folder + QStringLiteral("/free.bin"))).has_value());
    connection->close();
}

TEST_F(SftpConnectionTest, AWriteTheServerRefusesFailsTheUploadAndTheConnectionStaysInStep)
{
    // The server opens the device but refuses every write to it (no space left), whether the
    // refusal comes back with the first chunk or among the answers to later ones.
    const QString top = QStringLiteral("refused-") + newId();
    auto connection = connectWithPassword(account());
    const QString folder = QStringLiteral("./") + top;
    runTask(connection->mkdir(folder));
    for (const qint64 size : {qint64(1000), qint64(3 << 20) + 17}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(failureOf([&] {
                      GeneratedChunks chunks(size, 5);
                      runTask(connection->write(QStringLiteral("/dev/full"), chunks, size));
                  }),
                  NasFailure::other);
        // Every answer of the refused upload was taken: the next calls get their own.
        GeneratedChunks chunks(size, 6);
        const QString path = folder + QStringLiteral("/after-%1.bin").arg(size);
        EXPECT_EQ(runTask(connection->write(path, chunks, size)), size);
        const std::optional<NasItem> written = runTask(connection->entry(path));
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->size(), size);
    }
    EXPECT_EQ(runTask(connection->list(folder)).size(), 2);
    connection->close();
}

TEST_F(SftpConnectionTest, ChannelThatDoesNotOpenInTimeFailsAsUnreachable)
{
    // A server that takes the connection and never says a word.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QElapsedTimer clock;
    clock.start();
    const NasAccount a = account(server_->fingerprint(), silent.serverPort());
    EXPECT_EQ(failureOf([&] {
                  runTask(SftpConnection::open(a, QStringLiteral("pw"), {}, std::chrono::milliseconds(700)));
              }),
              NasFailure::unreachable);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(SftpConnectionTest, CloseWhileAReadIsStalledEndsTheReadAtOnce)
{
    const QString name = QStringLiteral("stall-") + newId();
    testing::writeFile(server_->home() + QLatin1Char('/') + name, randomBytes(64 * 1024 * 1024));
    testing::StallProxy proxy(server_->port());
    auto connection = connectWithPassword(account(server_->fingerprint(), proxy.port()));
    expectCancelEndsAStalledRead(*connection, proxy, QStringLiteral("./") + name);
}

TEST_F(SftpConnectionTest, ReadsFilesOfEverySizeAroundItsRequestSizes)
{
    auto connection = connectWithPassword(account());
    const QString folder = QStringLiteral("./sizes-") + newId();
    runTask(connection->mkdir(folder));
    QList<TestFile> files;
    for (const qint64 size : {0, 1, 65535, 65536, 65537, 1048576, 3 * 1048576 + 7})
        files.append({QStringLiteral("f%1").arg(size), size, quint32(size)});
    roundTrip(*connection, folder, files);
    connection->close();
}

TEST_F(SftpConnectionTest, RoundTripsBigAndManyFilesThroughPartFiles)
{
    auto connection = connectWithPassword(account());
    const QString folder = QStringLiteral("./trip-") + newId();
    runTask(connection->mkdir(folder));
    roundTrip(*connection, folder, fileSet());
    connection->close();
}

} // namespace
} // namespace tandelo
