// The device screens in a window of their own, with sample devices, for looking at them and
// for the accessibility test. Not shipped.
//
//   tandelo_devices_demo [--language CODE] [--theme light|dark] [--width N] [--height N]
//                        [--screen page|address|pair|favorites|picker|trouble]

#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "features/devices/address_dialog.h"
#include "features/devices/devices_page.h"
#include "features/devices/devices_test_support.h"
#include "features/devices/favorites_dialog.h"
#include "features/devices/pair_sheet.h"
#include "features/devices/troubleshooting_page.h"
#include "net/identity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QVBoxLayout>

using namespace tandelo;
using namespace tandelo::testing;

// Builds the options first, because the harness takes them by move, then the window, and last
// starts a coroutine that stays suspended inside the chosen dialog while app.exec() delivers its
// events.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo_devices_demo"));
    QCommandLineParser cli;
    cli.addOptions({{"language", "interface language", "code", "en"},
                    {"theme", "light or dark", "mode", "light"},
                    {"width", "window width", "pixels", "800"},
                    {"height", "window height", "pixels", "800"},
                    {"screen", "page, address, pair, favorites, picker or trouble", "name", "page"}});
    cli.addHelpOption();
    cli.process(app);

    auto discovery = std::make_shared<ScriptedDiscovery>();
    discovery->current = DiscoveryState(DiscoveryPhase::running);
    // Three entries set a status explicitly, so the page shows the checking, unreachable and
    // mismatch pills. The coroutine below names the devices with a1, d1 and e1 again, and the
    // accessibility test looks for the name "Kitchen tablet", so change them together.
    discovery->list = {discovered("Ayşe's MacBook Pro", "a1"), discovered("Living room TV", "b1", PeerStatus::checking),
                       discovered("Büro-PC", "c1", PeerStatus::unreachable, false, "10.0.0.7"),
                       discovered("Pixel 8", "d1"), discovered("Kitchen tablet", "e1"),
                       discovered("Old laptop", "f1", PeerStatus::identityMismatch)};
    AppControllerOptions o;
    o.discovery = discovery;
    o.initial = AppSettings()
                    .withThemeMode(cli.value("theme") == "dark" ? ThemeMode::dark : ThemeMode::light)
                    .withAnimations(false);
    o.localAddresses = []() -> QCoro::Task<QStringList> { co_return QStringList{"192.168.1.5"}; };
    const LocalIdentity me = LocalIdentity::fromSeed(QByteArray(32, 'q'));
    // The id, the fingerprint and the public key all come from the one identity above, so they
    // agree with each other.
    o.self = SelfInfo(DeviceDescriptor(DeviceDescriptor::idFromFingerprint(me.fingerprint()), "Workbench",
                                       DevicePlatform::windows, me.fingerprint(), CapabilitySet{}),
                      me.publicKey());
    ScreenHarness h(std::move(o), cli.value("language"), cli.value("width").toInt(), cli.value("height").toInt());
    h.window->setWindowTitle(QStringLiteral("Tandelo devices"));
    auto* layout = new QVBoxLayout(h.window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // A name that matches none of the known screens still opens the window, with an empty backdrop
    // and no dialog.
    const QString screen = cli.value("screen");
    // Dialogs open over an empty backdrop, so that Tab has only them to go through.
    if (screen == "page")
        layout->addWidget(new Backdrop(h.ctx(), new DevicesPage(h.ctx())));
    else
        layout->addWidget(new Backdrop(h.ctx()));
    h.window->show();
    h.window->activateWindow();
    // The lambda captures nothing and takes all it needs as parameters: those live in the
    // coroutine frame, while the lambda object is gone once this statement ends. The references
    // stay valid because the harness outlives app.exec(). Pairing and the favorite come first, so
    // a dialog opens with both already in place.
    [](ScreenContext& ctx, AppController& controller, QString screen) -> QCoro::Task<void> {
        co_await controller.pair(discovered("Ayşe's MacBook Pro", "a1"));
        controller.addFavorite(discovered("Pixel 8", "d1"));
        if (screen == "address")
            co_await showAddressDialog(ctx);
        else if (screen == "pair")
            co_await showPairSheet(ctx, discovered("Kitchen tablet", "e1"));
        else if (screen == "favorites")
            co_await showFavoritesDialog(ctx);
        else if (screen == "picker")
            co_await showDevicePicker(ctx);
        else if (screen == "trouble")
            showTroubleshooting(ctx);
    }(h.ctx(), *h.controller, screen);
    return app.exec();
}
