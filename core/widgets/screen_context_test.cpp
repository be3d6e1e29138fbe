#include "core/widgets/screen_context.h"

#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "testing/async.h"
#include "testing/portal_settings.h"
#include "testing/require.h"
#include "testing/session_bus.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::waitUntil;

TEST(ScreenContextTest, ModeAndDesktopPickTheTheme)
{
    struct Case {
        ThemeMode mode;
        std::optional<Brightness> desktop;
        Brightness expected;
    };
    // The first three cases let the desktop decide, including no answer at all. The last two set a
    // fixed mode against the opposite desktop scheme, so a result that followed the desktop would
    // fail.
    const Case cases[] = {
        {ThemeMode::system, std::nullopt, Brightness::light}, {ThemeMode::system, Brightness::dark, Brightness::dark},
        {ThemeMode::system, Brightness::light, Brightness::light}, {ThemeMode::dark, Brightness::light, Brightness::dark},
        {ThemeMode::light, Brightness::dark, Brightness::light},
    };
    for (const Case& c : cases)
        EXPECT_EQ(effectiveBrightness(c.mode, c.desktop), c.expected);
}

TEST(ScreenContextTest, SystemModeFollowsThePortalAndCrossfadesUnlessMotionIsOff)
{
    // A bus of its own keeps the real desktop's colour scheme out of the test. Portal and reader
    // get separate connections, so the setting really travels over the bus.
    testing::PrivateSessionBus bus;
    TANDELO_REQUIRE(bus.start(), "a private session bus: " << bus.error().toStdString());
    QDBusConnection portalBus = QDBusConnection::connectToBus(bus.address(), QStringLiteral("context-portal"));
    QDBusConnection clientBus = QDBusConnection::connectToBus(bus.address(), QStringLiteral("context-client"));
    {
        testing::PortalSettingsStandIn portal(portalBus);
        ASSERT_TRUE(portal.registered());
        // In this portal setting 1 asks for dark, 2 for light and 0 states no preference.
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(1)));
        auto desktop = std::make_shared<PortalDesktopSettings>(clientBus);
        // The context reads the brightness when it is built, so the portal's answer must be in
        // before that for the first theme to be dark.
        ASSERT_TRUE(waitUntil([&] { return desktop->settled(); }));

        QWidget window;
        window.resize(640, 480);
        AppControllerOptions options;
        options.initial = AppSettings().withThemeMode(ThemeMode::system);
        auto* controller = new AppController(options, &window);
        LocalizationScope::Options lo;
        lo.systemLanguages = [] { return QStringList{QStringLiteral("en")}; };
        lo.applyToApplication = false;
        auto* texts = new LocalizationScope(&window, lo);
        PlatformServices platform;
        platform.desktop = desktop;
        auto* context = new ScreenContext(&window, controller, texts, platform);
        // updateTheme() crossfades only on a visible window, so the fade checked below depends on
        // this.
        window.show();
        EXPECT_TRUE(context->theme().isDark());
        QSignalSpy changes(context, &ScreenContext::themeChanged);

        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(2)));
        ASSERT_TRUE(waitUntil([&] { return changes.count() == 1; }));
        EXPECT_FALSE(context->theme().isDark());
        EXPECT_TRUE(context->crossfading());
        // The window already carries the new palette while the old picture is still fading over
        // it.
        EXPECT_EQ(window.palette().color(QPalette::Window), context->theme().colors().surface);
        ASSERT_TRUE(waitUntil([&] { return !context->crossfading(); }, std::chrono::seconds(2)));

        // No preference: light.
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(1)));
        // Dark has to come first: light to no preference gives light again, and themeChanged is
        // not emitted when the brightness stays the same.
        ASSERT_TRUE(waitUntil([&] { return changes.count() == 2; }));
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(0)));
        ASSERT_TRUE(waitUntil([&] { return changes.count() == 3; }));
        EXPECT_FALSE(context->theme().isDark());

        // Animations off: the change is immediate.
        controller->setAnimations(false);
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(1)));
        ASSERT_TRUE(waitUntil([&] { return changes.count() == 4; }));
        EXPECT_TRUE(context->theme().isDark());
        // This also holds if the fade of the previous switch was still running, as the immediate
        // path deletes it.
        EXPECT_FALSE(context->crossfading());

        // A fixed mode no longer follows the desktop.
        controller->setThemeMode(ThemeMode::light);
        EXPECT_FALSE(context->theme().isDark());
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(1)));
        // The condition is never true, so this waits out the full 150 ms and gives an unwanted
        // switch time to show itself.
        waitUntil([] { return false; }, std::chrono::milliseconds(150));
        EXPECT_FALSE(context->theme().isDark());
    }
    // The connections are closed by name only after the block has destroyed the portal, the window
    // and the settings reader that use them.
    QDBusConnection::disconnectFromBus(QStringLiteral("context-portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("context-client"));
}

TEST(ScreenContextTest, TextScaleAndWidthReachThePartsAsMetrics)
{
    testing::ScreenHarness h(QStringLiteral("en"), 599);
    h.showActive();
    QSignalSpy metrics(&h.ctx(), &ScreenContext::metricsChanged);
    EXPECT_EQ(h.ctx().metrics().layoutClass(), LayoutClass::compact);
    h.window->resize(1024, 700);
    // There is no wait after the resize: the event filter must have updated the metrics by the
    // time resize() returns.
    EXPECT_EQ(h.ctx().metrics().layoutClass(), LayoutClass::expanded);
    h.desktop->setTextScale(1.5);
    EXPECT_DOUBLE_EQ(h.ctx().metrics().textScale, 1.5);
    // 21 is 14 x 1.5; without a cap argument the full text scale applies.
    EXPECT_EQ(h.ctx().font(TextRole::bodyMedium).pixelSize(), 21);
    EXPECT_EQ(h.ctx().font(TextRole::titleLarge, 800, 1.3).pixelSize(), 29); // 22 x 1.3, rounded
    // One signal for the width and one for the scale; the window's other events may add more, so
    // the count is a lower bound.
    EXPECT_GE(metrics.count(), 2);
    // Arabic and Persian lay the window out right to left.
    for (const char* rtl : {"ar", "fa"}) {
        testing::ScreenHarness r(QString::fromLatin1(rtl));
        EXPECT_EQ(r.window->layoutDirection(), Qt::RightToLeft);
    }
}

} // namespace
} // namespace tandelo
