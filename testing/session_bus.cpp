/*
 * Runs a dbus-daemon child process on a configuration written to a temporary folder, and learns
 * the bus address from the daemon's standard output. `start` must succeed before `address` is of
 * use; where it returns false after a failed step, `error` holds the reason. The destructor ends
 * the daemon first, and the folder goes after it with the members.
 */
#include "testing/session_bus.h"

#include "testing/private_bus.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tandelo::testing {

PrivateSessionBus::PrivateSessionBus() = default;

PrivateSessionBus::~PrivateSessionBus()
{
    // A polite request first, with up to 3 seconds to exit, then a kill. Nothing is done when
    // `start` never got as far as creating the process.
    if (daemon_ && daemon_->state() != QProcess::NotRunning) {
        daemon_->terminate();
        if (!daemon_->waitForFinished(3000)) {
            daemon_->kill();
            daemon_->waitForFinished(3000);
        }
    }
}

qint64 PrivateSessionBus::pid() const
{
    // 0 also when the process is not running.
    return daemon_ ? daemon_->processId() : 0;
}

bool PrivateSessionBus::start()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        error_ = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    const QString conf = dir_->filePath(QStringLiteral("bus.conf"));
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    // With unix:dir= the daemon picks the socket's name in the folder itself, so the address has
    // to be read back from its output.
    file.write(privateBusConfig(QStringLiteral("session"), QStringLiteral("unix:dir=") + dir_->path()).toUtf8());
    file.close();
    daemon_ = std::make_unique<QProcess>();
    // Keeps warnings on standard error out of the address, and available for the error text below.
    daemon_->setProcessChannelMode(QProcess::SeparateChannels);
    daemon_->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + conf, QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
    if (!daemon_->waitForStarted(5000)) {
        error_ = QStringLiteral("dbus-daemon did not start: ") + daemon_->errorString();
        return false;
    }
    QByteArray line;
    // Output may arrive in pieces; the address is complete once its newline is there.
    while (!line.contains('\n')) {
        if (!daemon_->waitForReadyRead(10000)) {
            error_ = QStringLiteral("dbus-daemon printed no address: ") + QString::fromUtf8(daemon_->readAllStandardError());
            return false;
        }
        line += daemon_->readAllStandardOutput();
    }
    address_ = QString::fromUtf8(line).trimmed();
    return !address_.isEmpty();
}

} // namespace tandelo::testing
