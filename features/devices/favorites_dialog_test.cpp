/*
 * Drives the favourites dialog and the device picker through their real widgets, with a scripted
 * discovery service standing in for the network, and runs one scenario between two booted devices.
 * The widget tests put peers into the scripted list before the dialog is built, click its buttons,
 * and then read the result from both the dialog and the controller. Whatever finishes through a
 * coroutine is awaited with waitUntil, so a check placed directly after such a click would come
 * too early.
 */
#include "features/devices/favorites_dialog.h"

#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/devices/address_dialog.h"
#include "features/devices/devices_list.h"
#include "features/devices/devices_test_support.h"
#include "net/discovery_base.h"
#include "testing/async.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// Copies device, address and port out of the peer, so the favourite matches the peer it was made
// from.
FavoritePeer favoriteOf(const DiscoveredPeer& p)
{
    return FavoritePeer(p.device(), p.address(), p.port());
}

TEST(Favorites, CandidatesAreProvenReachableAndNew)
{
    const DiscoveredPeer proven = discovered("Proven", "a1");
    const DiscoveredPeer unproven = discovered("Unproven", "b1", PeerStatus::reachable, false);
    const DiscoveredPeer checking = discovered("Checking", "c1", PeerStatus::checking);
    const DiscoveredPeer gone = discovered("Gone", "d1", PeerStatus::unreachable);
    const DiscoveredPeer already = discovered("Already", "e1");
    const DiscoveredPeer second = discovered("Second", "f1");
    // Each rejected peer fails one condition: Unproven lacks proof, Checking and Gone are not
    // reachable, and Already is a favourite. Proven and Second remain, and the indexed checks
    // below also hold them to discovery's order.
    const QList<DiscoveredPeer> got =
        favoriteCandidates({proven, unproven, checking, gone, already, second}, {favoriteOf(already)});
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].device().alias(), "Proven");
    EXPECT_EQ(got[1].device().alias(), "Second");
}

// A shown screen harness whose controller uses a discovery service the test can script and
// inspect.
struct Fixture {
    Fixture() : discovery(std::make_shared<ScriptedDiscovery>()), harness([&] {
        AppControllerOptions o;
        o.discovery = discovery;
        return o;
    }())
    {
        harness.showActive();
    }
    // Must stay declared before harness: members are initialised in declaration order, and
    // harness's initialiser already passes discovery to the controller options.
    std::shared_ptr<ScriptedDiscovery> discovery;
    ScreenHarness harness;
};

TEST(Favorites, DialogAddsAndRemovesAtOnce)
{
    Fixture f;
    FavoritesDialog empty(f.harness.ctx());
    EXPECT_TRUE(empty.favoriteNames().isEmpty());
    EXPECT_TRUE(empty.candidateNames().isEmpty());

    // The list is filled before the second dialog is constructed, so its first rows already show
    // it. Carol is reachable but unproven, so Bob alone is offered.
    f.discovery->list = {discovered("Bob", "bb"), discovered("Carol", "cc", PeerStatus::reachable, false)};
    FavoritesDialog dialog(f.harness.ctx());
    EXPECT_EQ(dialog.candidateNames(), QStringList{"Bob"});
    dialog.addButtons().first()->click();
    // The click starts the change, and the rows follow later. Once Bob is a favourite he must also
    // leave the candidates, since one peer may not stand in both lists.
    ASSERT_TRUE(waitUntil([&] { return dialog.favoriteNames() == QStringList{"Bob"}; }));
    EXPECT_TRUE(dialog.candidateNames().isEmpty());
    // The controller is asked by full fingerprint, which for this peer is "bb" 32 times, 64
    // characters.
    EXPECT_TRUE(f.harness.controller->isFavorite(QStringLiteral("bb").repeated(32)));
    ASSERT_EQ(dialog.removeButtons().size(), 1);
    EXPECT_EQ(dialog.removeButtons().first()->accessibleName(), "Remove");
    dialog.removeButtons().first()->click();
    ASSERT_TRUE(waitUntil([&] { return dialog.favoriteNames().isEmpty(); }));
    EXPECT_EQ(dialog.candidateNames(), QStringList{"Bob"});
    EXPECT_TRUE(f.harness.controller->favorites().isEmpty());
}

TEST(Favorites, AddingByAnAddressNobodyAnswersChangesNothing)
{
    Fixture f;
    // The context is a parameter, not a capture: a coroutine's frame keeps its parameters, while
    // the lambda object dies at the end of this statement with the coroutine still suspended. The
    // task starts at once, so the dialog is already on top on the next line.
    [](ScreenContext& ctx) -> QCoro::Task<void> { co_await showFavoritesDialog(ctx); }(f.harness.ctx());
    auto* dialog = qobject_cast<FavoritesDialog*>(f.harness.ctx().navigator().top()->content());
    ASSERT_NE(dialog, nullptr);
    dialog->addByAddressButton()->click();
    auto* address = qobject_cast<AddressDialog*>(f.harness.ctx().navigator().top()->content());
    ASSERT_NE(address, nullptr);
    address->addressChip()->click();
    address->input()->setText("192.168.1.20");
    address->confirmButton()->click();
    // A failed attempt leaves the address dialog open with an error, so the test has to cancel it.
    // Depth 1 then means that just the favourites dialog is left.
    ASSERT_TRUE(waitUntil([&] { return address->error().has_value(); }));
    address->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return f.harness.ctx().navigator().depth() == 1; }));
    EXPECT_TRUE(f.harness.controller->favorites().isEmpty());
}

