/*
 * Drives the file browser as a user with a remote would, inside a real TvApp in a test window,
 * with key presses going to the focused widget. BrowserTv sets up the storage in a temporary
 * folder, scripts the native file channel and opens the page through the shell's chooseFiles().
 * Nearly everything happens through the event loop, so after a key the tests wait for a focused
 * label, a result or a message before they press the next one. The result of the choice arrives in
 * a shared slot that the waiting coroutine fills.
 */
#include "tv/tv_file_browser.h"

#include "core/widgets/detached.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/transfer/transfer_test_support.h"
#include "tv/tv_action.h"
#include "tv/tv_shell.h"
#include "tv/tv_test_support.h"
#include "testing/async.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::waitUntil;

// Makes the missing parent folders and an empty file. The ASSERT only leaves this helper, so a
// failure is recorded but the calling test goes on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// A television whose storage is a temporary folder, its native file side scripted.
struct BrowserTv {
    // Members are destroyed in reverse order, so the screen harness goes before the native fake it
    // talks to, and the temporary folder goes last.
    QTemporaryDir tmp;
    testing::DeviceSetup setup;
    std::unique_ptr<testing::FakeTvNative> native;
    std::unique_ptr<testing::ScreenHarness> h;
    TvApp* app = nullptr;
    // Shared with the waiting task, which may finish after the test when the page is still open.
    using Result = std::optional<std::optional<QList<TransferSource>>>;
    std::shared_ptr<Result> answer = std::make_shared<Result>();
    // Refers to the object behind the pointer, so that object may be reset but `answer` must not
    // be pointed at another one.
    Result& result = *answer;

    // The fake exists either way. Without a "roots" answer the app gets no roots from it, and only
    // the received folder is left.
    explicit BrowserTv(bool withNative)
    {
        setup.received = tmp.filePath("Received");
        QDir().mkpath(*setup.received);
        native = std::make_unique<testing::FakeTvNative>(QString::fromLatin1(TvFilesChannel::name));
        if (withNative)
            native->answers.insert("roots", MethodResult::success(testing::encodableMap({{"internal", tmp.filePath("tv")},
                                                                        {"allFiles", "ask"},
                                                                        {"limited", true}})));
        h = std::make_unique<testing::ScreenHarness>(setup.options(), QStringLiteral("en"), 1280, 720);
        app = new TvApp(h->ctx(), native->application(), {}, h->window.get());
        app->setGeometry(0, 0, 1280, 720);
        h->showActive();
        // Waits for the shell's own first focus, so that it cannot arrive later and take the focus
        // from a page opened by the test. EXPECT is used because ASSERT cannot be used in a
        // constructor.
        EXPECT_TRUE(waitUntil([&] { return app->shell()->tab(TvSection::receive)->hasFocus(); }));
    }
    // Starts a choice and returns once the page is on top and holds the focus. The pointer is null
    // when no such page appeared, so callers assert it first.
    TvFileBrowser* open()
    {
        result.reset();
        // The lambda captures nothing on purpose: parameters are copied into the coroutine's
        // frame, whereas captures would die with the temporary lambda while the task still waits.
        runDetached([](TvShell* shell, std::shared_ptr<Result> into) -> QCoro::Task<void> {
            auto choosing = shell->chooseFiles();
            *into = co_await choosing;
        }(app->shell(), answer));
        TvFileBrowser* page = nullptr;
        waitUntil([&] {
            OverlayRoute* top = h->ctx().navigator().top();
            page = top ? qobject_cast<TvFileBrowser*>(top->content()) : nullptr;
            return page && QApplication::focusWidget() && page->isAncestorOf(QApplication::focusWidget());
        });
        return page;
    }
    void press(Qt::Key key)
    {
        // The key goes straight to the focused widget, and the short wait lets queued focus
        // changes and tasks run before the next step.
        QTest::keyClick(QApplication::focusWidget(), key);
        QTest::qWait(5);
    }
    QString focusedLabel() const
    {
        auto* a = qobject_cast<TvAction*>(QApplication::focusWidget());
        return a ? a->label() : QString();
    }
    // Down until the focus is on `label`, then Select.
    void choose(const QString& label)
    {
        // Gives up after 20 steps, so a label that cannot be reached by going down fails the
        // ASSERT instead of looping forever.
        for (int i = 0; i < 20 && focusedLabel() != label; ++i)
            press(Qt::Key_Down);
        ASSERT_EQ(focusedLabel(), label);
        press(Qt::Key_Return);
        // A tap can rebuild the list and leave no tile focused for a moment. The outcome is not
        // checked, as it only gives the focus time to settle.
        waitUntil([&] { return !focusedLabel().isEmpty(); }, std::chrono::milliseconds(500));
    }
};

TEST(TvFileBrowserTest, WithoutANativeSideOnlyTheReceivedRootShows)
{
    BrowserTv tv(false);
    TvFileBrowser* page = tv.open();
    ASSERT_TRUE(page);
    QStringList labels;
    for (TvAction* a : page->tiles())
        labels << a->label();
    EXPECT_EQ(labels, QStringList{"Inbox"});
    EXPECT_EQ(tv.focusedLabel(), "Inbox");
    EXPECT_TRUE(page->noteLabel()->isHidden());
    // Back in the roots view closes the page with nothing.
    tv.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return tv.result.has_value(); }));
    // The outer optional says that the choice has ended, the inner one that it ended without
    // files.
    EXPECT_FALSE(*tv.result);
}

