/*
 * Checks the dialog decisions at two levels. The model tests hand session lists straight to the
 * model and read its answers, with no window or event loop. The window tests publish lists through
 * a recording engine and then wait, because the dialogs open from timers and not inside the
 * publish call. In both, a transfer moves when a later list carries the same id with a new state.
 * The closing test covers the summary and entry texts of an offer on their own.
 */
#include "features/transfer/live_transfers.h"

#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "features/transfer/transfer_test_support.h"
#include "features/transfer/offer_dialog.h"
#include "features/transfer/transfer_progress.h"
#include "testing/async.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

TransferSession offer(const QString& id, QList<FileEntry> files = {}, QStringList dirs = {})
{
    // The default file is added only when both lists are empty, so a test can still build an offer
    // made of folders alone.
    if (files.isEmpty() && dirs.isEmpty())
        files = {file(QStringLiteral("a.txt"), 10)};
    return session(id, D::receive, S::pending, files, dirs);
}

TEST(LiveTransfersModelTest, WhichSessionsOpenAProgressDialog)
{
    struct Case {
        D direction;
        S state;
        bool opens;
    };
    const Case cases[] = {
        {D::send, S::queued, true},          {D::send, S::pending, true},
        {D::send, S::transferring, true},    {D::send, S::failed, true},
        {D::receive, S::pending, false},     {D::receive, S::queued, false},
        {D::receive, S::paused, false},      {D::receive, S::failed, false},
        {D::receive, S::rejected, false},    {D::receive, S::transferring, true},
        {D::receive, S::completed, true}, // first seen completed: it shows the completion
    };
    for (const Case& c : cases) {
        // Every case uses the id "x", so each needs a fresh model that has seen nothing. The
        // second call below is empty for two reasons: an opened id is now marked as seen, and an
        // unopened one is still in a state that opens nothing.
        LiveTransfersModel m;
        const auto s = session(QStringLiteral("x"), c.direction, c.state, {file(QStringLiteral("a"), 1)});
        EXPECT_EQ(m.progressToOpen({s}), c.opens ? QStringList{"x"} : QStringList{})
            << memberName(c.direction).toStdString() << " " << memberName(c.state).toStdString();
        // Never twice.
        EXPECT_TRUE(m.progressToOpen({s}).isEmpty());
    }
}

TEST(LiveTransfersModelTest, SessionsPresentAtStartOpenNothingButAWaitingOfferOpensOnceAccepted)
{
    LiveTransfersModel m;
    const auto out = session(QStringLiteral("out"), D::send, S::queued, {file(QStringLiteral("a"), 1)});
    const auto done = session(QStringLiteral("done"), D::receive, S::completed, {file(QStringLiteral("b"), 1)});
    const auto waiting = offer(QStringLiteral("wait"));
    // The seed marks "out" and "done" but not "wait". In the next check "wait" stays quiet only
    // because it is still pending.
    m.seed({out, done, waiting});
    EXPECT_TRUE(m.progressToOpen({out, done, waiting}).isEmpty());
    const auto moving = waiting.copyWith({.state = S::transferring});
    EXPECT_EQ(m.progressToOpen({out, done, moving}), QStringList{"wait"});
}

TEST(LiveTransfersModelTest, OffersAreAskedOneAtATimeInListOrder)
{
    LiveTransfersModel m;
    const auto newer = offer(QStringLiteral("newer"));
    const auto older = offer(QStringLiteral("older"));
    // The model takes the first waiting offer of the list and compares no times, so "newer" wins
    // by its place alone.
    auto step = m.checkOffers({newer, older});
    ASSERT_TRUE(step.show);
    EXPECT_EQ(step.show->id(), "newer");
    // Nothing else while that one is about to open or open.
    EXPECT_FALSE(m.checkOffers({newer, older}).show);
    // This moves the offer from scheduled to open. The check before it is held back by the
    // scheduled id, the one after it by the open id.
    ASSERT_TRUE(m.beginOffer(QStringLiteral("newer"), {newer, older}));
    EXPECT_FALSE(m.checkOffers({newer, older}).show);
    // Answered: the next one is asked.
    m.endOffer();
    // "older" was never marked as shown, because the two passes above returned before picking
    // anything, so it is still new here.
    step = m.checkOffers({older});
    ASSERT_TRUE(step.show);
    EXPECT_EQ(step.show->id(), "older");
}

