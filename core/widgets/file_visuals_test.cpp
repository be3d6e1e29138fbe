/*
 * Checks how names map to icons, how the thumbnail loader decodes and caches, and when FileThumb
 * shows a picture. The loader tests write real files into a temporary directory and run the load
 * to its end with runTask. The widget test builds thumbs in a screen harness and waits for the
 * outcome.
 */
#include "core/widgets/file_visuals.h"

#include "core/widgets/thumbnails.h"
#include "core/widgets/widgets_test_support.h"
#include "testing/async.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::runTask;
using testing::waitUntil;

// The cases cover upper case, several dots, a trailing dot, a leading dot and a dot in a folder
// name. ".png" counts as a picture because nothing is required before the dot.
TEST(FileVisualTest, ExtensionAfterTheLastDotDecides)
{
    struct Case {
        const char* name;
        const char* icon;
        unsigned tint;
    };
    const Case cases[] = {
        {"PHOTO.JPG", "image", 0x7C5CFF},
        {"photo.jpg", "image", 0x7C5CFF},
        {"clip.MKV", "movie", 0xE0457B},
        {"song.flac", "music_note", 0xE88A1A},
        {"report.final.pdf", "description", 0x149E73},
        {"backup.tar.gz", "folder_zip", 0x8A6A3B},
        {"notes.md", "insert_drive_file", 0x2563EB},
        {"Makefile", "insert_drive_file", 0x2563EB},
        {"trailing.", "insert_drive_file", 0x2563EB},
        {".bashrc", "insert_drive_file", 0x2563EB},
        {".png", "image", 0x7C5CFF},
        {"release1.2/readme", "insert_drive_file", 0x2563EB},
        {"albums/2024/beach.webp", "image", 0x7C5CFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileVisual v = fileVisual(QString::fromUtf8(c.name));
        EXPECT_EQ(v.icon.toStdString(), c.icon);
        EXPECT_EQ(v.tint, QColor::fromRgb(c.tint));
    }
}

TEST(FileVisualTest, BadgeMeasures)
{
    // 0.32 * 44 = 14.08 and 0.52 * 44 = 22.88; the tolerance absorbs floating-point error.
    EXPECT_NEAR(badgeRadius(44), 14.08, 1e-9);
    EXPECT_NEAR(badgeIconSize(44), 22.88, 1e-9);
    // A negative size is clamped to 0 in the constructor.
    IconBadge tiny(QStringLiteral("folder"), Qt::blue, -3);
    EXPECT_EQ(tiny.side(), 0);
}

// Each test gets its own directory, which goes away with the fixture, so files of the same name in
// two tests don't meet.
class ThumbTest : public ::testing::Test {
protected:
    QString picture(const QString& name, QSize size, QColor color = Qt::red)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = dir_.filePath(name);
        // The format is given explicitly, so the bytes are PNG whatever extension the name has.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString junk(const QString& name)
    {
        const QString path = dir_.filePath(name);
        // The file is closed, and its text flushed, when f goes out of scope, before the caller
        // can load the returned path.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture at all");
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(ThumbTest, DecodesAtTheShownSizeAndCachesByPathAndTime)
{
    ThumbnailLoader loader;
    const QString path = picture(QStringLiteral("wide.png"), QSize(2000, 1000));
    const auto first = runTask(loader.load(path, 88));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(88, 88));
    // The same path and side again must come from the cache: still one decode, now one hit.
    const auto again = runTask(loader.load(path, 88));
    ASSERT_TRUE(again);
    EXPECT_EQ(loader.decodes(), 1);
    EXPECT_EQ(loader.cacheHits(), 1);

    // A rewritten file is decoded anew.
    QFile::remove(path);
    picture(QStringLiteral("wide.png"), QSize(600, 900), Qt::green);
    QFile touched(path);
    touched.open(QIODevice::ReadWrite);
    // Both versions may be written within one tick of the file system's clock. Moving the time 60
    // seconds ahead makes sure that it differs from the first one.
    touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    touched.close();
    const auto fresh = runTask(loader.load(path, 88));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(loader.decodes(), 2);
    // (44, 44) is the middle of the 88 by 88 result; green there proves that the new content was
    // read, not the cached red.
    EXPECT_EQ(fresh->pixelColor(44, 44), QColor(Qt::green));
}

TEST_F(ThumbTest, WhatCannotBeDecodedGivesNothing)
{
    ThumbnailLoader loader;
    // Three ways to get nothing: content that is no picture, a file that does not exist, and a
    // side of 0 for a valid picture.
    EXPECT_FALSE(runTask(loader.load(junk(QStringLiteral("broken.jpg")), 44)));
    EXPECT_FALSE(runTask(loader.load(dir_.filePath(QStringLiteral("missing.png")), 44)));
    EXPECT_FALSE(runTask(loader.load(picture(QStringLiteral("ok.png"), QSize(10, 10)), 0)));
}

TEST_F(ThumbTest, ThumbShowsAPreviewOnlyForADecodablePicture)
{
    testing::ScreenHarness h;
    struct Case {
        QString name;
        std::optional<QString> path;
        bool preview;
    };
    const QString good = picture(QStringLiteral("beach.png"), QSize(300, 200));
    const Case cases[] = {
        {QStringLiteral("beach.png"), good, true},
        {QStringLiteral("beach.png"), std::nullopt, false},
        {QStringLiteral("broken.jpg"), junk(QStringLiteral("broken.jpg")), false},
        {QStringLiteral("notes.txt"), good, false}, // not a picture by name: the badge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        FileThumb thumb(h.ctx(), c.name, c.path, 44, h.window.get());
        // A preview that should come is awaited. One that should not come has no common signal to
        // wait for, so the test lets events run for 150 ms, giving a wrong preview time to appear.
        if (c.preview)
            EXPECT_TRUE(waitUntil([&] { return thumb.showsPreview(); }));
        else
            waitUntil([] { return false; }, std::chrono::milliseconds(150));
        EXPECT_EQ(thumb.showsPreview(), c.preview);
    }
}

} // namespace
} // namespace tandelo
