#include "plugins/plugin_registrant.h"

#include "engine/method_channel.h"
#include "engine/plugin_registrar.h"
#include "testing/async.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tandelo;
using tandelo::testing::runTask;

namespace {

// Whether the application's end reaches a handler on `channel` (any answer but a missing one).
bool served(MessengerLink& link, const QString& channel)
{
    try {
        runTask(MethodChannel(channel, link.application()).invokeMethod(QStringLiteral("noSuchMethod")));
    } catch (const MissingHandlerException&) {
        return false;
    } catch (const MethodChannelException&) {
    }
    return true;
}

TEST(PluginRegistrantTest, HostPluginsInTheirOrderEachOnItsChannel)
{
    const QStringList order{"battery", "connectivity", "web_auth", "file_selector",
                            "secure_storage", "mdns", "url_launcher", "window_to_front"};
    QStringList names;
    for (const HostPlugin& plugin : hostPlugins())
        names.append(QString::fromLatin1(plugin.name));
    EXPECT_EQ(names, order);

    MessengerLink link;
    QWidget window;
    const QStringList registered = registerPlugins(link.native(), &window);
    for (const QString& name : order) {
        // Battery and connectivity need the machine's system bus and network backend; the
        // others always serve.
        const bool optional = name == QLatin1String("battery") || name == QLatin1String("connectivity");
        if (!optional) {
            EXPECT_TRUE(registered.contains(name)) << name.toStdString();
        }
        EXPECT_EQ(served(link, QStringLiteral("tandelo/") + name), registered.contains(name)) << name.toStdString();
    }
    // Unknown methods are answered as such, not as failures.
    EXPECT_THROW(runTask(MethodChannel(QStringLiteral("tandelo/url_launcher"), link.application())
                             .invokeMethod(QStringLiteral("noSuchMethod"))),
                 MethodNotImplementedException);
    // The plug-ins live as long as their handlers, which the program never drops; the test does.
    for (const QString& name : order)
        link.native()->setMessageHandler(QStringLiteral("tandelo/") + name, {});
}

TEST(PluginRegistrantTest, OneThatFailsIsReportedAndTheOthersGoOn)
{
    QStringList calls;
    const std::vector<HostPlugin> plugins{
        {"first", [&](const PluginRegistrar& r) { calls.append(r.plugin()); }},
        {"broken", [&](const PluginRegistrar&) { throw std::runtime_error("no such service"); }},
        {"last", [&](const PluginRegistrar& r) { calls.append(r.plugin()); }},
    };
    MessengerLink link;
    ::testing::internal::CaptureStderr();
    const QStringList registered = registerPlugins(link.native(), nullptr, plugins);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(registered, (QStringList{"first", "last"}));
    EXPECT_EQ(calls, (QStringList{"first", "last"}));
    EXPECT_EQ(printed, "tandelo: plug-in broken not registered: no such service\n");
}

} // namespace
