/*
 * Drives the send page inside a whole shell, with a recording engine, a list of made-up peers and
 * scripted answers in place of the television's native side. SendTv builds that world and opens
 * the send section; a test then activates tiles or sends keys, and waits for the selection or the
 * notice that should follow. The page replaces its tiles when the selection changes, so the tests
 * ask for them again after each choice. The two helpers that shape lists are tested on their own,
 * without a window.
 */
#include "tv/tv_send.h"

#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/transfer/transfer_test_support.h"
#include "tv/tv_action.h"
#include "tv/tv_shell.h"
#include "tv/tv_test_support.h"
#include "protocol/file_name.h"
#include "testing/async.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// Covers no entry, one entry and one more than the line holds. The relative path is shown and the
// path on disk is not.
TEST(TvSendTest, TheSelectionLineNamesTheFirstTwo)
{
    EXPECT_EQ(tvSelectionLine({}), "");
    EXPECT_EQ(tvSelectionLine({TransferSource("/a", "a.jpg")}), "a.jpg");
    EXPECT_EQ(tvSelectionLine({TransferSource("/a", "Holiday/a.jpg"), TransferSource("/b", "Holiday/b.jpg"),
                               TransferSource("/c", "Holiday/c.jpg")}),
              "Holiday/a.jpg · Holiday/b.jpg");
}

TEST(TvSendTest, TheTenOldestOutgoingTransfersOldestFirst)
{
    QList<TransferSession> sessions;
    for (int i = 12; i >= 1; --i) // newest first, as the engine lists them
        sessions << session(QStringLiteral("out%1").arg(i), D::send, S::completed, {file("a", 1)});
    // Lands between out10 and out9, within the stretch the function walks. If received sessions
    // counted towards the ten, out10 would be missing from the result.
    sessions.insert(3, session("in", D::receive, S::completed, {file("b", 1)}));
    QStringList ids;
    for (const TransferSession& s : tvOutgoingRows(sessions))
        ids << s.id();
    EXPECT_EQ(ids, (QStringList{"out1", "out2", "out3", "out4", "out5", "out6", "out7", "out8", "out9", "out10"}));
}

// An engine that records what is sent.
class SendingEngine : public testing::RecordingEngine {
public:
    QList<QList<TransferSource>> sent;
    std::optional<QString> refuse;
    // With `refuse` set the call fails before anything is recorded. As this is a coroutine, the
    // exception is kept in the task and reaches the caller when it awaits it, which is where the
    // page catches it.
    QCoro::Task<TransferSession> sendItems(DiscoveredPeer peer, QList<TransferSource> files, QStringList) override
    {
        if (refuse)
            throw std::runtime_error(refuse->toStdString());
        calls << "send to " + peer.device().alias();
        sent << files;
        co_return session("new", D::send, S::pending, {file("a", 1)});
    }
};

// Members are destroyed in reverse order, so the harness and its window go before the native side,
// the engine and the temporary folder they work with. `app` is a plain pointer because the window
// is its parent and deletes it.
struct SendTv {
    QTemporaryDir tmp;
    testing::DeviceSetup setup;
    std::shared_ptr<SendingEngine> engine = std::make_shared<SendingEngine>();
    std::unique_ptr<testing::FakeTvNative> native;
    std::unique_ptr<testing::ScreenHarness> h;
    TvApp* app = nullptr;
    QString saved;

