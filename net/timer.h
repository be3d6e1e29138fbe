#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace tandelo {

// A one-shot timer; destroying it cancels it (also from inside its own callback).
class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
};

// Calls `fire` once after `delay` on the event loop, unless the returned timer is destroyed first.
using TimerFactory =
    std::function<std::unique_ptr<OneShotTimer>(std::chrono::milliseconds delay, std::function<void()> fire)>;

// Timers backed by QTimer on the calling thread's event loop.
TimerFactory systemTimers();

// A clock that only moves when told to: rules of 60 s or 300 s run in microseconds in tests.
// Timers fire in order of their due time; a callback may start or cancel other timers.
class ManualTimers {
public:
    ManualTimers();

    TimerFactory factory();

    // Moves the clock forward by `step`, firing every timer that falls due on the way.
    void advance(std::chrono::milliseconds step);
    std::chrono::milliseconds now() const;
    // Timers started and neither fired nor cancelled.
    int pending() const;

private:
    struct State {
        std::chrono::milliseconds now{0};
        long long nextId = 0;
        // Keyed by (due time, start order): equal due times fire in the order they were started.
        std::map<std::pair<std::chrono::milliseconds, long long>, std::function<void()>> timers;
    };
    std::shared_ptr<State> state_;
};

} // namespace tandelo