// A favourite is kept across a restart of the program and probed again by its saved address;
// removing it unpins it.
TEST(Favorites, SurviveARestartAndAreProbedAgain)
{
    BootedDevice a(QStringLiteral("alpha")), b(QStringLiteral("bravo"));
    b.start();
    const QString bFingerprint = b.fingerprint();
    // A pointer, because every later start() assigns the controller to use from then on. The
    // discovery pointer below belongs to the first run and is not used after the restart.
    AppController* ac = &a.start();
    auto* discovery = dynamic_cast<BaseDiscoveryService*>(&ac->discovery());
    ASSERT_NE(discovery, nullptr);
    const std::optional<DiscoveredPeer> found = runTask(discovery->addAddress("127.0.0.1", b.port()));
    ASSERT_TRUE(found);
    ac->addFavorite(*found);

    ac = &a.start(); // the program ends and starts again
    ASSERT_EQ(ac->favorites().size(), 1);
    EXPECT_EQ(ac->favorites()[0].device().fingerprint(), bFingerprint);
    EXPECT_EQ(ac->favorites()[0].address(), "127.0.0.1");
    // Nothing announced it: the saved address alone brings it back, proven.
    ASSERT_TRUE(waitUntil([&] {
        const auto p = peerWith(*ac, bFingerprint);
        return p && p->status() == PeerStatus::reachable && p->publicKey();
    }, std::chrono::seconds(15)));

    ac->removeFavorite(bFingerprint);
    ASSERT_TRUE(waitUntil([&] { return !peerWith(*ac, bFingerprint); }, std::chrono::seconds(15)));
    ac = &a.start();
    EXPECT_TRUE(ac->favorites().isEmpty());
    // An absence cannot be waited for, so the restarted device gets 200 ms in which a favourite
    // that was still saved could reappear.
    QTest::qWait(200);
    EXPECT_FALSE(peerWith(*ac, bFingerprint));
}

TEST(DevicePicker, ReturnsAProvenPeerAndRefreshesForTwoSeconds)
{
    Fixture f;
    f.discovery->current = DiscoveryState(DiscoveryPhase::running);
    f.discovery->list = {discovered("Unproven", "b1", PeerStatus::reachable, false), discovered("Bob", "bb")};
    // The outer optional is filled when the picker completes, the inner one holds its answer, so
    // "still open" and "closed without a choice" stay distinct. Shared ownership lets the
    // coroutine write its result even if a failed ASSERT has already left the test.
    auto result = std::make_shared<std::optional<std::optional<DiscoveredPeer>>>();
    [](ScreenContext& ctx, auto out) -> QCoro::Task<void> {
        *out = co_await showDevicePicker(ctx, {std::nullopt, QStringLiteral("Choose")});
    }(f.harness.ctx(), result);
    auto* picker = qobject_cast<DevicePicker*>(f.harness.ctx().navigator().top()->content());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->accessibleName(), "Send to device");
    EXPECT_EQ(f.discovery->refreshes, 1); // looks again as it opens
    EXPECT_FALSE(picker->refreshing());

    picker->refreshButton()->click();
    EXPECT_EQ(f.discovery->refreshes, 2);
    EXPECT_TRUE(picker->refreshing());
    EXPECT_FALSE(picker->refreshButton()->isEnabled());
    // After 30 ms a timer that was not restarted would have about 1970 ms left, below the bound of
    // 2000 - 25 = 1975. Passing therefore shows that the second refresh started the time anew. It
    // calls refresh() directly because the button is disabled meanwhile.
    QTest::qWait(30);
    picker->refresh();
    // The bar stays for the full time after the second press.
    EXPECT_GT(picker->refreshRemaining(), DevicePicker::refreshMs - 25);

    // The unproven peer keeps its card but gets neither a send nor a pair button, so it can be
    // seen and not chosen.
    ASSERT_EQ(picker->list()->cards().size(), 2);
    EXPECT_EQ(picker->list()->cards()[0]->sendButton(), nullptr);
    EXPECT_EQ(picker->list()->cards()[0]->pairButton(), nullptr);
    QPushButton* choose = picker->list()->cards()[1]->sendButton();
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->accessibleName(), "Choose");
    choose->click();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    ASSERT_TRUE(**result);
    EXPECT_EQ((**result)->device().alias(), "Bob");
}

TEST(DevicePicker, WithoutDiscoveryItCanOnlyBeClosed)
{
    ScreenHarness h; // the inert discovery service
    h.showActive();
    auto result = std::make_shared<std::optional<std::optional<DiscoveredPeer>>>();
    [](ScreenContext& ctx, auto out) -> QCoro::Task<void> { *out = co_await showDevicePicker(ctx); }(h.ctx(),
                                                                                                  result);
    auto* picker = qobject_cast<DevicePicker*>(h.ctx().navigator().top()->content());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->list()->view(), DevicesListView::discoveryUnavailable);
    QStringList texts;
    for (TextLabel* l : picker->list()->emptyView()->findChildren<TextLabel*>())
        texts << l->text();
    EXPECT_EQ(texts, QStringList{"No devices found"});
    EXPECT_EQ(picker->closeButton()->accessibleName(), toolkitCloseText());
    picker->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    // The outer optional is set and the inner one empty: the picker completed without a device.
    EXPECT_EQ(**result, std::nullopt);
}

} // namespace