    // `more` further received photos after the one received clip.
    explicit SendTv(int more = 0)
    {
        // The id serves as both the session's id and the name of the folder that holds its file.
        const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
        setup.received = tmp.filePath("Received");
        saved = *setup.received + "/" + id + "/clip.mp4";
        QDir().mkpath(QFileInfo(saved).path());
        // Creates the clip as an empty file. It has to exist on disk, as a received file is
        // checked when it is chosen.
        QFile(saved).open(QIODevice::WriteOnly);
        engine->table = {session(id, D::receive, S::completed, {file("clip.mp4", 1, QStringLiteral("video/mp4"))}, {}, 1,
                                 0, {saved})};
        QList<FileEntry> photos;
        QStringList photoPaths;
        // The photos are listed in a session but not written to disk, which is enough for the
        // strip to show them. With `more` at 9 the strip has 10 tiles, the clip included.
        for (int i = 0; i < more; ++i) {
            photos << file(QStringLiteral("p%1.jpg").arg(i), 1);
            photoPaths << tmp.filePath(QStringLiteral("Received/fedcba9876543210fedcba9876543210/p%1.jpg").arg(i));
        }
        if (more > 0)
            engine->table << session("fedcba9876543210fedcba9876543210", D::receive, S::completed, photos, {}, more, 0,
                                     photoPaths);
        setup.engine = engine;
        // One peer for each reason to be kept or left out: the first is usable, the second is
        // reachable but has no key, the third cannot be reached.
        setup.discovery->list = {testing::discovered(QStringLiteral("Maya's laptop"), QStringLiteral("c4")),
                                 testing::discovered(QStringLiteral("Unproven"), QStringLiteral("5d"),
                                                     PeerStatus::reachable, false),
                                 testing::discovered(QStringLiteral("Asleep"), QStringLiteral("6e"),
                                                     PeerStatus::unreachable)};
        native = std::make_unique<testing::FakeTvNative>(QString::fromLatin1(TvFilesChannel::name));
        h = std::make_unique<testing::ScreenHarness>(setup.options(), QStringLiteral("en"), 1280, 720);
        app = new TvApp(h->ctx(), native->application(), {}, h->window.get());
        app->setGeometry(0, 0, 1280, 720);
        h->showActive();
        // The shell first settles its opening focus on the receive tab; changing the section
        // before that could let the late focus disturb the test. These are EXPECTs because ASSERT
        // returns from the function, which a constructor does not allow.
        EXPECT_TRUE(waitUntil([&] { return app->shell()->tab(TvSection::receive)->hasFocus(); }));
        app->shell()->setSection(TvSection::send);
        EXPECT_TRUE(waitUntil([&] { return page() && page()->isVisible(); }));
    }
    // Null while another section is shown, which is why the constructor's wait tests it first.
    TvSendPage* page() const { return qobject_cast<TvSendPage*>(app->shell()->sectionPage()); }
    QString notice() const { return h->ctx().snackBars().currentText(); }
};

// Follows one choice all the way: inert device, chosen file, device that can be activated, sent
// selection and finally a refusal.
TEST(TvSendTest, DevicesSendTheSelectionOnceThereIsOne)
{
    SendTv tv;
    // Only the reachable peer with a known key is offered, inert while nothing is chosen.
    ASSERT_EQ(tv.page()->deviceTiles().size(), 1);
    EXPECT_EQ(tv.page()->deviceTiles()[0]->label(), "Maya's laptop");
    EXPECT_FALSE(tv.page()->deviceTiles()[0]->canActivate());
    ASSERT_EQ(tv.page()->receivedTiles().size(), 1);
    tv.page()->receivedTiles()[0]->activate();
    // The check of the file runs as a coroutine, so the selection may arrive some time after the
    // tap.
    ASSERT_TRUE(waitUntil([&] { return tv.app->shell()->selection().size() == 1; }));
    const TransferSource chosen = tv.app->shell()->selection()[0];
    EXPECT_EQ(chosen.path(), tv.saved);
    EXPECT_EQ(chosen.relativePath(), "clip.mp4");
    EXPECT_EQ(chosen.mimeType(), QStringLiteral("video/mp4"));
    EXPECT_EQ(tv.page()->selectionLabel()->text(), "clip.mp4");
    // This is a new tile. The one activated above was replaced when the selection changed, as was
    // the device tile read before it.
    EXPECT_TRUE(tv.page()->receivedTiles()[0]->selected());
    ASSERT_TRUE(tv.page()->deviceTiles()[0]->canActivate());
    tv.page()->deviceTiles()[0]->activate();
    ASSERT_TRUE(waitUntil([&] { return tv.notice() == "Waiting for approval"; }));
    EXPECT_EQ(tv.engine->calls, QStringList{"send to Maya's laptop"});
    // The selection stays for a further device; a refused send shows the engine's text.
    EXPECT_EQ(tv.app->shell()->selection().size(), 1);
    // Clears the first notice, so that the text awaited below can come from the second send alone.
    tv.h->ctx().snackBars().dismissCurrent();
    tv.engine->refuse = QStringLiteral("The peer is not verified.");
    tv.page()->deviceTiles()[0]->activate();
    ASSERT_TRUE(waitUntil([&] { return tv.notice() == "The peer is not verified."; }));
}

