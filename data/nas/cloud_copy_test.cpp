/*
 * Tests copies between a NAS and a cloud drive, and from one NAS to another, against local WebDAV
 * and SFTP servers and simulated drives. Each copy starts from known content put straight into a
 * server's folder on disk or seeded at the drive, runs through NasService under runTask, and is
 * then judged by what arrived and what was left behind. The first test starts a WebDAV server of
 * its own; the parameterized ones share a pair of servers for the whole suite, but get a new
 * service, drive harness and folders each time. NasService uses the harness's CloudService without
 * owning it, so the harness must outlive it.
 */
#include "data/cloud/cloud_test_support.h"
#include "data/nas/connection_test_support.h"
#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"
#include "testing/files.h"
#include "testing/memory.h"
#include "testing/nas_servers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// These two belong to the WebDAV server: rclone is started with them and the saved account must
// carry the same pair. The SFTP accounts use NasTestUser instead.
const QString user = QStringLiteral("ann");
const QString password = QStringLiteral("s3cret pass");

// Lists the account with no folder given and returns the first item whose name matches exactly, or
// nullopt. The tests use it both to fetch an item to copy and to prove that a failed upload left
// none.
std::optional<CloudItem> cloudNamed(CloudHarness& h, const CloudAccount& account, const QString& name)
{
    for (const CloudItem& item : runTask(h.service->list(account, std::nullopt)))
        if (item.name() == name)
            return item;
    return std::nullopt;
}

// Gives the same bytes on every run. Within a block of 4096 the pattern repeats every 256 bytes,
// and i / 4096 shifts it by one per block: byte 0 is 0, byte 1 is 239, byte 4096 is 1.
// Neighbouring blocks therefore differ, and swapping them would show in a comparison.
QByteArray randomContent(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + i / 4096) & 0xff);
    return bytes;
}

// Hidden files are included, so a leftover whose name starts with a dot is found too. A folder
// that does not exist gives an empty list, the same as an empty one.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

} // namespace

// Needs only rclone, so unlike the suite below it does not depend on sshd. The copies run one
// after another on the same service, and the folder checks at the end cover them all together.
TEST(NasCloudCopy, WebDavAndTheCloudExchangeFilesThroughATemporaryFileThatNeverStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TestCertificate certificate = TestCertificate::make(dir.path(), QStringLiteral("server"));
    QString why;
    const auto server = RcloneWebDav::start(dir.path(), certificate, user, password, &why);
    NAS_REQUIRE(server != nullptr, why.toStdString());

    CloudHarness h;
    const CloudAccount dropbox = h.connect(CloudProvider::dropbox);
    const CloudAccount google = h.connect(CloudProvider::google);
    NasService::Options options;
    options.temporaryFolder = dir.filePath(QStringLiteral("private"));
    // The deleter does nothing because the harness keeps ownership. `nas` is declared after `h`
    // and so is destroyed first, while the service it points to still exists.
    options.cloud = std::shared_ptr<CloudService>(h.service.get(), [](CloudService*) {});
    NasService nas(std::make_unique<InMemorySecretStore>(), options);
    const NasAccount account = runTask(nas.save(
        NasAccount(newId(), QStringLiteral("Test"), NasProtocol::webdav, QStringLiteral("127.0.0.1"), server->port(), user,
                   {}, {}, {}, certificate.opensslFingerprint()),
        password));

    // NAS to cloud: the file lands in the drive's top folder under its name.
    const QByteArray bytes = randomContent(9 * 1024 * 1024 + 5);
    writeFile(server->root() + QStringLiteral("/report.bin"), bytes);
    server->adopt();
    NasOperation toCloud;
    runTask(nas.copyNasToCloud(account, NasItem(QStringLiteral("report.bin"), QStringLiteral("/report.bin"), false,
                                                bytes.size(), QString()),
                               dropbox, toCloud),
            std::chrono::seconds(60));
    // Progress must end at exactly the file's size, here 9 * 1048576 + 5 = 9437189 bytes. Counting
    // the reading and the writing separately would give twice that.
    EXPECT_EQ(toCloud.done(), bytes.size());
    const auto stored = cloudNamed(h, dropbox, QStringLiteral("report.bin"));
    ASSERT_TRUE(stored);
    CloudOperation check;
    const QString back = runTask(h.service->download(dropbox, *stored, check));
    EXPECT_EQ(readFile(back), bytes);
    // The download leaves a file on disk that the test has to delete itself; otherwise it could be
    // taken for a leftover when the temporary folders are checked below.
    QFile::remove(back);

    // Cloud to NAS: a Google document arrives as its PDF at the target path.
    h.standin.seed({{"provider", "google"}, {"files", {"Plan"}}, {"mimeType", "application/vnd.google-apps.document"}});
    const auto plan = cloudNamed(h, google, QStringLiteral("Plan"));
    ASSERT_TRUE(plan);
    NasOperation toNas;
    runTask(nas.copyCloudToNas(google, *plan, account, QStringLiteral("/Plan.pdf"), toNas), std::chrono::seconds(60));
    // Only the PDF signature is checked, since the content is an export made at the drive and
    // there are no source bytes to compare with.
    EXPECT_TRUE(readFile(server->root() + QStringLiteral("/Plan.pdf")).startsWith("%PDF-"));

    // A cancel on either side ends as NasCancelled and leaves nothing anywhere.
    NasOperation cancelled;
    // Cancelled before the copy is even started, so this covers an operation that is already
    // cancelled on entry. The cancel in mid-stream has its own test below.
    cancelled.cancel();
    EXPECT_THROW(runTask(nas.copyCloudToNas(dropbox, *stored, account, QStringLiteral("/again.bin"), cancelled)),
                 NasCancelled);
    EXPECT_FALSE(QFile::exists(server->root() + QStringLiteral("/again.bin")));
    // This failure comes from the drive, not from a cancel: the upload is refused as full, and the
    // caller must see CloudStorageFull itself rather than a general NAS error.
    h.standin.faults({{"upload_full", true}});
    NasOperation full;
    EXPECT_THROW(runTask(nas.copyNasToCloud(account, NasItem(QStringLiteral("report.bin"), QStringLiteral("/report.bin"),
                                                             false, bytes.size(), QString()),
                                            google, full)),
                 CloudStorageFull);
    EXPECT_FALSE(cloudNamed(h, google, QStringLiteral("report.bin")));
    EXPECT_EQ(filesIn(options.temporaryFolder), QStringList());
    EXPECT_EQ(filesIn(h.service->temporaryFolder()), QStringList());
}

