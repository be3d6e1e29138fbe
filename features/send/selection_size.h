#pragma once

#include "net/transfer_source.h"

#include <QHash>
#include <QString>
#include <QCoro/QCoroTask>

namespace tandelo {

// The length of the file at `path`, read from the file system now; 0 when it reports an error
// (a missing file, no access).
qint64 fileSize(const QString& path);

// The sum of fileSize over the selection's files; folders count nothing.
qint64 selectionBytes(const TransferSelection& selection);

// The length of every file of `files`, read off the event loop: a selection of a thousand
// files on a slow disk must not freeze the window.
QCoro::Task<QHash<QString, qint64>> measureFiles(QList<TransferSource> files);

} // namespace tandelo
