#include "net/wire_reader.h"

#include "net/errors.h"
#include "net/socket_wait.h"
#include "protocol/exceptions.h"

#include <QSslSocket>

namespace tandelo {

namespace {

// Caps what Qt buffers for us, so a peer that floods the connection meets TCP back-pressure;
// 1 MiB measured fastest for file data on loopback (256 KiB and no cap were slower).
constexpr qint64 socketReadBuffer = 1024 * 1024;

qint64 bytesToWrite(QAbstractSocket* socket)
{
    qint64 pending = socket->bytesToWrite();
    if (auto* ssl = qobject_cast<QSslSocket*>(socket))
        pending += ssl->encryptedBytesToWrite();
    return pending;
}

} // namespace

WireReader::WireReader(QAbstractSocket* socket) : socket_(socket)
{
    if (socket)
        socket->setReadBufferSize(socketReadBuffer);
}

void WireReader::close()
{
    closed_ = true;
}

void WireReader::pull(qint64 limit)
{
    if (!socket_) {
        buffer_.markEnded();
        return;
    }
    const qint64 ready = socket_->bytesAvailable();
    if (ready > 0 && limit > 0)
        buffer_.append(socket_->read(std::min(ready, limit)));
    // Bytes that arrived before the peer closed are still read; only then does the stream end.
    if (socket_->bytesAvailable() == 0 && socket_->state() != QAbstractSocket::ConnectedState)
        buffer_.markEnded();
}

QCoro::Task<void> WireReader::waitForInput(qint64 limit, std::chrono::steady_clock::time_point deadline)
{
    using detail::SocketWake;
    const qsizetype before = buffer_.available();
    while (!buffer_.ended() && buffer_.available() == before) {
        const SocketWake wake =
            co_await detail::SocketWait(socket_.data(), detail::SocketWaitFor::readable, detail::remaining(deadline));
        if (closed_)
            throw ConnectionClosedException();
        pull(limit);
        if (wake == SocketWake::timedOut && buffer_.available() == before && !buffer_.ended())
            throw TimeoutException();
    }
}

QCoro::Task<ProtocolMessage> WireReader::message(qsizetype maxBytes, std::chrono::milliseconds timeout)
{
    const QByteArray bytes = co_await line(maxBytes, timeout);
    co_return ProtocolMessage::decode(bytes);
}

QCoro::Task<QByteArray> WireReader::line(qsizetype maxBytes, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (closed_)
            throw ConnectionClosedException();
        if (std::optional<QByteArray> line = buffer_.takeLine(maxBytes))
            co_return std::move(*line);
        // Never pull more than the line may still need: the rest stays in the socket for the
        // reads that follow, and an endless line costs no more memory than its limit.
        const qint64 room = std::max<qint64>(buffer_.lineRoom(maxBytes), 1);
        pull(room);
        if (buffer_.available() > 0 || buffer_.ended()) {
            if (std::optional<QByteArray> line = buffer_.takeLine(maxBytes))
                co_return std::move(*line);
        }
        co_await waitForInput(std::max<qint64>(buffer_.lineRoom(maxBytes), 1), deadline);
    }
}

QCoro::Task<QByteArray> WireReader::bytes(qint64 count, std::chrono::milliseconds timeout)
{
    WireBuffer::checkChunkSize(count);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (closed_)
            throw ConnectionClosedException();
        // File data mostly arrives with nothing buffered here: take it straight from the socket.
        if (count > 0 && buffer_.available() == 0 && socket_ && socket_->bytesAvailable() >= count)
            co_return socket_->read(count);
        const qint64 missing = count - buffer_.available();
        if (missing > 0)
            pull(missing);
        if (std::optional<QByteArray> bytes = buffer_.takeBytes(count))
            co_return std::move(*bytes);
        co_await waitForInput(count - buffer_.available(), deadline);
    }
}

QCoro::Task<qint64> WireReader::readSome(char* into, qint64 count, std::chrono::milliseconds timeout)
{
    if (count < 1)
        throw ProtocolException(QStringLiteral("Invalid chunk size."));
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (closed_)
            throw ConnectionClosedException();
        if (const qint64 taken = buffer_.takeInto(into, count); taken > 0)
            co_return taken;
        if (socket_ && socket_->bytesAvailable() > 0) {
            const qint64 read = socket_->read(into, std::min(count, socket_->bytesAvailable()));
            if (read > 0)
                co_return read;
        }
        // Notes the end of a closed socket, so that the next round throws.
        pull(count);
        if (buffer_.available() > 0 || buffer_.ended())
            continue;
        // Waits on the socket itself, so that what arrives is read straight into `into` on the
        // next round instead of being copied through the buffer first.
        detail::SocketWait readable(socket_.data(), detail::SocketWaitFor::readable, detail::remaining(deadline));
        const detail::SocketWake wake = co_await readable;
        if (closed_)
            throw ConnectionClosedException();
        if (wake == detail::SocketWake::timedOut && socket_ && socket_->bytesAvailable() == 0) {
            pull(count);
            if (!buffer_.ended())
                throw TimeoutException();
        }
    }
}

void sendControlMessage(QAbstractSocket* socket, const ProtocolMessage& message)
{
    QByteArray line = message.encode();
    line.append('\n');
    if (!socket)
        throw SocketException(QStringLiteral("Connection closed"), QAbstractSocket::RemoteHostClosedError);
    socket->write(line);
}

QCoro::Task<void> flushSocket(QAbstractSocket* socket, std::chrono::milliseconds timeout)
{
    using detail::SocketWake;
    QPointer<QAbstractSocket> guard(socket);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (!guard)
            throw SocketException(QStringLiteral("Connection closed"), QAbstractSocket::RemoteHostClosedError);
        if (guard->state() != QAbstractSocket::ConnectedState)
            throw SocketException::fromSocket(*guard);
        if (bytesToWrite(guard) == 0)
            co_return;
        const SocketWake wake =
            co_await detail::SocketWait(guard.data(), detail::SocketWaitFor::written, detail::remaining(deadline));
        if (wake == SocketWake::timedOut && guard && bytesToWrite(guard) > 0)
            throw TimeoutException();
    }
}

} // namespace tandelo
