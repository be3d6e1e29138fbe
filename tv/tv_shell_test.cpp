/*
 * Drives the television's shell and app root in an ordinary test window, over a recording transfer
 * engine instead of a real network. Most tests build a Tv, publish session lists through the
 * engine, send keys to whichever widget has the focus, and then read the shell's state and the
 * engine's list of calls. Focus and dialogs settle through the event loop, so tests wait for them
 * before pressing a key that depends on them. Tests that need another identity, engine or lifetime
 * put the same pieces together by hand.
 */
#include "tv/tv_shell.h"

#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/transfer/transfer_test_support.h"
#include "tv/tv_action.h"
#include "tv/tv_focus.h"
#include "tv/tv_offer_dialog.h"
#include "tv/tv_test_support.h"
#include "testing/async.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// A television over a recording engine, shown at 1280 by 720.
struct Tv {
    // Members are destroyed in reverse order, so the harness and its window go before the
    // messenger link and the device setup they were built with.
    testing::DeviceSetup setup;
    std::shared_ptr<MessengerLink> link = std::make_shared<MessengerLink>();
    std::unique_ptr<testing::ScreenHarness> h;
    // Not owned here: the harness's window is its parent and deletes it.
    TvApp* app = nullptr;

    explicit Tv(QList<TransferSession> initial = {}, const QString& language = QStringLiteral("en"))
    {
        // The sessions go into the engine before the harness and the app are built, so an offer
        // passed in is already waiting when the shell first looks.
        setup.engine->table = std::move(initial);
        h = std::make_unique<testing::ScreenHarness>(setup.options(), language, 1280, 720);
        app = new TvApp(h->ctx(), link->application(), {}, h->window.get());
        app->setGeometry(0, 0, 1280, 720);
        // Focus checks need an active window: hasFocus() stays false for a widget whose window is
        // not active.
        h->showActive();
        QCoreApplication::processEvents();
    }
    TvShell& shell() const { return *app->shell(); }
    // A key of the remote, as it reaches the focused control.
    void press(Qt::Key key)
    {
        // With nothing focused the key goes to the window itself, so a press is never sent to a
        // null widget.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : h->window.get();
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
    }
    TvOfferDialog* dialog() const { return shell().offerDialog(); }
};

// An incoming session still waiting for its answer, which is what the shell raises a dialog for.
// Tests that don't care about the contents get a single file.
TransferSession offer(const QString& id, QList<FileEntry> files = {file(QStringLiteral("a.jpg"), 10)})
{
    return session(id, D::receive, S::pending, std::move(files));
}

TEST(TvShellTest, SectionsHaveTheirTextForms)
{
    const std::pair<TvSection, const char*> cases[] = {
        {TvSection::receive, "_TvSection.receive"},
        {TvSection::send, "_TvSection.send"},
        {TvSection::library, "_TvSection.library"},
        {TvSection::settings, "_TvSection.settings"},
    };
    for (const auto& [section, text] : cases)
        EXPECT_EQ(tvSectionText(section), QString::fromLatin1(text));
}

// Three things are kept apart here: the keyboard focus, the tab's own focused look, and the
// selected section. Right changes the first two from Inbox to Send, and the section follows only
// on Return.
TEST(TvShellTest, TheArrowsMoveTheFocusAndOnlySelectSwitches)
{
    Tv tv;
    ASSERT_TRUE(waitUntil([&] { return tv.shell().tab(TvSection::receive)->hasFocus(); }));
    EXPECT_EQ(tv.shell().section(), TvSection::receive);
    EXPECT_TRUE(tv.shell().tab(TvSection::receive)->selected());

    tv.press(Qt::Key_Right);
    EXPECT_TRUE(tv.shell().tab(TvSection::send)->hasFocus());
    EXPECT_TRUE(tv.shell().tab(TvSection::send)->focused());
    EXPECT_FALSE(tv.shell().tab(TvSection::receive)->focused());
    EXPECT_EQ(tv.shell().section(), TvSection::receive);

    tv.press(Qt::Key_Return);
    EXPECT_EQ(tv.shell().section(), TvSection::send);
    EXPECT_TRUE(tv.shell().tab(TvSection::send)->selected());
    EXPECT_FALSE(tv.shell().tab(TvSection::receive)->selected());
    EXPECT_TRUE(tv.shell().tab(TvSection::send)->hasFocus());

    // Along the row and back; nothing beyond either end.
    tv.press(Qt::Key_Right);
    // The second step from Send: the first reached Library, this one reaches Settings, the last
    // tab.
    tv.press(Qt::Key_Right);
    EXPECT_TRUE(tv.shell().tab(TvSection::settings)->hasFocus());
    tv.press(Qt::Key_Right);
    EXPECT_TRUE(tv.shell().tab(TvSection::settings)->hasFocus());
    tv.press(Qt::Key_Select);
    EXPECT_EQ(tv.shell().section(), TvSection::settings);
    // One press more than needed: three lead from Settings back to Inbox, and the fourth must
    // leave the focus there. The section stays Settings because nothing was selected on the way.
    for (int i = 0; i < 4; ++i)
        tv.press(Qt::Key_Left);
    EXPECT_TRUE(tv.shell().tab(TvSection::receive)->hasFocus());
    EXPECT_EQ(tv.shell().section(), TvSection::settings);
}

