/*
 * Keeps network storage accounts in a secret store and runs their file operations: transfers to
 * and from the disk, copies between servers, and copies to and from a cloud drive. An operation
 * gets its connection from connect(), which opens a fresh one or, while a caller holds the handle
 * of shareConnections(), leases one from the account's pool. Writes to a server meet in
 * uploadChunks(), which sends to a partial name, checks the size and then gives the file its name.
 * A cancel or a stall closes the connection so that the pending await ends, and the operation then
 * reports NasCancelled or a time-out. Failures are carried in an exception_ptr past the clean-up,
 * because a catch block cannot co_await.
 */
#include "data/nas/nas_service.h"

#include "data/nas/nas_discovery.h"
#include "data/nas/sftp_connection.h"
#include "data/nas/sftp_session.h"
#include "data/nas/smb_connection.h"
#include "data/nas/wake.h"
#include "data/private_file.h"
#include "data/secure_storage_secret_store.h"
#include "net/errors.h"
#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QCoro/QCoroTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace tandelo {

namespace {

// 1 MiB: the most that one read of a local file returns, the size below which PipeChunks still
// adds to its last piece, and the unit of kPipeHeld.
constexpr qint64 kFileChunk = qint64(1) << 20;
const QString kStalled = QStringLiteral("The server stopped.");
// A server that finishes a broken write late (rclone takes about 2 s) is given about 10 s.
constexpr int kDiscardAttempts = 12;
std::chrono::milliseconds discardSettle(int attempt)
{
    // Attempts 0 to 2 wait 300 ms and attempts 3 to 11 wait 1000 ms: 0.9 s + 9 s = 9.9 s in all,
    // besides the time the server calls take.
    return std::chrono::milliseconds(attempt < 3 ? 300 : 1000);
}

// One shot after `timeout` unless re-armed or stopped; firing breaks what the transfer waits on.
class StallWatch {
public:
    StallWatch(std::chrono::milliseconds timeout, std::function<void()> onStall)
        : timeout_(timeout), onStall_(std::move(onStall))
    {
        timer_.setSingleShot(true);
        // The lambda keeps a plain pointer to this object; the connection ends with timer_, a
        // member, so it cannot fire after the object is gone.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (fired_)
                return;
            // Set before the callback, because closing the connection may resume a transfer that
            // asks fired() to learn why it failed.
            fired_ = true;
            onStall_();
        });
    }
    // Starting a running QTimer restarts it, so each call grants the full time-out again.
    void arm() { timer_.start(timeout_); }
    void stop() { timer_.stop(); }
    // Stays true after stop(), so a transfer can still tell a stall from another error once it has
    // stopped the watchdog.
    bool fired() const { return fired_; }

private:
    QTimer timer_;
    std::chrono::milliseconds timeout_;
    std::function<void()> onStall_;
    bool fired_ = false;
};

// The chunks of an upload as the connection takes them: each one re-arms the watchdog and
// reports progress; a cancel ends the stream.
class WatchedChunks final : public NasChunks {
public:
    // Keeps references only: the inner chunks, the operation and the watchdog must outlive this
    // object.
    WatchedChunks(NasChunks& inner, NasOperation& operation, StallWatch& stall, qint64 length)
        : inner_(inner), operation_(operation), stall_(stall), length_(length)
    {
    }
    QCoro::Task<std::optional<QByteArray>> next() override
    {
        std::optional<QByteArray> chunk = co_await inner_.next();
        // The end of the stream does not re-arm the watchdog: a server that then takes longer than
        // the time-out to finish the write counts as stalled.
        if (!chunk)
            co_return chunk;
        if (operation_.cancelled())
            throw NasCancelled();
        stall_.arm();
        sent_ += chunk->size();
        // Counts what was handed to the connection, which may be ahead of what the server has
        // stored.
        operation_.update(sent_, length_);
        co_return chunk;
    }
    // Pieces taken through this function bypass next(), so they have to be reported with
    // readElsewhere(); otherwise the watchdog would fire and sent() would fall short of the
    // length.
    std::function<std::optional<QByteArray>()> reader() override { return inner_.reader(); }
    void readElsewhere(qint64 bytes) override
    {
        inner_.readElsewhere(bytes);
        stall_.arm();
        sent_ += bytes;
        operation_.update(sent_, length_);
    }
    // uploadChunks() compares this with the announced length: a source that ended early or grew
    // shows up here.
    qint64 sent() const { return sent_; }

private:
    NasChunks& inner_;
    NasOperation& operation_;
    StallWatch& stall_;
    qint64 length_;
    qint64 sent_ = 0;
};

// A local file in pieces, read on the event loop or, through reader(), on a connection's
// worker, which then holds the open file for as long as it may still read.
class FileChunks final : public NasChunks {
public:
    // Owns the descriptor. FileChunks and the functions from reader() share it, and the last of
    // them to go closes it. Copying is off because a copy would close the same descriptor twice.
    struct Source {
        explicit Source(int fd) : fd(fd) {}
        ~Source() { ::close(fd); }
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
        // The next piece: up to the size still expected (at least 64 KiB, to see a file that
        // grew), at most one chunk; empty at the end.
        QByteArray read()
        {
            // For a file of 2.5 MiB the reads ask for 1 MiB, 1 MiB, 512 KiB and then 64 KiB, and
            // the last one finds the end. A file of 100 bytes asks for 64 KiB twice and gets 100
            // bytes and then none.
            const qint64 wanted = std::clamp<qint64>(expected - done, qint64(64) << 10, kFileChunk);
            QByteArray piece(wanted, Qt::Uninitialized);
            for (;;) {
                const ssize_t n = ::read(fd, piece.data(), size_t(wanted));
                if (n >= 0) {
                    // A short read is passed on as it is. A read of 0 leaves an empty piece, which
                    // next() and reader() turn into the end of the stream.
                    piece.truncate(n);
                    done += n;
                    return piece;
                }
                // A read interrupted by a signal is repeated; other errors end the transfer.
                if (errno != EINTR)
                    throw FormatException(QStringLiteral("Cannot read the file: ")
                                          + QString::fromLocal8Bit(std::strerror(errno)));
            }
        }
        const int fd;
        // The file size taken when the upload starts. It steers the size of the reads and does not
        // limit how much is read.
        qint64 expected = 0;
        qint64 done = 0;
    };