TEST(LiveTransfersModelTest, AnOfferThatStopsWaitingClosesItsDialogAndTheNextIsAsked)
{
    LiveTransfersModel m;
    const auto a = offer(QStringLiteral("a"));
    const auto b = offer(QStringLiteral("b"));
    ASSERT_TRUE(m.checkOffers({a, b}).show);
    ASSERT_TRUE(m.beginOffer(QStringLiteral("a"), {a, b}));
    // The approval timed out: the engine rejected it.
    auto step = m.checkOffers({a.copyWith({.state = S::rejected}), b});
    // One pass does both jobs: the rejected offer frees the open slot first, and the pick that
    // follows finds the slot empty and takes "b".
    EXPECT_TRUE(step.closeOpen);
    ASSERT_TRUE(step.show);
    EXPECT_EQ(step.show->id(), "b");
    EXPECT_FALSE(m.shownOffers().contains("a"));
}

TEST(LiveTransfersModelTest, AnOfferThatArrivesWhileAnotherIsAboutToOpenIsNotLost)
{
    // The first offer is scheduled; before it opens, a second arrives. Only one dialog may
    // open, and the second must still be asked once the first is answered.
    LiveTransfersModel m;
    const auto a = offer(QStringLiteral("a"));
    const auto b = offer(QStringLiteral("b"));
    ASSERT_TRUE(m.checkOffers({a}).show);
    // The pass ends early because "a" is scheduled, and it leaves "b" unmarked. If it marked "b"
    // as shown here, the last check would find nothing to ask.
    EXPECT_FALSE(m.checkOffers({b, a}).show);
    ASSERT_TRUE(m.beginOffer(QStringLiteral("a"), {b, a}));
    m.endOffer();
    const auto step = m.checkOffers({b});
    ASSERT_TRUE(step.show);
    EXPECT_EQ(step.show->id(), "b");
}

TEST(LiveTransfersModelTest, AScheduledOfferThatWentMeanwhileIsNotShown)
{
    LiveTransfersModel m;
    const auto a = offer(QStringLiteral("a"));
    ASSERT_TRUE(m.checkOffers({a}).show);
    // The list given to beginOffer is newer than the one that scheduled the offer, and in it "a"
    // is cancelled, so the dialog is refused and no offer counts as open.
    EXPECT_FALSE(m.beginOffer(QStringLiteral("a"), {a.copyWith({.state = S::cancelled})}));
    EXPECT_FALSE(m.openOffer());
}

// A window whose controller holds a recording engine, with LiveTransfers installed on it.
struct LiveFixture {
    LiveFixture(int width = 800, int height = 700)
        : engine(std::make_shared<testing::RecordingEngine>()),
          harness(testing::withEngine(engine), QStringLiteral("en"), width, height)
    {
        harness.showActive();
        // No parent is passed, so the screen context becomes the parent and the fixture does not
        // delete this object itself.
        live = new LiveTransfers(harness.ctx(), [this] { ++historyOpened; });
    }
    OfferDialog* waitForOffer()
    {
        // The result of the wait is not checked here: after five seconds without a dialog the
        // function returns null, and the caller's assertion reports it. The extra round of events
        // runs what opening the dialog has posted before a test reads focus or sizes.
        waitUntil([&] { return live->offerDialog() != nullptr; }, std::chrono::seconds(5));
        QCoreApplication::processEvents();
        return live->offerDialog();
    }
    // The engine must be declared before the harness, because members are initialised in this
    // order and the harness is built from the engine.
    std::shared_ptr<testing::RecordingEngine> engine;
    testing::ScreenHarness harness;
    LiveTransfers* live;
    int historyOpened = 0;
};

