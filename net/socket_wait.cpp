#include "net/socket_wait.h"

#include <QCoreApplication>
#include <QSslSocket>

namespace tandelo::detail {

void SocketWait::await_suspend(std::coroutine_handle<> handle)
{
    state_ = std::make_shared<State>();
    state_->handle = handle;
    state_->guard = new QObject();
    std::weak_ptr<State> weak = state_;
    auto wake = [weak](SocketWake result) {
        const auto state = weak.lock();
        if (!state || state->done)
            return;
        state->done = true;
        state->result = result;
        state->guard->deleteLater();
        // Resumed from the event loop, not inside the socket's signal: QSslSocket reports a state
        // change before the error that caused it, and the waiter must see both.
        const std::coroutine_handle<> handle = state->handle;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    };
    QObject* guard = state_->guard;
    QAbstractSocket* socket = socket_.data();
    QObject::connect(socket, &QObject::destroyed, guard, [wake] { wake(SocketWake::gone); });
    QObject::connect(socket, &QAbstractSocket::stateChanged, guard, [wake] { wake(SocketWake::signalled); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, guard, [wake] { wake(SocketWake::signalled); });
    QObject::connect(socket, &QAbstractSocket::readChannelFinished, guard, [wake] { wake(SocketWake::signalled); });
    auto* ssl = qobject_cast<QSslSocket*>(socket);
    switch (what_) {
    case SocketWaitFor::readable:
        QObject::connect(socket, &QIODevice::readyRead, guard, [wake] { wake(SocketWake::signalled); });
        break;
    case SocketWaitFor::written:
        QObject::connect(socket, &QIODevice::bytesWritten, guard, [wake] { wake(SocketWake::signalled); });
        if (ssl)
            QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, guard, [wake] { wake(SocketWake::signalled); });
        break;
    case SocketWaitFor::connected:
        QObject::connect(socket, &QAbstractSocket::connected, guard, [wake] { wake(SocketWake::signalled); });
        break;
    case SocketWaitFor::encrypted:
        if (ssl) {
            QObject::connect(ssl, &QSslSocket::encrypted, guard, [wake] { wake(SocketWake::signalled); });
            QObject::connect(ssl, &QSslSocket::handshakeInterruptedOnError, guard,
                             [wake] { wake(SocketWake::signalled); });
        }
        break;
    }
    QTimer::singleShot(timeout_, guard, [wake] { wake(SocketWake::timedOut); });
}

} // namespace tandelo::detail
