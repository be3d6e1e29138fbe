#include "plugins/battery/battery_plugin.h"

#include "engine/method_channel.h"
#include "testing/async.h"
#include "testing/system_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;

namespace {

using tandelo::testing::PrivateSystemBus;
using tandelo::testing::UPowerDisplayDevice;

class BatteryPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        // Without a private bus the tests are skipped with the reason, not failed.
        if (!bus_.start(&why))
            GTEST_SKIP() << why.toStdString();
        plugin_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("battery-plugin"));
        ASSERT_TRUE(plugin_.isConnected());
        registerBatteryPlugin(PluginRegistrar(QStringLiteral("battery"), link_.native(), nullptr), plugin_);
    }
    void TearDown() override
    {
        // The names must match those used to connect, since Qt keeps named connections beyond the
        // life of their objects.
        QDBusConnection::disconnectFromBus(QStringLiteral("battery-plugin"));
        QDBusConnection::disconnectFromBus(QStringLiteral("upower"));
    }

    void startUPower() { ASSERT_TRUE(device_.serve(bus_.address(), QStringLiteral("upower"))); }

    QCoro::Task<EncodableValue> ask()
    {
        co_return co_await MethodChannel(BatteryPlugin::channelName, link_.application())
            .invokeMethod(QStringLiteral("getBatteryState"));
    }

    // Declared first and so destroyed last, after the members that use the bus.
    PrivateSystemBus bus_;
    // Only a placeholder until SetUp assigns the real connection, as the type has no default
    // constructor.
    QDBusConnection plugin_{QString()};
    MessengerLink link_;
    UPowerDisplayDevice device_;
};

TEST_F(BatteryPluginTest, StateOfTheDisplayDevice)
{
    startUPower();
    struct Case {
        uint type;
        bool present;
        uint state;
        const char* answer;
    };
    // Written as raw numbers, so a shifted enum in the plugin would show up here. In the last row
    // the state says discharging, but the absent battery decides.
    const Case cases[] = {
        {2, true, 1, "charging"},
        {2, true, 2, "discharging"},
        {2, true, 3, "discharging"},
        {2, true, 6, "discharging"},
        {2, true, 4, "full"},
        {2, true, 5, "connectedNotCharging"},
        {2, true, 0, "unknown"},
        // A desktop: the display device is there but is no battery, or no battery is present.
        {0, false, 0, "charging"},
        {2, false, 2, "charging"},
    };
    for (const Case& c : cases) {
        device_.set(c.type, c.present, c.state);
        const EncodableValue answer = runTask(ask());
        ASSERT_TRUE(answer.isString()) << c.type << ' ' << c.state;
        EXPECT_EQ(answer.toString(), QString::fromLatin1(c.answer)) << c.type << ' ' << c.state;
    }
}

TEST_F(BatteryPluginTest, WithoutUPowerTheCallFails)
{
    try {
        runTask(ask());
        // Without this line an unexpected answer would let the test pass.
        ADD_FAILURE() << "answered without UPower";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("UNAVAILABLE"));
    }
}

} // namespace
