/*
 * Makes temporary files with owner-only permissions. createPrivateFile has openPrivateFolder check
 * the folder and return its descriptor, then creates the file relative to that descriptor, so the
 * folder that was checked is the one written to even if its path changes meanwhile.
 * privateFileName stands apart and just builds a name that fits the file system.
 */
#include "data/private_file.h"

#include "protocol/exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

int openPrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Makes just the parents; the folder itself comes from mkdir, so it has mode 0700 from the
    // start.
    QDir().mkpath(QFileInfo(path).path());
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw StateError(QStringLiteral("Cannot make the temporary folder."));
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()
        || ((info.st_mode & 0777) != 0700 && ::fchmod(fd, 0700) != 0)) {
        if (fd >= 0)
            ::close(fd);
        throw StateError(QStringLiteral("The temporary folder is not private."));
    }
    return fd;
}

QString createPrivateFile(const QString& folder, const std::function<QString(qint64)>& nameFor, QFile& file)
{
    const int dir = openPrivateFolder(folder);
    // Milliseconds times 1000 leave room for the attempts: 5 ms gives 5000, then 5001, up to 5099.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() * 1000;
    for (qint64 attempt = 0; attempt < 100; ++attempt) {
        const QString fileName = nameFor(start + attempt);
        const int fd = ::openat(dir, QFile::encodeName(fileName).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(dir);
            if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
                ::close(fd);
                throw StateError(QStringLiteral("Cannot open the temporary file."));
            }
            return folder + u'/' + fileName;
        }
        // Another name helps only when this one is taken.
        if (errno != EEXIST)
            break;
    }
    ::close(dir);
    throw StateError(QStringLiteral("Cannot make the temporary file."));
}

QString privateFileName(const QString& prefix, const QString& name, qint64 microseconds)
{
    QString safe;
    safe.reserve(name.size());
    for (QChar c : name)
        safe += (c == u'/' || c == u'\\' || c.unicode() < 0x20) ? QChar(u'_') : c;
    QString result = prefix + QString::number(microseconds) + u'-' + safe;
    // The limit counts encoded bytes, not characters. Cutting from the end keeps prefix and time,
    // and a surrogate pair goes as a whole.
    while (QFile::encodeName(result).size() > 255)
        result.chop(result.at(result.size() - 1).isLowSurrogate() ? 2 : 1);
    return result;
}

} // namespace tandelo
