#pragma once

// Helpers of the sync tests: a service over private preferences and folders, and the trees of
// files that a run leaves on disk.

#include "data/sync/sync_service.h"
#include "testing/async.h"
#include "testing/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tandelo::testing {

// Every regular file under `root` (links not followed), relative path -> content.
inline QMap<QString, QByteArray> treeOf(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).isSymLink())
            continue;
        tree.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return tree;
}

// Names of the program's part files left anywhere under `root`.
inline QStringList partFilesIn(const QString& root)
{
    QStringList parts;
    for (const QString& path : treeOf(root).keys())
        if (path.contains(QLatin1String(".tandelo-")) && path.endsWith(QLatin1String(".part")))
            parts << path;
    return parts;
}

// A service with its own preferences file and private folder, and two local folders.
class SyncFixture {
public:
    explicit SyncFixture(SyncEnvironment environment = {})
    {
        QDir().mkpath(source());
        QDir().mkpath(target());
        QDir().mkpath(privateFolder());
        environment.privateFolders = [folder = privateFolder()] { return QStringList{folder}; };
        if (environment.retryDelays.size() == 2 && environment.retryDelays[0] == std::chrono::seconds(2))
            environment.retryDelays = {std::chrono::milliseconds(50), std::chrono::milliseconds(100)};
        service = std::make_unique<SyncService>(std::move(environment), prefsPath());
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString source() const { return path(QStringLiteral("source")); }
    QString target() const { return path(QStringLiteral("target")); }
    QString privateFolder() const { return path(QStringLiteral("private")); }
    QString prefsPath() const { return path(QStringLiteral("prefs/preferences.json")); }

    SyncProfile profile(SyncEndpoint from, SyncEndpoint to, bool twoWay = false, QString id = QStringLiteral("p1")) const
    {
        return SyncProfile(std::move(id), QStringLiteral("Pair"), std::move(from), std::move(to), twoWay);
    }
    SyncProfile localProfile(bool twoWay = false) const
    {
        return profile(SyncEndpoint(SyncKind::local, source()), SyncEndpoint(SyncKind::local, target()), twoWay);
    }

    SyncHistoryEntry runOnce(const SyncProfile& p, SyncRunOptions options = {},
                             std::chrono::milliseconds limit = std::chrono::seconds(120))
    {
        SyncRun run;
        return runTask(service->run(p, run, std::move(options)), limit);
    }

    QTemporaryDir dir;
    std::unique_ptr<SyncService> service;
};

inline std::string describe(const SyncHistoryEntry& e)
{
    return e.status().toStdString() + " message=" + e.message().toStdString() + " copied=" + std::to_string(e.copied())
        + " conflicts=" + std::to_string(e.conflicts()) + " failed=" + std::to_string(e.failed());
}

// Paths of conflict copies of `name` in a tree.
inline QStringList versionsIn(const QMap<QString, QByteArray>& tree, const QString& base, const QString& extension)
{
    QStringList out;
    for (const QString& path : tree.keys())
        if (path.startsWith(base + QStringLiteral(" (Tandelo ")) && path.endsWith(QLatin1Char(')') + extension))
            out << path;
    return out;
}

} // namespace tandelo::testing