// Nothing here changes the selection, the peers or the sessions, so the tiles are not rebuilt and
// the pointers gathered at the start stay good.
TEST(TvSendTest, ManyReceivedFilesScrollInTheirStripAndTheDevicesInTheirArea)
{
    SendTv tv(9);
    const QList<TvAction*> files = tv.page()->receivedTiles();
    ASSERT_EQ(files.size(), 10);
    // Climbs from the tile to the nearest scroll area, which is the strip's. The whole page
    // scrolls in an area of its own further up, so the search has to stop at the first one.
    QScrollArea* strip = nullptr;
    for (QWidget* p = files[0]->parentWidget(); p && !strip; p = p->parentWidget())
        strip = qobject_cast<QScrollArea*>(p);
    ASSERT_TRUE(strip);
    // Once laid out, the tiles fill the strip's height.
    ASSERT_TRUE(waitUntil([&] {
        // The tiles are 270 wide with no space between, which puts the tenth at 9 * 270 = 2430.
        // Until the layout has run, the positions and heights mean nothing.
        return files[0]->isVisible() && files[0]->height() == strip->height() && files[9]->x() == 9 * 270;
    }));
    EXPECT_EQ(strip->height(), TvSendPage::receivedHeight);
    ASSERT_EQ(tv.page()->deviceTiles().size(), 1);
    QScrollArea* devices = nullptr;
    for (QWidget* p = tv.page()->deviceTiles()[0]->parentWidget(); p && !devices; p = p->parentWidget())
        devices = qobject_cast<QScrollArea*>(p);
    ASSERT_TRUE(devices);
    EXPECT_EQ(devices->height(), TvSendPage::devicesHeight);
    // Ten tiles of 270 pixels are wider than the window: the page keeps its width and the strip
    // scrolls to the tile the remote reaches.
    EXPECT_LE(tv.page()->width(), 1280);
    files[0]->setFocus();
    for (int i = 1; i < files.size(); ++i) {
        // The key goes to whichever widget has the focus, so each press starts from where the last
        // one led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        ASSERT_TRUE(files[i]->hasFocus()) << i;
    }
    // Puts the last tile into the viewport's coordinates. Lying wholly inside proves that the
    // strip has scrolled, as the tile starts at 2430 and the window is 1280 wide.
    const QRect shown(files.last()->mapTo(strip->viewport(), QPoint()), files.last()->size());
    EXPECT_TRUE(strip->viewport()->rect().contains(shown));
}

// The file is removed after the page is built. Its tile is still there, since the strip is made
// from the sessions, and the tap is what finds the file missing.
TEST(TvSendTest, AReceivedFileThatIsGoneIsNotSelected)
{
    SendTv tv;
    ASSERT_TRUE(QFile::remove(tv.saved));
    tv.page()->receivedTiles()[0]->activate();
    ASSERT_TRUE(waitUntil([&] { return tv.notice() == "Message is no longer available."; }));
    EXPECT_TRUE(tv.app->shell()->selection().isEmpty());
}

