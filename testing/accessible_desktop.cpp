/*
 * Brings up a private X display, session bus and accessibility bus, and runs helper programs
 * inside them. start() works in dependency order: the display number and bus address go into env_,
 * the launcher starts with that environment, and a probe confirms that it answers. walk() and
 * appEnvironment() build on env_, so start() has to succeed first. These waits block the caller,
 * and start() leaves the reason for a failure in error_.
 */
#include "testing/accessible_desktop.h"

#include "testing/require.h"

#include <QFile>

namespace tandelo::testing {

// Sends SIGTERM first and gives the process three seconds to end, then kills it. The second wait
// collects the killed process, so destruction can take about six seconds at worst.
ChildProcess::~ChildProcess()
{
    if (process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

QString AccessibleDesktop::missingTool()
{
    for (const char* tool : {"Xvfb", "xdotool", "python3", "dbus-daemon"})
        if (findTool(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
        return QStringLiteral("at-spi-bus-launcher");
    return {};
}

bool AccessibleDesktop::start()
{
    // With -displayfd the server picks a free display number itself and writes it to the given
    // descriptor, here its standard output.
    xvfb_.process->start(QStringLiteral("Xvfb"),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                          // Not reset when its last client goes: short connections made while the
                          // program connects would otherwise restart the server under it.
                          QStringLiteral("-noreset")});
    if (!xvfb_.process->waitForStarted(5000)) {
        error_ = QStringLiteral("Xvfb did not start");
        return false;
    }
    QByteArray displayNumber;
    // The number can arrive in pieces, so reading goes on until its newline; a time-out or the
    // server's exit ends the loop too. An output of "7" and a newline becomes the display ":7".
    while (!displayNumber.contains('\n') && xvfb_.process->waitForReadyRead(10000))
        displayNumber += xvfb_.process->readAllStandardOutput();
    if (displayNumber.trimmed().isEmpty()) {
        error_ = QStringLiteral("Xvfb gave no display");
        return false;
    }
    const QString display = QStringLiteral(":") + QString::fromLatin1(displayNumber.trimmed());
    if (!bus_.start()) {
        error_ = bus_.error();
        return false;
    }
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("DISPLAY"), display);
    env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // An inherited address would lead programs to the accessibility bus of the surrounding desktop
    // instead of this one.
    env_.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));

    launcher_.process->setProcessEnvironment(env_);
    launcher_.process->start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
    if (!launcher_.process->waitForStarted(5000)) {
        error_ = QStringLiteral("at-spi-bus-launcher did not start");
        return false;
    }
    // The launcher is ready once it owns its name on the session bus.
    const QProcessEnvironment env = env_;
    const bool ready = waitBlocking(
        [env] {
            QProcess probe;
            probe.setProcessEnvironment(env);
            probe.start(QStringLiteral("dbus-send"),
                        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                         QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
            probe.waitForFinished(3000);
            // Success needs both a zero exit code and a reply holding a unix socket address, so an
            // error reply does not pass for readiness.
            return probe.exitCode() == 0 && probe.readAllStandardOutput().contains("unix:");
        },
        15000);
    if (!ready)
        error_ = QStringLiteral("the accessibility bus did not come up");
    return ready;
}

QProcessEnvironment AccessibleDesktop::appEnvironment() const
{
    QProcessEnvironment env = env_;
    // Overrides an inherited platform choice such as Wayland, which would ignore DISPLAY.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    return env;
}

AccessibleDesktop::Walk AccessibleDesktop::walk(const QString& walker, const QString& appName,
                                                const QStringList& extra) const
{
    QProcess process;
    process.setProcessEnvironment(env_);
    // Puts the walker's error output into the report along with its normal output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The system's Python, where Debian puts pyatspi (a user's own Python may shadow it in PATH).
    const QString python =
        QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    process.start(python, QStringList{walker, appName} + extra);
    Walk result;
    if (!process.waitForStarted(5000) || !process.waitForFinished(240000)) {
        // Keeps whatever was printed before the four minutes ran out; exitCode stays -1.
        result.report = QStringLiteral("the walk did not end\n") + QString::fromUtf8(process.readAll());
        process.kill();
        process.waitForFinished(3000);
        return result;
    }
    result.exitCode = process.exitCode();
    result.report = QString::fromUtf8(process.readAll());
    return result;
}

} // namespace tandelo::testing
