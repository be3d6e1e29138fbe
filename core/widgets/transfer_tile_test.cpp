/*
 * Checks what a transfer tile shows and does, in two layers. Some tests call describeTransfer
 * directly with made-up sessions and compare the plain view it returns: labels, icons, buttons,
 * figures and cleaned names. Others build real TransferTile widgets in a ScreenHarness, click
 * their buttons and look at what reached the RecordingEngine, the navigator or the snack bars.
 * Tiles redraw on the event loop, so a test that calls setSession has to process events before it
 * reads the widget again. One test needs no tile at all and covers cleanUpWhenTransferEnds.
 */
#include "core/widgets/transfer_tile.h"

#include "core/widgets/keyed_rows.h"
#include "core/widgets/widgets_test_support.h"
#include "l10n/app_localizations.h"
#include "testing/async.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace tandelo {
namespace {

using namespace testing;
using S = TransferState;
using D = TransferDirection;

// Runs a table of sessions through describeTransfer. Read side by side, the rows give the rules:
// pause is offered for a queued or paused send if the engine can pause, and cancel stays on offer
// until the transfer has ended.
TEST(TransferTileTest, WhatEachStateShows)
{
    RecordingEngine engine;
    UnavailableTransferEngine inert;
    const auto en = lookupAppLocalizations(u"en");
    // A paused send with this id reads "Paused", while id "d", which is not in the set, reads
    // "Paused — reconnecting". The incoming session with the id "held" reads as reconnecting too,
    // so being held counts for sends only.
    engine.held.insert(QStringLiteral("held"));
    const QList<FileEntry> one{file(QStringLiteral("photo.jpg"), 2048)};
    struct Case {
        const char* what;
        TransferSession session;
        TransferEngine* engine;
        bool pause, cancel;
        const char* label;
        StatusTone tone;
        const char* icon;
    };
    const Case cases[] = {
        {"queued send", session("a", D::send, S::queued, one), &engine, true, true, "Queued", StatusTone::active, "north_east"},
        {"pending send", session("b", D::send, S::pending, one), &engine, false, true, "Waiting for approval", StatusTone::active, "north_east"},
        {"pending receive", session("c", D::receive, S::pending, one), &engine, false, true, "Waiting for approval", StatusTone::active, "south_west"},
        {"held send", session("held", D::send, S::paused, one), &engine, true, true, "Paused", StatusTone::active, "north_east"},
        {"reconnecting send", session("d", D::send, S::paused, one), &engine, true, true, "Paused — reconnecting", StatusTone::active, "north_east"},
        {"paused receive", session("held", D::receive, S::paused, one), &engine, false, true, "Paused — reconnecting", StatusTone::active, "south_west"},
        {"inert engine", session("held", D::send, S::transferring, one), &inert, false, true, "Transferring", StatusTone::active, "north_east"},
        {"cancelled", session("e", D::send, S::cancelled, one), &engine, false, false, "Cancelled", StatusTone::active, "north_east"},
        {"completed", session("f", D::receive, S::completed, one), &engine, false, false, "Completed", StatusTone::completed, "check_circle_outline"},
        {"failed", session("g", D::send, S::failed, one, {}, 0, 0, {}, QStringLiteral("ProbeException: unreachable")), &engine, false, false, "Failed", StatusTone::failed, "error_outline"},
        {"rejected", session("h", D::send, S::rejected, one), &engine, false, false, "Rejected", StatusTone::rejected, "block"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TransferTileView v = describeTransfer(c.session, c.engine, true, *en, QStringLiteral("en"));
        EXPECT_EQ(v.pause, c.pause);
        EXPECT_EQ(v.cancel, c.cancel);
        EXPECT_EQ(v.stateLabel.toStdString(), c.label);
        EXPECT_EQ(v.tone, c.tone);
        EXPECT_EQ(v.statusIcon.toStdString(), c.icon);
        // An error text is expected with the failed tone and with no other, so a cancelled or
        // rejected transfer must not carry one.
        EXPECT_EQ(v.error.has_value(), c.tone == StatusTone::failed);
    }
}

TEST(TransferTileTest, TitlesProgressAndMessages)
{
    RecordingEngine engine;
    const auto en = lookupAppLocalizations(u"en");
    const QString msg = QString::fromLatin1(kMessageMediaType);
    // 4 MiB in total. With 1048576 bytes done below, that is 25%; at 524288 bytes a second the
    // 3145728 bytes left take 6 seconds, hence "00:06".
    const QList<FileEntry> big{file(QStringLiteral("movie.mkv"), 4 * 1048576)};

    // Only a folder: the folder badge, its name, no files counted.
    const auto folder = describeTransfer(session("a", D::receive, S::completed, {}, {QStringLiteral("Holiday")}), &engine,
                                         true, *en, QStringLiteral("en"));
    EXPECT_TRUE(folder.folderBadge);
    EXPECT_EQ(folder.title, QStringLiteral("Holiday"));
    // U+2068 and U+2069 isolate the peer's name, so a right-to-left alias cannot reorder the count
    // and date after it. The 0 is the file count, and the date is the fixed one that session()
    // fills in.
    EXPECT_EQ(folder.subtitle, QChar(0x2068) + QStringLiteral("Alice's laptop") + QChar(0x2069) + QStringLiteral(" · 0 · Dec 31, 2026"));

    struct Rate {
        double rate;
        bool shown;
    };
    // Zero, NaN and negative rates give no usable estimate, so speed and time left must vanish
    // together while the percentage stays. NaN needs its own row because comparisons with it are
    // false: a guard written as rate <= 0 would let it through.
    for (const Rate& r : {Rate{0, false}, Rate{std::nan(""), false}, Rate{-3, false}, Rate{524288, true}}) {
        SCOPED_TRACE(r.rate);
        const auto v = describeTransfer(session("b", D::send, S::transferring, big, {}, 1048576, r.rate), &engine,
                                        false, *en, QStringLiteral("en"));
        EXPECT_TRUE(v.progressShown);
        EXPECT_EQ(v.figures, QStringLiteral("25% · 1.0 MiB / 4.0 MiB"));
        EXPECT_EQ(v.rate.has_value(), r.shown);
        EXPECT_EQ(v.remaining.has_value(), r.shown);
        if (r.shown) {
            EXPECT_EQ(*v.rate, QStringLiteral("512.0 KiB/s"));
            EXPECT_EQ(*v.remaining, QStringLiteral("00:06"));
        }
    }

    struct Message {
        const char* what;
        TransferSession session;
        bool read;
    };
    // The rows after the first each lack something the read button needs: an incoming direction, a
    // small enough size, a saved path or the message media type. 65537 bytes is one more than 64
    // KiB.
    const Message messages[] = {
        {"received", session("m", D::receive, S::completed, {file("message.txt", 12, msg)}, {}, 12, 0, {"/tmp/m.txt"}), true},
        {"sent", session("m", D::send, S::completed, {file("message.txt", 12, msg)}, {}, 12, 0, {"/tmp/m.txt"}), false},
        {"too large", session("m", D::receive, S::completed, {file("message.txt", 65537, msg)}, {}, 65537, 0, {"/tmp/m.txt"}), false},
        {"not saved", session("m", D::receive, S::completed, {file("message.txt", 12, msg)}), false},
        {"plain file", session("m", D::receive, S::completed, {file("message.txt", 12)}, {}, 12, 0, {"/tmp/m.txt"}), false},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.what);
        // The read button does not depend on the saved-path flag.
        EXPECT_EQ(describeTransfer(m.session, &engine, false, *en, QStringLiteral("en")).readMessage, m.read);
    }
}

TEST(TransferTileTest, NamesThatPeersChoseAreCleanedAndBounded)
{
    const auto en = lookupAppLocalizations(u"en");
    // A line break, U+202E, which overrides the text direction, and a bell character, followed by
    // 10000 letters: 10006 UTF-16 units in all. The string serves as both device alias and file
    // name, so it can reach the subtitle as well as the title.
    const QString evil = QStringLiteral("a\nb\u202Ec\u0007") + QString(10000, QLatin1Char('x'));
    // Built by hand because session() always uses the default peer alias.
    TransferSession s(QStringLiteral("e"), D::receive, testing::peerDevice(evil),
                      TransferManifest({testing::file(evil, 1)}, {}), S::pending, 0, 0, std::nullopt, {},
                      QDateTime::currentDateTime());
    // The engine may be null: a transfer can be described without one.
    const TransferTileView v = describeTransfer(s, nullptr, true, *en, QStringLiteral("en"));
    for (const QString& text : {v.title, v.subtitle}) {
        // The bound is for the whole line, cleaned name and surrounding text together, far below
        // the 10006 units that went in.
        EXPECT_LT(text.size(), 700);
        EXPECT_FALSE(text.contains(QLatin1Char('\n')) || text.contains(QChar(0x202E)) || text.contains(QChar(7)));
    }
}

TEST(TransferTileTest, ButtonsActOnTheEngine)
{
    ScreenHarness h;
    RecordingEngine engine;
    const QList<FileEntry> one{file(QStringLiteral("a.zip"), 100)};
    TransferTile tile(h.ctx(), session("s1", D::send, S::transferring, one, {}, 10, 5), &engine, false, h.window.get());
    ASSERT_TRUE(tile.pauseButton()->isVisibleTo(&tile));
    EXPECT_EQ(tile.pauseButton()->button()->accessibleName(), QStringLiteral("Pause"));
    // The engine's coroutine starts inside the click, so the call is on record without processing
    // events. It also adds s1 to engine.held, which the Resume step relies on.
    tile.pauseButton()->button()->click();
    EXPECT_EQ(engine.calls, QStringList{"pause s1"});
    // The held session comes back paused: the control offers Resume.
    tile.setSession(session("s1", D::send, S::paused, one, {}, 10, 0));
    // setSession only asks for a redraw; without this turn of the event loop the button would
    // still be named Pause.
    QCoreApplication::processEvents();
    EXPECT_EQ(tile.pauseButton()->button()->accessibleName(), QStringLiteral("Resume"));
    tile.pauseButton()->button()->click();
    tile.cancelButton()->click();
    EXPECT_EQ(engine.calls, (QStringList{"pause s1", "resume s1", "cancel s1"}));
    EXPECT_EQ(tile.cancelButton()->accessibleName(), QStringLiteral("Cancel"));
}

TEST(TransferTileTest, SnapshotsOfOneTurnRedrawOnce)
{
    ScreenHarness h;
    RecordingEngine engine;
    const QList<FileEntry> one{file(QStringLiteral("big.iso"), 1000)};
    TransferTile tile(h.ctx(), session("s", D::send, S::transferring, one, {}, 0, 10), &engine, false, h.window.get());
    // Building the tile may already have drawn it, so the test counts from here and not from zero.
    const int before = tile.syncs();
    for (int bytes = 100; bytes <= 500; bytes += 100)
        tile.setSession(session("s", D::send, S::transferring, one, {}, bytes, 10));
    EXPECT_EQ(tile.syncs(), before); // nothing yet: the redraw waits for the turn to end
    QCoreApplication::processEvents();
    EXPECT_EQ(tile.syncs(), before + 1);
    // 500 of 1000 bytes: the single redraw shows the last of the five snapshots, and the four
    // before it are never drawn.
    EXPECT_TRUE(tile.view().figures.startsWith(QStringLiteral("50%")));
    // An unchanged snapshot asks for nothing.
    tile.setSession(tile.session());
    QCoreApplication::processEvents();
    EXPECT_EQ(tile.syncs(), before + 1);
}

// The clean-up of a transfer's temporary files runs once: when the engine's stream ends before
// the transfer does, at once for an engine whose stream is over, and not again when an engine
// goes after the transfer ended.
TEST(TransferTileTest, CleanUpRunsOnceWhenTheTransferOrItsStreamEnds)
{
    const QList<FileEntry> one{file(QStringLiteral("photo.jpg"), 10)};
    int runs = 0;
    {
        RecordingEngine engine;
        engine.table = {session(QStringLiteral("t1"), D::send, S::transferring, one)};
        cleanUpWhenTransferEnds(engine, QStringLiteral("t1"), [&runs] { ++runs; });
        EXPECT_EQ(runs, 0);
        // t1 is still transferring in the table, so it is the end of the stream that triggers this
        // run.
        emit engine.sessionsEnded();
        EXPECT_EQ(runs, 1);
        QCoreApplication::processEvents();
    }
    // The engine was destroyed with the block. Neither its destruction nor anything the event loop
    // delivered before it may run the clean-up again.
    EXPECT_EQ(runs, 1);
    UnavailableTransferEngine inert;
    // No events are processed before the check, so the callback must run inside this call.
    cleanUpWhenTransferEnds(inert, QStringLiteral("t2"), [&runs] { ++runs; });
    EXPECT_EQ(runs, 2);
    {
        RecordingEngine engine;
        cleanUpWhenTransferEnds(engine, QStringLiteral("t3"), [&runs] { ++runs; });
        // The table was empty when the clean-up was registered; t3 first appears here, already
        // rejected, and rejection counts as an end.
        engine.publish({session(QStringLiteral("t3"), D::send, S::rejected, one)});
        EXPECT_EQ(runs, 3);
    }
    EXPECT_EQ(runs, 3);
}

// Writes files for the ways a received message can turn out, clicks the read button and expects
// either a dialog with the text or a notice. The session claims 12 bytes and the message type in
// every case, so the button is offered each time and the outcome hangs on what is found on disk.
TEST(TransferTileTest, ReadingAMessageThatIsGoneOrGrownGivesANotice)
{
    QTemporaryDir dir;
    // Returns the full path. The file is flushed and closed when f goes out of scope, before a
    // tile reads it.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString ok = write(QStringLiteral("ok.txt"), "Hello <b>there</b> \xc3\xa9");
    // One byte over 64 KiB although the session says 12, so the size has to be checked on the file
    // itself.
    const QString grown = write(QStringLiteral("grown.txt"), QByteArray(65537, 'x'));
    // 0xFF never occurs in valid UTF-8, so this must end in the notice and not in a dialog with
    // replacement characters.
    const QString invalid = write(QStringLiteral("bad.txt"), "\xff\xfe\x00 not utf-8");
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    // The link leads to the readable ok.txt and is still refused: a saved path that is a symbolic
    // link is not followed.
    QFile::link(ok, link);
    struct Case {
        QString path;
        bool dialog;
    };
    const QString deleted = dir.filePath(QStringLiteral("deleted.txt"));
    const QString folder = dir.path();
    const std::vector<Case> cases{{ok, true}, {grown, false}, {invalid, false}, {link, false}, {deleted, false}, {folder, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A new harness for each case, so a notice or dialog left by one cannot satisfy the wait
        // of the next.
        ScreenHarness h;
        h.showActive();
        RecordingEngine engine;
        TransferTile tile(h.ctx(), session("m", D::receive, S::completed, {file("m.txt", 12, kMessageMediaType)}, {}, 12,
                                           0, {c.path}),
                          &engine, true, h.window.get());
        ASSERT_TRUE(tile.readMessageButton()->isVisibleTo(&tile));
        tile.readMessageButton()->click();
        // The result may come after the click has returned, so the test waits for whichever of the
        // two appears.
        ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().depth() > 0 || h.ctx().snackBars().current(); }));
        if (c.dialog) {
            EXPECT_EQ(h.ctx().snackBars().current(), nullptr);
            auto* body = h.ctx().navigator().top()->findChild<QLabel*>();
            ASSERT_NE(body, nullptr);
            // As plain text, the <b> tags in the message appear as characters and are not taken as
            // markup.
            EXPECT_EQ(body->textFormat(), Qt::PlainText);
            for (auto* b : h.ctx().navigator().top()->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Copy"))
                    b->click();
            // The harness collects copied text here. The tags and the two-byte é must come through
            // unchanged.
            EXPECT_EQ(h.copied, QStringList{QString::fromUtf8("Hello <b>there</b> \xc3\xa9")});
            EXPECT_EQ(h.ctx().navigator().depth(), 1); // copying leaves it open
        } else {
            EXPECT_EQ(h.ctx().navigator().depth(), 0);
            EXPECT_EQ(h.ctx().snackBars().currentText(), QStringLiteral("Message is no longer available."));
        }
    }
}

