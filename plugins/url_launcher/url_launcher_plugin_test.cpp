/*
 * Sends "launch" calls from the application's end of a messenger link to the plug-in registered on
 * the native end. A handler for a test-only scheme records what the desktop would have opened, so
 * no outside program starts.
 */
#include "plugins/url_launcher/url_launcher_plugin.h"

#include "testing/async.h"

#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;

namespace {

// QDesktopServices calls the slot by its name, which needs the meta-object from Q_OBJECT and the
// .moc include at the end.
class Handler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

QCoro::Task<EncodableValue> launch(MessengerLink& link, EncodableValue arguments)
{
    co_return co_await MethodChannel(QStringLiteral("tandelo/url_launcher"), link.application())
        .invokeMethod(QStringLiteral("launch"), std::move(arguments));
}

TEST(UrlLauncherPluginTest, AddressGoesToTheDesktopsHandler)
{
    MessengerLink link;
    registerUrlLauncherPlugin(PluginRegistrar(QStringLiteral("url_launcher"), link.native(), nullptr));
    Handler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("tandelo-test"), &handler, "open");

    const EncodableValue answer =
        runTask(launch(link, EncodableMap{{QStringLiteral("url"), QStringLiteral("tandelo-test://host/p?q=1")}}));
    ASSERT_TRUE(answer.isBool());
    EXPECT_TRUE(answer.toBool());
    ASSERT_EQ(handler.opened.size(), 1);
    EXPECT_EQ(handler.opened[0], QUrl(QStringLiteral("tandelo-test://host/p?q=1")));

    // The bad arguments are no map at all, an address that is a number, and a text that isn't a
    // full address.
    for (const EncodableValue& bad : {EncodableValue(), EncodableValue(EncodableMap{{QStringLiteral("url"), 5}}),
                                      EncodableValue(EncodableMap{{QStringLiteral("url"), QStringLiteral("no scheme")}})}) {
        EXPECT_THROW(runTask(launch(link, bad)), PlatformException);
    }
    // Still one, so none of the bad calls got through to the handler.
    EXPECT_EQ(handler.opened.size(), 1);
    // The registration is process-wide and points at a local object, so it must be removed before
    // that object goes.
    QDesktopServices::unsetUrlHandler(QStringLiteral("tandelo-test"));
}

} // namespace

#include "url_launcher_plugin_test.moc"