TEST(TvShellTest, ATileWithoutAnActionIsPassedOver)
{
    Tv tv;
    ASSERT_TRUE(waitUntil([&] { return tv.shell().tab(TvSection::receive)->hasFocus(); }));
    // A row under the tabs: an inert tile straight below the Inbox tab, a working one beside it.
    auto* row = new QWidget(&tv.shell());
    row->setGeometry(0, 400, 1280, 100);
    // The empty callback is what makes this tile inert. Apart from icon, label and position, the
    // working tile below differs only in having one.
    auto* inert = new TvAction(tv.h->ctx(), {QStringLiteral("info"), QStringLiteral("Inert"), {}, {}, false, false, false}, row);
    inert->setGeometry(48, 0, 300, 90);
    int taps = 0;
    auto* live = new TvAction(
        tv.h->ctx(), {QStringLiteral("send"), QStringLiteral("Live"), {}, [&] { ++taps; }, false, false, false}, row);
    live->setGeometry(600, 0, 300, 90);
    row->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tv.shell().focusNavigator().candidates().contains(inert));
    // The inert tile spans x 48 to 348, right under the tab, and the working one starts at 600.
    // Down must therefore choose the farther tile rather than stop at the near one or stay put.
    tv.press(Qt::Key_Down);
    EXPECT_TRUE(live->hasFocus());
    tv.press(Qt::Key_Return);
    EXPECT_EQ(taps, 1);
    // Activating it directly, without the focus, also reports that nothing was done.
    EXPECT_FALSE(inert->activate());
}

TEST(TvShellTest, ATextFieldKeepsItsCaretKeys)
{
    Tv tv;
    ASSERT_TRUE(waitUntil([&] { return tv.shell().tab(TvSection::receive)->hasFocus(); }));
    auto* field = new QLineEdit(QStringLiteral("Living room"), &tv.shell());
    field->setGeometry(48, 500, 400, 50);
    field->show();
    field->setFocus();
    // The caret starts at the front so that Right has room to move it. At the end of the text the
    // position could not change, and the key would prove nothing.
    field->setCursorPosition(0);
    tv.press(Qt::Key_Right);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->cursorPosition(), 1);
    // Up leaves it for the tabs above.
    tv.press(Qt::Key_Up);
    EXPECT_TRUE(tv.shell().tab(TvSection::receive)->hasFocus());
}

TEST(TvShellTest, TheOfferDialogHasTheFocusOnRejectAndSelectDeclines)
{
    Tv tv;
    tv.setup.engine->publish({offer("o1", {file("Holiday/a.jpg", 10)})});
    ASSERT_TRUE(waitUntil([&] { return tv.dialog() && tv.dialog()->rejectButton()->hasFocus(); }));
    EXPECT_EQ(tv.shell().offers().openOffer(), QStringLiteral("o1"));
    // Arrows stay inside the dialog: Right reaches Accept, Left comes back.
    tv.press(Qt::Key_Right);
    EXPECT_TRUE(tv.dialog()->acceptButton()->hasFocus());
    tv.press(Qt::Key_Up);
    EXPECT_TRUE(tv.dialog()->acceptButton()->hasFocus());
    tv.press(Qt::Key_Left);
    EXPECT_TRUE(tv.dialog()->rejectButton()->hasFocus());
    tv.press(Qt::Key_Return);
    // The whole call list is compared, so a second answer or any other recorded request would fail
    // as well.
    ASSERT_TRUE(waitUntil([&] { return tv.setup.engine->calls == QStringList{"reject o1"}; }));
    EXPECT_FALSE(tv.dialog());
    EXPECT_FALSE(tv.shell().offers().openOffer());
}

