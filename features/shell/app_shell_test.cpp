// The shell as a person meets it: where navigation goes, what the bar and the rail show at
// each width, which pages live on, what something shared in does, and how the engine's session
// stream opens the offer dialog and the progress dialogs.

#include "features/shell/app_shell.h"
#include "features/shell/shell_parts.h"
#include "features/history/history_page.h"
#include "features/home/home_page.h"
#include "features/receive/receive_page.h"
#include "features/sync/sync_page.h"
#include "features/transfer/offer_dialog.h"
#include "features/transfer/transfer_progress.h"

#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "data/share_inbox.h"
#include "data/transfer_picker.h"
#include "engine/method_channel.h"
#include "testing/async.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::session;
using tandelo::testing::file;
using tandelo::testing::waitUntil;
using D = AppDestination;

namespace {

// Accept and reject only add a line to `calls`. The session table stays as it was, so a test must
// publish whatever state should follow an answer.
class AnsweringEngine final : public tandelo::testing::RecordingEngine {
public:
    QCoro::Task<void> accept(QString id) override
    {
        calls << QStringLiteral("accept ") + id;
        co_return;
    }
    QCoro::Task<void> reject(QString id) override
    {
        calls << QStringLiteral("reject ") + id;
        co_return;
    }
    // The table is replaced before the signal goes out, so a receiver that reads it while handling
    // the signal finds the same list it was given. The parameter hides the signal of the same
    // name, hence `this->` in the emit.
    void publish(QList<TransferSession> sessions)
    {
        table = std::move(sessions);
        emit this->sessions(table);
    }
};

// One shell in a test window over a recording engine. The callbacks capture `this`, so a fixture
// must stay where it was built. `shell` is a plain pointer because the layout hands the widget to
// the window, which then owns it.
struct Shell {
    std::shared_ptr<AnsweringEngine> engine = std::make_shared<AnsweringEngine>();
    std::unique_ptr<tandelo::testing::ScreenHarness> harness;
    MessengerLink link;
    AppShell* shell = nullptr;
    // How often the page function ran for each destination: a kept page stays at 1, and a page
    // built afresh adds one per visit.
    QHash<D, int> built;
    QStringList offersShown;
    QList<QList<TransferSession>> seeded;
    QList<QList<TransferSession>> checked;

    // `given` replaces the recording parts as a whole, so `built`, `offersShown`, `seeded` and
    // `checked` stay empty in tests that pass it.
    explicit Shell(int width = 800, QList<TransferSession> existing = {}, std::optional<ShellParts> given = std::nullopt)
    {
        // The table is filled before the shell exists, because the sessions found when the engine
        // is first watched are the ones handed to `seedProgress`.
        engine->table = std::move(existing);
        AppControllerOptions o;
        o.transfers = engine;
        harness = std::make_unique<tandelo::testing::ScreenHarness>(std::move(o), QStringLiteral("en"), width, 700);
        ShellParts parts;
        parts.page = [this](D d, AppShell& s) -> QWidget* {
            ++built[d];
            return placeholderPage(s.context(), d);
        };
        // This content never finishes its route, so a dialog stays open until the test finishes it
        // through the navigator or the shell closes it.
        parts.offerDialog = [this](AppShell&, const TransferSession& s) -> QWidget* {
            offersShown << s.id();
            auto* content = new QLabel(s.peer().alias());
            content->setObjectName(s.id());
            return content;
        };
        parts.seedProgress = [this](AppShell&, const QList<TransferSession>& s) { seeded << s; };
        parts.checkProgress = [this](AppShell&, const QList<TransferSession>& s, std::function<void()>) { checked << s; };
        shell = new AppShell(harness->ctx(), given ? std::move(*given) : std::move(parts), link.application());
        auto* layout = new QVBoxLayout(harness->window.get());
        // Without margins the shell is exactly as wide as the window, which the width cases at 599
        // and 600 depend on.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(shell);
        harness->showActive();
    }
    Navigator& navigator() { return harness->ctx().navigator(); }
    // The short wait runs the event loop, so the new size and the chrome that follows from it are
    // in place before the caller looks.
    void resize(int width) { harness->window->resize(width, 700); QTest::qWait(10); }
};

// Receiving and still pending is the combination that the shell treats as a waiting offer; the
// tests change the state to make it stop waiting.
TransferSession offer(const QString& id)
{
    return session(id, TransferDirection::receive, TransferState::pending, {file(QStringLiteral("a.txt"), 5)});
}

} // namespace

