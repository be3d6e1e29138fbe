#include "core/widgets/file_visuals.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "testing/async.h"
#include "testing/gallery/gallery.h"

#include <QDir>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::waitUntil;

QString shotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(TANDELO_SCREENSHOTS));
    return QStringLiteral(TANDELO_SCREENSHOTS "/%1.png").arg(name);
}

// How many distinct colours a grab holds: a blank or single-colour grab has a handful.
int distinctColours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

void settle(GalleryWindow& w)
{
    // Pictures decode off the event loop: wait for the previews that can appear.
    waitUntil(
        [&] {
            int shown = 0;
            for (FileThumb* t : w.gallery->findChildren<FileThumb*>())
                shown += t->showsPreview() ? 1 : 0;
            return shown >= 2;
        },
        std::chrono::seconds(5));
    QCoreApplication::processEvents();
}

TEST(GalleryScreenshotTest, EveryWidthThemeAndLanguage)
{
    for (const char* language : {"en", "ar", "ja"}) {
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
            for (int width : {390, 800, 1280}) {
                const QString name = QStringLiteral("gallery-%1-%2-%3")
                                         .arg(QString::fromLatin1(language), mode == ThemeMode::light ? "light" : "dark")
                                         .arg(width);
                SCOPED_TRACE(name.toStdString());
                GalleryWindow w(QString::fromLatin1(language), mode, width);
                w.window->show();
                settle(w);
                // The whole page in one image: the window as tall as its content.
                QWidget* body = w.gallery->page()->widget();
                const int height = body->hasHeightForWidth() ? body->heightForWidth(width) : body->sizeHint().height();
                w.window->resize(width, std::max(600, height));
                QCoreApplication::processEvents();
                EXPECT_EQ(w.window->layoutDirection(),
                          QString::fromLatin1(language) == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
                const QImage shot = w.window->grab().toImage();
                ASSERT_FALSE(shot.isNull());
                EXPECT_EQ(shot.width(), width);
                EXPECT_GT(distinctColours(shot), 50);
                EXPECT_TRUE(shot.save(shotPath(name)));

                // The same window with a form dialog and a snack bar over it.
                w.window->resize(width, 820);
                w.gallery->page()->verticalScrollBar()->setValue(0);
                w.gallery->openSampleOverlay();
                QCoreApplication::processEvents();
                EXPECT_EQ(w.context->navigator().depth(), 1);
                EXPECT_TRUE(w.window->grab().save(shotPath(name + "-dialog")));
            }
        }
    }
}

TEST(GalleryScreenshotTest, SwitchingThemeRepaintsEveryPart)
{
    // Light first, then dark while shown, with animations off: the grab is the new theme only.
    GalleryWindow w(QStringLiteral("en"), ThemeMode::light, 800);
    w.controller->setAnimations(false);
    w.window->resize(800, 1400);
    w.window->show();
    settle(w);
    const QImage before = w.window->grab().toImage();
    w.context->setThemeMode(ThemeMode::dark);
    QCoreApplication::processEvents();
    const QImage after = w.window->grab().toImage();
    EXPECT_TRUE(after.save(shotPath(QStringLiteral("gallery-en-switched-to-dark-800"))));
    // The light page is mostly light, the dark one mostly dark.
    auto lightShare = [](const QImage& image) {
        int light = 0, all = 0;
        for (int y = 0; y < image.height(); y += 9)
            for (int x = 0; x < image.width(); x += 9, ++all)
                light += qGray(image.pixel(x, y)) > 160 ? 1 : 0;
        return double(light) / all;
    };
    EXPECT_GT(lightShare(before), 0.6);
    EXPECT_LT(lightShare(after), 0.2);
}

} // namespace
} // namespace tandelo
