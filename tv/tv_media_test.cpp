/*
 * Tests the received media at three levels: the list function with made-up paths, the file check
 * against real temporary folders, and the library and viewer inside a running television app.
 * MediaTv sets up that app with one completed transfer, both on disk and in the engine's table,
 * and opens the library section before a test body starts. Selecting a tile has its effect
 * asynchronously, so the tests wait for the result with waitUntil. The fake player records its
 * calls, which shows what reached it and what was stopped before.
 */
#include "tv/tv_media.h"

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
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::runTask;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// Has the form that tvCheckCompletedFile accepts, and contains letters, so that its upper-case
// copy is a different id.
const QString id32 = QStringLiteral("0123456789abcdef0123456789abcdef");

// Creates the parent folders as well. ASSERT_TRUE needs a void function and leaves just this
// helper: a failure is recorded, but the calling test runs on.
void write(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(TvMediaTest, ReceivedFilesPairTheManifestWithTheSavedPaths)
{
    // "new" has three files but two paths, so c.mp3 drops out; "old" has one file but two paths,
    // so the extra path does. "out" fails on its direction and "run" on its state, although both
    // have a path for their file.
    const QList<TransferSession> sessions = {
        session("new", D::receive, S::completed, {file("a.jpg", 1), file("b.mp4", 1), file("c.mp3", 1)}, {}, 3, 0,
                {"/r/new/a.jpg", "/r/new/b.mp4"}),
        session("out", D::send, S::completed, {file("sent.jpg", 1)}, {}, 1, 0, {"/x/sent.jpg"}),
        session("run", D::receive, S::transferring, {file("half.jpg", 1)}, {}, 0, 0, {"/r/run/half.jpg"}),
        session("old", D::receive, S::completed, {file("d.png", 1)}, {}, 1, 0, {"/r/old/d.png", "/r/old/extra"}),
    };
    QStringList got;
    for (const TvFile& f : tvReceivedFiles(sessions))
        got << f.session.id() + ":" + f.entry.name() + "=" + f.path;
    EXPECT_EQ(got, (QStringList{"new:a.jpg=/r/new/a.jpg", "new:b.mp4=/r/new/b.mp4", "old:d.png=/r/old/d.png"}));
}

TEST(TvMediaTest, OnlyARegularFileInItsTransfersFolderMayBeOpened)
{
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Received");
    const QString outside = tmp.filePath("elsewhere/secret.jpg");
    write(outside);
    write(root + "/" + id32 + "/a.jpg");
    // This file really exists, so its case has to fail on the folder and not because nothing is
    // there.
    write(root + "/other/a.jpg");
    QDir().mkpath(root + "/" + id32 + "/folder.jpg");
    ASSERT_TRUE(QFile::link(outside, root + "/" + id32 + "/link.jpg"));
    // Through this folder link secret.jpg looks like a regular file below the transfer's folder,
    // both by its text and to lstat. Resolving the path is what shows that it lies elsewhere.
    ASSERT_TRUE(QFile::link(tmp.filePath("elsewhere"), root + "/" + id32 + "/out"));
    const QString upper = id32.toUpper();
    write(root + "/" + upper + "/a.jpg");

    struct Case {
        const char* name;
        QString id;
        S state;
        QString path;
        std::optional<QString> received;
        bool expected;
    };
    // The first row is the accepted case, and the others each depart from it in one respect. The
    // ".." row begins with the right prefix and names an existing regular file, so it too is
    // refused by the resolved comparison alone.
    const Case cases[] = {
        {"a file of the transfer", id32, S::completed, root + "/" + id32 + "/a.jpg", root, true},
        {"no received folder", id32, S::completed, root + "/" + id32 + "/a.jpg", std::nullopt, false},
        {"not completed", id32, S::failed, root + "/" + id32 + "/a.jpg", root, false},
        {"upper-case id", upper, S::completed, root + "/" + upper + "/a.jpg", root, false},
        {"31 digits", id32.left(31), S::completed, root + "/" + id32.left(31) + "/a.jpg", root, false},
        {"another transfer's folder", id32, S::completed, root + "/other/a.jpg", root, false},
        {"outside the received folder", id32, S::completed, outside, root, false},
        {"a link to a file elsewhere", id32, S::completed, root + "/" + id32 + "/link.jpg", root, false},
        {"under a folder link leading out", id32, S::completed, root + "/" + id32 + "/out/secret.jpg", root, false},
        {"a folder", id32, S::completed, root + "/" + id32 + "/folder.jpg", root, false},
        {"deleted", id32, S::completed, root + "/" + id32 + "/gone.jpg", root, false},
        {"climbing out with ..", id32, S::completed, root + "/" + id32 + "/../../elsewhere/secret.jpg", root, false},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since all rows share one expectation.
        SCOPED_TRACE(c.name);
        const TransferSession s = session(c.id, D::receive, c.state, {file("a.jpg", 1)}, {}, 1, 0, {c.path});
        // The check reads the session and the path but not the entry, so the manifest can name
        // a.jpg in every row.
        const TvFile f{s, s.manifest().files().first(), c.path};
        // Going through the coroutine covers both the check and its hand-over to a worker thread.
        EXPECT_EQ(runTask(tvIsCompletedFile(c.received, f)), c.expected);
    }
}

// A television whose received folder holds one transfer, with a native player that records.
struct MediaTv {
    // Members are destroyed in reverse order, so the harness goes first, then the player and the
    // setup, and the folder on disk last. Keep this order when adding members.
    QTemporaryDir tmp;
    testing::DeviceSetup setup;
    std::unique_ptr<testing::FakeTvNative> player;
    std::unique_ptr<testing::ScreenHarness> h;
    TvApp* app = nullptr;
    QString folder;

    MediaTv()
    {
        setup.received = tmp.filePath("Received");
        // The folder carries the transfer's id, as the file check demands; under another name no
        // file here could be opened.
        folder = *setup.received + "/" + id32;
        QDir().mkpath(folder);
        // A real picture, because the viewer has to decode it. The other files are judged by name
        // and place, so one byte is enough for them.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(folder + "/Beach.JPG", "JPG");
        write(folder + "/clip.mp4");
        write(folder + "/notes.txt");
        write(tmp.filePath("elsewhere.mp3"));
        // The link keeps the saved path present on disk while making it fail the check for a
        // regular file.
        EXPECT_TRUE(QFile::link(tmp.filePath("elsewhere.mp3"), folder + "/song.mp3"));
        // Files and saved paths stand in the same order, since they are paired by position.
        setup.engine->table = {session(id32, D::receive, S::completed,
                                       {file("Beach.JPG", 1), file("clip.mp4", 1), file("notes.txt", 1), file("song.mp3", 1)},
                                       {}, 4, 0,
                                       {folder + "/Beach.JPG", folder + "/clip.mp4", folder + "/notes.txt", folder + "/song.mp3"})};
        player = std::make_unique<testing::FakeTvNative>(QString::fromLatin1(TvMediaChannel::name));
        h = std::make_unique<testing::ScreenHarness>(setup.options(), QStringLiteral("en"), 1280, 720);
        app = new TvApp(h->ctx(), player->application(), {}, h->window.get());
        app->setGeometry(0, 0, 1280, 720);
        h->showActive();
        // Waits until the shell has placed its first focus before the section changes. ASSERT
        // macros cannot be used in a constructor, so a failure here does not stop the test.
        EXPECT_TRUE(waitUntil([&] { return app->shell()->tab(TvSection::receive)->hasFocus(); }));
        app->shell()->setSection(TvSection::library);
        EXPECT_TRUE(waitUntil([&] { return library() && library()->isVisible(); }));
    }
    // Null while another section is showing, which is why the wait above tests the pointer before
    // using it.
    TvLibrary* library() const { return qobject_cast<TvLibrary*>(app->shell()->sectionPage()); }
    // Looks the tile up anew on each call, because a changed list replaces all tiles and a kept
    // pointer would dangle. Returns null when no label matches.
    TvAction* item(const QString& label) const
    {
        for (TvAction* a : library()->items())
            if (a->label() == label)
                return a;
        return nullptr;
    }
    void select(const QString& label)
    {
        TvAction* a = item(label);
        ASSERT_TRUE(a);
        // A tile that is not visible yet cannot take the focus, so the key press has to wait for
        // it.
        ASSERT_TRUE(waitUntil([&] { return a->isVisible(); }));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
    }
};

TEST(TvMediaTest, TheLibraryListsTheMediaAndOpensThemWithSelect)
{
    MediaTv tv;
    ASSERT_TRUE(tv.library());
    QStringList labels;
    for (TvAction* a : tv.library()->items())
        labels << a->label() + " / " + a->subtitle().value_or("");
    // A plain text file is not listed; a file replaced by a link still is, until it is opened.
    EXPECT_EQ(labels, (QStringList{"Beach.JPG / Alice's laptop", "clip.mp4 / Alice's laptop", "song.mp3 / Alice's laptop"}));

    // A video goes to the television's player.
    tv.player->answers.insert("open", MethodResult::success());
    tv.select("clip.mp4");
    ASSERT_TRUE(waitUntil([&] { return tv.player->calls.size() == 1; }));
    EXPECT_EQ(tv.player->calls[0].arguments.find("path")->toString(), tv.folder + "/clip.mp4");

    // The player's failure is shown as its text.
    tv.player->answers["open"] = MethodResult::error("no_player", "No player for this file");
    tv.select("clip.mp4");
    // The expected text holds both the code and the message of the error answer set above.
    ASSERT_TRUE(waitUntil([&] {
        return tv.h->ctx().snackBars().currentText() == "PlatformException(no_player, No player for this file)";
    }));
    tv.h->ctx().snackBars().dismissCurrent();

    // A received file replaced by a link is never opened.
    tv.select("song.mp3");
    ASSERT_TRUE(waitUntil([&] { return tv.h->ctx().snackBars().currentText() == "Message is no longer available."; }));
    // The two calls are the two openings of clip.mp4; the link added none.
    EXPECT_EQ(tv.player->calls.size(), 2);

    // A photo (its extension in capitals) opens in the viewer, and Back closes it.
    tv.select("Beach.JPG");
    TvPhoto* photo = nullptr;
    // The top route may be missing or hold something else at first, and both give null. Waiting
    // for loaded() rather than decoded() lets a failed read show up in the next expectation
    // instead of as a timeout.
    ASSERT_TRUE(waitUntil([&] {
        OverlayRoute* top = tv.h->ctx().navigator().top();
        photo = top ? qobject_cast<TvPhoto*>(top->content()) : nullptr;
        return photo && photo->loaded();
    }));
    EXPECT_TRUE(photo->decoded());
    // Sent to whichever widget has the focus, as a key from the remote would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !tv.h->ctx().navigator().top(); }));
    // Still two: the photo was shown by the app's own viewer and did not go to the player.
    EXPECT_EQ(tv.player->calls.size(), 2);
}

TEST(TvMediaTest, DeletedMediaStayListedAndShowThatTheyAreGone)
{
    MediaTv tv;
    ASSERT_TRUE(QFile::remove(tv.folder + "/clip.mp4"));
    // Publishes the same table again. The keys are unchanged although the file is gone, so the
    // library keeps its tiles.
    tv.setup.engine->publish(tv.setup.engine->table);
    ASSERT_TRUE(tv.item("clip.mp4"));
    tv.select("clip.mp4");
    ASSERT_TRUE(waitUntil([&] { return tv.h->ctx().snackBars().currentText() == "Message is no longer available."; }));
    EXPECT_TRUE(tv.player->calls.isEmpty());
    // Without any received media the library says so.
    tv.setup.engine->publish({});
    // The keys go from three entries to none, which rebuilds the list; emptyText() is null until
    // that has happened.
    ASSERT_TRUE(waitUntil([&] { return tv.library()->emptyText(); }));
    EXPECT_EQ(tv.library()->emptyText()->text(), "No received files");
}

TEST(TvMediaTest, APictureThatCannotBeReadShowsThatItIsUnavailable)
{
    QTemporaryDir tmp;
    // The name suggests a photo but the content cannot be decoded, so the reader returns a null
    // image.
    write(tmp.filePath("broken.jpg"), "not a picture");
    testing::DeviceSetup setup;
    testing::ScreenHarness h(setup.options(), QStringLiteral("en"), 1280, 720);
    // Declared after the harness so that it is destroyed first: it holds a reference to the
    // harness's context.
    TvPhoto photo(h.ctx(), tmp.filePath("broken.jpg"), "broken.jpg");
    ASSERT_TRUE(waitUntil([&] { return photo.loaded(); }));
    EXPECT_FALSE(photo.decoded());
    // The viewer is never shown in this test, so isVisible() would be false in any case.
    // isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(photo.unavailableText()->isHidden());
    EXPECT_EQ(photo.unavailableText()->text(), "Message is no longer available.");
}

} // namespace
} // namespace tandelo
