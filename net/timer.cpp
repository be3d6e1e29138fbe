/*
 * Provides one-shot timers in two kinds: real ones on top of QTimer, and manual ones that fire
 * only when a test advances a virtual clock. Callers get either through a TimerFactory, and
 * destroying the returned object cancels the timer. Manual handles and their factory share one
 * state with ManualTimers.
 */
#include "net/timer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tandelo {

namespace {

class QtOneShotTimer final : public OneShotTimer {
public:
    QtOneShotTimer(std::chrono::milliseconds delay, std::function<void()> fire) : timer_(new QTimer)
    {
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        // The timer is also the context object, so the callback's connection ends with it.
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(fire));
        timer_->start(delay);
    }

    ~QtOneShotTimer() override
    {
        // Deferred: the owner may drop the timer from inside its own timeout.
        if (timer_) {
            timer_->stop();
            timer_->disconnect();
            timer_->deleteLater();
        }
    }

private:
    QPointer<QTimer> timer_;
};

class ManualOneShotTimer final : public OneShotTimer {
public:
    using Key = std::pair<std::chrono::milliseconds, long long>;
    // Holds the state weakly, so a handle that outlives it cancels nothing and does not keep it
    // alive.
    template <typename State>
    ManualOneShotTimer(const std::shared_ptr<State>& state, Key key)
        : cancel_([weak = std::weak_ptr<State>(state), key] {
              if (auto s = weak.lock())
                  s->timers.erase(key);
          })
    {
    }
    ~ManualOneShotTimer() override { cancel_(); }

private:
    std::function<void()> cancel_;
};

} // namespace

TimerFactory systemTimers()
{
    return [](std::chrono::milliseconds delay, std::function<void()> fire) -> std::unique_ptr<OneShotTimer> {
        return std::make_unique<QtOneShotTimer>(delay, std::move(fire));
    };
}

ManualTimers::ManualTimers() : state_(std::make_shared<State>()) {}

TimerFactory ManualTimers::factory()
{
    return
        [state = state_](std::chrono::milliseconds delay, std::function<void()> fire) -> std::unique_ptr<OneShotTimer> {
            // The id keeps timers due at the same moment apart and orders them by creation.
            ManualOneShotTimer::Key key{state->now + delay, state->nextId++};
            state->timers.emplace(key, std::move(fire));
            return std::make_unique<ManualOneShotTimer>(state, key);
        };
}

void ManualTimers::advance(std::chrono::milliseconds step)
{
    const auto target = state_->now + step;
    // Looks up the earliest timer anew each round, so timers started by a callback still fire if
    // due. From 0, with a timer at 10 whose callback starts another for 10 later, advance(25)
    // fires at 10 and 20 and ends at 25.
    while (!state_->timers.empty() && state_->timers.begin()->first.first <= target) {
        auto first = state_->timers.begin();
        state_->now = first->first.first;
        // Taken out and erased before the call, because the callback may add timers or destroy its
        // own handle, whose erase then finds nothing.
        auto fire = std::move(first->second);
        state_->timers.erase(first);
        fire();
    }
    state_->now = target;
}

std::chrono::milliseconds ManualTimers::now() const
{
    return state_->now;
}

int ManualTimers::pending() const
{
    return int(state_->timers.size());
}

} // namespace tandelo
