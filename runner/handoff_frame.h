#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tandelo::handoff {

// What a second start of the program sends to the running one over its local socket: an optional
// activation frame ("TNDT", the desktop's activation token as UTF-8) and then one paths frame
// ("TNDL", the UTF-16LE paths, each followed by U+0000). A frame is its four-byte tag, the
// length of its body as a 32-bit little-endian number, and the body. The running program answers
// the paths frame with one acknowledgement byte once it has taken the paths in.
inline constexpr char pathsTag[] = "TNDL";
inline constexpr char tokenTag[] = "TNDT";
inline constexpr char acknowledgement = 0x06;
inline constexpr qsizetype headerSize = 8;
// Far above what a command line can carry (2 MiB of arguments, twice that as UTF-16).
inline constexpr std::uint32_t maxPathsBody = 8u << 20;
inline constexpr std::uint32_t maxTokenBody = 4096;

QByteArray encodePaths(const QStringList& paths);
QByteArray encodeToken(const QString& token);

// The entries of a paths body: the 16-bit units of the body (an odd last byte is ignored) are
// cut at each U+0000, and what follows the last U+0000 is ignored. Empty entries and entries
// that are not valid UTF-16 (a lone surrogate) are left out, so that one bad argument does not
// stand in the batch as an empty path.
QStringList decodePaths(QByteArrayView body);

// Reads the frames of one connection as its bytes arrive.
class FrameReader {
public:
    enum class State { reading, complete, refused };

    // Takes the next bytes; bytes after the paths frame are left unread.
    State feed(QByteArrayView bytes);
    State state() const { return state_; }
    // Why the connection was refused: a foreign tag or a body over its limit.
    const QString& refusal() const { return refusal_; }
    // Once complete.
    const QStringList& paths() const { return paths_; }
    const QString& token() const { return token_; }

private:
    State refuse(QString why);

    State state_ = State::reading;
    QByteArray buffer_;
    QStringList paths_;
    QString token_;
    QString refusal_;
    bool sawToken_ = false;
};

} // namespace tandelo::handoff
