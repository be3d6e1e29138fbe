/*
 * Tests the receive page at two levels. The first three tests call the free functions directly,
 * without a window. The others build a whole TvApp through InboxTv, feed it by publishing sessions
 * on the test engine or emitting peers from the test discovery service, and read the result from
 * the page's accessors. Waits stand where the page reacts through the event loop, and key presses
 * go to whichever widget has the focus.
 */
#include "tv/tv_inbox.h"

#include "core/widgets/text_label.h"
#include "features/devices/qr_view.h"
#include "features/transfer/transfer_test_support.h"
#include "tv/tv_action.h"
#include "tv/tv_shell.h"
#include "l10n/app_localizations.h"
#include "testing/async.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// Titles of different kinds show which states keep the kind's icon: a cancelled JPEG still has
// "image", while completed, failed and rejected ones have an icon of their own.
TEST(TvInboxTest, EachStateHasItsTextColourIconAndCancel)
{
    const auto texts = lookupAppLocalizations(QStringLiteral("en"));
    const AppTheme theme = AppTheme::dark();
    struct Case {
        S state;
        const char* title;
        const char* text;
        QColor color;
        const char* icon;
        bool cancellable;
    };
    const QColor cyan(0x22, 0xD3, 0xEE);
    const Case cases[] = {
        {S::queued, "a.mp4", "Queued", cyan, "movie", true},
        {S::pending, "a.txt", "Waiting for approval", cyan, "insert_drive_file", true},
        {S::transferring, "song.mp3", "", cyan, "music_note", true},
        {S::paused, "a.jpg", "Paused — reconnecting", cyan, "image", true},
        {S::completed, "a.jpg", "Completed", QColor(0x22, 0xC5, 0x5E), "check_circle", false},
        {S::failed, "a.jpg", "Failed", theme.colors().error, "error_outline", false},
        {S::cancelled, "a.jpg", "Cancelled", cyan, "image", false},
        {S::rejected, "a.jpg", "Rejected", QColor(0xFF, 0xB6, 0x8A), "block", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Texts are compared as UTF-8 because the paused one contains a dash outside Latin-1.
        const TvRowLook look = tvRowLook(c.state, QString::fromUtf8(c.title), *texts, theme);
        EXPECT_EQ(look.text, QString::fromUtf8(c.text));
        EXPECT_EQ(look.color, c.color);
        EXPECT_EQ(look.icon, QString::fromLatin1(c.icon));
        EXPECT_EQ(look.cancellable, c.cancellable);
    }
}

TEST(TvInboxTest, PercentagesRoundHalvesAway)
{
    // The pairs sit on either side of a rounding step: 0.004 stays at 0% and 0.005 already gives
    // 1%.
    const std::pair<double, const char*> cases[] = {{0, "0%"}, {0.004, "0%"}, {0.005, "1%"}, {0.5, "50%"}, {0.995, "100%"}, {1, "100%"}};
    for (const auto& [p, text] : cases)
        EXPECT_EQ(tvPercent(p), QString::fromLatin1(text)) << p;
}

TEST(TvInboxTest, TheRecentStripHoldsTheTenNewestMediaStillOnDisk)
{
    QTemporaryDir tmp;
    QList<TransferSession> sessions;
    // Twelve pictures are listed from p12 down to p1. Without p11, which is never written, eleven
    // remain, so the limit of ten drops p1.
    for (int i = 12; i >= 1; --i) {
        const QString path = tmp.filePath(QStringLiteral("p%1.jpg").arg(i));
        if (i != 11) // deleted since
            QFile(path).open(QIODevice::WriteOnly);
        sessions << session(QStringLiteral("s%1").arg(i), D::receive, S::completed,
                            {file(QStringLiteral("p%1.jpg").arg(i), 1)}, {}, 1, 0, {path});
    }
    // The text file exists and stands first in the list, so only its kind can keep it out.
    const QString doc = tmp.filePath("notes.txt");
    QFile(doc).open(QIODevice::WriteOnly);
    sessions.prepend(session("doc", D::receive, S::completed, {file("notes.txt", 1)}, {}, 1, 0, {doc}));
    QStringList names;
    for (const TvFile& f : tvRecentMedia(sessions))
        names << f.entry.name();
    EXPECT_EQ(names, (QStringList{"p12.jpg", "p10.jpg", "p9.jpg", "p8.jpg", "p7.jpg", "p6.jpg", "p5.jpg", "p4.jpg",
                                  "p3.jpg", "p2.jpg"}));
}

// The window and everything in it belong to h, which is declared after setup and link and is
// therefore destroyed before them. app is a plain pointer to a child of that window.
struct InboxTv {
    testing::DeviceSetup setup;
    MessengerLink link;
    std::unique_ptr<testing::ScreenHarness> h;
    TvApp* app = nullptr;
    explicit InboxTv(bool withSelf = true)
    {
        // The identity has to be taken away before options() is called, since the harness is built
        // from its result.
        if (!withSelf) {
            setup.self.reset();
            setup.identityError = QStringLiteral("keyring locked");
        }
        h = std::make_unique<testing::ScreenHarness>(setup.options(), QStringLiteral("en"), 1280, 720);
        app = new TvApp(h->ctx(), link.application(), {}, h->window.get());
        app->setGeometry(0, 0, 1280, 720);
        h->showActive();
        // Later key presses are sent to the focused widget, so the fixture is ready only when the
        // first tab has the focus.
        EXPECT_TRUE(waitUntil([&] { return app->shell()->tab(TvSection::receive)->hasFocus(); }));
    }
    // Looked up anew on each call; null when the shell shows another section.
    TvInbox* inbox() const { return qobject_cast<TvInbox*>(app->shell()->sectionPage()); }
};

TEST(TvInboxTest, RowsFollowTheIncomingTransfers)
{
    InboxTv tv;
    ASSERT_TRUE(tv.inbox());
    EXPECT_EQ(tv.inbox()->emptyText()->text(), "No received files");
    EXPECT_TRUE(tv.inbox()->qr());
    // Four sessions give three rows, because the outgoing one is left out. 995 of 1000 bytes is
    // 0.995, which the label rounds to 100% while the byte count stays exact.
    tv.setup.engine->publish({
        session("run", D::receive, S::transferring, {file("film.mp4", 1000)}, {}, 995),
        session("out", D::send, S::transferring, {file("sent.mp4", 1000)}, {}, 10),
        session("bad", D::receive, S::failed, {file("a.pdf", 10)}, {}, 0, 0, {}, QStringLiteral("Disk full")),
        session("none", D::receive, S::completed, {}, {"Empty folder"}),
    });
    ASSERT_TRUE(waitUntil([&] { return tv.inbox()->rows().size() == 3; }));
    const QList<TvTransferRow*> rows = tv.inbox()->rows();
    EXPECT_FALSE(tv.inbox()->emptyText());
    EXPECT_EQ(rows[0]->stateLabel()->text(), "100%");
    EXPECT_EQ(rows[0]->bytesLabel()->text(), "995 / 1000 B");
    // isHidden() reports the label's own setting and does not depend on whether its parents are on
    // screen.
    EXPECT_FALSE(rows[1]->errorLabel()->isHidden());
    EXPECT_EQ(rows[1]->errorLabel()->text(), "Disk full");
    EXPECT_TRUE(rows[1]->cancelButton()->isHidden());
    // This session has no files, so the title falls back to the peer's alias.
    EXPECT_EQ(rows[2]->titleLabel()->text(), "Alice's laptop");
    // Progress updates the row in place.
    tv.setup.engine->publish({session("run", D::receive, S::transferring, {file("film.mp4", 1000)}, {}, 500)});
    ASSERT_TRUE(waitUntil([&] { return tv.inbox()->rows().size() == 1; }));
    // The same pointer shows that the row was kept for its id and not built again. The other two
    // transfers are gone from the list, so the old pointers to their rows must not be used from
    // here on.
    EXPECT_EQ(tv.inbox()->rows()[0], rows[0]);
    EXPECT_EQ(rows[0]->stateLabel()->text(), "50%");
    rows[0]->cancelButton()->click();
    // The click starts a detached request, hence the wait. Comparing the whole list also shows
    // that the engine received no other call.
    ASSERT_TRUE(waitUntil([&] { return tv.setup.engine->calls == QStringList{"cancel run"}; }));
}

TEST(TvInboxTest, ANearbyDeviceLeadsToSendWithTheSelectionUnchanged)
{
    InboxTv tv;
    ASSERT_TRUE(tv.inbox());
    EXPECT_EQ(tv.inbox()->scanningText()->text(), "Looking for devices nearby…");
    const QList<TransferSource> chosen{TransferSource(QStringLiteral("/tmp/a.jpg"), QStringLiteral("a.jpg"))};
    tv.app->shell()->setSelection(chosen);
    tv.setup.discovery->list = {testing::discovered(QStringLiteral("Maya's laptop"), QStringLiteral("c4"))};
    // The page is connected to this signal in the same thread, so the tiles are in place when emit
    // returns and no wait is needed.
    emit tv.setup.discovery->peers(tv.setup.discovery->list);
    ASSERT_EQ(tv.inbox()->nearby().size(), 1);
    TvAction* tile = tv.inbox()->nearby()[0];
    EXPECT_EQ(tile->label(), "Maya's laptop");
    EXPECT_EQ(tile->subtitle(), QStringLiteral("windows"));
    // Down from the tabs reaches it (nothing else in the section can act), and Select goes to Send.
    ASSERT_TRUE(waitUntil([&] { return tile->isVisible(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(tile->hasFocus());
    QTest::keyClick(tile, Qt::Key_Return);
    EXPECT_EQ(tv.app->shell()->section(), TvSection::send);
    // Choosing a device only changes the section; the file selected beforehand must still be
    // there.
    EXPECT_EQ(tv.app->shell()->selection().size(), 1);
    EXPECT_EQ(tv.app->shell()->selection()[0].path(), "/tmp/a.jpg");
}

// The nearest list that scrolls `w`, and whether `w` is wholly inside what that list shows.
QScrollArea* areaOf(QWidget* w)
{
    // The search starts at the parent and stops at the first match, so for a tile it finds the
    // strip and not the page's scroll area around it.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            return area;
    return nullptr;
}

bool shownIn(QWidget* w, QScrollArea* area)
{
    // The position is taken relative to the viewport: a tile scrolled out to the left has a
    // negative x, and one cut off at either edge fails as well.
    return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint()), w->size()));
}

TEST(TvInboxTest, TheNearbyStripScrollsWithTheRemoteAndGrowsWithTheText)
{
    InboxTv tv;
    for (int i = 0; i < 8; ++i)
        tv.setup.discovery->list << testing::discovered(QStringLiteral("Device %1").arg(i), QStringLiteral("d%1").arg(i));
    emit tv.setup.discovery->peers(tv.setup.discovery->list);
    ASSERT_EQ(tv.inbox()->nearby().size(), 8);
    QList<TvAction*> tiles = tv.inbox()->nearby();
    QScrollArea* strip = areaOf(tiles[0]);
    ASSERT_TRUE(strip);
    // Once laid out, the tiles fill the strip's height.
    ASSERT_TRUE(waitUntil([&] {
        // The eighth tile at 7 * 320 = 2240 shows that the tiles stand side by side without gaps.
        return tiles[0]->isVisible() && tiles[0]->height() == strip->height() && tiles[7]->x() == 7 * 320;
    }));
    EXPECT_EQ(strip->height(), 104);
    // Eight tiles do not fit in 1280 pixels: the strip, not the page, moves sideways with the focus.
    QWidget* heading = tv.inbox()->findChild<QScrollArea*>()->widget();
    // The left edge of the page's content is noted before the focus moves and must be the same
    // afterwards.
    const int pageLeft = heading->mapTo(tv.app, QPoint()).x();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(tiles[0]->hasFocus());
    for (int i = 1; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        ASSERT_TRUE(tiles[i]->hasFocus()) << i;
        EXPECT_TRUE(shownIn(tiles[i], strip)) << i;
    }
    // The last tile ends at 8 * 320 = 2560. To show it in at most 1280 pixels the strip must
    // scroll by at least 1280, well past the first tile.
    EXPECT_FALSE(shownIn(tiles[0], strip));
    EXPECT_EQ(heading->mapTo(tv.app, QPoint()).x(), pageLeft);

    tv.h->desktop->setTextScale(1.5);
    // 104 * 1.5 = 156; the strip follows the new text scale without the page being rebuilt.
    EXPECT_TRUE(waitUntil([&] { return strip->height() == 156; })) << strip->height();
}

TEST(TvInboxTest, WithoutAnIdentityThereIsNoQrCode)
{
    InboxTv tv(false);
    ASSERT_TRUE(tv.inbox());
    // The page still opens without an identity; only the code is left out, and the shell's alias
    // label gives the reason.
    EXPECT_FALSE(tv.inbox()->qr());
    EXPECT_EQ(tv.app->shell()->aliasLabel()->text(), "Secure identity unavailable");
}

} // namespace
} // namespace tandelo
