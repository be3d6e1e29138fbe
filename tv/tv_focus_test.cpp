#include "tv/tv_focus.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using D = TvDirection;

TEST(TvFocusTest, TheNearestControlInTheDirectionByGeometry)
{
    // A row of four tabs above a list of two wide tiles, and one tile off to the side below.
    const QList<QRect> layout = {
        QRect(0, 0, 100, 80),     // 0 tab
        QRect(110, 0, 100, 80),   // 1 tab
        QRect(220, 0, 100, 80),   // 2 tab
        QRect(330, 0, 100, 80),   // 3 tab
        QRect(0, 100, 430, 60),   // 4 wide tile
        QRect(0, 170, 430, 60),   // 5 wide tile
        QRect(600, 400, 100, 60), // 6 far corner
    };
    struct Case {
        const char* name;
        int from;
        D direction;
        int expected;
    };
    const Case cases[] = {
        {"right along the row", 0, D::right, 1},
        {"left along the row", 2, D::left, 1},
        {"nothing left of the first tab", 0, D::left, -1},
        {"down from a tab to the tile under it", 2, D::down, 4},
        {"down again", 4, D::down, 5},
        {"up from the wide tile to the first tab it overlaps", 4, D::up, 0},
        {"down past the list to the corner", 5, D::down, 6},
        {"right from the last tab reaches the corner across", 3, D::right, 6},
        {"nothing above the row", 1, D::up, -1},
        {"up from the corner to the nearest above", 6, D::up, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nearestInDirection(layout[c.from], layout, c.direction), c.expected);
    }
}

TEST(TvFocusTest, AlignedBeatsNearerButAskew)
{
    const QRect from(0, 0, 100, 50);
    // Straight ahead but farther, against closer but well below the line.
    const QList<QRect> candidates = {QRect(300, 0, 100, 50), QRect(150, 200, 100, 50)};
    EXPECT_EQ(nearestInDirection(from, candidates, D::right), 0);
    // Overlapping across counts as in line, whatever the overlap.
    EXPECT_EQ(nearestInDirection(from, {QRect(400, 40, 50, 50), QRect(500, 0, 50, 50)}, D::right), 0);
}

TEST(TvFocusTest, RightToLeftArrowsStillFollowTheScreen)
{
    // Arrows move by what is seen: Right goes to the control drawn further right.
    const QList<QRect> mirrored = {QRect(330, 0, 100, 80), QRect(220, 0, 100, 80)};
    EXPECT_EQ(nearestInDirection(mirrored[0], mirrored, D::left), 1);
    EXPECT_EQ(nearestInDirection(mirrored[1], mirrored, D::right), 0);
}

} // namespace
} // namespace tandelo
