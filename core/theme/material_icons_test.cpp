/*
 * Checks the icon lookup and painting against the installed font package, which these tests need
 * on the machine. Lookups are compared with known code points, and painting is judged by counting
 * the pixels that received any colour, so no reference images are needed.
 */
#include "core/theme/material_icons.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

// Partly covered pixels at a glyph's smoothed edges count as well as full ones.
int inkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

TEST(MaterialIconsTest, CodePointsComeFromThePackageTable)
{
    // Stops the test here when the font is missing, before the table is compared.
    ASSERT_TRUE(MaterialIcons::available()) << "the icon font package is missing";
    struct Case {
        const char* name;
        char32_t expected;
    };
    // Values as the font package's table lists them.
    const Case cases[] = {{"home", 0xe88a}, {"folder", 0xe2c7}, {"close", 0xe5cd}, {"send", 0xe163}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MaterialIcons::codepoint(QString::fromLatin1(c.name)));
        EXPECT_EQ(*MaterialIcons::codepoint(QString::fromLatin1(c.name)), c.expected);
    }
    EXPECT_FALSE(MaterialIcons::codepoint(u"no_such_icon"));
}

TEST(MaterialIconsTest, EveryIconThePartsUseIsInTheFont)
{
    // A name used by a widget belongs in this list: one the table doesn't know would paint
    // nothing, without any error.
    const char* names[] = {"image", "movie", "music_note", "description", "folder_zip", "insert_drive_file", "folder",
                           "close", "pause", "play_arrow", "error_outline", "block", "check_circle_outline",
                           "north_east", "south_west", "schedule", "notes", "content_copy", "info",
                           "wifi_tethering", "send", "history"};
    for (const char* n : names)
        EXPECT_TRUE(MaterialIcons::codepoint(QString::fromLatin1(n))) << n;
}

TEST(MaterialIconsTest, PaintsAKnownIconAndNothingForAnUnknownOne)
{
    QImage known(48, 48, QImage::Format_ARGB32_Premultiplied);
    known.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&known);
        MaterialIcons::paint(p, QRectF(0, 0, 48, 48), u"folder", Qt::black);
    }
    // At least a fifth of the area: more than 460 of 2304 pixels, which stray marks would not
    // reach.
    EXPECT_GT(inkedPixels(known), 48 * 48 / 5);

    QImage unknown(48, 48, QImage::Format_ARGB32_Premultiplied);
    unknown.fill(Qt::transparent);
    {
        QPainter p(&unknown);
        MaterialIcons::paint(p, QRectF(0, 0, 48, 48), u"no_such_icon", Qt::black);
    }
    EXPECT_EQ(inkedPixels(unknown), 0);

    const QIcon icon = MaterialIcons::icon(QStringLiteral("close"), Qt::red);
    EXPECT_FALSE(icon.isNull());
    // A thin cross covers little of the 576 pixels, so the bound is low.
    EXPECT_GT(inkedPixels(icon.pixmap(24, 24).toImage()), 20);
}

} // namespace
} // namespace tandelo
