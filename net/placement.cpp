#include "net/placement.h"

#include "net/file_ops.h"
#include "net/worker.h"

#include <cerrno>
#include <filesystem>
#include <mutex>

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

} // namespace

struct Placement::Turn {
    Placement& placement;
    bool await_ready() const noexcept
    {
        if (placement.busy_)
            return false;
        placement.busy_ = true;
        return true;
    }
    void await_suspend(std::coroutine_handle<> waiter) { placement.waiting_.push_back(waiter); }
    void await_resume() const noexcept {}
};

void Placement::endTurn()
{
    if (waiting_.empty()) {
        busy_ = false;
        return;
    }
    // The turn passes straight to the next placement; busy_ stays set.
    auto next = waiting_.front();
    waiting_.pop_front();
    next.resume();
}

QCoro::Task<PlacedEntries> Placement::place(QString staging, std::optional<QString> target)
{
    if (!target)
        co_return PlacedEntries();
    co_await Turn{*this};
    struct EndTurn {
        Placement* self;
        ~EndTurn() { self->endTurn(); }
    } endTurn{this};
    PlacedEntries placed = co_await placeInto(staging, *target);
    co_return placed;
}

QCoro::Task<PlacedEntries> Placement::placeInto(QString staging, QString target)
{
    auto work = [staging, target] { return placeIntoBlocking(staging, target); };
    PlacedEntries placed = co_await runOffLoop(std::move(work));
    co_return placed;
}

PlacedEntries Placement::placeIntoBlocking(const QString& staging, const QString& target)
{
    try {
        fileops::makeDirectories(target);
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
    PlacedEntries placed;
    for (const QString& entry : fileops::listEntries(staging)) {
        const QString entity = staging + u'/' + entry;
        try {
            placed.insert(lastSegment(entity), placeEntry(entity, target));
        } catch (const std::filesystem::filesystem_error&) {
            // Stays in the staging folder, which the receive keeps under the received folder.
        }
    }
    return placed;
}

QString Placement::placeEntry(const QString& entity, const QString& target)
{
    const QString name = lastSegment(entity);
    const bool isFolder = fileops::entryType(entity) == fileops::EntryType::directory;
    // The rename refuses to replace a name taken since freeName looked, so try the next one.
    for (int attempt = 0;; ++attempt) {
        const QString path = freeName(target, name, isFolder);
        try {
            move(entity, path);
            return path;
        } catch (const std::filesystem::filesystem_error& error) {
            if (error.code() != std::errc::file_exists || attempt >= 16)
                throw;
        }
    }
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
