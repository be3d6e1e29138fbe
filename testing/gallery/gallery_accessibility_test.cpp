#include "testing/private_bus.h"
#include "testing/require.h"
#include "testing/session_bus.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tandelo {
namespace {

// A process of the test's own, ended when the test ends.
struct Child {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Child()
    {
        if (process->state() == QProcess::NotRunning)
            return;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
};

QString missingTool()
{
    for (const char* tool : {"Xvfb", "xdotool", "python3", "dbus-daemon"})
        if (testing::findTool(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
        return QStringLiteral("at-spi-bus-launcher");
    return {};
}

// The gallery in a real X window (Xvfb) with the accessibility bus, its tree walked and its
// controls reached with Tab from a separate process.
TEST(GalleryAccessibilityTest, EveryControlHasANameAndTabReachesIt)
{
    const QString missing = missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");

    Child xvfb;
    xvfb.process->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                 QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                                 QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb.process->waitForStarted(5000));
    QByteArray displayNumber;
    while (!displayNumber.contains('\n') && xvfb.process->waitForReadyRead(10000))
        displayNumber += xvfb.process->readAllStandardOutput();
    ASSERT_FALSE(displayNumber.trimmed().isEmpty()) << "Xvfb gave no display";
    const QString display = QStringLiteral(":") + QString::fromLatin1(displayNumber.trimmed());

    testing::PrivateSessionBus bus;
    ASSERT_TRUE(bus.start()) << bus.error().toStdString();

    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));

    Child launcher;
    launcher.process->setProcessEnvironment(env);
    launcher.process->start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
    ASSERT_TRUE(launcher.process->waitForStarted(5000));
    // The launcher is ready once it owns its name on the session bus.
    ASSERT_TRUE(testing::waitBlocking(
        [&] {
            QProcess probe;
            probe.setProcessEnvironment(env);
            probe.start(QStringLiteral("dbus-send"),
                        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                         QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
            probe.waitForFinished(3000);
            return probe.exitCode() == 0 && probe.readAllStandardOutput().contains("unix:");
        },
        15000));

    Child gallery;
    QProcessEnvironment appEnv = env;
    appEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    appEnv.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    appEnv.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    gallery.process->setProcessEnvironment(appEnv);
    gallery.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gallery.process->start(QStringLiteral(TANDELO_GALLERY),
                           {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--width"), QStringLiteral("1000"),
                            QStringLiteral("--height"), QStringLiteral("1000")});
    ASSERT_TRUE(gallery.process->waitForStarted(5000));

    QProcess walker;
    walker.setProcessEnvironment(env);
    walker.setProcessChannelMode(QProcess::MergedChannels);
    // The system's Python, where Debian puts pyatspi (a user's own Python may shadow it in PATH).
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    walker.start(python, {QStringLiteral(TANDELO_ATSPI_WALK), QStringLiteral("tandelo_gallery"), QStringLiteral("--all")});
    ASSERT_TRUE(walker.waitForStarted(5000));
    ASSERT_TRUE(walker.waitForFinished(240000)) << "the walk did not end";
    const QString report = QString::fromUtf8(walker.readAll());
    EXPECT_EQ(walker.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("push button\tChoose files"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("heading\tRecent transfers"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("image\tTandelo"))) << report.toStdString();
    // A drop-down is named by its value and labelled by its caption.
    EXPECT_TRUE(report.contains(QStringLiteral("combo box\tDark\tAppearance"))) << report.toStdString();
    std::printf("%s\n", qPrintable(report.section(QStringLiteral("controls:"), 1)));
}

} // namespace
} // namespace tandelo
