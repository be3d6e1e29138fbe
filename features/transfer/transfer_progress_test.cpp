/*
 * Tests the transfer progress dialog at two levels. The first group passes hand-built sessions to
 * describeProgress and savedFolder and compares the returned values, so it needs no window. The
 * second pushes a real TransferProgress onto a navigator and drives it by publishing session
 * tables through a recording engine. Publishing does not redraw on the spot, so these tests run
 * the event loop before they read the dialog. Sessions are matched by id, so a dialog follows
 * whatever the latest table holds under its id.
 */
#include "features/transfer/transfer_progress.h"

#include "core/widgets/file_visuals.h"
#include "core/widgets/navigator.h"
#include "core/widgets/thumbnails.h"
#include "core/widgets/transfer_tile.h"
#include "core/widgets/widgets_test_support.h"
#include "features/transfer/transfer_test_support.h"
#include "l10n/app_localizations.h"
#include "testing/async.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QProgressBar>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// The catalogue is created on first use and kept for the rest of the run, so the returned
// reference stays valid across tests.
const AppLocalizations& english()
{
    static const auto texts = lookupAppLocalizations(u"en");
    return *texts;
}

TEST(TransferProgressViewTest, TheDialogsEdgeCases)
{
    testing::RecordingEngine working;
    // The engine reports the session id "held" as held. That set alone separates the "held after
    // failures" row from the "paused, reconnecting" one, as both sessions are paused.
    working.held.insert(QStringLiteral("held"));
    UnavailableTransferEngine inert;
    // Three optional folders, then the flag for a folder picker. With that flag false no folder is
    // offered, as a later test shows.
    const ReceiveFolders folders{QStringLiteral("/home/u/Save"), QStringLiteral("/home/u/Downloads"),
                                 QStringLiteral("/home/u/Documents/Tandelo"), true};
    const QList<FileEntry> three{file(QStringLiteral("one.jpg"), 100), file(QStringLiteral("two.txt"), 100),
                                 file(QStringLiteral("three.txt"), 100)};
    struct Case {
        const char* what;
        TransferSession session;
        // A pointer, because the rows alternate between the recording engine and the inert one;
        // with the inert one a queued transfer can be cancelled but not paused.
        const TransferEngine* engine;
        bool animations;
        QString state, name;
        // Which actions are offered. A completed outgoing transfer leads to the history, while a
        // received one with a known folder offers that folder instead.
        bool pause, cancel, history;
        // The folder to open, or nullopt when none is offered.
        std::optional<QString> folder;
        ProgressVisual visual;
    };
    // Names show the first entry and how many follow: three files give "one.jpg  +2", while
    // "photos" with its own subfolder "photos/2026" stays "photos". The SaveMore row guards the
    // path comparison: "/home/u/SaveMore" begins with the text "/home/u/Save", so a bare prefix
    // test would report the wrong folder. The two "oc" rows differ in the animations flag alone,
    // which swaps the success mark for a still badge.
    const Case cases[] = {
        {"three files outgoing", session("o3", D::send, S::transferring, three, {}, 150, 50), &working, true,
         "Transferring", "one.jpg  +2", true, true, false, std::nullopt, ProgressVisual::activeBadge},
        {"folders only", session("f", D::send, S::queued, {}, {"photos", "photos/2026"}), &working, true, "Queued",
         "photos", true, true, false, std::nullopt, ProgressVisual::activeBadge},
        {"pending outgoing", session("p", D::send, S::pending, three), &working, true, "Waiting for approval",
         "one.jpg  +2", false, true, false, std::nullopt, ProgressVisual::activeBadge},
        {"held after failures", session("held", D::send, S::paused, three), &working, true, english().transferHeld(),
         "one.jpg  +2", true, true, false, std::nullopt, ProgressVisual::activeBadge},
        {"paused, reconnecting", session("rp", D::send, S::paused, three), &working, true, "Paused — reconnecting",
         "one.jpg  +2", true, true, false, std::nullopt, ProgressVisual::activeBadge},
        {"inert engine", session("i", D::send, S::queued, three), &inert, true, "Queued", "one.jpg  +2", false, true,
         false, std::nullopt, ProgressVisual::activeBadge},
        {"received into the save folder",
         session("r1", D::receive, S::completed, three, {}, 300, 0, {"/home/u/Save/one.jpg"}), &working, true,
         english().transferCompleted(), "one.jpg  +2", false, false, false, QStringLiteral("/home/u/Save"),
         ProgressVisual::successMark},
        {"received elsewhere",
         session("r2", D::receive, S::completed, three, {}, 300, 0, {"/mnt/x/in/one.jpg"}), &working, true,
         english().transferCompleted(), "one.jpg  +2", false, false, false, QStringLiteral("/mnt/x/in"),
         ProgressVisual::successMark},
        {"a sibling folder is not inside",
         session("r3", D::receive, S::completed, three, {}, 300, 0, {"/home/u/SaveMore/one.jpg"}), &working, true,
         english().transferCompleted(), "one.jpg  +2", false, false, false, QStringLiteral("/home/u/SaveMore"),
         ProgressVisual::successMark},
        {"outgoing completed", session("oc", D::send, S::completed, three, {}, 300), &working, true,
         english().transferCompleted(), "one.jpg  +2", false, false, true, std::nullopt, ProgressVisual::successMark},
        {"animations off", session("oc", D::send, S::completed, three, {}, 300), &working, false,
         english().transferCompleted(), "one.jpg  +2", false, false, true, std::nullopt, ProgressVisual::doneBadge},
        {"failed", session("x", D::send, S::failed, three, {}, 0, 0, {}, QStringLiteral("ProbeException: gone")),
         &working, true, english().transferFailed(), "one.jpg  +2", false, false, false, std::nullopt,
         ProgressVisual::failedBadge},
        {"rejected", session("x", D::send, S::rejected, three), &working, true, "Rejected", "one.jpg  +2", false,
         false, false, std::nullopt, ProgressVisual::failedBadge},
    };
    for (const Case& c : cases) {
        // Names the row in each failure message, since all rows share the same expectations.
        SCOPED_TRACE(c.what);
        const ProgressView v = describeProgress(c.session, c.engine, folders, c.animations, english());
        EXPECT_EQ(v.stateText, c.state);
        EXPECT_EQ(v.name, c.name);
        EXPECT_EQ(v.pause, c.pause);
        EXPECT_EQ(v.cancel, c.cancel);
        EXPECT_EQ(v.history, c.history);
        EXPECT_EQ(v.folder, c.folder);
        EXPECT_EQ(v.visual, c.visual);
    }
}