    explicit FileChunks(std::shared_ptr<Source> source) : source_(std::move(source)) {}
    QCoro::Task<std::optional<QByteArray>> next() override
    {
        QByteArray chunk = source_->read();
        if (chunk.isEmpty())
            co_return std::nullopt;
        co_return chunk;
    }
    // Shares the read position with next(): each goes on where the other stopped. The position is
    // not guarded, so one caller at a time may read.
    std::function<std::optional<QByteArray>()> reader() override
    {
        return [source = source_]() -> std::optional<QByteArray> {
            QByteArray chunk = source->read();
            if (chunk.isEmpty())
                return std::nullopt;
            return chunk;
        };
    }

private:
    std::shared_ptr<Source> source_;
};

// Gives the whole subject on one line, as OpenSSL writes it, and falls back to Qt's display name
// if OpenSSL cannot parse the certificate.
QString subjectOf(const QSslCertificate& certificate)
{
    const QByteArray der = certificate.toDer();
    // d2i_X509 moves the pointer it is given, so it gets a variable of its own.
    const unsigned char* data = reinterpret_cast<const unsigned char*>(der.constData());
    X509* x509 = d2i_X509(nullptr, &data, der.size());
    if (!x509)
        return certificate.subjectDisplayName();
    // A subject that does not fit is cut to the buffer, terminator included.
    char buffer[1024];
    const QString subject = QString::fromUtf8(X509_NAME_oneline(X509_get_subject_name(x509), buffer, sizeof buffer));
    // The subject name belongs to the certificate, so the text is copied into the QString before
    // this call.
    X509_free(x509);
    return subject;
}

// Runs the clean-up step of a failed transfer; its own failures never hide the real one.
template <typename Step> QCoro::Task<void> quietly(Step step)
{
    // The step is held by value in this coroutine's frame, so a lambda's captures stay alive while
    // the task it returned is running.
    try {
        co_await step();
    } catch (...) {
    }
}

} // namespace

QString nasTemporaryName(const QString& name, qint64 microseconds)
{
    return privateFileName(QStringLiteral("tandelo-cloud-nas-"), name, microseconds);
}

// Lists the parent folder and compares names without regard to case, so "Report.TXT" blocks
// "report.txt". The item at the path in except does not count. The answer holds for the moment of
// the listing: another client may take the name right after it.
QCoro::Task<bool> nasNameTaken(NasConnection& connection, QString path, std::optional<QString> except)
{
    const QString name = path.section(u'/', -1);
    const QList<NasItem> items = co_await connection.list(parentOf(path));
    co_return std::any_of(items.begin(), items.end(), [&](const NasItem& item) {
        return item.name().compare(name, Qt::CaseInsensitive) == 0 && (!except || item.path() != *except);
    });
}

NasService::NasService(std::unique_ptr<SecretStore> secrets) : NasService(std::move(secrets), Options{}) {}

// Without a store of the caller's own, the secrets go to SecureStorageSecretStore.
NasService::NasService(std::unique_ptr<SecretStore> secrets, Options options)
    : secrets_(secrets ? std::move(secrets) : std::make_unique<SecureStorageSecretStore>()), options_(options)
{
    // Transfers pass chunks of up to 1 MiB: kept in the heap, they are not mapped and cleared
    // afresh for each chunk.
    engine_files::keepLargeBuffersInHeap();
}

NasService::~NasService() = default;

QString NasService::temporaryFolder()
{
    if (!options_.temporaryFolder.isEmpty())
        return options_.temporaryFolder;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/transfers");
}

// No stored text means no accounts, but malformed text throws. save() and remove() rewrite the
// whole list from this result, so an empty list returned for damaged text would wipe the other
// accounts at the next save.
QCoro::Task<QList<NasAccount>> NasService::accounts()
{
    const std::optional<QString> stored = co_await secrets_->read(accountsKey);
    QList<NasAccount> result;
    if (!stored)
        co_return result;
    // The list is read for every file a sync run sends: the same text is parsed once.
    if (parsedAccounts_ && parsedAccounts_->first == *stored) {
        // A copy: co_return moves from any lvalue it is given that is not const.
        result = parsedAccounts_->second;
        co_return result;
    }
    const std::optional<Json> json = parseStrictJson(stored->toUtf8());
    if (!json || !json->is_array())
        throw FormatException(QStringLiteral("Malformed network storage account list."));
    for (const Json& element : *json)
        result.append(NasAccount::fromJson(element));
    // The stored text itself is the cache key, so save() and remove() need not clear the cache:
    // after a change the text read next differs and is parsed again. A list with an element that
    // fails to parse is not cached.
    parsedAccounts_.emplace(*stored, result);
    co_return result;
}

QCoro::Task<bool> NasService::hasKey(QString id)
{
    // A key stored as empty text counts as no key.
    const std::optional<QString> key = co_await secrets_->read(privateKeyKey(id));
    co_return key && !key->isEmpty();
}

QCoro::Task<void> NasService::forgetKey(QString id)
{
    // The passphrase belongs to the key and goes with it.
    co_await secrets_->remove(privateKeyKey(id));
    co_await secrets_->remove(passphraseKey(id));
}

// A password or key that is null or empty means "keep what is stored". The secrets are written
// before the list, so a new account appears in the list once its secrets are in place.
QCoro::Task<NasAccount> NasService::save(NasAccount account, std::optional<QString> password,
                                         std::optional<QString> privateKey, std::optional<QString> passphrase)
{
    validateNasAccount(account);
    const QString id = account.id();
    QList<NasAccount> list = co_await accounts();
    const auto existing = std::find_if(list.begin(), list.end(), [&](const NasAccount& a) { return a.id() == id; });
    const bool newPassword = password && !password->isEmpty();
    // A key given for another protocol than SFTP is ignored. If both a key and a password are
    // given, the key wins.
    const bool newKey = account.protocol() == NasProtocol::sftp && privateKey && !privateKey->isEmpty();
    // A stored secret must not go to another server or user unnoticed, so a change of address or
    // identity asks for it again. From "nas.local" to "NAS.local " passes, as case and outer
    // spaces are ignored; port 22 to 2222 throws. A changed share passes as well.
    if (existing != list.end() && !newPassword && !newKey) {
        const NasAccount& old = *existing;
        if (old.host().trimmed().compare(account.host().trimmed(), Qt::CaseInsensitive) != 0
            || old.port() != account.port() || old.protocol() != account.protocol()
            || old.username() != account.username() || !sameFingerprint(old.fingerprint(), account.fingerprint())
            || old.certificate() != account.certificate())
            throw NasException(NasFailure::passwordNeeded);
    }
    if (newKey) {
        // Called for its check alone: a key or passphrase it rejects with an exception leaves the
        // stored secrets as they were.
        SshIdentities::read(privateKey->toUtf8(), passphrase.value_or(QString()));
        co_await secrets_->write(privateKeyKey(id), *privateKey);
        // Without a passphrase the old one is removed, so that it is not tried on the new key.
        if (passphrase && !passphrase->isEmpty())
            co_await secrets_->write(passphraseKey(id), *passphrase);
        else
            co_await secrets_->remove(passphraseKey(id));
        // An account keeps one kind of login: a new key replaces the password, and a new password
        // replaces the key below.
        co_await secrets_->remove(passwordKey(id));
    } else if (newPassword) {
        co_await secrets_->write(passwordKey(id), *password);
        co_await forgetKey(id);
    }
    // An account moved from SFTP to another protocol loses its key here, so that the check below
    // does not accept a key the new protocol cannot use.
    if (account.protocol() != NasProtocol::sftp)
        co_await forgetKey(id);
    // Catches a new account without a secret, which the comparison with the old settings above
    // does not cover.
    const std::optional<QString> storedPassword = co_await secrets_->read(passwordKey(id));
    if (!(storedPassword && !storedPassword->isEmpty()) && !(co_await hasKey(id)))
        throw NasException(NasFailure::passwordNeeded);
    // An edited account moves to the end of the list. This call invalidates the iterator existing,
    // which must not be used from here on.
    list.removeIf([&](const NasAccount& a) { return a.id() == id; });
    list.append(account);
    Json json = Json::array();
    for (const NasAccount& a : list)
        json.push_back(a.toJson());
    co_await secrets_->write(accountsKey, fromStd(json.dump()));
    co_return account;
}

