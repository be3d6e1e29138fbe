#pragma once

#include "tv/tv_channels.h"
#include "net/transfer_source.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace tandelo {

class AppLocalizations;

enum class TvRootKind { internal, removable, received };

struct TvRoot {
    TvRootKind kind;
    QString path;
    bool operator==(const TvRoot&) const = default;
};

// The roots the browser offers: the television's storage, its removable drives in the order
// given, then the received folder when it exists.
QList<TvRoot> tvBrowserRoots(const TvRootsAnswer& answer, const std::optional<QString>& receivedDirectory);
// "TV storage", "USB storage (A1B2)", "Inbox".
QString tvRootTitle(const TvRoot& root, const AppLocalizations& texts);

// The last non-empty segment of a path.
QString tvPathName(const QString& path);

struct TvEntry {
    QString path;
    QString name;
    bool folder;
    bool operator==(const TvEntry&) const = default;
};

// A folder's files and folders, links and hidden names left out, folders first and each group
// by its lower-cased name; a folder that cannot be read lists as empty.
QList<TvEntry> tvEntries(const QString& folder);
// As tvEntries; in the received folder each transfer's own folder is opened in its place.
QList<TvEntry> tvListing(const QString& folder, bool receivedRoot);

// Why a folder cannot be sent.
enum class TvFolderProblem { empty, tooMany };
inline constexpr int tvMaxFolderFiles = 5000;
// Every file under a folder, named by its path inside the folder (its own name first), the
// folder found last walked first; hidden entries and links are left out.
std::variant<QList<TransferSource>, TvFolderProblem> tvFolderSources(const QString& folder);
// The marked files, in the order marked, each under its own cleaned name; a name already taken
// (whatever its case) becomes "(2) name", "(3) name" and so on.
QList<TransferSource> tvMarkedSources(const QStringList& marked);

} // namespace tandelo
