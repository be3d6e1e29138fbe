/*
 * Wraps POSIX file calls so that a failed one ends in an exception naming the path or paths
 * involved. QString paths are converted to the file system's byte form for the calls, and errors
 * go through fail, except in makeDirectories, where the standard library throws by itself.
 * Deletion works relative to open folder descriptors: removeAt lists a folder through namesIn,
 * calls itself for the children and then removes the emptied folder. The two functions that create
 * files undo their own work on failure, relying on exclusive creation to prove that the file is
 * theirs.
 */
#include "net/file_ops.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tandelo::fileops {

namespace {

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Closes a descriptor on every path out of a scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership and leaves -1, so the destructor closes nothing. Code that closes by hand
    // must go through here, or the same number would be closed twice.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Collects the complete list before returning, so removeAt can delete entries without disturbing a
// readdir still in progress. shownPath serves only the error report.
std::vector<std::string> namesIn(int dirFd, const QString& shownPath)
{
    // closedir also closes the descriptor it was given, so it gets a duplicate and dirFd stays
    // open for the caller. Both share one read position: a second listing through the same dirFd
    // would begin where the first stopped.
    const int copy = ::dup(dirFd);
    if (copy < 0)
        fail("cannot list folder", errno, shownPath);
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        const int error = errno;
        ::close(copy);
        fail("cannot list folder", error, shownPath);
    }
    std::vector<std::string> names;
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
        // readdir returns null both at the end and on error, and only errno tells them apart, so
        // it has to be zero before the next call.
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    if (error)
        fail("cannot list folder", error, shownPath);
    return names;
}

// An entry that disappears between these steps counts as deleted, hence the tolerated ENOENT after
// fstatat and unlinkat.
void removeAt(int parentFd, const std::string& name, const QString& shownPath)
{
    struct stat st {};
    if (::fstatat(parentFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return;
        fail("cannot delete", errno, shownPath);
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parentFd, name.c_str(), 0) != 0 && errno != ENOENT)
            fail("cannot delete", errno, shownPath);
        return;
    }
    {
        // If the folder was swapped for a link since fstatat, O_NOFOLLOW makes this open fail
        // instead of emptying the link's target. One descriptor stays open per nesting level
        // during the recursion.
        Fd dir(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (dir.get() < 0)
            fail("cannot delete", errno, shownPath);
        for (const std::string& child : namesIn(dir.get(), shownPath))
            removeAt(dir.get(), child, shownPath + u'/' + QFile::decodeName(child.c_str()));
    }
    if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        fail("cannot delete", errno, shownPath);
}

} // namespace

void fail(const char* what, int error, const QString& path, const QString& other)
{
    const std::error_code code(error, std::generic_category());
    if (other.isEmpty())
        throw std::filesystem::filesystem_error(what, fsPath(path), code);
    throw std::filesystem::filesystem_error(what, fsPath(path), fsPath(other), code);
}

EntryInfo entryInfo(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        // For a/b/c, ENOENT means that a name is absent and ENOTDIR that a or b is not a folder.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        fail("cannot read file type", errno, path);
    }
    EntryInfo info;
    // For a link this is the length of its target text, not the size of the file it points to.
    info.size = qint64(st.st_size);
    if (S_ISREG(st.st_mode))
        info.type = EntryType::file;
    else if (S_ISDIR(st.st_mode))
        info.type = EntryType::directory;
    else if (S_ISLNK(st.st_mode))
        info.type = EntryType::link;
    else
        info.type = EntryType::other;
    return info;
}

QStringList listEntries(const QString& folder)
{
    Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0)
        fail("cannot list folder", errno, folder);
    QStringList names;
    for (const std::string& name : namesIn(dir.get(), folder))
        names.append(QFile::decodeName(name.c_str()));
    return names;
}

void makeDirectory(const QString& path, unsigned mode)
{
    if (::mkdir(QFile::encodeName(path).constData(), mode_t(mode)) != 0)
        fail("cannot create folder", errno, path);
}

