/*
 * Checks the rules that pick what a device list shows, first through the free functions and then
 * through real DevicesList widgets. A ListFixture shares one ScriptedDiscovery between the test
 * and the controller in its harness, so what a test writes there reaches the list as discovery's
 * own report. State assigned before a list is built shows in its first drawing, while later
 * changes go through setPhase and setPeers and are awaited with waitUntil, because the list
 * redraws on the event loop. Fixtures are declared before the lists that use their context, so
 * they are destroyed after them.
 */
#include "features/devices/devices_list.h"

#include "core/widgets/furniture.h"
#include "core/widgets/radar.h"
#include "core/widgets/text_label.h"
#include "features/devices/devices_test_support.h"
#include "testing/async.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// Every reason a list can show instead of cards, decided in order.
TEST(DevicesListView, EveryEmptyReasonInItsOrder)
{
    using V = DevicesListView;
    using P = DiscoveryPhase;
    const auto on = ServiceAvailability::available;
    const auto off = ServiceAvailability::notImplemented;
    // The rows pair conditions that compete, so that each shows which one wins. A failed phase
    // with one peer still gives peers, and so does a missing link with four peers, so both reasons
    // count only while the list is empty. With no peers, the missing link in turn beats both idle
    // and running.
    struct Case {
        bool identityError;
        ServiceAvailability availability;
        P phase;
        int peers;
        bool link;
        V expected;
    } cases[] = {
        {true, on, P::running, 3, true, V::identityUnavailable}, // wins over known peers
        {true, off, P::failed, 0, false, V::identityUnavailable},
        {false, off, P::running, 2, true, V::discoveryUnavailable},
        {false, on, P::failed, 0, true, V::discoveryFailed},
        {false, on, P::failed, 0, false, V::discoveryFailed}, // failure before the link
        {false, on, P::failed, 1, true, V::peers},
        {false, on, P::idle, 0, false, V::noNetwork},
        {false, on, P::running, 0, false, V::noNetwork},
        {false, on, P::starting, 0, true, V::scanning},
        {false, on, P::running, 0, true, V::scanning},
        {false, on, P::idle, 0, true, V::nobodyFound},
        {false, on, P::idle, 4, false, V::peers},
    };
    for (const Case& c : cases) {
        // The inputs are streamed so that a failure names its row; the two scoped enums need the
        // int cast to be printable.
        EXPECT_EQ(devicesListView(c.identityError, c.availability, c.phase, c.peers, c.link), c.expected)
            << c.identityError << int(c.availability) << int(c.phase) << c.peers << c.link;
    }
}

TEST(DevicesListView, LimitsAddressesAndWidths)
{
    QList<DiscoveredPeer> ten;
    // Adding 16 makes the hexadecimal text run from "10" to "19". It thus has two digits without
    // padding, and differs for each peer.
    for (int i = 0; i < 10; ++i)
        ten.append(discovered(QStringLiteral("peer %1").arg(i), QStringLiteral("%1").arg(i + 16, 2, 16)));
    EXPECT_EQ(limitPeers(ten, 6).size(), 6);
    // Limiting keeps the front of the list: six of ten leaves indexes 0 to 5, so the last is "peer
    // 5". A list shorter than the limit comes back whole, as the four peers below do.
    EXPECT_EQ(limitPeers(ten, 6).last().device().alias(), "peer 5");
    EXPECT_EQ(limitPeers(ten.mid(0, 4), 6).size(), 4);
    EXPECT_EQ(limitPeers(ten, std::nullopt).size(), 10);

    EXPECT_EQ(peerAddressText(discovered("a", "ab", PeerStatus::reachable, true, "fe80::1")), "[fe80::1]");
    EXPECT_EQ(peerAddressText(discovered("a")), "192.168.1.20");
    // Two columns share what is left after one gap: (600 - 12) / 2 = 294. A single column has no
    // gap and takes all 600. At 5 wide the gap alone is larger than the space, and the width stops
    // at 0 instead of going negative.
    EXPECT_EQ(peerCardWidth(600, 2), 294);
    EXPECT_EQ(peerCardWidth(600, 1), 600);
    EXPECT_EQ(peerCardWidth(5, 2), 0);

    EXPECT_TRUE(canSendTo(discovered("a")));
    EXPECT_FALSE(canSendTo(discovered("a", "ab", PeerStatus::reachable, false)));
    // The key is proven in each of these, so the status alone must be what refuses the send. The
    // line before covers the opposite half, a reachable peer without proof.
    for (PeerStatus s : {PeerStatus::checking, PeerStatus::unreachable, PeerStatus::identityMismatch})
        EXPECT_FALSE(canSendTo(discovered("a", "ab", s, true)));
}

