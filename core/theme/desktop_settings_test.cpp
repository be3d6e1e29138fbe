#include "core/theme/desktop_settings.h"

#include "testing/async.h"
#include "testing/portal_settings.h"
#include "testing/session_bus.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::waitUntil;

class PortalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus_.start()) << bus_.error().toStdString();
        // Connection names are shared by the whole process, and asking for a name in use gives
        // back the old connection. The counter lives on across tests, so each gets a fresh pair,
        // such as portal-3 and client-3.
        portalBus_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("portal-%1").arg(++serial_));
        clientBus_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("client-%1").arg(serial_));
        ASSERT_TRUE(portalBus_.isConnected());
        ASSERT_TRUE(clientBus_.isConnected());
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(portalBus_.name());
        QDBusConnection::disconnectFromBus(clientBus_.name());
    }

    testing::PrivateSessionBus bus_;
    QDBusConnection portalBus_{QString()};
    QDBusConnection clientBus_{QString()};
    static inline int serial_ = 0;
};

TEST_F(PortalTest, ColourSchemeIsReadAndFollowed)
{
    testing::PortalSettingsStandIn portal(portalBus_);
    ASSERT_TRUE(portal.registered());
    portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(1)));

    PortalDesktopSettings settings(clientBus_);
    ASSERT_TRUE(waitUntil([&] { return settings.settled(); }));
    EXPECT_EQ(settings.preferredBrightness(), Brightness::dark);
    EXPECT_GE(portal.reads(), 1);

    QSignalSpy changed(&settings, &DesktopSettings::changed);
    struct Step {
        uint scheme;
        std::optional<Brightness> expected;
    };
    // The scheme starts at 1 (dark) and each step expects a different result from the one before
    // it, so each has to raise a change. The 7 shows that an unknown value counts as no
    // preference.
    const Step steps[] = {{2, Brightness::light}, {0, std::nullopt}, {1, Brightness::dark}, {7, std::nullopt}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scheme);
        // Counted before the value is set, so a signal from an earlier step can't end the wait.
        const int before = int(changed.count());
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                   QVariant::fromValue(s.scheme));
        ASSERT_TRUE(waitUntil([&] { return changed.count() > before; }));
        EXPECT_EQ(settings.preferredBrightness(), s.expected);
    }
    // Another namespace's news changes nothing.
    const int before = int(changed.count());
    portal.set(QStringLiteral("org.example"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(2)));
    // The scheme is already 7 here, so repeating it leaves the preference as it was and must raise
    // no signal.
    portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(7)));
    // The condition never holds: this only gives a wrong signal time to arrive before the count is
    // compared.
    waitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(changed.count(), before);
}

TEST_F(PortalTest, TextScaleAndMotionComeFromTheDesktopInterface)
{
    testing::PortalSettingsStandIn portal(portalBus_);
    portal.set(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("text-scaling-factor"), 1.25);
    // The two settings are opposites: animations off must come out as reduced motion on.
    portal.set(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), false);
    PortalDesktopSettings settings(clientBus_);
    ASSERT_TRUE(waitUntil([&] { return settings.settled(); }));
    EXPECT_DOUBLE_EQ(settings.textScale(), 1.25);
    EXPECT_TRUE(settings.reducedMotion());
    // No colour scheme set: no preference.
    EXPECT_EQ(settings.preferredBrightness(), std::nullopt);
    portal.set(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), true);
    ASSERT_TRUE(waitUntil([&] { return !settings.reducedMotion(); }));
}

TEST_F(PortalTest, WithoutAPortalEverythingStaysAtItsDefault)
{
    PortalDesktopSettings settings(clientBus_);
    ASSERT_TRUE(waitUntil([&] { return settings.settled(); }));
    EXPECT_EQ(settings.preferredBrightness(), std::nullopt);
    EXPECT_DOUBLE_EQ(settings.textScale(), 1.0);
    EXPECT_FALSE(settings.reducedMotion());
}

} // namespace
} // namespace tandelo
