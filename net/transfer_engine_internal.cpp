#include "net/transfer_engine_internal.h"

#include "net/socket_wait.h"
#include "protocol/exceptions.h"

#include <QRegularExpression>

#include <openssl/rand.h>

#include <fcntl.h>
#include <unistd.h>

namespace tandelo::engine_detail {

TransferSession newSession(const QString& id, TransferDirection direction, const DeviceDescriptor& peer,
                           const TransferManifest& manifest, TransferState state, qint64 bytes, const QDateTime& at)
{
    return TransferSession(id, direction, peer, manifest, state, bytes, 0.0, std::nullopt, {}, at);
}

TransferSession withState(const TransferSession& session, TransferState state, const std::optional<QString>& error,
                          const std::optional<QStringList>& savedPaths)
{
    SessionChanges changes;
    changes.state = state;
    changes.error = error;
    changes.savedPaths = savedPaths;
    return session.copyWith(changes);
}

TransferSession withProgress(const TransferSession& session, qint64 bytes, double rate)
{
    SessionChanges changes;
    changes.bytesTransferred = bytes;
    changes.bytesPerSecond = rate;
    return session.copyWith(changes);
}

TransferSession withBytes(const TransferSession& session, qint64 bytes)
{
    SessionChanges changes;
    changes.bytesTransferred = bytes;
    return session.copyWith(changes);
}

QString newId()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("secure random source failed");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

bool isTransferId(const QString& text)
{
    if (text.size() != 32)
        return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QString isoTime(const QDateTime& time)
{
    return time.toString(Qt::ISODateWithMs);
}

QDateTime parseIsoTime(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    return time;
}

QByteArray dump(const Json& value)
{
    return dumpCompact(value, QStringLiteral("Invalid UTF-8 in stored text."));
}

std::optional<std::vector<Json>> readArrayPrefix(const QByteArray& bytes)
{
    if (const auto whole = parseStrictJson(bytes)) {
        if (!whole->is_array())
            return std::nullopt;
        return std::vector<Json>(whole->begin(), whole->end());
    }
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    qsizetype i = 0;
    while (i < bytes.size() && space(bytes[i]))
        ++i;
    if (i >= bytes.size() || bytes[i] != '[')
        return std::nullopt;
    ++i;
    std::vector<Json> items;
    while (i < bytes.size()) {
        while (i < bytes.size() && (space(bytes[i]) || bytes[i] == ','))
            ++i;
        if (i >= bytes.size() || bytes[i] == ']')
            break;
        // Find the end of one element: brackets balanced outside strings.
        const qsizetype start = i;
        int depth = 0;
        bool inString = false;
        for (; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"')
                inString = true;
            else if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']') {
                if (depth == 0)
                    break;
                if (--depth == 0) {
                    ++i;
                    break;
                }
            } else if (c == ',' && depth == 0)
                break;
        }
        const auto item = parseStrictJson(bytes.mid(start, i - start));
        if (!item)
            break;
        items.push_back(*item);
    }
    return items;
}

qint64 stagedBytes(const QString& staging, const TransferManifest& manifest)
{
    qint64 total = 0;
    for (const FileEntry& entry : manifest.files()) {
        const qint64 length = engine_files::regularFileLength(staging + QLatin1Char('/') + entry.relativePath());
        if (length > 0)
            total += std::min(length, entry.size());
    }
    return total;
}

QCoro::Task<void> syncFolder(QString folder)
{
    auto work = [folder] {
        const int fd = ::open(folder.toUtf8().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            throw FileSystemException(QStringLiteral("Cannot open %1").arg(folder));
        const int result = ::syncfs(fd);
        ::close(fd);
        if (result != 0)
            throw FileSystemException(QStringLiteral("Cannot flush %1").arg(folder));
    };
    auto task = engine_files::offLoop(std::move(work));
    co_await std::move(task);
}

QCoro::Task<void> drainBelow(QSslSocket* socket, qint64 window, std::chrono::milliseconds timeout)
{
    QPointer<QSslSocket> guard(socket);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            throw ConnectionClosedException();
        if (guard->bytesToWrite() + guard->encryptedBytesToWrite() <= window)
            co_return;
        const auto wake =
            co_await detail::SocketWait(guard.data(), detail::SocketWaitFor::written, detail::remaining(deadline));
        if (wake == detail::SocketWake::timedOut && guard
            && guard->bytesToWrite() + guard->encryptedBytesToWrite() > window)
            throw TimeoutException();
    }
}

} // namespace tandelo::engine_detail
