/*
 * Tells tests what the machine and the environment offer: CI or not, which programs exist, and
 * root or not.
 */
#include "testing/require.h"

#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

namespace tandelo::testing {

bool runningUnderCi()
{
    // Trimmed and lower-cased, so " False " counts as no CI, while "no" still counts as CI.
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

QString findTool(const QString& name, const QStringList& extraDirs)
{
    const QStringList absent = QString::fromLocal8Bit(qgetenv("TANDELO_TEST_ABSENT")).split(u',', Qt::SkipEmptyParts);
    for (const QString& missing : absent) {
        if (missing.trimmed() == name)
            return {};
    }
    const QString onPath = QStandardPaths::findExecutable(name);
    // PATH wins; `extraDirs` is searched when PATH has no match.
    if (!onPath.isEmpty() || extraDirs.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(name, extraDirs);
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace tandelo::testing