TEST(LiveTransfersTest, AcceptClosesTheOfferThenAsksTheEngineAndTheProgressDialogFollows)
{
    LiveFixture f;
    f.engine->publish({offer(QStringLiteral("s1"))});
    OfferDialog* dialog = f.waitForOffer();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->alias()->text(), "Alice's laptop");
    EXPECT_FALSE(dialog->identity()->trusted());
    EXPECT_TRUE(f.engine->calls.isEmpty());
    // Keyboard: the focus starts on Accept, and Enter presses it.
    EXPECT_EQ(QApplication::focusWidget(), dialog->acceptButton());
    QTest::keyClick(dialog->acceptButton(), Qt::Key_Return);
    // By the time the engine records the call, showOffer has already cleared its route, so the
    // next line can expect no offer dialog without waiting again. The progress dialog is still
    // absent because no list has shown the transfer moving.
    ASSERT_TRUE(waitUntil([&] { return f.engine->calls.contains("accept s1"); }));
    EXPECT_EQ(f.live->offerDialog(), nullptr);
    EXPECT_FALSE(f.live->progressDialog());
    // The engine starts the transfer: the progress dialog comes up.
    f.engine->publish({offer(QStringLiteral("s1")).copyWith({.state = S::transferring})});
    ASSERT_TRUE(waitUntil([&] { return f.live->progressDialog() != nullptr; }));
    EXPECT_EQ(f.live->progressDialog()->sessionId(), "s1");
}

TEST(LiveTransfersTest, RejectDeclinesAndOpensNoProgressDialog)
{
    LiveFixture f;
    f.engine->publish({offer(QStringLiteral("s1"))});
    OfferDialog* dialog = f.waitForOffer();
    ASSERT_TRUE(dialog);
    dialog->rejectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return f.engine->calls.contains("reject s1"); }));
    f.engine->publish({offer(QStringLiteral("s1")).copyWith({.state = S::rejected})});
    // Nothing is expected to happen, so there is no condition to wait for. The pause gives a
    // wrongly scheduled dialog time to appear.
    QTest::qWait(50);
    EXPECT_FALSE(f.live->progressDialog());
    EXPECT_FALSE(f.live->offerDialog());
}

TEST(LiveTransfersTest, TheOfferDialogIgnoresATapOutsideAndEscapeAndClosesWhenTheOfferGoes)
{
    LiveFixture f;
    f.engine->publish({offer(QStringLiteral("s1")), offer(QStringLiteral("s2"))});
    OfferDialog* dialog = f.waitForOffer();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->sessionId(), "s1");
    OverlayRoute* route = OverlayRoute::of(dialog);
    // The point (3, 3) is near the corner of the route that covers the window, away from the
    // dialog.
    QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClick(dialog->acceptButton(), Qt::Key_Escape);
    // False means the navigator closed nothing, so going back does not dismiss the offer either.
    EXPECT_FALSE(f.harness.ctx().navigator().back());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.live->offerDialog(), dialog);
    // The sender withdrew the first offer: its dialog goes and the second is asked.
    f.engine->publish({offer(QStringLiteral("s1")).copyWith({.state = S::cancelled}), offer(QStringLiteral("s2"))});
    // The dialog pointer can be null between the first dialog and the second, so it is tested
    // before its session id is read.
    ASSERT_TRUE(waitUntil([&] { return f.live->offerDialog() && f.live->offerDialog()->sessionId() == "s2"; }));
    // A dialog closed by a withdrawn offer carries no answer, so the engine is asked neither to
    // accept nor to reject.
    EXPECT_TRUE(f.engine->calls.isEmpty());
}

