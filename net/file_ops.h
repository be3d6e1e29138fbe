#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>

// Blocking file operations that never follow a link at the path they are given and never replace
// what exists. Every failure is a std::filesystem::filesystem_error carrying errno and the paths,
// so callers can tell file-system errors from everything else. Run them off the event loop.
namespace tandelo::fileops {

enum class EntryType { missing, file, directory, link, other };

struct EntryInfo {
    EntryType type = EntryType::missing;
    qint64 size = 0;
};

// The entry itself (lstat): a link is reported as a link. A missing entry, or a missing folder
// on the way to it, is `missing`; other errors (no access, I/O) are thrown.
EntryInfo entryInfo(const QString& path);
inline EntryType entryType(const QString& path)
{
    return entryInfo(path).type;
}

// Names of the direct entries of `folder` in the order the file system gives, without "." and
// "..". Fails when `folder` is a link or not a folder.
QStringList listEntries(const QString& folder);

// Creates one folder; fails when anything exists at `path` (EEXIST) or the parent is missing.
void makeDirectory(const QString& path, unsigned mode = 0700);
// Creates `path` with its ancestors; an existing folder (or a link to one) is fine.
void makeDirectories(const QString& path);

// rename(2) that fails with EEXIST instead of replacing an existing target. File systems that
// cannot promise that answer EINVAL; callers copy instead.
void renameNoReplace(const QString& from, const QString& to);

// Streams the regular file `from` (not a link) into a new file `to`, created exclusively with
// the source's permissions plus owner read and write. Holds at most one buffer in memory. With
// `sync` the copy is flushed to the disk before it counts as done. On failure nothing is left at
// `to` (unless something was there before, which is never touched). Returns the bytes copied.
qint64 copyFileExclusive(const QString& from, const QString& to, bool sync);

// Creates `path` exclusively and writes `bytes` to it, flushed to the disk; on failure the file
// is removed again.
void writeFileExclusive(const QString& path, const QByteArray& bytes, unsigned mode = 0600);

// Flushes the entries of `folder` (names created, renamed or removed in it) to the disk, so a
// rename into it survives a power cut. File systems that cannot sync a folder are left alone.
void syncDirectory(const QString& folder);

// Deletes `path` and, when it is a folder, everything in it. Links are deleted, never followed.
// A missing path is not an error.
void removeTree(const QString& path);

// Throws the filesystem_error of `error` for `what` at the given paths.
[[noreturn]] void fail(const char* what, int error, const QString& path, const QString& other = {});

} // namespace tandelo::fileops
