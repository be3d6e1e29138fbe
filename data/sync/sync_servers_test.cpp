// Runs between a local folder and real servers started by the test (sshd, smbd, a WebDAV
// server) and the cloud drives' stand-in.

#include "data/sync/sync_test_support.h"

#include "data/cloud/cloud_test_support.h"
#include "data/nas/connection_test_support.h"
#include "data/nas/webdav_test_support.h"
#include "net/secret_store.h"
#include "testing/fault_proxy.h"
#include "testing/nas_servers.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// Holds the two servers that a suite shares. error keeps the first start failure; when it is
// empty, both sshd and smbd are up.
struct Servers {
    SshTestServer ssh;
    SmbTestServer smb{SmbTestServer::Kind::encrypted};
    QString error;
};
// Set only between SetUpTestSuite and TearDownTestSuite. The derived suites inherit both
// functions, so each suite gets a fresh pair of servers, and one pointer is enough because suites
// run one after another.
Servers* servers = nullptr;

const QString davUser = QStringLiteral("ann");
const QString davPassword = QStringLiteral("s3cret pass");

// One remote side: how the sync names it, how a user changes it, and what it holds.
struct Remote {
    // Only a starting value: prepare() replaces it with the cloud or NAS endpoint.
    SyncEndpoint side{SyncKind::local, QString()};
    // Writes a file as a user of that side would (beside the program).
    std::function<void(const QString&, const QByteArray&)> put;
    // Maps paths relative to the synced folder, with "/" between the parts, to file contents. This
    // is the same form that treeOf() gives for a local folder, so the two sides can be compared
    // directly.
    std::function<QMap<QString, QByteArray>()> tree;
    // The folder on disk, for the servers that keep one.
    QString disk;
};

