/*
 * Checks the QR drawing on its own and then the pairing sheet against three set-ups: a really
 * started device, a scripted discovery whose records the test swaps, and two started devices that
 * reach each other over loopback. Sheets are opened through showPairSheet and picked up as the
 * content of the navigator's top route. Discovery and button changes reach the sheet through the
 * event loop, so tests wait on a condition, or for a few milliseconds, before they look. Trust is
 * judged by the controllers rather than by what the sheet says.
 */
#include "features/devices/pair_sheet.h"

#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/devices/address_dialog.h"
#include "features/devices/devices_list.h"
#include "features/devices/devices_test_support.h"
#include "features/devices/qr_test_support.h"
#include "features/devices/qr_view.h"
#include "net/transfer_engine.h"
#include "protocol/pairing.h"
#include "testing/async.h"
#include "testing/require.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// Covers the geometry, the encoder's limits, the count of encodings and the shrinking of the
// drawing, without a sheet around them.
TEST(QrView, ModulesAndRepaints)
{
    // A 21 x 21 symbol at 180: modules of 180/21, each dark one 0.5 larger right and down.
    const QRectF m = qrModuleRect(3, 5, 21, 180);
    // Column gives x and row gives y, so (3, 5) starts at about 42.86 across and 25.71 down;
    // swapped arguments would fail here.
    EXPECT_DOUBLE_EQ(m.left(), 5 * 180.0 / 21);
    EXPECT_DOUBLE_EQ(m.top(), 3 * 180.0 / 21);
    EXPECT_DOUBLE_EQ(m.width(), 180.0 / 21 + 0.5);
    EXPECT_DOUBLE_EQ(m.height(), 180.0 / 21 + 0.5);

    const std::optional<QrSymbol> small = QrSymbol::encode(QStringLiteral("hello"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->version(), 1);
    EXPECT_EQ(small->modules(), 21);
    EXPECT_FALSE(QrSymbol::encode(QString(3000, QLatin1Char('x')))); // beyond version 40 at level M

    // The constructor goes through setData, which is why the count is already 1 before the first
    // explicit call.
    QrView view(QStringLiteral("hello"), 180, QStringLiteral("Fingerprint"));
    EXPECT_EQ(view.encodings(), 1);
    view.setData(QStringLiteral("hello"));
    EXPECT_EQ(view.encodings(), 1);
    view.setData(QStringLiteral("hello again"));
    EXPECT_EQ(view.encodings(), 2);
    EXPECT_EQ(view.accessibleName(), "Fingerprint");
    // Narrower than its margins the drawing is gone, never negative.
    for (int w : {0, 5, 23, 24, 100, 204, 400}) {
        // The height follows from the width as a layout would ask for it: 0 and 23 give 24, 100
        // gives 100, and 204 and 400 both give 204, where the drawing has reached its full 180.
        view.resize(w, view.heightForWidth(w));
        EXPECT_GE(view.drawnSide(), 0) << w;
        EXPECT_LE(view.drawnSide(), 180) << w;
        EXPECT_GE(view.heightForWidth(w), 24) << w;
        // At least one pixel each way, because a QImage with a zero side is null and could not be
        // painted on.
        QImage sink(std::max(1, w), std::max(1, view.height()), QImage::Format_ARGB32);
        view.render(&sink); // paints without a negative area
    }
    view.resize(100, 100);
    // 100 less the 12-pixel margin on both sides.
    EXPECT_EQ(view.drawnSide(), 76);
}

// The code the sheet draws is this device's pairing link, and reads back to its key.
TEST(PairSheet, QrCodeDecodesToThisDevicesPairingLink)
{
    // Decoding needs the external reader that decodeQr starts.
    TANDELO_REQUIRE(!findTool(QStringLiteral("zbarimg")).isEmpty(), "zbarimg (zbar-tools)");
    BootedDevice a(QStringLiteral("Ayşe's desk <b>"));
    a.start();
    // Copied while the device still owns its controller; release() below hands that on to the
    // harness.
    const SelfInfo self = *a.controller().self();
    ScreenHarness h(a.release());
    h.showActive();
    showPairSheet(h.ctx(), discovered("Bob", "bb", PeerStatus::checking, false));
    auto* sheet = qobject_cast<PairSheet*>(h.ctx().navigator().top()->content());
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->qrView(), nullptr);
    // The grab has to wait for the layout: before it, the view may have a smaller side and so
    // another picture of the code.
    ASSERT_TRUE(waitUntil([&] { return sheet->qrView()->drawnSide() == 180; }));
    const QString read = decodeQr(sheet->qrView()->grab().toImage());
    EXPECT_EQ(read, self.pairingPayload().toUri());
    const std::optional<PairingPayload> parsed = payloadFromUri(read);
    ASSERT_TRUE(parsed) << read.toStdString();
    const PairingPayload back = *parsed;
    EXPECT_EQ(back, self.pairingPayload());
    EXPECT_EQ(back.fingerprint(), self.device().fingerprint());
    EXPECT_EQ(back.publicKey(), self.publicKey());
    // Grabbed with the whole window too, over the scrim and the sheet's surface.
    EXPECT_EQ(decodeQr(h.window->grab().toImage()), self.pairingPayload().toUri());
    // The inner limit is shorter than the outer one, so the shutdown can reach its own deadline
    // before the test gives up on it.
    runTask(h.controller->shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10));
}