// Member order matters here: the harness initialiser reads discovery, so discovery has to be
// declared first. The retry callback captures this and counts into retries, so a fixture must stay
// where it was built for as long as its controller may call it.
struct ListFixture {
    explicit ListFixture(std::optional<QString> identityError = std::nullopt, bool retry = false)
        : discovery(std::make_shared<ScriptedDiscovery>()), harness([&] {
              AppControllerOptions o;
              o.discovery = discovery;
              o.identityError = identityError;
              // Without retry the callback stays empty, which is how a test gets an identity view
              // that offers no button.
              if (retry)
                  o.retryIdentity = [this] { ++retries; };
              return o;
          }())
    {
    }
    std::shared_ptr<ScriptedDiscovery> discovery;
    int retries = 0;
    ScreenHarness harness;
};

// Joins the texts of the labels in the empty view with " | ", title before body, so one comparison
// covers both and also catches a body that should be absent. While cards are shown there is no
// empty view and the result is an empty string.
QString emptyTitle(DevicesList& list)
{
    QStringList texts;
    if (QWidget* e = list.emptyView()) {
        for (TextLabel* l : e->findChildren<TextLabel*>())
            texts << l->text();
    }
    return texts.join(" | ");
}

// What each reason shows, embedded and not: the identity and unavailable views lose their body
// inside other screens, the others keep it.
TEST(DevicesList, EachReasonShowsItsViewAndBody)
{
    struct Case {
        const char* name;
        bool identity;
        bool unavailable;
        DiscoveryPhase phase;
        bool link;
        bool embedded;
        QString expected;
        bool radar;
    } cases[] = {
        {"identity", true, false, DiscoveryPhase::running, true, false,
         "Secure identity unavailable | This device can't be announced because its secure key could not be created "
         "or read.", false},
        {"identity embedded", true, false, DiscoveryPhase::running, true, true, "Secure identity unavailable", false},
        {"unavailable", false, true, DiscoveryPhase::idle, true, false,
         "No devices found | Device discovery is not enabled in this version yet.", false},
        {"unavailable embedded", false, true, DiscoveryPhase::idle, true, true, "No devices found", false},
        {"failed embedded", false, false, DiscoveryPhase::failed, true, true,
         "Device discovery couldn't start | Check that Tandelo is allowed to use the local network, then try "
         "again.", false},
        {"no network embedded", false, false, DiscoveryPhase::running, false, true,
         "Not connected to a local network | Connect to the same Wi-Fi or wired network as the other device. A "
         "hotspot also works.", false},
        {"scanning", false, false, DiscoveryPhase::running, true, false,
         "Looking for devices nearby… | Open Tandelo on another device connected to the same Wi-Fi network.", true},
        {"idle", false, false, DiscoveryPhase::idle, true, true,
         "No devices found | Open Tandelo on another device connected to the same Wi-Fi network.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh fixture, and its scripted state is filled in before the list is
        // built, so no row sees what an earlier one left.
        ListFixture f(c.identity ? std::optional<QString>("no key") : std::nullopt);
        f.discovery->current = DiscoveryState(c.phase);
        if (c.unavailable)
            f.discovery->available = ServiceAvailability::notImplemented;
        if (c.identity)
            f.discovery->list = {discovered("known")}; // the identity view wins over them
        // A default-constructed report stands for having no connection.
        f.harness.connectivity->answer = c.link ? ConnectivityReport{ConnectionKind::wifi} : ConnectivityReport{};
        DevicesListOptions o;
        o.embedded = c.embedded;
        DevicesList list(f.harness.ctx(), o, f.harness.window.get());
        // The wait is needed above all for the row without a network. The link counts as up until
        // the watcher has reported, so with discovery running that list can start as scanning and
        // change afterwards.
        ASSERT_TRUE(waitUntil([&] { return emptyTitle(list) == c.expected; }, std::chrono::seconds(5)))
            << emptyTitle(list).toStdString();
        EXPECT_TRUE(list.cards().isEmpty());
        const QList<Radar*> radars = list.emptyView()->findChildren<Radar*>();
        // The radar tells the search from its idle end, since the "scanning" and "idle" rows carry
        // the same body text.
        EXPECT_EQ(!radars.isEmpty(), c.radar);
        if (c.radar) {
            EXPECT_EQ(radars.first()->sizeHint().width(), c.embedded ? 88 : 120);
        }
    }
}

// Finds a button at any depth below root by its exact accessible name, or returns null when there
// is none. The root is dereferenced unchecked, so the caller must pass an existing view.
QPushButton* buttonNamed(QWidget* root, const QString& name)
{
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (b->accessibleName() == name)
            return b;
    }
    return nullptr;
}

