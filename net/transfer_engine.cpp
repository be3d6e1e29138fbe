// The engine object: the session table and its stream, construction and disposal.

#include "net/transfer_engine.h"
#include "net/transfer_engine_internal.h"

#include "net/errors.h"
#include "protocol/exceptions.h"

#include <QSslError>

#include <algorithm>
#include <filesystem>

namespace tandelo {

// Nothing runs here, so cancelling any id finishes at once and without an error.
QCoro::Task<void> UnavailableTransferEngine::cancel(QString)
{
    co_return;
}

P3TransferEngine::P3TransferEngine(std::shared_ptr<ApprovalController> approvals, LocalIdentity identity,
                                   QString outgoingDirectory, QString receivedDirectory, DeviceDescriptor self,
                                   QObject* parent)
    : TransferEngine(parent), approvals_(std::move(approvals)), identity_(std::move(identity)), self_(std::move(self)),
      receivedDirectory_(std::move(receivedDirectory)), outgoingDirectory_(std::move(outgoingDirectory)),
      timers_(systemTimers())
{
    engine_files::keepLargeBuffersInHeap();
}

// Ends things without waiting for tasks or pending writes; dispose() is the way to wait for them.
// The flag is cleared first because aborting a socket can resume coroutines at once, and track()
// must then leave the engine alone.
P3TransferEngine::~P3TransferEngine()
{
    *alive_ = false;
    retryTimers_.clear();
    for (const auto& socket : std::as_const(sockets_))
        if (socket)
            socket->abort();
}

QList<TransferSession> P3TransferEngine::currentSessions() const
{
    QList<TransferSession> list(sessions_.begin(), sessions_.end());
    // Newest first, with sessions that have no valid time at the end. Two such sessions compare as
    // equal, which keeps the ordering consistent, and the stable sort leaves ties in table order.
    std::stable_sort(list.begin(), list.end(), [](const TransferSession& a, const TransferSession& b) {
        if (!a.at().isValid())
            return false;
        if (!b.at().isValid())
            return true;
        return a.at() > b.at();
    });
    return list;
}

// The pointer leads into the table itself, so it should not be kept across put() or
// removeSession(), which may replace or move the entry.
const TransferSession* P3TransferEngine::find(const QString& id) const
{
    for (const auto& session : sessions_)
        if (session.id() == id)
            return &session;
    return nullptr;
}

// Listeners get the whole sorted table each time, not a change. Once dispose() has closed the
// stream, nothing more is sent.
void P3TransferEngine::emitTable()
{
    if (!streamClosed_)
        emit sessions(currentSessions());
}

// Replaces the entry with the same id or appends a new one, so an id stays unique as long as
// entries are added here.
void P3TransferEngine::put(const TransferSession& session)
{
    for (auto& existing : sessions_) {
        if (existing.id() == session.id()) {
            existing = session;
            emitTable();
            return;
        }
    }
    sessions_.push_back(session);
    emitTable();
}

// Unlike put(), this sends no table, so listeners learn of the removal with the next emitTable().
// An unknown id changes nothing.
void P3TransferEngine::removeSession(const QString& id)
{
    sessions_.erase(
        std::remove_if(sessions_.begin(), sessions_.end(), [&](const TransferSession& s) { return s.id() == id; }),
        sessions_.end());
}

void P3TransferEngine::transition(const QString& id, TransferState state, std::optional<QString> error,
                                  std::optional<QStringList> savedPaths)
{
    const TransferSession* session = find(id);
    // A terminal state is final: a late failure from a task that is still unwinding cannot
    // overwrite a cancelled or finished session.
    if (!session || engine_detail::isTerminal(session->state()))
        return;
    TransferSession next = engine_detail::withState(*session, state, error, savedPaths);
    // A rate belongs to one run: a run that starts moving bytes starts from no rate.
    if (state == TransferState::transferring)
        next = engine_detail::withProgress(next, next.bytesTransferred(), 0.0);
    put(next);
    if (engine_detail::isTerminal(state)) {
        progressStamps_.remove(id);
        retryTimers_.erase(id);
        retryDelays_.remove(id);
        removeJob(id);
        // The engine is passed as a parameter because the lambda object is gone after this
        // statement, while parameters live on in the coroutine frame. A failed write is swallowed,
        // so it does not affect the transition.
        track([](P3TransferEngine* self) -> QCoro::Task<void> {
            try {
                co_await self->persistJobs();
            } catch (...) {
            }
        }(this));
        queuePersist();
    }
}

// Gives the run a number of its own, by which progress() tells its stamps from those of an earlier
// run of the same session.
P3TransferEngine::RunClock P3TransferEngine::startRun()
{
    RunClock clock;
    clock.run = ++nextRun_;
    clock.timer.start();
    return clock;
}

void P3TransferEngine::progress(const QString& id, qint64 bytes, RunClock& clock)
{
    const TransferSession* session = find(id);
    if (!session || session->state() != TransferState::transferring)
        return;
    const qint64 elapsed = clock.timer.nsecsElapsed() / 1000;
    // A stamp of an earlier run does not hold back this one: a resumed transfer shows at once.
    const auto stamp = progressStamps_.constFind(id);
    const bool sameRun = stamp != progressStamps_.constEnd() && stamp->run == clock.run;
    // Within one run, updates less than 100000 microseconds after the last one shown are dropped.
    // The update that reaches the total passes regardless, so the table does not stop short of the
    // end.
    if (bytes < session->manifest().totalBytes() && sameRun && elapsed - stamp->micros < 100000)
        return;
    progressStamps_.insert(id, ProgressStamp{clock.run, elapsed});
    // Only this run's bytes count towards its rate.
    const qint64 ownBytes = std::max<qint64>(0, bytes - clock.carried);
    // Elapsed time is in microseconds. With 3000000 bytes reached, 1000000 of them carried over,
    // and 500000 microseconds gone, the rate is 2000000 / 0.5 = 4000000 bytes per second. Zero
    // elapsed time gives 0 and avoids the division.
    const double rate = elapsed > 0 ? double(ownBytes) / (double(elapsed) / 1e6) : 0.0;
    put(engine_detail::withProgress(*session, bytes, rate));
}

// Counts the task so that dispose() can wait for it, and swallows its exception so that the count
// still goes down. The wrapper holds its own share of the alive flag, which can be read even after
// the engine is destroyed.
void P3TransferEngine::track(QCoro::Task<void> task)
{
    ++tasks_;
    [](P3TransferEngine* self, QCoro::Task<void> inner, std::shared_ptr<bool> alive) -> QCoro::Task<void> {
        try {
            co_await std::move(inner);
        } catch (...) {
        }
        if (*alive)
            self->taskDone();
    }(this, std::move(task), alive_);
}

void P3TransferEngine::taskDone()
{
    if (--tasks_ == 0) {
        // The list is moved to a local first: a resumed waiter runs at once and may add new
        // waiters or let the engine be destroyed, and the loop no longer touches members.
        auto waiters = std::move(taskWaiters_);
        taskWaiters_.clear();
        for (auto handle : waiters)
            handle.resume();
    }
}

bool P3TransferEngine::isCancelled(const QString& id) const
{
    const TransferSession* session = find(id);
    return session && session->state() == TransferState::cancelled;
}

// The timer decides, not the stored delay: a delay can remain in retryDelays_ without a timer, and
// then no retry is pending.
std::optional<std::chrono::milliseconds> P3TransferEngine::pendingRetryDelay(const QString& id) const
{
    if (!retryTimers_.count(id))
        return std::nullopt;
    return retryDelays_.value(id);
}

// Shuts down in order: no more approvals or retries, sockets aborted, tasks finished, then history
// and job writes awaited. The stream closes last, so tasks that are winding down can still publish
// their final states. A second call returns at once, even while the first is still waiting.
QCoro::Task<void> P3TransferEngine::dispose()
{
    if (closed_)
        co_return;
    closed_ = true;
    approvals_->dispose();
    retryTimers_.clear();
    retryDelays_.clear();
    for (const auto& socket : std::as_const(sockets_))
        if (socket)
            socket->abort();
    // Checked again after each wake, because another waiter resumed earlier may have started a new
    // task.
    while (tasks_ > 0) {
        struct Wait {
            P3TransferEngine* self;
            bool await_ready() const noexcept { return self->tasks_ == 0; }
            void await_suspend(std::coroutine_handle<> handle) { self->taskWaiters_.push_back(handle); }
            void await_resume() const noexcept {}
        };
        co_await Wait{this};
    }
    co_await waitForChain(historyWrite_, historyWrite_.requested);
    co_await waitForChain(jobsWrite_, jobsWrite_.requested);
    streamClosed_ = true;
    emit sessionsEnded();
}

// The handler may outlive the engine, so it holds a QPointer and gives a finished task once the
// engine is gone. It is a plain function returning a task, not a coroutine, so its capture is not
// needed after the call.
AuthenticatedHandler P3TransferEngine::handler()
{
    QPointer<P3TransferEngine> self(this);
    return [self](QSslSocket* socket, WireReader& reader, DeviceDescriptor peer) -> QCoro::Task<void> {
        if (!self)
            return []() -> QCoro::Task<void> { co_return; }();
        return self->receive(socket, reader, std::move(peer));
    };
}

// Failure classification and text.

QString P3TransferEngine::errorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const MessageException& e) {
        return e.toString();
    } catch (const ProbeException& e) {
        return e.toString();
    } catch (const NetworkException& e) {
        return e.toString();
    } catch (const FileSystemException& e) {
        return e.toString();
    } catch (const std::filesystem::filesystem_error& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// Tells failures that another attempt may cure, such as a lost connection, from lasting ones. A
// failed probe counts as transient unless the peer's identity was the problem, and unknown
// exceptions count as lasting.
bool P3TransferEngine::isTransient(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const NetworkException&) {
        return true;
    } catch (const ConnectionClosedException&) {
        return true;
    } catch (const engine_detail::UnverifiedAddressMismatch&) {
        return true;
    } catch (const ProbeException& e) {
        return !e.identityFailure();
    } catch (...) {
        return false;
    }
}

} // namespace tandelo
