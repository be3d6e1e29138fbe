#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <chrono>
#include <coroutine>
#include <functional>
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
    // Progress of the kind asked for wakes only once `until` holds; a change of state, an error,
    // the socket's end or the timeout still wake at once.
    SocketWait(QAbstractSocket* socket, SocketWaitFor what, std::chrono::milliseconds timeout,
               std::function<bool()> until)
        : socket_(socket), what_(what), timeout_(timeout), until_(std::move(until))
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
    // The connections and the timer live as long as the wait and are dropped at its first wake,
    // so a wait costs no objects of its own beyond this one and a single posted resume.
    struct State {
        std::coroutine_handle<> handle;
        std::array<QMetaObject::Connection, 7> connections;
        QTimer timer;
        bool done = false;
        SocketWake result = SocketWake::timedOut;

        void disconnectAll()
        {
            for (QMetaObject::Connection& connection : connections)
                QObject::disconnect(connection);
        }
        ~State() { disconnectAll(); }
    };

    QPointer<QAbstractSocket> socket_;
    SocketWaitFor what_;
    std::chrono::milliseconds timeout_;
    std::function<bool()> until_;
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
