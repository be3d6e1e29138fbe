#pragma once

#include "protocol/message.h"

#include <QByteArray>

#include <optional>

namespace tandelo {

// The control framing over one connection's incoming bytes, without any I/O: a message is one
// envelope followed by 0x0A; raw file bytes follow in counts both sides know. Bytes are consumed
// strictly in order, so whatever follows a message in the same chunk stays for the next read.
// The coroutine WireReader feeds it from a socket; the fuzz target drives it directly.
class WireBuffer {
public:
    static constexpr qsizetype defaultMaxBytes = 1048576;
    static constexpr qint64 maxChunkBytes = 65536;

    void append(const QByteArray& chunk);
    // No more bytes will arrive.
    void markEnded() { ended_ = true; }
    bool ended() const { return ended_; }
    qsizetype available() const { return data_.size() - pos_; }

    // The next line without its 0x0A, or none while more input is needed. Throws ProtocolException
    // "Message too large." when more than `maxBytes` bytes come before the 0x0A (exactly
    // `maxBytes` pass), ConnectionClosedException when the input ended inside the line.
    std::optional<QByteArray> takeLine(qsizetype maxBytes);
    // takeLine, decoded as an envelope (its ProtocolException on failure).
    std::optional<ProtocolMessage> takeMessage(qsizetype maxBytes = defaultMaxBytes);

    // Exactly `count` bytes, or none while more input is needed. Throws ProtocolException
    // "Invalid chunk size." outside 0..65,536 and ConnectionClosedException when the input ended
    // first.
    std::optional<QByteArray> takeBytes(qint64 count);
    static void checkChunkSize(qint64 count);
    // Copies up to `count` buffered bytes to `into` and returns how many; 0 while none is
    // buffered. Throws ConnectionClosedException when none is buffered and the input ended.
    qint64 takeInto(char* into, qint64 count);

    // How many more bytes a pending takeLine may still need before it must fail; used by the
    // reader to pull no more than that from the socket.
    qsizetype lineRoom(qsizetype maxBytes) const;

private:
    void compact();

    QByteArray data_;
    qsizetype pos_ = 0;     // next unread byte
    qsizetype scanned_ = 0; // bytes after pos_ already known to hold no 0x0A
    bool ended_ = false;
};

} // namespace tandelo