// A harness window whose discovery is scripted and whose own identity comes from a constant seed,
// so no started device is involved. It also tracks whether the sheet opened last has closed.
struct SheetFixture {
    SheetFixture() : discovery(std::make_shared<ScriptedDiscovery>()), harness([&] {
        AppControllerOptions o;
        o.discovery = discovery;
        const LocalIdentity me = LocalIdentity::fromSeed(QByteArray(32, 'q'));
        // The id is derived from the same fingerprint that the descriptor carries, and the public
        // key comes from the same identity, so the three agree.
        o.self = SelfInfo(DeviceDescriptor(DeviceDescriptor::idFromFingerprint(me.fingerprint()), "Mine",
                                           DevicePlatform::windows, me.fingerprint(), CapabilitySet{}),
                          me.publicKey());
        return o;
    }())
    {
        harness.showActive();
    }
    PairSheet* open(const DiscoveredPeer& peer)
    {
        // A new flag for each sheet: a test that opens a second one must not see the first one's
        // true. The coroutine holds its own reference, so the flag outlives whichever side lets go
        // first.
        closed = std::make_shared<bool>(false);
        // The lambda captures nothing because it is a temporary, gone while its coroutine is still
        // suspended; captures would dangle, whereas parameters are kept in the coroutine frame.
        [](ScreenContext& ctx, DiscoveredPeer p, std::shared_ptr<bool> out) -> QCoro::Task<void> {
            co_await showPairSheet(ctx, p);
            *out = true;
        }(harness.ctx(), peer, closed);
        // A QCoro task runs at once up to its first suspension, so the sheet is expected on top
        // already. The cast gives null if something else is there.
        return qobject_cast<PairSheet*>(harness.ctx().navigator().top()->content());
    }
    // Must stay declared before harness: members are built in this order, and the harness
    // initialiser copies this pointer into the controller options.
    std::shared_ptr<ScriptedDiscovery> discovery;
    ScreenHarness harness;
    std::shared_ptr<bool> closed;
};

// Walks one open sheet through checking, proven, gone, unreachable and mismatched records; it is
// never reopened in between.
TEST(PairSheet, FollowsTheLiveRecordAndAllowsOnlyProvenPeers)
{
    SheetFixture f;
    const DiscoveredPeer checking = discovered("Bob", "bb", PeerStatus::checking, false);
    f.discovery->setPeers({checking});
    PairSheet* sheet = f.open(checking);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->waiting());
    ASSERT_NE(sheet->confirmButton(), nullptr);
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    EXPECT_TRUE(sheet->shownTexts().contains("Waiting for this device to prove its identity…"));
    // The short "bb" of the test record stands for a fingerprint of 64 characters, the pair
    // repeated 32 times, shown in its grouped form.
    EXPECT_TRUE(sheet->shownTexts().contains(formatFingerprint(QStringLiteral("bb").repeated(32))));
    EXPECT_TRUE(sheet->shownTexts().contains("Checking…"));

    // Proven and reachable now: the same sheet enables the button.
    f.discovery->setPeers({discovered("Bob", "bb")});
    // The button is asked for anew on each try and tested for null, since the sheet may have none,
    // as with a paired peer.
    ASSERT_TRUE(waitUntil([&] { return sheet->confirmButton() && sheet->confirmButton()->isEnabled(); }));
    EXPECT_FALSE(sheet->waiting());
    // Gone from discovery: the last record it was opened with is shown.
    f.discovery->setPeers({});
    // A fixed wait gives the sheet time to take in the empty list. The fallback is the record
    // passed at opening, still checking, and not the proven one shown a moment ago.
    QTest::qWait(20);
    EXPECT_EQ(sheet->shownPeer().status(), PeerStatus::checking);
    EXPECT_TRUE(sheet->waiting());

    for (PeerStatus s : {PeerStatus::unreachable, PeerStatus::identityMismatch}) {
        f.discovery->setPeers({discovered("Bob", "bb", s, true)});
        // The status is waited for first, so the button and text below are judged for this record
        // and not the previous one.
        ASSERT_TRUE(waitUntil([&] { return sheet->shownPeer().status() == s; }));
        EXPECT_FALSE(sheet->confirmButton()->isEnabled());
        EXPECT_TRUE(sheet->waiting());
    }
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return *f.closed; }));
    // Cancelling closes the sheet and completes its task, but leaves no stored device behind.
    EXPECT_TRUE(f.harness.controller->pairing().devices().isEmpty());
}

