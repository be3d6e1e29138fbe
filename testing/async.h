#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace tandelo::testing {

// How late a timer or time-out may fire on a machine with every core busy, under the sanitizers.
// A test that checks that a time-out fires bounds the wait by the time-out plus this, and makes
// whatever it tells the time-out from (a peer's own time-out, the end of its wait) come later.
inline constexpr std::chrono::milliseconds lateness{4000};

// Runs the event loop until `done` holds or `timeout` passes; returns whether it held. The loop
// sleeps between events (a tick wakes it every few milliseconds to look at `done` again, for
// conditions that no event of this process announces), so a waiting test leaves the cores to
// the tests beside it.
inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (clock.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

namespace detail {

template <typename T> struct TaskOutcome {
    std::optional<T> result;
    std::exception_ptr error;
    bool finished = false;
};

template <> struct TaskOutcome<void> {
    std::exception_ptr error;
    bool finished = false;
};

// The task and its outcome live in this coroutine's own frame and a shared block, not on the
// caller's stack: a task that outlives runTask's time-out still finishes into valid memory.
template <typename T> QCoro::Task<void> runInto(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->result.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
}

template <typename T> std::shared_ptr<TaskOutcome<T>> runToEnd(QCoro::Task<T> task, std::chrono::milliseconds timeout)
{
    auto outcome = std::make_shared<TaskOutcome<T>>();
    QCoro::Task<void> running = runInto(std::move(task), outcome);
    if (!waitUntil([&] { return outcome->finished; }, timeout))
        throw std::runtime_error("task did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return outcome;
}

} // namespace detail

// Runs a task on the event loop to its end and returns its result; its exception is rethrown.
// A task that does not end within `timeout` fails the calling test with std::runtime_error.
template <typename T> T runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    return std::move(*detail::runToEnd(std::move(task), timeout)->result);
}

inline void runTask(QCoro::Task<void> task, std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    detail::runToEnd(std::move(task), timeout);
}

} // namespace tandelo::testing