void makeDirectories(const QString& path)
{
    std::filesystem::create_directories(fsPath(path));
}

void renameNoReplace(const QString& from, const QString& to)
{
    // The kernel checks the target and renames in one step; a separate existence check would leave
    // a gap in which another process could create the target.
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    RENAME_NOREPLACE)
        != 0)
        fail("cannot rename", errno, from, to);
}

void syncDirectory(const QString& folder)
{
    Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        fail("cannot open folder", errno, folder);
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS)
        fail("cannot flush folder", errno, folder);
}

qint64 copyFileExclusive(const QString& from, const QString& to, bool sync)
{
    // O_NONBLOCK: a fifo swapped in after the caller's type check must not hang the open.
    Fd in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0)
        fail("cannot open for copying", errno, from);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        fail("cannot read file type", errno, from);
    // Checked on the open descriptor, so the answer holds for the very file that is read, whatever
    // happens to the path meanwhile.
    if (!S_ISREG(st.st_mode))
        fail("not a regular file", EINVAL, from);

    const QByteArray target = QFile::encodeName(to);
    // A source with mode 0444 requests 0444 | 0600 = 0644, from which the process umask may still
    // take bits away.
    Fd out(
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, (st.st_mode & 0777) | 0600));
    if (out.get() < 0)
        fail("cannot create copy", errno, to);

    // Callers pass errno by value, so close and unlink cannot overwrite it. Releasing first keeps
    // the destructor from closing again when fail throws.
    auto abandon = [&](const char* what, int error) {
        ::close(out.release());
        ::unlink(target.constData());
        fail(what, error, from, to);
    };

    qint64 copied = 0;
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (;;) {
        if (kernelCopy) {
            // Null offsets make the kernel use and advance both descriptors' own positions. A call
            // may copy less than the 16 MiB asked for; zero means the end of the source.
            const ssize_t n = ::copy_file_range(in.get(), nullptr, out.get(), nullptr, size_t(16) << 20, 0);
            if (n > 0) {
                copied += n;
                continue;
            }
            if (n == 0)
                break;
            if (errno == EINTR)
                continue;
            if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM) {
                // If 16 MiB were already copied, the first read below therefore starts at byte
                // 16777216 and nothing is repeated or skipped.
                kernelCopy = false; // positions stay where the kernel left them
                buffer.resize(size_t(1) << 20);
                continue;
            }
            abandon("cannot copy", errno);
        }
        const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon("cannot read", errno);
        }
        // write may accept only part: if it takes 300000 of 1048576 bytes, the next round offers
        // the remaining 748576.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.get(), buffer.data() + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                abandon("cannot write", errno);
            }
            done += w;
        }
        copied += n;
    }
    if (sync && ::fsync(out.get()) != 0)
        abandon("cannot flush", errno);
    // Some file systems report a write error only at close, so success is not returned before it.
    // The error is saved because unlink may change errno.
    if (::close(out.release()) != 0) {
        const int error = errno;
        ::unlink(target.constData());
        fail("cannot write", error, from, to);
    }
    return copied;
}

void writeFileExclusive(const QString& path, const QByteArray& bytes, unsigned mode)
{
    const QByteArray target = QFile::encodeName(path);
    Fd out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode)));
    if (out.get() < 0)
        fail("cannot create file", errno, path);
    auto abandon = [&](int error) {
        ::close(out.release());
        ::unlink(target.constData());
        fail("cannot write", error, path);
    };
    // Empty input skips the loop and still yields a flushed, empty file.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t w = ::write(out.get(), bytes.constData() + done, size_t(bytes.size() - done));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno);
        }
        done += w;
    }
    if (::fsync(out.get()) != 0)
        abandon(errno);
    if (::close(out.release()) != 0) {
        const int error = errno;
        ::unlink(target.constData());
        fail("cannot write", error, path);
    }
}

void removeTree(const QString& path)
{
    removeAt(AT_FDCWD, QFile::encodeName(path).toStdString(), path);
}

} // namespace tandelo::fileops