// Copies between the cloud stand-in and both kinds of server that a test can run here without
// a second machine: rclone's WebDAV and sshd's SFTP.
namespace {

// Members are destroyed in reverse order, so `dir`, which holds the certificate and the WebDAV
// server's files, goes last, after both servers. A non-empty `error` means that at least one
// server did not start.
struct CopyServers {
    QTemporaryDir dir;
    std::optional<TestCertificate> certificate;
    std::unique_ptr<RcloneWebDav> dav;
    tandelo::testing::SshTestServer ssh;
    QString error;
};

// Set only between SetUpTestSuite and TearDownTestSuite; null at other times.
CopyServers* copyServers = nullptr;

// Runs the task while sampling this process's resident memory; the peak growth in KiB. `alsoSample`
// runs at each sample.
qint64 peakGrowthKiB(QCoro::Task<void> task, std::chrono::seconds limit, const std::function<void()>& alsoSample = {})
{
    // A QCoro::Task runs up to its first suspension as soon as it is called, so memory the copy
    // takes before that point is already part of this baseline.
    const qint64 before = tandelo::testing::residentKiB();
    qint64 peak = before;
    // The timer fires only while runTask turns the event loop. A peak shorter than the 20 ms
    // between samples can go unseen.
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        peak = std::max(peak, tandelo::testing::residentKiB());
        if (alsoSample)
            alsoSample();
    });
    sampler.start(20);
    runTask(std::move(task), limit);
    // One more reading catches growth since the last tick. As `peak` starts at `before`, the
    // result is never negative, even if memory shrank.
    return std::max(peak, tandelo::testing::residentKiB()) - before;
}

// Reads a mebibyte at a time, so a large file is never held whole. A file that cannot be opened
// gives a text that no hex digest can equal, so the comparison fails with a readable reason.
QByteArray sha256Hex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    Sha256 hash;
    while (!file.atEnd())
        hash.add(file.read(1024 * 1024));
    return hash.hex();
}

// Writes a generated file; its SHA-256 in hex.
QByteArray writeGenerated(const QString& path, qint64 size, quint32 seed)
{
    // The generator hashes what it hands out, so the digest is asked for only after the last
    // chunk, and the file need not be read again.
    GeneratedChunks chunks(size, seed);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    while (const std::optional<QByteArray> chunk = runTask(chunks.next()))
        file.write(*chunk);
    file.close();
    return chunks.hex();
}

