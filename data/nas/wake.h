#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>
#include <utility>

namespace tandelo::detail {

// A coroutine wait on any number of signals. Wake-ups are delivered queued, so the waiting
// coroutine never resumes inside the emitting object's own signal (where it might delete it);
// a Wake destroyed with deliveries still queued ignores them. The time-out resumes directly from
// its own timer, which only this Wake owns. One coroutine waits at a time.
class Wake {
public:
    Wake() : state_(std::make_shared<State>()), context_(new QObject) {}
    ~Wake()
    {
        state_->handle = {};
        context_->deleteLater();
    }
    Wake(const Wake&) = delete;
    Wake& operator=(const Wake&) = delete;

    // Any emission of `signal` by `sender` wakes the waiter (or the next wait, if none waits).
    // Emissions are coalesced: a socket that reports every few KiB queues one delivery, not one
    // for each report.
    template <typename Sender, typename Signal> void on(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, context_, [s = state_, context = context_] { State::schedule(s, context); });
    }
    // Wakes from the event loop's next turn; safe to call from anywhere on this thread.
    void post()
    {
        QMetaObject::invokeMethod(
            context_, [s = state_] { s->fire(false); }, Qt::QueuedConnection);
    }

    struct Awaiter {
        Wake& wake;
        std::chrono::milliseconds timeout;
        bool await_ready() const noexcept { return wake.state_->fired; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            const std::shared_ptr<State>& state = wake.state_;
            state->handle = handle;
            state->timedOut = false;
            if (timeout.count() >= 0) {
                if (!wake.timer_) {
                    wake.timer_ = new QTimer(wake.context_);
                    wake.timer_->setSingleShot(true);
                    QObject::connect(wake.timer_, &QTimer::timeout, wake.context_, [s = state] { s->fire(true); });
                }
                wake.timer_->start(timeout);
            }
        }
        // True when woken, false when the time ran out.
        bool await_resume() noexcept
        {
            const std::shared_ptr<State>& state = wake.state_;
            state->fired = false;
            if (wake.timer_)
                wake.timer_->stop();
            return !std::exchange(state->timedOut, false);
        }
    };
    // Suspends until woken; a negative timeout waits without limit.
    Awaiter wait(std::chrono::milliseconds timeout = std::chrono::milliseconds(-1)) { return Awaiter{*this, timeout}; }

private:
    struct State {
        std::coroutine_handle<> handle;
        bool fired = false;
        bool timedOut = false;
        // One delivery queued at a time, however often the signals come.
        bool scheduled = false;
        static void schedule(const std::shared_ptr<State>& state, QObject* context)
        {
            if (std::exchange(state->scheduled, true))
                return;
            QMetaObject::invokeMethod(
                context,
                [s = state] {
                    s->scheduled = false;
                    s->fire(false);
                },
                Qt::QueuedConnection);
        }
        void fire(bool byTimer)
        {
            if (byTimer && !handle)
                return;
            fired = true;
            timedOut = byTimer;
            if (std::coroutine_handle<> waiting = std::exchange(handle, {}))
                waiting.resume();
        }
    };

    std::shared_ptr<State> state_;
    QObject* context_;
    QTimer* timer_ = nullptr;
};

} // namespace tandelo::detail
