/*
 * Runs the NAS service end to end against real WebDAV servers on loopback addresses: transfers,
 * renames, copies, searches, cancels, stalls and certificate failures. The main fixture starts
 * Apache or rclone by its parameter, saves an account that pins the server's certificate, and
 * compares what the service reports with the files on the server's own disk. Faults come from a
 * proxy in between that pauses or cuts the bytes, and answers that neither server gives come from
 * small Python scripts. Operations are coroutines that runTask drives to their end, and failures
 * are mostly compared by their NasFailure kind.
 */
#include "data/nas/nas_failure.h"
#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"

#include "net/errors.h"
#include "testing/fault_proxy.h"
#include "testing/files.h"

#include <QDirIterator>
#include <QSslConfiguration>
#include <QTimer>

#include <openssl/evp.h>

#include <random>

#include <sys/stat.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

const QString kUser = QStringLiteral("ann");
const QString kPassword = QStringLiteral("s3cret pass");

// SHA-256 of a file, through OpenSSL: fast enough for a gibibyte.
QByteArray fileSha256(const QString& path)
{
    // A file that cannot be opened gives "<missing>", which is no hex digest and so never equals
    // the hash of a file that was read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    // One mebibyte at a time, so that a large file is never held in memory whole.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    // read() gives 0 at the end and -1 on an error; both end the loop.
    for (qint64 n; (n = file.read(buffer.data(), buffer.size())) > 0;)
        EVP_DigestUpdate(ctx, buffer.constData(), size_t(n));
    unsigned char digest[32];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, digest, &length);
    EVP_MD_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

// The same size and seed give the same bytes in every run, since the standard fixes the output of
// mt19937_64. Parent folders are created as needed. The ASSERTs return from this function only: a
// failed write is recorded, but the calling test goes on.
void writeRandomFile(const QString& path, qint64 size, unsigned seed = 1)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::mt19937_64 random(seed);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        // The block is filled afresh for each mebibyte, so a transfer that repeats or swaps blocks
        // changes the hash.
        for (qsizetype i = 0; i + 8 <= block.size(); i += 8) {
            const quint64 value = random();
            std::memcpy(block.data() + i, &value, 8);
        }
        // The last write may be shorter: 5 MiB + 17 bytes takes five full blocks and then one
        // piece of 17 bytes.
        const qint64 n = std::min<qint64>(left, block.size());
        ASSERT_EQ(file.write(block.constData(), n), n);
        left -= n;
    }
}

// Files below `folder` whose names end in ".part".
QStringList partFiles(const QString& folder)
{
    // Hidden entries are asked for explicitly, as Qt leaves out names that start with a dot
    // otherwise, and a leftover there would go unseen.
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QStringLiteral(".part")))
            found.append(path);
    }
    return found;
}

// A folder that does not exist gives an empty list as well, so an empty result proves that no file
// is there, not that the folder is.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The failure kind that `task` ends with, or none when it succeeds.
template <typename T> std::optional<NasFailure> failureOf(QCoro::Task<T> task, std::exception_ptr* raised = nullptr)
{
    try {
        // The task is moved in and driven here to its end; an exception thrown inside the
        // coroutine comes out of this call.
        runTask(std::move(task), std::chrono::seconds(120));
        return std::nullopt;
    } catch (...) {
        // Set only on failure, and left as it was on success. Tests that need the exact type or
        // the message rethrow it, since the kind alone does not tell, for example, a time-out from
        // a cut connection.
        if (raised)
            *raised = std::current_exception();
        return nasFailureOf(std::current_exception());
    }
}

// A null pointer gives "no error", so the text can be streamed into an assertion whether or not
// the call failed.
std::string describe(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Rethrowing needs a pointer that is not null, so callers first assert that something was raised.
bool isCancelled(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const NasCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

// A chunk stream of a byte array, optionally shorter than it claims.
class BytesChunks final : public NasChunks {
public:
    explicit BytesChunks(QByteArray bytes) : bytes_(std::move(bytes)) {}
    QCoro::Task<std::optional<QByteArray>> next() override
    {
        // The end is signalled by an empty optional, and again on each further call, since the
        // offset stays at the size.
        if (offset_ >= bytes_.size())
            co_return std::nullopt;
        // mid() stops at the end of the array: 1000 bytes come as a single chunk of 1000, and
        // 100,000 bytes as one of 65,536 and one of 34,464. Advancing by the chunk's real size
        // makes the offset land exactly on the end.
        QByteArray chunk = bytes_.mid(offset_, 64 * 1024);
        offset_ += chunk.size();
        co_return chunk;
    }

private:
    QByteArray bytes_;
    qsizetype offset_ = 0;
};

// GoogleTest makes a new fixture for each test and parameter, so tests share no folder, server,
// service or saved account.
class WebDavServerTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        certificate_ = TestCertificate::make(dir_.path(), QStringLiteral("server"));
        QString why;
        if (GetParam() == "apache")
            server_ = ApacheWebDav::start(dir_.path(), certificate_, kUser, kPassword, &why);
        else
            server_ = RcloneWebDav::start(dir_.path(), certificate_, kUser, kPassword, &why);
        // A null server means that it could not be started, and `why` then has the reason. This
        // must come before the account is made, which reads the server's port.
        NAS_REQUIRE(server_ != nullptr, why.toStdString());
        service_ = makeService();
        account_ = save(NasAccount(newId(), QStringLiteral("Test"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                                   server_->port(), kUser, {}, {}, {}, certificate_.opensslFingerprint()));
    }

    // Each service gets a secret store of its own, so an account has to be saved through the very
    // service that will use it; that is why the two helpers below take a service. The temporary
    // folder is the same for all services made here.
    std::unique_ptr<NasService> makeService(std::chrono::milliseconds stall = std::chrono::seconds(60))
    {
        NasService::Options options;
        options.stallTimeout = stall;
        options.temporaryFolder = dir_.filePath(QStringLiteral("private"));
        return std::make_unique<NasService>(std::make_unique<InMemorySecretStore>(), options);
    }

    NasAccount save(const NasAccount& account, NasService* service = nullptr)
    {
        // The password is always the right one. A test that wants a wrong one calls the service's
        // save() itself.
        return runTask((service ? service : service_.get())->save(account, kPassword));
    }

    // The account reached through `proxy` instead of directly.
    NasAccount through(const FaultProxy& proxy, NasService& service)
    {
        // Only the port changes. The TLS session still ends at the real server, so the account's
        // pin fits through the proxy too.
        return runTask(service.save(account_.withPort(proxy.port()), kPassword));
    }

    QString serverPath(const QString& remote) const { return server_->root() + remote; }
    // A file on the server's disk, as the server's own user could have made it.
    void serverFile(const QString& remote, qint64 size, unsigned seed)
    {
        writeRandomFile(serverPath(remote), size, seed);
        // Comes after the write so that it covers the new file. Tests that create folders or files
        // directly have to call it themselves.
        server_->adopt();
    }

    QList<NasItem> list(const NasAccount& account, const QString& path)
    {
        // The lambda gets what it needs as parameters and captures nothing: a coroutine copies its
        // parameters into its frame, while captures stay in the lambda object, here a temporary.
        // The service is passed as a bare pointer and must outlive the task.
        return runTask([](NasService* service, NasAccount a, QString p) -> QCoro::Task<QList<NasItem>> {
            std::unique_ptr<NasConnection> connection = co_await service->connect(a);
            QList<NasItem> items = co_await connection->list(p);
            connection->close();
            co_return items;
        }(service_.get(), account, path));
    }

    // Names compare exactly, letter case included. Callers that dereference the result at once
    // rely on having put the file on the server before.
    std::optional<NasItem> find(const QString& folder, const QString& name)
    {
        for (const NasItem& item : list(account_, folder)) {
            if (item.name() == name)
                return item;
        }
        return std::nullopt;
    }

    // Members are destroyed in reverse order, so the service goes first, then the server, and the
    // folder that holds the server's files goes last.
    QTemporaryDir dir_;
    TestCertificate certificate_;
    std::unique_ptr<WebDavTestServer> server_;
    std::unique_ptr<NasService> service_;
    // Blank until SetUp() replaces it with the saved account.
    NasAccount account_{QString(), QString(), NasProtocol::webdav, QString(), 0, QString()};
};

} // namespace

