/*
 * Keeps the relative paths of a selection consistent when entries are removed or two selections
 * are joined. Both operations work on path text alone, without touching the disk, and return a new
 * selection. Joining relies on uniqueName, which records each name it hands out so that later
 * calls avoid it.
 */
#include "net/transfer_source.h"

#include <QHash>

#include <algorithm>

namespace tandelo {

namespace {

bool liesAtOrBelow(const QString& path, const QString& folder)
{
    // The character after the prefix must be a slash, otherwise "photos2/a.jpg" would count as
    // lying below "photos".
    return path == folder || (path.startsWith(folder) && path.size() > folder.size() && path[folder.size()] == u'/');
}

QString topLevel(const QString& relativePath)
{
    const qsizetype slash = relativePath.indexOf(u'/');
    return slash < 0 ? relativePath : relativePath.left(slash);
}

QString renamedTop(const QString& relativePath, const QString& top)
{
    const qsizetype slash = relativePath.indexOf(u'/');
    return slash < 0 ? top : top + relativePath.mid(slash);
}

} // namespace

QString uniqueName(const QString& name, QSet<QString>& taken)
{
    if (!taken.contains(name)) {
        taken.insert(name);
        return name;
    }
    // A position of 0 or -1 means there is no extension to split off: ".profile" becomes ".profile
    // (2)", while "a.tar.gz" becomes "a.tar (2).gz".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot <= 0 ? name : name.left(dot);
    const QString extension = dot <= 0 ? QString() : name.mid(dot);
    for (qint64 n = 2;; ++n) {
        const QString candidate = base + QStringLiteral(" (") + QString::number(n) + u')' + extension;
        if (!taken.contains(candidate)) {
            taken.insert(candidate);
            return candidate;
        }
    }
}

TransferSelection TransferSelection::without(const QString& relativePath) const
{
    QList<TransferSource> files;
    for (const TransferSource& file : files_) {
        if (!liesAtOrBelow(file.relativePath(), relativePath))
            files.append(file);
    }
    QStringList directories;
    for (const QString& directory : directories_) {
        if (liesAtOrBelow(directory, relativePath))
            continue;
        // Only folders above the removed entry can be dropped here, so an empty folder elsewhere
        // in the selection stays.
        if (liesAtOrBelow(relativePath, directory)) {
            const bool holdsFile = std::any_of(files.cbegin(), files.cend(), [&](const TransferSource& file) {
                return liesAtOrBelow(file.relativePath(), directory);
            });
            if (!holdsFile)
                continue;
        }
        directories.append(directory);
    }
    return TransferSelection(files, directories, kind_);
}

TransferSelection TransferSelection::merge(const TransferSelection& other) const
{
    QSet<QString> taken;
    for (const TransferSource& file : files_)
        taken.insert(topLevel(file.relativePath()));
    for (const QString& directory : directories_)
        taken.insert(topLevel(directory));

    // Each top-level name of the other selection is settled once and remembered. If both sides
    // hold "photos", the first lookup gives "photos (2)" and later files and folders reuse it;
    // asking uniqueName again would give "photos (3)" and split the folder.
    QHash<QString, QString> renames;
    auto rename = [&](const QString& relativePath) {
        const QString top = topLevel(relativePath);
        auto found = renames.constFind(top);
        if (found == renames.constEnd())
            found = renames.insert(top, uniqueName(top, taken));
        return renamedTop(relativePath, *found);
    };

    QList<TransferSource> files = files_;
    for (const TransferSource& file : other.files_)
        files.append(file.withRelativePath(rename(file.relativePath())));
    QStringList directories = directories_;
    for (const QString& directory : other.directories_)
        directories.append(rename(directory));
    return TransferSelection(files, directories, SelectionKind::files);
}

} // namespace tandelo
