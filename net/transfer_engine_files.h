#pragma once

#include "net/worker.h"

// File-system helpers of the transfer engine. Everything that looks at a received or staged path
// reads it without following links; everything that reads or hashes a whole file streams it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>
#include <memory>
#include <stdexcept>

class QThreadPool;

namespace tandelo {

// A file-system failure: an I/O error, a path occupied by something unexpected. Never transient.
class FileSystemException : public std::runtime_error {
public:
    explicit FileSystemException(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }
    QString toString() const { return message_; }

private:
    QString message_;
};

namespace engine_files {

enum class EntryType { missing, file, directory, other };

// The type of `path` itself (lstat): a link is `other`, whatever it points at.
EntryType entryType(const QString& path);

// The length of `path` when it is a regular file (not followed), else -1.
qint64 regularFileLength(const QString& path);

// Streaming SHA-256 over OpenSSL. Copyable, so a hashed prefix can be continued by the writer.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256& other);
    Sha256& operator=(const Sha256& other);
    void update(const char* data, qint64 length);
    void update(const QByteArray& data) { update(data.constData(), data.size()); }
    // The digest as 64 lowercase hexadecimal digits; the state is left as it was.
    QString hex() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// SHA-256 of the first `limit` bytes of a file (all of it when limit < 0), blocking. With
// `noFollow` the path must be a regular file itself. Throws FileSystemException.
Sha256 hashFileBlocking(const QString& path, qint64 limit = -1, bool noFollow = true);

// The same off the event loop.
QCoro::Task<Sha256> hashFile(QString path, qint64 limit = -1, bool noFollow = true);

// A whole file's digest hashed on the I/O pool, or what failed; several can be under way at once.
struct HashOutcome {
    std::optional<Sha256> digest;
    std::exception_ptr error;
};
QFuture<HashOutcome> startHash(QString path);
// Several files hashed one after another in one job, outcomes in the same order.
QFuture<std::vector<HashOutcome>> startHashes(QStringList paths);

// Writes `data` to "<path>.tmp", flushes it to the disk and renames it over `path`. Blocking.
void writeFileAtomically(const QString& path, const QByteArray& data);

// Writes and fsyncs a new file, failing when anything exists at `path`.
void writeNewFileSynced(const QString& path, const QByteArray& data);

// Reads a whole small file (a checkpoint, the job or history file), at most `maxBytes`.
// Throws FileSystemException when it is missing, not a regular file or larger.
QByteArray readSmallFile(const QString& path, qint64 maxBytes);

// Deletes a file, a link or a folder with its contents, never following links; errors ignored.
void removeAll(const QString& path);

// Regular files under `root`, recursively, links not followed.
qint64 countRegularFiles(const QString& root);

// Creates a folder with its ancestors. Throws FileSystemException.
void makePath(const QString& path);

// Creates one folder (its parent must exist). Throws FileSystemException; EEXIST included.
void makeDirectory(const QString& path);

// Writes a staged file in order from a start position, in blocks that the caller fills with
// `buffer()`: whole aligned blocks bypass the page cache (O_DIRECT) where the file system allows,
// which spares the kernel allocating and clearing cache pages for data it never reads again.
// Blocks are written one after another, so the file only ever grows by whole written blocks and
// its length stays a valid prefix.
class StagedWriter {
public:
    static constexpr qint64 blockBytes = 1 << 20;
    // Buffers that the caller can fill while earlier ones are still being written and hashed:
    // enough to ride out a slow write or a stall of the network without stopping the other.
    static constexpr int blockCount = 4;
    // Files with fewer bytes still to write are written through the page cache.
    static constexpr qint64 directMinimumBytes = 4 * blockBytes;

    // `fd` is the checked, opened file (not owned); `position` where writing starts; `bytes` how
    // many are still to be written.
    StagedWriter(int fd, const QString& path, qint64 position, qint64 bytes);
    ~StagedWriter();
    StagedWriter(const StagedWriter&) = delete;
    StagedWriter& operator=(const StagedWriter&) = delete;

    // How many bytes the block that starts at `position` may hold: blocks end on multiples of
    // blockBytes, so all but the first start aligned.
    static qint64 blockLength(qint64 position, qint64 remaining)
    {
        return std::min(remaining, blockBytes - position % blockBytes);
    }
    // Block buffers, aligned for direct writes, `blocks()` of them.
    char* buffer(int which) const { return buffers_[which]; }
    int blocks() const { return count_; }
    // Writes `length` bytes of buffer `which` at the current position (blocking); errno or 0.
    // Calls must not overlap.
    int write(int which, qint64 length);

private:
    int fd_;
    int direct_ = -1;
    qint64 position_;
    int count_ = 0;
    char* buffers_[blockCount] = {};
};

// Stages the rest of a small file in one go: opens `path` (never through a link; truncated when
// `offset` is 0; with `create`, made by this call, and EEXIST when something is there already),
// writes `data` at `offset`, starts its write-back to the disk (so that the flush
// before placement finds it mostly done) and closes it. With `hash`, continues that digest over
// exactly the bytes written. Blocking; the result says what failed.
// The open flags, beside O_CREAT, for a staged file written from `offset`: made new with
// `create`, else truncated when written from the start.
int stagedOpenFlags(qint64 offset, bool create);

struct StagedSmallFile {
    int error = 0; // errno of the open or write that failed, or 0
    QString hex;   // the digest after the bytes, when hashed and written
};
StagedSmallFile stageSmallFile(const QByteArray& path, qint64 offset, const QByteArray& data,
                               std::optional<Sha256> hash, bool create = false);

// Several of them, one after another, in one job.
struct SmallFileWrite {
    QByteArray path;
    qint64 offset = 0;
    QByteArray data;
    std::optional<Sha256> hash;
    bool create = false;
};
std::vector<StagedSmallFile> stageSmallFiles(const std::vector<SmallFileWrite>& files);

// Reads up to `length` bytes at `offset` into `into`, retrying short reads until the end of the
// file. The bytes read, or -errno when a read failed.
qint64 readAt(int fd, qint64 offset, qint64 length, char* into);

// A source file opened for sending (never through a link) with its first block read, off the
// event loop. Whoever takes it owns the descriptor.
struct OpenedSource {
    int fd = -1;
    int error = 0;    // errno of the read that failed
    QByteArray block; // the bytes read: fewer than asked when the file ended early
};
struct SourceRead {
    QString path;
    qint64 offset = 0; // where the block starts
    qint64 length = 0; // how many bytes it has
};
// Opens and reads them one after another in one job, so that a run of small files costs the
// workers one hand-over for many files.
QFuture<std::vector<OpenedSource>> openSources(std::vector<SourceRead> files);

// The direct entries of a folder, links not followed (names only).
QStringList listNames(const QString& path);

// Keeps the allocator from handing buffers of a few MiB (Qt's TLS buffers, the I/O blocks) back to
// the kernel after every use: otherwise each one is a fresh mapping whose pages fault and are
// cleared again, which measured as half of QSslSocket's time on a loopback stream. Process-wide,
// set once; what the heap then keeps is bounded by the trim threshold.
void keepLargeBuffersInHeap();

// The shared worker pool for hashing and disk I/O of transfers.
QThreadPool* ioPool();

// Runs blocking work on the I/O pool and rethrows its exception on the event loop.
template <typename F> auto offLoop(F work) -> QCoro::Task<std::invoke_result_t<F&>>
{
    return runOffLoop(std::move(work), ioPool());
}

} // namespace engine_files
} // namespace tandelo
