#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace tandelo {

// Runs blocking work (file copies, hashing) on a thread pool (the global one unless given) and resumes the awaiting
// coroutine on its event loop with the result; an exception of the work is rethrown there
// unchanged (QFuture would only carry QException subclasses). g++ 12 destroys temporaries of a
// co_await expression twice, so callers keep the work in a local before awaiting.
template <typename F>
auto runOffLoop(F work, QThreadPool* pool = QThreadPool::globalInstance()) -> QCoro::Task<std::invoke_result_t<F&>>
{
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        auto job = [work = std::move(work)]() mutable {
            try {
                work();
                return std::exception_ptr();
            } catch (...) {
                return std::current_exception();
            }
        };
        auto future = QtConcurrent::run(pool, std::move(job));
        std::exception_ptr error = co_await future;
        if (error)
            std::rethrow_exception(error);
    } else {
        struct Outcome {
            std::optional<R> value;
            std::exception_ptr error;
        };
        auto job = [work = std::move(work)]() mutable {
            Outcome result;
            try {
                result.value.emplace(work());
            } catch (...) {
                result.error = std::current_exception();
            }
            return result;
        };
        auto future = QtConcurrent::run(pool, std::move(job));
        Outcome outcome = co_await future;
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        R value = std::move(*outcome.value);
        co_return value;
    }
}

} // namespace tandelo
