#pragma once

#include "data/cloud/browser_sign_in.h"
#include "data/cloud/cloud_http.h"
#include "data/cloud/cloud_types.h"
#include "net/secret_store.h"
#include "net/timer.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QUrl>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tandelo {

// What the build (or a test) decides: client ids, Google's client secret and the address of
// every host kind. A provider whose client id is empty is not configured.
struct CloudSettings {
    std::map<CloudProvider, QString> clientIds;
    QString googleClientSecret;
    std::map<CloudHost, QUrl> hosts = publicHosts();
    // Certificate authorities that the hosts are checked against; empty: the system's.
    QList<QSslCertificate> authorities;
    quint16 redirectPort = 53682;
    std::chrono::milliseconds signInLimit{std::chrono::seconds(300)};
    std::chrono::milliseconds requestLimit{std::chrono::seconds(30)};
    std::chrono::milliseconds downloadHeaderLimit{std::chrono::seconds(40)};
    std::chrono::milliseconds downloadSilenceLimit{std::chrono::seconds(60)};
    // A Dropbox append or a ranged PUT, whole response; deleting an abandoned OneDrive session.
    std::chrono::milliseconds chunkLimit{std::chrono::seconds(120)};
    std::chrono::milliseconds sessionDeleteLimit{std::chrono::seconds(15)};
    // The user's private folder downloads land in; empty: the cache's "transfers" folder.
    QString temporaryFolder;

    static std::map<CloudHost, QUrl> publicHosts();
    // Client ids and secret given to the build (CMake options); empty when none were.
    static CloudSettings fromBuild();
};

// The parts of the platform the service uses, injectable for tests.
struct CloudPlatform {
    std::shared_ptr<SecretStore> store;
    BrowserOpener openBrowser = systemBrowser();
    // Brings the program's window to the front when a sign-in ends.
    std::function<void()> raiseWindow = raiseProgramWindow;
    TimerFactory timers = systemTimers();
    std::function<qint64()> nowMs;
};

// The name of a download's temporary file: the time, then the name with path separators and
// control characters replaced by "_", within the 255 bytes a file name may hold.
QString cloudTemporaryName(const QString& downloadName, qint64 microseconds);

// Whether `uri` is the expected redirect address: same scheme, host and port, and the same path
// once "/" is read as the empty path.
bool isCloudCallback(const QUrl& expected, const QUrl& uri);

// The bytes of an upload, in order: a file, or the stream of another connection.
class CloudSource {
public:
    virtual ~CloudSource() = default;
    virtual qint64 size() const = 0;
    // Makes [offset, offset + length) ready for read(). An offset never goes back before the
    // start of the range last made ready (a chunk sent again, or an upload told to resume there).
    virtual QCoro::Task<void> ready(qint64 offset, qint64 length) = 0;
    // A piece of the range made ready.
    virtual QByteArray read(qint64 offset, qint64 length) = 0;
};

// A source that pulls the bytes from another connection as the chunks need them: only the chunk
// being sent is held, and the other connection waits while a chunk is on its way. A stream that
// ends before `size` bytes, or goes on after them, fails the upload before its last chunk.
class CloudPulledSource final : public CloudSource {
public:
    // The next piece, or none once the stream has ended.
    using Next = std::function<QCoro::Task<std::optional<QByteArray>>()>;
    CloudPulledSource(qint64 size, Next next) : size_(size), next_(std::move(next)) {}
    qint64 size() const override { return size_; }
    QCoro::Task<void> ready(qint64 offset, qint64 length) override;
    QByteArray read(qint64 offset, qint64 length) override;

private:
    qint64 size_;
    Next next_;
    // The bytes from heldFrom_ on that have been pulled.
    QByteArray held_;
    qint64 heldFrom_ = 0;
    bool ended_ = false;
};

// Where a streamed download goes: each piece in order to `write`; `drained`, when given, is
// awaited before the next piece is read, so a consumer that is behind holds the download back.
struct CloudStreamTarget {
    std::function<void(const QByteArray& piece)> write;
    std::function<QCoro::Task<void>()> drained;
};

// Connected cloud drives: accounts and tokens in the secure store, sign-in in the browser,
// and the drive operations over each provider's REST interface.
class CloudService {
public:
    // The program's service: build settings, the Secret Service, the system's browser.
    CloudService();
    CloudService(CloudSettings settings, CloudPlatform platform);
    ~CloudService();