TEST(TvFileBrowserTest, AFolderIsSentWithTheRemote)
{
    BrowserTv tv(true);
    touch(tv.tmp.filePath("tv/Holiday/a.jpg"));
    touch(tv.tmp.filePath("tv/Holiday/Sub/b.jpg"));
    touch(tv.tmp.filePath("tv/Other.txt"));
    TvFileBrowser* page = tv.open();
    ASSERT_TRUE(page);
    QStringList labels;
    for (TvAction* a : page->tiles())
        labels << a->label();
    // The storage root comes first, then the received one, and the access tile last. There is no
    // picker tile, because the scripted answer does not offer one.
    EXPECT_EQ(labels, (QStringList{"TV storage", "Inbox", "Allow access to all files"}));
    EXPECT_FALSE(page->noteLabel()->isHidden());
    EXPECT_EQ(tv.focusedLabel(), "TV storage");
    tv.press(Qt::Key_Return);
    // At a root's own folder the first entry has the focus and there is no "Send this folder".
    ASSERT_TRUE(waitUntil([&] { return tv.focusedLabel() == "Holiday"; }));
    EXPECT_EQ(page->titleLabel()->text(), "TV storage");
    EXPECT_FALSE(page->tile("Send this folder"));
    tv.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tv.focusedLabel() == "Send this folder"; }));
    EXPECT_EQ(page->titleLabel()->text(), "Holiday");
    tv.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tv.result.has_value(); }));
    ASSERT_TRUE(*tv.result);
    QStringList sent;
    for (const TransferSource& s : **tv.result)
        sent << s.relativePath();
    // The paths begin with the name of the chosen folder and include its subfolders; Other.txt
    // lies beside that folder and stays out.
    EXPECT_EQ(sent, (QStringList{"Holiday/a.jpg", "Holiday/Sub/b.jpg"}));
    // Folders and files are read from disk, so browsing and sending ask the native side for
    // nothing more.
    EXPECT_EQ(tv.native->methods(), QStringList{"roots"});
}

TEST(TvFileBrowserTest, MarksAreClearedOnBackAndTooManyFilesFail)
{
    BrowserTv tv(true);
    touch(tv.tmp.filePath("tv/Big/one.jpg"));
    touch(tv.tmp.filePath("tv/Big/two.jpg"));
    TvFileBrowser* page = tv.open();
    ASSERT_TRUE(page);
    tv.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tv.focusedLabel() == "Big"; }));
    tv.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tv.focusedLabel() == "Send this folder"; }));
    tv.choose("one.jpg");
    tv.choose("two.jpg");
    EXPECT_EQ(page->marked().size(), 2);
    EXPECT_TRUE(page->tile("Use selection (2)"));
    EXPECT_TRUE(page->tile("two.jpg")->selected());
    // From the folder below the root, Back goes up one level: the stack shrinks from 2 to 1 and
    // the route stays open, so there is no result yet.
    tv.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return page->folders().size() == 1; }));
    EXPECT_TRUE(page->marked().isEmpty());
    EXPECT_FALSE(tv.result);

    // With one.jpg and two.jpg the folder now holds 5002 files. They are written while its parent
    // is shown, so the folder is listed afresh when it is opened again.
    for (int i = 0; i < 5000; ++i)
        touch(tv.tmp.filePath(QStringLiteral("tv/Big/f%1").arg(i)));
    ASSERT_TRUE(waitUntil([&] { return tv.focusedLabel() == "Big"; }));
    tv.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tv.focusedLabel() == "Send this folder"; }));
    tv.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tv.h->ctx().snackBars().currentText() == "Failed"; }));
    EXPECT_FALSE(tv.result);
    // The refused folder is still open: the stack holds the root and Big.
    EXPECT_EQ(page->folders().size(), 2);
}

TEST(TvFileBrowserTest, AccessToAllFilesIsAskedAndReadAgainOnResume)
{
    BrowserTv tv(true);
    tv.native->answers.insert("openAllFiles", MethodResult::success(false));
    TvFileBrowser* page = tv.open();
    ASSERT_TRUE(page);
    tv.choose("Allow access to all files");
    ASSERT_TRUE(waitUntil([&] {
        return tv.h->ctx().snackBars().currentText().startsWith("Turn it on in the TV");
    }));
    // A failing "allFilesGranted" changes nothing; a true one hides the tile and the note.
    tv.native->answers.insert("allFilesGranted", MethodResult::error("denied"));
    tv.app->lifecycleChanged(AppLifecycleState::resumed);
    // A failed answer changes nothing that could be waited for, so a fixed pause gives it time to
    // come back.
    QTest::qWait(30);
    EXPECT_FALSE(page->granted());
    tv.native->answers["allFilesGranted"] = MethodResult::success(true);
    tv.app->lifecycleChanged(AppLifecycleState::resumed);
    ASSERT_TRUE(waitUntil([&] { return page->granted(); }));
    // Can be checked at once, because resumed() sets the flag and rebuilds the tiles without
    // waiting in between.
    EXPECT_FALSE(page->tile("Allow access to all files"));
    EXPECT_TRUE(page->noteLabel()->isHidden());
}

} // namespace
} // namespace tandelo
