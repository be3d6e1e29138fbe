/*
 * Tests the history on three levels: the filter functions on a fixed table of sessions, the page
 * with its chips and a recording engine, and the folder card with an opener that cannot start.
 * Chip clicks are checked at once because they redraw directly, whereas published sessions and the
 * opener's failure are awaited with waitUntil. The helpers build minimal sessions that differ in
 * id, direction, state and minute, and the results are compared as lists of ids.
 */
#include "features/history/history_page.h"

#include "core/widgets/furniture.h"
#include "data/received_folder_opener.h"
#include "core/widgets/transfer_tile.h"
#include "core/widgets/widgets_test_support.h"
#include "features/transfer/transfer_test_support.h"
#include "testing/async.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// A negative minute stands for a session without a time and gives an invalid QDateTime. Other
// values must stay in 0 to 59.
QDateTime at(int minute)
{
    return minute < 0 ? QDateTime() : QDateTime(QDate(2026, 12, 31), QTime(9, minute));
}

TransferSession entry(const char* id, D d, S s, int minute)
{
    return session(QString::fromLatin1(id), d, s, {file(QStringLiteral("a.txt"), 1)}, {}, 0, 0, {}, std::nullopt,
                   at(minute));
}

QStringList ids(const QList<TransferSession>& list)
{
    QStringList out;
    for (const auto& s : list)
        out << s.id();
    return out;
}

TEST(HistoryPageTest, FiltersByDirectionAndStatus)
{
    const QList<TransferSession> all{
        entry("q", D::send, S::queued, 1),          entry("p", D::receive, S::pending, 2),
        entry("t", D::send, S::transferring, 3),    entry("z", D::send, S::paused, 4),
        entry("c", D::receive, S::completed, 5),    entry("f", D::send, S::failed, 6),
        entry("x", D::receive, S::cancelled, 7),    entry("r", D::send, S::rejected, 8),
        entry("untimed", D::receive, S::completed, -1),
    };
    struct Case {
        std::optional<D> direction;
        HistoryStatus status;
        QStringList shown;
    };
    // Minutes rise from 1 for "q" to 8 for "r", so newest first reverses the table and leaves
    // "untimed" last. The last row has no match: the one completed transfer with a time and the
    // untimed one are both incoming.
    const Case cases[] = {
        {std::nullopt, HistoryStatus::all, {"r", "x", "f", "c", "z", "t", "p", "q", "untimed"}},
        {std::nullopt, HistoryStatus::active, {"z", "t", "p", "q"}},
        {std::nullopt, HistoryStatus::failed, {"r", "x", "f"}},
        {std::nullopt, HistoryStatus::completed, {"c", "untimed"}},
        {D::receive, HistoryStatus::all, {"x", "c", "p", "untimed"}},
        {D::send, HistoryStatus::completed, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(historyEntries(all, c.direction, c.status)), c.shown);
    // With no save folder, downloads wins over the received folder.
    EXPECT_EQ(receivedFolderOf(std::nullopt, QStringLiteral("/d"), QStringLiteral("/r")), "/d");
    EXPECT_FALSE(receivedFolderOf(std::nullopt, std::nullopt, std::nullopt));
}

TEST(HistoryPageTest, ChipsNarrowTheListAndTheListFollowsTheEngine)
{
    auto engine = std::make_shared<testing::RecordingEngine>();
    // The table is filled before the page is built, because the page reads the current sessions in
    // its constructor.
    engine->table = {entry("c", D::receive, S::completed, 5), entry("o", D::send, S::completed, 4)};
    testing::ScreenHarness h(testing::withEngine(engine));
    HistoryPage page(h.ctx());
    // No folder known: the page starts with the chips.
    EXPECT_FALSE(page.folderCard());
    // No wait is needed, since the constructor ends with a direct sync().
    EXPECT_EQ(page.tiles().size(), 2);
    ASSERT_EQ(page.directionChips().size(), 3);
    ASSERT_EQ(page.statusChips().size(), 4);
    EXPECT_TRUE(page.directionChips()[0]->isChecked());
    page.directionChips()[2]->click(); // outgoing
    page.statusChips()[3]->click();    // failed
    // "c" fails the direction filter and "o" is outgoing but completed, so nothing passes both.
    EXPECT_TRUE(page.shown().isEmpty());
    EXPECT_TRUE(page.emptyState()->isVisibleTo(&page));
    // Its own chip does not switch it off.
    page.statusChips()[3]->click();
    EXPECT_TRUE(page.statusChips()[3]->isChecked());
    EXPECT_EQ(page.statusFilter(), HistoryStatus::failed);
    // This resets the status alone. The direction is still outgoing, which keeps "o" and drops
    // "c".
    page.statusChips()[0]->click();
    EXPECT_EQ(ids(page.shown()), QStringList{"o"});
    // Cleared from the settings: the list follows at once.
    TransferTile* kept = page.tiles().first();
    // "n" at minute 9 goes ahead of "o" at minute 4, so the existing tile of "o" moves from first
    // to last place.
    engine->publish({entry("o", D::send, S::completed, 4), entry("n", D::send, S::failed, 9)});
    ASSERT_TRUE(waitUntil([&] { return page.tiles().size() == 2; }));
    EXPECT_EQ(page.tiles().last(), kept); // rows are kept by key
    engine->publish({});
    ASSERT_TRUE(waitUntil([&] { return page.tiles().isEmpty(); }));
    EXPECT_TRUE(page.emptyState()->isVisibleTo(&page));
}

TEST(HistoryPageTest, TheFolderCardOpensTheFolderAndReportsAFailure)
{
    QTemporaryDir dir;
    AppControllerOptions o;
    // Just the path is set here; the folder does not exist until the click, which the last check
    // relies on.
    o.receivedDirectory = dir.filePath(QStringLiteral("Tandelo"));
    const QString before = ReceivedFolderOpener::program();
    ReceivedFolderOpener::setProgram(dir.filePath(QStringLiteral("no-such-opener")));
    testing::ScreenHarness h(o);
    h.showActive();
    HistoryPage page(h.ctx());
    // The page is on the stack but gets a parent. Being declared after h, it is destroyed first
    // and detaches from the window, so the window does not delete it too.
    page.setParent(h.window.get());
    ASSERT_TRUE(page.folderCard());
    ASSERT_TRUE(page.openFolderButton());
    page.openFolderButton()->click();
    // The failure arrives through the coroutine, possibly after click() has returned.
    EXPECT_TRUE(waitUntil([&] { return h.ctx().snackBars().currentText() == "Could not open the folder."; }));
    ReceivedFolderOpener::setProgram(before);
    // The folder was made on the way.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Tandelo"))).isDir());
}

} // namespace
} // namespace tandelo
