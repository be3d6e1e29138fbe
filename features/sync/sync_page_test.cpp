// The sync screen and its profile dialog: runs by hand over real local folders, the lock an
// automatic run holds, pause and resume, the history cards, the clipboard share's refusals, the
// save rules of the profile form, and grabs of both at two widths in both themes.

#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "core/widgets/widgets_test_support.h"
#include "data/cloud/cloud_test_support.h"
#include "data/sync/sync_test_support.h"
#include "data/transfer_picker.h"
#include "features/devices/devices_test_support.h"
#include "features/settings/settings_parts.h"
#include "features/sync/sync_page.h"
#include "features/sync/sync_profile_dialog.h"
#include "l10n/app_localizations.h"
#include "testing/async.h"
#include "testing/files.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QCoroTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::runTask;
using testing::waitUntil;

// A task started now whose result the test reads once it is done.
template <typename T> struct Pending {
    // Optional, so a result type needs no default constructor, and a test can tell a task that
    // gave nothing yet from one that gave an empty answer.
    std::optional<T> value;
    // Set after the value is stored, so a test that waits for this flag may read the value at
    // once. A task that throws leaves both fields as they were, and the wait then runs into its
    // limit.
    bool done = false;
};
// Takes the slot by value: the coroutine frame holds its own reference, so the result has
// somewhere to go even when the test has already left its scope after a failed assertion.
template <typename T> QCoro::Task<void> collect(QCoro::Task<T> task, std::shared_ptr<Pending<T>> out)
{
    out->value.emplace(co_await std::move(task));
    out->done = true;
}
// Runs the task without blocking the test, for tasks that cannot end before the test itself does
// something, such as cancelling a held run or pressing a dialog's button. Poll done through
// waitUntil, which keeps events moving.
template <typename T> std::shared_ptr<Pending<T>> start(QCoro::Task<T> task)
{
    auto out = std::make_shared<Pending<T>>();
    runDetached(collect(std::move(task), out));
    return out;
}

