#include "net/socket_wait.h"

#include <QCoreApplication>
#include <QSslSocket>

namespace tandelo::detail {

void SocketWait::await_suspend(std::coroutine_handle<> handle)
{
    state_ = std::make_shared<State>();
    state_->handle = handle;
    std::weak_ptr<State> weak = state_;
    auto wake = [weak](SocketWake result) {
        const auto state = weak.lock();
        if (!state || state->done)
            return;
        state->done = true;
        state->result = result;
        state->disconnectAll();
        state->timer.stop();
        // Resumed from the event loop, not inside the socket's signal: QSslSocket reports a state
        // change before the error that caused it, and the waiter must see both.
        const std::coroutine_handle<> handle = state->handle;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    };
    // Progress wakes only once the caller's condition holds, so a wait for a drained buffer
    // costs one resume, not one for each write the socket makes on the way.
    auto progress = [wake, until = until_] {
        if (!until || until())
            wake(SocketWake::signalled);
    };
    QAbstractSocket* socket = socket_.data();
    auto& c = state_->connections;
    c[0] = QObject::connect(socket, &QObject::destroyed, [wake] { wake(SocketWake::gone); });
    c[1] = QObject::connect(socket, &QAbstractSocket::stateChanged, [wake] { wake(SocketWake::signalled); });
    c[2] = QObject::connect(socket, &QAbstractSocket::errorOccurred, [wake] { wake(SocketWake::signalled); });
    c[3] = QObject::connect(socket, &QAbstractSocket::readChannelFinished, [wake] { wake(SocketWake::signalled); });
    auto* ssl = qobject_cast<QSslSocket*>(socket);
    switch (what_) {
    case SocketWaitFor::readable:
        c[4] = QObject::connect(socket, &QIODevice::readyRead, progress);
        break;
    case SocketWaitFor::written:
        c[4] = QObject::connect(socket, &QIODevice::bytesWritten, progress);
        if (ssl)
            c[5] = QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, progress);
        break;
    case SocketWaitFor::connected:
        c[4] = QObject::connect(socket, &QAbstractSocket::connected, [wake] { wake(SocketWake::signalled); });
        break;
    case SocketWaitFor::encrypted:
        if (ssl) {
            c[4] = QObject::connect(ssl, &QSslSocket::encrypted, [wake] { wake(SocketWake::signalled); });
            c[5] = QObject::connect(ssl, &QSslSocket::handshakeInterruptedOnError,
                                    [wake] { wake(SocketWake::signalled); });
        }
        break;
    }
    state_->timer.setSingleShot(true);
    // As QTimer::singleShot chooses: short waits are timed precisely.
    state_->timer.setTimerType(timeout_ < std::chrono::seconds(2) ? Qt::PreciseTimer : Qt::CoarseTimer);
    c[6] = QObject::connect(&state_->timer, &QTimer::timeout, [wake] { wake(SocketWake::timedOut); });
    state_->timer.start(timeout_);
}

} // namespace tandelo::detail
