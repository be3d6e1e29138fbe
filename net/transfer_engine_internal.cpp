/*
 * Builds and alters session records, makes and checks transfer ids, converts stored times and
 * JSON, and does the flushing and queue waiting that a transfer needs. The session helpers return
 * a changed copy, so a caller has to keep the result. flushStaged lists a transfer's paths and
 * spreads them over flushEach calls on the I/O pool, while drainBelow suspends until a socket's
 * queue is short enough; both report failure by exception. The time and array readers return an
 * invalid or empty value instead. No function here keeps state between calls.
 */
#include "net/transfer_engine_internal.h"

#include "net/socket_wait.h"
#include "protocol/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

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

// Sets the byte count alone; unlike withProgress, it hands copyWith no rate.
TransferSession withBytes(const TransferSession& session, qint64 bytes)
{
    SessionChanges changes;
    changes.bytesTransferred = bytes;
    return session.copyWith(changes);
}

QString newId()
{
    unsigned char bytes[16];
    // A failed draw must throw: the buffer is uninitialised, so going on would make an id from
    // whatever the stack held.
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("secure random source failed");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

// Accepts just the form that newId produces. Upper-case digits are refused, so one id has one
// spelling, and an accepted text cannot hold a slash or a dot when it becomes part of a path.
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
    // Text in neither form comes back as an invalid QDateTime, not as an exception, so callers
    // have to test isValid().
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
    // An intact file is parsed in one go; the scan below runs only when that fails. For
    // `[{"a":1},{"b":2},{"c"` it returns the first two objects, because the third does not parse
    // by itself.
    if (const auto whole = parseStrictJson(bytes)) {
        if (!whole->is_array())
            return std::nullopt;
        return std::vector<Json>(whole->begin(), whole->end());
    }
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    qsizetype i = 0;
    while (i < bytes.size() && space(bytes[i]))
        ++i;
    // Empty input, or input that starts with anything but a bracket, gives nullopt; a lone `[`
    // gives an empty list.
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
                // Skips the escaped character, so that `\"` does not end the string and expose
                // brackets inside it to the depth count.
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
                // A closing bracket at depth 0 belongs to the outer array: it ends a bare element
                // such as the 2 in `[1,2]` and is left for the outer loop to see.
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
        // Capped per file, so the total cannot exceed the manifest's: a staged file of 130 bytes
        // for an entry of 100 counts as 100.
        if (length > 0)
            total += std::min(length, entry.size());
    }
    return total;
}

namespace {

// Flushes every path of `paths` whose index is `first` plus a multiple of `step`; the first
// that fails, or nothing. A path that is gone is left to the checks after the flush.
std::optional<QString> flushEach(const QStringList& paths, qsizetype first, qsizetype step)
{
    for (qsizetype i = first; i < paths.size(); i += step) {
        const QByteArray native = QFile::encodeName(paths.at(i));
        // Serves files and folders alike, since fsync on a folder's descriptor writes out its
        // entries. O_NOFOLLOW makes a symbolic link at the path fail the open, which is reported
        // as that path's failure.
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            return paths.at(i);
        }
        const int result = ::fsync(fd);
        ::close(fd);
        if (result != 0)
            return paths.at(i);
    }
    return std::nullopt;
}

} // namespace

// The parameters are taken by value because the coroutine suspends and may outlast the caller's
// arguments.
QCoro::Task<void> flushStaged(QString staging, TransferManifest manifest)
{
    QStringList paths;
    QSet<QString> folders;
    // Adds the ancestors of a path but not the path itself: `a/b/c.txt` gives `a` and `a/b`. The
    // set drops the repeats that files in one folder cause.
    auto addFolders = [&](const QString& relative) {
        for (qsizetype slash = relative.indexOf(QLatin1Char('/')); slash >= 0;
             slash = relative.indexOf(QLatin1Char('/'), slash + 1))
            folders.insert(staging + QLatin1Char('/') + relative.left(slash));
    };
    for (const FileEntry& entry : manifest.files()) {
        paths.append(staging + QLatin1Char('/') + entry.relativePath());
        addFolders(entry.relativePath());
    }
    for (const QString& folder : manifest.directories()) {
        folders.insert(staging + QLatin1Char('/') + folder);
        addFolders(folder);
    }
    // The folders after the files that they name; the staging folder's own entry and the staging
    // root's are new as well.
    QStringList sorted(folders.begin(), folders.end());
    std::sort(sorted.begin(), sorted.end());
    paths += sorted;
    // For a staging folder `R/.partial/ID` this is `R/.partial`, and its own parent is `R`.
    const QString partial = QFileInfo(staging).path();
    paths << staging << partial << QFileInfo(partial).path();

    // Enough flushes at once for the journal to commit them together.
    constexpr qsizetype parallel = 8;
    // Worker k takes paths k, k + step and so on: with 20 paths, worker 0 flushes 0, 8 and 16. The
    // list has at least the three folders above, so step is never zero.
    const qsizetype step = std::min<qsizetype>(parallel, paths.size());
    std::vector<QFuture<std::optional<QString>>> flushes;
    for (qsizetype first = 0; first < step; ++first)
        flushes.push_back(
            QtConcurrent::run(engine_files::ioPool(), [paths, first, step] { return flushEach(paths, first, step); }));
    std::optional<QString> failed;
    // Every worker is awaited even after a failure, so none is still running when the exception
    // leaves; the first failure in worker order is the one named.
    for (auto& flush : flushes) {
        const std::optional<QString> result = co_await flush;
        if (result && !failed)
            failed = result;
    }
    if (failed)
        throw FileSystemException(QStringLiteral("Cannot flush %1").arg(*failed));
}

QCoro::Task<void> drainBelow(QSslSocket* socket, qint64 window, std::chrono::milliseconds timeout)
{
    QPointer<QSslSocket> guard(socket);
    // Fixed once, so that repeated wake-ups share one time limit instead of starting it anew.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Tested on each round, since the socket may be deleted or disconnected while this is
        // suspended; the QPointer then reads as null.
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            throw ConnectionClosedException();
        if (guard->bytesToWrite() + guard->encryptedBytesToWrite() <= window)
            co_return;
        // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
        detail::SocketWait drained(guard.data(), detail::SocketWaitFor::written, detail::remaining(deadline),
                                   [guard, window] {
                                       return !guard || guard->bytesToWrite() + guard->encryptedBytesToWrite() <= window;
                                   });
        const auto wake = co_await drained;
        // A time-out counts only if the queue is still too long; if it drained at the last moment,
        // the next round returns normally.
        if (wake == detail::SocketWake::timedOut && guard
            && guard->bytesToWrite() + guard->encryptedBytesToWrite() > window)
            throw TimeoutException();
    }
}

} // namespace tandelo::engine_detail