// The stack holds the way to the current destination without the destination itself. Going to one
// that is already on the stack cuts the stack at that place instead of pushing.
TEST(AppShellTest, NavigationKeepsABackStackThatGoingThereAgainCuts)
{
    Shell s;
    s.shell->go(D::send);
    s.shell->go(D::devices);
    s.shell->go(D::history);
    EXPECT_EQ(s.shell->backStack(), (QList<D>{D::home, D::send, D::devices}));
    EXPECT_EQ(s.shell->current(), D::history);
    // Already there: neither the stack nor the current destination changes, and history is not
    // pushed onto its own way.
    s.shell->go(D::history);
    EXPECT_EQ(s.shell->backStack(), (QList<D>{D::home, D::send, D::devices}));
    // Send is at index 1 of home, send, devices, so it and everything after it are dropped,
    // leaving home alone below the new current send.
    s.shell->go(D::send);
    EXPECT_EQ(s.shell->backStack(), QList<D>{D::home});
    EXPECT_EQ(s.shell->current(), D::send);
    s.shell->back();
    EXPECT_EQ(s.shell->current(), D::home);
    EXPECT_TRUE(s.shell->backStack().isEmpty());

    s.shell->go(D::devices);
    s.shell->go(D::servers);
    // Home is at index 0, so the cut leaves nothing.
    s.shell->go(D::home);
    EXPECT_TRUE(s.shell->backStack().isEmpty());

    // Back with nothing to go back to, away from home, goes home.
    s.shell->go(D::receive);
    s.shell->go(D::home);
    s.shell->go(D::settings);
    // This takes home off the stack again, so the visit to clouds pushes home alone and settings
    // leaves no trace.
    s.shell->back();
    s.shell->go(D::clouds);
    EXPECT_EQ(s.shell->backStack(), QList<D>{D::home});
}