QString shotPath(const QString& name)
{
    // The build passes TANDELO_BUILD_DIR as a string literal, which QStringLiteral requires. The
    // folder is created here because saving an image does not create missing parent folders.
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

// The assertion needs a function returning void, and its return leaves this helper alone: after a
// failed open the calling test is marked failed but goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile::open does not create parent folders, and a path such as docs/c.txt needs one. The
    // file is flushed and closed when f leaves scope.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Looks through all descendants and skips the hidden ones, since a card or form block may hold a
// button of that name that is not on show. Visibility is judged relative to the given widget, so
// the window itself need not be shown. Returns null when nothing matches, which callers use as a
// check.
QPushButton* buttonNamed(QWidget* in, const QString& name)
{
    for (QPushButton* b : in->findChildren<QPushButton*>(name))
        if (b->isVisibleTo(in))
            return b;
    return nullptr;
}

// Three files of 5, 11 and 7 bytes, one of them in a subfolder, so a full run must report "3
// copied" and must also create a folder in the target.
void fillSource(const testing::SyncFixture& f)
{
    writeFile(f.source() + QStringLiteral("/a.txt"), "alpha");
    writeFile(f.source() + QStringLiteral("/b.txt"), "bravo bravo");
    writeFile(f.source() + QStringLiteral("/docs/c.txt"), "charlie");
}

// The page in a window of its own, over a sync service with private preferences and folders.
struct PageHarness {
    // A gated harness is for tests that pause or cancel: without the gate a run over three tiny
    // files could end before the press reaches it. The size matters to the tests that grab the
    // window.
    explicit PageHarness(SyncPageQuestions questions = {}, int width = 800, int height = 900, bool gated = false,
                         const QString& language = QStringLiteral("en"),
                         std::function<void(QWidget*, std::shared_ptr<SyncService>)> copyFolder = {})
        : screen(language, width, height)
    {
        SyncPageOptions options;
        // A gate that yields to the event loop before every file, so that a press made in the
        // run's first turn reaches it before the second file.
        if (gated)
            options.runOptions.gate = []() -> QCoro::Task<void> {
                // The timer lives in the coroutine's frame, so it survives the suspension. A zero
                // timeout fires on the next pass of the event loop, which lets queued presses be
                // handled between two files.
                QTimer t;
                t.setSingleShot(true);
                t.start(0);
                co_await qCoro(t).waitForTimeout();
            };
        // The fixture owns the service, so this pointer gets a deleter that does nothing. Its
        // count still works and tells who is holding the service, which the destructor relies on.
        options.service = std::shared_ptr<SyncService>(fixture.service.get(), [](SyncService*) {});
        // The harness's own reference. Once the page and its tasks are gone it is the last one, so
        // a count of 1 means that nobody else uses the service.
        service = options.service;
        // Both account lists are answered with nothing, so the page does not make its own NAS and
        // cloud services, as it would when these options are absent.
        options.nasAccounts = []() -> QCoro::Task<QList<NasAccount>> { co_return {}; };
        options.cloudAccounts = []() -> QCoro::Task<QList<CloudAccount>> { co_return {}; };
        options.questions = std::move(questions);
        options.copyFolder = std::move(copyFolder);
        auto* layout = new QVBoxLayout(screen.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // Made without a parent; adding it to the window's layout gives it one. The options are
        // moved in, so the page's copy of the service pointer is counted and the local one no
        // longer is.
        page = new SyncPage(screen.ctx(), std::move(options));
        layout->addWidget(page);
        screen.window->show();
    }
    ~PageHarness()
    {
        // A test may have deleted the page already. The QPointer is null then, and deleting null
        // does nothing.
        delete page;
        // What the page started (a run still writing its history, a reload) holds the service
        // until it ends; the service and its folders go only after that.
        waitUntil([&] { return service.use_count() == 1; }, std::chrono::seconds(20));
    }
    // Neither loading nor running. It says nothing about results, so tests that read the notice or
    // the history also wait for those.
    bool idle() { return !page->loading() && !page->activeRun(); }
    // Three files in the source, the stored pair "Pair" and the page showing it.
    void seedPair()
    {
        // The order matters: the profile has to be stored before load() reads the repository, and
        // syncNow() then builds the cards at once, so callers can look up buttons on the next
        // line.
        fillSource(fixture);
        runTask(fixture.service->repository().saveProfile(fixture.localProfile()));
        runTask(page->load());
        page->syncNow();
    }

    // Members are destroyed from the last to the first, so the fixture with its folders and
    // service outlives the screen and the service pointer declared below it.
    testing::SyncFixture fixture;
    testing::ScreenHarness screen;
    // A QPointer turns null when the page is deleted, be it by a test or by the window that is its
    // parent, so the harness does not delete it twice.
    QPointer<SyncPage> page;
    std::shared_ptr<SyncService> service;
};

TEST(SyncPage, RunNowCopiesTheThreeFilesAndShowsTheNoticeAndAHistoryCard)
{
    PageHarness h;
    h.seedPair();
    ASSERT_EQ(h.page->profileCards().size(), 1);
    EXPECT_TRUE(h.page->historyCards().isEmpty());

    QPushButton* run = buttonNamed(h.page->profileCards().first(), QStringLiteral("syncRun"));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->isEnabled());
    // The press runs runProfile() up to its first suspension, so the running id can be checked on
    // the next line without waiting.
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(h.page->runningProfile(), QStringLiteral("p1"));
    // Redraws at once, so the disabled state of the "new" button is checked while the run is still
    // active.
    h.page->syncNow();
    EXPECT_FALSE(h.page->newButton()->isEnabled());
    // Waiting for the history as well as for idle ensures that the entry checked below has been
    // loaded into the page, not merely that the run has ended.
    ASSERT_TRUE(waitUntil([&] { return h.idle() && !h.page->history().isEmpty(); }));
    h.page->syncNow();

    EXPECT_EQ(h.page->noticeText(), QStringLiteral("Pair: Completed \u00b7 3 copied"));
    EXPECT_FALSE(h.page->errorText().has_value());
    EXPECT_TRUE(h.page->shownTexts().contains(QStringLiteral("Pair: Completed \u00b7 3 copied")));
    // Compares the whole trees, so a missing subfolder file or an extra file left in the target
    // fails the test too.
    EXPECT_EQ(testing::treeOf(h.fixture.target()), testing::treeOf(h.fixture.source()));
    ASSERT_EQ(h.page->historyCards().size(), 1);
    const QStringList card = [&] {
        QStringList texts;
        for (TextLabel* l : h.page->historyCards().first()->findChildren<TextLabel*>())
            texts << l->text();
        return texts;
    }();
    EXPECT_TRUE(card.contains(QStringLiteral("Pair")));
    // A prefix match: the line goes on with the localized word for versions, which this check
    // leaves out. The count before it must be 0.
    EXPECT_TRUE(std::any_of(card.begin(), card.end(),
                            [](const QString& s) { return s.startsWith(QStringLiteral("Completed \u00b7 3 copied \u00b7 0 ")); }));
    EXPECT_TRUE(h.page->newButton()->isEnabled());
}

TEST(SyncPage, AProfileHeldByTheAutomaticRunShowsTheSkippedLineAndKeepsTheHistory)
{
    PageHarness h;
    fillSource(h.fixture);
    const SyncProfile profile = h.fixture.localProfile();
    runTask(h.fixture.service->repository().saveProfile(profile));
    runTask(h.page->load());
    h.page->syncNow();

    // The shell's automatic run of the same profile, in its own engine, waits paused in its scan.
    SyncEnvironment environment;
    // The lambda copies the folder path, so it does not depend on the fixture's reference when the
    // engine calls it later.
    environment.privateFolders = [folder = h.fixture.privateFolder()] { return QStringList{folder}; };
    // A second engine that shares the preferences path with the page's one but no object in
    // memory, so the page has to notice the other run through what both services share.
    SyncService automatic(std::move(environment), h.fixture.prefsPath());
    SyncRun held;
    // Paused before it starts: the run takes hold of the profile and then stays there, which keeps
    // the profile busy for as long as the test needs.
    held.togglePause();
    SyncRunOptions autoOptions;
    autoOptions.recordSkipped = false;
    // The task cannot finish while held is paused, so it is started without waiting. It uses held
    // and automatic, both locals of this test, and must end before they go.
    auto outcome = start(automatic.run(profile, held, autoOptions));

    QPushButton* run = buttonNamed(h.page->profileCards().first(), QStringLiteral("syncRun"));
    ASSERT_NE(run, nullptr);
    QTest::mouseClick(run, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return h.idle() && h.page->noticeText().has_value(); }));
    // A skipped run is a notice and not an error: the line has the status, a count of 0 and the
    // reason.
    EXPECT_EQ(h.page->noticeText(), QStringLiteral("Pair: Skipped \u00b7 0 copied \u00b7 Already running."));
    EXPECT_FALSE(h.page->errorText().has_value());
    // Neither engine adds an entry: the page's run was skipped and the other one is still paused.
    EXPECT_TRUE(h.page->history().isEmpty());
    EXPECT_TRUE(testing::treeOf(h.fixture.target()).isEmpty());

    // Cancelling releases the paused run. The wait after it is needed because the task still
    // refers to the locals above, which are destroyed when the test returns.
    held.cancel();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
}

TEST(SyncPage, PauseShowsResumeAndTheRunEndsOnceResumed)
{
    PageHarness h({}, 800, 900, true);
    h.seedPair();
    // Run and pause in one turn of the event loop (no events between the two presses): the run
    // stops at the check before its second file at the latest.
    buttonNamed(h.page->profileCards().first(), QStringLiteral("syncRun"))->click();
    // Builds the running card now; its pause and cancel buttons do not exist on the page before
    // this redraw.
    h.page->syncNow();
    QPushButton* pause = buttonNamed(h.page->profileCards().first(), QStringLiteral("syncPause"));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->text(), QStringLiteral("Pause"));
    pause->click();
    ASSERT_TRUE(h.page->activeRun() && h.page->activeRun()->paused);
    // The redraw has to update the card in place: the same pause pointer is read on the next line
    // and pressed again at the end, so a rebuilt card would leave it dangling.
    h.page->syncNow();
    EXPECT_EQ(pause->text(), QStringLiteral("Resume"));
    // Half a second of event processing is ample time for three tiny files, so a run that ignored
    // the pause would be finished by now and the next check would catch it.
    QTest::qWait(500);
    EXPECT_NE(h.page->activeRun(), nullptr) << h.page->noticeText().value_or("-").toStdString() << h.page->errorText().value_or("-").toStdString();
    // The expectation above records a failure but goes on, so this leaves before the test presses
    // a button whose card went away with the run.
    if (!h.page->activeRun()) return;
    // Zero or one file: the pause may take hold before the first file or at the check before the
    // second.
    EXPECT_LE(testing::treeOf(h.fixture.target()).size(), 1);
    QTest::mouseClick(pause, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return h.idle() && h.page->noticeText().has_value(); }));
    EXPECT_EQ(h.page->noticeText(), QStringLiteral("Pair: Completed \u00b7 3 copied"));
}

