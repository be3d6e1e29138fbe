/*
 * Makes sure a folder exists, passes its absolute path to an external program and suspends the
 * caller until that program ends or fails to start. The process's signals complete a Completion
 * that the coroutine awaits. The program name is one process-wide value, so a replacement applies
 * to every later open().
 */
#include "data/received_folder_opener.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include "engine/completion.h"

#include <memory>

namespace tandelo {
namespace {

QString& openerProgram()
{
    static QString program = QStringLiteral("xdg-open");
    return program;
}

} // namespace

QString ReceivedFolderOpener::program()
{
    return openerProgram();
}

void ReceivedFolderOpener::setProgram(QString program)
{
    openerProgram() = std::move(program);
}

QCoro::Task<void> ReceivedFolderOpener::open(QString folder)
{
    // Absolute, so that the argument never reads as an option of the opener.
    const QString path = QFileInfo(folder).absoluteFilePath();
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        throw FolderOpenException(QStringLiteral("Cannot create the folder %1.").arg(path));

    // Owned by the coroutine, so the process outlives the wait and its error text can still be
    // read afterwards.
    auto process = std::make_unique<QProcess>();
    process->setProgram(program());
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Ends when the opener exits, or at once when it cannot be started.
    Completion<bool> ended;
    QObject::connect(process.get(), &QProcess::finished, process.get(), [ended] { ended.complete(true); });
    // After a failed start QProcess emits no finished signal; a crash does emit it and so counts
    // as ended.
    QObject::connect(process.get(), &QProcess::errorOccurred, process.get(), [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended.complete(false);
    });
    process->start();
    if (!co_await ended)
        throw FolderOpenException(
            QStringLiteral("Cannot start %1: %2").arg(process->program(), process->errorString()));
}

} // namespace tandelo
