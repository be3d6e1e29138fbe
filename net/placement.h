#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace tandelo {

// Top-level entry name of a staging folder -> the path it was placed at.
using PlacedEntries = QMap<QString, QString>;

// Moves the verified top-level entries of a staging folder into the save folder, each under a
// name that is free there; nothing in the save folder is ever replaced. Blocking: run it off the
// event loop, one placement at a time (the engine chains them). File-system errors are
// std::filesystem::filesystem_error.
class Placement {
public:
    // Places every entry of `staging` into `target`. A target that cannot be created places
    // nothing; an entry that cannot be moved stays in the staging folder and is left out of the
    // map. When another program takes a free name before the move, the next free name is tried.
    // With a `journal` (an open file that already holds its first line) every moved entry is
    // appended to it as soon as it is in place, so a placement cut short can be finished later.
    static PlacedEntries placeInto(const QString& staging, const QString& target, const QString& journal = {});
    // First free path for `name` in `folder`: report.pdf, report (1).pdf, report (2).pdf, ...
    // A leading "." becomes "_." so that nothing received is hidden by its name.
    static QString freeName(const QString& folder, const QString& name, bool isFolder);
    // Renames without replacing; across file systems copies and deletes the original. A failed
    // copy leaves nothing at `path`.
    static void move(const QString& entity, const QString& path);
    // Copies a file or a folder tree to `path`, which must not exist; links are not copied.
    static void copy(const QString& entity, const QString& path);

    // Tests replace the rename to simulate a save folder on another file system, or a name
    // taken by another program between the test and the move.
    static void setRenameForTesting(std::function<void(const QString&, const QString&)> rename);
};

} // namespace tandelo