TEST(TvShellTest, BackFromTheOfferDialogDecidesNothing)
{
    Tv tv;
    tv.setup.engine->publish({offer("o1")});
    ASSERT_TRUE(waitUntil([&] { return tv.dialog() && tv.dialog()->rejectButton()->hasFocus(); }));
    // A tap outside the dialog does not close it.
    QTest::mouseClick(tv.h->ctx().navigator().top(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    ASSERT_TRUE(tv.dialog());
    tv.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !tv.dialog(); }));
    // The offer still waits, no second dialog comes up for it, and the engine was asked nothing.
    tv.setup.engine->publish({offer("o1")});
    // Something that must not happen can't be waited for, so this leaves time for a wrong second
    // dialog to appear before looking.
    QTest::qWait(50);
    EXPECT_FALSE(tv.dialog());
    EXPECT_TRUE(tv.shell().offers().shownOffers().contains("o1"));
    EXPECT_TRUE(tv.setup.engine->calls.isEmpty());
    // The shell has the focus again.
    EXPECT_TRUE(tv.shell().isAncestorOf(QApplication::focusWidget()));
}

TEST(TvShellTest, OffersComeNewestFirstOneAtATimeAndCloseWhenTheyStopWaiting)
{
    // One offer already waits when the television starts: it comes up after the first frame.
    Tv tv({offer("old")});
    ASSERT_TRUE(waitUntil([&] { return tv.dialog(); }));
    EXPECT_EQ(tv.dialog()->sessionId(), "old");
    // Two newer ones arrive while it is open: nothing else opens.
    tv.setup.engine->publish({offer("new2"), offer("new1"), offer("old")});
    QTest::qWait(30);
    EXPECT_EQ(tv.dialog()->sessionId(), "old");
    // The sender cancels: the dialog closes by itself, and the newest waiting offer follows.
    tv.setup.engine->publish({offer("new2"), offer("new1"), session("old", D::receive, S::cancelled, {file("a.jpg", 10)})});
    // The published list puts new2 ahead of new1, and that order decides which comes next.
    ASSERT_TRUE(waitUntil([&] { return tv.dialog() && tv.dialog()->sessionId() == "new2"; }));
    tv.press(Qt::Key_Right);
    tv.press(Qt::Key_Return);
    // The call list holds only this answer, so closing the cancelled offer's dialog sent the
    // engine nothing.
    ASSERT_TRUE(waitUntil([&] { return tv.setup.engine->calls == QStringList{"accept new2"}; }));
    ASSERT_TRUE(waitUntil([&] { return tv.dialog() && tv.dialog()->sessionId() == "new1"; }));
    // Accept had the focus in the previous dialog. The next one starts on Reject again, so a
    // repeated Select cannot accept it by accident.
    EXPECT_TRUE(tv.dialog()->rejectButton()->hasFocus());
}

TEST(TvShellTest, TheOfferListsEveryFileByItsPathAndNoFolder)
{
    const TransferManifest m({FileEntry("1", "a.jpg", QStringLiteral("Holiday/a.jpg"), 1),
                              FileEntry("2", "b.jpg", QStringLiteral("Holiday/Sub/b.jpg"), 1),
                              FileEntry("3", "c.txt", std::nullopt, 1)},
                             {"Holiday", "Holiday/Sub", "Holiday/Empty"});
    // The third file has no relative path and is listed by its name. Holiday/Empty holds no file
    // and so leaves no line at all.
    EXPECT_EQ(tvOfferLines(m), (QStringList{"Holiday/a.jpg", "Holiday/Sub/b.jpg", "c.txt"}));
}

