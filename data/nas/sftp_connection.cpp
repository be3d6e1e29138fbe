/*
 * Turns each file operation into a job on the connection's worker thread and awaits its future, so
 * the event loop never waits on the server. The core, with its worker and session, is shared by
 * the connection and the streams it hands out, and jobs run in the order they were queued. An open
 * connection ends through close, which breaks the socket off and then lets the worker end the
 * session. Reading keeps one piece ahead of the caller, and writing puts a small file through in a
 * single job.
 */
#include "data/nas/sftp_connection.h"

#include "data/nas/nas_worker.h"

#include <QTimer>

#include <deque>

namespace tandelo {

namespace {

std::exception_ptr closedError()
{
    return std::make_exception_ptr(SftpError(NasFailure::unreachable, QStringLiteral("The connection is closed.")));
}

// How long a closed connection's worker gets to end the session before it is given up.
constexpr std::chrono::milliseconds kEndWait{5000};

} // namespace

struct SftpConnection::Core : NasWorkerCore<SftpSession> {
    explicit Core(SftpParameters parameters)
        : NasWorkerCore<SftpSession>(std::make_shared<SftpSession>(std::move(parameters)))
    {
    }
};

SftpConnection::SftpConnection(std::shared_ptr<Core> core, NasAccount account)
    : core_(std::move(core)), account_(std::move(account))
{
}

SftpConnection::~SftpConnection()
{
    close();
}

void SftpConnection::close()
{
    // The socket is shut first, so that a call waiting on the server fails at once.
    if (core_ && !*core_->closed)
        core_->session->breakOff();
    // Only the first close has an effect, so the destructor may follow an explicit close. The
    // ending coroutine holds the core itself and goes on after this object is gone.
    NasWorkerCore<SftpSession>::close(core_, kEndWait, closedError());
}

QCoro::Task<std::unique_ptr<SftpConnection>> SftpConnection::open(const NasAccount& account,
                                                                  const std::optional<QString>& password,
                                                                  const SshIdentities& identities,
                                                                  std::chrono::milliseconds limit)
{
    SftpParameters parameters;
    parameters.host = account.host();
    parameters.port = account.port();
    parameters.username = account.username();
    parameters.fingerprint = account.fingerprint();
    // A stored key is the account's one credential: its password, if any, is never offered.
    if (identities.empty())
        parameters.password = password;
    parameters.identities = identities;
    auto core = std::make_shared<Core>(std::move(parameters));
    // Made before the login, so that a failed login is cleaned up through the same close as a
    // working connection.
    std::unique_ptr<SftpConnection> connection(new SftpConnection(core, account));

    // The login and the channel get `limit` in all; then the socket is shut and the wait fails.
    auto timedOut = std::make_shared<bool>(false);
    QTimer limitTimer;
    limitTimer.setSingleShot(true);
    // Runs on the event loop while the worker is blocked in open. Breaking the socket off makes
    // that call fail, which ends the await below.
    QObject::connect(&limitTimer, &QTimer::timeout, [core, timedOut] {
        *timedOut = true;
        core->session->breakOff();
    });
    limitTimer.start(limit);
    std::exception_ptr error;
    try {
        QFuture<void> opened = core->worker.submit([session = core->session] { session->open(); });
        co_await opened;
    } catch (...) {
        error = std::current_exception();
    }
    limitTimer.stop();
    if (error) {
        connection->close();
        // The error of a broken socket would hide the cause, so a timeout gets its own message.
        // The cast drops fractions: a limit of 1500 ms reads as 1 s.
        if (*timedOut)
            throw SftpError(NasFailure::unreachable,
                            QStringLiteral("connect: no SFTP channel within %1 s")
                                .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
        std::rethrow_exception(error);
    }
    co_return connection;
}

QCoro::Task<QList<NasItem>> SftpConnection::list(QString path)
{
    QFuture<QList<SftpEntry>> listing = core_->call([path](SftpSession& session) { return session.list(path); });
    const QList<SftpEntry> entries = co_await listing;
    QList<NasItem> items;
    for (const SftpEntry& entry : entries) {
        if (!validName(entry.name))
            continue;
        // The modification time is kept as decimal text, in the same form as in entry, so the two
        // can be compared.
        items.append(NasItem(entry.name, nasJoinFor(account_, path, entry.name), entry.isFolder, entry.size,
                             QString::number(entry.modifiedSeconds)));
    }
    co_return items;
}

QCoro::Task<std::optional<NasItem>> SftpConnection::entry(QString path)
{
    QFuture<std::optional<SftpEntry>> looking =
        core_->call([path](SftpSession& session) { return session.stat(path); });
    const std::optional<SftpEntry> found = co_await looking;
    if (!found)
        co_return std::nullopt;
    co_return NasItem(found->name, path, found->isFolder, found->size, QString::number(found->modifiedSeconds));
}

QCoro::Task<void> SftpConnection::mkdir(QString path)
{
    QFuture<void> done = core_->call([path](SftpSession& session) { session.mkdir(path); });
    co_await done;
}

QCoro::Task<void> SftpConnection::rename(QString from, QString to)
{
    QFuture<void> done = core_->call([from, to](SftpSession& session) { session.rename(from, to); });
    co_await done;
}

namespace {

// Renames `from` to `to` once a look found nothing at exactly `to`.
void renameAfterLook(SftpSession& session, const QString& from, const QString& to)
{
    try {
        session.rename(from, to);
    } catch (const SftpError& error) {
        // The server refuses a target that came into being since the look.
        if (error.failure() == NasFailure::other && session.stat(to))
            throw NasException(NasFailure::nameTaken);
        // Any other failure goes out unchanged, including one where the second look finds nothing
        // at the target.
        throw;
    }
}

} // namespace

QCoro::Task<void> SftpConnection::renameIfFree(QString from, QString to)
{
    // Look and rename share one job, so no other call of this connection can come between them.
    // Another client still can, which is what renameAfterLook handles.
    QFuture<void> done = core_->call([from, to](SftpSession& session) {
        if (session.stat(to))
            throw NasException(NasFailure::nameTaken);
        renameAfterLook(session, from, to);
    });
    co_await done;
}

QCoro::Task<void> SftpConnection::discardPartial(QString path)
{
    // Comes before the submit, so that nothing is queued if the check throws.
    checkOwnPartial(path);
    QFuture<void> done = core_->call([path](SftpSession& session) { session.remove(path); });
    co_await done;
}

namespace {

// The file in pieces of up to 1 MiB; the worker fetches the next piece (with its requests in
// flight) while the caller takes this one.
class SftpChunks : public NasChunks {
public:
    SftpChunks(std::shared_ptr<SftpConnection::Core> core, QString path, NasOperation& operation)
        : core_(std::move(core)), path_(std::move(path)), operation_(operation)
    {
    }

    ~SftpChunks() override
    {
        // A read may still be queued or running. The close is queued behind it, and the job holds
        // the session, so this object need not wait.
        if (opened_ && !finished_)
            closeQuietly();
    }

    QCoro::Task<std::optional<QByteArray>> next() override
    {
        if (operation_.cancelled())
            throw NasCancelled();
        if (finished_)
            co_return std::nullopt;
        if (!opened_) {
            // Set before the open is awaited, so that the destructor queues a close even if the
            // open fails.
            opened_ = true;
            QFuture<void> opening =
                core_->worker.submit([session = core_->session, path = path_] { session->openForReading(path); });
            co_await opening;
            ask();
        }
        QFuture<QByteArray> pending = *pending_;
        pending_.reset();
        QByteArray piece = co_await takePiece(pending, operation_);
        // An empty piece marks the end of the file. No further read is asked for, and later calls
        // return nothing.
        if (piece.isEmpty()) {
            finished_ = true;
            closeQuietly();
            co_return std::nullopt;
        }
        // Asked for before this piece is handed over, so at most one piece of up to 1 MiB is
        // fetched ahead.
        ask();
        co_return piece;
    }

private:
    void ask()
    {
        pending_ =
            core_->worker.submit([session = core_->session] { return session->readNext(SftpConnection::kReadPiece); });
    }

    void closeQuietly() { core_->closeFileQuietly(); }

    std::shared_ptr<SftpConnection::Core> core_;
    QString path_;
    // Held by reference, so the operation must outlive the stream.
    NasOperation& operation_;
    bool opened_ = false;
    bool finished_ = false;
    std::optional<QFuture<QByteArray>> pending_;
};

} // namespace

std::unique_ptr<NasChunks> SftpConnection::read(QString path, NasOperation& operation)
{
    return std::make_unique<SftpChunks>(core_, std::move(path), operation);
}

namespace {

// Chunks with the first one already taken.
class AfterFirst final : public NasChunks {
public:
    AfterFirst(QByteArray first, NasChunks& rest) : first_(std::move(first)), rest_(rest) {}
    QCoro::Task<std::optional<QByteArray>> next() override
    {
        if (first_) {
            std::optional<QByteArray> chunk = std::move(first_);
            // A moved-from optional still counts as set; without the reset the next call would
            // return the emptied chunk instead of going on to the rest.
            first_.reset();
            co_return chunk;
        }
        std::optional<QByteArray> chunk = co_await rest_.next();
        co_return chunk;
    }

private:
    std::optional<QByteArray> first_;
    NasChunks& rest_;
};

} // namespace

QCoro::Task<std::optional<qint64>> SftpConnection::write(QString path, NasChunks& chunks, qint64 length)
{
    // An empty name switches the rename off in writeAndName.
    const QString none;
    const NasWritten written = co_await SftpConnection::writeAndName(path, chunks, length, none);
    co_return written.held;
}

QCoro::Task<NasWritten> SftpConnection::writeAndName(QString path, NasChunks& chunks, qint64 length, QString name)
{
    // The first chunk goes out with the open; a file of one chunk is also closed in that same
    // step of the worker, so it waits on the worker once, not once per request. A stream that
    // can be read off the event loop is read in that step too.
    std::function<std::optional<QByteArray>()> take = chunks.reader();
    const bool readThere = bool(take);
    if (!readThere) {
        // Two chunks are taken because only the lack of a second one shows that the first is the
        // whole file.
        auto read = std::make_shared<std::deque<QByteArray>>();
        if (std::optional<QByteArray> first = co_await chunks.next()) {
            read->push_back(std::move(*first));
            if (std::optional<QByteArray> second = co_await chunks.next())
                read->push_back(std::move(*second));
        }
        take = [read]() -> std::optional<QByteArray> {
            if (read->empty())
                return std::nullopt;
            QByteArray chunk = std::move(read->front());
            read->pop_front();
            return chunk;
        };
    }
    // What the opening step hands back. A set second chunk means that it is read but not yet
    // written and that the file is still open; otherwise the file is finished and written holds
    // the outcome.
    struct Opened {
        qint64 read = 0;
        std::optional<QByteArray> second;
        NasWritten written;
    };
    QFuture<Opened> opening = core_->call([path, take, length, name](SftpSession& session) {
        Opened opened;
        // Read before the file is opened for writing, so a stream that fails at once leaves the
        // target untouched.
        const std::optional<QByteArray> first = take();
        if (first) {
            opened.read = first->size();
            opened.second = take();
            if (opened.second)
                opened.read += opened.second->size();
        }
        session.openForWriting(path);
        if (first) {
            try {
                session.write(first->constData(), first->size());
            } catch (...) {
                // A failure to close is swallowed so that the caller sees the write's own error.
                try {
                    session.closeFile();
                } catch (...) {
                }
                throw;
            }
        }
        if (opened.second)
            return opened;
        // The whole file: the look at its name goes in the flight of its last writes, and the
        // rename follows at once, as renameIfFree does it.
        const bool naming = !name.isEmpty() && opened.read == length;
        bool taken = false;
        const qint64 size = session.finishWriting(naming ? &name : nullptr, &taken);
        opened.written.held = size;
        // The rename needs both counts to match. With a length of 300, 300 bytes read and 300
        // held, the file is renamed; if 299 are held, it stays at path and the caller gets 299
        // without the named flag.
        if (naming && size == length) {
            if (taken)
                throw NasException(NasFailure::nameTaken);
            renameAfterLook(session, path, name);
            opened.written.named = true;
        }
        return opened;
    });
    Opened opened = co_await opening;
    // The stream did not see these reads itself, so it is told the total. Chunks of 300 and 200
    // bytes give 500, though the second is not written yet.
    if (readThere)
        chunks.readElsewhere(opened.read);
    if (!opened.second)
        co_return opened.written;
    // Puts the second chunk back in front of the stream, so writeChunks carries on right after the
    // first. It lives in this frame, which stays until writeChunks is done.
    AfterFirst rest(std::move(*opened.second), chunks);
    const std::shared_ptr<SftpSession> held = core_->session;
    // Carries the size out of the finishing job, whose future is void. It is read only after
    // writeChunks has awaited that job.
    auto size = std::make_shared<qint64>(-1);
    const std::function<void(const QByteArray&)> writePiece = [held](const QByteArray& data) {
        held->write(data.constData(), data.size());
    };
    const std::function<void()> finishing = [held, size] { *size = held->finishWriting(); };
    const std::function<void()> abort = [held] { held->closeFile(); };
    co_await writeChunks(core_->worker, rest, writePiece, finishing, abort);
    // A file of two or more chunks is not renamed here, whatever name was given; only the held
    // size is reported.
    NasWritten written;
    written.held = *size;
    co_return written;
}

} // namespace tandelo