TEST(LiveTransfersTest, OnlyTheLatestProgressDialogStaysAndItsHistoryActionClosesItFirst)
{
    LiveFixture f;
    const auto a = session(QStringLiteral("a"), D::send, S::queued, {file(QStringLiteral("a.txt"), 5)});
    const auto b = session(QStringLiteral("b"), D::send, S::queued, {file(QStringLiteral("b.txt"), 5)});
    // Both sessions are new, so two dialogs are scheduled in list order: "b" opens first and "a"
    // then replaces it.
    f.engine->publish({b, a});
    ASSERT_TRUE(waitUntil([&] { return f.live->progressDialog() && f.live->progressDialog()->sessionId() == "a"; }));
    // The replaced dialog gets a moment to leave the navigator, so the depth counts only the one
    // that stays.
    QTest::qWait(20);
    EXPECT_EQ(f.harness.ctx().navigator().depth(), 1);
    // Both ids are already seen, so the next two lists open no dialog. They only bring the one on
    // screen to the completed state, where its history button appears.
    const auto bMoving = session(QStringLiteral("b"), D::send, S::transferring, {file(QStringLiteral("b.txt"), 5)});
    f.engine->publish({bMoving, session(QStringLiteral("a"), D::send, S::transferring, {file(QStringLiteral("a.txt"), 5)}, {}, 2)});
    f.engine->publish({bMoving, session(QStringLiteral("a"), D::send, S::completed, {file(QStringLiteral("a.txt"), 5)}, {}, 5)});
    ASSERT_TRUE(waitUntil([&] { return f.live->progressDialog()->historyButton()->isVisibleTo(f.live->progressDialog()); }));
    f.live->progressDialog()->historyButton()->click();
    // The history action has run by the time the click returns, while the removal of the dialog
    // from the navigator has to be waited for.
    EXPECT_EQ(f.historyOpened, 1);
    ASSERT_TRUE(waitUntil([&] { return f.harness.ctx().navigator().depth() == 0; }));
}

TEST(LiveTransfersTest, HugeAndControlCharacterNamesStayInsideTheDialogAndKeepTheButtonsInView)
{
    // The sizes cover a narrow window, a wide one, and one that is both narrow and low, where the
    // buttons have the least room.
    for (const QSize window : {QSize(390, 640), QSize(1280, 800), QSize(390, 360)}) {
        // Width and height are packed into one number for the failure message: 390 by 640 reads
        // 3900640.
        SCOPED_TRACE(window.width() * 10000 + window.height());
        LiveFixture f(window.width(), window.height());
        // The name mixes a line break and a tab with U+202E, the right-to-left override, which
        // would make "txt.exe" read as "exe.txt" on screen. The long run of wide letters then
        // forces the line to be cut.
        const QString alias = QStringLiteral("Eve\n\u202Etxt.exe\t") + QString(10000, QLatin1Char('W'));
        QList<FileEntry> files;
        // The leading number keeps all 300 names distinct. The letters after it are Hebrew, from
        // U+05D0 to U+05E3, so the names run right to left.
        for (int i = 0; i < 300; ++i)
            files << file(QStringLiteral("%1-").arg(i) + QString(10000, QChar(0x05D0 + i % 20)), 1);
        TransferSession s(QStringLiteral("big"), D::receive, testing::peerDevice(alias),
                          TransferManifest(files, {QStringLiteral("deep/") + QString(5000, QLatin1Char('d'))}),
                          S::pending, 0, 0, std::nullopt, {}, QDateTime::currentDateTime());
        f.engine->publish({s});
        OfferDialog* dialog = f.waitForOffer();
        ASSERT_TRUE(dialog);
        QCoreApplication::processEvents();
        // The dialog's corner is mapped into window coordinates, so the check covers its whole
        // rectangle and not just its size.
        const QRect inWindow(dialog->mapTo(f.harness.window.get(), QPoint(0, 0)), dialog->size());
        EXPECT_TRUE(f.harness.window->rect().contains(inWindow));
        for (QPushButton* b : {dialog->acceptButton(), dialog->rejectButton()}) {
            const QRect r(b->mapTo(dialog, QPoint(0, 0)), b->size());
            EXPECT_TRUE(dialog->rect().contains(r)) << b->text().toStdString();
            EXPECT_TRUE(b->isVisible());
        }
        EXPECT_TRUE(dialog->alias()->isElided());
        EXPECT_LE(dialog->alias()->height(), 80);
        EXPECT_LE(dialog->list()->height(), OfferDialog::listMaxHeight);
        // U+202E needs its own test because Unicode files it under format characters, not control
        // characters, so the category check alone would let it pass.
        for (QChar c : dialog->alias()->text())
            EXPECT_FALSE(c.category() == QChar::Other_Control || c == QChar(0x202E));
        // The 300 files and the one folder each get an entry, while the summary below counts the
        // files alone.
        EXPECT_EQ(dialog->entries().size(), 301);
        // Between right-to-left names, the count and the size still read "300 · 300 B".
        EXPECT_EQ(dialog->identity()->summaryLine()->text(), QStringLiteral("\u2066300 · 300 B\u2069"));
        // The entry may wrap to two lines at the list's width, with two pixels to spare, however
        // long its name is.
        EXPECT_LE(dialog->entries().last()->heightForWidth(dialog->list()->viewport()->width()),
                  2 * QFontMetrics(dialog->entries().last()->font()).lineSpacing() + 2);
    }
}