// The folder copy's button shows only when the copy is given; it starts the copy from this
// screen with the screen's own sync engine, and waits while a run by hand is active.
TEST(SyncPage, CopyFolderStartsFromTheScreenWithItsServiceAndWaitsForARun)
{
    {
        // A harness of its own in an inner scope, fully torn down before the real one starts.
        // Without the option the button is not even created, so the accessor gives null.
        PageHarness without;
        EXPECT_EQ(without.page->copyButton(), nullptr);
    }
    QList<std::pair<QWidget*, SyncService*>> started;
    // The callback notes what it was given instead of copying anything. It stores the bare service
    // pointer, since a kept shared one would hold the count up and stall the harness's destructor.
    PageHarness h({}, 800, 900, true, QStringLiteral("en"),
                  [&started](QWidget* screen, std::shared_ptr<SyncService> service) { started.append({screen, service.get()}); });
    h.seedPair();
    QPushButton* copy = h.page->copyButton();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), h.screen.ctx().texts().folderCopy());
    ASSERT_TRUE(copy->isVisible() && copy->isEnabled());
    QTest::mouseClick(copy, Qt::LeftButton);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.first().first, h.page.data());
    // The page passes on its own engine rather than making a second one, so both kinds of work go
    // through the same object.
    EXPECT_EQ(started.first().second, h.fixture.service.get());

    buttonNamed(h.page->profileCards().first(), QStringLiteral("syncRun"))->click();
    h.page->syncNow();
    ASSERT_NE(h.page->activeRun(), nullptr);
    EXPECT_FALSE(copy->isEnabled());
    // Qt gives no mouse press to a disabled button, so the count must stay at 1.
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(started.size(), 1);
    buttonNamed(h.page->profileCards().first(), QStringLiteral("syncCancel"))->click();
    ASSERT_TRUE(waitUntil([&] { return h.idle(); }));
    // The end of the run does not by itself prove a redraw; this forces one before the button's
    // state is read.
    h.page->syncNow();
    EXPECT_TRUE(copy->isEnabled());
}

// Run and cancel are pressed with no events handled in between, and the gate yields before every
// file, so the cancel reaches the run before it can deliver more than one file.
TEST(SyncPage, CancelEndsTheRunWithACancelledNotice)
{
    PageHarness h({}, 800, 900, true);
    h.seedPair();
    buttonNamed(h.page->profileCards().first(), QStringLiteral("syncRun"))->click();
    h.page->syncNow();
    buttonNamed(h.page->profileCards().first(), QStringLiteral("syncCancel"))->click();
    ASSERT_TRUE(waitUntil([&] { return h.idle() && h.page->noticeText().has_value(); }));
    // Only the start is compared, because the count that follows may be 0 or 1 depending on where
    // the cancel took hold.
    EXPECT_TRUE(h.page->noticeText()->startsWith(QStringLiteral("Pair: %1 \u00b7 ").arg(h.screen.ctx().texts().syncCancelled())))
        << h.page->noticeText()->toStdString();
    EXPECT_LE(testing::treeOf(h.fixture.target()).size(), 1);
    EXPECT_FALSE(h.page->errorText().has_value());
}

TEST(SyncPage, ClosingTheScreenCancelsItsRun)
{
    PageHarness h({}, 800, 900, true);
    h.seedPair();
    buttonNamed(h.page->profileCards().first(), QStringLiteral("syncRun"))->click();
    ASSERT_NE(h.page->activeRun(), nullptr);
    // Deletes the page in the middle of its run. The QPointer becomes null, and the harness's
    // destructor then has no page left to delete.
    delete h.page;
    QList<SyncHistoryEntry> history;
    // The page is gone, so the repository is read directly. The run ends after the page does and
    // writes its entry then, which is why this has to poll.
    ASSERT_TRUE(waitUntil([&] {
        history = runTask(h.fixture.service->repository().history());
        return !history.isEmpty();
    }));
    EXPECT_EQ(history.first().status(), QStringLiteral("cancelled"));
    EXPECT_LE(testing::treeOf(h.fixture.target()).size(), 1);
}