// The parameter picks which server is the test's own side (`account`, `remoteFolder`,
// `diskFolder`). Both sides are set up either way, because the server-to-server copy needs the
// other one as its target.
class NasCloudServers : public ::testing::TestWithParam<NasProtocol> {
protected:
    static void SetUpTestSuite()
    {
        copyServers = new CopyServers();
        CopyServers& s = *copyServers;
        s.certificate = TestCertificate::make(s.dir.path(), QStringLiteral("server"));
        s.dav = RcloneWebDav::start(s.dir.path(), *s.certificate, user, password, &s.error);
        // Starting sshd only when rclone came up keeps the first error from being overwritten.
        if (s.error.isEmpty())
            s.error = s.ssh.start();
    }
    static void TearDownTestSuite()
    {
        delete copyServers;
        copyServers = nullptr;
    }

    void SetUp() override
    {
        // Has to come before the rest: makeSide dereferences the WebDAV server and the
        // certificate, which may be absent after a failed start.
        NAS_REQUIRE_SERVER(copyServers->error.isEmpty(), "rclone, and sshd as root: " << copyServers->error.toStdString());
        NasService::Options options;
        options.temporaryFolder = scratch_.filePath(QStringLiteral("private"));
        options.cloud = std::shared_ptr<CloudService>(h.service.get(), [](CloudService*) {});
        nas = std::make_unique<NasService>(std::make_unique<InMemorySecretStore>(), options);
        sftp = GetParam() == NasProtocol::sftp;
        // `nas` must exist by now, since makeSide saves the accounts through it.
        for (const bool onSftp : {false, true}) {
            Side& side = onSftp ? sftpSide : davSide;
            side = makeSide(onSftp);
        }
        const Side& mine = sftp ? sftpSide : davSide;
        account = mine.account;
        remoteFolder = mine.remoteFolder;
        diskFolder = mine.diskFolder;
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped early, and then the folders are still empty
        // strings. QDir takes an empty path as the current directory, so without this test
        // removeRecursively would delete the working directory.
        for (const Side* side : {&davSide, &sftpSide})
            if (!side->diskFolder.isEmpty())
                QDir(side->diskFolder).removeRecursively();
        // Done here because `nas` and `h` are members and still alive; they are destroyed only
        // after TearDown.
        waitForConnectionsToEnd();
    }