TEST(LiveTransfersTest, AHostThatAsksOffersItselfGetsTheProgressDialogsAlone)
{
    auto engine = std::make_shared<testing::RecordingEngine>();
    testing::ScreenHarness harness(testing::withEngine(engine));
    harness.showActive();
    int history = 0;
    // It starts without a history action, so the count at the end can rise only through the one
    // given to check.
    auto* live = new LiveTransfers(harness.ctx(), {}, std::nullopt, LiveTransfersMode::progressOnly);
    const auto old = session(QStringLiteral("old"), D::send, S::transferring, {file(QStringLiteral("a"), 1)});
    live->seed({old});
    // This list reaches the engine's listeners, but in this mode the object is not one of them, so
    // the waiting offer opens no dialog.
    engine->publish({offer(QStringLiteral("o")), old});
    QTest::qWait(20);
    EXPECT_FALSE(live->offerDialog());
    const auto fresh = session(QStringLiteral("new"), D::send, S::completed, {file(QStringLiteral("b"), 1)}, {}, 1);
    engine->publish({fresh, old});
    // The host passes the engine's list on by hand. "old" was seeded and stays quiet, while "new"
    // opens although it is already completed, as outgoing sessions open in any state.
    live->check(engine->table, [&] { ++history; });
    ASSERT_TRUE(waitUntil([&] { return live->progressDialog() != nullptr; }));
    EXPECT_EQ(live->progressDialog()->sessionId(), "new");
    live->progressDialog()->historyButton()->click();
    EXPECT_EQ(history, 1);
}

TEST(OfferDialogTest, TheSummaryCountsFilesAndFoldersOnlyOfferZero)
{
    EXPECT_EQ(offerSummary(TransferManifest({}, {QStringLiteral("photos"), QStringLiteral("photos/2026")})),
              "0 · 0 B");
    // The folders are still listed by name, although they add nothing to the count or the size.
    EXPECT_EQ(offerEntries(TransferManifest({}, {QStringLiteral("photos"), QStringLiteral("photos/2026")})),
              (QStringList{"photos", "photos/2026"}));
    // 1024 and 512 bytes make 1536, which is 1.5 times 1024.
    EXPECT_EQ(offerSummary(TransferManifest({file(QStringLiteral("a"), 1024), file(QStringLiteral("b"), 512)}, {})),
              "2 · 1.5 KiB");
    // Folders come before files, whatever their names: sorted by name alone, "b.txt" would come
    // first.
    EXPECT_EQ(offerEntries(TransferManifest({file(QStringLiteral("b.txt"), 1)}, {QStringLiteral("d")})),
              (QStringList{"d", "b.txt"}));
}

} // namespace
} // namespace tandelo