TEST(TransferProgressViewTest, FiguresRateAndRemainingTime)
{
    // 4 MiB in total with 1 MiB done at 1 MiB/s: a quarter is finished and the other 3 MiB take
    // three seconds, hence "25%" and "00:03".
    const FileEntry big = file(QStringLiteral("big.iso"), 4 * 1024 * 1024);
    auto v = describeProgress(session("a", D::send, S::transferring, {big}, {}, 1024 * 1024, 1024 * 1024), nullptr, {},
                              true, english());
    EXPECT_EQ(v.percent, "25%");
    EXPECT_EQ(v.amount, "1.0 MiB / 4.0 MiB");
    EXPECT_EQ(v.rate, "1.0 MiB/s");
    EXPECT_EQ(v.remaining, "00:03");
    // No rate means no remaining time either. NaN is listed because it compares false with every
    // number, so a check for rate <= 0 alone would let it through.
    for (double rate : {0.0, -5.0, std::nan("")}) {
        v = describeProgress(session("a", D::send, S::transferring, {big}, {}, 1024, rate), nullptr, {}, true,
                             english());
        EXPECT_FALSE(v.rate);
        EXPECT_FALSE(v.remaining);
    }
    // A failed session carries its error text through unchanged and shows no percentage.
    v = describeProgress(session("a", D::send, S::failed, {big}, {}, 0, 0, {}, QStringLiteral("boom")), nullptr, {},
                         true, english());
    EXPECT_EQ(v.error, "boom");
    EXPECT_FALSE(v.percent);
    // Once completed, the amount shrinks from "done / total" to the total, and the percentage
    // gives way to a full bar.
    v = describeProgress(session("a", D::send, S::completed, {big}, {}, 4 * 1024 * 1024), nullptr, {}, true, english());
    EXPECT_EQ(v.amount, "4.0 MiB");
    EXPECT_FALSE(v.percent);
    EXPECT_EQ(v.progress, 1.0);
}

TEST(TransferProgressViewTest, NoFolderWithoutAFolderPickerOrSavedPaths)
{
    const auto s = session("r", D::receive, S::completed, {file(QStringLiteral("a.txt"), 1)}, {}, 1, 0,
                           {"/tmp/in/a.txt"});
    // The file does lie in the third folder, so the false picker flag is what withholds it. The
    // history is offered in its place.
    EXPECT_FALSE(describeProgress(s, nullptr, {std::nullopt, std::nullopt, QStringLiteral("/tmp/in"), false}, true,
                                  english())
                     .folder);
    EXPECT_TRUE(describeProgress(s, nullptr, {std::nullopt, std::nullopt, QStringLiteral("/tmp/in"), false}, true,
                                 english())
                    .history);
    // Completed, but with no saved paths there is nothing to derive a folder from.
    EXPECT_FALSE(savedFolder(session("r", D::receive, S::completed, {file(QStringLiteral("a"), 1)}), {}));
    // A match returns the configured folder as it was written, trailing slash included, not the
    // path cut from the saved file.
    EXPECT_EQ(savedFolder(s, {std::nullopt, QStringLiteral("/tmp/in/"), std::nullopt, true}), "/tmp/in/");
}

