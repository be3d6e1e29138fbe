/*
 * Checks the receive page against a fake device setup: the address format, the QR code, the
 * identity card, the transfer list and the page without an identity. Most tests build a setup,
 * change it where needed, then create a harness and a page from it, so changes meant for the
 * constructor must come before the harness. Results that arrive through the event loop, such as
 * addresses and redraws, are awaited with waitUntil. Visibility is asked relative to the page,
 * which works without showing a window.
 */
#include "features/receive/receive_page.h"

#include "core/widgets/furniture.h"
#include "core/widgets/text_label.h"
#include "core/widgets/transfer_tile.h"
#include "features/devices/qr_test_support.h"
#include "features/devices/qr_view.h"
#include "features/transfer/transfer_test_support.h"
#include "protocol/pairing.h"
#include "testing/async.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

TEST(ReceivePageTest, AddressItemsByPort)
{
    const QStringList two{QStringLiteral("192.168.1.23"), QStringLiteral("10.0.0.5")};
    struct Case {
        std::optional<int> port;
        QStringList items;
    };
    // A known default port and an unknown port must give the same short form; only the third case,
    // 40123, puts the port behind each address.
    const Case cases[] = {
        {53319, {"192.168.1.23 (#23)", "10.0.0.5 (#5)"}},
        {std::nullopt, {"192.168.1.23 (#23)", "10.0.0.5 (#5)"}},
        {40123, {"192.168.1.23:40123", "10.0.0.5:40123"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownAddressItems(two, c.port), c.items);
    // No addresses give no items, which is what makes the page leave out its address line.
    EXPECT_TRUE(ownAddressItems({}, 53319).isEmpty());
}

// The drawn code, grabbed off screen and read by a QR decoder, is this device's pairing link.
TEST(ReceivePageTest, QrCodeDecodesToThisDevicesPairingLink)
{
    TANDELO_REQUIRE(!testing::findTool(QStringLiteral("zbarimg")).isEmpty(), "zbarimg (zbar-tools)");
    testing::DeviceSetup setup;
    testing::ScreenHarness h(setup.options(), QStringLiteral("en"), 800, 900);
    // The page is created without a parent and on the heap because the layout hands it to the
    // harness window, which then owns it.
    auto* page = new ReceivePage(h.ctx(), [](AppDestination) {});
    auto* layout = new QVBoxLayout(h.window.get());
    layout->addWidget(page);
    h.showActive();
    ASSERT_TRUE(page->qr());
    // The code has no useful size until the window has been laid out and painted; grabbing earlier
    // could give the decoder too small an image or none.
    ASSERT_TRUE(waitUntil([&] { return page->qr()->drawnSide() > 100; }));
    const QString read = testing::decodeQr(page->qr()->grab().toImage());
    EXPECT_EQ(read, setup.self->pairingPayload().toUri());
    // Comparing the text proves the drawing; parsing it back also proves that the fingerprint and
    // public key survive the round trip.
    const std::optional<PairingPayload> back = testing::payloadFromUri(read);
    ASSERT_TRUE(back) << read.toStdString();
    EXPECT_EQ(*back, setup.self->pairingPayload());
    EXPECT_EQ(back->fingerprint(), setup.self->device().fingerprint());
    EXPECT_EQ(back->publicKey(), setup.self->publicKey());
}

TEST(ReceivePageTest, TheIdentityCardWithQrFingerprintAndAddresses)
{
    testing::DeviceSetup setup;
    // Discovery is already running when the page is built, so the first visibility check covers
    // the constructor's own call and the later switch to idle covers the signal.
    setup.discovery->current = DiscoveryState(DiscoveryPhase::running);
    testing::ScreenHarness h(setup.options());
    QList<AppDestination> went;
    ReceivePage page(h.ctx(), [&](AppDestination d) { went << d; });
    ASSERT_TRUE(page.qr());
    EXPECT_EQ(page.qr()->data(), setup.self->pairingPayload().toUri());
    EXPECT_EQ(page.qr()->accessibleName(), "Fingerprint");
    // The two escapes are the directional isolate around the shortened fingerprint; they are part
    // of the label's text and must be in the expected string.
    EXPECT_EQ(page.fingerprintLabel()->text(), QStringLiteral("Fingerprint: \u20663F9A 6C21 3F9A 6C21…\u2069"));
    EXPECT_TRUE(page.visibilityLabel()->isVisibleTo(&page));
    setup.discovery->setPhase(DiscoveryPhase::idle);
    EXPECT_FALSE(page.visibilityLabel()->isVisibleTo(&page));
    // The label is created only once the address request has been answered, so its pointer is what
    // to wait for.
    ASSERT_TRUE(waitUntil([&] { return page.addressLabel() != nullptr; }));
    EXPECT_EQ(page.addressLabel()->text(), QStringLiteral("This device: \u2066192.168.1.23 (#23), 10.0.0.5 (#5)\u2069"));
    page.historyButton()->click();
    EXPECT_EQ(went, QList<AppDestination>{AppDestination::history});
}

TEST(ReceivePageTest, NoAddressLineWithoutAddressesOrWhenTheRequestFails)
{
    // Both ways to end without a label: first an empty answer, then a request that throws.
    for (bool fail : {false, true}) {
        testing::DeviceSetup setup;
        setup.addresses.clear();
        AppControllerOptions o = setup.options();
        if (fail)
            o.localAddresses = []() -> QCoro::Task<QStringList> {
                // The co_return below is never reached, but it makes the lambda a coroutine, so
                // the exception travels in the task and surfaces at the page's co_await.
                throw std::runtime_error("no interfaces");
                co_return {};
            };
        testing::ScreenHarness h(o);
        ReceivePage page(h.ctx(), {});
        // A label that must not appear gives nothing to wait for, so the event loop simply runs
        // for a while before the check.
        QTest::qWait(30);
        EXPECT_FALSE(page.addressLabel());
    }
}

TEST(ReceivePageTest, IncomingTransfersUnderWayAndTheWaitingHint)
{
    // The policy is set before the page exists because the hint's wording is chosen in the
    // constructor.
    for (ApprovalPolicy policy : {ApprovalPolicy::askAlways, ApprovalPolicy::rejectAll}) {
        testing::DeviceSetup setup;
        setup.policy = policy;
        testing::ScreenHarness h(setup.options());
        ReceivePage page(h.ctx(), {});
        const QString hint = policy == ApprovalPolicy::rejectAll ? QStringLiteral("Every incoming transfer is declined.")
                                                                 : QStringLiteral("Waiting for files");
        EXPECT_TRUE(page.waiting()->findChild<TextLabel*>() != nullptr);
        QStringList texts;
        for (TextLabel* l : page.waiting()->findChildren<TextLabel*>())
            texts << l->text();
        EXPECT_TRUE(texts.contains(hint)) << texts.join('|').toStdString();
    }
    testing::DeviceSetup setup;
    testing::ScreenHarness h(setup.options());
    ReceivePage page(h.ctx(), {});
    const auto f = file(QStringLiteral("a.bin"), 10);
    // Of the four sessions p and t remain: o is being sent and c is completed. That leaves two
    // tiles and hides the hint.
    setup.engine->publish({session("p", D::receive, S::paused, {f}), session("t", D::receive, S::transferring, {f}),
                           session("o", D::send, S::transferring, {f}), session("c", D::receive, S::completed, {f})});
    ASSERT_TRUE(waitUntil([&] { return page.tiles().size() == 2; }));
    EXPECT_FALSE(page.waiting()->isVisibleTo(&page));
    // One completes: it leaves at once; the paused one stays.
    setup.engine->publish({session("p", D::receive, S::paused, {f}), session("t", D::receive, S::completed, {f})});
    // The redraw is requested rather than run at once, so the tile count is polled. The last tile
    // must be p, which shows that the right one was removed.
    ASSERT_TRUE(waitUntil([&] { return page.tiles().size() == 1; }));
    EXPECT_EQ(page.tiles().first()->session().id(), "p");
}

TEST(ReceivePageTest, WithoutIdentityTheListAndTheHistoryStay)
{
    testing::DeviceSetup setup;
    // Both settings are needed: the notice appears only if there is no identity and an error is
    // present.
    setup.self.reset();
    setup.identityError = QStringLiteral("locked");
    testing::ScreenHarness h(setup.options());
    ReceivePage page(h.ctx(), {});
    EXPECT_TRUE(page.identityUnavailable());
    EXPECT_FALSE(page.qr());
    EXPECT_TRUE(page.waiting());
    EXPECT_TRUE(page.historyButton());
}

} // namespace
} // namespace tandelo
