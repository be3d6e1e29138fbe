// Grabs of the device screens at the three widths, in both themes and right to left, for
// people to look at (build/screenshots/devices-*.png).
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "features/devices/address_dialog.h"
#include "features/devices/devices_list.h"
#include "features/devices/devices_page.h"
#include "features/devices/devices_test_support.h"
#include "features/devices/favorites_dialog.h"
#include "features/devices/pair_sheet.h"
#include "features/devices/troubleshooting_page.h"
#include "net/identity.h"
#include "testing/async.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// mkpath also succeeds when the folder exists, so it can run before each shot. The name
// "page-en-light-390" gives "devices-page-en-light-390.png".
QString shotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(TANDELO_SCREENSHOTS));
    return QStringLiteral(TANDELO_SCREENSHOTS "/devices-%1.png").arg(name);
}

// Looks at every third pixel in both directions, about a ninth of the image: 390 by 844 gives 130
// by 282, or 36660 samples. save() uses the count to tell a painted screen from a blank one.
int distinctColours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// One peer for each of four statuses, with an overlong name, an IPv6 address and a port other than
// the default among them, so that a single picture shows the difficult rows together.
QList<DiscoveredPeer> samplePeers()
{
    return {discovered("Ayşe's MacBook Pro", "a1", PeerStatus::reachable, true, "192.168.1.20"),
            discovered("Living room TV", "b1", PeerStatus::checking, false, "192.168.1.31"),
            discovered("Ein sehr langer Gerätename, den sich jemand ausgedacht hat, um Karten zu sprengen", "c1",
                       PeerStatus::identityMismatch, false, "fe80::1c2:3ff:fe44:5566"),
            discovered("Büro-PC", "d1", PeerStatus::unreachable, false, "10.0.0.7", 40111)};
}

