/*
 * Cuts a growing byte buffer into lines, messages and counted blocks. Successful reads advance
 * pos_ and reset scanned_, which is counted from pos_; a read that lacks input consumes nothing,
 * so the caller can append more and repeat it.
 */
#include "net/wire_buffer.h"

#include <cstring>

#include "protocol/exceptions.h"

namespace tandelo {

void WireBuffer::append(const QByteArray& chunk)
{
    if (chunk.isEmpty())
        return;
    compact();
    data_.append(chunk);
}

void WireBuffer::compact()
{
    // Dropping consumed bytes only once they are the larger part keeps appends linear overall.
    if (pos_ > 0 && (pos_ == data_.size() || pos_ >= 65536) && pos_ * 2 >= data_.size()) {
        // With 70,000 bytes read out of 100,000 the front is dropped; out of 200,000 it stays. The
        // value of scanned_ remains right because it is relative to pos_.
        data_.remove(0, pos_);
        pos_ = 0;
    }
}

qsizetype WireBuffer::lineRoom(qsizetype maxBytes) const
{
    // Up to maxBytes of content plus its 0x0A.
    const qsizetype need = maxBytes + 1 - available();
    return need > 0 ? need : 0;
}

std::optional<QByteArray> WireBuffer::takeLine(qsizetype maxBytes)
{
    if (maxBytes < 0)
        maxBytes = 0;
    const qsizetype window = std::min(available(), maxBytes + 1);
    const char* begin = data_.constData() + pos_;
    // The search resumes after the bytes already checked, so a line arriving in many small chunks
    // is not scanned from its start each time.
    const void* found = scanned_ < window ? std::memchr(begin + scanned_, '\n', size_t(window - scanned_)) : nullptr;
    if (found) {
        const qsizetype length = static_cast<const char*>(found) - begin;
        QByteArray line(begin, length);
        pos_ += length + 1;
        scanned_ = 0;
        return line;
    }
    scanned_ = window;
    // The window is one byte larger than the limit. With a limit of 4, "abcd" and its 0x0A pass,
    // while five bytes without one fail, even if the input has ended.
    if (window > maxBytes)
        throw ProtocolException(QStringLiteral("Message too large."));
    if (ended_)
        throw ConnectionClosedException();
    return std::nullopt;
}

std::optional<ProtocolMessage> WireBuffer::takeMessage(qsizetype maxBytes)
{
    std::optional<QByteArray> line = takeLine(maxBytes);
    if (!line)
        return std::nullopt;
    return ProtocolMessage::decode(*line);
}

void WireBuffer::checkChunkSize(qint64 count)
{
    if (count < 0 || count > maxChunkBytes)
        throw ProtocolException(QStringLiteral("Invalid chunk size."));
}

std::optional<QByteArray> WireBuffer::takeBytes(qint64 count)
{
    checkChunkSize(count);
    if (count == 0)
        return QByteArray();
    if (available() < count) {
        if (ended_)
            throw ConnectionClosedException();
        return std::nullopt;
    }
    QByteArray bytes(data_.constData() + pos_, qsizetype(count));
    pos_ += qsizetype(count);
    scanned_ = 0;
    return bytes;
}

qint64 WireBuffer::takeInto(char* into, qint64 count)
{
    const qint64 taken = std::min<qint64>(count, available());
    // A count of 0 returns 0 even after the end of input.
    if (taken <= 0) {
        if (ended_ && count > 0)
            throw ConnectionClosedException();
        return 0;
    }
    std::memcpy(into, data_.constData() + pos_, size_t(taken));
    pos_ += qsizetype(taken);
    scanned_ = 0;
    return taken;
}

} // namespace tandelo