TEST(SyncPage, HistoryCardsShowTheTwentyNewestWithTheirTitlesAndDates)
{
    PageHarness h;
    runTask(h.fixture.service->repository().saveProfile(h.fixture.localProfile()));
    const QDateTime march5(QDate(2026, 3, 5), QTime(9, 30));
    // Adds 35 entries from the oldest to the newest: i = 34 is 30 January, i = 0 is 5 March. That
    // is more than the page shows, and i is also the number of copied files, so each entry can be
    // told apart.
    for (int i = 34; i >= 0; --i) {
        // Three kinds of title: a backup run's id shows the backup title, an id without a stored
        // profile shows the id itself, and p1 shows its profile's name.
        const QString id = i == 0 ? QStringLiteral("auto-backup-0123456789abcdef") : i == 1 ? QStringLiteral("gone") : QStringLiteral("p1");
        runTask(h.fixture.service->repository().addHistory(
            SyncHistoryEntry(id, march5.addDays(-i), i == 1 ? QStringLiteral("failed") : QStringLiteral("completed"), i, 0,
                             i == 1 ? QStringLiteral("unreachable") : QString())));
    }
    runTask(h.page->load());
    h.page->syncNow();
    // The cards stop at 20 although 35 entries were added; the newest comes first, so card n
    // belongs to i = n.
    ASSERT_EQ(h.page->historyCards().size(), 20);
    auto textsOf = [](QWidget* card) {
        QStringList texts;
        for (TextLabel* l : card->findChildren<TextLabel*>())
            texts << l->text();
        return texts;
    };
    const QStringList newest = textsOf(h.page->historyCards().at(0));
    EXPECT_TRUE(newest.contains(h.screen.ctx().texts().backupTitle()));
    // Day and month without leading zeros: 5 March gives "5.3".
    EXPECT_TRUE(newest.contains(QStringLiteral("5.3")));
    const QStringList gone = textsOf(h.page->historyCards().at(1));
    EXPECT_TRUE(gone.contains(QStringLiteral("gone")));
    EXPECT_TRUE(gone.contains(QStringLiteral("4.3")));
    EXPECT_TRUE(gone.contains(h.screen.ctx().texts().nasUnreachable()));
    // For i = 1 the card shows the failed status, 1 copied and 0 versions, while the stored error
    // code "unreachable" appears as its translated text.
    EXPECT_TRUE(gone.contains(QStringLiteral("Failed \u00b7 1 copied \u00b7 0 %1").arg(h.screen.ctx().texts().syncVersions())));
    EXPECT_TRUE(textsOf(h.page->historyCards().at(2)).contains(QStringLiteral("Pair")));
}

TEST(SyncPage, WithNoProfilesTheLoadedPageShowsTheEmptyState)
{
    PageHarness h;
    // The test calls no load(): the page starts in the loading state and loads by itself. The
    // empty state may be judged only after that, because a list not yet read is empty too.
    ASSERT_TRUE(waitUntil([&] { return !h.page->loading(); }));
    h.page->syncNow();
    EXPECT_TRUE(h.page->emptyState()->isVisibleTo(h.page));
    EXPECT_TRUE(h.page->shownTexts().contains(h.screen.ctx().texts().syncEmpty()));
}

TEST(SyncPage, EditingMovesTheProfileToTheEndAndRemovingAsksFirst)
{
    SyncPageQuestions q;
    // Captured by reference, so the test can set the dialog's answer after the page has taken the
    // questions. Declared before the harness, it also outlives the page.
    std::optional<SyncProfile> answer;
    q.profile = [&](std::optional<SyncProfile> p, QList<NasAccount>, QList<CloudAccount>)
        -> QCoro::Task<std::optional<SyncProfile>> {
        // An expectation rather than an assertion, because a failed assertion does a plain return,
        // which a coroutine does not allow.
        EXPECT_TRUE(p.has_value());
        co_return answer;
    };
    bool removeAnswer = false;
    q.confirmRemove = [&](SyncProfile) -> QCoro::Task<bool> { co_return removeAnswer; };
    PageHarness h(q);
    const SyncProfile first = h.fixture.localProfile();
    const SyncProfile second(QStringLiteral("p2"), QStringLiteral("Second"), SyncEndpoint(SyncKind::local, h.fixture.path("x")),
                             SyncEndpoint(SyncKind::local, h.fixture.path("y")));
    runTask(h.fixture.service->repository().saveProfile(first));
    runTask(h.fixture.service->repository().saveProfile(second));
    runTask(h.page->load());
    // The same id under a new name, so saving replaces the stored profile. The new version goes to
    // the end: p1, p2 becomes p2, p1.
    answer = first.withName(QStringLiteral("Renamed"));
    runTask(h.page->edit(first));
    ASSERT_EQ(h.page->profiles().size(), 2);
    EXPECT_EQ(h.page->profiles().at(0).id(), QStringLiteral("p2"));
    EXPECT_EQ(h.page->profiles().at(1).name(), QStringLiteral("Renamed"));

    // The answer is still no, so the profile must survive. The second call below gets a yes
    // through the same captured variable.
    runTask(h.page->remove(second));
    EXPECT_EQ(h.page->profiles().size(), 2);
    removeAnswer = true;
    runTask(h.page->remove(second));
    ASSERT_EQ(h.page->profiles().size(), 1);
    EXPECT_EQ(h.page->profiles().first().id(), QStringLiteral("p1"));
}

