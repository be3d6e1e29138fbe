#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace tandelo {

// A value that one side completes and a coroutine awaits. The waiter resumes on a later turn
// of the event loop, never inside complete(), so completing never re-enters the waiter.
template <typename T> class Completion {
public:
    Completion() : state_(std::make_shared<State>()) {}

    // Only the first completion counts.
    void complete(T value) const
    {
        if (state_->value)
            return;
        state_->value.emplace(std::move(value));
        if (auto waiter = std::exchange(state_->waiter, {})) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        }
    }
    bool isComplete() const { return state_->value.has_value(); }

    bool await_ready() const noexcept { return state_->value.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) const noexcept { state_->waiter = waiter; }
    T await_resume() const { return std::move(*state_->value); }

private:
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };
    std::shared_ptr<State> state_;
};

} // namespace tandelo
