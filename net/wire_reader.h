#pragma once

#include "net/wire_buffer.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QPointer>
#include <QCoro/QCoroTask>

#include <chrono>

namespace tandelo {

// Reads control messages and raw file bytes from one connection. Every read takes a deadline:
// when it passes, TimeoutException; when the socket closes, is aborted or dies first,
// ConnectionClosedException. After any failure the connection is not usable; the caller closes the
// reader and destroys the socket. Reads are strictly sequential; the reader does not own the socket.
class WireReader {
public:
    static constexpr qsizetype defaultMaxBytes = WireBuffer::defaultMaxBytes;

    explicit WireReader(QAbstractSocket* socket);
    WireReader(const WireReader&) = delete;
    WireReader& operator=(const WireReader&) = delete;

    // The next message; ProtocolException "Message too large." beyond `maxBytes` bytes.
    QCoro::Task<ProtocolMessage> message(qsizetype maxBytes, std::chrono::milliseconds timeout);
    // The next line without its 0x0A, undecoded; ProtocolException "Message too large." beyond
    // `maxBytes` bytes.
    QCoro::Task<QByteArray> line(qsizetype maxBytes, std::chrono::milliseconds timeout);
    // Exactly `count` bytes (0..65,536; else ProtocolException "Invalid chunk size.").
    QCoro::Task<QByteArray> bytes(qint64 count, std::chrono::milliseconds timeout);
    // Between 1 and `count` (at least 1) raw bytes written straight to `into`, as many as have
    // arrived; waits until `timeout` for the first. Bulk file data takes this path: no copy of
    // its own and no allocation per read.
    QCoro::Task<qint64> readSome(char* into, qint64 count, std::chrono::milliseconds timeout);
    // Stops reading: later reads fail with ConnectionClosedException. The socket is not closed.
    void close();
    bool isClosed() const { return closed_; }

    // Bytes received and not consumed yet.
    qsizetype buffered() const { return buffer_.available(); }

private:
    // Moves what the socket holds (at most `limit` bytes) into the buffer; notes the end of the
    // stream when the socket is gone.
    void pull(qint64 limit);
    // Waits for more input until `deadline`; throws TimeoutException.
    QCoro::Task<void> waitForInput(qint64 limit, std::chrono::steady_clock::time_point deadline);

    QPointer<QAbstractSocket> socket_;
    WireBuffer buffer_;
    bool closed_ = false;
};

// Queues one message and its 0x0A on the socket; does not flush. ProtocolException "Message too
// large." when the envelope exceeds 1 MiB.
void sendControlMessage(QAbstractSocket* socket, const ProtocolMessage& message);

// Waits until every queued byte (plain and encrypted) has left for the network.
// TimeoutException when `timeout` passes first, SocketException when the connection is lost.
QCoro::Task<void> flushSocket(QAbstractSocket* socket, std::chrono::milliseconds timeout);

} // namespace tandelo
