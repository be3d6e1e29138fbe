/*
 * Hashes, reads, stages and durably writes files with plain Linux calls. The blocking functions
 * run in the caller's thread, while hashFile, startHash, startHashes and openSources put their
 * work on the shared pool from ioPool() and hand back a future or a coroutine task. Failures
 * travel in two ways: the general helpers throw FileSystemException, while the staging and
 * source-reading paths return errno values, so that one bad file in a batch does not end the
 * batch. Sha256 carries a running digest that can be copied and read midway, which lets a prefix
 * already hashed be extended by later bytes.
 */
#include "net/transfer_engine_files.h"

#include "net/file_ops.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <malloc.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>
#include <system_error>

namespace tandelo::engine_files {

namespace {

// Gives the bytes that system calls take as a path. The array must outlive the pointer taken from
// it, which holds for a temporary used within a single call expression.
QByteArray native(const QString& path)
{
    return path.toUtf8();
}

// Builds the exception but leaves the throw to the caller. The one arg() call replaces the three
// markers together, so a "%1" inside a file name stays as it is.
FileSystemException errnoFailure(const QString& what, const QString& path, int error)
{
    return FileSystemException(
        QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))));
}

// A write may take fewer bytes than asked, so the loop moves on by what was accepted. Of 10 bytes
// with 4 accepted, the next round offers the last 6.
void writeAll(int fd, const char* data, qint64 length, const QString& path)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(length));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw errnoFailure(QStringLiteral("Cannot write"), path, errno);
        }
        data += n;
        length -= n;
    }
}

