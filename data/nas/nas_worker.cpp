/*
 * Feeds blocking jobs to one thread and settles their futures from whichever side gets there
 * first. post queues a job under the mutex and loop takes it out and runs it unlocked. Both sides
 * hold the State through a shared_ptr, so a detached thread can go on after its NasWorker is gone.
 * finish and abandon both set closing, which turns later jobs away, and swap the queue out to fail
 * the jobs outside the lock.
 */
#include "data/nas/nas_worker.h"

#include <QTimer>
#include <QCoro/QCoroTimer>

namespace tandelo {

std::atomic<int> NasWorker::alive_ {0};

int NasWorker::alive()
{
    return alive_;
}

NasWorker::NasWorker() : state_(std::make_shared<State>())
{
    thread_ = std::thread(&NasWorker::loop, state_);
}

NasWorker::~NasWorker()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->closing = true;
    }
    state_->wake.notify_all();
    // ended is the last thing loop writes, so a join here is brief. Otherwise the thread is
    // detached, as a join would block the caller for as long as the running call is stuck.
    if (state_->ended)
        thread_.join();
    else
        thread_.detach();
}

bool NasWorker::ended() const
{
    return state_->ended;
}

void NasWorker::post(Job job)
{
    std::unique_lock lock(state_->mutex);
    if (state_->closing) {
        std::exception_ptr refusal = state_->refusal;
        lock.unlock();
        job.fail(refusal ? refusal : std::make_exception_ptr(std::runtime_error("The connection is closed.")));
        return;
    }
    state_->queue.push_back(std::move(job));
    lock.unlock();
    state_->wake.notify_one();
}

void NasWorker::loop(std::shared_ptr<State> state)
{
    std::unique_lock lock(state->mutex);
    for (;;) {
        // closing alone does not end the loop: jobs still queued run first, which is how a queue
        // left by the destructor gets finished.
        state->wake.wait(lock, [&] { return !state->queue.empty() || state->closing; });
        if (state->queue.empty())
            break;
        Job job = std::move(state->queue.front());
        state->queue.pop_front();
        // Lets abandon fail the future of a job that is stuck in run; the settled flag in submit
        // drops whichever outcome comes second.
        state->current = job.fail;
        lock.unlock();
        job.run();
        lock.lock();
        state->current = nullptr;
    }
    std::function<void()> last = std::move(state->last);
    lock.unlock();
    if (last) {
        try {
            last();
        } catch (...) {
        }
    }
    state->ended = true;
}

void NasWorker::abandon(std::exception_ptr error)
{
    std::deque<Job> waiting;
    std::function<void(std::exception_ptr)> current;
    {
        std::lock_guard lock(state_->mutex);
        state_->closing = true;
        if (!state_->refusal)
            state_->refusal = error;
        waiting.swap(state_->queue);
        current = state_->current;
    }
    state_->wake.notify_all();
    if (current)
        current(error);
    for (Job& job : waiting)
        job.fail(error);
}

QCoro::Task<bool> NasWorker::finish(const std::function<void()>& last, std::chrono::milliseconds limit,
                                    const std::exception_ptr& error)
{
    std::deque<Job> waiting;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->closing) {
            state_->closing = true;
            state_->refusal = error;
        }
        if (!state_->ended && !state_->last)
            state_->last = last;
        waiting.swap(state_->queue);
    }
    state_->wake.notify_all();
    for (Job& job : waiting)
        job.fail(error);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Each turn awaits a 10 ms timer instead of blocking, so the event loop keeps running. A limit
    // of zero skips the loop and goes straight to the check below.
    while (!state_->ended && std::chrono::steady_clock::now() < deadline) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(std::chrono::milliseconds(10));
        co_await timer;
    }
    if (state_->ended)
        co_return true;
    abandon(error);
    co_return false;
}

QCoro::Task<void> writeChunks(NasWorker& worker, NasChunks& chunks, const std::function<void(const QByteArray&)>& writePiece,
                              const std::function<void()>& finish, const std::function<void()>& abort)
{
    std::optional<QFuture<void>> writing;
    std::exception_ptr error;
    try {
        for (;;) {
            std::optional<QByteArray> chunk = co_await chunks.next();
            if (writing) {
                QFuture<void> done = *writing;
                // Cleared before the await, so that a write that fails here is not awaited again
                // in the cleanup below.
                writing.reset();
                co_await done;
            }
            if (!chunk)
                break;
            writing = worker.submit([writePiece, data = std::move(*chunk)] { writePiece(data); });
        }
        QFuture<void> finishing = worker.submit(finish);
        co_await finishing;
    } catch (...) {
        // Kept for later because a handler cannot contain co_await, which the cleanup needs.
        error = std::current_exception();
    }
    if (!error)
        co_return;
    // Still set only when fetching the next chunk failed while a write was under way.
    if (writing) {
        try {
            co_await *writing;
        } catch (...) {
        }
    }
    worker.submit([abort] {
        try {
            abort();
        } catch (...) {
        }
    });
    std::rethrow_exception(error);
}

QCoro::Task<QByteArray> takePiece(const QFuture<QByteArray>& pending, const NasOperation& operation)
{
    QByteArray piece;
    QFuture<QByteArray> waiting = pending;
    try {
        piece = co_await waiting;
    } catch (...) {
        if (operation.cancelled())
            throw NasCancelled();
        throw;
    }
    if (operation.cancelled())
        throw NasCancelled();
    co_return piece;
}

} // namespace tandelo
