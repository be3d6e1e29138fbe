/*
 * Turns a regular local file into its length and SHA-256, the two parts of a digest stamp. Both
 * public functions lead to digestOpen: one opens the path and closes it again, the other borrows
 * the caller's descriptor and leaves it open.
 */
#include "data/sync/sync_engine.h"

#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

namespace {

// Larger files go through the double-buffered reader of the transfer engine.
constexpr qint64 smallFileBytes = 4 << 20;
constexpr size_t readBytes = 1 << 20;

[[noreturn]] void fail(const QString& what, const QString& path, int error)
{
    throw FileSystemException(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))));
}

// One read buffer per worker thread, kept for the next file.
char* threadBuffer()
{
    static thread_local std::unique_ptr<char[]> buffer(new char[readBytes]);
    return buffer.get();
}

SyncLocalDigest digestOpen(int fd, const QString& path)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw FileSystemException(QStringLiteral("Not a regular file: %1").arg(path));
    const qint64 length = qint64(st.st_size);
    if (length > smallFileBytes)
        return {length, engine_files::hashFileBlocking(path, length, true).hex()};
    engine_files::Sha256 hash;
    char* buffer = threadBuffer();
    qint64 hashed = 0;
    // The length from fstat bounds the loop, so bytes appended meanwhile are not hashed: 2.5 MiB
    // takes reads of 1, 1 and 0.5 MiB unless one comes back short. An empty file skips the loop.
    while (hashed < length) {
        // pread carries its own offset, so a borrowed descriptor's file position neither matters
        // nor moves.
        const ssize_t n = ::pread(fd, buffer, size_t(std::min<qint64>(qint64(readBytes), length - hashed)), off_t(hashed));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot read"), path, errno);
        }
        // The file shrank after fstat; going on would pair the length with a hash of fewer bytes.
        if (n == 0)
            throw FileSystemException(QStringLiteral("File ended early: %1").arg(path));
        hash.update(buffer, n);
        hashed += n;
    }
    return {length, hash.hex()};
}

} // namespace

QString SyncLocalDigest::stamp() const { return QString::number(length) + QLatin1Char(':') + hex; }

SyncLocalDigest syncLocalDigest(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), path, errno);
    // Closes the descriptor also when digestOpen throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    return digestOpen(fd, path);
}

SyncLocalDigest syncLocalDigestOf(int fd, const QString& path) { return digestOpen(fd, path); }

} // namespace tandelo