class SyncServers : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        servers = new Servers();
        servers->error = servers->ssh.start();
        // smbd is tried only once sshd is up, so error names the first thing that went wrong. One
        // failure therefore stops the SFTP and the SMB cases alike, since both look at this
        // string.
        if (servers->error.isEmpty())
            servers->error = servers->smb.start();
    }
    static void TearDownTestSuite()
    {
        delete servers;
        servers = nullptr;
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the services, the
    // WebDAV server and the scratch folder still exist while the last connections end.
    void TearDown() override { waitForConnectionsToEnd(); }

    QString kind() const { return QString::fromLatin1(GetParam()); }

    // Makes the fixture and the remote side of this test's server kind; false when it is missing.
    bool prepare(int sftpPort = 0)
    {
        // Has to be filled before the SyncFixture is built from it, which is why the fixture comes
        // last in both branches below.
        SyncEnvironment environment;
        if (kind() == QLatin1String("cloud")) {
            cloud_ = std::make_unique<CloudHarness>();
            const CloudAccount account = cloud_->connect(CloudProvider::google);
            // The harness owns the service, so the shared_ptr gets a deleter that does nothing; a
            // normal one would delete the service a second time. The harness must outlive whatever
            // holds this pointer.
            environment.cloud = std::shared_ptr<CloudService>(cloud_->service.get(), [](CloudService*) {});
            const QString folder = QStringLiteral("sync-") + newId();
            const CloudItem made = runTask(cloud_->service->createFolder(account, folder, std::nullopt));
            // A drive folder is addressed by its item id, while the NAS endpoint further down is
            // addressed by a path.
            remote_.side = SyncEndpoint(SyncKind::cloud, made.id(), account.id());
            remote_.put = [this, parent = made.id()](const QString& name, const QByteArray& bytes) {
                cloud_->standin.seed({{"provider", "google"}, {"parent", parent.toStdString()},
                                      {"files", {name.toStdString()}}, {"content", bytes.toStdString()}});
            };
            remote_.tree = [this, account, id = made.id()] { return cloudTree(account, id, QString()); };
            fixture_ = std::make_unique<SyncFixture>(environment);
            return true;
        }
        NasService::Options options;
        options.temporaryFolder = scratch_.filePath(QStringLiteral("nas-private"));
        // A placeholder with no effect on the run: the WebDAV, SFTP and SMB branches each assign
        // their own account before it is saved.
        NasAccount account(newId(), QStringLiteral("box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"), 22,
                           NasTestUser::name());
        QString location;
        QString password = NasTestUser::password();
        // sshd and smbd serve a whole suite, so a new folder name per test keeps one test's files
        // out of the tree another test compares.
        const QString folder = QStringLiteral("sync-") + newId();
        if (kind() == QLatin1String("webdav")) {
            certificate_ = TestCertificate::make(scratch_.path(), QStringLiteral("server"));
            QString why;
            dav_ = RcloneWebDav::start(scratch_.path(), certificate_, davUser, davPassword, &why);
            if (!dav_) {
                why_ = why;
                return false;
            }
            account = NasAccount(newId(), QStringLiteral("dav"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                                 dav_->port(), davUser, {}, {}, {}, certificate_.opensslFingerprint());
            password = davPassword;
            // The same folder has two names: disk is where the test finds it, location is how the
            // server's clients see it. With root /r and folder sync-1, disk is /r/sync-1 and
            // location is /sync-1.
            remote_.disk = dav_->root() + QLatin1Char('/') + folder;
            location = QLatin1Char('/') + folder;
        } else {
            // Covers both SFTP and SMB, because the servers were started together and share one
            // error.
            if (!servers->error.isEmpty()) {
                why_ = servers->error;
                return false;
            }
            const bool sftp = kind() == QLatin1String("sftp");
            if (sftp) {
                // A non-zero sftpPort sends the connection through a proxy in front of sshd. The
                // fingerprint is still that of sshd itself, since the proxy only passes its bytes
                // on.
                account = NasAccount(newId(), QStringLiteral("box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"),
                                     sftpPort ? sftpPort : servers->ssh.port(), NasTestUser::name(), {}, {},
                                     servers->ssh.fingerprint());
                remote_.disk = servers->ssh.home() + QLatin1Char('/') + folder;
                // Relative to the directory an SFTP session starts in, the user's home, which
                // matches disk being below ssh.home().
                location = QStringLiteral("./") + folder;
            } else {
                // The real SMB port travels in the service options while the account keeps 445, so
                // this must be set before the NasService is constructed.
                options.smbPort = quint16(servers->smb.port());
                account = NasAccount(newId(), QStringLiteral("box"), NasProtocol::smb3, QStringLiteral("127.0.0.1"), 445,
                                     NasTestUser::name(), servers->smb.share());
                remote_.disk = servers->smb.sharePath() + QLatin1Char('/') + folder;
                location = QLatin1Char('/') + folder;
            }
        }
        QDir().mkpath(remote_.disk);
        // The test process made the folder, but SFTP and SMB log in as the test user, who must own
        // it to write there. EXPECT is used because a fatal ASSERT cannot be used in a function
        // that returns a value.
        if (kind() != QLatin1String("webdav"))
            EXPECT_EQ(runTool(QStringLiteral("chown"), {NasTestUser::name(), remote_.disk}), QString());
        nas_ = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), options);
        // The endpoint below carries only the account's id, so the account and its password must
        // be stored before a run can look them up.
        runTask(nas_->save(account, password));
        environment.nas = nas_;
        remote_.side = SyncEndpoint(SyncKind::nas, location, account.id());
        remote_.put = [disk = remote_.disk](const QString& path, const QByteArray& bytes) {
            writeFile(disk + QLatin1Char('/') + path, bytes);
        };
        // Reads the disk and not the protocol, so what a test sees of the result does not depend
        // on the service it is testing.
        remote_.tree = [disk = remote_.disk] { return treeOf(disk); };
        fixture_ = std::make_unique<SyncFixture>(environment);
        return true;
    }

    // Walks the drive depth first, carrying the path so far in prefix: for deep/er/c.bin the calls
    // get "", "deep/" and "deep/er/". Empty folders leave no entry, and of two files with the same
    // path only the later one stays in the map.
    QMap<QString, QByteArray> cloudTree(const CloudAccount& account, const QString& id, const QString& prefix)
    {
        QMap<QString, QByteArray> tree;
        for (const CloudItem& item : runTask(cloud_->service->list(account, id))) {
            const QString path = prefix + item.name();
            if (item.isFolder()) {
                tree.insert(cloudTree(account, item.id(), path + QLatin1Char('/')));
                continue;
            }
            CloudOperation operation;
            const QString local = runTask(cloud_->service->download(account, item, operation));
            tree.insert(path, readFile(local));
            // The download leaves a local file behind for the caller, so it is removed once its
            // bytes are in the map.
            QFile::remove(local);
        }
        return tree;
    }

    // Needs a successful prepare(), since it uses both fixture_ and remote_.side. The local source
    // folder is always the first endpoint; a test that copies from the remote builds its own
    // profile.
    SyncProfile profile(bool twoWay = false) const
    {
        return fixture_->profile(SyncEndpoint(SyncKind::local, fixture_->source()), remote_.side, twoWay);
    }

    // The order of these members matters, because they are destroyed from the bottom up. fixture_
    // goes first, while the cloud service lent to it still exists, and scratch_ goes last, after
    // the WebDAV server that was started in it.
    QTemporaryDir scratch_;
    std::unique_ptr<CloudHarness> cloud_;
    std::shared_ptr<NasService> nas_;
    TestCertificate certificate_;
    std::unique_ptr<RcloneWebDav> dav_;
    Remote remote_;
    std::unique_ptr<SyncFixture> fixture_;
    // Filled only when prepare() returns false, for the message of the macro below.
    QString why_;
};