TEST(TvShellTest, TheHeaderShowsTheAliasOrThatThereIsNoIdentity)
{
    {
        // The inner scope ends this television and its window before the second one is built.
        Tv tv;
        EXPECT_EQ(tv.shell().aliasLabel()->text(), "Studio desktop");
    }
    testing::DeviceSetup setup;
    setup.self.reset();
    setup.identityError = QStringLiteral("keyring locked");
    testing::ScreenHarness h(setup.options(), QStringLiteral("en"), 1280, 720);
    MessengerLink link;
    // A bare shell without the app root around it: the header's text is the shell's own work. It
    // is declared after the harness, so it is destroyed while the context it refers to still
    // exists.
    TvShell shell(h.ctx(), link.application());
    EXPECT_EQ(shell.aliasLabel()->text(), "Secure identity unavailable");
}

// An engine that notes when the network was resumed, against the discovery's refreshes.
class LifecycleEngine : public testing::RecordingEngine {
public:
    std::shared_ptr<testing::ScriptedDiscovery> discovery;
    // Writing the refresh count into the call records the order of two different objects. "after 0
    // refreshes" together with a final count of 1 means the network was resumed first and
    // discovery looked again afterwards.
    void resumeNetwork() override { calls << QStringLiteral("resumeNetwork after %1 refreshes").arg(discovery->refreshes); }
    void suspend() override { calls << QStringLiteral("suspend"); }
};

TEST(TvShellTest, TheLifecycleReachesTheEngineAndTheDiscovery)
{
    struct Case {
        AppLifecycleState state;
        QStringList engineCalls;
        int refreshes;
    };
    // Inactive and hidden expect no calls and no refresh: they must pass without touching either
    // side.
    const Case cases[] = {
        {AppLifecycleState::resumed, {"resumeNetwork after 0 refreshes"}, 1},
        {AppLifecycleState::paused, {"suspend"}, 0},
        {AppLifecycleState::detached, {"suspend"}, 0},
        {AppLifecycleState::inactive, {}, 0},
        {AppLifecycleState::hidden, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        testing::DeviceSetup setup;
        auto engine = std::make_shared<LifecycleEngine>();
        // Must be set before any resume, since resumeNetwork reads the count through this pointer.
        // It is the same discovery the controller gets from the setup, so both counts agree.
        engine->discovery = setup.discovery;
        setup.engine = engine;
        testing::ScreenHarness h(setup.options(), QStringLiteral("en"), 1280, 720);
        MessengerLink link;
        TvApp app(h.ctx(), link.application());
        app.lifecycleChanged(c.state);
        EXPECT_EQ(engine->calls, c.engineCalls);
        EXPECT_EQ(setup.discovery->refreshes, c.refreshes);
    }
    // With the inert engine only the discovery looks again.
    testing::DeviceSetup setup;
    auto options = setup.options();
    options.transfers = std::make_shared<UnavailableTransferEngine>();
    testing::ScreenHarness h(options, QStringLiteral("en"), 1280, 720);
    MessengerLink link;
    TvApp app(h.ctx(), link.application());
    app.lifecycleChanged(AppLifecycleState::resumed);
    app.lifecycleChanged(AppLifecycleState::paused);
    // One refresh from resumed and none from paused. The missing engine neither stops the refresh
    // nor makes suspending fail.
    EXPECT_EQ(setup.discovery->refreshes, 1);
}

TEST(TvShellTest, DestroyingTheApplicationRootEndsTheControllersServices)
{
    testing::DeviceSetup setup;
    testing::ScreenHarness h(setup.options(), QStringLiteral("en"), 1280, 720);
    MessengerLink link;
    {
        // The controller belongs to the harness here, not to this root, yet ending the root must
        // still dispose it. The harness outlives the inner scope, so the controller can be asked
        // afterwards.
        TvApp app(h.ctx(), link.application());
        EXPECT_FALSE(h.controller->isDisposed());
    }
    EXPECT_TRUE(h.controller->isDisposed());
}

TEST(TvShellTest, ANoticeShowsAtTheBottom)
{
    Tv tv;
    tv.shell().notice(QStringLiteral("Message is no longer available."));
    // Read straight after the call with no events processed: the notice is set at once, through
    // the context's snack bars.
    EXPECT_EQ(tv.h->ctx().snackBars().currentText(), "Message is no longer available.");
}

} // namespace
} // namespace tandelo