// Closes the descriptor at the end of the scope, also when an exception leaves it; -1 means there
// is nothing to close.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The new name of a file is durable only once its folder is flushed too.
void syncParent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // For "/a" the slash is at 0, and the folder has to be "/" rather than the empty string that
    // left(0) would give.
    const QString folder = slash > 0 ? path.left(slash) : QStringLiteral("/");
    // Turns the library's exception into the type that the other helpers here throw, so callers
    // need to catch just one.
    try {
        fileops::syncDirectory(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        throw FileSystemException(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace

// lstat looks at the name itself, so a symbolic link is "other" even if it leads to a file or
// folder. An lstat failure of whatever kind counts as missing.
EntryType entryType(const QString& path)
{
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0)
        return EntryType::missing;
    if (S_ISREG(st.st_mode))
        return EntryType::file;
    if (S_ISDIR(st.st_mode))
        return EntryType::directory;
    return EntryType::other;
}

// A result of 0 is a real, empty file; -1 stands for a missing name, a folder, a link or another
// special entry.
qint64 regularFileLength(const QString& path)
{
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

// Holds the raw OpenSSL context, which ~Sha256 frees; State has no destructor of its own.
struct Sha256::State {
    EVP_MD_CTX* ctx = nullptr;
};

Sha256::Sha256() : state_(std::make_unique<State>())
{
    state_->ctx = EVP_MD_CTX_new();
    if (!state_->ctx || EVP_DigestInit_ex(state_->ctx, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}

Sha256::~Sha256()
{
    if (state_)
        EVP_MD_CTX_free(state_->ctx);
}

// Copies the digest's progress into a context of its own, so the two objects can then take
// different data without affecting each other.
Sha256::Sha256(const Sha256& other) : state_(std::make_unique<State>())
{
    state_->ctx = EVP_MD_CTX_new();
    if (!state_->ctx || EVP_MD_CTX_copy_ex(state_->ctx, other.state_->ctx) != 1)
        throw std::runtime_error("SHA-256 state cannot be copied");
}

// Reuses the context this object already has and overwrites its progress; assigning an object to
// itself changes nothing.
Sha256& Sha256::operator=(const Sha256& other)
{
    if (this != &other && EVP_MD_CTX_copy_ex(state_->ctx, other.state_->ctx) != 1)
        throw std::runtime_error("SHA-256 state cannot be copied");
    return *this;
}

void Sha256::update(const char* data, qint64 length)
{
    if (length > 0)
        EVP_DigestUpdate(state_->ctx, data, static_cast<size_t>(length));
}

// Finalizing ends a context, so it is done on a copy. The object can take more data afterwards,
// and a second call without new data gives the same text.
QString Sha256::hex() const
{
    EVP_MD_CTX* copy = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX_copy_ex(copy, state_->ctx);
    EVP_DigestFinal_ex(copy, digest, &length);
    EVP_MD_CTX_free(copy);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

namespace {

constexpr qint64 hashBlockBytes = 2 << 20;

// Reads a file in order into two alternating blocks on a thread of its own while the caller hashes
// the other block, so the hash never waits for the disk (nor the disk for the hash). Its own
// thread rather than a pool job: a pool full of hashes waiting for their readers would stall.
class BlockReader {
public:
    // The thread starts in the constructor's body, after the members are initialized and both
    // blocks exist, because run() uses them at once.
    BlockReader(int fd, qint64 limit) : fd_(fd), remaining_(limit)
    {
        for (auto& block : blocks_)
            block.reset(new char[hashBlockBytes]);
        thread_ = std::thread([this] { run(); });
    }
    ~BlockReader()
    {
        {
            // Setting the flag under the lock keeps the reader from missing it between testing its
            // condition and going to sleep.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        // Waits for a read in progress to end, since run() still uses the blocks and the
        // descriptor until then.
        thread_.join();
    }
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;

    // The next block and its length (0 at the end of the file or the limit, minus errno after a
    // failed read); the block stays the caller's until the following call.
    std::pair<const char*, qint64> next()
    {
        std::unique_lock lock(mutex_);
        // Coming back for more is what returns the previous block to the reader. The first call
        // holds none, as taken_ is still -1.
        if (taken_ >= 0) {
            filled_[taken_] = -1;
            changed_.notify_all();
        }
        // Both sides count blocks from 0 and use the count modulo 2, so blocks arrive in file
        // order without a queue. After a length of 0 the caller must stop: the reader has ended,
        // and a further call would wait for ever.
        const int which = int(handed_ % 2);
        changed_.wait(lock, [&] { return filled_[which] >= 0; });
        if (error_)
            return {nullptr, -qint64(error_)};
        taken_ = which;
        ++handed_;
        return {blocks_[which].get(), filled_[which]};
    }

private:
    // Fills the blocks in turn until the end, an error or a stop. With a limit of 5 MiB it hands
    // over 2, 2 and 1 MiB, then a block of length 0 as the end mark.
    void run()
    {
        for (qint64 block = 0;; ++block) {
            const int which = int(block % 2);
            {
                std::unique_lock lock(mutex_);
                // A block is touched without the lock while its filled_ value is negative, because
                // the caller then keeps away from it. That is what lets the read below run beside
                // the hash.
                changed_.wait(lock, [&] { return stop_ || filled_[which] < 0; });
                if (stop_)
                    return;
            }
            qint64 got = 0;
            int error = 0;
            const qint64 want = std::min(hashBlockBytes, remaining_);
            // Short reads are gathered into a full block. At the limit, want is 0, so the loop is
            // skipped and got stays 0, just as at the end of the file.
            while (got < want) {
                const ssize_t n = ::read(fd_, blocks_[which].get() + got, size_t(want - got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    error = errno;
                if (n <= 0)
                    break;
                got += n;
            }
            // Needs no lock, as just this thread uses remaining_ once it is running.
            remaining_ -= got;
            {
                // The length and the error are published together, after the bytes are in place;
                // the non-negative length is what lets the caller take the block.
                std::lock_guard lock(mutex_);
                error_ = error;
                filled_[which] = got;
            }
            changed_.notify_all();
            // A short block that is not empty is not yet the end: one more round reads 0 bytes and
            // publishes the end mark.
            if (got == 0 || error)
                return;
        }
    }

    int fd_;
    // Bytes still allowed by the limit, not the bytes left in the file.
    qint64 remaining_;
    std::unique_ptr<char[]> blocks_[2];
    std::mutex mutex_;
    std::condition_variable changed_;
    qint64 filled_[2] = {-1, -1}; // bytes in a block ready for the caller, -1 while it is the reader's
    int taken_ = -1;              // the block the caller holds
    // Blocks given out so far; its parity names the one to give out next.
    qint64 handed_ = 0;
    int error_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace

// Returns the running hash rather than its text, so the caller can go on adding bytes after a
// hashed prefix. A negative limit means the whole file; otherwise exactly limit bytes must be
// there.
Sha256 hashFileBlocking(const QString& path, qint64 limit, bool noFollow)
{
    Fd file;
    file.fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
    if (file.fd < 0)
        throw errnoFailure(QStringLiteral("Cannot open"), path, errno);
    struct stat st {};
    // The check is made on the open descriptor, so it concerns the same file that is read below,
    // even if the name changes meanwhile.
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw FileSystemException(QStringLiteral("Not a regular file: %1").arg(path));
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    Sha256 hash;
    const qint64 wanted = limit < 0 ? std::numeric_limits<qint64>::max() : limit;
    qint64 hashed = 0;
    auto endedEarly = [&] {
        // With a limit of 100 and a file of 60 bytes this throws, so a digest of fewer bytes is
        // not mistaken for the one asked for.
        if (limit >= 0 && hashed < limit)
            throw FileSystemException(QStringLiteral("File ended early: %1").arg(path));
    };
    // A second thread is used just when more than two blocks (4 MiB) are to be read. A file of
    // exactly 4 MiB still takes the plain loop below.
    if (std::min<qint64>(wanted, st.st_size) > 2 * hashBlockBytes) {
        // Declared after the descriptor's owner, so it is destroyed first: its thread is joined
        // before the descriptor is closed, also when the loop throws.
        BlockReader reader(file.fd, wanted);
        for (;;) {
            const auto [data, length] = reader.next();
            if (length < 0)
                throw errnoFailure(QStringLiteral("Cannot read"), path, int(-length));
            if (length == 0)
                break;
            hash.update(data, length);
            hashed += length;
        }
        endedEarly();
        return hash;
    }
    std::unique_ptr<char[]> buffer(new char[hashBlockBytes]);
    while (hashed < wanted) {
        const ssize_t n = ::read(file.fd, buffer.get(), static_cast<size_t>(std::min(hashBlockBytes, wanted - hashed)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw errnoFailure(QStringLiteral("Cannot read"), path, errno);
        }
        if (n == 0)
            break;
        hash.update(buffer.get(), n);
        hashed += n;
    }
    endedEarly();
    return hash;
}

// Takes the path by value because a coroutine keeps its own copy of such a parameter; a reference
// could dangle once it is suspended.
QCoro::Task<Sha256> hashFile(QString path, qint64 limit, bool noFollow)
{
    auto work = [path, limit, noFollow] { return hashFileBlocking(path, limit, noFollow); };
    QFuture<Sha256> future = QtConcurrent::run(ioPool(), std::move(work));
    Sha256 result = co_await future;
    co_return result;
}

namespace {
// Stores the exception instead of letting it out, so a batch keeps the results of its other files.
// It hashes the whole file and refuses a symbolic link as the last part of the path.
HashOutcome hashOutcome(const QString& path)
{
    HashOutcome outcome;
    try {
        outcome.digest.emplace(hashFileBlocking(path, -1, true));
    } catch (...) {
        outcome.error = std::current_exception();
    }
    return outcome;
}
} // namespace

QFuture<HashOutcome> startHash(QString path)
{
    return QtConcurrent::run(ioPool(), [path] { return hashOutcome(path); });
}

// One pool job hashes the paths one after another, and outcomes[i] belongs to paths[i], failed or
// not.
QFuture<std::vector<HashOutcome>> startHashes(QStringList paths)
{
    return QtConcurrent::run(ioPool(), [paths] {
        std::vector<HashOutcome> outcomes;
        outcomes.reserve(size_t(paths.size()));
        for (const QString& path : paths)
            outcomes.push_back(hashOutcome(path));
        return outcomes;
    });
}

// Readers of the path see either the old content or the new, as rename replaces the name in one
// step. The temporary file lies in the same folder because rename cannot cross file systems. Calls
// for the same path must not overlap, since they share that temporary name.
void writeFileAtomically(const QString& path, const QByteArray& data)
{
    const QString temporary = path + QStringLiteral(".tmp");
    {
        Fd file;
        // O_TRUNC lets a leftover from an interrupted earlier write be reused.
        file.fd = ::open(native(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (file.fd < 0)
            throw errnoFailure(QStringLiteral("Cannot create"), temporary, errno);
        writeAll(file.fd, data.constData(), data.size(), temporary);
        // Must come before the rename: otherwise a crash could leave the final name on a file
        // whose data had not reached the disk.
        if (::fsync(file.fd) != 0)
            throw errnoFailure(QStringLiteral("Cannot flush"), temporary, errno);
    }
    if (::rename(native(temporary).constData(), native(path).constData()) != 0)
        throw errnoFailure(QStringLiteral("Cannot rename"), temporary, errno);
    syncParent(path);
}

void writeNewFileSynced(const QString& path, const QByteArray& data)
{
    Fd file;
    // O_EXCL makes the call fail if the name exists, so an existing file is not overwritten.
    file.fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file.fd < 0)
        throw errnoFailure(QStringLiteral("Cannot create"), path, errno);
    writeAll(file.fd, data.constData(), data.size(), path);
    if (::fsync(file.fd) != 0)
        throw errnoFailure(QStringLiteral("Cannot flush"), path, errno);
    syncParent(path);
}

QByteArray readSmallFile(const QString& path, qint64 maxBytes)
{
    Fd file;
    file.fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file.fd < 0)
        throw errnoFailure(QStringLiteral("Cannot open"), path, errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw FileSystemException(QStringLiteral("Not a regular file: %1").arg(path));
    // The size is checked before the buffer is allocated, so maxBytes bounds the memory too.
    if (st.st_size > maxBytes)
        throw FileSystemException(QStringLiteral("File too large: %1").arg(path));
    QByteArray data;
    data.resize(qsizetype(st.st_size));
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(file.fd, data.data() + done, static_cast<size_t>(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw errnoFailure(QStringLiteral("Cannot read"), path, errno);
        }
        if (n == 0)
            break;
        done += n;
    }
    // If the file shrank after its size was taken, just the bytes read are returned. Bytes added
    // meanwhile are not read.
    data.truncate(qsizetype(done));
    return data;
}

// Best effort: the error is dropped and a missing path is no problem. Symbolic links are removed
// themselves, not what they lead to.
void removeAll(const QString& path)
{
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(native(path).toStdString()), error);
}

qint64 countRegularFiles(const QString& root)
{
    std::error_code error;
    qint64 count = 0;
    std::filesystem::recursive_directory_iterator it(std::filesystem::path(native(root).toStdString()),
                                                     std::filesystem::directory_options::none, error);
    if (error)
        throw FileSystemException(QStringLiteral("Cannot list %1").arg(root));
    for (const auto end = std::filesystem::recursive_directory_iterator(); it != end; it.increment(error)) {
        if (error)
            throw FileSystemException(QStringLiteral("Cannot list %1").arg(root));
        // Looks at the entry itself, so a link to a regular file is not counted.
        if (it->symlink_status(error).type() == std::filesystem::file_type::regular)
            ++count;
    }
    return count;
}

void makePath(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(native(path).toStdString()), error);
    // A folder that already exists is accepted. Because entryType does not follow links, a path
    // whose last part is a link to a folder is refused.
    if (error || entryType(path) != EntryType::directory)
        throw FileSystemException(QStringLiteral("Cannot create folder %1").arg(path));
}

// Unlike makePath, this fails if the name already exists or if its parent is missing.
void makeDirectory(const QString& path)
{
    if (::mkdir(native(path).constData(), 0755) != 0)
        throw errnoFailure(QStringLiteral("Cannot create folder"), path, errno);
}

// Names come in the order the file system gives them, not sorted, and without the folder's path.
QStringList listNames(const QString& path)
{
    QStringList names;
    DIR* dir = ::opendir(native(path).constData());
    if (!dir)
        throw errnoFailure(QStringLiteral("Cannot list"), path, errno);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.append(QString::fromUtf8(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

StagedWriter::StagedWriter(int fd, const QString& path, qint64 position, qint64 bytes) : fd_(fd), position_(position)
{
    // No more buffers, and no larger ones, than the bytes to come can fill: a small file takes one small buffer.
    const qint64 first = blockLength(position, bytes);
    // One buffer for the first block and one per started block after it, before count_ caps the
    // number at blockCount.
    const qint64 blocks = 1 + (bytes - first + blockBytes - 1) / blockBytes;
    count_ = int(std::min<qint64>(blockCount, std::max<qint64>(1, blocks)));
    // Rounds up to whole pages, with one page as the least and blockBytes as the most: 5000 bytes
    // give 8192, and 0 bytes give 4096. Both the size and the address are multiples of 4096, as
    // direct I/O commonly requires.
    const size_t size = size_t(std::min<qint64>(blockBytes, std::max<qint64>(4096, (bytes + 4095) / 4096 * 4096)));
    for (int i = 0; i < count_; ++i)
        if (::posix_memalign(reinterpret_cast<void**>(&buffers_[i]), 4096, size) != 0)
            throw std::bad_alloc();
    // A small file goes through the page cache: a direct write would wait for the disk once per
    // file, where the one flush before placement writes them all together.
    if (bytes < directMinimumBytes)
        return;
    // A second descriptor of the same (already checked) file; file systems without direct I/O
    // refuse it, and everything then goes through the first.
    struct stat st {};
    struct stat opened {};
    const int direct = ::open(native(path).constData(), O_WRONLY | O_DIRECT | O_CLOEXEC | O_NOFOLLOW);
    // Device and inode numbers together identify a file. Comparing them makes sure that the path
    // still leads to the file behind fd_; if not, the new descriptor is dropped.
    if (direct >= 0 && ::fstat(direct, &st) == 0 && ::fstat(fd_, &opened) == 0 && st.st_ino == opened.st_ino
        && st.st_dev == opened.st_dev)
        direct_ = direct;
    else if (direct >= 0)
        ::close(direct);
}

// Closes just the descriptor opened here; fd_ stays with whoever passed it in.
StagedWriter::~StagedWriter()
{
    if (direct_ >= 0)
        ::close(direct_);
    for (char* buffer : buffers_)
        std::free(buffer);
}

namespace {
// Returns 0 or errno instead of throwing. The position is explicit, so the descriptor's own file
// offset plays no part and two descriptors of one file can be used side by side.
int pwriteAll(int fd, const char* data, qint64 length, qint64 position)
{
    while (length > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(length), off_t(position));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        length -= n;
        position += n;
    }
    return 0;
}
} // namespace

// Appends one filled buffer at position_ and returns 0 or errno; position_ moves on just when the
// whole length was written.
int StagedWriter::write(int which, qint64 length)
{
    const char* data = buffers_[which];
    qint64 direct = 0;
    // Direct I/O takes whole 4096-byte units at aligned positions. At position 8192 with length
    // 10000, 8192 bytes go direct and 1808 through fd_. The position is then 18192, which is
    // unaligned, so the next block goes wholly through fd_.
    if (direct_ >= 0 && position_ % 4096 == 0)
        direct = length / 4096 * 4096;
    if (direct > 0) {
        int error = pwriteAll(direct_, data, direct, position_);
        if (error == EINVAL) {
            // Direct I/O refused after all: go on through the page cache.
            ::close(direct_);
            // The fallback lasts for the writer's lifetime. With direct back at 0, the write below
            // repeats the block from its start, so nothing is left out even if part of it had gone
            // through.
            direct_ = -1;
            direct = 0;
        } else if (error) {
            return error;
        }
    }
    if (const int error = pwriteAll(fd_, data + direct, length - direct, position_ + direct))
        return error;
    position_ += length;
    return 0;
}

// A file to be created must not exist yet, a restart from 0 drops old bytes, and a resume at a
// later offset keeps them. O_EXCL needs O_CREAT beside it, which stageSmallFile passes.
int stagedOpenFlags(qint64 offset, bool create)
{
    return create ? O_EXCL : offset == 0 ? O_TRUNC : 0;
}

StagedSmallFile stageSmallFile(const QByteArray& path, qint64 offset, const QByteArray& data,
                               std::optional<Sha256> hash, bool create)
{
    StagedSmallFile outcome;
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | stagedOpenFlags(offset, create), 0644);
    if (fd < 0) {
        outcome.error = errno;
        return outcome;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        outcome.error = EINVAL;
    else
        outcome.error = pwriteAll(fd, data.constData(), data.size(), offset);
    // Starts the write to disk early without waiting for it. It does not make the data durable;
    // that still takes a flush.
    if (!outcome.error && !data.isEmpty())
        ::sync_file_range(fd, offset, data.size(), SYNC_FILE_RANGE_WRITE);
    ::close(fd);
    // The passed hash must already cover the bytes before offset, so that adding data gives the
    // digest of the whole file. After an error no digest is given.
    if (!outcome.error && hash) {
        hash->update(data);
        outcome.hex = hash->hex();
    }
    return outcome;
}

// Returns the bytes read, fewer than asked if the file ends first, or minus errno.
qint64 readAt(int fd, qint64 offset, qint64 length, char* into)
{
    qint64 got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, into + got, size_t(length - got), off_t(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -errno;
        }
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

// Opens each file and reads its first wanted block in one pool job. The result at an index belongs
// to the file at that index: a negative fd means it could not be opened, and a block shorter than
// asked without an error means the file ended early. The descriptors are left open for the
// receiver of the result.
QFuture<std::vector<OpenedSource>> openSources(std::vector<SourceRead> files)
{
    return QtConcurrent::run(ioPool(), [files = std::move(files)] {
        std::vector<OpenedSource> opened;
        opened.reserve(files.size());
        for (const SourceRead& file : files) {
            OpenedSource& source = opened.emplace_back();
            source.fd = ::open(native(file.path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (source.fd < 0)
                continue;
            ::posix_fadvise(source.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
            source.block = QByteArray(file.length, Qt::Uninitialized);
            const qint64 got = readAt(source.fd, file.offset, file.length, source.block.data());
            if (got < 0)
                source.error = int(-got);
            source.block.truncate(std::max<qint64>(got, 0));
        }
        return opened;
    });
}

// Failures stay in their own outcome, so later files are still written, and results keep the order
// of the input.
std::vector<StagedSmallFile> stageSmallFiles(const std::vector<SmallFileWrite>& files)
{
    std::vector<StagedSmallFile> outcomes;
    outcomes.reserve(files.size());
    for (const SmallFileWrite& file : files)
        outcomes.push_back(stageSmallFile(file.path, file.offset, file.data, file.hash, file.create));
    return outcomes;
}

void keepLargeBuffersInHeap()
{
    // The static's initializer runs once per process, even if threads call this together. Blocks
    // below 16 MiB then come from the heap rather than from a fresh mapping, and free memory at
    // the heap's top is kept up to 32 MiB, so freed buffers can be reused without asking the
    // system again.
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 16 << 20);
        mallopt(M_TRIM_THRESHOLD, 32 << 20);
        return true;
    }();
    (void)done;
}

QThreadPool* ioPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        // At least four threads even on a small machine, as these jobs spend much of their time
        // waiting for the disk.
        p->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        p->setExpiryTimeout(30000);
        // The pool is not deleted, so no destructor waits for running jobs at exit.
        return p;
    }();
    return pool;
}

} // namespace tandelo::engine_files
