/*
 * Writes and reads the length-prefixed frames of the hand-off. Both encoders go through frame(),
 * and FrameReader gathers bytes in buffer_ until a header and then its whole body are there,
 * however the socket cuts them. A token frame is taken out and reading goes on; a paths frame or a
 * refusal settles the state, after which feed() ignores its input.
 */
#include "runner/handoff_frame.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace tandelo::handoff {

namespace {

// The tag must have at least four characters; its terminator is not sent.
QByteArray frame(const char* tag, const QByteArray& body)
{
    QByteArray out(tag, 4);
    char length[4];
    qToLittleEndian<std::uint32_t>(std::uint32_t(body.size()), length);
    out.append(length, 4);
    out.append(body);
    return out;
}

} // namespace

QByteArray encodePaths(const QStringList& paths)
{
    QByteArray body;
    for (const QString& path : paths) {
        for (const QChar c : path) {
            body.append(char(c.unicode() & 0xff));
            body.append(char(c.unicode() >> 8));
        }
        body.append(2, '\0');
    }
    return frame(pathsTag, body);
}

QByteArray encodeToken(const QString& token)
{
    return frame(tokenTag, token.toUtf8());
}

QStringList decodePaths(QByteArrayView body)
{
    const qsizetype units = body.size() / 2;
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(body.data() + 2 * i));
    QStringList entries;
    qsizetype start = 0;
    // start moves past each terminator, so a tail without one never becomes an entry.
    for (qsizetype end = text.indexOf(QChar(0)); end >= 0; end = text.indexOf(QChar(0), start)) {
        const QStringView entry = QStringView(text).sliced(start, end - start);
        if (!entry.isEmpty() && entry.isValidUtf16())
            entries.append(entry.toString());
        start = end + 1;
    }
    return entries;
}

FrameReader::State FrameReader::refuse(QString why)
{
    refusal_ = std::move(why);
    buffer_.clear();
    return state_ = State::refused;
}

FrameReader::State FrameReader::feed(QByteArrayView bytes)
{
    if (state_ != State::reading)
        return state_;
    buffer_.append(bytes);
    while (buffer_.size() >= headerSize) {
        const bool paths = std::memcmp(buffer_.constData(), pathsTag, 4) == 0;
        const bool token = std::memcmp(buffer_.constData(), tokenTag, 4) == 0;
        if (!paths && !(token && !sawToken_))
            return refuse(QStringLiteral("unexpected frame tag"));
        const std::uint32_t length = qFromLittleEndian<std::uint32_t>(buffer_.constData() + 4);
        // Judged from the header alone, so a body over the limit is refused without waiting for
        // it.
        if (length > (paths ? maxPathsBody : maxTokenBody))
            return refuse(QStringLiteral("frame of %1 bytes is over the limit").arg(length));
        if (buffer_.size() < headerSize + qsizetype(length))
            return state_;
        const QByteArrayView body = QByteArrayView(buffer_).sliced(headerSize, length);
        if (paths) {
            paths_ = decodePaths(body);
            buffer_.clear();
            return state_ = State::complete;
        }
        // Stateless makes a sequence cut off at the end of the body an error too.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(body);
        if (!utf8.hasError())
            token_ = decoded;
        // Set for an undecodable token as well: the token is dropped, yet a second token frame is
        // still refused.
        sawToken_ = true;
        // body is a view into buffer_, so the frame may go only after it was decoded.
        buffer_.remove(0, headerSize + length);
    }
    return state_;
}

} // namespace tandelo::handoff
