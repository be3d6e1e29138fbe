#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>

namespace tandelo::detail {

enum class SocketWake { signalled, timedOut, gone };
enum class SocketWaitFor { readable, written, connected, encrypted };

// Suspends until the socket signals progress of the kind asked for, changes state, reports an
// error or dies, or until `timeout` passes. Unlike waiting on one signal, this never hangs when
// the socket is destroyed first. The caller re-checks the socket's state after every wake.
class SocketWait {
public:
    SocketWait(QAbstractSocket* socket, SocketWaitFor what, std::chrono::milliseconds timeout)
        : socket_(socket), what_(what), timeout_(timeout)
    {
    }

    bool await_ready() const noexcept { return socket_.isNull() || timeout_.count() <= 0; }
    void await_suspend(std::coroutine_handle<> handle);
    SocketWake await_resume() const noexcept
    {
        if (!state_)
            return socket_.isNull() ? SocketWake::gone : SocketWake::timedOut;
        return state_->result;
    }

private:
    struct State {
        std::coroutine_handle<> handle;
        QObject* guard = nullptr;
        bool done = false;
        SocketWake result = SocketWake::timedOut;
    };

    QPointer<QAbstractSocket> socket_;
    SocketWaitFor what_;
    std::chrono::milliseconds timeout_;
    std::shared_ptr<State> state_;
};

// Time left until `deadline`, never negative.
inline std::chrono::milliseconds remaining(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

} // namespace tandelo::detail
