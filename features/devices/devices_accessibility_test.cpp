// The device screens in a real X window: every control named on the accessibility bus and
// reached with Tab, typed into with real keys.
#include "testing/accessible_desktop.h"
#include "testing/require.h"

#include <gtest/gtest.h>

#include <QProcess>

using namespace tandelo;
using namespace tandelo::testing;

namespace {


AccessibleDesktop::Walk walkScreen(AccessibleDesktop& desktop, const QString& screen, const QString& language)
{
    ChildProcess demo;
    demo.process->setProcessEnvironment(desktop.appEnvironment());
    demo.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.process->start(QStringLiteral(TANDELO_DEVICES_DEMO),
                        {QStringLiteral("--screen"), screen, QStringLiteral("--language"), language,
                         QStringLiteral("--width"), QStringLiteral("800"), QStringLiteral("--height"),
                         QStringLiteral("900")});
    EXPECT_TRUE(demo.process->waitForStarted(5000));
    return desktop.walk(QStringLiteral(TANDELO_ATSPI_WALK), QStringLiteral("tandelo_devices_demo"),
                        {QStringLiteral("--all")});
}

struct Case {
    const char* screen;
    const char* language;
    QStringList expected;
};

// Each screen in a program of its own on one desktop: its tree shows the expected lines and
// the walker reaches every control with Tab.
void checkScreens(std::initializer_list<Case> cases)
{
    const QString missing = AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    AccessibleDesktop desktop;
    ASSERT_TRUE(desktop.start()) << desktop.error().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.language);
        const AccessibleDesktop::Walk walk = walkScreen(desktop, c.screen, c.language);
        EXPECT_EQ(walk.exitCode, 0) << walk.report.toStdString();
        for (const QString& line : c.expected)
            EXPECT_TRUE(walk.report.contains(line)) << line.toStdString() << "\n" << walk.report.toStdString();
    }
}

TEST(DevicesAccessibility, PagesNamedAndReachedWithTab)
{
    checkScreens({
        {"page", "en", {"heading\tDevices", "push button\tPair", "push button\tRemove pairing", "heading\tPaired"}},
        {"page", "ar", {"push button\tإقران"}},
        {"trouble", "en", {"heading\tTroubleshooting", "push button\tBack", "heading\tThis device cannot find other devices"}},
    });
}

TEST(DevicesAccessibility, DialogsNamedAndReachedWithTab)
{
    checkScreens({
        // The mode chips are a choice of one, checked or not.
        {"address", "en", {"check box\tHashtag", "check box\tIP address", "text\tHashtag", "push button\tConnect",
                           "push button\tCancel"}},
        {"pair", "en", {"heading\tPair with Kitchen tablet", "image\tFingerprint", "push button\tThey match — pair"}},
        {"favorites", "en", {"push button\tRemove", "push button\tAdd"}},
        {"picker", "en", {"push button\tRefresh", "push button\tSend"}},
    });
}

} // namespace