TEST_P(WebDavServerTest, RoundTripKeepsTheBytesAndLeavesNoPartFile)
{
    const QString local = dir_.filePath(QStringLiteral("upload.bin"));
    // The odd 17 bytes make sure that the transfer does not end on a round block size.
    writeRandomFile(local, 5 * 1024 * 1024 + 17);
    // The space here and the "ü" in the file name have to be percent-encoded in the request and
    // decoded again from the listing.
    QDir().mkpath(serverPath(QStringLiteral("/In Box")));
    server_->adopt();
    std::vector<qint64> progress;
    NasOperation up([&](const NasOperation& op) { progress.push_back(op.done()); });
    runTask(service_->upload(account_, local, QStringLiteral("/In Box/Fünf MB.bin"), up));
    EXPECT_EQ(fileSha256(serverPath(QStringLiteral("/In Box/Fünf MB.bin"))), fileSha256(local));
    EXPECT_EQ(partFiles(server_->root()), QStringList());
    // Checked with ASSERT because back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 5 * 1024 * 1024 + 17);
    // Equal neighbours still count as sorted: progress may repeat a value but not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    const std::optional<NasItem> item = find(QStringLiteral("/In Box"), QStringLiteral("Fünf MB.bin"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->path(), QStringLiteral("/In Box/Fünf MB.bin"));
    EXPECT_EQ(item->size(), 5 * 1024 * 1024 + 17);
    NasOperation down;
    const QString downloaded = runTask(service_->download(account_, *item, down));
    EXPECT_EQ(fileSha256(downloaded), fileSha256(local));
    EXPECT_EQ(down.done(), item->size());
    EXPECT_EQ(QFileInfo(downloaded).path(), service_->temporaryFolder());
    // The name has a fixed start and ends with the item's own name. What stands in between is left
    // open here.
    EXPECT_TRUE(QFileInfo(downloaded).fileName().startsWith(QStringLiteral("tandelo-cloud-nas-")));
    EXPECT_TRUE(QFileInfo(downloaded).fileName().endsWith(QStringLiteral("-Fünf MB.bin")));
    struct stat info {};
    // lstat() does not follow links, so a link in the folder's place would fail the S_ISDIR check
    // even if it led to a folder.
    ASSERT_EQ(::lstat(QFile::encodeName(service_->temporaryFolder()).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    QFile::remove(downloaded);
}

TEST_P(WebDavServerTest, DownloadsLandOnlyInAPrivateFolderOfThisUser)
{
    serverFile(QStringLiteral("/f.bin"), 10, 1);
    const NasItem item = *find(QStringLiteral("/"), QStringLiteral("f.bin"));
    // Like makeService(), but with a folder of the test's choice. Each service needs its own saved
    // account, as the secret stores are separate.
    auto serviceIn = [&](const QString& folder) {
        NasService::Options options;
        options.temporaryFolder = folder;
        return std::make_unique<NasService>(std::make_unique<InMemorySecretStore>(), options);
    };
    // A link planted where the folder belongs is not followed.
    QTemporaryDir elsewhere;
    const QString linked = dir_.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), linked));
    std::unique_ptr<NasService> viaLink = serviceIn(linked);
    const NasAccount linkedAccount = save(account_, viaLink.get());
    NasOperation refused;
    // Making the service and saving the account both work with the link in place; the refusal
    // comes with the download, before a file is written through the link.
    EXPECT_EQ(failureOf(viaLink->download(linkedAccount, item, refused)), NasFailure::other);
    EXPECT_EQ(filesIn(elsewhere.path()), QStringList());
    // A folder of this user that others could enter is made private again.
    const QString loose = dir_.filePath(QStringLiteral("loose"));
    ASSERT_TRUE(QDir().mkpath(loose));
    // A separate chmod() sets the mode exactly, whereas the mode of a newly made folder is cut
    // down by the process's umask.
    ASSERT_EQ(::chmod(QFile::encodeName(loose).constData(), 0777), 0);
    std::unique_ptr<NasService> inLoose = serviceIn(loose);
    const NasAccount looseAccount = save(account_, inLoose.get());
    NasOperation fine;
    const QString file = runTask(inLoose->download(looseAccount, item, fine));
    EXPECT_EQ(QFileInfo(file).path(), loose);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(loose).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The downloaded file itself is closed to others as well, independently of its folder's mode.
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_P(WebDavServerTest, AnExistingNameInAnyCaseIsNeverReplacedAndNoBodyIsSent)
{
    serverFile(QStringLiteral("/docs/report.txt"), 1000, 7);
    const QByteArray before = fileSha256(serverPath(QStringLiteral("/docs/report.txt")));
    const QString local = dir_.filePath(QStringLiteral("big.bin"));
    writeRandomFile(local, 5 * 1024 * 1024);
    // Counts the bytes that pass in each direction, which shows whether the body was sent or the
    // upload was refused beforehand.
    FaultProxy proxy(server_->port());
    const NasAccount proxied = through(proxy, *service_);
    NasOperation operation;
    // REPORT.TXT and report.txt can stand side by side on a disk that tells case apart, so the
    // refusal cannot be left to the server: the client compares the names without regard to case.
    EXPECT_EQ(failureOf(service_->upload(proxied, local, QStringLiteral("/docs/REPORT.TXT"), operation)),
              NasFailure::nameTaken);
    // The name check went over the wire; the five mebibytes did not.
    EXPECT_GT(proxy.forwarded(FaultProxy::Direction::toServer), 0);
    // 64 KiB leaves ample room for the TLS handshake and the name check, yet is only an eightieth
    // of the file.
    EXPECT_LT(proxy.forwarded(FaultProxy::Direction::toServer), 64 * 1024);
    EXPECT_EQ(filesIn(serverPath(QStringLiteral("/docs"))), QStringList{QStringLiteral("report.txt")});
    EXPECT_EQ(fileSha256(serverPath(QStringLiteral("/docs/report.txt"))), before);
    // With rclone the cast gives null and the byte count above has to do. With Apache the log also
    // shows that no PUT was even begun.
    if (auto* apache = dynamic_cast<ApacheWebDav*>(server_.get())) {
        EXPECT_FALSE(apache->accessLog().contains(QStringLiteral("\"PUT "))) << apache->accessLog().toStdString();
    }

    // A name that appears while the upload runs: found by the second check, part file removed.
    bool appeared = false;
    NasOperation racing([&](const NasOperation& op) {
        // done() above 0 means that the first name check has passed and the body is on its way.
        // exchange() lets only the first such report create the file; because of the && it is not
        // reached, and `appeared` not set, while done() is still 0.
        if (op.done() > 0 && !std::exchange(appeared, true))
            serverFile(QStringLiteral("/docs/Late.BIN"), 10, 3);
    });
    EXPECT_EQ(failureOf(service_->upload(account_, local, QStringLiteral("/docs/late.bin"), racing)),
              NasFailure::nameTaken);
    // Polled, since the part file may vanish from the server's disk a moment after the failure is
    // reported.
    EXPECT_TRUE(waitUntil([&] { return partFiles(server_->root()).isEmpty(); }, std::chrono::seconds(5)))
        << partFiles(server_->root()).join(u' ').toStdString();
    // Ten bytes, as the test wrote them: the five mebibytes did not take the place of the
    // newcomer.
    EXPECT_EQ(QFileInfo(serverPath(QStringLiteral("/docs/Late.BIN"))).size(), 10);
}