// One complete window with its own controller and devices page. The options are filled by a lambda
// inside the initializer list, because the harness needs them finished when it is constructed.
struct ShotWindow {
    ShotWindow(const QString& language, ThemeMode mode, int width, QList<DiscoveredPeer> peers,
               DiscoveryPhase phase = DiscoveryPhase::running, bool identity = true, bool link = true)
        : discovery(std::make_shared<ScriptedDiscovery>()), harness([&] {
              discovery->current = DiscoveryState(phase);
              discovery->list = peers;
              AppControllerOptions o;
              o.discovery = discovery;
              // Animations are off so that a grab does not catch a transition halfway.
              o.initial = AppSettings().withThemeMode(mode).withAnimations(false);
              o.controlPort = 53319;
              // A fixed answer keeps the address of the machine running the test out of the
              // pictures.
              o.localAddresses = []() -> QCoro::Task<QStringList> { co_return QStringList{"192.168.1.5"}; };
              if (identity) {
                  // The id, the fingerprint and the public key are all taken from this one
                  // identity, so they agree with each other.
                  const LocalIdentity me = LocalIdentity::fromSeed(QByteArray(32, 'q'));
                  o.self = SelfInfo(DeviceDescriptor(DeviceDescriptor::idFromFingerprint(me.fingerprint()),
                                                     "Workbench", DevicePlatform::windows, me.fingerprint(),
                                                     CapabilitySet{}),
                                    me.publicKey());
              } else {
                  o.identityError = QStringLiteral("no key");
                  o.retryIdentity = [] {};
              }
              return o;
          }(),
                          language, width, width < 600 ? 844 : 800)
    {
        // The harness must exist before its connectivity can be changed, and the page is made only
        // afterwards, so it starts out with the changed answer.
        if (!link)
            harness.connectivity->answer = ConnectivityReport{};
        auto* layout = new QVBoxLayout(harness.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page = new DevicesPage(harness.ctx());
        layout->addWidget(new Backdrop(harness.ctx(), page));
        harness.window->show();
        QCoreApplication::processEvents();
    }
    // Runs the event loop for 30 ms and then handles what is still pending, which gives coalesced
    // rebuilds and delayed layout time to finish before the grab.
    void settle()
    {
        QTest::qWait(30);
        QCoreApplication::processEvents();
    }
    // The colour check does not end the function, so a suspicious image is still written and can
    // be looked at. The result tells only whether the file was saved.
    bool save(const QString& name)
    {
        settle();
        const QImage shot = harness.window->grab().toImage();
        EXPECT_GT(distinctColours(shot), 30) << name.toStdString();
        return shot.save(shotPath(name));
    }
    // Must stay declared before harness: members are initialised in this order, and the lambda
    // that builds the harness options already uses discovery.
    std::shared_ptr<ScriptedDiscovery> discovery;
    ScreenHarness harness;
    DevicesPage* page;
};

QString variant(const QString& language, ThemeMode mode, int width)
{
    // The first call fills %1 and %2 together and the second fills the remaining %3, giving for
    // example "ar-dark-1280".
    return QStringLiteral("%1-%2-%3").arg(language, mode == ThemeMode::light ? "light" : "dark").arg(width);
}

// Two languages, two themes and three widths make 12 windows with six shots each, 72 images in
// all. A new window per combination keeps pairings and favourites from carrying over.
TEST(DevicesScreenshots, PagesDialogsAndSheetsAtEveryWidth)
{
    for (const QString language : {"en", "ar"}) {
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
            for (int width : {390, 800, 1280}) {
                const QString v = variant(language, mode, width);
                SCOPED_TRACE(v.toStdString());
                ShotWindow w(language, mode, width, samplePeers());
                runTask(w.harness.controller->pair(samplePeers()[0]));
                // The paired section follows the controller with a delay; without the wait the
                // shot could miss it.
                ASSERT_TRUE(waitUntil([&] { return !w.page->paired()->names().isEmpty(); }));
                EXPECT_TRUE(w.save("page-" + v));

                showPairSheet(w.harness.ctx(), samplePeers()[1]);
                EXPECT_TRUE(w.save("pair-" + v));
                // Each overlay is cleared before the next one opens, so that top() and the grab
                // meet only the new one.
                w.harness.ctx().navigator().clear();

                showAddressDialog(w.harness.ctx());
                auto* address = qobject_cast<AddressDialog*>(w.harness.ctx().navigator().top()->content());
                // The dialog's own addresses arrive later; waiting for them puts them in the
                // picture.
                ASSERT_TRUE(waitUntil([&] { return address->ownAddresses().has_value(); }));
                // 300 is entered to be refused, and the shot is taken once the error is there.
                address->input()->setText("300");
                address->confirmButton()->click();
                ASSERT_TRUE(waitUntil([&] { return address->error().has_value(); }));
                EXPECT_TRUE(w.save("address-" + v));
                w.harness.ctx().navigator().clear();

                w.harness.controller->addFavorite(samplePeers()[0]);
                // Appended without a signal, so it has to happen before the dialog opens: the
                // dialog reads the current peers once, in its constructor.
                w.discovery->list.append(discovered("Pixel 8", "e1"));
                showFavoritesDialog(w.harness.ctx());
                EXPECT_TRUE(w.save("favorites-" + v));
                w.harness.ctx().navigator().clear();

                showDevicePicker(w.harness.ctx(), {std::nullopt, QStringLiteral("Choose")});
                EXPECT_TRUE(w.save("picker-" + v));
                w.harness.ctx().navigator().clear();

                showTroubleshooting(w.harness.ctx());
                EXPECT_TRUE(w.save("trouble-" + v));
                w.harness.ctx().navigator().clear();
            }
        }
    }
}

TEST(DevicesScreenshots, EmptyStates)
{
    // Each later row differs from "scanning" in one setting, so each picture shows the effect of
    // that setting alone. Five states, two languages and two themes give 20 images.
    struct State {
        const char* name;
        DiscoveryPhase phase;
        bool identity;
        bool link;
    } states[] = {{"scanning", DiscoveryPhase::running, true, true},
                  {"idle", DiscoveryPhase::idle, true, true},
                  {"failed", DiscoveryPhase::failed, true, true},
                  {"nonetwork", DiscoveryPhase::running, true, false},
                  {"noidentity", DiscoveryPhase::running, false, true}};
    for (const State& s : states) {
        for (const QString language : {"en", "ar"}) {
            for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
                // Ties the width to the language, so the narrow and the wide layout both appear
                // without doubling the number of shots.
                const int width = language == "ar" ? 390 : 800;
                ShotWindow w(language, mode, width, {}, s.phase, s.identity, s.link);
                EXPECT_TRUE(w.save(QStringLiteral("empty-%1-").arg(s.name) + variant(language, mode, width)));
            }
        }
    }
}

} // namespace