struct ProgressFixture {
    // The harness takes its options from the engine, so engine must stay declared before harness:
    // members are initialised in declaration order.
    ProgressFixture() : engine(std::make_shared<testing::RecordingEngine>()), harness(testing::withEngine(engine), "en", 800, 800)
    {
        // The focus checks below need an active window.
        harness.showActive();
    }
    std::shared_ptr<testing::RecordingEngine> engine;
    testing::ScreenHarness harness;
};

TEST(TransferProgressTest, FollowsItsSessionInPlaceToTheEndAndLosesItGracefully)
{
    ProgressFixture f;
    const QList<FileEntry> files{file(QStringLiteral("movie.mp4"), 1000)};
    // Published before the dialog is built, so the dialog finds its session at once.
    f.engine->publish({session("s", D::send, S::queued, files)});
    auto* dialog = new TransferProgress(f.harness.ctx(), QStringLiteral("s"), {});
    f.harness.ctx().navigator().push(dialog, TransferProgress::options(f.harness.ctx()));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog->closeButton());
    EXPECT_EQ(dialog->stateLabel()->text(), "Queued");
    ASSERT_TRUE(dialog->pauseButton());
    // Kept to check later that progress ticks reuse the same button. A button replaced on each
    // tick would lose focus or a half-made click.
    QPushButton* cancel = dialog->cancelButton();
    // Nine tables arrive without an event-loop turn between them; the last has 900 of 1000 bytes,
    // hence 90%.
    for (int done = 100; done <= 900; done += 100)
        f.engine->publish({session("s", D::send, S::transferring, files, {}, done, 100)});
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->cancelButton(), cancel);
    EXPECT_LE(dialog->syncs(), 3); // ticks within a turn redraw once
    EXPECT_EQ(dialog->view()->percent, "90%");
    cancel->click();
    // The cancel request may reach the engine after click() has returned, so the test waits for
    // the recorded call.
    ASSERT_TRUE(waitUntil([&] { return f.engine->calls.contains("cancel s"); }));
    f.engine->publish({session("s", D::send, S::cancelled, files, {}, 900)});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->stateLabel()->text(), "Cancelled");
    // The button still exists and is merely hidden. isVisibleTo asks about the button relative to
    // the dialog, whether or not the dialog itself is on screen.
    EXPECT_FALSE(dialog->cancelButton()->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->bar()->isVisibleTo(dialog));
    // Still open; its session vanishes (history cleared): the empty area, dismissible outside.
    f.engine->publish({});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Losing the session empties the view but must not pop the dialog: the depth stays 1 until
    // Escape.
    EXPECT_FALSE(dialog->view());
    EXPECT_EQ(f.harness.ctx().navigator().depth(), 1);
    // The focused control may have gone with the session, so the key falls back to the window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.harness.window.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return f.harness.ctx().navigator().depth() == 0; }));
}

TEST(TransferProgressTest, AReceivedPictureIsPreviewedOffTheEventLoopAndTheSuccessMarkPlaysOnce)
{
    ProgressFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sunset.jpg"));
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    // The preview needs a real picture on disk, so stop here if it cannot be written.
    ASSERT_TRUE(image.save(path, "JPG"));
    f.engine->publish({session("r", D::receive, S::completed, {file(QStringLiteral("sunset.jpg"), 10)}, {}, 10, 0,
                               {path})});
    // The decode is not done on the spot: while the loader's workers are kept busy the badge
    // shows, and the preview comes once they are free. (Left free, a worker may well finish
    // before the dialog asks for its result.)
    QThreadPool& workers = f.harness.ctx().platform().thumbnails->pool();
    // Frees the blocked workers even when an assertion leaves the test early; otherwise they would
    // wait on the gate for ever.
    struct Held {
        QSemaphore gate;
        int count;
        ~Held() { gate.release(count); }
    } held{{}, workers.maxThreadCount()};
    // One blocking job for each thread the pool may run, so the decode has to queue behind them.
    for (int i = 0; i < held.count; ++i)
        workers.start([&held] { held.gate.acquire(); });
    auto* dialog = new TransferProgress(f.harness.ctx(), QStringLiteral("r"), {});
    f.harness.ctx().navigator().push(dialog, TransferProgress::options(f.harness.ctx()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->thumb()->showsPreview());
    // Opens the gate for all jobs and sets count to 0, so the destructor releases nothing more.
    held.gate.release(std::exchange(held.count, 0));
    ASSERT_TRUE(waitUntil([&] { return dialog->thumb()->showsPreview(); }, std::chrono::seconds(5)));
    ASSERT_TRUE(dialog->successMark());
    EXPECT_EQ(dialog->successMark()->objectName(), "successAnimation");
    // Assistive technology hears it as an animation, with nothing to press.
    QAccessibleInterface* mark = QAccessible::queryAccessibleInterface(dialog->successMark());
    // The role check below dereferences this pointer.
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->role(), QAccessible::Animation);
    ASSERT_TRUE(waitUntil([&] { return dialog->successMark()->finished(); }, std::chrono::seconds(5)));
    // A rebuild does not restart it.
    f.engine->publish(f.engine->table);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->successMark()->finished());
}

} // namespace
} // namespace tandelo
