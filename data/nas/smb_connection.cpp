/*
 * Offers the blocking SmbSession as coroutines: each operation packs its arguments by value into a
 * lambda, hands it to the worker kept in the core and awaits the future. Calls made through
 * repeatable() get one more try on a restarted session, so their lambdas must bear being run
 * twice. A read is a chunk source that keeps one piece requested ahead, and it shares the core, so
 * it can outlive the connection object. Of a write, only the opening is repeatable.
 */
#include "data/nas/smb_connection.h"

#include "data/nas/nas_worker.h"

#include <QPointer>

namespace tandelo {

namespace {

std::exception_ptr closedError()
{
    return std::make_exception_ptr(SmbError(SmbErrorKind::connection, QStringLiteral("The connection is closed.")));
}

} // namespace

struct SmbConnection::Core : NasWorkerCore<SmbSession> {
    explicit Core(SmbParameters parameters)
        : NasWorkerCore<SmbSession>(std::make_shared<SmbSession>(std::move(parameters)))
    {
    }

    // Runs `call` on the worker; a lost session is started again and the call made once more,
    // unless the connection was closed meanwhile.
    template <typename F> auto repeatable(F call)
    {
        // Captures the session and the closed flag themselves, not this, so the job doesn't depend
        // on the Core object.
        return worker.submit([session = session, closed = closed, call = std::move(call)]() mutable {
            try {
                return call(*session);
            } catch (const SmbError& error) {
                // Other errors, such as notFound, go to the caller at once, since a fresh session
                // would not change them.
                if (!error.lostSession() || *closed)
                    throw;
            }
            // Outside the try block, so a failure of the restart or of the second call ends the
            // matter.
            session->start();
            return call(*session);
        });
    }
};

SmbConnection::SmbConnection(std::shared_ptr<Core> core) : core_(std::move(core)) {}

SmbConnection::~SmbConnection()
{
    close();
}

QCoro::Task<std::unique_ptr<SmbConnection>> SmbConnection::open(const SmbParameters& parameters)
{
    // The core copies the parameters here, before the first wait; the caller's reference isn't
    // used afterwards.
    auto core = std::make_shared<Core>(parameters);
    std::unique_ptr<SmbConnection> connection(new SmbConnection(core));
    // Submitted directly, not through repeatable(), so a failed start is not tried again. The
    // connection already owns the core, so its destructor closes it in that case.
    QFuture<void> started = core->worker.submit([session = core->session] { session->start(); });
    co_await started;
    co_return connection;
}

void SmbConnection::close()
{
    NasWorkerCore<SmbSession>::close(core_, std::chrono::milliseconds(kCloseWaitMs), closedError());
}

QCoro::Task<QList<NasItem>> SmbConnection::list(QString path)
{
    QFuture<QList<SmbEntry>> listing = core_->repeatable([path](SmbSession& session) { return session.list(path); });
    const QList<SmbEntry> entries = co_await listing;
    QList<NasItem> items;
    for (const SmbEntry& entry : entries) {
        if (!validName(entry.name))
            continue;
        // Seconds times 1000000: 1700000000 becomes "1700000000000000".
        items.append(NasItem(entry.name, nasJoin(path, entry.name), entry.isFolder, entry.size,
                             QString::number(entry.modifiedSeconds * 1000000)));
    }
    co_return items;
}

QCoro::Task<void> SmbConnection::mkdir(QString path)
{
    QFuture<void> done = core_->repeatable([path](SmbSession& session) { session.mkdir(path); });
    co_await done;
}

QCoro::Task<void> SmbConnection::rename(QString from, QString to)
{
    QFuture<void> done = core_->repeatable([from, to](SmbSession& session) { session.rename(from, to); });
    co_await done;
}

QCoro::Task<void> SmbConnection::discardPartial(QString path)
{
    // Checked before anything is queued, so a refused path never reaches the server.
    checkOwnPartial(path);
    QFuture<void> done = core_->repeatable([path](SmbSession& session) { session.unlink(path); });
    co_await done;
}

namespace {

// The file in pieces of 1 MiB; the worker reads the next piece while the caller takes this one.
class SmbChunks : public NasChunks {
public:
    SmbChunks(std::shared_ptr<SmbConnection::Core> core, QString path, NasOperation& operation)
        : core_(std::move(core)), path_(std::move(path)), operation_(operation)
    {
    }

    ~SmbChunks() override
    {
        // A destructor cannot wait, so the close is only started; finished_ keeps a read that
        // reached its end from closing twice.
        if (opened_ && !finished_)
            core_->closeFileQuietly();
    }

    QCoro::Task<std::optional<QByteArray>> next() override
    {
        if (operation_.cancelled())
            throw NasCancelled();
        if (!opened_) {
            // Set before the wait, so the destructor also closes after an opening that failed or
            // was abandoned.
            opened_ = true;
            QFuture<qint64> opening =
                core_->repeatable([path = path_](SmbSession& session) { return session.openForReading(path); });
            size_ = co_await opening;
            ask();
        }
        // Nothing requested means the offset has reached the size; an empty file comes here on the
        // first call.
        if (!pending_) {
            finished_ = true;
            QFuture<void> closing = core_->closeFileQuietly();
            co_await closing;
            co_return std::nullopt;
        }
        QFuture<QByteArray> pending = *pending_;
        pending_.reset();
        QByteArray piece = co_await takePiece(pending, operation_);
        // ask() requests at least one byte below the size found at opening, so an empty piece
        // means the file now ends earlier.
        if (piece.isEmpty())
            throw SmbError(SmbErrorKind::inputOutput, QStringLiteral("read %1: the file shrank").arg(path_));
        // Advances by what arrived, so a short piece is followed by a request for the rest.
        offset_ += piece.size();
        ask();
        co_return piece;
    }

private:
    void ask()
    {
        if (offset_ >= size_)
            return;
        // For a file of 2.5 MiB at offset 2 MiB this gives 0.5 MiB.
        const qint64 count = std::min(SmbConnection::kReadPiece, size_ - offset_);
        // A piece lost with the session is read again at the same offset from the file
        // opened anew.
        pending_ =
            core_->repeatable([path = path_, offset = offset_, count, first = true](SmbSession& session) mutable {
                // On the second run the session is a new one without an open file. The flag
                // survives between the runs because both call the same lambda object.
                if (!first)
                    session.openForReading(path);
                first = false;
                return session.readAt(offset, count);
            });
    }

    std::shared_ptr<SmbConnection::Core> core_;
    QString path_;
    // Only a reference: the operation must outlive the chunks.
    NasOperation& operation_;
    bool opened_ = false;
    bool finished_ = false;
    qint64 size_ = 0;
    qint64 offset_ = 0;
    std::optional<QFuture<QByteArray>> pending_;
};

} // namespace

std::unique_ptr<NasChunks> SmbConnection::read(QString path, NasOperation& operation)
{
    return std::make_unique<SmbChunks>(core_, std::move(path), operation);
}

QCoro::Task<std::optional<qint64>> SmbConnection::write(QString path, NasChunks& chunks, qint64)
{
    // Once data has been sent, a repeat would have to ask the source for pieces it already gave
    // away, so only the opening goes through repeatable().
    const QFuture<void> opening = core_->repeatable([path](SmbSession& session) { session.openForWriting(path); });
    co_await core_->writeOpened(opening, chunks);
    co_return std::nullopt;
}

} // namespace tandelo
