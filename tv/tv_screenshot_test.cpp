// Grabs of the television's shell and its offer dialog at 1920 by 1080 and 1280 by 720, in
// both themes and in English and Arabic, into the build folder.

#include "core/widgets/navigator.h"
#include "features/transfer/transfer_test_support.h"
#include "core/widgets/detached.h"
#include "tv/tv_action.h"
#include "tv/tv_file_browser.h"
#include "tv/tv_offer_dialog.h"
#include "tv/tv_settings.h"
#include "tv/tv_shell.h"
#include "l10n/localization_scope.h"
#include "testing/async.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace tandelo {
namespace {

using testing::waitUntil;

// Creates the screenshots folder on demand, since QImage::save does not make missing folders. For
// "tv-shell-en-light-1920x1080" the result ends in screenshots/tv-shell-en-light-1920x1080.png.
QString shotPath(const QString& name)
{
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

// Walks one shell through its sections, the offer dialog, the file browser and three settings
// dialogs, saving a grab at each stop. Two languages, two themes and two sizes make 8 rounds of 9
// grabs, so a full run writes 72 images. Each round builds its own data and window, so nothing
// carries over from the round before. The steps within a round depend on each other: an overlay
// has to be closed before the next section is grabbed.
TEST(TvScreenshotTest, TheShellAndTheOfferDialog)
{
    struct Size {
        int width, height;
    };
    for (const char* language : {"en", "ar"})
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark})
            for (Size size : {Size{1920, 1080}, Size{1280, 720}}) {
                // Names the round in both the file names and the failure trace, for example
                // "ar-dark-1280x720". Without it the rounds would overwrite each other's images.
                const QString suffix = QStringLiteral("%1-%2-%3x%4")
                                           .arg(QString::fromLatin1(language),
                                                mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark"))
                                           .arg(size.width)
                                           .arg(size.height);
                SCOPED_TRACE(suffix.toStdString());
                // The setup and the temporary folder are declared before the harness, so they are
                // destroyed after it and the files outlast the window that shows them.
                testing::DeviceSetup setup;
                setup.self = testing::sampleSelf(QStringLiteral("Living-room TV"));
                QTemporaryDir tmp;
                const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
                // The folder below Received carries the id of the completed session listed further
                // down, whose saved paths point into it.
                const QString folder = tmp.filePath(QStringLiteral("Received/") + id);
                QDir().mkpath(folder);
                QImage picture(900, 600, QImage::Format_RGB32);
                {
                    // The painter has a scope of its own because it must have finished with the
                    // image before the image is saved.
                    QPainter p(&picture);
                    QLinearGradient sky(0, 0, 0, 600);
                    sky.setColorAt(0, QColor(255, 170, 90));
                    sky.setColorAt(1, QColor(60, 90, 170));
                    p.fillRect(picture.rect(), sky);
                    p.fillRect(QRect(0, 420, 900, 180), QColor(30, 40, 70));
                }
                picture.save(folder + QStringLiteral("/harbour.jpg"), "JPG");
                // Opening for writing is enough to create the file; it stays empty, as the grab
                // needs no playable video.
                QFile(folder + QStringLiteral("/trip.mp4")).open(QIODevice::WriteOnly);
                setup.received = tmp.filePath(QStringLiteral("Received"));
                setup.discovery->list = {testing::discovered(QStringLiteral("Maya's laptop"), QStringLiteral("c4")),
                                         testing::discovered(QStringLiteral("Kitchen tablet"), QStringLiteral("5d"))};
                // One session for each look of a row: one halfway (367001600 of 734003200 bytes),
                // one failed with a reason, and one completed with two files. The completed one
                // counts 182400 + 1 = 182401 bytes.
                setup.engine->table = {
                    testing::session(QStringLiteral("run"), TransferDirection::receive, TransferState::transferring,
                                     {testing::file(QStringLiteral("concert.mp4"), 734003200)}, {}, 367001600),
                    testing::session(QStringLiteral("bad"), TransferDirection::receive, TransferState::failed,
                                     {testing::file(QStringLiteral("report.pdf"), 51200)}, {}, 0, 0, {},
                                     QStringLiteral("The sender closed the connection before the file was complete.")),
                    testing::session(id, TransferDirection::receive, TransferState::completed,
                                     {testing::file(QStringLiteral("harbour.jpg"), 182400),
                                      testing::file(QStringLiteral("trip.mp4"), 1)},
                                     {}, 182401, 0, {folder + QStringLiteral("/harbour.jpg"), folder + QStringLiteral("/trip.mp4")}),
                };
                testing::ScreenHarness h(setup.options(), QString::fromLatin1(language), size.width, size.height);
                h.ctx().setThemeMode(mode);
                // With animations off, a grab cannot catch a transition midway.
                h.controller->setAnimations(false);
                auto* layout = new QVBoxLayout(h.window.get());
                layout->setContentsMargins(0, 0, 0, 0);
                MessengerLink link;
                auto* app = new TvApp(h.ctx(), link.application());
                layout->addWidget(app);
                h.showActive();
                // The key press that follows is sent to this tab, so the test first waits until
                // the shell has given it the focus.
                ASSERT_TRUE(waitUntil([&] { return app->shell()->tab(TvSection::receive)->hasFocus(); }));
                QTest::keyClick(app->shell()->tab(TvSection::receive), Qt::Key_Right);
                // The tile's object name ends in the file's name, so this waits for the tile of
                // harbour.jpg itself. The pause after it gives the rest of the page time to settle
                // before the grab.
                waitUntil([&] { return !h.window->findChildren<QWidget*>(QStringLiteral("tvRecent-harbour.jpg")).isEmpty(); });
                QTest::qWait(300);
                EXPECT_TRUE(h.window->grab().toImage().save(shotPath(QStringLiteral("tv-shell-") + suffix)));

                // Sixteen repeats of four characters give a fingerprint of 64, and the device id
                // is its first 32.
                const QString fp = QStringLiteral("7be1").repeated(16);
                // The offer mixes files at two folder depths with one that has no relative path,
                // so that the dialog has both kinds to show.
                const TransferSession offer(
                    QStringLiteral("o1"), TransferDirection::receive,
                    DeviceDescriptor(fp.left(32), QStringLiteral("Maya's phone"), DevicePlatform::android, fp, {}),
                    TransferManifest({FileEntry("1", "a.jpg", QStringLiteral("Holiday/a.jpg"), 2400000),
                                      FileEntry("2", "b.jpg", QStringLiteral("Holiday/Sub/b.jpg"), 1800000),
                                      FileEntry("3", "clip.mp4", std::nullopt, 73400320)},
                                     {"Holiday", "Holiday/Sub"}),
                    TransferState::pending, 0, 0, std::nullopt, {}, QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
                // The pending offer goes in front of the existing sessions, which stay listed
                // behind it. Publishing the list is what makes the shell open its dialog; the test
                // never opens it directly.
                setup.engine->publish(QList<TransferSession>{offer} + setup.engine->table);
                ASSERT_TRUE(waitUntil([&] { return app->shell()->offerDialog(); }));
                QTest::qWait(20);
                // The refusing button holds the focus when the dialog opens, so a press of Select
                // that was meant for the page below cannot accept the offer.
                EXPECT_TRUE(app->shell()->offerDialog()->rejectButton()->hasFocus());
                EXPECT_TRUE(h.window->grab().toImage().save(shotPath(QStringLiteral("tv-offer-") + suffix)));

                // The Media section, then the file browser one folder down with a file marked.
                QTest::keyClick(app->shell()->offerDialog()->rejectButton(), Qt::Key_Escape);
                // The dialog has to be gone before the sections are grabbed, or it would cover
                // them.
                ASSERT_TRUE(waitUntil([&] { return !h.ctx().navigator().top(); }));
                // The source uses the path of the received harbour.jpg. The send page compares
                // paths, so that file's tile is drawn as selected, the selection line is filled
                // and the device tiles can be activated.
                app->shell()->setSelection({TransferSource(folder + QStringLiteral("/harbour.jpg"), QStringLiteral("harbour.jpg"))});
                app->shell()->setSection(TvSection::send);
                // Runs the event loop for a moment so that the new section is laid out and painted
                // before the grab.
                QTest::qWait(30);
                EXPECT_TRUE(h.window->grab().toImage().save(shotPath(QStringLiteral("tv-send-") + suffix)));
                app->shell()->setSection(TvSection::settings);
                QTest::qWait(30);
                EXPECT_TRUE(h.window->grab().toImage().save(shotPath(QStringLiteral("tv-settings-") + suffix)));
                app->shell()->setSection(TvSection::library);
                QTest::qWait(30);
                EXPECT_TRUE(h.window->grab().toImage().save(shotPath(QStringLiteral("tv-media-") + suffix)));
                // Gives the browser a folder to enter and a long file name to fit into a tile.
                QDir().mkpath(folder + QStringLiteral("/Holiday/Sub"));
                QFile(folder + QStringLiteral("/Holiday/beach-day-with-a-rather-long-name.jpg")).open(QIODevice::WriteOnly);
                // The shell is passed as a parameter and not captured. Parameters are copied into
                // the coroutine's frame, while captures stay in the lambda object, which is gone
                // after this statement although the coroutine is still waiting for a choice.
                runDetached([](TvShell* shell) -> QCoro::Task<void> {
                    auto choosing = shell->chooseFiles();
                    co_await choosing;
                }(app->shell()));
                TvFileBrowser* page = nullptr;
                // Waits for two things: the browser being the top overlay, and its tiles being
                // there. The cast gives null for any other overlay, which keeps the wait going.
                ASSERT_TRUE(waitUntil([&] {
                    OverlayRoute* top = h.ctx().navigator().top();
                    page = top ? qobject_cast<TvFileBrowser*>(top->content()) : nullptr;
                    return page && !page->tiles().isEmpty();
                }));
                page->tiles().first()->activate();
                QTest::qWait(20);
                // A step down is taken when its tile is listed; tile() giving null skips it. The
                // pauses let each folder's tiles appear before the next lookup.
                if (TvAction* holiday = page->tile(QStringLiteral("Holiday")))
                    holiday->activate();
                QTest::qWait(20);
                if (TvAction* f = page->tile(QStringLiteral("beach-day-with-a-rather-long-name.jpg")))
                    f->activate();
                QTest::qWait(50);
                EXPECT_TRUE(h.window->grab().toImage().save(shotPath(QStringLiteral("tv-browser-") + suffix)));
                h.ctx().navigator().clear();

                // The settings' dialogs: the device name, the language list and a site page.
                app->shell()->setSection(TvSection::settings);
                // The page is fetched after the section change, because sectionPage() gives the
                // page of the current section.
                auto* settings = qobject_cast<TvSettings*>(app->shell()->sectionPage());
                ASSERT_TRUE(settings);
                // Pairs the start of each image name with the call that opens its dialog. The
                // openers run inside this scope, so holding `h` by reference is sound.
                const std::pair<const char*, std::function<void()>> dialogs[] = {
                    {"tv-name-", [settings] { runDetached(settings->editName()); }},
                    {"tv-language-", [settings] { runDetached(settings->pickLanguage()); }},
                    {"tv-site-", [settings, &h] {
                         settings->showSitePage(h.ctx().texts().linkPrivacy(), QStringLiteral("privacy"));
                     }},
                };
                for (const auto& [name, open] : dialogs) {
                    open();
                    // The name in the message tells which dialog failed to open, as the trace
                    // gives just the round.
                    ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() != nullptr; })) << name;
                    QTest::qWait(50);
                    EXPECT_TRUE(h.window->grab().toImage().save(shotPath(QString::fromLatin1(name) + suffix)));
                    h.ctx().navigator().clear();
                    // Without this wait the next round of the loop could take the closing dialog
                    // for the one it has just opened.
                    ASSERT_TRUE(waitUntil([&] { return !h.ctx().navigator().top(); }));
                }
            }
}

} // namespace
} // namespace tandelo