TEST_P(WebDavServerTest, RenameMovesFilesAndFoldersButNeverOntoAName)
{
    // The three files differ in size, so that a size alone tells which of them ended up under a
    // name.
    serverFile(QStringLiteral("/a.txt"), 10, 1);
    serverFile(QStringLiteral("/B.txt"), 20, 2);
    serverFile(QStringLiteral("/Folder/inner.txt"), 30, 3);
    const NasItem a = *find(QStringLiteral("/"), QStringLiteral("a.txt"));
    // b.TXT collides with B.txt without regard to case, and B.txt must keep its 20 bytes.
    EXPECT_EQ(failureOf(service_->rename(account_, a, QStringLiteral("/b.TXT"))), NasFailure::nameTaken);
    EXPECT_EQ(QFileInfo(serverPath(QStringLiteral("/B.txt"))).size(), 20);
    // Only the letter case changes: the entry itself does not count as taken.
    runTask(service_->rename(account_, a, QStringLiteral("/A.txt")));
    EXPECT_TRUE(QFileInfo::exists(serverPath(QStringLiteral("/A.txt"))));
    const NasItem folder = *find(QStringLiteral("/"), QStringLiteral("Folder"));
    ASSERT_TRUE(folder.isFolder());
    runTask(service_->rename(account_, folder, QStringLiteral("/Moved Folder")));
    // The folder moved along with its content, and the old name is gone rather than left behind as
    // a copy.
    EXPECT_EQ(QFileInfo(serverPath(QStringLiteral("/Moved Folder/inner.txt"))).size(), 30);
    EXPECT_FALSE(QFileInfo::exists(serverPath(QStringLiteral("/Folder"))));
}

