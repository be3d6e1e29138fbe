// Network storage operations over SFTP and SMB 3 against sshd and smbd started by the test:
// whole round trips through part files, and a cancel of a stalled download.

#include "data/nas/nas_service.h"

#include "data/nas/connection_test_support.h"
#include "net/secret_store.h"
#include "testing/async.h"
#include "testing/fault_proxy.h"
#include "testing/files.h"
#include "testing/nas_servers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::runTask;

struct Servers {
    testing::SshTestServer ssh;
    testing::SmbTestServer smb {testing::SmbTestServer::Kind::encrypted};
    QString error;
};

Servers* servers = nullptr;

class NasServiceServersTest : public ::testing::TestWithParam<NasProtocol> {
protected:
    static void SetUpTestSuite()
    {
        servers = new Servers();
        servers->error = servers->ssh.start();
        if (servers->error.isEmpty())
            servers->error = servers->smb.start();
    }
    static void TearDownTestSuite()
    {
        delete servers;
        servers = nullptr;
    }
    void SetUp() override
    {
        NAS_REQUIRE_SERVER(servers->error.isEmpty(), "sshd and smbd as root: " << servers->error.toStdString());
    }
    void TearDown() override { waitForConnectionsToEnd(); }

    // A service whose one account reaches the server of the protocol through `port` (the
    // server's own port when 0), saved with the test user's password.
    std::pair<std::unique_ptr<NasService>, NasAccount> service(int port = 0)
    {
        NasService::Options options;
        options.temporaryFolder = temporary_.path();
        const bool sftp = GetParam() == NasProtocol::sftp;
        if (!sftp)
            options.smbPort = static_cast<quint16>(port ? port : servers->smb.port());
        auto nas = std::make_unique<NasService>(std::make_unique<InMemorySecretStore>(), options);
        const NasAccount account = sftp
            ? NasAccount(newId(), QStringLiteral("box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"),
                         port ? port : servers->ssh.port(), testing::NasTestUser::name(), {}, {},
                         servers->ssh.fingerprint())
            : NasAccount(newId(), QStringLiteral("box"), GetParam(), QStringLiteral("127.0.0.1"), 445,
                         testing::NasTestUser::name(), servers->smb.share());
        runTask(nas->save(account, testing::NasTestUser::password()));
        return {std::move(nas), account};
    }
    // A new folder on the server, as the connection names it, and where it is on disk.
    std::pair<QString, QString> folder(const QString& name)
    {
        const bool sftp = GetParam() == NasProtocol::sftp;
        const QString disk = (sftp ? servers->ssh.home() : servers->smb.sharePath()) + QLatin1Char('/') + name;
        QDir().mkpath(disk);
        EXPECT_TRUE(testing::runTool(QStringLiteral("chown"), {testing::NasTestUser::name(), disk}).isEmpty());
        return {(sftp ? QStringLiteral("./") : QStringLiteral("/")) + name, disk};
    }

    QTemporaryDir temporary_;
};

TEST_P(NasServiceServersTest, AGibibyteAndSmallFilesRoundTripWholeAndLeaveNoPartFiles)
{
    auto [nas, account] = service();
    const auto [remote, disk] = folder(QStringLiteral("service-trip-") + newId());
    QHash<QString, QByteArray> sent;
    // Every operation opens a connection of its own (an SFTP log-on takes a tenth of a second
    // here): the thousand small files go through the connections' own round trip instead.
    const QList<TestFile> files = fileSet(40);
    for (const TestFile& file : files) {
        GeneratedChunks chunks(file.size, file.seed);
        NasOperation operation;
        runTask(nas->uploadStream(account, chunks, file.size, nasJoin(remote, file.name), operation),
                std::chrono::minutes(5));
        sent.insert(file.name, chunks.hex());
    }
    EXPECT_EQ(QDir(disk).entryList(QDir::Files).size(), files.size());
    EXPECT_TRUE(QDir(disk).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());

    auto connection = runTask(nas->connect(account));
    const QList<NasItem> items = runTask(connection->list(remote));
    connection->close();
    ASSERT_EQ(items.size(), files.size());
    for (const NasItem& item : items) {
        NasOperation operation;
        const QString local = runTask(nas->download(account, item, operation), std::chrono::minutes(5));
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Sha256 hash;
        while (!file.atEnd())
            hash.add(file.read(1024 * 1024));
        EXPECT_EQ(hash.hex(), sent.value(item.name())) << item.name().toStdString();
        file.remove();
    }
}

TEST_P(NasServiceServersTest, CancelOfAStalledDownloadEndsWithinFiveSecondsAsCancelled)
{
    const auto [remote, disk] = folder(QStringLiteral("service-stall-") + newId());
    testing::writeFile(disk + QStringLiteral("/big.bin"), randomBytes(32 * 1024 * 1024));
    testing::runTool(QStringLiteral("chown"), {testing::NasTestUser::name(), disk + QStringLiteral("/big.bin")});
    const int serverPort = GetParam() == NasProtocol::sftp ? servers->ssh.port() : servers->smb.port();
    testing::FaultProxy proxy(serverPort);
    auto [nas, account] = service(proxy.port());
    // The session starts, a little of the file arrives, then nothing moves.
    proxy.pauseAfter(4 * 1024 * 1024, testing::FaultProxy::Direction::toClient);
    NasOperation operation;
    QElapsedTimer clock;
    QTimer::singleShot(1500, [&] {
        clock.start();
        operation.cancel();
    });
    const NasItem item(QStringLiteral("big.bin"), nasJoin(remote, QStringLiteral("big.bin")), false, 32 * 1024 * 1024,
                       QString());
    EXPECT_THROW(runTask(nas->download(account, item, operation), std::chrono::seconds(30)), NasCancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(QDir(nas->temporaryFolder()).entryList(QDir::Files).isEmpty());
    proxy.clearRules();
    proxy.resume();
}

INSTANTIATE_TEST_SUITE_P(Protocols, NasServiceServersTest, ::testing::Values(NasProtocol::sftp, NasProtocol::smb3),
                         [](const ::testing::TestParamInfo<NasProtocol>& info) {
                             return nasProtocolName(info.param).toStdString();
                         });

} // namespace
} // namespace tandelo