QCoro::Task<void> NasService::remove(NasAccount account)
{
    QList<NasAccount> list = co_await accounts();
    list.removeIf([&](const NasAccount& a) { return a.id() == account.id(); });
    Json json = Json::array();
    for (const NasAccount& a : list)
        json.push_back(a.toJson());
    // The list goes first: if a later step fails, secrets without an account are left over, not a
    // listed account without its secrets.
    co_await secrets_->write(accountsKey, fromStd(json.dump()));
    co_await secrets_->remove(passwordKey(account.id()));
    co_await forgetKey(account.id());
}

QCoro::Task<NasSecrets> NasService::secretsOf(const NasAccount& account)
{
    // Empty texts become nullopt, so open() has to test only for presence. The account is taken by
    // reference and must stay alive until the task ends; open() passes its own copy.
    NasSecrets secrets;
    secrets.password = co_await secrets_->read(passwordKey(account.id()));
    if (secrets.password && secrets.password->isEmpty())
        secrets.password.reset();
    if (account.protocol() == NasProtocol::sftp) {
        secrets.privateKey = co_await secrets_->read(privateKeyKey(account.id()));
        if (secrets.privateKey && secrets.privateKey->isEmpty())
            secrets.privateKey.reset();
        // A passphrase is of use only with a key, so it is not read without one.
        if (secrets.privateKey)
            secrets.passphrase = co_await secrets_->read(passphraseKey(account.id()));
    }
    co_return secrets;
}

namespace {

// Connections kept open between the operations of a series, at most.
constexpr size_t kPooledIdle = 8;

} // namespace

// The open connections of one account that a series of operations take in turn.
struct NasService::Shared {
    // Holds just the unused connections; one in use belongs to its Lease.
    std::vector<std::unique_ptr<NasConnection>> idle;
    // Runs when the handle of shareConnections() and the leases are all gone, since shared_ holds
    // only a weak pointer. A lease that ends last first puts its connection here and then lets go
    // of the pool, so that connection is closed here too.
    ~Shared()
    {
        for (const auto& connection : idle)
            connection->close();
    }
};

// One connection taken from the pool by one operation (its view and the streams the view made):
// it goes back once they are all gone, unless it broke.
struct NasService::Lease {
    Lease(std::shared_ptr<Shared> pool, std::unique_ptr<NasConnection> connection)
        : pool(std::move(pool)), connection(std::move(connection))
    {
    }
    ~Lease()
    {
        // The limit counts idle connections, not open ones: if ten leases end one after another
        // with nothing idle, eight connections are kept and two are closed.
        if (broken || pool->idle.size() >= kPooledIdle)
            connection->close();
        else
            pool->idle.push_back(std::move(connection));
    }
    std::shared_ptr<Shared> pool;
    std::unique_ptr<NasConnection> connection;
    bool broken = false;
    // Calls under way, those of a stream's next() included; SharedView::close() looks at this.
    int calls = 0;
};

// A view of a pooled connection: its calls go to it, a failed call marks it broken, and a
// close breaks it only while a call is under way (as a cancel or a stall does).
class NasService::SharedView : public NasConnection {
public:
    explicit SharedView(std::shared_ptr<Lease> lease) : lease_(std::move(lease)) {}

    QCoro::Task<QList<NasItem>> list(QString path) override
    {
        // The awaited calls of this view follow one pattern: count the call, await the real
        // connection, then mark it done. An exception skips done(), so even a plain refusal by the
        // server costs the pool this connection. The view itself can go on using it, as search()
        // does after a subfolder that failed.
        Call call(*lease_);
        QList<NasItem> items = co_await lease_->connection->list(path);
        call.done();
        co_return items;
    }
    std::unique_ptr<NasChunks> read(QString path, NasOperation& operation) override
    {
        // Making the stream is not counted as a call; each next() is. The stream shares the lease,
        // so the connection stays out of the pool while the stream exists, even if the view is
        // gone.
        return std::make_unique<Chunks>(lease_, lease_->connection->read(path, operation));
    }
    QCoro::Task<std::optional<qint64>> write(QString path, NasChunks& chunks, qint64 length) override
    {
        Call call(*lease_);
        const std::optional<qint64> size = co_await lease_->connection->write(path, chunks, length);
        call.done();
        co_return size;
    }
    QCoro::Task<NasWritten> writeAndName(QString path, NasChunks& chunks, qint64 length, QString name) override
    {
        Call call(*lease_);
        const NasWritten written = co_await lease_->connection->writeAndName(path, chunks, length, name);
        call.done();
        co_return written;
    }
    QCoro::Task<void> mkdir(QString path) override
    {
        Call call(*lease_);
        co_await lease_->connection->mkdir(path);
        call.done();
    }
    QCoro::Task<void> rename(QString from, QString to) override
    {
        Call call(*lease_);
        co_await lease_->connection->rename(from, to);
        call.done();
    }
    QCoro::Task<std::optional<NasItem>> entry(QString path) override
    {
        Call call(*lease_);
        std::optional<NasItem> found = co_await lease_->connection->entry(path);
        call.done();
        co_return found;
    }
    QCoro::Task<void> renameIfFree(QString from, QString to) override
    {
        Call call(*lease_);
        co_await lease_->connection->renameIfFree(from, to);
        call.done();
    }
    QCoro::Task<void> discardPartial(QString path) override
    {
        Call call(*lease_);
        co_await lease_->connection->discardPartial(path);
        call.done();
    }
    void close() override
    {
        // With no call under way this does nothing, and the lease gives the connection back when
        // it ends. That is why the operations can close their connection at the end in the same
        // way whether it is pooled or not.
        if (lease_->calls > 0) {
            lease_->broken = true;
            lease_->connection->close();
        }
    }

private:
    // Counts a call while it is under way; one that does not reach done() (it threw) leaves
    // the connection to be closed instead of given back.
    class Call {
    public:
        explicit Call(Lease& lease) : lease_(lease) { ++lease_.calls; }
        ~Call()
        {
            // Runs on a normal return as well as when an exception unwinds the coroutine.
            --lease_.calls;
            if (!done_)
                lease_.broken = true;
        }
        void done() { done_ = true; }

