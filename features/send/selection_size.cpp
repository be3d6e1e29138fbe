/*
 * Reads file lengths from the file system, singly, summed or as a table built in a worker. All go
 * through fileSize(), so an unreadable file counts as 0.
 */
#include "features/send/selection_size.h"

#include "net/worker.h"

#include <QFile>

#include <sys/stat.h>

namespace tandelo {

qint64 fileSize(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // stat() follows symbolic links, so a link counts with its target's length; directories and
    // devices give 0.
    return S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
}

qint64 selectionBytes(const TransferSelection& selection)
{
    qint64 total = 0;
    for (const TransferSource& file : selection.files())
        total += fileSize(file.path());
    return total;
}

QCoro::Task<QHash<QString, qint64>> measureFiles(QList<TransferSource> files)
{
    // The closure owns the list, so the worker depends on nothing of the caller's.
    auto work = [files = std::move(files)] {
        QHash<QString, qint64> sizes;
        sizes.reserve(files.size());
        for (const TransferSource& file : files)
            sizes.insert(file.path(), fileSize(file.path()));
        return sizes;
    };
    QHash<QString, qint64> sizes = co_await runOffLoop(std::move(work));
    co_return sizes;
}

} // namespace tandelo