TEST(TransferTileTest, ProgressTicksNeverRebuildRows)
{
    ScreenHarness h(QStringLiteral("en"), 800, 900);
    RecordingEngine engine;
    auto* column = new QWidget(h.window.get());
    auto* layout = new QVBoxLayout(column);
    // Rows are matched by session id. The second function makes a tile for an id not seen before;
    // the third hands a new snapshot to the existing tile, which is the path progress updates must
    // take.
    KeyedRows<TransferSession, TransferTile> rows(
        layout, {[](const TransferSession& s) { return s.id(); },
                 [&](const TransferSession& s) { return new TransferTile(h.ctx(), s, &engine, true, column); },
                 [](TransferTile* t, const TransferSession& s) { t->setSession(s); }});
    QList<TransferSession> table;
    // Rows s0 to s7 are moving and start at zero bytes; the other 192 are complete. Odd numbers
    // are sends, even ones receives.
    for (int i = 0; i < 200; ++i)
        table << session(QStringLiteral("s%1").arg(i), i % 2 ? D::send : D::receive,
                         i < 8 ? S::transferring : S::completed, {file(QStringLiteral("file%1.bin").arg(i), 1 << 20)},
                         {}, i < 8 ? 0 : 1 << 20);
    rows.reconcile(table);
    column->resize(760, 200 * 150);
    h.showActive();
    EXPECT_EQ(rows.created(), 200);
    const QList<TransferTile*> first = rows.rows();

    QElapsedTimer clock;
    qint64 busy = 0;
    int ticks = 0;
    for (int tick = 1; tick <= 20; ++tick) {
        for (int i = 0; i < 8; ++i)
            table[i] = table[i].copyWith({std::nullopt, qint64(tick) * 40000, 800000.0});
        clock.start();
        rows.reconcile(table);
        QCoreApplication::processEvents();
        // Read before the pause below, so only reconciling and event handling are measured.
        busy += clock.nsecsElapsed();
        ++ticks;
        // The condition is never true, which makes this a plain 50 ms pause.
        waitUntil([] { return false; }, std::chrono::milliseconds(50));
    }
    EXPECT_EQ(rows.created(), 200);
    EXPECT_EQ(rows.destroyed(), 0);
    // Comparing the pointers proves that these are the same widgets in the same order, not just
    // the same number of them.
    EXPECT_EQ(rows.rows(), first);
    // The last tick sets 20 * 40000 = 800000 of 1048576 bytes, which is 76.3%, shown as 76%.
    EXPECT_TRUE(rows.row(QStringLiteral("s3"))->view().figures.startsWith(QStringLiteral("76%")));
    // Nanoseconds divided by 1e6 give milliseconds. The figure is printed and not checked, so a
    // slow machine cannot fail the test over it.
    std::printf("event-loop time per tick with 200 tiles, 8 moving: %.3f ms\n", busy / 1e6 / ticks);

    // Reordering moves rows; removing one destroys only it.
    std::reverse(table.begin(), table.end());
    // After the reversal the last entry is s0, so that is the row destroyed, and s199 must come
    // first in the layout.
    table.removeLast();
    rows.reconcile(table);
    EXPECT_EQ(rows.created(), 200);
    EXPECT_EQ(rows.destroyed(), 1);
    EXPECT_EQ(layout->indexOf(rows.row(QStringLiteral("s199"))), 0);
}

} // namespace
} // namespace tandelo
