#include "testing/accessible_desktop.h"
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

// The gallery in a real X window (Xvfb) with the accessibility bus, its tree walked and its
// controls reached with Tab from a separate process.
TEST(GalleryAccessibilityTest, EveryControlHasANameAndTabReachesIt)
{
    const QString missing = testing::AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    testing::AccessibleDesktop desktop;
    ASSERT_TRUE(desktop.start()) << desktop.error().toStdString();

    testing::ChildProcess gallery;
    gallery.process->setProcessEnvironment(desktop.appEnvironment());
    gallery.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gallery.process->start(QStringLiteral(TANDELO_GALLERY),
                           {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--width"), QStringLiteral("1000"),
                            QStringLiteral("--height"), QStringLiteral("1000")});
    ASSERT_TRUE(gallery.process->waitForStarted(5000));

    const testing::AccessibleDesktop::Walk walk =
        desktop.walk(QStringLiteral(TANDELO_ATSPI_WALK), QStringLiteral("tandelo_gallery"), {QStringLiteral("--all")});
    const QString report = walk.report;
    EXPECT_EQ(walk.exitCode, 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("push button\tChoose files"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("heading\tRecent transfers"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("image\tTandelo"))) << report.toStdString();
    // A drop-down is named by its value and labelled by its caption.
    EXPECT_TRUE(report.contains(QStringLiteral("combo box\tDark\tAppearance"))) << report.toStdString();
    std::printf("%s\n", qPrintable(report.section(QStringLiteral("controls:"), 1)));
}

} // namespace
} // namespace tandelo
