/*
 * Turns folders on disk into the lists the television's browser shows and the sources it sends.
 * Folder contents are read in tvEntries alone; tvListing and tvFolderSources build on it, so its
 * filter and order hold for both. Entries keep their names as found on disk, while names to be
 * sent pass through sanitizeFileName. No listing is cached, so each call reads the disk again.
 */
#include "tv/tv_browser_model.h"

#include "l10n/app_localizations.h"
#include "protocol/file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace tandelo {

// Only the received folder is checked on disk; the other roots are taken from the answer as they
// are.
QList<TvRoot> tvBrowserRoots(const TvRootsAnswer& answer, const std::optional<QString>& receivedDirectory)
{
    QList<TvRoot> roots;
    if (answer.internal)
        roots << TvRoot{TvRootKind::internal, *answer.internal};
    for (const QString& r : answer.removable)
        roots << TvRoot{TvRootKind::removable, r};
    if (receivedDirectory && !receivedDirectory->isEmpty() && QFileInfo(*receivedDirectory).isDir())
        roots << TvRoot{TvRootKind::received, *receivedDirectory};
    return roots;
}

// "/storage/A1B2/" gives "A1B2"; "/" and an empty path give an empty string.
QString tvPathName(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

QString tvRootTitle(const TvRoot& root, const AppLocalizations& t)
{
    switch (root.kind) {
    case TvRootKind::received:
        return t.navInbox();
    case TvRootKind::internal:
        return t.tvStorageInternal();
    case TvRootKind::removable:
        return t.tvStorageUsb() + QStringLiteral(" (") + tvPathName(root.path) + QLatin1Char(')');
    }
    return {};
}

QList<TvEntry> tvEntries(const QString& folder)
{
    QList<TvEntry> entries;
    // No links, no hidden names (those beginning with "."), nothing but files and folders.
    const QFileInfoList infos =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& info : infos) {
        // On Unix QDir already leaves out dot names; this check also covers systems where a
        // leading dot does not hide a file.
        if (info.isSymLink() || info.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (!info.isDir() && !info.isFile())
            continue;
        entries << TvEntry{info.filePath(), info.fileName(), info.isDir()};
    }
    std::sort(entries.begin(), entries.end(), [](const TvEntry& a, const TvEntry& b) {
        if (a.folder != b.folder)
            return a.folder;
        const QString la = a.name.toLower(), lb = b.name.toLower();
        // Names that differ only in case keep one order, whatever the folder's own.
        return la != lb ? la < lb : a.name < b.name;
    });
    return entries;
}

QList<TvEntry> tvListing(const QString& folder, bool receivedRoot)
{
    const QList<TvEntry> entries = tvEntries(folder);
    if (!receivedRoot)
        return entries;
    // Lower-case digits only: a folder named with the same digits in upper case stays an ordinary
    // folder.
    static const QRegularExpression sessionId(QStringLiteral("^[0-9a-f]{32}$"));
    QList<TvEntry> listing;
    for (const TvEntry& e : entries) {
        // The folder's entries are put in where it stood, one level deep and without sorting
        // again, so the result can hold equal names and files ahead of later folders.
        if (e.folder && sessionId.match(e.name).hasMatch())
            listing << tvEntries(e.path);
        else
            listing << e;
    }
    return listing;
}

std::variant<QList<TransferSource>, TvFolderProblem> tvFolderSources(const QString& folder)
{
    QList<TransferSource> result;
    // Used as a stack of folders still to read, each with the path its files are sent under. Of
    // subfolders A and B, B is pushed last and read first.
    QList<std::pair<QString, QString>> work{{folder, sanitizeFileName(tvPathName(folder))}};
    // Goes on at exactly the limit, because a further file is what tells "too many" from "just
    // enough". The count is tested between folders, so a folder once begun is added whole.
    while (!work.isEmpty() && result.size() <= tvMaxFolderFiles) {
        const auto [dir, prefix] = work.takeLast();
        for (const TvEntry& e : tvEntries(dir)) {
            const QString relative = prefix + QLatin1Char('/') + sanitizeFileName(e.name);
            if (e.folder)
                work.append({e.path, relative});
            else
                result << TransferSource(e.path, relative);
        }
    }
    // Also the outcome for a folder that cannot be read or that holds only empty folders.
    if (result.isEmpty())
        return TvFolderProblem::empty;
    if (result.size() > tvMaxFolderFiles)
        return TvFolderProblem::tooMany;
    return result;
}

QList<TransferSource> tvMarkedSources(const QStringList& marked)
{
    QList<TransferSource> sources;
    QSet<QString> taken;
    for (const QString& path : marked) {
        const QString base = sanitizeFileName(tvPathName(path));
        QString candidate = base;
        // Each try starts again from the cleaned name, so a third photo.jpg becomes "(3)
        // photo.jpg" and prefixes never pile up. A marked file really called "(2) photo.jpg" takes
        // that name like any other.
        for (int n = 2; taken.contains(candidate.toLower()); ++n)
            candidate = QStringLiteral("(%1) ").arg(n) + base;
        taken.insert(candidate.toLower());
        sources << TransferSource(path, candidate);
    }
    return sources;
}

} // namespace tandelo
