#pragma once

#include "data/nas/nas_connection.h"

#include <QFuture>
#include <QPromise>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace tandelo {

// One thread that runs the blocking library calls of one connection, one at a time and in the
// order they were asked for, while the event loop awaits their results. A thread that is stuck
// in a call can be given up: every call still waiting then fails at once, and the thread ends
// by itself when its call returns, taking the objects its jobs hold with it.
//
// Await the futures as named variables, and pass coroutines named objects by reference: g++ 12
// destroys some temporaries and by-value arguments of a co_await expression twice (a lambda's
// captured shared_ptr, for one).
class NasWorker {
public:
    NasWorker();
    // Gives the thread up if it is still running (it finishes its queue on its own).
    ~NasWorker();
    NasWorker(const NasWorker&) = delete;
    NasWorker& operator=(const NasWorker&) = delete;

    // Runs `work` on the thread; the future holds its result or its exception. After `abandon`
    // (or once the worker was ended) the future fails with the error given there. Dropping the
    // future does not stop the work.
    template <typename F> auto submit(F work) -> QFuture<std::invoke_result_t<F>>
    {
        using R = std::invoke_result_t<F>;
        auto promise = std::make_shared<QPromise<R>>();
        auto settled = std::make_shared<std::atomic<bool>>(false);
        promise->start();
        QFuture<R> future = promise->future();
        Job job;
        job.run = [promise, settled, work = std::move(work)]() mutable {
            std::exception_ptr error;
            if constexpr (std::is_void_v<R>) {
                try {
                    work();
                } catch (...) {
                    error = std::current_exception();
                }
                if (!settled->exchange(true)) {
                    if (error)
                        promise->setException(error);
                    promise->finish();
                }
            } else {
                std::optional<R> result;
                try {
                    result.emplace(work());
                } catch (...) {
                    error = std::current_exception();
                }
                if (!settled->exchange(true)) {
                    if (error)
                        promise->setException(error);
                    else
                        promise->addResult(std::move(*result));
                    promise->finish();
                }
            }
        };
        job.fail = [promise, settled](std::exception_ptr error) {
            if (!settled->exchange(true)) {
                promise->setException(error);
                promise->finish();
            }
        };
        post(std::move(job));
        return future;
    }

    // Ends the worker: calls not yet begun fail with `error`, and `last` runs after the call
    // that is running, if any; no call is taken after it. Waits at most `limit` for the thread to get there; then gives
    // it up, failing every call still waiting with `error`. Returns whether the thread ended in time.
    QCoro::Task<bool> finish(const std::function<void()>& last, std::chrono::milliseconds limit,
                             const std::exception_ptr& error);

    // Fails every call still waiting with `error` and takes no more calls (they fail with it
    // too); the thread runs the job it is in and the `last` job, if any, and ends.
    void abandon(std::exception_ptr error);

    bool ended() const;
    // Workers of this process whose thread or whose end has not finished yet (tests wait for
    // them to go before the process ends).
    static int alive();

private:
    struct Job {
        std::function<void()> run;
        std::function<void(std::exception_ptr)> fail;
    };
    struct State {
        State() { ++alive_; }
        ~State() { --alive_; }
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Job> queue;
        std::function<void(std::exception_ptr)> current;
        std::function<void()> last;
        bool closing = false;
        std::exception_ptr refusal;
        std::atomic<bool> ended{false};
    };
    void post(Job job);
    static void loop(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    std::thread thread_;
    static std::atomic<int> alive_;
};

// Writes every chunk with `writePiece` on the worker, taking the next chunk while the worker
// writes the last, then runs `finish` there. On a failure (of a chunk or a write) it waits for
// the write under way, runs `abort` on the worker (its own failure ignored) and rethrows.
QCoro::Task<void> writeChunks(NasWorker& worker, NasChunks& chunks,
                              const std::function<void(const QByteArray&)>& writePiece,
                              const std::function<void()>& finish, const std::function<void()>& abort);

// The piece that `pending` brings; a failure while `operation` is cancelled (the cancel broke
// the connection) and a cancel seen after it are NasCancelled.
QCoro::Task<QByteArray> takePiece(const QFuture<QByteArray>& pending, const NasOperation& operation);

// The worker and the session of a connection on a blocking library, shared by the connection
// and its streams: every call of the session runs on the worker, one at a time.
template <typename Session> struct NasWorkerCore {
    explicit NasWorkerCore(std::shared_ptr<Session> s) : session(std::move(s)) {}

    NasWorker worker;
    std::shared_ptr<Session> session;
    std::shared_ptr<std::atomic<bool>> closed = std::make_shared<std::atomic<bool>>(false);

    // Runs `work(session)` on the worker.
    template <typename F> auto call(F work)
    {
        return worker.submit([session = session, work = std::move(work)]() mutable { return work(*session); });
    }

    // Closes the session's open file on the worker, whatever it answers.
    QFuture<void> closeFileQuietly()
    {
        return worker.submit([session = session] {
            try {
                session->closeFile();
            } catch (...) {
            }
        });
    }

    // The first close of `core` ends its session on the worker, after the call that runs now; a
    // call stuck on a silent server is given up after `limit`, every call still waiting fails
    // with `error`, and the worker frees the session when its call returns. False when the core
    // was closed before.
    static bool close(const std::shared_ptr<NasWorkerCore>& core, std::chrono::milliseconds limit,
                      const std::exception_ptr& error)
    {
        if (!core || core->closed->exchange(true))
            return false;
        ending(core, limit, error);
        return true;
    }

    // Writes every chunk to the file that `opening` opens, through the session's write, and
    // closes it (see writeChunks).
    QCoro::Task<void> writeOpened(const QFuture<void>& opening, NasChunks& chunks)
    {
        const std::shared_ptr<Session> held = session;
        QFuture<void> opened = opening;
        co_await opened;
        const std::function<void(const QByteArray&)> writePiece = [held](const QByteArray& data) {
            held->write(data.constData(), data.size());
        };
        const std::function<void()> closing = [held] { held->closeFile(); };
        co_await writeChunks(worker, chunks, writePiece, closing, closing);
    }

private:
    static QCoro::Task<void> ending(std::shared_ptr<NasWorkerCore> core, std::chrono::milliseconds limit,
                                    std::exception_ptr error)
    {
        try {
            std::function<void()> last = [session = core->session] { session->end(); };
            co_await core->worker.finish(last, limit, error);
        } catch (...) {
        }
    }
};

} // namespace tandelo
