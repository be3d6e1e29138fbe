#include "net/placement.h"

#include "net/file_ops.h"
#include "net/logging.h"
#include "protocol/json_util.h"

#include <QFile>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace tandelo {

namespace {

std::mutex renameMutex;
std::function<void(const QString&, const QString&)> renameOverride;

void renameEntry(const QString& from, const QString& to)
{
    std::function<void(const QString&, const QString&)> rename;
    {
        std::lock_guard lock(renameMutex);
        rename = renameOverride;
    }
    if (rename)
        rename(from, to);
    else
        fileops::renameNoReplace(from, to);
}

QString lastSegment(const QString& path)
{
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

// Copies `entity` to `path`; `created` tells whether anything now exists at `path` because of
// this copy, so a failure never deletes what was there before.
void copyInto(const QString& entity, const QString& path, bool& created)
{
    switch (fileops::entryType(entity)) {
    case fileops::EntryType::file:
        fileops::copyFileExclusive(entity, path, true);
        created = true;
        return;
    case fileops::EntryType::directory: {
        fileops::makeDirectory(path, 0700);
        created = true;
        for (const QString& name : fileops::listEntries(entity)) {
            bool inner = false;
            copyInto(entity + u'/' + name, path + u'/' + name, inner);
        }
        return;
    }
    default:
        return; // links and special files are never copied
    }
}

// The journal of a placement, appended line by line: {"name":...,"path":...}.
class JournalFile {
public:
    explicit JournalFile(const QString& path)
        : path_(path), fd_(::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW))
    {
        if (fd_ < 0)
            fileops::fail("cannot open placement journal", errno, path);
    }
    ~JournalFile() { ::close(fd_); }
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    void append(const QString& name, const QString& path)
    {
        Json line = Json::object();
        line["name"] = toStd(name);
        line["path"] = toStd(path);
        QByteArray bytes = dumpCompact(line, QStringLiteral("Invalid UTF-8 in a file name."));
        bytes.append('\n');
        const char* p = bytes.constData();
        qint64 left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, size_t(left));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                fileops::fail("cannot write placement journal", errno, path_);
            }
            p += n;
            left -= n;
        }
    }

private:
    QString path_;
    int fd_;
};

} // namespace

PlacedEntries Placement::placeInto(const QString& staging, const QString& target, const QString& journal)
{
    try {
        fileops::makeDirectories(target);
    } catch (const std::filesystem::filesystem_error& error) {
        qCWarning(lcNet) << "placement: the save folder cannot be made, nothing is placed:" << error.what();
        return {};
    }
    PlacedEntries placed;
    if (fileops::entryType(staging) != fileops::EntryType::directory)
        return placed;
    const QStringList entries = fileops::listEntries(staging);
    std::optional<JournalFile> log;
    if (!journal.isEmpty())
        log.emplace(journal);
    for (const QString& name : entries) {
        const QString entity = staging + u'/' + name;
        QString path;
        try {
            const bool isFolder = fileops::entryType(entity) == fileops::EntryType::directory;
            // The rename refuses to replace a name taken since freeName looked: look again.
            for (int attempt = 0;; ++attempt) {
                path = freeName(target, name, isFolder);
                try {
                    move(entity, path);
                    break;
                } catch (const std::filesystem::filesystem_error& error) {
                    if (error.code() != std::errc::file_exists || attempt >= 100)
                        throw;
                }
            }
        } catch (const std::filesystem::filesystem_error& error) {
            // Stays in the staging folder, which the receive keeps under the received folder.
            qCWarning(lcNet) << "placement: an entry stays in the received folder:" << error.what();
            continue;
        }
        placed.insert(name, path);
        // A journal that cannot be written fails the placement: what it holds must be the truth.
        if (log)
            log->append(name, path);
    }
    if (!placed.isEmpty())
        fileops::syncDirectory(target);
    return placed;
}

QString Placement::freeName(const QString& folderPath, const QString& name, bool isFolder)
{
    QString folder = folderPath;
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    const QString visible = name.startsWith(u'.') ? u'_' + name : name;
    QString base = visible;
    QString extension;
    if (!isFolder) {
        const qsizetype dot = visible.lastIndexOf(u'.');
        if (dot > 0) {
            base = visible.left(dot);
            extension = visible.mid(dot);
        }
    }
    QString candidate = folder + u'/' + visible;
    for (qint64 counter = 1; fileops::entryType(candidate) != fileops::EntryType::missing; ++counter)
        candidate = folder + u'/' + base + QStringLiteral(" (") + QString::number(counter) + u')' + extension;
    return candidate;
}

void Placement::move(const QString& entity, const QString& path)
{
    try {
        renameEntry(entity, path);
        return;
    } catch (const std::filesystem::filesystem_error& error) {
        // Another file system (EXDEV), or one that cannot rename without replacing (EINVAL):
        // copy instead, which creates every target exclusively.
        const int code = error.code().value();
        if (error.code().category() != std::generic_category() || (code != EXDEV && code != EINVAL))
            throw;
    }
    bool created = false;
    try {
        copyInto(entity, path, created);
    } catch (const std::filesystem::filesystem_error&) {
        if (created) {
            try {
                fileops::removeTree(path);
            } catch (const std::filesystem::filesystem_error&) {
            }
        }
        throw;
    }
    // The copy is complete and flushed; a leftover original stays in the staging folder, which
    // the receive then keeps under the received folder, so the placed copy still counts.
    try {
        fileops::removeTree(entity);
    } catch (const std::filesystem::filesystem_error&) {
    }
}

void Placement::copy(const QString& entity, const QString& path)
{
    bool created = false;
    copyInto(entity, path, created);
}

void Placement::setRenameForTesting(std::function<void(const QString&, const QString&)> rename)
{
    std::lock_guard lock(renameMutex);
    renameOverride = std::move(rename);
}

} // namespace tandelo