    private:
        Lease& lease_;
        bool done_ = false;
    };
    class Chunks : public NasChunks {
    public:
        Chunks(std::shared_ptr<Lease> lease, std::unique_ptr<NasChunks> inner)
            : lease_(std::move(lease)), inner_(std::move(inner))
        {
        }
        QCoro::Task<std::optional<QByteArray>> next() override
        {
            Call call(*lease_);
            std::optional<QByteArray> chunk = co_await inner_->next();
            call.done();
            co_return chunk;
        }

    private:
        // Declared before inner_, so that the stream is destroyed while the connection it reads
        // from still exists.
        std::shared_ptr<Lease> lease_;
        std::unique_ptr<NasChunks> inner_;
    };

    std::shared_ptr<Lease> lease_;
};

// The caller keeps the handle for as long as the series lasts. A second call for the same account
// id meanwhile returns the same pool; once the pool is gone, the next call makes a new one.
std::shared_ptr<void> NasService::shareConnections(const NasAccount& account)
{
    if (auto existing = shared_[account.id()].lock())
        return existing;
    auto shared = std::make_shared<Shared>();
    shared_[account.id()] = shared;
    return shared;
}

QCoro::Task<std::unique_ptr<NasConnection>> NasService::connect(NasAccount account)
{
    // Uses find() and not the index operator, so that an account without a pool gets no entry.
    const auto it = shared_.find(account.id());
    std::shared_ptr<Shared> shared = it == shared_.end() ? nullptr : it->second.lock();
    if (!shared)
        co_return co_await open(account);
    std::unique_ptr<NasConnection> connection;
    if (!shared->idle.empty()) {
        // Takes the connection that was given back last.
        connection = std::move(shared->idle.back());
        shared->idle.pop_back();
    } else {
        // An empty pool does not make the caller wait: another connection is opened, so the pool
        // does not limit how many are in use at once. The local shared pointer keeps the pool
        // alive during this await.
        connection = co_await open(account);
    }
    co_return std::make_unique<SharedView>(std::make_shared<Lease>(shared, std::move(connection)));
}

QCoro::Task<std::unique_ptr<NasConnection>> NasService::open(NasAccount account)
{
    validateNasAccount(account);
    const NasSecrets secrets = co_await secretsOf(account);
    // Stops here, before a server is contacted, if the store has neither a password nor a key.
    if (!secrets.password && !secrets.privateKey)
        throw NasException(NasFailure::passwordNeeded);
    switch (account.protocol()) {
    case NasProtocol::webdav:
        co_return std::make_unique<WebDavConnection>(account, secrets.password.value_or(QString()), options_.webdav);
    case NasProtocol::smb3:
    case NasProtocol::smb2: {
        SmbParameters parameters;
        parameters.host = account.host().trimmed();
        parameters.share = account.share().trimmed();
        parameters.username = account.username();
        parameters.password = secrets.password.value_or(QString());
        parameters.smb3 = account.protocol() == NasProtocol::smb3;
        // The port comes from the options, unlike the host and the share, which come from the
        // account.
        parameters.port = options_.smbPort;
        co_return co_await SmbConnection::open(parameters);
    }
    case NasProtocol::sftp: {
        SshIdentities identities;
        if (secrets.privateKey)
            identities = SshIdentities::read(secrets.privateKey->toUtf8(), secrets.passphrase.value_or(QString()));
        co_return co_await SftpConnection::open(account, secrets.password, identities);
    }
    }
    // Reached only by a protocol value that none of the cases handles.
    throw NasException(NasFailure::other);
}

// Returns the path of a temporary file that the caller then owns and has to remove. On a failure
// the file is already removed here.
QCoro::Task<QString> NasService::download(NasAccount account, NasItem item, NasOperation& operation)
{
    if (item.isFolder())
        throw InvalidInputError(QStringLiteral("Select a file."));
    std::unique_ptr<NasConnection> connection = co_await connect(account);
    NasConnection* raw = connection.get();
    // Closing the connection is what ends a pending read. The hook holds a plain pointer, so it
    // must be cleared before the connection is destroyed.
    operation.setOnCancel([raw] { raw->close(); });
    QFile file;
    QString path;
    std::exception_ptr failure;
    StallWatch stall(options_.stallTimeout, [raw] { raw->close(); });
    std::unique_ptr<NasChunks> stream;
    try {
        // Cancelled while the connection was opening: nothing is asked of the server.
        if (operation.cancelled())
            throw NasCancelled();
        // Until this returns, path is empty, which tells the clean-up that there is no file to
        // remove.
        path = createPrivateFile(
            temporaryFolder(), [&](qint64 microseconds) { return nasTemporaryName(item.name(), microseconds); }, file);
        stream = connection->read(item.path(), operation);
        qint64 received = 0;
        for (;;) {
            // Armed for the wait on the server alone; the write to the disk below is not timed.
            stall.arm();
            std::optional<QByteArray> chunk;
            try {
                chunk = co_await stream->next();
            } catch (...) {
                // After a stall the exception is merely the effect of the closed connection, so it
                // is dropped and the time-out is thrown below. The same happens if the closed
                // stream ends without an exception.
                if (!stall.fired())
                    throw;
            }
            stall.stop();
            if (stall.fired())
                throw TimeoutException(kStalled);
            if (!chunk)
                break;
            if (operation.cancelled())
                throw NasCancelled();
            if (file.write(*chunk) != chunk->size())
                throw StateError(QStringLiteral("Cannot write the temporary file: ") + file.errorString());
            received += chunk->size();
            operation.update(received, item.size());
        }
        // A closed connection may look like a normal end of the stream, so this comes before the
        // size check, which would report the file as incomplete.
        if (operation.cancelled())
            throw NasCancelled();
        // Only too few bytes are an error. Listed as 5000 with 4096 received fails; listed as 0
        // with 5000 received passes, as a listed size may be unknown.
        if (received < item.size())
            throw NasException(NasFailure::incomplete);
        // Writes out what QFile still buffers, so that a full disk is noticed here, where the
        // failure can be reported.
        if (!file.flush())
            throw StateError(QStringLiteral("Cannot write the temporary file: ") + file.errorString());
        file.close();
    } catch (...) {
        failure = std::current_exception();
    }
    // The watchdog, the stream and the cancel hook all use the connection, so they are ended
    // before it is closed and destroyed.
    stall.stop();
    stream.reset();
    operation.clearOnCancel();
    connection->close();
    if (failure) {
        file.close();
        if (!path.isEmpty())
            QFile::remove(path);
        // A cancel wins over the error that the closed connection caused.
        if (operation.cancelled())
            throw NasCancelled();
        std::rethrow_exception(failure);
    }
    co_return path;
}