    static QString accountsKey();
    static QString tokenKey(const QString& accountId);

    QCoro::Task<QList<CloudAccount>> accounts();
    QCoro::Task<void> disconnect(CloudAccount account);
    QString clientIdFor(CloudProvider provider) const;
    bool isConfigured(CloudProvider provider) const { return !clientIdFor(provider).isEmpty(); }

    // Sign-in.
    QCoro::Task<CloudAccount> connect(CloudProvider provider);
    void cancelSignIn();
    QString redirectUri() const;
    static QString scopeFor(CloudProvider provider);

    // Drive operations.
    QCoro::Task<QList<CloudItem>> list(CloudAccount account, std::optional<QString> folderId, QString query = {});
    QCoro::Task<CloudItem> createFolder(CloudAccount account, QString name, std::optional<QString> parentId);
    QCoro::Task<void> rename(CloudAccount account, CloudItem item, QString newName);
    QCoro::Task<std::optional<CloudQuota>> quota(CloudAccount account);
    // Streams one file (a Google document as PDF) into a new file of the private folder and
    // returns its path; the caller deletes it. A failure leaves no file.
    QCoro::Task<QString> download(CloudAccount account, CloudItem item, CloudOperation& operation);
    // Streams one file (a Google document as PDF) to the target. A body cut off is a failure.
    QCoro::Task<void> downloadTo(CloudAccount account, CloudItem item, CloudStreamTarget target, CloudOperation& operation);
    QString temporaryFolder() const;
    // Stores the local file under `name` in the folder (absent: the root), in each provider's
    // chunked session, reading one chunk at a time from disk. An existing name is not replaced.
    QCoro::Task<void> upload(CloudAccount account, QString localPath, std::optional<QString> folderId, QString name,
                             CloudOperation& operation);
    // As above, from any source, one chunk at a time.
    QCoro::Task<void> upload(CloudAccount account, CloudSource& source, std::optional<QString> folderId, QString name,
                             CloudOperation& operation);
    // Copies one file into the root of the target account (a Google document as its PDF),
    // through a temporary file that never outlives the call.
    QCoro::Task<void> copy(CloudAccount source, CloudItem item, CloudAccount target, CloudOperation& operation);
    // The offset Dropbox expects, from an append's or a finish's incorrect-offset answer.
    static std::optional<qint64> dropboxCorrectOffset(const QByteArray& body);

    // Building blocks, public for the transfer code and for tests.
    QCoro::Task<Json> exchange(CloudProvider provider, QList<QPair<QString, QString>> fields);
    QCoro::Task<QString> access(CloudAccount account);
    QCoro::Task<QPair<QString, QString>> profile(CloudProvider provider, QString accessToken);
    QCoro::Task<Json> jsonGet(QUrl uri, QString accessToken);
    QCoro::Task<Json> jsonPost(QUrl uri, QString accessToken, std::optional<Json> map);
    static void checkName(const QString& name);
    // JSON for a request header: every UTF-16 unit outside printable ASCII as a \u escape.
    static QByteArray headerJson(const Json& map);
    QUrl hostUrl(CloudHost host, const QString& path) const;

private:
    struct ApiCall {
        ApiCall(const char* m, QUrl u, std::optional<Json> b) : method(m), url(std::move(u)), body(std::move(b)) {}
        QByteArray method;
        QUrl url;
        std::optional<Json> body;  // sent as JSON; a POST without one sends null
    };
    QCoro::Task<Json> call(CloudAccount account, ApiCall request);
    QCoro::Task<Json> send(ApiCall request, QString accessToken);
    QCoro::Task<Json> refresh(CloudAccount account, Json record);
    QCoro::Task<std::optional<Json>> readRecord(const QString& accountId);
    QCoro::Task<void> renameRequest(CloudAccount account, CloudItem item, QString newName);
    QCoro::Task<void> uploadDropbox(QString token, CloudSource& source, QString path, CloudOperation& operation);
    QCoro::Task<void> uploadRanges(CloudSource& source, QUrl url, qint64 total, CloudOperation& operation, qint64 chunk,
                                   bool google);
    QCoro::Task<qint64> resumeOffset(QUrl url, qint64 total, bool google);
    QCoro::Task<void> writeAccounts(const QList<CloudAccount>& accounts);
    qint64 now() const;

    CloudSettings settings_;
    CloudPlatform platform_;
    CloudHttp http_;
    BrowserSignIn signIn_;
};

} // namespace tandelo
