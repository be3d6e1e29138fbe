/*
 * Checks the width classes, the scaling and square-size helpers and the destination tables, mostly
 * by running rows of inputs against results written out by hand. The EXPECT macros let the
 * remaining rows run after a failure, and SCOPED_TRACE names the input that failed. The last test
 * ties the destinations to the English texts and the icon font.
 */
#include "core/layout/layout_class.h"
#include "core/layout/metrics.h"
#include "core/theme/material_icons.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tandelo {
namespace {

TEST(LayoutClassTest, WidthsSortIntoClassesAndMargins)
{
    struct Case {
        double width;
        LayoutClass expected;
        int margin;
    };
    // Rows sit on both sides of each limit: 599.9 is compact and 600 medium, 1023.9 medium and
    // 1024 expanded. Turning a >= into > would fail here.
    const Case cases[] = {
        {-1, LayoutClass::compact, 16},
        {0, LayoutClass::compact, 16},
        {std::numeric_limits<double>::quiet_NaN(), LayoutClass::compact, 16},
        {599, LayoutClass::compact, 16},
        {599.9, LayoutClass::compact, 16},
        {600, LayoutClass::medium, 28},
        {1023.9, LayoutClass::medium, 28},
        {1024, LayoutClass::expanded, 40},
        {3840, LayoutClass::expanded, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(layoutClassFor(c.width), c.expected);
        EXPECT_EQ(pageSideMargin(layoutClassFor(c.width)), c.margin);
    }
}

TEST(LayoutClassTest, ScaledHeightsKeepTheirCaps)
{
    struct Case {
        double textScale;
        double expected;
    };
    // An action card of base height 156: the factor is held between 1.0 and 1.6.
    const Case cases[] = {{0.5, 156}, {0.99, 156}, {1.0, 156}, {1.3, 202.8}, {1.6, 249.6}, {2.0, 249.6}, {3.5, 249.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textScale);
        // Products such as 156 * 1.3 need not equal the decimal 202.8 exactly in binary, hence the
        // tolerance.
        EXPECT_NEAR(scaledHeight(156, c.textScale, 1.0, 1.6), c.expected, 1e-9);
    }
    // The wordmark's text follows the scale up to 1.3.
    EXPECT_DOUBLE_EQ(scaledTextSize(22, 1.0, 1.3), 22);
    EXPECT_DOUBLE_EQ(scaledTextSize(22, 1.2, 1.3), 22 * 1.2);
    EXPECT_DOUBLE_EQ(scaledTextSize(22, 2.0, 1.3), 22 * 1.3);
    // With no cap passed the default of 1e9 applies, and scales below 1 do shrink the text, here
    // to 17.6, whereas scaledHeight above is held at its minimum factor.
    EXPECT_DOUBLE_EQ(scaledTextSize(22, 0.8), 22 * 0.8);
}

TEST(LayoutClassTest, SquaresFromTinyRoomNeverGoNegative)
{
    struct Case {
        double available;
        double insets;
        double largest;
        double expected;
    };
    // 100 less 48 leaves 52, while 20 less 48 is negative and becomes 0. The row with largest -5
    // covers a limit below zero, which is raised to 0 first because std::clamp is undefined when
    // its upper bound is under its lower one.
    const Case cases[] = {
        {120, 0, 176, 120}, {400, 0, 176, 176}, {0, 0, 176, 0},   {-30, 0, 176, 0},
        {20, 48, 240, 0},   {300, 48, 240, 240}, {100, 48, 240, 52}, {100, 0, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available << " - " << c.insets);
        EXPECT_DOUBLE_EQ(squareSideFor(c.available, c.insets, c.largest), c.expected);
    }
}

TEST(LayoutClassTest, DestinationsHaveLabelsAndIconsOfTheFont)
{
    const auto texts = lookupAppLocalizations(u"en");
    QStringList labels;
    for (AppDestination d : kAllDestinations) {
        labels << destinationLabel(d, *texts);
        // The icon name is streamed into the message because the failed expression alone would not
        // tell which destination it was.
        EXPECT_TRUE(MaterialIcons::codepoint(destinationIcon(d))) << destinationIcon(d).toStdString();
        EXPECT_TRUE(MaterialIcons::codepoint(destinationSelectedIcon(d))) << destinationSelectedIcon(d).toStdString();
    }
    // Comparing the whole list also pins the order of kAllDestinations, so a moved or added
    // destination needs a change here.
    EXPECT_EQ(labels, (QStringList{"Home", "Send", "Receive", "Devices", "My Clouds", "Network storage",
                                   "Sync & Backup", "History", "Settings"}));
}

} // namespace
} // namespace tandelo