QCoro::Task<void> NasService::upload(NasAccount account, QString file, QString targetPath, NasOperation& operation,
                                     NasNameCheck check)
{
    // The descriptor is not passed on to programs that the process starts.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw InvalidInputError(QStringLiteral("Cannot read the file: ") + QString::fromLocal8Bit(std::strerror(errno)));
    // Takes over the descriptor at once, so that the exceptions below close it as well.
    auto source = std::make_shared<FileChunks::Source>(fd);
    struct stat status {};
    // A folder can be opened for reading too, so it is refused here. If fstat() fails, the zeroed
    // mode is not a folder and the text comes from errno.
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode))
        throw InvalidInputError(QStringLiteral("Cannot read the file: ")
                                + QString::fromLocal8Bit(std::strerror(S_ISDIR(status.st_mode) ? EISDIR : errno)));
    // The size at this moment becomes the promised length: a file that grows or shrinks during the
    // upload ends as incomplete.
    source->expected = qint64(status.st_size);
    FileChunks chunks(source);
    co_await uploadChunks(account, chunks, source->expected, targetPath, operation, nullptr, check);
}

QCoro::Task<void> NasService::uploadStream(NasAccount account, NasChunks& chunks, qint64 length, QString targetPath,
                                           NasOperation& operation)
{
    // The length must be exact: if the chunks add up to another number of bytes, the upload ends
    // as incomplete, unless the write itself already gave the file its name.
    co_await uploadChunks(account, chunks, length, targetPath, operation, nullptr);
}