// Runs prepare() as its condition, so a test using this must not call prepare() itself, and may
// use fixture_ and remote_ only after it.
#define SYNC_REQUIRE_SERVER() TANDELO_REQUIRE(prepare(), "the " << GetParam() << " server: " << why_.toStdString())

} // namespace

TEST_P(SyncServers, CopiesOnceFindsEqualFilesInAnyCaseAndKeepsEditsAsConflictCopies)
{
    SYNC_REQUIRE_SERVER();
    SyncFixture& f = *fixture_;
    // 1,048,593 bytes, an odd number, so no even block size divides it and a transfer in such
    // blocks ends with a short one.
    const QByteArray big = randomBytes((1 << 20) + 17);
    writeFile(f.source() + QStringLiteral("/a.txt"), "alpha");
    writeFile(f.source() + QStringLiteral("/deep/er/c.bin"), big);
    writeFile(f.source() + QStringLiteral("/Photo.JPG"), "the same picture");
    remote_.put(QStringLiteral("photo.jpg"), "the same picture");

    const SyncProfile p = profile();
    const SyncHistoryEntry first = f.runOnce(p);
    EXPECT_EQ(first.status(), QStringLiteral("completed")) << describe(first);
    // Two of three source files: Photo.JPG meets photo.jpg with the same content and counts as
    // present. The remote's spelling of the name stays, as the expected tree shows.
    EXPECT_EQ(first.copied(), 2);
    QMap<QString, QByteArray> expected{{QStringLiteral("a.txt"), "alpha"},
                                       {QStringLiteral("deep/er/c.bin"), big},
                                       {QStringLiteral("photo.jpg"), "the same picture"}};
    EXPECT_EQ(remote_.tree(), expected);

    const SyncHistoryEntry second = f.runOnce(p);
    EXPECT_EQ(second.copied(), 0) << describe(second);

    // An edit on the source arrives beside the remote's file; a deletion does not travel.
    writeFile(f.source() + QStringLiteral("/a.txt"), "alpha, edited");
    QFile::remove(f.source() + QStringLiteral("/deep/er/c.bin"));
    const SyncHistoryEntry third = f.runOnce(p);
    EXPECT_EQ(third.copied(), 1) << describe(third);
    // The same file counts in both numbers: the edited a.txt is the one copy, and it is a conflict
    // because it could not take its own name.
    EXPECT_EQ(third.conflicts(), 1);
    const auto tree = remote_.tree();
    EXPECT_EQ(tree.value(QStringLiteral("a.txt")), QByteArray("alpha"));
    EXPECT_EQ(tree.value(QStringLiteral("deep/er/c.bin")), big);
    const QStringList copies = versionsIn(tree, QStringLiteral("a"), QStringLiteral(".txt"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(tree.value(copies[0]), QByteArray("alpha, edited"));
    // The untouched a.txt, its conflict copy, c.bin, which was deleted only at the source, and
    // photo.jpg.
    EXPECT_EQ(tree.size(), 4);
    // a.txt still differs between the sides here, so this also checks that a conflict already
    // delivered is not delivered again under another name.
    EXPECT_EQ(f.runOnce(p).copied(), 0);
    // A drive has no folder on disk, so there is nowhere to look for part files.
    if (!remote_.disk.isEmpty())
        EXPECT_EQ(partFilesIn(remote_.disk), QStringList());
}

// Files on a drive cannot be rewritten in place by a user of the stand-in, so this one runs
// against the servers.
class SyncNasServers : public SyncServers {};

TEST_P(SyncNasServers, AFileEditedOnBothSidesGivesTwoConflicts)
{
    SYNC_REQUIRE_SERVER();
    SyncFixture& f = *fixture_;
    writeFile(f.source() + QStringLiteral("/notes.md"), "base");
    const SyncProfile p = profile(true);
    // Gives both sides a common starting version. Without it the later changes would not be two
    // edits of one file, so the test stops here if it fails.
    ASSERT_EQ(f.runOnce(p).copied(), 1);
    writeFile(f.source() + QStringLiteral("/notes.md"), "edited here");
    remote_.put(QStringLiteral("notes.md"), "edited there, at length");
    remote_.put(QStringLiteral("made/there.txt"), "new on the server");
    const SyncHistoryEntry e = f.runOnce(p);
    EXPECT_EQ(e.status(), QStringLiteral("completed")) << describe(e);
    EXPECT_EQ(e.conflicts(), 2);
    // Three copies: the server's notes.md beside the local one, the local notes.md beside the
    // server's, and made/there.txt, which is simply new.
    EXPECT_EQ(e.copied(), 3);
    const auto local = treeOf(f.source());
    const auto there = remote_.tree();
    EXPECT_EQ(local.value(QStringLiteral("notes.md")), QByteArray("edited here"));
    EXPECT_EQ(there.value(QStringLiteral("notes.md")), QByteArray("edited there, at length"));
    EXPECT_EQ(local.value(QStringLiteral("made/there.txt")), QByteArray("new on the server"));
    const QStringList here = versionsIn(local, QStringLiteral("notes"), QStringLiteral(".md"));
    const QStringList away = versionsIn(there, QStringLiteral("notes"), QStringLiteral(".md"));
    ASSERT_EQ(here.size(), 1);
    ASSERT_EQ(away.size(), 1);
    // The contents cross over: each side keeps its own edit under the plain name and holds the
    // other side's edit in the conflict copy.
    EXPECT_EQ(local.value(here[0]), QByteArray("edited there, at length"));
    EXPECT_EQ(there.value(away[0]), QByteArray("edited here"));
    EXPECT_EQ(f.runOnce(p).copied(), 0);
}

TEST_P(SyncNasServers, ANameTakenOnTheServerDuringTheUploadIsKeptAndTheDeliveryFails)
{
    SYNC_REQUIRE_SERVER();
    SyncFixture& f = *fixture_;
    // Big enough to go alone, chunk by chunk; the small ones go several at once.
    const QByteArray big = randomBytes(9 << 20, 21);
    writeFile(f.source() + QStringLiteral("/a.bin"), big);
    for (int i = 0; i < 12; ++i)
        writeFile(f.source() + QStringLiteral("/d%1/s%2.txt").arg(i % 3).arg(i), randomBytes(3000 + i, quint32(i)));
    // The test needs its own SyncRun to hook into the progress, so it calls the service directly
    // instead of runOnce().
    SyncRun run;
    bool planted = false;
    run.onChange = [&] {
        // The moment matters. The upload must have begun, so that the run has already taken a.bin
        // for a free name; a file that was there earlier would just give a conflict copy, as the
        // second run below shows. The flag keeps later progress calls from writing it again.
        if (!planted && run.currentFile == QLatin1String("a.bin") && run.fileBytesDone > 0) {
            planted = true;
            remote_.put(QStringLiteral("a.bin"), "the user's file");
        }
    };
    const SyncProfile p = profile();
    const SyncHistoryEntry e = runTask(f.service->run(p, run), std::chrono::seconds(120));
    // If the callback never caught the upload midway, the checks below would be about some other
    // situation.
    EXPECT_TRUE(planted);
    EXPECT_EQ(e.status(), QStringLiteral("failed")) << describe(e);
    EXPECT_EQ(e.message(), QStringLiteral("nameTaken"));
    EXPECT_EQ(e.failed(), 1);
    // One refused name does not stop the rest: all 12 small files arrive although a.bin fails.
    EXPECT_EQ(e.copied(), 12);
    QMap<QString, QByteArray> expected = treeOf(f.source());
    // Replaces the source's a.bin in the expected tree, as the user's bytes must have survived the
    // upload.
    expected.insert(QStringLiteral("a.bin"), "the user's file");
    EXPECT_EQ(remote_.tree(), expected);
    EXPECT_EQ(partFilesIn(remote_.disk), QStringList());
    // Tried again, the file meets the user's and goes beside it.
    const SyncHistoryEntry again = f.runOnce(p);
    EXPECT_EQ(again.status(), QStringLiteral("completed")) << describe(again);
    EXPECT_EQ(again.copied(), 1);
    EXPECT_EQ(again.conflicts(), 1);
    const auto tree = remote_.tree();
    EXPECT_EQ(tree.value(QStringLiteral("a.bin")), QByteArray("the user's file"));
    const QStringList copies = versionsIn(tree, QStringLiteral("a"), QStringLiteral(".bin"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(tree.value(copies[0]), big);
}

TEST_P(SyncNasServers, ACancelAmongFilesUnderWayLeavesNoPartFileAndOnlyWholeFiles)
{
    SYNC_REQUIRE_SERVER();
    SyncFixture& f = *fixture_;
    for (int i = 0; i < 60; ++i)
        writeFile(f.source() + QStringLiteral("/d%1/f%2.bin").arg(i % 4).arg(i), randomBytes(200'000 + i, quint32(i)));
    SyncRun run;
    run.onChange = [&] {
        // Cancels once, at the first report of ten or more finished files. Others may be under way
        // at that point and still finish, so the checks below set only an upper limit and no exact
        // count.
        if (!run.cancelled && run.filesDone >= 10)
            run.cancel();
    };
    const SyncProfile p = profile();
    const SyncHistoryEntry e = runTask(f.service->run(p, run), std::chrono::seconds(120));
    EXPECT_EQ(e.status(), QStringLiteral("cancelled")) << describe(e);
    EXPECT_LT(e.copied(), 60);
    const QMap<QString, QByteArray> source = treeOf(f.source());
    const QMap<QString, QByteArray> there = remote_.tree();
    EXPECT_LT(there.size(), 60);
    // Compares content, not just names: a file cut short under its final name would differ from
    // its source.
    for (auto [path, bytes] : there.asKeyValueRange())
        EXPECT_EQ(bytes, source.value(path)) << path.toStdString();
    EXPECT_EQ(partFilesIn(remote_.disk), QStringList());
    // The next run brings the rest, and nothing twice.
    const SyncHistoryEntry next = f.runOnce(p);
    EXPECT_EQ(next.status(), QStringLiteral("completed")) << describe(next);
    // Files delivered before the cancel must be recognised as equal. If they were not, they would
    // arrive a second time as conflict copies.
    EXPECT_EQ(next.conflicts(), 0);
    EXPECT_EQ(remote_.tree(), source);
}

INSTANTIATE_TEST_SUITE_P(Nas, SyncNasServers, ::testing::Values("sftp", "webdav", "smb3"),
                         [](const auto& info) { return std::string(info.param); });

// A drive as the giving side: names it holds twice get numbers, documents arrive as PDF.
class SyncCloudSource : public SyncServers {};

TEST_P(SyncCloudSource, DuplicateNamesOnADriveBecomeNumberedFiles)
{
    SYNC_REQUIRE_SERVER();
    SyncFixture& f = *fixture_;
    remote_.put(QStringLiteral("a.txt"), "first");
    remote_.put(QStringLiteral("a.txt"), "second");
    remote_.put(QStringLiteral(".env"), "x");
    remote_.put(QStringLiteral(".env"), "y");
    // The drive is the first endpoint here and a local folder the second, the reverse of what
    // profile() builds.
    const SyncProfile p = f.profile(remote_.side, SyncEndpoint(SyncKind::local, f.target()));
    const SyncHistoryEntry e = f.runOnce(p);
    EXPECT_EQ(e.status(), QStringLiteral("completed")) << describe(e);
    const auto tree = treeOf(f.target());
    // The number goes before the extension, but .env counts as a name without one, hence ".env
    // (2)". The map sorts its keys, and a space comes before a dot, so "a (2).txt" stands ahead of
    // "a.txt".
    EXPECT_EQ(tree.keys(), (QStringList{QStringLiteral(".env"), QStringLiteral(".env (2)"), QStringLiteral("a (2).txt"),
                                        QStringLiteral("a.txt")}));
    // Compared as a set because either of the two files may be the one that gets the number.
    EXPECT_EQ(QSet<QByteArray>({tree.value(QStringLiteral("a.txt")), tree.value(QStringLiteral("a (2).txt"))}),
              QSet<QByteArray>({"first", "second"}));
    // The numbered names must be matched to the same drive files again, or this run would copy
    // something.
    EXPECT_EQ(f.runOnce(p).copied(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cloud, SyncCloudSource, ::testing::Values("cloud"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Servers, SyncServers, ::testing::Values("sftp", "webdav", "smb3", "cloud"),
                         [](const auto& info) { return std::string(info.param); });

// A first upload cut on the wire is tried again after a rescan and arrives once.
class SyncCutTest : public SyncServers {};

TEST_P(SyncCutTest, AFirstDeliveryCutOnTheWireIsRetriedAfterARescanWithoutADuplicate)
{
    // Checked before prepare() because the proxy needs the port of a running sshd. After this, a
    // false prepare() is a real failure, so it is asserted.
    TANDELO_REQUIRE(servers->error.isEmpty(), "sshd and smbd as root: " << servers->error.toStdString());
    FaultProxy proxy(servers->ssh.port());
    ASSERT_TRUE(prepare(proxy.port()));
    SyncFixture& f = *fixture_;
    const QByteArray bytes = randomBytes(4 << 20, 11);
    writeFile(f.source() + QStringLiteral("/big.bin"), bytes);
    constexpr std::int64_t cut = 1 << 20;
    // Counts bytes on their way to the server, so the connection breaks after about a quarter of
    // the 4 MiB file. The rule has to be in place before the run starts.
    proxy.cutAfter(cut, FaultProxy::Direction::toServer);
    // Once the cut connection has gone quiet, the network is good again.
    QTimer watch;
    // No reading can equal -1, so the first tick never counts as quiet.
    std::int64_t last = -1;
    int quiet = 0;
    bool cleared = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::int64_t now = proxy.forwarded(FaultProxy::Direction::toServer);
        quiet = now == last ? quiet + 1 : 0;
        last = now;
        // Ten equal readings, 20 ms apart, make about 200 ms without traffic. Requiring now >= cut
        // keeps a pause before the cut, such as during login, from lifting the rule too early.
        if (!cleared && now >= cut && quiet >= 10) {
            proxy.clearRules();
            cleared = true;
        }
    });
    // The timer fires only while an event loop runs on this thread, which happens while runOnce()
    // waits for the sync.
    watch.start(20);
    const SyncHistoryEntry e = f.runOnce(profile(), {}, std::chrono::seconds(120));
    EXPECT_TRUE(cleared);
    // The cut part went over the wire, then the whole file again.
    EXPECT_GE(proxy.forwarded(FaultProxy::Direction::toServer), cut + bytes.size());
    EXPECT_EQ(e.status(), QStringLiteral("completed")) << describe(e);
    // Two attempts count as one copied file, since only the second one delivered it.
    EXPECT_EQ(e.copied(), 1);
    const auto tree = remote_.tree();
    EXPECT_EQ(tree.keys(), QStringList{QStringLiteral("big.bin")});
    EXPECT_EQ(tree.value(QStringLiteral("big.bin")), bytes);
    EXPECT_EQ(f.runOnce(profile()).copied(), 0);
}

TEST_P(SyncCutTest, ARunLogsOnOnceForEachFileItKeepsUnderWayNotForEachFile)
{
    TANDELO_REQUIRE(servers->error.isEmpty(), "sshd and smbd as root: " << servers->error.toStdString());
    FaultProxy proxy(servers->ssh.port());
    ASSERT_TRUE(prepare(proxy.port()));
    SyncFixture& f = *fixture_;
    for (int i = 0; i < 30; ++i)
        writeFile(f.source() + QStringLiteral("/d%1/f%2.txt").arg(i % 3).arg(i), QByteArray::number(i));
    const SyncHistoryEntry e = f.runOnce(profile());
    EXPECT_EQ(e.copied(), 30) << describe(e);
    EXPECT_GE(proxy.connections(), 1);
    // The limit comes from a default SyncEnvironment, which is valid here because prepare() leaves
    // that field unchanged. Thirty files over no more connections than that means that logins are
    // reused between files.
    EXPECT_LE(proxy.connections(), SyncEnvironment().serverDeliveriesAtOnce);
    EXPECT_EQ(remote_.tree().size(), 30);
}

INSTANTIATE_TEST_SUITE_P(Sftp, SyncCutTest, ::testing::Values("sftp"),
                         [](const auto& info) { return std::string(info.param); });

// A folder copied into a new folder of a server or a drive.
class SyncCopyServers : public SyncServers {};

TEST_P(SyncCopyServers, AFolderCopyLandsInANewFolderAndANameTakenInAnotherCaseIsRefused)
{
    SYNC_REQUIRE_SERVER();
    SyncFixture& f = *fixture_;
    writeFile(f.source() + QStringLiteral("/a.txt"), "alpha");
    writeFile(f.source() + QStringLiteral("/deep/b.bin"), randomBytes(300'000, 5));
    SyncRun run;
    const SyncHistoryEntry e = runTask(f.service->copyFolder(SyncEndpoint(SyncKind::local, f.source()), remote_.side,
                                                             QStringLiteral("Photos"), run),
                                       std::chrono::seconds(60));
    EXPECT_EQ(e.status(), QStringLiteral("completed")) << describe(e);
    EXPECT_EQ(e.copied(), 2);
    QMap<QString, QByteArray> expected;
    // The copy keeps the paths below the new folder: a.txt becomes Photos/a.txt and deep/b.bin
    // becomes Photos/deep/b.bin.
    for (auto [path, bytes] : treeOf(f.source()).asKeyValueRange())
        expected.insert(QStringLiteral("Photos/") + path, bytes);
    EXPECT_EQ(remote_.tree(), expected);
    SyncRun again;
    // PHOTOS differs from the existing Photos only in case and is still refused. The unchanged
    // tree below shows that nothing was merged into the old folder or put beside it.
    const SyncHistoryEntry taken = runTask(f.service->copyFolder(SyncEndpoint(SyncKind::local, f.source()),
                                                                 remote_.side, QStringLiteral("PHOTOS"), again),
                                           std::chrono::seconds(60));
    EXPECT_EQ(taken.status(), QStringLiteral("failed"));
    EXPECT_EQ(taken.message(), QStringLiteral("nameTaken"));
    EXPECT_EQ(remote_.tree(), expected);
    // Both calls returned a history entry, but neither was stored: folder copies do not appear in
    // the sync history, even when they fail.
    EXPECT_EQ(runTask(f.service->repository().history()).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Copy, SyncCopyServers, ::testing::Values("sftp", "cloud"),
                         [](const auto& info) { return std::string(info.param); });