TEST(DevicesList, RetryButtonsRunTheirRetry)
{
    ListFixture withRetry("no key", true);
    DevicesList list(withRetry.harness.ctx(), {}, withRetry.harness.window.get());
    QPushButton* retry = buttonNamed(list.emptyView(), "Try again");
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_EQ(withRetry.retries, 1);

    ListFixture noRetry("no key", false);
    DevicesList plain(noRetry.harness.ctx(), {}, noRetry.harness.window.get());
    EXPECT_EQ(buttonNamed(plain.emptyView(), "Try again"), nullptr);

    ListFixture failed;
    failed.discovery->current = DiscoveryState(DiscoveryPhase::failed, "no daemon");
    DevicesList failing(failed.harness.ctx(), {}, failed.harness.window.get());
    QPushButton* again = buttonNamed(failing.emptyView(), "Try again");
    ASSERT_NE(again, nullptr);
    again->click();
    // Exactly one refresh also shows that building the list did not start one by itself.
    EXPECT_EQ(failed.discovery->refreshes, 1);
}

// The list follows both streams: the search turns into cards and back, in place.
TEST(DevicesList, FollowsStateAndPeerStreams)
{
    // The idle start lets the first wait see nobodyFound, so the later change to scanning can only
    // come from the phase stream.
    ListFixture f;
    f.discovery->current = DiscoveryState(DiscoveryPhase::idle);
    DevicesList list(f.harness.ctx(), {}, f.harness.window.get());
    ASSERT_TRUE(waitUntil([&] { return list.view() == DevicesListView::nobodyFound; }));
    f.discovery->setPhase(DiscoveryPhase::running);
    ASSERT_TRUE(waitUntil([&] { return list.view() == DevicesListView::scanning; }));

    f.discovery->setPeers({discovered("Bob", "bb", PeerStatus::checking, false), discovered("Carol", "cc")});
    ASSERT_TRUE(waitUntil([&] { return list.cards().size() == 2; }));
    EXPECT_EQ(list.emptyView(), nullptr);
    PeerCard* bob = list.cards().first();
    EXPECT_EQ(bob->statusPill()->label(), "Checking…");
    // A status change updates the same card.
    f.discovery->setPeers({discovered("Bob", "bb"), discovered("Carol", "cc")});
    ASSERT_TRUE(waitUntil([&] { return bob->statusPill()->label() == "Reachable"; }));
    // The pointer taken before the update must still be the first card: a peer with the same key
    // keeps its widget, and only what it shows changes.
    EXPECT_EQ(list.cards().first(), bob);

    f.discovery->setPeers({});
    // The phase is still running, so losing the last peer leads back to scanning and not to
    // nobodyFound.
    ASSERT_TRUE(waitUntil([&] { return list.view() == DevicesListView::scanning; }));
    EXPECT_TRUE(list.cards().isEmpty());
}