QCoro::Task<void> NasService::uploadChunks(NasAccount account, NasChunks& chunks, qint64 length, QString targetPath,
                                           NasOperation& operation, NasConnection* alsoBreak, NasNameCheck check)
{
    std::unique_ptr<NasConnection> connection = co_await connect(account);
    NasConnection* raw = connection.get();
    // In a copy between servers, alsoBreak is the connection read from. Both are closed, because
    // the transfer may be waiting on either side.
    auto breakAll = [raw, alsoBreak] {
        raw->close();
        if (alsoBreak)
            alsoBreak->close();
    };
    operation.setOnCancel(breakAll);
    // The data is sent under a separate name, so that a broken transfer leaves no short file under
    // the target name. The clean-up below deletes by this name.
    const QString partPath = newPartialPath(targetPath);
    StallWatch stall(options_.stallTimeout, breakAll);
    std::exception_ptr failure;
    bool written = false;
    try {
        if (operation.cancelled())
            throw NasCancelled();
        // A taken name is refused before anything is sent. The check is repeated after the write,
        // since the name may be taken during a long transfer.
        if (check == NasNameCheck::anyCase && co_await nasNameTaken(*connection, targetPath))
            throw NasException(NasFailure::nameTaken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // Set before the write starts, so that the clean-up also runs when the write fails
        // halfway. After a failure further up there is no part file, and the clean-up is skipped.
        written = true;
        try {
            // Also covers the time before the first chunk is taken.
            stall.arm();
            WatchedChunks watched(chunks, operation, stall, length);
            // A file whose name is checked by its exact spelling may take it in the write's own step.
            const QString name = check == NasNameCheck::exactBeforeRename ? targetPath : QString();
            // For anyCase the name is empty, because the second look at the folder has to come
            // between the write and the rename.
            const NasWritten outcome = co_await connection->writeAndName(partPath, watched, length, name);
            // The watchdog guards the write; it does not time the checks and the rename that
            // follow.
            stall.stop();
            // Named in that step, the file is whole and delivered, whatever came after it.
            if (!outcome.named) {
                // The write may return normally although a stall or a cancel closed the
                // connection, so both are asked for here.
                if (stall.fired())
                    throw TimeoutException(kStalled);
                if (operation.cancelled())
                    throw NasCancelled();
                // The size the server holds: as the write told it, or as the part file is listed
                // (a WebDAV server may list it as 0, which says nothing).
                std::optional<qint64> held = outcome.held;
                if (!held) {
                    const std::optional<NasItem> part = co_await connection->entry(partPath);
                    if (part && !(account.protocol() == NasProtocol::webdav && part->size() == 0))
                        held = part->size();
                }
                // With a length of 5000, sending 5000 while the server holds 4096 is incomplete.
                // If the server's size is unknown, the count of sent bytes decides alone.
                if (watched.sent() != length || (held && *held != length))
                    throw NasException(NasFailure::incomplete);
                if (check == NasNameCheck::anyCase) {
                    if (co_await nasNameTaken(*connection, targetPath))
                        throw NasException(NasFailure::nameTaken);
                    co_await connection->rename(partPath, targetPath);
                } else {
                    co_await connection->renameIfFree(partPath, targetPath);
                }
            }
        } catch (...) {
            // After a stall the caught exception tells only of the closed connection, so the
            // time-out takes its place.
            failure = stall.fired() ? std::make_exception_ptr(TimeoutException(kStalled)) : std::current_exception();
        }
    }
    stall.stop();
    operation.clearOnCancel();
    // Gone before the clean-up, so that the server sees the broken write end first.
    connection->close();
    connection.reset();
    if (failure && written) {
        // Uses a connection of its own, as the first one is closed. If the server cannot be
        // reached, the clean-up ends quietly and the real failure is still thrown below.
        co_await quietly([&]() -> QCoro::Task<void> {
            std::unique_ptr<NasConnection> cleanup = co_await connect(account);
            // A server may still be finishing the broken write and keep what arrived of it after
            // a first delete: delete until the listing no longer shows the part file.
            for (int attempt = 0; attempt < kDiscardAttempts; ++attempt) {
                // A delete that fails does not end the loop: the listing decides whether the file
                // is gone.
                co_await quietly([&]() -> QCoro::Task<void> { co_await cleanup->discardPartial(partPath); });
                co_await QCoro::sleepFor(discardSettle(attempt));
                // Stays true if the listing fails, so that an unknown state counts as "still
                // there" and leads to another attempt.
                bool listed = true;
                co_await quietly([&]() -> QCoro::Task<void> {
                    const QList<NasItem> items = co_await cleanup->list(parentOf(partPath));
                    // The slash makes whole names match: without it an item named "b" would match
                    // a path that ends in "ab".
                    listed = std::any_of(items.begin(), items.end(),
                                         [&](const NasItem& item) { return partPath.endsWith(u'/' + item.name()); });
                });
                if (!listed)
                    break;
            }
            cleanup->close();
        });
    }
    // Without a failure a late cancel is ignored, because the file has its name by then.
    if (failure) {
        if (operation.cancelled())
            throw NasCancelled();
        std::rethrow_exception(failure);
    }
}

QCoro::Task<void> NasService::rename(NasAccount account, NasItem item, QString newPath)
{
    std::unique_ptr<NasConnection> connection = co_await connect(account);
    std::exception_ptr failure;
    try {
        // The item's own path is excepted, so a change of case alone, such as "photo.jpg" to
        // "Photo.jpg", is allowed.
        if (co_await nasNameTaken(*connection, newPath, item.path()))
            throw NasException(NasFailure::nameTaken);
        co_await connection->rename(item.path(), newPath);
    } catch (...) {
        failure = std::current_exception();
    }
    connection->close();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<QList<NasItem>> NasService::search(NasAccount account, QString startPath, QString query,
                                               NasOperation& operation)
{
    std::unique_ptr<NasConnection> connection = co_await connect(account);
    NasConnection* raw = connection.get();
    operation.setOnCancel([raw] { raw->close(); });
    const QString needle = query.toLower();
    QList<NasItem> results;
    std::exception_ptr failure;
    try {
        // Folders wait in a queue and are listed breadth first, so matches near the start folder
        // come first.
        QList<QString> queue{startPath};
        int listings = 0;
        // Failed listings count as well. With a limit of 3 and five subfolders in the start
        // folder, the start folder and two subfolders are listed; the rest stays queued and the
        // result is marked partial.
        while (!queue.isEmpty() && listings < options_.searchListings) {
            if (operation.cancelled())
                throw NasCancelled();
            const QString folder = queue.takeFirst();
            ++listings;
            QList<NasItem> items;
            bool listed = false;
            try {
                items = co_await connection->list(folder);
                listed = true;
            } catch (...) {
                // A start folder that cannot be listed fails the whole search; an unreadable
                // subfolder only makes the result partial. After a cancel the error comes from the
                // closed connection and ends the search.
                if (folder == startPath || operation.cancelled())
                    throw;
                operation.setPartial();
            }
            if (!listed)
                continue;
            for (const NasItem& item : items) {
                if (operation.cancelled())
                    throw NasCancelled();
                // Neither reported nor searched: a folder skipped here does not get into the
                // queue.
                if (item.name() == QStringLiteral(".tandelo-versions") || isOwnPartial(item.path()))
                    continue;
                // An empty query matches each item that gets this far. A folder can match and is
                // still searched.
                if (item.name().toLower().contains(needle))
                    results.append(item);
                if (item.isFolder())
                    queue.append(item.path());
            }
        }
        if (!queue.isEmpty())
            operation.setPartial();
    } catch (...) {
        failure = std::current_exception();
    }
    operation.clearOnCancel();
    connection->close();
    if (failure) {
        if (operation.cancelled())
            throw NasCancelled();
        std::rethrow_exception(failure);
    }
    co_return results;
}

QCoro::Task<QList<NasFound>> NasService::discover()
{
    const std::pair<const char*, NasProtocol> types[] = {
        {"_smb._tcp", NasProtocol::smb3},
        {"_sftp-ssh._tcp", NasProtocol::sftp},
        {"_webdavs._tcp", NasProtocol::webdav},
    };
    NasServiceBrowser browser;
    std::exception_ptr lastError;
    QList<std::pair<QString, NasProtocol>> started;
    for (const auto& [type, protocol] : types) {
        // A type that cannot be browsed does not stop the others.
        try {
            browser.browse(QString::fromLatin1(type));
            started.append({QString::fromLatin1(type), protocol});
        } catch (...) {
            lastError = std::current_exception();
        }
    }
    // With nothing started each attempt has thrown, so lastError is set.
    if (started.isEmpty())
        std::rethrow_exception(lastError);
    QTimer window;
    window.setSingleShot(true);
    detail::Wake wake;
    wake.on(&window, &QTimer::timeout);
    window.start(options_.discoveryWindow);
    // Waits for the whole window, since services answer at different times and there is no sign
    // that the last one has.
    co_await wake.wait();
    std::map<QString, NasFound> found;
    QList<QString> order;
    for (const auto& [type, protocol] : started) {
        for (const NasServiceBrowser::Service& service : browser.services(type)) {
            QString host = service.host;
            // Announced host names may end with the dot of a full DNS name: "nas.local." becomes
            // "nas.local".
            if (host.endsWith(u'.'))
                host.chop(1);
            if (host.isEmpty())
                continue;
            const bool smb = protocol == NasProtocol::smb3;
            // SMB gets port 445 whatever was announced; the other types are of no use without a
            // port.
            if (!smb && !service.port)
                continue;
            const QString key = nasProtocolName(protocol) + u' ' + host;
            // One entry for each protocol and host: a second announcement of the same pair
            // replaces the first.
            found.insert_or_assign(key, NasFound(host, smb ? 445 : *service.port, protocol));
        }
    }
    browser.stop();
    QList<NasFound> result;
    for (const auto& [key, value] : found)
        result.append(value);
    // The map is ordered by protocol name and then host. The stable sort by host keeps the
    // protocol order among entries of one host.
    std::stable_sort(result.begin(), result.end(),
                     [](const NasFound& a, const NasFound& b) { return a.host() < b.host(); });
    co_return result;
}

// Tries a TLS handshake and sends nothing else. Returns nullopt if it succeeds, the offered
// certificate if the handshake failed over it, and throws if the connection failed in another way.
QCoro::Task<std::optional<NasCertificate>> NasService::untrustedCertificate(NasAccount account)
{
    auto socket = std::make_unique<QSslSocket>();
    std::optional<QSslCertificate> offered;
    // Remembers the certificate while the handshake is failing. The errors are not ignored, so a
    // certificate that Qt does not accept ends the handshake.
    QObject::connect(socket.get(), &QSslSocket::sslErrors, socket.get(), [&offered, s = socket.get()] {
        if (!s->peerCertificate().isNull())
            offered = s->peerCertificate();
    });
    detail::Wake wake;
    wake.on(socket.get(), &QSslSocket::encrypted);
    wake.on(socket.get(), &QSslSocket::errorOccurred);
    wake.on(socket.get(), &QSslSocket::disconnected);
    socket->connectToHostEncrypted(account.host().trimmed(), quint16(account.port()));
    const bool woken = co_await wake.wait(options_.tlsProbeTimeout);
    // The state is copied before abort(), which ends the connection.
    const bool encrypted = socket->isEncrypted();
    const QAbstractSocket::SocketError error = socket->error();
    const QString errorText = socket->errorString();
    socket->abort();
    // The coroutine may have been resumed from within one of the socket's signals, so the socket
    // must not be deleted on the spot.
    socket.release()->deleteLater();
    if (encrypted)
        co_return std::nullopt;
    if (error == QAbstractSocket::SslHandshakeFailedError) {
        if (offered)
            co_return NasCertificate(certificateFingerprint(*offered), subjectOf(*offered));
        // The handshake failed without a certificate to show, so there is nothing the user could
        // accept.
        throw TlsException(errorText);
    }
    if (!woken)
        throw TimeoutException();
    throw SocketException(errorText, error);
}

QCoro::Task<void> NasService::copyNasToNas(NasAccount source, NasItem item, NasAccount target, QString targetPath,
                                           NasOperation& operation)
{
    if (item.isFolder())
        throw InvalidInputError(QStringLiteral("Select a file."));
    // A WebDAV server may list a size of 0 for a file that has content, so that case takes the way
    // through the disk. An empty file from the other protocols is copied directly with length 0.
    if (source.protocol() != NasProtocol::webdav || item.size() != 0) {
        std::unique_ptr<NasConnection> from = co_await connect(source);
        std::exception_ptr failure;
        try {
            std::unique_ptr<NasChunks> chunks = from->read(item.path(), operation);
            try {
                // The source goes along as alsoBreak, so a cancel or a stall closes both sides.
                // The upload's watchdog covers the reading too, since it is re-armed only when a
                // chunk arrives.
                co_await uploadChunks(target, *chunks, item.size(), targetPath, operation, from.get());
            } catch (...) {
                failure = std::current_exception();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // The stream was destroyed at the end of the try block, before its connection is closed.
        from->close();
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    // Unknown size: through the disk, so the upload knows its length.
    const QString file = co_await download(source, item, operation);
    std::exception_ptr failure;
    try {
        co_await upload(target, file, targetPath, operation);
    } catch (...) {
        failure = std::current_exception();
    }
    // The file from download() belongs to this method and is removed whether or not the upload
    // worked.
    QFile::remove(file);
    if (failure)
        std::rethrow_exception(failure);
}

CloudService& NasService::cloud()
{
    // Made on first use and kept in the options, so later copies share it.
    if (!options_.cloud)
        options_.cloud = std::make_shared<CloudService>();
    return *options_.cloud;
}

namespace {

// Queued at most before a download from the drive waits for the server to take more.
constexpr qint64 kPipeHeld = 4 * kFileChunk;

// The pieces of a download from the drive, handed to a write to the server as its chunks: the
// download waits while more than kPipeHeld bytes are queued, the write while none are.
class PipeChunks final : public NasChunks {
public:
    // Called from the download's write callback, which cannot wait: the queue may therefore pass
    // kPipeHeld, and drained() does the waiting.
    void put(const QByteArray& piece)
    {
        // Joins small pieces: 64 pieces of 16 KiB make one chunk of 1 MiB. A chunk can end up
        // longer than that by less than the piece added last.
        if (!queue_.empty() && queue_.back().size() < kFileChunk)
            queue_.back() += piece;
        else
            queue_.push_back(piece);
        queued_ += piece.size();
        readerWake_.post();
    }
    // Awaited by the download after each piece; a write that ended stops it.
    QCoro::Task<void> drained()
    {
        // A loop, as one wake-up may not be enough. The limit is 4 MiB: with 5.5 MiB queued,
        // taking 1 MiB leaves 4.5 and the wait goes on; the next 1 MiB leaves 3.5 and the download
        // continues.
        while (queued_ > kPipeHeld && !abandoned_)
            co_await writerWake_.wait();
        // Thrown into the download to end it; feedPipe() catches it.
        if (abandoned_)
            throw CloudCancelled();
    }
    // The download ended, with its failure if it failed.
    void finish(std::exception_ptr failure)
    {
        // Queued pieces are still delivered: next() looks at the end and the failure once the
        // queue is empty.
        ended_ = true;
        failure_ = std::move(failure);
        readerWake_.post();
    }
    // The write ended: the download stops at its next piece.
    void abandon()
    {
        abandoned_ = true;
        // Wakes a download that waits in drained() and would otherwise wait for a reader that is
        // gone.
        writerWake_.post();
    }
    QCoro::Task<std::optional<QByteArray>> next() override
    {
        while (queue_.empty() && !ended_)
            co_await readerWake_.wait();
        if (!queue_.empty()) {
            QByteArray piece = std::move(queue_.front());
            queue_.pop_front();
            queued_ -= piece.size();
            writerWake_.post();
            co_return piece;
        }
        // The failure is passed to the write, so that a broken download does not look like a
        // normal end of the file.
        if (failure_)
            std::rethrow_exception(failure_);
        co_return std::nullopt;
    }

private:
    std::deque<QByteArray> queue_;
    // The sum of the sizes in queue_, kept in step by put() and next().
    qint64 queued_ = 0;
    bool ended_ = false;
    bool abandoned_ = false;
    std::exception_ptr failure_;
    detail::Wake readerWake_;
    detail::Wake writerWake_;
};

// Runs beside the write. A failed download does not throw from this task but travels through the
// pipe to the write. The service, the pipe and fetch are references and must outlive the task.
QCoro::Task<void> feedPipe(CloudService& cloud, CloudAccount account, CloudItem item, PipeChunks& pipe, CloudOperation& fetch)
{
    std::exception_ptr failure;
    try {
        CloudStreamTarget target;
        target.write = [&pipe](const QByteArray& piece) { pipe.put(piece); };
        target.drained = [&pipe] { return pipe.drained(); };
        co_await cloud.downloadTo(std::move(account), std::move(item), std::move(target), fetch);
    } catch (...) {
        failure = std::current_exception();
    }
    pipe.finish(std::move(failure));
}

// The next piece of a file on the server, within the stall time-out.
QCoro::Task<std::optional<QByteArray>> pullWatched(NasChunks& chunks, StallWatch& stall)
{
    // The timer runs only while the server is waited for, so a slow upload to the drive is not
    // taken for a stall. If next() throws, the timer stays armed until copyNasToCloud() stops it.
    stall.arm();
    std::optional<QByteArray> piece = co_await chunks.next();
    stall.stop();
    co_return piece;
}

} // namespace

QCoro::Task<void> NasService::copyNasToCloud(NasAccount account, NasItem item, CloudAccount cloudAccount,
                                             NasOperation& operation)
{
    if (item.isFolder())
        throw InvalidInputError(QStringLiteral("Select a file."));
    if (account.protocol() == NasProtocol::webdav && item.size() == 0) {
        // Unknown size: through the disk, so the upload knows its length.
        const QString file = co_await download(account, item, operation);
        std::exception_ptr failure;
        try {
            co_await uploadToCloud(cloudAccount, nullptr, file, item, operation);
        } catch (...) {
            failure = std::current_exception();
        }
        QFile::remove(file);
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    // Straight from the server to the drive: the server is read only as the upload needs the
    // next chunk.
    std::unique_ptr<NasConnection> from = co_await connect(account);
    NasConnection* raw = from.get();
    StallWatch stall(options_.stallTimeout, [raw] { raw->close(); });
    std::exception_ptr failure;
    try {
        std::unique_ptr<NasChunks> chunks = from->read(item.path(), operation);
        // The source keeps a plain pointer to the chunks, which are declared first and so are
        // destroyed after it.
        CloudPulledSource source(item.size(), [c = chunks.get(), &stall] { return pullWatched(*c, stall); });
        co_await uploadToCloud(cloudAccount, &source, QString(), item, operation, raw);
    } catch (...) {
        failure = std::current_exception();
    }
    // Stopped first, as its callback uses the connection.
    stall.stop();
    from->close();
    // Order matters: a cancel and a stall both close the connection and leave a follow-on error,
    // so they are reported ahead of it, the cancel first.
    if (failure && operation.cancelled())
        throw NasCancelled();
    if (stall.fired())
        throw TimeoutException(kStalled);
    if (failure)
        std::rethrow_exception(failure);
}

// Sends from source if it is given, and from the local file otherwise.
QCoro::Task<void> NasService::uploadToCloud(CloudAccount cloudAccount, CloudSource* source, QString file, NasItem item,
                                            NasOperation& operation, NasConnection* alsoBreak)
{
    if (operation.cancelled())
        throw NasCancelled();
    CloudOperation upload;
    upload.onProgress = [&] { operation.update(upload.done(), upload.total()); };
    // Ends both sides: the upload to the drive and, through the closed connection, a read from the
    // server that it may be waiting for. The hook refers to the local upload, so it is cleared
    // before this method ends.
    operation.setOnCancel([&upload, alsoBreak] {
        upload.cancel();
        if (alsoBreak)
            alsoBreak->close();
    });
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        if (source)
            co_await cloud().upload(cloudAccount, *source, std::nullopt, item.name(), upload);
        else
            co_await cloud().upload(cloudAccount, file, std::nullopt, item.name(), upload);
    } catch (const CloudCancelled&) {
        // Only noted here, so that the hook is cleared before the drive's cancel is passed on as
        // NasCancelled.
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    operation.clearOnCancel();
    if (cancelled)
        throw NasCancelled();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> NasService::copyCloudToNas(CloudAccount cloudAccount, CloudItem item, NasAccount account,
                                             QString targetPath, NasOperation& operation)
{
    if (item.isGoogleDocument() || item.size() <= 0) {
        // A length the drive does not tell beforehand: through the disk, so the write knows it.
        CloudOperation fetch;
        fetch.onProgress = [&] { operation.update(fetch.done(), fetch.total()); };
        operation.setOnCancel([&fetch] { fetch.cancel(); });
        QString file;
        std::exception_ptr failure;
        bool cancelled = false;
        try {
            file = co_await cloud().download(cloudAccount, item, fetch);
            // The hook refers to the finished fetch; upload() then sets its own.
            operation.clearOnCancel();
            // Catches a cancel that came too late to stop the download, before a connection is
            // opened for the upload.
            if (operation.cancelled())
                throw NasCancelled();
            co_await upload(account, file, targetPath, operation);
        } catch (const CloudCancelled&) {
            cancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
        operation.clearOnCancel();
        // Empty if the download failed, and then there is no file to remove.
        if (!file.isEmpty())
            QFile::remove(file);
        if (cancelled)
            throw NasCancelled();
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    // Straight from the drive to the server: the download reads on only while the write keeps up.
    if (operation.cancelled())
        throw NasCancelled();
    // The pipe and fetch are declared before the task that refers to them, so they are destroyed
    // after it.
    PipeChunks pipe;
    CloudOperation fetch;
    // A QCoro task starts at once: the download begins here, and its pieces queue up while the
    // connection to the server is still being opened.
    QCoro::Task<void> feeding = feedPipe(cloud(), cloudAccount, item, pipe, fetch);
    std::exception_ptr failure;
    try {
        // A cancel is handled by the hook that uploadChunks() sets: it breaks the write, and the
        // steps below then end the download.
        co_await uploadStream(account, pipe, item.size(), targetPath, operation);
    } catch (...) {
        failure = std::current_exception();
    }
    // The download must be over before the pipe and fetch go out of scope. abandon() frees it from
    // a wait for room in the queue, cancel() from a wait for the drive, and the await then sees it
    // end.
    pipe.abandon();
    fetch.cancel();
    co_await feeding;
    if (failure) {
        try {
            // A cancel on the drive's side may arrive here through the pipe and the write; the
            // caller gets it as NasCancelled, and other failures pass unchanged.
            std::rethrow_exception(failure);
        } catch (const CloudCancelled&) {
            throw NasCancelled();
        }
    }
}

} // namespace tandelo