TEST_P(WebDavServerTest, ShortStreamsAndShortBodiesAreIncomplete)
{
    serverFile(QStringLiteral("/f.bin"), 4096, 4);
    NasItem item = *find(QStringLiteral("/"), QStringLiteral("f.bin"));
    // The server has 4096 bytes and the item claims 4097, so the body ends properly but one byte
    // early. That is `incomplete`, unlike a connection that breaks off.
    NasItem claimsMore(item.name(), item.path(), false, item.size() + 1, item.stamp());
    NasOperation down;
    EXPECT_EQ(failureOf(service_->download(account_, claimsMore, down)), NasFailure::incomplete);
    // The bytes that did arrive must not stay behind as a file that looks finished.
    EXPECT_EQ(filesIn(service_->temporaryFolder()), QStringList());
    // More bytes than listed are fine.
    NasItem claimsLess(item.name(), item.path(), false, item.size() - 100, item.stamp());
    // Here the item claims 3996 bytes and 4096 arrive. The listed size is a lower bound, as a file
    // may have grown since it was listed.
    NasOperation more;
    QFile::remove(runTask(service_->download(account_, claimsLess, more)));

    BytesChunks shortStream(QByteArray(1000, 'x'));
    NasOperation up;
    // 5000 bytes are announced and the stream ends after 1000. Neither the part file nor the final
    // name may remain on the server.
    EXPECT_EQ(failureOf(service_->uploadStream(account_, shortStream, 5000, QStringLiteral("/short.bin"), up)),
              NasFailure::incomplete);
    EXPECT_TRUE(waitUntil([&] { return partFiles(server_->root()).isEmpty(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(QFileInfo::exists(serverPath(QStringLiteral("/short.bin"))));

    // Nothing called /x is on the server, so the kind `invalid` shows that the item is refused for
    // being a folder and not because of the server's answer.
    NasItem folder(QStringLiteral("x"), QStringLiteral("/x"), true, 0, QString());
    NasOperation folderDown;
    EXPECT_EQ(failureOf(service_->download(account_, folder, folderDown)), NasFailure::invalid);
}

TEST_P(WebDavServerTest, CopiesFromOneServerToAnother)
{
    QTemporaryDir otherDir;
    QString why;
    // The target is rclone for both parameters, while the source follows the parameter. Both
    // servers use the same certificate, user and password, so the account below differs from the
    // first only in port and name.
    std::unique_ptr<WebDavTestServer> other =
        RcloneWebDav::start(otherDir.path(), certificate_, kUser, kPassword, &why);
    NAS_REQUIRE(other != nullptr, why.toStdString());
    const NasAccount target = save(account_.withPort(other->port()).withName(QStringLiteral("Other")));
    serverFile(QStringLiteral("/src.bin"), 3 * 1024 * 1024 + 5, 9);
    const NasItem item = *find(QStringLiteral("/"), QStringLiteral("src.bin"));
    NasOperation operation;
    runTask(service_->copyNasToNas(account_, item, target, QStringLiteral("/copy.bin"), operation));
    EXPECT_EQ(fileSha256(other->root() + QStringLiteral("/copy.bin")),
              fileSha256(serverPath(QStringLiteral("/src.bin"))));
    EXPECT_EQ(partFiles(other->root()), QStringList());
    EXPECT_EQ(filesIn(service_->temporaryFolder()), QStringList());
    // A WebDAV item of unknown size goes through a temporary file, which is deleted after.
    NasItem unknownSize(item.name(), item.path(), false, 0, item.stamp());
    // A size of 0 also stands for "not known", as a listing without a usable length gives 0. The
    // file really has 3 MiB + 5 bytes, and all of them must arrive although the item says 0.
    NasOperation second;
    runTask(service_->copyNasToNas(account_, unknownSize, target, QStringLiteral("/copy2.bin"), second));
    EXPECT_EQ(fileSha256(other->root() + QStringLiteral("/copy2.bin")),
              fileSha256(serverPath(QStringLiteral("/src.bin"))));
    EXPECT_EQ(filesIn(service_->temporaryFolder()), QStringList());
}

TEST_P(WebDavServerTest, CertificatesPasswordsAndPins)
{
    // Not pinned: the platform rejects the self-signed certificate.
    const NasAccount unpinned = save(account_.withCertificate({}).withName(QStringLiteral("Unpinned")));
    // connect() succeeds even here, as the certificate only comes into play with the first
    // request. The checks below therefore use a search to cause one.
    EXPECT_EQ(failureOf(service_->connect(unpinned)), std::nullopt);
    NasOperation op;
    EXPECT_EQ(failureOf(service_->search(unpinned, QStringLiteral("/"), QStringLiteral("x"), op)),
              NasFailure::certificate);
    // Asks for the certificate that the server presents, so that it can be shown and pinned. Its
    // fingerprint has to equal the one that the test pins, or accepting the offer would not make
    // the account work.
    const std::optional<NasCertificate> offered = runTask(service_->untrustedCertificate(unpinned));
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->fingerprint(), certificate_.opensslFingerprint());
    EXPECT_TRUE(offered->subject().contains(QStringLiteral("CN=server"))) << offered->subject().toStdString();
    // Pinned: accepted.
    EXPECT_NO_THROW(list(account_, QStringLiteral("/")));
    // A wrong password.
    const NasAccount wrong =
        runTask(service_->save(account_.withName(QStringLiteral("Wrong")), QStringLiteral("nope")));
    // The failure is `auth` and not `certificate`: this account still has the pin, so the TLS
    // connection stands and the server itself turns the password down.
    EXPECT_EQ(failureOf(service_->search(wrong, QStringLiteral("/"), QStringLiteral("x"), op)), NasFailure::auth);

    // The pin of this server is no good for another server with another certificate.
    QTemporaryDir otherDir;
    QString why;
    const TestCertificate otherCertificate = TestCertificate::make(otherDir.path(), QStringLiteral("other"));
    std::unique_ptr<WebDavTestServer> other =
        RcloneWebDav::start(otherDir.path(), otherCertificate, kUser, kPassword, &why);
    NAS_REQUIRE(other != nullptr, why.toStdString());
    // Keeps the pin of the first server but leads to the second. A pin that does not fit gives
    // `certificateChanged`, an account without a pin gives `certificate`; the two must stay apart,
    // since only the first means that a known server now looks different.
    const NasAccount otherPort = save(account_.withPort(other->port()));
    NasOperation op2;
    EXPECT_EQ(failureOf(service_->search(otherPort, QStringLiteral("/"), QStringLiteral("x"), op2)),
              NasFailure::certificateChanged);

    // The server is re-keyed on the same port.
    if (GetParam() == "rclone") {
        // The port is read before the stop, and the server has to be stopped before its successor
        // starts: the assignment below destroys the old object only once the new server is up, too
        // late to free the port.
        const int port = server_->port();
        server_->stop();
        const TestCertificate rekeyed = TestCertificate::make(dir_.path(), QStringLiteral("rekeyed"));
        server_ = RcloneWebDav::start(dir_.path(), rekeyed, kUser, kPassword, &why, port);
        ASSERT_NE(server_, nullptr) << why.toStdString();
        NasOperation op3;
        // account_ still has the pin from SetUp(), and host and port are unchanged, so only the
        // new key can cause this.
        EXPECT_EQ(failureOf(service_->search(account_, QStringLiteral("/"), QStringLiteral("x"), op3)),
                  NasFailure::certificateChanged);
    }
}

// Apache redirects /moved to its second address, which logs what reaches it.
class WebDavRedirectTest : public WebDavServerTest {};

TEST_P(WebDavRedirectTest, RedirectsAreNotFollowedAndCarryNoCredentials)
{
    // This suite is instantiated with "apache" alone, so the cast is expected to succeed.
    auto* apache = dynamic_cast<ApacheWebDav*>(server_.get());
    ASSERT_NE(apache, nullptr);
    // The other host answers too, so a request that reached it would be in its log.
    std::unique_ptr<NasService> service = makeService();
    // This account has another password on purpose. Its own request to the second address is
    // logged too, and must not contain the credentials that the log is searched for further down.
    const NasAccount elsewhere = runTask(service->save(account_.withHost(QStringLiteral("127.0.0.2"))
                                                           .withPort(apache->redirectPort())
                                                           .withName(QStringLiteral("Elsewhere")),
                                                       QStringLiteral("other")));
    NasOperation probe;
    // `auth` proves that the second address was reached over TLS and answered, so silence in its
    // log later on means something.
    EXPECT_EQ(failureOf(service->search(elsewhere, QStringLiteral("/"), QStringLiteral("x"), probe)), NasFailure::auth);

    NasOperation op;
    std::exception_ptr raised;
    EXPECT_EQ(failureOf(service_->search(account_, QStringLiteral("/moved"), QStringLiteral("x"), op), &raised),
              NasFailure::other);
    try {
        std::rethrow_exception(raised);
    } catch (const WebDavHttpError& error) {
        // The 302 itself is reported as the failure. A client that followed the redirect would end
        // with another status.
        EXPECT_EQ(error.message(), QStringLiteral("WebDAV PROPFIND failed (302)"));
    } catch (...) {
        ADD_FAILURE() << "not an HTTP failure";
    }
    NasOperation down;
    // Downloads use another request than listings, so the redirect is tried on both.
    EXPECT_EQ(failureOf(service_->download(
                  account_, NasItem(QStringLiteral("x"), QStringLiteral("/moved/x"), false, 1, QString()), down)),
              NasFailure::other);
    // Apache writes a request's line once it is done with it, which may be after we hung up.
    waitUntil([&] { return apache->accessLog().count(QStringLiteral("/moved")) >= 2; }, std::chrono::seconds(5));
    const QStringList lines = apache->accessLog().split(u'\n', Qt::SkipEmptyParts);
    // The header value that basic authentication sends: "Basic " and the Base64 of user, colon and
    // password.
    const QString credentials = QStringLiteral("Basic ") + (kUser + u':' + kPassword).toUtf8().toBase64();
    int redirected = 0;
    for (const QString& line : lines) {
        // Lines about requests to the second address start with that address and a port, which
        // sets them apart from those of the first.
        if (line.startsWith(QStringLiteral("127.0.0.2:"))) {
            EXPECT_FALSE(line.contains(credentials)) << line.toStdString();
        }
        if (line.contains(QStringLiteral("/moved")) && line.contains(QStringLiteral(" 302 ")))
            ++redirected;
    }
    // Exactly two: one for the search and one for the download. A third would mean that a refused
    // request was tried again.
    EXPECT_EQ(redirected, 2) << apache->accessLog().toStdString();
}

TEST_P(WebDavServerTest, StalledTransfersFailAsUnreachableWithinTheLimitAndLeaveNothing)
{
    const auto stall = std::chrono::milliseconds(1500);
    // A limit of its own, far below the fixture's 60 seconds, so that the stalls below end
    // quickly.
    std::unique_ptr<NasService> service = makeService(stall);
    FaultProxy proxy(server_->port());
    const NasAccount proxied = through(proxy, *service);
    serverFile(QStringLiteral("/big.bin"), 16 * 1024 * 1024, 5);
    // Looked up directly at the server, so the proxy's rules play no part in the listing.
    const NasItem item = *find(QStringLiteral("/"), QStringLiteral("big.bin"));
    NasItem viaProxy(item.name(), item.path(), false, item.size(), item.stamp());

    // Bytes stop flowing but the connection stays open, so nothing but the service's own limit can
    // end the download.
    proxy.pauseAfter(2 * 1024 * 1024, FaultProxy::Direction::toClient);
    QElapsedTimer clock;
    clock.start();
    NasOperation down;
    std::exception_ptr downError;
    EXPECT_EQ(failureOf(service->download(proxied, viaProxy, down), &downError), NasFailure::unreachable);
    // A failure well before the limit would have some other cause than the stall; 100 ms are
    // allowed for timer inaccuracy.
    EXPECT_GE(clock.elapsed(), stall.count() - 100) << describe(downError);
    // Five seconds of slack for the two mebibytes that do get through and for the clean-up.
    EXPECT_LT(clock.elapsed(), stall.count() + 5000);
    EXPECT_EQ(filesIn(service->temporaryFolder()), QStringList());
    proxy.resume();

    const QString local = dir_.filePath(QStringLiteral("up.bin"));
    writeRandomFile(local, 16 * 1024 * 1024, 6);
    proxy.setStallDropsServer(true);
    // Now the upload stalls: the server stops receiving after three of the 16 mebibytes.
    proxy.pauseAfter(3 * 1024 * 1024, FaultProxy::Direction::toServer);
    clock.restart();
    NasOperation up;
    std::exception_ptr raised;
    EXPECT_EQ(failureOf(service->upload(proxied, local, QStringLiteral("/up.bin"), up), &raised),
              NasFailure::unreachable);
    EXPECT_LT(clock.elapsed(), stall.count() + 5000);
    try {
        // A broken connection is `unreachable` as well. The exception's type and text show that it
        // was the stall limit that ended the upload.
        std::rethrow_exception(raised);
    } catch (const TimeoutException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("The server stopped."));
    } catch (...) {
        ADD_FAILURE() << "not the watchdog's time-out";
    }
    proxy.resume();
    // The proxy was resumed just before, so that clean-up still under way can get through to the
    // server.
    EXPECT_TRUE(waitUntil([&] { return partFiles(server_->root()).isEmpty(); }, std::chrono::seconds(10)))
        << partFiles(server_->root()).join(u' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(serverPath(QStringLiteral("/up.bin"))));

    // A connection cut in the middle of the body.
    proxy.clearRules();
    // Here the connection ends instead of falling silent, so the failure need not wait for the
    // limit. It is `unreachable`, whereas a body that ends in good order but too early is
    // `incomplete`.
    proxy.cutAfter(1024 * 1024, FaultProxy::Direction::toClient);
    NasOperation cut;
    EXPECT_EQ(failureOf(service->download(proxied, viaProxy, cut)), NasFailure::unreachable);
    EXPECT_EQ(filesIn(service->temporaryFolder()), QStringList());
}

TEST_P(WebDavServerTest, ACancelWhileWaitingEndsAsCancelledAndLeavesNothing)
{
    FaultProxy proxy(server_->port());
    proxy.setStallDropsServer(true);
    const NasAccount proxied = through(proxy, *service_);
    serverFile(QStringLiteral("/big.bin"), 16 * 1024 * 1024, 5);
    const NasItem item = *find(QStringLiteral("/"), QStringLiteral("big.bin"));
    const QString local = dir_.filePath(QStringLiteral("up.bin"));
    writeRandomFile(local, 16 * 1024 * 1024, 6);

    // toClient stalls a download and toServer an upload; the ternaries below choose the transfer
    // to match.
    for (const FaultProxy::Direction direction : {FaultProxy::Direction::toClient, FaultProxy::Direction::toServer}) {
        // Releases the pause of the previous round before the next one is set.
        proxy.resume();
        proxy.pauseAfter(2 * 1024 * 1024, direction);
        NasOperation operation;
        // The user presses cancel while the transfer waits on the stalled server.
        QTimer poll;
        // One look at the proxy decides both: two could see it stall only in between, and then
        // stop looking without pressing cancel.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!proxy.stalled())
                return;
            // Stopped first, so that further ticks cannot schedule a second cancel.
            poll.stop();
            // A little later than the stall itself, so that the transfer is already waiting when
            // the cancel arrives.
            QTimer::singleShot(200, [&] { operation.cancel(); });
        });
        // Ticks only while an event loop runs, so the polling takes place during the transfer that
        // failureOf() drives below.
        poll.start(20);
        QElapsedTimer clock;
        clock.start();
        std::exception_ptr raised;
        const bool download = direction == FaultProxy::Direction::toClient;
        if (download)
            failureOf(service_->download(proxied, item, operation), &raised);
        else
            failureOf(service_->upload(proxied, local, QStringLiteral("/up.bin"), operation), &raised);
        // Both calls above ignore the returned kind, so this is where a transfer that succeeded is
        // noticed, before the null pointer could be rethrown.
        ASSERT_TRUE(raised);
        EXPECT_TRUE(isCancelled(raised)) << (download ? "download" : "upload");
        // Far below the fixture's stall limit of 60 seconds: a cancel that was only noticed when
        // that limit ran out would fail here.
        EXPECT_LT(clock.elapsed(), 20'000);
        EXPECT_EQ(filesIn(service_->temporaryFolder()), QStringList());
        // Resumed before the wait, since removing the part file may have to go through the same
        // proxy.
        proxy.resume();
        EXPECT_TRUE(waitUntil([&] { return partFiles(server_->root()).isEmpty(); }, std::chrono::seconds(10)))
            << partFiles(server_->root()).join(u' ').toStdString();
    }
}

TEST_P(WebDavServerTest, SearchIsBreadthFirstBoundedAndHidesOwnFiles)
{
    for (int i = 0; i < 250; ++i) {
        // Padded to three digits, f000 to f249, so that name order is also number order. The note
        // inside has its number without padding.
        const QString folder = serverPath(QStringLiteral("/f%1").arg(i, 3, 10, QChar(u'0')));
        // Written without adopt(); the serverFile() calls after the loop take care of that once
        // instead of 250 times.
        writeRandomFile(folder + QStringLiteral("/note-%1.txt").arg(i), 1, 1);
    }
    // Both names contain "note" and would match, so only the rule that hides the app's own files
    // keeps them out of the result.
    serverFile(QStringLiteral("/.tandelo-versions/note-old.txt"), 1, 1);
    serverFile(QStringLiteral("/note.txt.tandelo-abcdefghijklmnopqrstuvwx.part"), 1, 1);
    serverFile(QStringLiteral("/TOP NOTE.txt"), 1, 1);
    NasOperation operation;
    // The mixed case of "NoTe" has to match both "note-0.txt" and "TOP NOTE.txt".
    const QList<NasItem> found = runTask(
        service_->search(account_, QStringLiteral("/"), QStringLiteral("NoTe"), operation), std::chrono::seconds(120));
    // A search stops after 200 folders and marks its operation as partial. With the root and 250
    // subfolders, 51 are left unvisited.
    EXPECT_TRUE(operation.partial());
    QStringList names;
    for (const NasItem& item : found)
        names.append(item.path());
    // "/" and then 199 folders were listed, in order.
    ASSERT_EQ(found.size(), 200) << names.join(u' ').toStdString();
    // The root holds one hit, and each of the 199 subfolders listed holds one more, which makes
    // the 200. Breadth first puts the root's own hit ahead of them all, in whatever order the
    // server lists.
    EXPECT_EQ(names.first(), QStringLiteral("/TOP NOTE.txt"));
    // rclone lists in name order, Apache in the order of the disk.
    if (GetParam() == "rclone") {
        EXPECT_EQ(names[1], QStringLiteral("/f000/note-0.txt"));
        EXPECT_EQ(names.last(), QStringLiteral("/f198/note-198.txt"));
    }
    for (const QString& name : names) {
        EXPECT_FALSE(name.contains(QStringLiteral("tandelo"))) << name.toStdString();
    }

    // The start folder's name, f007, contains the 7 as well but is no hit: only what lies below
    // the start counts. One folder is far from the limit, so the result is complete.
    NasOperation small;
    const QList<NasItem> one = runTask(service_->search(account_, QStringLiteral("/f007"), QStringLiteral("7"), small));
    EXPECT_FALSE(small.partial());
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().path(), QStringLiteral("/f007/note-7.txt"));
    // The start folder cannot be listed: the search fails.
    NasOperation missing;
    // Unlike a search cut short by the limit, which succeeds and is marked partial, this one has
    // nothing to give and ends with an error.
    EXPECT_EQ(failureOf(service_->search(account_, QStringLiteral("/nowhere"), QStringLiteral("x"), missing)),
              NasFailure::other);
}

// The last argument names the tests after the server, ending in /rclone and /apache instead of /0
// and /1.
INSTANTIATE_TEST_SUITE_P(Dialects, WebDavServerTest, ::testing::Values("rclone", "apache"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Apache only: the test needs the second address and the access log, and SetUp() would start
// rclone for any other value.
INSTANTIATE_TEST_SUITE_P(Apache, WebDavRedirectTest, ::testing::Values("apache"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A gibibyte each way, against rclone: bodies stream, both ends keep their SHA-256.
TEST(WebDavLargeTransfer, OneGibibyteRoundTrip)
{
    QTemporaryDir dir;
    const TestCertificate certificate = TestCertificate::make(dir.path(), QStringLiteral("server"));
    QString why;
    std::unique_ptr<RcloneWebDav> server = RcloneWebDav::start(dir.path(), certificate, kUser, kPassword, &why);
    NAS_REQUIRE(server != nullptr, why.toStdString());
    NasService::Options options;
    options.temporaryFolder = dir.filePath(QStringLiteral("private"));
    NasService service(std::make_unique<InMemorySecretStore>(), options);
    const NasAccount account = runTask(
        service.save(NasAccount(newId(), QStringLiteral("Big"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                                server->port(), kUser, {}, {}, {}, certificate.opensslFingerprint()),
                     kPassword));
    // 1 << 30 bytes, shifted as a 64-bit value like the sizes it is passed on as.
    const qint64 size = qint64(1) << 30;
    const QString local = dir.filePath(QStringLiteral("gib.bin"));
    writeRandomFile(local, size, 11);
    // Hashed before the upload, since the local file is deleted before the download and could not
    // be compared afterwards.
    const QByteArray sha = fileSha256(local);
    NasOperation up;
    // Given 300 seconds explicitly, as a gibibyte through TLS and onto the disk can take long on a
    // slow machine.
    runTask(service.upload(account, local, QStringLiteral("/gib.bin"), up), std::chrono::seconds(300));
    EXPECT_EQ(fileSha256(server->root() + QStringLiteral("/gib.bin")), sha);
    EXPECT_EQ(partFiles(server->root()), QStringList());
    // Makes room: only two copies of the gibibyte lie on the disk at a time, the server's and
    // either the original or the download.
    QFile::remove(local);
    NasOperation down;
    // The item is built by hand with the exact size and an empty stamp, so no listing is needed
    // first.
    const QString downloaded = runTask(
        service.download(account,
                         NasItem(QStringLiteral("gib.bin"), QStringLiteral("/gib.bin"), false, size, QString()), down),
        std::chrono::seconds(300));
    EXPECT_EQ(fileSha256(downloaded), sha);
    QFile::remove(downloaded);
}

// A certificate that the platform trusts needs no pin and is not offered for pinning.
TEST(WebDavTrustedCertificate, NeedsNoPin)
{
    QTemporaryDir dir;
    const TestCertificate authority = TestCertificate::make(dir.path(), QStringLiteral("authority"));
    const TestCertificate signedCertificate =
        TestCertificate::signedBy(authority, dir.path(), QStringLiteral("trusted"));
    QString why;
    std::unique_ptr<RcloneWebDav> server = RcloneWebDav::start(dir.path(), signedCertificate, kUser, kPassword, &why);
    NAS_REQUIRE(server != nullptr, why.toStdString());
    // The default configuration holds for the whole process. It is put back at the end, or later
    // tests would trust this authority as well.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = saved;
    trusting.addCaCertificates(authority.certificate);
    // Has to be in place before the service opens its first TLS connection below.
    QSslConfiguration::setDefaultConfiguration(trusting);
    NasService::Options options;
    options.temporaryFolder = dir.filePath(QStringLiteral("private"));
    NasService service(std::make_unique<InMemorySecretStore>(), options);
    const NasAccount account = runTask(service.save(NasAccount(newId(), QStringLiteral("Trusted"), NasProtocol::webdav,
                                                               QStringLiteral("127.0.0.1"), server->port(), kUser),
                                                    kPassword));
    // The account has no pin, and nothing is offered for pinning because the chain leads to an
    // authority that is now trusted.
    EXPECT_EQ(runTask(service.untrustedCertificate(account)), std::nullopt);
    NasOperation operation;
    EXPECT_NO_THROW(runTask(service.search(account, QStringLiteral("/"), QStringLiteral("x"), operation)));
    QSslConfiguration::setDefaultConfiguration(saved);
}

namespace {

// A few lines of Python's HTTP server over TLS with the certificate, for what neither WebDAV
// server does; `script` gets the certificate, the key and `folder` as its arguments and prints
// its port.
class PythonHttps {
public:
    // With "-c" the script finds the certificate, the key and the folder as sys.argv[1] to [3].
    PythonHttps(const QString& script, const TestCertificate& certificate, const QString& folder)
    {
        process_.start(QStringLiteral("python3"),
                       {QStringLiteral("-c"), script, certificate.certificate, certificate.key, folder});
        // The port line arrives only once the server is listening, so waiting for it also waits
        // for the server. Without a line within ten seconds the port stays 0, which callers must
        // check.
        if (process_.waitForReadyRead(10'000))
            port_ = process_.readLine().trimmed().toInt();
    }
    ~PythonHttps()
    {
        // The script serves forever and would not end by itself. Waiting afterwards makes sure
        // that the process is gone before the QProcess is destroyed.
        process_.kill();
        process_.waitForFinished();
    }
    int port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
};

// Appended to a script that has made the imports and defined Handler. Port 0 lets the system
// choose a free port, which is then printed; the flush is needed because Python buffers output to
// a pipe and the reader would wait in vain. The text begins with a line break, so it starts on a
// line of its own.
const QString kServePython = QStringLiteral(R"(
server = http.server.HTTPServer(('127.0.0.1', 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)");

} // namespace

// Bodies without a length: in chunks, or up to the close. Served by Python, since both WebDAV
// servers send lengths for files.
TEST(WebDavDownload, ReadsChunkedBodiesAndBodiesEndedByTheClose)
{
    NAS_REQUIRE(haveProgram(QStringLiteral("python3")), "python3");
    QTemporaryDir dir;
    const TestCertificate certificate = TestCertificate::make(dir.path(), QStringLiteral("server"));
    // Chunk lengths are in hex: 5 for "hello", then 6 for " world", whose length line carries an
    // extension that must be skipped, and 0 for the end. Any other path gets an HTTP/1.0 answer
    // without a length, which is complete when the server closes the connection.
    const QString script = QStringLiteral(R"(
import http.server, ssl, sys
class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args): pass
    def do_GET(self):
        if self.path == '/chunked.txt':
            self.protocol_version = 'HTTP/1.1'
            self.send_response(200)
            self.send_header('Transfer-Encoding', 'chunked')
            self.end_headers()
            self.wfile.write(b'5\r\nhello\r\n6;note=x\r\n world\r\n0\r\n\r\n')
        else:
            self.protocol_version = 'HTTP/1.0'
            self.send_response(200)
            self.end_headers()
            self.wfile.write(b'until the close')
        self.wfile.flush()
)") + kServePython;
    PythonHttps python(script, certificate, dir.path());
    ASSERT_GT(python.port(), 0);
    NasService::Options options;
    options.temporaryFolder = dir.filePath(QStringLiteral("private"));
    NasService service(std::make_unique<InMemorySecretStore>(), options);
    const NasAccount account =
        runTask(service.save(NasAccount(newId(), QStringLiteral("Py"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                                        python.port(), kUser, {}, {}, {}, certificate.opensslFingerprint()),
                             kPassword));
    // The items claim the true body size, 11 and 15 bytes. Were the chunk framing counted or
    // written as content, the comparison below would fail.
    for (const auto& [name, body] : {std::pair{"chunked.txt", QByteArray("hello world")},
                                     std::pair{"closed.txt", QByteArray("until the close")}}) {
        NasOperation operation;
        const QString file = runTask(service.download(
            account,
            NasItem(QString::fromLatin1(name), u'/' + QString::fromLatin1(name), false, body.size(), QString()),
            operation));
        EXPECT_EQ(readFile(file), body) << name;
        QFile::remove(file);
    }
}

// A PUT's body goes over a socket of its own: its certificate is checked like any other, an
// interim answer sent unasked is passed over, and a server that refuses the body, answering
// before it has all of it, fails the write as its status says. Python answers the refusals at
// once and then takes what comes, as servers do.
TEST(WebDavUpload, CertificatesAndRefusalsOfTheBody)
{
    NAS_REQUIRE(haveProgram(QStringLiteral("python3")), "python3");
    QTemporaryDir dir;
    const TestCertificate certificate = TestCertificate::make(dir.path(), QStringLiteral("server"));
    // Never served by anyone; only its fingerprint is used, as a pin that does not fit.
    const TestCertificate other = TestCertificate::make(dir.path(), QStringLiteral("other"));
    // Four names are refused with a fixed status before the body is read; the rest of the body is
    // then drained, so that the answer is not lost to a connection reset. Other names are stored
    // in the folder given as the third argument and answered with 201 and a chunked body, which
    // the client must cope with although it needs only the status. Each connection serves a single
    // request.
    const QString script = QStringLiteral(R"(
import http.server, os, ssl, sys
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *args): pass
    def do_PUT(self):
        self.close_connection = True
        name = self.path.strip('/')
        status = {'auth.bin': 401, 'denied.bin': 403, 'full.bin': 507, 'broken.bin': 500}.get(name)
        if status:
            self.send_response(status)
            self.send_header('Content-Length', '0')
            self.end_headers()
            self.wfile.flush()
            try:
                while self.rfile.read(65536): pass
            except OSError: pass
            return
        if name == 'continue.bin':
            # Unasked, as some servers do.
            self.wfile.write(b'HTTP/1.1 100 Continue\r\n\r\n')
            self.wfile.flush()
        body = self.rfile.read(int(self.headers['Content-Length']))
        with open(os.path.join(sys.argv[3], name), 'wb') as f: f.write(body)
        self.send_response(201)
        self.send_header('Transfer-Encoding', 'chunked')
        self.end_headers()
        self.wfile.write(b'7\r\ncreated\r\n0\r\n\r\n')
        self.wfile.flush()
)") + kServePython;
    const QString received = dir.filePath(QStringLiteral("received"));
    QDir().mkpath(received);
    PythonHttps python(script, certificate, received);
    ASSERT_GT(python.port(), 0);
    // The default options will do, since nothing is downloaded into the temporary folder.
    NasService service(std::make_unique<InMemorySecretStore>());
    const NasAccount pinned =
        runTask(service.save(NasAccount(newId(), QStringLiteral("Py"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                                        python.port(), kUser, {}, {}, {}, certificate.opensslFingerprint()),
                             kPassword));
    const NasAccount unpinned =
        runTask(service.save(pinned.withCertificate({}).withName(QStringLiteral("Unpinned")), kPassword));
    const NasAccount otherPin = runTask(
        service.save(pinned.withCertificate(other.opensslFingerprint()).withName(QStringLiteral("Other")), kPassword));
    // Writes through the connection itself and not through the service's upload(), whose name
    // check and part file need requests that the script does not answer. The chunk stream lives in
    // the coroutine's frame, so it lasts until write() is done.
    auto put = [&](const NasAccount& account, const QString& path, const QByteArray& bytes) {
        return failureOf(
            [](NasService* service, NasAccount account, QString path, QByteArray bytes) -> QCoro::Task<void> {
                std::unique_ptr<NasConnection> connection = co_await service->connect(account);
                BytesChunks chunks(bytes);
                co_await connection->write(path, chunks, bytes.size());
            }(&service, account, path, bytes));
    };
    // 16 MiB is large enough that a refusal arrives while most of the body is still to be sent.
    QByteArray big(16 * 1024 * 1024, Qt::Uninitialized);
    // i * 7 alone would repeat every 256 bytes. Adding i / 4093 shifts the pattern by one every
    // 4093 bytes, so a lost or misplaced 64 KiB chunk shows in the comparison.
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 + i / 4093);
    // The second name gets an interim 100 answer before the 201. Taking the 100 for the final
    // status would fail the write or end it early.
    for (const QString name : {QStringLiteral("ok.bin"), QStringLiteral("continue.bin")}) {
        EXPECT_EQ(put(pinned, u'/' + name, big), std::nullopt) << name.toStdString();
        EXPECT_EQ(readFile(received + u'/' + name), big) << name.toStdString();
    }
    // The script would accept /ok.bin, so in the first two cases only the certificate can be the
    // cause. In the other four the pin fits and the status decides: 401, 403, 507 and 500 become
    // `auth`, `denied`, `full` and `other`. The accounts are held by reference and outlive the
    // table.
    const struct {
        const NasAccount& account;
        QString path;
        std::optional<NasFailure> failure;
    } cases[] = {
        {unpinned, QStringLiteral("/ok.bin"), NasFailure::certificate},
        {otherPin, QStringLiteral("/ok.bin"), NasFailure::certificateChanged},
        {pinned, QStringLiteral("/auth.bin"), NasFailure::auth},
        {pinned, QStringLiteral("/denied.bin"), NasFailure::denied},
        {pinned, QStringLiteral("/full.bin"), NasFailure::full},
        {pinned, QStringLiteral("/broken.bin"), NasFailure::other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(put(c.account, c.path, big), c.failure) << c.account.name().toStdString() << c.path.toStdString();
    }
}
