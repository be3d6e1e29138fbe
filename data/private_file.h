#pragma once

#include <QFile>
#include <QString>

#include <functional>

namespace tandelo {

// The user's private folder for transfers, made 0700 (with its parents) when missing; an existing
// one must be a real folder of this user. Returns its descriptor, which the caller closes.
int openPrivateFolder(const QString& path);

// A new file in the private folder, made exclusively and without following links, opened for
// writing into `file`. `nameFor` gives the file name for a time in microseconds; a name already
// taken is tried again with the next microsecond. Returns the file's path.
QString createPrivateFile(const QString& folder, const std::function<QString(qint64)>& nameFor, QFile& file);

// A temporary file's name: the prefix, the time, "-" and the name with "/", "\\" and control
// characters replaced by "_", cut to the 255 bytes a file name may hold.
QString privateFileName(const QString& prefix, const QString& name, qint64 microseconds);

} // namespace tandelo
