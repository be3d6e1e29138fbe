#include "plugins/battery/battery_plugin.h"

#include "engine/method_channel.h"
#include "testing/async.h"
#include "testing/private_bus.h"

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

// A private D-Bus daemon of the system type, for one test.
class PrivateSystemBus {
public:
    bool start(QString* why)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            *why = QStringLiteral("dbus-daemon is not installed");
            return false;
        }
        const QString socket = dir_.filePath(QStringLiteral("system_bus_socket"));
        QFile conf(dir_.filePath(QStringLiteral("system.conf")));
        if (!dir_.isValid() || !conf.open(QIODevice::WriteOnly))
            return false;
        conf.write(tandelo::testing::privateBusConfig(QStringLiteral("system"), QStringLiteral("unix:path=") + socket)
                       .toUtf8());
        conf.close();
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--nofork")});
        address_ = QStringLiteral("unix:path=") + socket;
        if (!tandelo::testing::waitBlocking([&] { return QFile::exists(socket); }, 10000)) {
            *why = QStringLiteral("dbus-daemon did not start: ") + QString::fromUtf8(daemon_.readAllStandardError());
            return false;
        }
        return true;
    }
    ~PrivateSystemBus()
    {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    const QString& address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

// UPower's display device as the daemon presents it: its properties through the standard
// properties interface of the bus.
class UPowerDisplayDevice : public QDBusVirtualObject {
public:
    QVariantMap properties;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.DBus.Properties"))
            return false;
        const QList<QVariant> args = message.arguments();
        if (args.isEmpty() || args[0].toString() != QLatin1String("org.freedesktop.UPower.Device")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                                     QStringLiteral("no such interface")));
            return true;
        }
        if (message.member() == QLatin1String("GetAll")) {
            connection.send(message.createReply(QVariant::fromValue(properties)));
            return true;
        }
        if (message.member() == QLatin1String("Get") && args.size() == 2) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(properties.value(args[1].toString())))));
            return true;
        }
        return false;
    }
    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"org.freedesktop.UPower.Device\">"
                              "<property name=\"Type\" type=\"u\" access=\"read\"/>"
                              "<property name=\"State\" type=\"u\" access=\"read\"/>"
                              "<property name=\"IsPresent\" type=\"b\" access=\"read\"/>"
                              "<property name=\"Percentage\" type=\"d\" access=\"read\"/>"
                              "</interface>");
    }
};

class BatteryPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (!bus_.start(&why))
            GTEST_SKIP() << why.toStdString();
        plugin_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("battery-plugin"));
        ASSERT_TRUE(plugin_.isConnected());
        registerBatteryPlugin(PluginRegistrar(QStringLiteral("battery"), link_.native(), nullptr), plugin_);
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("battery-plugin"));
        QDBusConnection::disconnectFromBus(QStringLiteral("upower"));
    }

    void startUPower()
    {
        QDBusConnection upower = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("upower"));
        ASSERT_TRUE(upower.isConnected());
        ASSERT_TRUE(upower.registerVirtualObject(QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
                                                 &device_));
        ASSERT_TRUE(upower.registerService(QStringLiteral("org.freedesktop.UPower")));
    }

    QCoro::Task<EncodableValue> ask()
    {
        co_return co_await MethodChannel(BatteryPlugin::channelName, link_.application())
            .invokeMethod(QStringLiteral("getBatteryState"));
    }

    PrivateSystemBus bus_;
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
        device_.properties = {{QStringLiteral("Type"), QVariant::fromValue(c.type)},
                              {QStringLiteral("IsPresent"), c.present},
                              {QStringLiteral("State"), QVariant::fromValue(c.state)},
                              {QStringLiteral("Percentage"), 50.0}};
        const EncodableValue answer = runTask(ask());
        ASSERT_TRUE(answer.isString()) << c.type << ' ' << c.state;
        EXPECT_EQ(answer.toString(), QString::fromLatin1(c.answer)) << c.type << ' ' << c.state;
    }
}

TEST_F(BatteryPluginTest, WithoutUPowerTheCallFails)
{
    try {
        runTask(ask());
        ADD_FAILURE() << "answered without UPower";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("UNAVAILABLE"));
    }
}

} // namespace