    // An account on one of the servers, with a folder of this test's own there.
    struct Side {
        // A placeholder until makeSide assigns the saved account.
        NasAccount account = NasAccount(newId(), QStringLiteral("-"), NasProtocol::webdav, QStringLiteral("-"), 1, QStringLiteral("-"));
        QString remoteFolder;
        QString diskFolder;
    };
    Side makeSide(bool onSftp)
    {
        const CopyServers& s = *copyServers;
        Side side;
        side.account = runTask(nas->save(
            onSftp ? NasAccount(newId(), QStringLiteral("Box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"), s.ssh.port(),
                                tandelo::testing::NasTestUser::name(), {}, {}, s.ssh.fingerprint())
                   : NasAccount(newId(), QStringLiteral("Dav"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                                s.dav->port(), user, {}, {}, {}, s.certificate->opensslFingerprint()),
            onSftp ? tandelo::testing::NasTestUser::password() : password));
        // The servers are shared by the whole suite, so a new id keeps one test's files apart from
        // another's.
        const QString folder = QStringLiteral("copies-") + newId();
        // The same folder seen from two sides. For "copies-x" SFTP uses "./copies-x", relative to
        // the login's home, and the disk path is home + "/copies-x"; WebDAV uses "/copies-x", with
        // root + "/copies-x" on disk.
        side.remoteFolder = (onSftp ? QStringLiteral("./") : QStringLiteral("/")) + folder;
        side.diskFolder = (onSftp ? s.ssh.home() : s.dav->root()) + u'/' + folder;
        QDir().mkpath(side.diskFolder);
        if (onSftp) {
            // The folder was created by the user running the tests, so it is handed to the SFTP
            // login, which must be able to write there. An empty string from runTool counts as
            // success.
            EXPECT_EQ(tandelo::testing::runTool(QStringLiteral("chown"), {tandelo::testing::NasTestUser::name(), side.diskFolder}),
                      QString());
        }
        return side;
    }

    QString remote(const QString& name) const { return remoteFolder + u'/' + name; }
    QString disk(const QString& name) const { return diskFolder + u'/' + name; }
    // A file of the test on the server, owned by the server's user.
    NasItem put(const QString& name, qint64 size, QByteArray* sha)
    {
        *sha = writeGenerated(disk(name), size, 5);
        // Ownership is changed only after the file is written, as a file newly created here
        // belongs to the user running the tests.
        if (sftp)
            EXPECT_EQ(tandelo::testing::runTool(QStringLiteral("chown"), {tandelo::testing::NasTestUser::name(), disk(name)}), QString());
        else
            copyServers->dav->adopt();
        return NasItem(name, remote(name), false, size, QString());
    }
    // Nothing of a transfer stays: no temporary file on this side, no part file on the server,
    // no open upload session at the drive.
    void expectNothingLeft()
    {
        // Looks at this test's own side only; a copy to the other server has to check that
        // server's folder itself.
        EXPECT_EQ(filesIn(nas->temporaryFolder()), QStringList());
        EXPECT_EQ(filesIn(h.service->temporaryFolder()), QStringList());
        EXPECT_EQ(QDir(diskFolder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
        EXPECT_EQ(h.standin.sessions(), nlohmann::json::array());
    }

    QTemporaryDir scratch_;
    // Must stay declared before `nas`, which holds an unowned pointer to this harness's service
    // and so has to be destroyed first.
    CloudHarness h;
    std::unique_ptr<NasService> nas;
    NasAccount account = NasAccount(newId(), QStringLiteral("-"), NasProtocol::webdav, QStringLiteral("-"), 1, QStringLiteral("-"));
    bool sftp = false;
    QString remoteFolder;
    QString diskFolder;
    Side davSide;
    Side sftpSide;
};

} // namespace

// A gibibyte from the server to the drive and back, streamed from one connection to the other:
// no temporary file appears at any time, and memory stays flat whatever the size.
TEST_P(NasCloudServers, AGibibyteStreamsEachWayWholeWithFlatMemory)
{
    const qint64 size = qint64(1) << 30;
    // The two parameters also cover two drives: SFTP is paired with OneDrive, WebDAV with Google.
    const CloudAccount drive = h.connect(sftp ? CloudProvider::onedrive : CloudProvider::google);
    QByteArray sha;
    const NasItem item = put(QStringLiteral("big.bin"), size, &sha);
    QStringList seen;
    // Adds the names found at every sample, so a temporary file that exists only for part of a
    // copy still stays in `seen` after it is gone.
    auto watchDisk = [&] { seen << filesIn(nas->temporaryFolder()) << filesIn(h.service->temporaryFolder()); };

    NasOperation up;
    const qint64 upKiB = peakGrowthKiB(nas->copyNasToCloud(account, item, drive, up), std::chrono::minutes(5), watchDisk);
    // With the source deleted, what comes back can only have come from the drive. It also frees a
    // gibibyte before the second copy.
    QFile::remove(disk(QStringLiteral("big.bin")));
    const auto stored = cloudNamed(h, drive, QStringLiteral("big.bin"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), size);
    EXPECT_EQ(up.done(), size);

    NasOperation down;
    const qint64 downKiB = peakGrowthKiB(nas->copyCloudToNas(drive, *stored, account, remote(QStringLiteral("back.bin")), down),
                                         std::chrono::minutes(5), watchDisk);
    // Compared with the digest made while generating the source, so one check covers both
    // directions.
    EXPECT_EQ(sha256Hex(disk(QStringLiteral("back.bin"))), sha);
    EXPECT_EQ(down.done(), size);
    EXPECT_EQ(seen, QStringList());
    // The limit is 65536 KiB, or 64 MiB, a sixteenth of the file: holding the whole file in memory
    // at any sampled moment would exceed it.
    EXPECT_LT(upKiB, 64 * 1024) << "resident memory grew by " << upKiB << " KiB to the drive";
    EXPECT_LT(downKiB, 64 * 1024) << "resident memory grew by " << downKiB << " KiB from the drive";
    std::printf("1 GiB %s to the drive: +%lld KiB resident at most; back: +%lld KiB\n",
                qPrintable(nasProtocolName(GetParam())), static_cast<long long>(upKiB), static_cast<long long>(downKiB));
    expectNothingLeft();
}

// A cancel in the middle of either copy ends as NasCancelled and leaves nothing on either side:
// no temporary file here, no part file or target on the server, no file or open upload session
// at the drive (OneDrive's session is deleted). Both ends of the stream are open when it comes.
TEST_P(NasCloudServers, ACancelInTheMiddleLeavesNothingOnEitherSide)
{
    const qint64 size = 48 * 1024 * 1024;
    const CloudAccount drive = h.connect(CloudProvider::onedrive);
    h.standin.seed({{"provider", "onedrive"}, {"files", {"cloud.bin"}}, {"size", size}});
    const auto cloudFile = cloudNamed(h, drive, QStringLiteral("cloud.bin"));
    ASSERT_TRUE(cloudFile);
    QByteArray sha;
    const NasItem item = put(QStringLiteral("nas.bin"), size, &sha);
    const struct {
        const char* what;
        bool toCloud;
    } cases[] = {
        {"from the server to the drive", true},
        {"from the drive to the server", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qint64 last = 0;
        bool backwards = false;
        bool asked = false;
        NasOperation* running = nullptr;
        NasOperation operation([&](const NasOperation& o) {
            backwards = backwards || o.done() < last;
            last = o.done();
            // A third of 48 MiB is 16 MiB, so data has already moved when the cancel comes and
            // much is still to go. `asked` keeps later progress reports from cancelling again.
            if (o.done() >= size / 3 && !asked) {
                asked = true;
                // The cancel is posted to the event loop, so it arrives between steps of the copy
                // and not from inside its own progress callback.
                QTimer::singleShot(0, [&] { running->cancel(); });
            }
        });
        running = &operation;
        auto copy = c.toCloud ? nas->copyNasToCloud(account, item, drive, operation)
                              : nas->copyCloudToNas(drive, *cloudFile, account, remote(QStringLiteral("arrived.bin")), operation);
        EXPECT_THROW(runTask(std::move(copy), std::chrono::seconds(120)), NasCancelled);
        // Shows that the copy really got a third of the way; the next checks show that progress
        // never fell and that the copy stopped before the end.
        EXPECT_TRUE(asked);
        EXPECT_FALSE(backwards) << "one stream reports its progress once, from 0 up";
        EXPECT_LT(last, size);
        EXPECT_FALSE(QFile::exists(disk(QStringLiteral("arrived.bin"))));
        EXPECT_FALSE(cloudNamed(h, drive, QStringLiteral("nas.bin")));
        expectNothingLeft();
    }
    // The source must survive both cancelled copies unchanged.
    EXPECT_EQ(sha256Hex(disk(QStringLiteral("nas.bin"))), sha);
}

// A gibibyte from this server straight to the other kind: the reading connection gives a piece
// only when the writing one asks for the next, so memory stays flat without a temporary file.
TEST_P(NasCloudServers, AGibibyteStreamsToTheOtherKindOfServerWithFlatMemory)
{
    const qint64 size = qint64(1) << 30;
    QByteArray sha;
    const NasItem item = put(QStringLiteral("big.bin"), size, &sha);
    // The opposite of the side that SetUp chose, so the two parameters test both directions
    // between the servers.
    const Side& other = sftp ? davSide : sftpSide;
    NasOperation operation;
    const qint64 grewKiB =
        peakGrowthKiB(nas->copyNasToNas(account, item, other.account, other.remoteFolder + QStringLiteral("/big.bin"), operation),
                      std::chrono::minutes(5));
    // The source is no longer needed, as `sha` already holds its digest.
    QFile::remove(disk(QStringLiteral("big.bin")));
    EXPECT_EQ(sha256Hex(other.diskFolder + QStringLiteral("/big.bin")), sha);
    EXPECT_EQ(operation.done(), size);
    EXPECT_LT(grewKiB, 64 * 1024) << "resident memory grew by " << grewKiB << " KiB";
    std::printf("1 GiB %s to the other server: +%lld KiB resident at most\n", qPrintable(nasProtocolName(GetParam())),
                static_cast<long long>(grewKiB));
    EXPECT_EQ(filesIn(nas->temporaryFolder()), QStringList());
    // The part file would be on the receiving server, which expectNothingLeft does not look at.
    EXPECT_EQ(QDir(other.diskFolder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Servers, NasCloudServers, ::testing::Values(NasProtocol::webdav, NasProtocol::sftp),
                         [](const ::testing::TestParamInfo<NasProtocol>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique, so the protocol names have to keep
                             // to that.
                             return nasProtocolName(info.param).toStdString();
                         });