TEST(TvSendTest, MediaFromTheTelevisionsLibrary)
{
    // An answer left out is not registered with the native side. `import` also tells whether the
    // dialog is expected to open, and an empty `notice` means that none is awaited.
    struct Case {
        const char* name;
        std::optional<MethodResult> list;
        std::optional<MethodResult> import;
        const char* notice;
        std::optional<TransferSource> selected;
    };
    // The imported name holds a slash, which must not reach the selection as it is; the expected
    // name goes through the same sanitizeFileName as the page's. An import that answers with
    // nothing is passed over in silence, while one without a path or with an error shows the
    // failure notice.
    const Case cases[] = {
        {"no native side", std::nullopt, std::nullopt, "Failed", std::nullopt},
        {"an empty library", MethodResult::success(EncodableList{}), std::nullopt,
         "No photos, videos or music found on this TV.", std::nullopt},
        {"no list at all", MethodResult::success({}), std::nullopt, "No photos, videos or music found on this TV.",
         std::nullopt},
        {"imported", MethodResult::success(EncodableList{testing::encodableMap({{"id", 7}, {"name", "Beach.jpg"}})}),
         MethodResult::success(testing::encodableMap({{"path", "/cache/7.jpg"}, {"name", "Beach/..jpg"}, {"mime", "image/jpeg"}})), "",
         TransferSource("/cache/7.jpg", sanitizeFileName("Beach/..jpg"), QStringLiteral("image/jpeg"))},
        {"nothing imported", MethodResult::success(EncodableList{testing::encodableMap({{"id", 7}, {"name", "Beach.jpg"}})}),
         MethodResult::success({}), "", std::nullopt},
        {"an import without a path", MethodResult::success(EncodableList{testing::encodableMap({{"id", 7}, {"name", "Beach.jpg"}})}),
         MethodResult::success(testing::encodableMap({{"name", "Beach.jpg"}})), "Failed", std::nullopt},
        {"a failing import", MethodResult::success(EncodableList{testing::encodableMap({{"id", 7}, {"name", "Beach.jpg"}})}),
         MethodResult::error("io", "copy failed"), "Failed", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendTv tv;
        // The answers are put in place before the tile is activated, as the page asks for the list
        // straight away.
        if (c.list)
            tv.native->answers.insert("list", *c.list);
        if (c.import)
            tv.native->answers.insert("import", *c.import);
        tv.page()->mediaTile()->activate();
        if (c.import) {
            // The chooser opens with its first item focused; Select takes it.
            ASSERT_TRUE(waitUntil([&] {
                auto* a = qobject_cast<TvAction*>(QApplication::focusWidget());
                return a && a->label() == "Beach.jpg";
            }));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return tv.native->methods().contains("import"); }));
        }
        // Tests the first character, so "" takes the other branch. There is nothing to wait for in
        // that case, and a short pause gives an unwanted change time to show up.
        if (*c.notice)
            ASSERT_TRUE(waitUntil([&] { return tv.notice() == QString::fromUtf8(c.notice); }));
        else
            QTest::qWait(50);
        if (c.selected) {
            ASSERT_TRUE(waitUntil([&] { return tv.app->shell()->selection().size() == 1; }));
            const TransferSource& s = tv.app->shell()->selection()[0];
            EXPECT_EQ(s.path(), c.selected->path());
            EXPECT_EQ(s.relativePath(), c.selected->relativePath());
            EXPECT_EQ(s.mimeType(), c.selected->mimeType());
        } else {
            EXPECT_TRUE(tv.app->shell()->selection().isEmpty());
        }
        // The page sent the item's id and not its place in the list: the chosen tile has index 0,
        // the call carries 7.
        if (c.import)
            EXPECT_EQ(tv.native->calls.last().arguments, testing::encodableMap({{"id", 7}}));
    }
}

} // namespace
} // namespace tandelo