// Goes through the whole round with real clicks: pair, reopen the sheet for the same peer, remove.
TEST(PairSheet, ConfirmTrustsThePeerAndRemoveForgetsIt)
{
    SheetFixture f;
    const DiscoveredPeer bob = discovered("Bob", "bb");
    f.discovery->setPeers({bob});
    PairSheet* sheet = f.open(bob);
    // There is no wait for the button: a click on a disabled one does nothing, so this also needs
    // the sheet to open ready for a proven peer.
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return *f.closed; }));
    EXPECT_TRUE(f.harness.controller->isTrusted(bob));
    EXPECT_EQ(f.harness.ctx().snackBars().currentText(), "Paired with Bob");

    // A paired peer offers removal whatever its state, without the waiting text.
    f.discovery->setPeers({discovered("Bob", "bb", PeerStatus::unreachable, false)});
    sheet = f.open(bob);
    QTest::qWait(10);
    EXPECT_EQ(sheet->confirmButton(), nullptr);
    // Confirm and remove exclude each other: a trusted peer has no confirm button at all, not just
    // a disabled one.
    ASSERT_NE(sheet->unpairButton(), nullptr);
    EXPECT_FALSE(sheet->waiting());
    QTest::mouseClick(sheet->unpairButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return *f.closed; }));
    EXPECT_FALSE(f.harness.controller->isTrusted(bob));
}

// Pairing is one-sided: A's confirmation makes A trust B, and B still asks about A's files
// until B's user pairs too; then, with the policy that takes paired devices' files, they land.
TEST(PairSheet, PairingOnOneSideLeavesTheOtherAsking)
{
    BootedDevice a(QStringLiteral("alpha")), b(QStringLiteral("bravo"));
    a.start();
    AppController& bc = b.start();
    // Set before the first file, so the only thing that changes between the two sends is whether B
    // trusts A.
    bc.setApprovalPolicy(ApprovalPolicy::autoAcceptTrusted);
    // Everything needed from A later is read now, since release() gives its controller to the
    // harness. B stays with its own BootedDevice.
    const QString aFingerprint = a.fingerprint();
    const int aPort = a.port();
    const int bPort = b.port();
    ScreenHarness h(a.release());
    h.showActive();
    AppController& ac = *h.controller;
    // addAddress is called on the concrete service, hence the casts; null would mean that the
    // controller runs another kind of discovery.
    auto* realA = dynamic_cast<BaseDiscoveryService*>(&ac.discovery());
    auto* realB = dynamic_cast<BaseDiscoveryService*>(&bc.discovery());
    ASSERT_TRUE(realA && realB);
    const std::optional<DiscoveredPeer> bOnA = runTask(realA->addAddress("127.0.0.1", bPort));
    ASSERT_TRUE(bOnA);

    // A's user pairs through the sheet.
    showPairSheet(h.ctx(), *bOnA);
    auto* sheet = qobject_cast<PairSheet*>(h.ctx().navigator().top()->content());
    // No wait here: the record that addAddress returned must already be one the sheet can confirm.
    ASSERT_TRUE(sheet && sheet->confirmButton() && sheet->confirmButton()->isEnabled());
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return ac.isTrusted(*bOnA); }));
    // A's confirmation stored nothing on B.
    EXPECT_TRUE(bc.pairing().devices().isEmpty());

    QTemporaryDir files;
    const QString path = files.path() + QStringLiteral("/note.txt");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("from alpha");
    // Closing flushes the text to disk before the engine reads the file.
    out.close();
    // Looks for a session by direction and state only. That is enough, because A is the one sender
    // and both sends carry the same file.
    auto incoming = [&](TransferState state) {
        for (const TransferSession& s : bc.transfers().currentSessions()) {
            if (s.direction() == TransferDirection::receive && s.state() == state)
                return true;
        }
        return false;
    };
    // Sent without waiting for the end: the first offer stays open on B.
    auto send = [&] {
        // Peer and path are passed by value, so they stay valid in the coroutine frame after
        // send() has returned.
        [](FileTransferEngine* engine, DiscoveredPeer peer, QString file) -> QCoro::Task<void> {
            // Nobody awaits this task, so an exception ends here; the outcome is read from B's
            // sessions instead.
            try {
                QList<TransferSource> items{TransferSource(file, QStringLiteral("note.txt"))};
                co_await engine->sendItems(peer, items, QStringList());
            } catch (...) {
            }
        }(ac.fileTransfers(), *bOnA, path);
    };
    send();
    // B was not asked to trust A: the offer waits for B's answer.
    ASSERT_TRUE(waitUntil([&] { return incoming(TransferState::pending); }, std::chrono::seconds(15)));
    // Together with the pending offer, this shows that the accepting policy did not apply to a
    // sender B has not paired.
    EXPECT_FALSE(incoming(TransferState::completed));

    // B's user pairs too; A's next file lands without a question.
    const std::optional<DiscoveredPeer> aOnB = runTask(realB->addAddress("127.0.0.1", aPort));
    ASSERT_TRUE(aOnB);
    // The device found at A's port must be A itself before B is made to trust it.
    EXPECT_EQ(aOnB->device().fingerprint(), aFingerprint);
    runTask(bc.pair(*aOnB));
    send();
    ASSERT_TRUE(waitUntil([&] { return incoming(TransferState::completed); }, std::chrono::seconds(15)));
    runTask(ac.shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10));
}

} // namespace