TEST(AppShellTest, ThePlatformBackActionGoesBackAwayFromHomeOnly)
{
    Shell s;
    s.shell->go(D::devices);
    s.shell->go(D::history);
    // The event is built here and sent synchronously, so its accepted flag can be read as soon as
    // the call returns.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QApplication::sendEvent(s.shell, &back);
    EXPECT_TRUE(back.isAccepted());
    EXPECT_EQ(s.shell->current(), D::devices);
    // The key took devices off the stack and left home there, so the button has one more step to
    // go and then hides.
    QTest::mouseClick(s.shell->backButton(), Qt::LeftButton);
    EXPECT_EQ(s.shell->current(), D::home);
    EXPECT_FALSE(s.shell->backButton()->isVisible());
    QKeyEvent atHome(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    // At home the key has to end up ignored by the shell and by its parent widget too, as an
    // unaccepted key event travels up the parents.
    QApplication::sendEvent(s.shell, &atHome);
    EXPECT_FALSE(atHome.isAccepted()); // let through to the platform
}

TEST(AppShellTest, BelowSixHundredABottomBarOfFiveOtherwiseARailOfNine)
{
    struct Case {
        int width;
        LayoutClass layout;
        int entries;
        // The entries' shape: a bar's column (icon over label), the rail's icon only, or the
        // extended rail's icon beside a label of up to 160.
        enum { bar, icon, extended } shape;
    };
    // The widths sit on both sides of the two thresholds: 599 and 600 part the bar from the rail,
    // 1023 and 1024 the icon rail from the extended one.
    const Case cases[] = {
        {390, LayoutClass::compact, 5, Case::bar},      {599, LayoutClass::compact, 5, Case::bar},
        {600, LayoutClass::medium, 9, Case::icon},      {1023, LayoutClass::medium, 9, Case::icon},
        {1024, LayoutClass::expanded, 9, Case::extended}, {1280, LayoutClass::expanded, 9, Case::extended},
    };
    // One shell goes through all the widths, so the cases also check that the chrome is replaced
    // properly on the way from one layout to the next.
    Shell s(390);
    for (const Case& c : cases) {
        s.resize(c.width);
        EXPECT_EQ(s.shell->layoutClass(), c.layout) << c.width;
        int entries = 0;
        for (D d : kAllDestinations) {
            // Entries are looked up again after each resize, since pointers from the former chrome
            // may be gone. Null is expected in the bar for the four destinations it leaves out.
            QToolButton* entry = s.shell->navigationEntry(d);
            if (!entry)
                continue;
            ++entries;
            EXPECT_TRUE(entry->isVisible()) << c.width;
            switch (c.shape) {
            case Case::bar:
                EXPECT_EQ(entry->height(), 64) << c.width;
                EXPECT_GE(entry->width(), 70) << c.width;
                break;
            case Case::icon:
                EXPECT_EQ(entry->width(), 56) << c.width;
                break;
            case Case::extended:
                EXPECT_GE(entry->width(), 160) << c.width;
                break;
            }
            EXPECT_EQ(entry->accessibleName(), destinationLabel(d, s.harness->ctx().texts()));
        }
        EXPECT_EQ(entries, c.entries) << c.width;
        // The search covers hidden widgets too, so above the threshold the bar must have left the
        // widget tree and not merely be invisible.
        EXPECT_EQ(s.shell->findChild<QWidget*>(QStringLiteral("bottomBar")) != nullptr, c.layout == LayoutClass::compact);
    }
    // The rail's rest icons carry their label as a tooltip; the selected one none.
    EXPECT_EQ(s.shell->navigationEntry(D::home)->toolTip(), QString());
    // The last case left the window at 1280, so this entry belongs to the extended rail, which
    // shows that the tooltip is there even beside a visible label.
    EXPECT_EQ(s.shell->navigationEntry(D::sync)->toolTip(), QStringLiteral("Sync & Backup"));
    QTest::mouseClick(s.shell->navigationEntry(D::sync), Qt::LeftButton);
    EXPECT_EQ(s.shell->current(), D::sync);
    EXPECT_TRUE(s.shell->navigationEntry(D::sync)->isChecked());
    EXPECT_FALSE(s.shell->navigationEntry(D::home)->isChecked());
}

TEST(AppShellTest, TheBottomBarHighlightsTheLastBarDestinationOnTheWay)
{
    Shell s(390);
    s.shell->go(D::send);
    // The way is home, send. Send has no entry in the bar, so the search from the end falls back
    // to home.
    EXPECT_EQ(s.shell->barSelection(), D::home);
    EXPECT_TRUE(s.shell->navigationEntry(D::home)->isChecked());
    EXPECT_EQ(s.shell->navigationEntry(D::send), nullptr);
    s.shell->go(D::devices);
    EXPECT_EQ(s.shell->barSelection(), D::devices);
    EXPECT_TRUE(s.shell->navigationEntry(D::devices)->isChecked());
    // The way is now home, send, devices, receive. Receive is skipped for want of a bar entry, and
    // devices, the next one back, keeps the highlight.
    s.shell->go(D::receive);
    EXPECT_EQ(s.shell->barSelection(), D::devices);
    QTest::mouseClick(s.shell->navigationEntry(D::history), Qt::LeftButton);
    EXPECT_EQ(s.shell->current(), D::history);
    // A click in the bar goes forward like any other navigation: receive is pushed, and the stack
    // is not reset to home.
    EXPECT_EQ(s.shell->backStack(), (QList<D>{D::home, D::send, D::devices, D::receive}));
}

TEST(AppShellTest, SendAndSyncPagesLiveOnWhileOtherPagesAreBuiltAfreshOnEachVisit)
{
    Shell s;
    s.shell->go(D::send);
    // A guarded pointer turns null when its widget is deleted, which lets the test tell a hidden
    // page from a destroyed one.
    QPointer<QWidget> send = s.shell->currentPage();
    s.shell->go(D::receive);
    QPointer<QWidget> receive = s.shell->currentPage();
    EXPECT_TRUE(send && !send->isVisible());
    s.shell->go(D::send);
    EXPECT_EQ(s.shell->currentPage(), send.data());
    EXPECT_TRUE(send->isVisible());
    ASSERT_TRUE(waitUntil([&] {
        // Qt ties a deferred deletion to the event loop level it was requested at, so the pending
        // ones are delivered by hand here instead of relying on the waiting loop to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return receive.isNull();
    }));
    s.shell->go(D::receive);
    // Send was visited twice and built once, while receive was built again on its second visit
    // because its first page had been deleted.
    EXPECT_EQ(s.built[D::send], 1);
    EXPECT_EQ(s.built[D::receive], 2);
    s.shell->go(D::sync);
    s.shell->go(D::home);
    s.shell->go(D::sync);
    EXPECT_EQ(s.built[D::sync], 1);
    // Sync is showing by now, so this finds the send page among the kept ones and not as the
    // current page.
    EXPECT_EQ(s.shell->keptPage(D::send), send.data());
}

TEST(AppShellTest, SomethingSharedInOpensTheSendPage)
{
    QTemporaryDir dir;
    // Set before the shell can take anything in, so that files prepared for sending land in the
    // temporary directory and go away with it.
    TransferPicker::setOutgoingDirectory(dir.path() + QStringLiteral("/outgoing"));
    const QString shared = dir.filePath(QStringLiteral("shared.txt"));
    QFile f(shared);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("shared");
    // Closing writes out the buffered content, so the file is complete on disk before its path is
    // handed over.
    f.close();

    Shell s;
    // The native side answers "take" with the file once it has told of it, then with nothing.
    bool told = false;
    MethodChannel native(ShareInbox::channelName, s.link.native());
    native.setMethodCallHandler([&](MethodCall call) -> QCoro::Task<MethodResult> {
        if (call.method != QLatin1String("take"))
            co_return MethodResult::notImplemented();
        // The exchange clears the flag as it reads it: the first take after the notice gets the
        // path and later ones get an empty success, so the file cannot arrive twice.
        if (std::exchange(told, false))
            co_return MethodResult::success(EncodableMap{{QStringLiteral("paths"), EncodableList{EncodableValue(shared)}}});
        co_return MethodResult::success();
    });
    // Starting away from home shows that sharing pushes the page being left. The wait lets any
    // early take be answered with nothing while the flag is still false.
    s.shell->go(D::history);
    QTest::qWait(20);
    told = true;
    // The flag has to be set before this call, since the shell answers the notice by asking for
    // the content. The test watches for the page change and does not await the result.
    auto notify = native.invokeMethod(QStringLiteral("shared"));
    ASSERT_TRUE(waitUntil([&] { return s.shell->current() == D::send; }));
    EXPECT_EQ(s.shell->backStack(), (QList<D>{D::home, D::history}));
    // The send page of this fixture is a placeholder that takes nothing from the inbox, so the
    // shared item is still there to be drained.
    const QList<SharedContent> items = s.shell->shareInbox().drain();
    ASSERT_EQ(items.size(), 1);
    ASSERT_TRUE(items[0].selection().has_value());
}

TEST(AppShellTest, OffersAreAskedOneAtATimeNewestFirstAndCloseByThemselvesWhenTheyStopWaiting)
{
    const TransferSession old = session(QStringLiteral("done"), TransferDirection::send, TransferState::completed,
                                         {file(QStringLiteral("x.txt"), 3)});
    Shell s(800, {old});
    // Seeding has happened by the time the fixture is built, before any list is published, and it
    // carries the finished session.
    ASSERT_EQ(s.seeded.size(), 1);
    EXPECT_EQ(s.seeded[0].first().id(), QStringLiteral("done"));

    // Two offers arrive in one list. The one nearer the front, "b", is asked first, and "a" has to
    // wait for its answer.
    s.engine->publish({offer(QStringLiteral("b")), offer(QStringLiteral("a")), old});
    ASSERT_TRUE(waitUntil([&] { return s.navigator().depth() == 1; }));
    EXPECT_EQ(s.offersShown, QStringList{"b"});
    EXPECT_EQ(s.shell->openOfferId(), QStringLiteral("b"));
    EXPECT_FALSE(s.navigator().top()->options().dismissible);
    EXPECT_FALSE(s.checked.isEmpty());

    // Another update while it is open asks nothing new.
    s.engine->publish({offer(QStringLiteral("b")), offer(QStringLiteral("a")), old});
    // There is no event to wait for when nothing should happen, so a fixed pause gives a wrong
    // second dialog the time to appear.
    QTest::qWait(20);
    EXPECT_EQ(s.offersShown, QStringList{"b"});

    // Accept: the dialog closes, then the engine accepts; the next offer follows.
    s.navigator().top()->finish(true);
    ASSERT_TRUE(waitUntil([&] { return s.engine->calls.contains(QStringLiteral("accept b")); }));
    // No list is published between the answer and this dialog, so the shell has to look for the
    // next waiting offer by itself. The engine's table still has "b" as pending, yet "b" is not
    // asked again.
    ASSERT_TRUE(waitUntil([&] { return s.offersShown.size() == 2; }));
    EXPECT_EQ(s.offersShown[1], QStringLiteral("a"));

    // "a" times out while its dialog is open: the dialog goes without anyone pressing a button.
    const TransferSession timedOut = session(QStringLiteral("a"), TransferDirection::receive, TransferState::rejected,
                                               {file(QStringLiteral("a.txt"), 5)});
    // "a" is still in the list but no longer pending, and that alone must close its dialog.
    s.engine->publish({timedOut, old});
    ASSERT_TRUE(waitUntil([&] { return s.navigator().depth() == 0; }));
    EXPECT_FALSE(s.shell->openOfferId().has_value());
    QTest::qWait(20);
    // A dialog closed by the shell carries no decision, so the engine must be told neither accept
    // nor reject for it.
    EXPECT_FALSE(s.engine->calls.contains(QStringLiteral("reject a")));
    EXPECT_FALSE(s.engine->calls.contains(QStringLiteral("accept a")));

    // A rejected offer is answered once and not asked again.
    s.engine->publish({offer(QStringLiteral("c")), timedOut, old});
    ASSERT_TRUE(waitUntil([&] { return s.navigator().depth() == 1; }));
    s.navigator().top()->finish(false);
    ASSERT_TRUE(waitUntil([&] { return s.engine->calls.contains(QStringLiteral("reject c")); }));
    // "c" is still pending in this list, as the recording engine changes nothing on a reject. Only
    // the shell's memory of offers already shown keeps it from being asked again.
    s.engine->publish({offer(QStringLiteral("c")), timedOut, old});
    QTest::qWait(30);
    EXPECT_EQ(s.offersShown, (QStringList{"b", "a", "c"}));
}

// The shell with the screens it ships with: the offer dialog asks, Accept closes it and asks the
// engine, and the accepted transfer opens its progress dialog with the history action.
TEST(AppShellTest, WithItsOwnDialogsAnAcceptedOfferFollowsThroughToItsProgress)
{
    Shell s(800, {}, defaultShellParts());
    // The table was empty when the shell was built, so "x" is not among the seeded sessions and
    // its progress may open a dialog later.
    s.engine->publish({offer(QStringLiteral("x"))});
    ASSERT_TRUE(waitUntil([&] { return s.navigator().depth() == 1; }));
    auto* dialog = qobject_cast<OfferDialog*>(s.navigator().top()->content());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->alias()->text(), QStringLiteral("Alice's laptop"));
    EXPECT_FALSE(s.navigator().top()->options().dismissible);
    QTest::mouseClick(dialog->acceptButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.engine->calls.contains(QStringLiteral("accept x")); }));
    // The offer's route must be gone before the next list is published; otherwise the depth of 1
    // awaited below could still be the offer dialog.
    ASSERT_TRUE(waitUntil([&] { return s.navigator().depth() == 0; }));

    s.engine->publish({session(QStringLiteral("x"), TransferDirection::receive, TransferState::transferring,
                               {file(QStringLiteral("a.txt"), 5)}, {}, 2)});
    ASSERT_TRUE(waitUntil([&] { return s.navigator().depth() == 1; }));
    auto* progress = qobject_cast<TransferProgress*>(s.navigator().top()->content());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->sessionId(), QStringLiteral("x"));
    // The same id in a final state updates the dialog already open, so the `progress` pointer
    // stays valid and its button can be awaited.
    s.engine->publish({session(QStringLiteral("x"), TransferDirection::receive, TransferState::completed,
                               {file(QStringLiteral("a.txt"), 5)}, {}, 5)});
    ASSERT_TRUE(waitUntil([&] { return progress->historyButton()->isVisible(); }));
    QTest::mouseClick(progress->historyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.shell->current() == D::history; }));
    // The history action both navigates and closes the dialog; a route left open would cover the
    // history page.
    EXPECT_EQ(s.navigator().depth(), 0);
}