// Which actions each card offers: pair only where the list is not embedded, send only to a
// reachable peer that proved its key, and the dense form's send hides its pair.
TEST(DevicesList, CardsOfferTheActionsThePeerAllows)
{
    ListFixture f;
    f.discovery->current = DiscoveryState(DiscoveryPhase::running);
    f.discovery->list = {discovered("A proven", "a1"), discovered("B unproven", "b1", PeerStatus::reachable, false),
                         discovered("C checking", "c1", PeerStatus::checking),
                         discovered("D gone", "d1", PeerStatus::unreachable),
                         discovered("E mismatch", "e1", PeerStatus::identityMismatch)};
    // Both lists gather clicks across all four cases and are compared once after the loop.
    QList<QString> sent;
    QList<QString> paired;
    struct Case {
        bool embedded;
        bool dense;
        bool send;
    } cases[] = {{false, false, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        // The leading :: is required, because the using directives also make tandelo's own testing
        // namespace visible and a bare testing would be ambiguous.
        SCOPED_TRACE(::testing::Message() << c.embedded << c.dense << c.send);
        DevicesListOptions o;
        o.embedded = c.embedded;
        o.dense = c.dense;
        if (c.send)
            o.onSend = [&](const DiscoveredPeer& p) { sent << p.device().alias(); };
        o.onPair = [&](const DiscoveredPeer& p) { paired << p.device().alias(); };
        DevicesList list(f.harness.ctx(), o, f.harness.window.get());
        ASSERT_EQ(list.cards().size(), 5);
        for (PeerCard* card : list.cards()) {
            const bool proven = card->peer().device().alias() == "A proven";
            const bool sendShown = c.send && proven;
            EXPECT_EQ(card->sendButton() != nullptr, sendShown) << card->peer().device().alias().toStdString();
            // In the dense case the proven peer's send replaces its pair, while the other four,
            // which have no send, keep theirs.
            const bool pairShown = !c.embedded && !(c.dense && sendShown);
            EXPECT_EQ(card->pairButton() != nullptr, pairShown) << card->peer().device().alias().toStdString();
            EXPECT_EQ(card->addressLabel() != nullptr, !c.dense);
        }
        if (PeerCard* a = list.cards().first(); a->sendButton())
            a->sendButton()->click();
        if (PeerCard* b = list.cards()[1]; b->pairButton())
            b->pairButton()->click();
    }
    // The first three cases set onSend and each adds one click on the proven peer; the fourth has
    // no send button to click.
    EXPECT_EQ(sent, (QList<QString>{"A proven", "A proven", "A proven"}));
    // The embedded case adds nothing, which leaves three of four. The dense case still counts,
    // because the unproven second card has no send that would hide its pair.
    EXPECT_EQ(paired, (QList<QString>{"B unproven", "B unproven", "B unproven"}));
}

TEST(DevicesList, SendLabelNamesTheActionAndLimitKeepsServiceOrder)
{
    ListFixture f;
    f.discovery->current = DiscoveryState(DiscoveryPhase::running);
    for (int i = 0; i < 10; ++i)
        f.discovery->list.append(discovered(QStringLiteral("peer %1").arg(i), QStringLiteral("%1").arg(i + 16, 2, 16)));
    DevicesListOptions o;
    o.embedded = true;
    o.limit = 6;
    o.columns = 2;
    o.sendLabel = QStringLiteral("Choose");
    o.onSend = [](const DiscoveredPeer&) {};
    DevicesList list(f.harness.ctx(), o, f.harness.window.get());
    ASSERT_EQ(list.cards().size(), 6);
    EXPECT_EQ(list.cards().last()->peer().device().alias(), "peer 5");
    EXPECT_EQ(list.cards().first()->sendButton()->accessibleName(), "Choose");
    // A hidden widget receives its resize event only once it is shown, so the window has to be
    // visible before the cards take their places.
    f.harness.window->show();
    list.setGeometry(0, 0, 600, list.heightForWidth(600));
    ASSERT_TRUE(waitUntil([&] { return list.cards()[0]->width() == 294; }));
    // The second column starts after one card and one gap, 294 + 12 = 306. The third card opens
    // the second row, one gap below the first card.
    EXPECT_EQ(list.cards()[1]->x(), 306);
    EXPECT_EQ(list.cards()[2]->y(), list.cards()[0]->height() + 12);
}

// The alias is the peer's own text: markup stays text, a long one is cut to its lines.
TEST(DevicesList, PeerChosenNamesArePlainTextAndElided)
{
    ListFixture f;
    f.discovery->current = DiscoveryState(DiscoveryPhase::running);
    // Mixes tags, an entity and a link, each of which would change or vanish if the label took the
    // name for rich text.
    const QString markup = QStringLiteral("<b>Boss</b><img src=x> &amp; <a href='http://x'>click</a>");
    const QString longName = QStringLiteral("Very long device name ").repeated(12).trimmed();
    f.discovery->list = {discovered(markup, "a1"), discovered(longName, "b1")};
    DevicesList list(f.harness.ctx(), {}, f.harness.window.get());
    f.harness.window->show();
    list.setGeometry(0, 0, 240, list.heightForWidth(240));
    ASSERT_EQ(list.cards().size(), 2);
    TextLabel* alias = list.cards()[0]->aliasLabel();
    EXPECT_EQ(alias->textFormat(), Qt::PlainText);
    EXPECT_EQ(alias->text(), markup);
    TextLabel* cut = list.cards()[1]->aliasLabel();
    EXPECT_EQ(cut->maxLines(), 2);
    // Whether a text is elided depends on the width it was given, so the check waits until layout
    // has reached the label.
    ASSERT_TRUE(waitUntil([&] { return cut->width() > 60; }));
    EXPECT_TRUE(cut->isElided()) << cut->width();
    // Four line heights leave room around the two permitted lines, yet the 263-character name
    // would break the bound if it wrapped freely.
    EXPECT_LT(cut->height(), 4 * QFontMetrics(cut->font()).lineSpacing());
}

// Pairing and unpairing through the controller change the cards' paired badge at once.
TEST(DevicesList, TrustedBadgeFollowsTheController)
{
    ListFixture f;
    f.discovery->current = DiscoveryState(DiscoveryPhase::running);
    f.discovery->list = {discovered("Bob", "bb")};
    DevicesList list(f.harness.ctx(), {}, f.harness.window.get());
    ASSERT_EQ(list.cards().size(), 1);
    EXPECT_EQ(list.cards()[0]->trustedPill(), nullptr);
    bool done = false;
    [&]() -> QCoro::Task<void> {
        co_await f.harness.controller->pair(discovered("Bob", "bb"));
        done = true;
    }();
    // Waits for the pairing to finish and for the badge to appear, since the redraw may come in a
    // later turn. The card is looked up afresh on each poll, so the check does not depend on the
    // widget being kept.
    ASSERT_TRUE(waitUntil([&] { return done && list.cards()[0]->trustedPill(); }));
    EXPECT_EQ(list.cards()[0]->trustedPill()->label(), "Paired");
    // Cleared so that the second wait cannot be met by the first pairing's result.
    done = false;
    [&]() -> QCoro::Task<void> {
        // Unpairing takes the full key: the two characters given to discovered, repeated 32 times
        // to make 64.
        co_await f.harness.controller->unpair(QStringLiteral("bb").repeated(32));
        done = true;
    }();
    ASSERT_TRUE(waitUntil([&] { return done && !list.cards()[0]->trustedPill(); }));
}

} // namespace
