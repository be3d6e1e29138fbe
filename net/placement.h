#pragma once

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

#include <coroutine>
#include <deque>
#include <functional>
#include <optional>

namespace tandelo {

// Top-level entry name of a staging folder -> the path it was placed at.
using PlacedEntries = QMap<QString, QString>;

// Moves the verified top-level entries of a staging folder into the save folder, each under a
// name that is free there; nothing in the save folder is ever replaced. The file work runs off
// the event loop. File-system errors are std::filesystem::filesystem_error.
class Placement {
public:
    // The engine's entry: places into `target` after the previous placement through this object
    // has ended (successfully or not), so two transfers never pick the same free name. Without a
    // target nothing is placed and the map is empty.
    QCoro::Task<PlacedEntries> place(QString staging, std::optional<QString> target);

    // One placement, not serialised. A target that cannot be created places nothing; an entry
    // that cannot be moved stays in the staging folder and is left out of the map.
    static QCoro::Task<PlacedEntries> placeInto(QString staging, QString target);

    // Blocking building blocks of placeInto, public for the tests.
    static PlacedEntries placeIntoBlocking(const QString& staging, const QString& target);
    // Moves one staged entry into `target` under its first free name and returns the new path.
    // When another program takes that name first, the next free name is tried.
    static QString placeEntry(const QString& entity, const QString& target);
    // First free path for `name` in `folder`: report.pdf, report (1).pdf, report (2).pdf, ...
    // A leading "." becomes "_." so that nothing received is hidden by its name.
    static QString freeName(const QString& folder, const QString& name, bool isFolder);
    // Renames without replacing; across file systems copies and deletes the original. A failed
    // copy leaves nothing at `path`.
    static void move(const QString& entity, const QString& path);
    // Copies a file or a folder tree to `path`, which must not exist; links are not copied.
    static void copy(const QString& entity, const QString& path);

    // Tests replace the rename to simulate a save folder on another file system.
    static void setRenameForTesting(std::function<void(const QString&, const QString&)> rename);

private:
    struct Turn;
    void endTurn();

    bool busy_ = false;
    std::deque<std::coroutine_handle<>> waiting_;
};

} // namespace tandelo