// The shell with the screens it ships with: home, receive and history are their own pages, and
// the pages' own actions navigate through the shell.
TEST(AppShellTest, WithItsOwnScreensThePagesLeadFromOneToTheNext)
{
    Shell s(800, {}, defaultShellParts());
    auto* home = qobject_cast<HomePage*>(s.shell->currentPage());
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->actions().size(), 3);
    QTest::mouseClick(home->actions()[1], Qt::LeftButton); // receive
    // The page is switched within the click itself, so this is checked at once without waiting.
    ASSERT_EQ(s.shell->current(), D::receive);
    auto* receive = qobject_cast<ReceivePage*>(s.shell->currentPage());
    ASSERT_NE(receive, nullptr);
    QTest::mouseClick(receive->historyButton(), Qt::LeftButton);
    EXPECT_EQ(s.shell->current(), D::history);
    EXPECT_NE(qobject_cast<HistoryPage*>(s.shell->currentPage()), nullptr);
    // The buttons inside the pages take the same way as the navigation entries, so each page left
    // behind is on the stack.
    EXPECT_EQ(s.shell->backStack(), (QList<D>{D::home, D::receive}));
    s.shell->go(D::home);
    // Home is not a kept page, so the pointer from the start of the test may dangle by now; the
    // page is fetched anew.
    EXPECT_NE(qobject_cast<HomePage*>(s.shell->currentPage()), nullptr);
}