TEST(SyncPage, ClipboardShareRefusesWithoutAnEngineAndWithOnlySpaces)
{
    // One counter for both questions: 0 proves that the share was refused before the user was
    // asked anything, and 2 that both the confirmation and the device picker ran.
    int asked = 0;
    SyncPageQuestions q;
    QString clipboard = QStringLiteral("   \n\t ");
    q.clipboardText = [&]() -> std::optional<QString> { return clipboard; };
    q.confirmShare = [&](QString) -> QCoro::Task<bool> {
        ++asked;
        co_return true;
    };
    q.device = [&]() -> QCoro::Task<std::optional<DiscoveredPeer>> {
        ++asked;
        co_return std::nullopt;
    };
    // The harness's controller holds the inert engine.
    PageHarness h(q);
    runTask(h.page->shareClipboard());
    // The clipboard holds nothing but spaces here too, yet the text about the missing engine is
    // shown, so the engine is checked before the clipboard.
    EXPECT_EQ(h.page->errorText(), h.screen.ctx().texts().cloudLocalUnavailable());
    EXPECT_EQ(asked, 0);

    AppControllerOptions o;
    auto engine = std::make_shared<testing::RecordingEngine>();
    o.transfers = engine;
    testing::ScreenHarness working(std::move(o));
    QTemporaryDir outgoing;
    // The outgoing folder is a static setting shared by the whole process, so it is reset at the
    // end; otherwise later tests would write into a temporary folder that has been removed.
    TransferPicker::setOutgoingDirectory(outgoing.path());
    SyncPageOptions options;
    options.service = std::shared_ptr<SyncService>(h.fixture.service.get(), [](SyncService*) {});
    options.questions = q;
    // The window is the parent and deletes the page, so the test must not.
    auto* page = new SyncPage(working.ctx(), options, working.window.get());
    runTask(page->shareClipboard());
    EXPECT_EQ(page->errorText(), working.ctx().texts().pasteEmpty());
    EXPECT_EQ(asked, 0);

    // A device picker closed without a choice sends nothing and writes no batch folder.
    clipboard = QStringLiteral("meet at noon");
    runTask(page->shareClipboard());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(engine->calls.isEmpty());
    EXPECT_TRUE(QDir(outgoing.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    TransferPicker::setOutgoingDirectory({});
}

// An engine that takes what it is sent: the session it answers with is queued, and the test
// moves it on; or every send fails.
class AnsweringEngine final : public testing::RecordingEngine {
public:
    bool fail = false;
    QList<TransferSource> sent;
    QCoro::Task<TransferSession> sendItems(DiscoveredPeer, QList<TransferSource> files, QStringList) override
    {
        // Thrown inside the coroutine, so the error comes out where the page awaits the send, as a
        // refused connection would.
        if (fail)
            throw std::runtime_error("The device refused the connection.");
        sent = files;
        // The id m1 is what the test later publishes updates for; the page links the batch folder
        // to the transfer by it. The size 12 is the length of "meet at noon".
        co_return testing::session(QStringLiteral("m1"), TransferDirection::send, TransferState::queued, {testing::file(QStringLiteral("message.txt"), 12)});
    }
};

TEST(SyncPage, ASharedClipboardIsSentAsAMessageAndItsFolderGoesWhenTheTransferEnds)
{
    // These four states each end a transfer, and the folder has to go in every one of them. Each
    // round builds its own engine, screen and outgoing folder, so nothing carries over.
    for (const TransferState end : {TransferState::completed, TransferState::rejected, TransferState::cancelled,
                                    TransferState::failed}) {
        SCOPED_TRACE(memberName(end).toStdString());
        QString shown;
        SyncPageQuestions q;
        q.clipboardText = []() -> std::optional<QString> { return QStringLiteral("  meet at noon  "); };
        q.confirmShare = [&](QString text) -> QCoro::Task<bool> {
            shown = text;
            co_return true;
        };
        q.device = []() -> QCoro::Task<std::optional<DiscoveredPeer>> { co_return testing::discovered(QStringLiteral("Phone")); };
        AppControllerOptions o;
        auto engine = std::make_shared<AnsweringEngine>();
        o.transfers = engine;
        testing::ScreenHarness screen(std::move(o));
        testing::SyncFixture fixture;
        QTemporaryDir outgoing;
        TransferPicker::setOutgoingDirectory(outgoing.path());
        SyncPageOptions options;
        options.service = std::shared_ptr<SyncService>(fixture.service.get(), [](SyncService*) {});
        options.questions = q;
        auto* page = new SyncPage(screen.ctx(), options, screen.window.get());
        runTask(page->shareClipboard());
        // The question shows the clipboard exactly as it is, with its spaces, while the message
        // file checked below holds the trimmed text.
        EXPECT_EQ(shown, QStringLiteral("  meet at noon  "));
        EXPECT_EQ(page->noticeText(), screen.ctx().texts().transferQueued());
        ASSERT_EQ(engine->sent.size(), 1);
        EXPECT_EQ(testing::readFile(engine->sent.first().path()), QByteArray("meet at noon"));
        // Each message has a folder of its own inside the outgoing one. The path is kept now,
        // because the file itself will be gone at the end.
        const QString folder = QFileInfo(engine->sent.first().path()).absolutePath();
        // An update that does not end the transfer must leave the folder alone, since the engine
        // is still reading the file from it.
        engine->publish({testing::session(QStringLiteral("m1"), TransferDirection::send, TransferState::transferring, {testing::file(QStringLiteral("message.txt"), 12)})});
        EXPECT_TRUE(QFileInfo::exists(folder));
        engine->publish({testing::session(QStringLiteral("m1"), TransferDirection::send, end, {testing::file(QStringLiteral("message.txt"), 12)})});
        // Checked with no events in between: the folder is removed while the engine publishes the
        // final state, not in a later turn.
        EXPECT_FALSE(QFileInfo::exists(folder));

        // A send that fails shows its text and leaves no batch folder.
        engine->fail = true;
        runTask(page->shareClipboard());
        EXPECT_EQ(page->errorText(), QStringLiteral("The device refused the connection."));
        EXPECT_TRUE(QDir(outgoing.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        TransferPicker::setOutgoingDirectory({});
    }
}

// The save rules of the profile form, one row per case.
TEST(SyncProfileRules, EveryRuleAsOneTable)
{
    const SyncEndpoint noFolder(SyncKind::local, {});
    auto local = [](const QString& path) { return SyncEndpoint(SyncKind::local, path); };
    const SyncEndpoint nasA(SyncKind::nas, QStringLiteral("/share"), QStringLiteral("A"));
    const SyncEndpoint nasA2(SyncKind::nas, QStringLiteral("/other"), QStringLiteral("A"));
    // Has an account but no folder, and is accepted as a target below: a NAS side needs its
    // account, while an empty location is allowed.
    const SyncEndpoint nasB(SyncKind::nas, {}, QStringLiteral("B"));
    const SyncEndpoint nasNone(SyncKind::nas, QStringLiteral("/share"));
    const SyncEndpoint cloudRoot(SyncKind::cloud, {}, QStringLiteral("A"));
    const SyncEndpoint cloudNone(SyncKind::cloud, {});
    const SyncEndpoint photos(SyncKind::photos, {});
    // The row with a relative folder needs the real current folder: "inner" resolves to a folder
    // inside it, so the two sides overlap.
    const QString cwd = QDir::currentPath();
    struct Case {
        const char* what;
        QString name;
        SyncEndpoint source;
        SyncEndpoint target;
        QString from;
        QString until;
        bool accepted;
    };
    // Folders are compared as whole path parts after cleaning: /data holds /data/sub but not
    // /data2. The starting hour runs from 0 to 23 and the ending hour from 1 to 24, as whole
    // numbers with spaces around them allowed. A window may pass midnight, as 23 until 1 does. Two
    // NAS sides need different accounts, but equal ids of different kinds do not clash.
    const Case cases[] = {
        {"a new form as it opens", "", noFolder, noFolder, "0", "24", false},
        {"a name of spaces", "   ", local("/data"), local("/backup"), "0", "24", false},
        {"a local source without a folder", "n", noFolder, local("/backup"), "0", "24", false},
        {"a local target without a folder", "n", local("/data"), noFolder, "0", "24", false},
        {"a NAS source without an account", "n", nasNone, local("/data"), "0", "24", false},
        {"a cloud target without an account", "n", local("/data"), cloudNone, "0", "24", false},
        {"a photo source needs no folder", "n", photos, local("/data"), "0", "24", true},
        {"a cloud side at the drive's root", "n", local("/data"), cloudRoot, "0", "24", true},
        {"/data into /data/sub", "n", local("/data"), local("/data/sub"), "0", "24", false},
        {"/data/sub into /data", "n", local("/data/sub"), local("/data"), "0", "24", false},
        {"/data into /data2", "n", local("/data"), local("/data2"), "0", "24", true},
        {"a trailing slash changes nothing", "n", local("/data/"), local("/data"), "0", "24", false},
        {"trailing slashes inside", "n", local("/data//"), local("/data/sub/"), "0", "24", false},
        {"the same folder", "n", local("/data"), local("/data"), "0", "24", false},
        {"the root holds every folder", "n", local("/"), local("/data"), "0", "24", false},
        {"letter case counts", "n", local("/data"), local("/Data/sub"), "0", "24", true},
        {"a relative folder is taken from the current one", "n", local("inner"), local(cwd), "0", "24", false},
        {"dots are resolved", "n", local("/data/sub/.."), local("/data"), "0", "24", false},
        {"a backslash is a letter here", "n", local("/data\\"), local("/data"), "0", "24", true},
        {"NAS to NAS on one account", "n", nasA, nasA2, "0", "24", false},
        {"NAS to NAS on two accounts", "n", nasA, nasB, "0", "24", true},
        {"cloud to NAS on the same id", "n", cloudRoot, nasA, "0", "24", true},
        {"from 24", "n", local("/a"), local("/b"), "24", "24", false},
        {"until 0", "n", local("/a"), local("/b"), "0", "0", false},
        {"from 23 until 1", "n", local("/a"), local("/b"), "23", "1", true},
        {"from with spaces", "n", local("/a"), local("/b"), " 7 ", "24", true},
        {"a fraction", "n", local("/a"), local("/b"), "7.5", "24", false},
        {"a sign", "n", local("/a"), local("/b"), "+7", "24", false},
        {"an empty hour", "n", local("/a"), local("/b"), "", "24", false},
        {"the same hour twice", "n", local("/a"), local("/b"), "5", "5", true},
    };
    // An expectation that prints the row's description, so one wrong row does not hide the others.
    for (const Case& c : cases) {
        SyncProfileFormValues v;
        v.name = c.name;
        v.source = c.source;
        v.target = c.target;
        v.fromHour = c.from;
        v.untilHour = c.until;
        const std::optional<SyncProfile> p = syncProfileFromForm(v, [] { return QStringLiteral("fresh"); });
        EXPECT_EQ(p.has_value(), c.accepted) << c.what;
    }

    SyncProfileFormValues v;
    // An edited profile keeps its id and the id maker is not used; that is what makes saving
    // replace the old profile instead of adding one.
    v.editedId = QStringLiteral("kept");
    v.name = QStringLiteral("  Photos to NAS  ");
    v.source = photos;
    v.target = nasB;
    v.automatic = true;
    v.wifiOnly = true;
    v.requiredPeer = QStringLiteral("  ab12  ");
    v.fromHour = QStringLiteral(" 7 ");
    v.untilHour = QStringLiteral("22");
    const std::optional<SyncProfile> p = syncProfileFromForm(v, [] { return QStringLiteral("fresh"); });
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->id(), QStringLiteral("kept"));
    EXPECT_EQ(p->name(), QStringLiteral("Photos to NAS"));
    EXPECT_EQ(p->requiredPeer(), QStringLiteral("ab12"));
    // Hours are stored as minutes of the day: " 7 " is trimmed and gives 7 * 60 = 420, and 22
    // gives 1320.
    EXPECT_EQ(p->startMinute(), 420);
    EXPECT_EQ(p->endMinute(), 1320);
    EXPECT_TRUE(p->automatic() && p->wifiOnly() && !p->twoWay());
    // Without an edited id the form counts as new and takes its id from the maker.
    v.editedId.reset();
    EXPECT_EQ(syncProfileFromForm(v, [] { return QStringLiteral("fresh"); })->id(), QStringLiteral("fresh"));
}

TEST(SyncProfileDialog, SaveAtOnceShowsTheRuleTextAndAFilledFormReturnsItsProfile)
{
    testing::ScreenHarness screen(QStringLiteral("en"), 800, 900);
    screen.window->show();
    SyncProfileDialogHooks hooks;
    // The first pick answers with Pictures and the second with Backup, so the source button must
    // be pressed before the target button further down.
    int picks = 0;
    hooks.pickLocal = [&]() -> QCoro::Task<std::optional<SyncFolderPick>> {
        ++picks;
        co_return SyncFolderPick{QString(), picks == 1 ? QStringLiteral("/home/ann/Pictures") : QStringLiteral("/home/ann/Backup")};
    };
    hooks.makeId = [] { return QStringLiteral("new-id"); };
    hooks.pickPeer = []() -> QCoro::Task<std::optional<DiscoveredPeer>> { co_return testing::discovered(QStringLiteral("Phone"), QStringLiteral("cd")); };
    const QList<CloudAccount> clouds{CloudAccount(QStringLiteral("c1"), CloudProvider::dropbox, QStringLiteral("ann@example.org"))};
    // The dialog's task ends when the user saves or closes it, so it runs beside the test, which
    // plays the user.
    auto outcome = start(showSyncProfileDialog(screen.ctx(), std::nullopt, {}, clouds, hooks));
    SyncProfileForm* form = nullptr;
    // The form appears on the navigator's top route some time after the call, so it is searched
    // for again on each poll.
    ASSERT_TRUE(waitUntil([&] {
        OverlayRoute* top = screen.ctx().navigator().top();
        form = top ? top->findChild<SyncProfileForm*>() : nullptr;
        return form != nullptr;
    }));
    // Searched from the window because the save button sits outside the form, among the dialog's
    // own buttons.
    QPushButton* save = form->window()->findChild<QPushButton*>(QStringLiteral("syncSave"));
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(form->errorText(), screen.ctx().texts().syncValidation());
    // A refused save keeps the dialog open with its text, so the task must not have answered yet.
    EXPECT_FALSE(outcome->done);

    // A photo source turns two-way off for good; back to a local folder it stays off.
    form->twoWaySwitch()->click();
    form->chooseKind(true, SyncKind::photos);
    EXPECT_FALSE(form->twoWaySwitch()->isChecked());
    EXPECT_FALSE(form->twoWaySwitch()->isEnabled());
    form->chooseKind(true, SyncKind::local);
    EXPECT_FALSE(form->values().twoWay);

    // A cloud target's folder button waits for an account.
    form->chooseKind(false, SyncKind::cloud);
    // Choosing a kind may rebuild the side's block in a later turn of the event loop; the short
    // wait lets that happen before the button is looked up.
    QTest::qWait(50);
    QPushButton* browse = buttonNamed(form->block(false), QStringLiteral("syncCloudFolder"));
    ASSERT_NE(browse, nullptr);
    EXPECT_FALSE(browse->isEnabled());
    form->chooseAccount(false, QStringLiteral("c1"));
    QTest::qWait(50);
    // Looked up again on purpose: the block may have been rebuilt, and the earlier pointer could
    // then belong to a deleted button.
    browse = buttonNamed(form->block(false), QStringLiteral("syncCloudFolder"));
    ASSERT_NE(browse, nullptr);
    EXPECT_TRUE(browse->isEnabled());

    // Back to a local target; the account chosen for the cloud side must not get in the way of the
    // save below.
    form->chooseKind(false, SyncKind::local);
    QTest::qWait(50);
    QTest::mouseClick(buttonNamed(form->block(true), QStringLiteral("syncLocalFolder")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return form->source().location() == QStringLiteral("/home/ann/Pictures"); }));
    QTest::mouseClick(buttonNamed(form->block(false), QStringLiteral("syncLocalFolder")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return form->target().location() == QStringLiteral("/home/ann/Backup"); }));
    QTest::keyClicks(form->nameField(), QStringLiteral("Pictures"));
    QTest::mouseClick(form->findChild<QToolButton*>(QStringLiteral("syncPickPeer")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !form->peerField()->text().isEmpty(); }));
    // The field already holds its opening hour, so it is selected first and the typed 8 replaces
    // it instead of being added to it.
    form->fromField()->selectAll();
    QTest::keyClicks(form->fromField(), QStringLiteral("8"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    // Two levels: the outer value says that the task gave a result, the inner one that the result
    // is a profile and not a dialog closed without saving.
    ASSERT_TRUE(outcome->value && outcome->value->has_value());
    const SyncProfile p = **outcome->value;
    EXPECT_EQ(p.id(), QStringLiteral("new-id"));
    EXPECT_EQ(p.name(), QStringLiteral("Pictures"));
    // 8 * 60 = 480. The ending hour was left as the form opened it, at 24, which gives 1440, the
    // end of the day.
    EXPECT_EQ(p.startMinute(), 480);
    EXPECT_EQ(p.endMinute(), 1440);
    EXPECT_EQ(p.target().location(), QStringLiteral("/home/ann/Backup"));
    // The picked device's id, "cd" 32 times over, is 64 characters long and must arrive in the
    // profile whole.
    EXPECT_EQ(p.requiredPeer(), QStringLiteral("cd").repeated(32));
}

// The cloud folder browser over the cloud stand-in: into a folder, up again, into it and its
// child, and the child chosen; at the top, the drive's root.
TEST(SyncProfileDialog, TheCloudFolderBrowserWalksTheDriveAndChoosesAFolder)
{
    testing::CloudHarness cloud;
    const CloudAccount account = cloud.connect(CloudProvider::dropbox);
    // No parent means the top of the drive; the next folder is made inside this one by passing its
    // id.
    const CloudItem photos = runTask(cloud.service->createFolder(account, QStringLiteral("Photos"), std::nullopt));
    const CloudItem year = runTask(cloud.service->createFolder(account, QStringLiteral("2026"), photos.id()));
    runTask(cloud.service->createFolder(account, QStringLiteral("Invoices"), std::nullopt));

    testing::ScreenHarness screen(QStringLiteral("en"), 800, 900);
    screen.window->show();
    SyncProfileDialogHooks hooks;
    CloudService* service = cloud.service.get();
    hooks.cloud = [service] { return std::shared_ptr<CloudService>(service, [](CloudService*) {}); };
    // Placed straight in the window and not in a dialog, so the folder list is the sole route on
    // the navigator and a depth of 0 means that it has closed.
    auto* form = new SyncProfileForm(screen.ctx(), std::nullopt, {}, {account}, hooks, screen.window.get());
    form->chooseKind(false, SyncKind::cloud);
    form->chooseAccount(false, account.id());

    // Presses the row of the shown choice dialog with that title; the titles it offers come back.
    auto press = [&](const QString& title) {
        QStringList offered;
        ChoiceRow* chosen = nullptr;
        if (!waitUntil([&] {
                OverlayRoute* top = screen.ctx().navigator().top();
                if (!top)
                    return false;
                // Emptied on each poll, because the list may still be filling, or may be replaced,
                // and titles would otherwise pile up.
                offered.clear();
                for (ChoiceRow* row : top->findChildren<ChoiceRow*>()) {
                    offered << row->accessibleName();
                    if (row->accessibleName() == title)
                        chosen = row;
                }
                return chosen != nullptr;
            })) {
            // The lambda returns a list, so an assertion, which returns nothing, would not compile
            // here. The failure is recorded and the titles seen so far are handed back.
            ADD_FAILURE() << "no row " << title.toStdString();
            return offered;
        }
        chosen->click();
        // Each step of the browser is a dialog of its own. Waiting until this one has closed keeps
        // the next press from finding its old rows.
        waitUntil([&] { return screen.ctx().navigator().depth() == 0; });
        return offered;
    };
    const QString select = screen.ctx().texts().syncChooseFolder();
    const QString up = screen.ctx().texts().nasUp();
    // Stays pending across all the presses below and ends when a folder is chosen.
    runDetached(form->pickCloud(false));
    // At the top there is no row for going up; the two folders follow the row that chooses the
    // current one.
    EXPECT_EQ(press(QStringLiteral("Photos")), (QStringList{select, QStringLiteral("Photos"), QStringLiteral("Invoices")}));
    EXPECT_EQ(press(up), (QStringList{select, up, QStringLiteral("2026")}));
    press(QStringLiteral("Photos"));
    press(QStringLiteral("2026"));
    press(select);
    ASSERT_TRUE(waitUntil([&] { return !form->target().location().isEmpty(); }));
    // A cloud location is the folder's id, not its path or title.
    EXPECT_EQ(form->target().location(), year.id());
    EXPECT_EQ(form->target().accountId(), account.id());

    runDetached(form->pickCloud(false));
    press(select);
    // Choosing at the top stores an empty location, which stands for the drive's root. The earlier
    // choice was not empty, so this wait really sees the change, while kind and account stay as
    // they were.
    ASSERT_TRUE(waitUntil([&] { return form->target().location().isEmpty(); }));
    EXPECT_EQ(form->target().kind(), SyncKind::cloud);
    EXPECT_EQ(form->target().accountId(), account.id());
}

TEST(SyncPageScreens, GrabsAtTwoWidthsInBothThemes)
{
    struct Shot {
        bool dark;
        int width;
        const char* language;
    };
    // Four grabs in English, plus one narrow light grab in Arabic for the layout that runs from
    // right to left.
    for (const Shot shot : {Shot{false, 390, "en"}, Shot{false, 1280, "en"}, Shot{true, 390, "en"}, Shot{true, 1280, "en"},
                            Shot{false, 390, "ar"}}) {
        {
            const bool dark = shot.dark;
            const int width = shot.width;
            const QString language = QString::fromLatin1(shot.language);
            // With the folder copy, as the shell gives it.
            PageHarness h({}, width, 860, true, language, [](QWidget*, std::shared_ptr<SyncService>) {});
            h.screen.ctx().setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
            // Every shot gets its own file name: the Arabic one ends in -390-light-ar, the English
            // ones carry no language.
            QString suffix = QStringLiteral("-%1-%2").arg(width).arg(dark ? u"dark" : u"light");
            if (language != u"en")
                suffix += u'-' + language;
            fillSource(h.fixture);
            SyncRepository& repo = h.fixture.service->repository();
            runTask(repo.saveProfile(h.fixture.localProfile().withName(QStringLiteral("Pictures to the studio archive"))));
            runTask(repo.saveProfile(SyncProfile(QStringLiteral("p2"), QStringLiteral("Documents"),
                                                 SyncEndpoint(SyncKind::local, h.fixture.path("docs")),
                                                 SyncEndpoint(SyncKind::cloud, {}, QStringLiteral("c1")), true)));
            // A fixed moment, so the dates on the stored history cards are the same in every grab.
            const QDateTime now(QDate(2026, 12, 30), QTime(18, 5));
            runTask(repo.addHistory(SyncHistoryEntry(QStringLiteral("p2"), now.addDays(-2), QStringLiteral("failed"), 4, 0,
                                                     QStringLiteral("unreachable"), 2, 120000, 3)));
            runTask(repo.addHistory(SyncHistoryEntry(QStringLiteral("auto-backup-0123456789abcdef"), now.addDays(-1),
                                                     QStringLiteral("completed"), 12, 1, {}, 0, 3000000, 4)));
            runTask(h.page->load());
            h.page->syncNow();
            QTest::mouseClick(buttonNamed(h.page->profileCards().first(), QStringLiteral("syncRun")), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return h.idle(); }));
            h.page->syncNow();
            // Changing the theme fades from the old look to the new one; a grab taken during the
            // fade would mix both.
            ASSERT_TRUE(waitUntil([&] { return !h.screen.ctx().crossfading(); }));
            QTest::qWait(50);
            h.screen.window->grab().save(shotPath(QStringLiteral("sync-page") + suffix));

            // The first card mid-run, paused, with a new file to deliver.
            writeFile(h.fixture.source() + QStringLiteral("/d.txt"), "delta");
            buttonNamed(h.page->profileCards().at(0), QStringLiteral("syncRun"))->click();
            ASSERT_NE(h.page->activeRun(), nullptr);
            // Paused through the run itself rather than the button, in the same turn as the press,
            // so the card can be grabbed before the run ends.
            h.page->activeRun()->togglePause();
            h.page->syncNow();
            // While one profile runs, the other cards' run buttons are off too, not just the
            // running one's.
            EXPECT_FALSE(buttonNamed(h.page->profileCards().at(1), QStringLiteral("syncRun"))->isEnabled());
            QTest::qWait(50);
            h.screen.window->grab().save(shotPath(QStringLiteral("sync-running") + suffix));
            // The run is still paused and would not end by itself; it is cancelled and waited for
            // before the dialog opens over the page.
            h.page->activeRun()->cancel();
            ASSERT_TRUE(waitUntil([&] { return h.idle(); }));

            SyncProfileDialogHooks hooks;
            const QList<CloudAccount> clouds{
                CloudAccount(QStringLiteral("c1"), CloudProvider::dropbox, QStringLiteral("ann@example.org"))};
            // The lambda object is gone right after this call while its coroutine lives on, so
            // everything is passed as parameters, which the frame keeps, and nothing is captured.
            // The context goes as a pointer, valid because the harness outlives the dialog.
            runDetached([](ScreenContext* c, SyncProfile p, QList<CloudAccount> clouds) -> QCoro::Task<void> {
                auto showing = showSyncProfileDialog(*c, p, {}, clouds);
                co_await showing;
            }(&h.screen.ctx(), h.page->profiles().at(1), clouds));
            QTest::qWait(150);
            h.screen.window->grab().save(shotPath(QStringLiteral("sync-dialog") + suffix));
            // Closes the dialog that nobody answers, and the short wait lets its task finish
            // before the harness with its context is destroyed.
            h.screen.ctx().navigator().clear();
            QTest::qWait(50);
        }
    }
}

} // namespace
} // namespace tandelo
