// Grabs of the home, receive and history screens and of the offer and progress dialogs, at
// the three widths, in both themes and in English and Arabic, into the build folder.

#include "core/widgets/file_visuals.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/transfer_tile.h"
#include "features/history/history_page.h"
#include "features/home/home_page.h"
#include "features/receive/receive_page.h"
#include "features/transfer/live_transfers.h"
#include "features/transfer/offer_dialog.h"
#include "features/transfer/transfer_progress.h"
#include "features/transfer/transfer_test_support.h"
#include "l10n/localization_scope.h"
#include "testing/async.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// Creates the folder when needed. A picture of the same name from an earlier run is overwritten.
QString shotPath(const QString& name)
{
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

TransferSession sample(const QString& id, const QString& alias, D d, S s, QList<FileEntry> files, qint64 done,
                       double rate, QStringList saved, int minute, std::optional<QString> error = std::nullopt)
{
    // Four characters repeated 16 times make a fingerprint of 64, and its first 32 serve as the
    // device id. Every sample thus comes from the same device id, whatever its alias.
    const QString fp = QStringLiteral("7be1").repeated(16);
    return TransferSession(id, d, DeviceDescriptor(fp.left(32), alias, DevicePlatform::macos, fp, {}),
                           TransferManifest(files, {}), s, done, rate, error, saved,
                           QDateTime(QDate(2026, 12, 31), QTime(9, minute)));
}

// The data behind all the shots: a temporary folder with one real picture, two nearby devices and
// four transfers in different states. It must outlive the windows, which are built from its setup.
struct Scene {
    QTemporaryDir dir;
    QString picture;
    testing::DeviceSetup setup;

    Scene()
    {
        // This file is really written, so that its preview can be decoded. The notes.pdf listed
        // next to it further down is only a path.
        picture = dir.filePath(QStringLiteral("harbour.jpg"));
        QImage image(900, 600, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 600);
        sky.setColorAt(0, QColor(255, 170, 90));
        sky.setColorAt(1, QColor(60, 90, 170));
        p.fillRect(image.rect(), sky);
        p.setBrush(QColor(30, 40, 70));
        p.drawRect(0, 420, 900, 180);
        // Painting has to be finished before the image is saved.
        p.end();
        image.save(picture, "JPG");
        setup.received = dir.path();
        setup.discovery->current = DiscoveryState(DiscoveryPhase::running);
        setup.discovery->list = {testing::discovered(QStringLiteral("Maya's laptop"), QStringLiteral("c4")),
                                 testing::discovered(QStringLiteral("Living-room TV"), QStringLiteral("5d"),
                                                     PeerStatus::checking, false, QStringLiteral("192.168.1.31"))};
        // The id matches the paused session at the end of the table.
        setup.engine->held.insert(QStringLiteral("held"));
        // Newest first by minute, from 50 down to 20, the order the recent list relies on. The
        // first has 293601280 of 734003200 bytes, which is 40 %, and the paused one is exactly
        // half done.
        setup.engine->table = {
            sample("in1", "Maya's laptop", D::receive, S::transferring,
                   {file(QStringLiteral("holiday-video.mp4"), 734003200)}, 293601280, 24117248, {}, 50),
            sample("done", "Maya's laptop", D::receive, S::completed,
                   {file(QStringLiteral("harbour.jpg"), 182400), file(QStringLiteral("notes.pdf"), 51200)}, 233600, 0,
                   {picture, dir.filePath(QStringLiteral("notes.pdf"))}, 40),
            sample("out", "Living-room TV", D::send, S::failed, {file(QStringLiteral("slides.pptx"), 5242880)}, 0, 0,
                   {}, 30, QStringLiteral("ProbeException: The device did not answer.")),
            sample("held", "Living-room TV", D::send, S::paused, {file(QStringLiteral("archive.zip"), 104857600)},
                   52428800, 0, {}, 20),
        };
    }
};

// One window for one scene, language, theme and width, with a backdrop filling it. The theme is
// set before any page exists, so pages are built in it from the start.
struct ShotWindow {
    ShotWindow(Scene& scene, const QString& language, ThemeMode mode, int width, int height)
        : harness(scene.setup.options(), language, width, height)
    {
        harness.ctx().setThemeMode(mode);
        // Without animations a grab does not catch a half-finished movement.
        harness.controller->setAnimations(false);
        // The toolkit's own texts (Close, Cancel) in the window's language, as the program has them.
        LocalizationScope::Options texts;
        // The language is captured by value, because the function is kept in the options and may
        // be called after the constructor has returned.
        texts.systemLanguages = [language] { return QStringList{language}; };
        new LocalizationScope(harness.window.get(), std::move(texts));
        auto* layout = new QVBoxLayout(harness.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        backdrop = new Backdrop(harness.ctx());
        layout->addWidget(backdrop);
    }
    void show(QWidget* page)
    {
        backdrop->setChild(page);
        harness.window->show();
        // Lets the first layout happen before anything is measured or grabbed.
        QCoreApplication::processEvents();
    }
    // The window as tall as the page's content, so that one image shows all of it: laid out
    // in a window taller than any page first, then cut to the bottom of the last part.
    void fitToContent(QScrollArea* frame, int width)
    {
        // Only the height changes, so the page keeps the layout class of its width.
        harness.window->resize(width, 6000);
        QCoreApplication::processEvents();
        QWidget* body = frame->widget();
        // Looks two levels down from the scrolled widget and takes the lowest edge of the visible
        // widgets, in that widget's coordinates. Hidden ones, such as an empty state, would
        // otherwise add height.
        int bottom = 0;
        for (QWidget* part : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            for (QWidget* w : part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    bottom = std::max(bottom, w->mapTo(body, QPoint(0, w->height())).y());
        // Leaves 60 pixels below the last part but never goes under 640: a bottom of 1500 gives
        // 1560, one of 500 gives 640.
        harness.window->resize(width, std::max(640, bottom + 60));
        QCoreApplication::processEvents();
    }
    void settle()
    {
        // Previews decode off the event loop: give them their turn.
        waitUntil(
            [&] {
                // Thumbs of other file types have no preview to wait for. The result of the wait
                // is ignored, so a picture that never gets its preview costs at most 800 ms and
                // the shot is still taken.
                for (FileThumb* t : harness.window->findChildren<FileThumb*>())
                    if (isPictureVisual(t->visual()) && !t->showsPreview())
                        return false;
                return true;
            },
            std::chrono::milliseconds(800));
        // A little more time for the repaint that follows a finished preview.
        QTest::qWait(30);
    }
    // The assertion leaves only this method, so after an empty grab the test goes on with the next
    // shot.
    void save(const QString& name)
    {
        const QImage shot = harness.window->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(shotPath(name)));
    }
    testing::ScreenHarness harness;
    // Owned by the harness's window through its layout.
    Backdrop* backdrop;
};

// Two languages, two themes and three widths make 12 rounds of 8 pictures, 96 files in all. Each
// shot has its own block, so one window is gone before the next is made, while the scene is
// shared.
TEST(ScreensScreenshotTest, HomeReceiveHistoryAndTheDialogs)
{
    Scene scene;
    for (const char* language : {"en", "ar"}) {
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
            for (int width : {390, 800, 1280}) {
                // Gives names such as en-light-390, which keep the rounds from overwriting each
                // other.
                const QString suffix = QStringLiteral("%1-%2-%3")
                                           .arg(QString::fromLatin1(language), mode == ThemeMode::light ? "light" : "dark")
                                           .arg(width);
                SCOPED_TRACE(suffix.toStdString());
                {
                    ShotWindow w(scene, QString::fromLatin1(language), mode, width, 900);
                    auto* page = new HomePage(w.harness.ctx(), {});
                    w.show(page);
                    w.fitToContent(page->frame(), width);
                    w.settle();
                    w.save(QStringLiteral("home-") + suffix);
                    // As a window of a phone's height shows its end.
                    w.harness.window->resize(width, 844);
                    // The events must run before the maximum is read, since the resize changes the
                    // scroll range. The second round lets the scrolled content settle before the
                    // grab.
                    QCoreApplication::processEvents();
                    page->frame()->verticalScrollBar()->setValue(page->frame()->verticalScrollBar()->maximum());
                    QCoreApplication::processEvents();
                    w.save(QStringLiteral("home-end-") + suffix);
                }
                {
                    ShotWindow w(scene, QString::fromLatin1(language), mode, width, 900);
                    auto* page = new ReceivePage(w.harness.ctx(), {});
                    w.show(page);
                    // The address label can appear after the page does. If it is still missing
                    // after three seconds, the shot is taken without it.
                    waitUntil([&] { return page->addressLabel() != nullptr; }, std::chrono::seconds(3));
                    w.fitToContent(page->frame(), width);
                    w.settle();
                    w.save(QStringLiteral("receive-") + suffix);
                }
                {
                    ShotWindow w(scene, QString::fromLatin1(language), mode, width, 900);
                    auto* page = new HistoryPage(w.harness.ctx());
                    w.show(page);
                    w.fitToContent(page->frame(), width);
                    w.settle();
                    w.save(QStringLiteral("history-") + suffix);
                }
                {
                    // The offer over the home screen, with a long name and many files.
                    ShotWindow w(scene, QString::fromLatin1(language), mode, width, 800);
                    // Only the background: the dialog is pushed over it, and the window keeps its
                    // height of 800.
                    w.show(new HomePage(w.harness.ctx(), {}));
                    QList<FileEntry> files;
                    // The number is padded to four digits, so the names run from 0001 to 0040. The
                    // sizes add up to 96000000 bytes.
                    for (int i = 1; i <= 40; ++i)
                        files << file(QStringLiteral("IMG_20261231_%1_a_rather_long_camera_name_of_the_picture.jpg")
                                          .arg(i, 4, 10, QLatin1Char('0')),
                                      2400000);
                    // The alias holds a line break, a right-to-left override and 300 wide letters,
                    // to show how the dialog copes with such a name. The escape takes exactly four
                    // hex digits, so the letter after it stays part of the text.
                    auto offer = sample("offer", QStringLiteral("Maya's laptop\n\u202Eevil ") + QString(300, QLatin1Char('W')),
                                        D::receive, S::pending, files, 0, 0, {}, 55);
                    auto* dialog = new OfferDialog(w.harness.ctx(), offer);
                    w.harness.ctx().navigator().push(dialog, OfferDialog::options(w.harness.ctx()));
                    w.settle();
                    w.save(QStringLiteral("offer-") + suffix);
                }
                // Ids from the scene's table: one running, one completed and one failed transfer.
                for (const char* id : {"in1", "done", "out"}) {
                    ShotWindow w(scene, QString::fromLatin1(language), mode, width, 800);
                    // Animations are on for this one alone, because its success mark is waited for
                    // until it has finished. The switch has to come before the dialog is created.
                    if (QLatin1String(id) == QLatin1String("done"))
                        w.harness.controller->setAnimations(true);
                    w.show(new HomePage(w.harness.ctx(), {}));
                    auto* dialog = new TransferProgress(w.harness.ctx(), QString::fromLatin1(id), [] {});
                    w.harness.ctx().navigator().push(dialog, TransferProgress::options(w.harness.ctx()));
                    // The dialog can be without a mark, so it is checked before the wait uses it.
                    if (dialog->successMark())
                        waitUntil([&] { return dialog->successMark()->finished(); }, std::chrono::seconds(3));
                    w.settle();
                    w.save(QStringLiteral("progress-%1-").arg(QString::fromLatin1(id)) + suffix);
                }
            }
        }
    }
}

} // namespace
} // namespace tandelo