// The sync destination is the sync screen, kept once visited.
TEST(AppShellTest, TheSyncDestinationIsTheSyncScreenAndStaysOnceVisited)
{
    Shell s(800, {}, defaultShellParts());
    s.shell->go(D::sync);
    auto* sync = qobject_cast<SyncPage*>(s.shell->currentPage());
    ASSERT_NE(sync, nullptr);
    s.shell->go(D::home);
    s.shell->go(D::sync);
    // Equal pointers mean that the very same widget came back, with whatever state the screen had,
    // and not a second one of the same type.
    EXPECT_EQ(s.shell->currentPage(), sync);
    EXPECT_EQ(s.shell->keptPage(D::sync), sync);
}

// The sync screen's Copy folder starts the folder copy, which first asks for the folder with
// the system's folder dialog; closing it ends the copy with nothing more asked.
TEST(AppShellTest, TheSyncScreensCopyFolderAsksForTheFolderToCopy)
{
    Shell s(800, {}, defaultShellParts());
    s.shell->go(D::sync);
    auto* sync = qobject_cast<SyncPage*>(s.shell->currentPage());
    ASSERT_NE(sync, nullptr);
    QPushButton* copy = sync->copyButton();
    ASSERT_NE(copy, nullptr);
    // A click on a hidden or disabled button would do nothing, so the test waits until the screen
    // has made it usable.
    ASSERT_TRUE(waitUntil([&] { return copy->isVisible() && copy->isEnabled(); }));
    QTest::mouseClick(copy, Qt::LeftButton);
    QPointer<QFileDialog> dialog;
    // The folder dialog is a window of its own and not a route of the navigator, so it is looked
    // for among the application's top-level widgets.
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        return dialog != nullptr;
    }));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    dialog->reject();
    // The guarded pointer turning null shows that the copy let go of its dialog after the
    // rejection.
    ASSERT_TRUE(waitUntil([&] { return dialog.isNull(); }));
    // No route on the navigator means that the cancelled copy went on to no further question.
    EXPECT_EQ(s.shell->context().navigator().top(), nullptr);
}
