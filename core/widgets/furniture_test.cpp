/*
 * Checks the shared page widgets and the radar against a ScreenHarness, which supplies the
 * context, window, desktop settings and controller. Several tests are tables of boundary values
 * run through one loop; the others change a setting on a live widget and ask it again, so a value
 * fixed at construction would fail. Widgets take the harness window as parent, and the harness is
 * declared before them so that it outlives those on the stack.
 */
#include "core/widgets/furniture.h"

#include "core/widgets/file_visuals.h"
#include "core/widgets/radar.h"

#include <QKeyEvent>
#include <QLayout>
#include "core/widgets/text_label.h"
#include "core/widgets/widgets_test_support.h"
#include "testing/async.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::ScreenHarness;
using testing::waitUntil;

// The rows sit on both sides of each step: 599 still gives 16, 600 gives 28, 1023 still gives 28
// and 1024 gives 40. The frame stays 300 wide throughout, so margins taken from its own width
// would fail the wider rows.
TEST(FurnitureTest, PageMarginsFollowTheWindowNotTheFrame)
{
    struct Case {
        int window;
        int margin;
    };
    const Case cases[] = {{390, 16}, {599, 16}, {600, 28}, {1023, 28}, {1024, 40}, {1600, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ScreenHarness h(QStringLiteral("en"), c.window);
        auto* frame = new PageFrame(h.ctx(), QStringLiteral("History"), h.window.get());
        frame->setGeometry(0, 0, 300, 400); // a narrow frame in a wide window keeps the window's class
        EXPECT_EQ(frame->sideMargin(), c.margin);
        EXPECT_EQ(frame->column()->layout()->contentsMargins().left(), c.margin);
        EXPECT_LE(frame->column()->maximumWidth(), 1080);
    }
}

TEST(FurnitureTest, PageTitleIsAHeadingAndOptional)
{
    ScreenHarness h;
    PageFrame titled(h.ctx(), QStringLiteral("History"), h.window.get());
    // Stops the test here on null, because the next check dereferences the title.
    ASSERT_NE(titled.title(), nullptr);
    EXPECT_TRUE(titled.title()->isHeading());
    // The title doesn't count as a part; only what addPart() received is listed.
    EXPECT_TRUE(titled.parts().isEmpty());
    PageFrame bare(h.ctx(), QString(), h.window.get());
    auto* part = new QWidget;
    bare.addPart(part);
    EXPECT_EQ(bare.title(), nullptr);
    EXPECT_EQ(bare.parts(), QList<QWidget*>{part});
}

TEST(FurnitureTest, GlowsSwapSidesRightToLeft)
{
    const QSizeF area(800, 600);
    struct Case {
        Qt::LayoutDirection direction;
        bool violetLeft;
        bool blueLeft;
    };
    const Case cases[] = {{Qt::LeftToRight, false, true}, {Qt::RightToLeft, true, false}};
    for (const Case& c : cases) {
        const BackdropGlows g = backdropGlows(area, c.direction);
        // The vertical overhang is the same in both directions: 160 above the top edge and 200
        // below the bottom one.
        EXPECT_DOUBLE_EQ(g.violet.top(), -160);
        EXPECT_DOUBLE_EQ(g.blue.bottom(), 600 + 200);
        EXPECT_EQ(g.violet.center().x() < area.width() / 2, c.violetLeft);
        EXPECT_EQ(g.blue.center().x() < area.width() / 2, c.blueLeft);
    }
    const BackdropGlows ltr = backdropGlows(area, Qt::LeftToRight);
    // Violet runs 120 past the end edge and blue 140 past the start edge, so left to right at
    // width 800 they reach 920 and -140; right to left mirrors this to -120 and 940.
    EXPECT_DOUBLE_EQ(ltr.violet.right(), 800 + 120);
    EXPECT_DOUBLE_EQ(ltr.blue.left(), -140);
    const BackdropGlows rtl = backdropGlows(area, Qt::RightToLeft);
    EXPECT_DOUBLE_EQ(rtl.violet.left(), -120);
    EXPECT_DOUBLE_EQ(rtl.blue.right(), 800 + 140);
}

TEST(FurnitureTest, BackdropPaintsItsLayerOncePerSizeAndTheme)
{
    ScreenHarness h;
    auto* backdrop = new Backdrop(h.ctx(), nullptr, h.window.get());
    backdrop->resize(400, 300);
    backdrop->grab();
    // A second grab at the same size and theme must reuse the stored layer, so the count stays at
    // 1 although the widget was painted twice.
    backdrop->grab();
    EXPECT_EQ(backdrop->paints(), 1);
    h.ctx().setThemeMode(ThemeMode::light);
    backdrop->grab();
    EXPECT_EQ(backdrop->paints(), 2);
}

TEST(FurnitureTest, HeroAndCardsScaleWithinTheirCaps)
{
    struct Hero {
        double width;
        double diameter;
        double icon;
    };
    // Below the cap the width is the diameter (0.27 * 120 = 32.4), above it 176 applies (0.27 *
    // 176 = 47.52), and a negative width gives 0 instead of a negative circle.
    const Hero heroes[] = {{120, 120, 32.4}, {400, 176, 47.52}, {0, 0, 0}, {-8, 0, 0}};
    for (const Hero& c : heroes) {
        SCOPED_TRACE(c.width);
        EXPECT_NEAR(heroDiameter(c.width), c.diameter, 1e-9);
        EXPECT_NEAR(heroIconSize(heroDiameter(c.width)), c.icon, 1e-9);
    }
    ScreenHarness h;
    GradientActionCard card(h.ctx(), QStringLiteral("download"), QStringLiteral("Receive"), QStringLiteral("Ready"),
                            {Qt::blue, Qt::darkBlue}, {}, 156, h.window.get());
    EXPECT_DOUBLE_EQ(card.cardHeight(), 156);
    h.desktop->setTextScale(2.0);
    // A scale of 2.0 is held to 1.6, and 156 * 1.6 = 249.6; the 0.8 below is held to 1.0, which
    // leaves the base height.
    EXPECT_DOUBLE_EQ(card.cardHeight(), 249.6);
    h.desktop->setTextScale(0.8);
    EXPECT_DOUBLE_EQ(card.cardHeight(), 156);
}

TEST(FurnitureTest, ActionSurfacesAreButtonsPressedByKeyboard)
{
    ScreenHarness h;
    int taps = 0;
    HeroSendButton hero(h.ctx(), QStringLiteral("Send"), QStringLiteral("Files, folders, text"), [&] { ++taps; },
                        h.window.get());
    // The accessible name joins title and subtitle with a comma, so a screen reader announces both
    // texts as one button.
    EXPECT_EQ(hero.accessibleName(), QStringLiteral("Send, Files, folders, text"));
    EXPECT_EQ(hero.focusPolicy(), Qt::StrongFocus);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the taps can be counted without running the event
    // loop.
    QCoreApplication::sendEvent(&hero, &enter);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&hero, &space);
    EXPECT_EQ(taps, 2);
}

TEST(FurnitureTest, EmptyStateShowsALeadingPartInsteadOfTheBadge)
{
    ScreenHarness h;
    auto* radar = new Radar(h.ctx(), 88, QStringLiteral("wifi_tethering"), true);
    EmptyState withRadar(h.ctx(), QStringLiteral("devices"), QStringLiteral("Looking for devices"), {{}, nullptr, radar},
                         h.window.get());
    EXPECT_EQ(withRadar.leading(), radar);
    EXPECT_TRUE(withRadar.findChildren<IconBadge*>().isEmpty());
    EmptyState plain(h.ctx(), QStringLiteral("history"), QStringLiteral("No transfers yet"), {}, h.window.get());
    // Guards first() below, which needs a non-empty list.
    ASSERT_EQ(plain.findChildren<IconBadge*>().size(), 1);
    EXPECT_EQ(plain.findChildren<IconBadge*>().first()->side(), 64);
}

TEST(RadarTest, StillRingsSitAtFixedRadii)
{
    struct Case {
        double v;
        bool running;
        std::array<double, 3> radius;
        std::array<double, 3> opacity;
    };
    // Expected opacity is 0.18 * (1 - p) when still and 0.45 * (1 - p) when running, with p = v +
    // i/3 wrapped into 0..1. For v = 0.5 the third ring has p = 1.1667, wrapped to 0.1667. Running
    // radii are 0.4 + 0.6 * p, while still radii ignore v.
    const Case cases[] = {
        {0.0, false, {0.6, 0.8, 1.0}, {0.18, 0.12, 0.06}},
        {0.5, false, {0.6, 0.8, 1.0}, {0.09, 0.18 * (1 - 0.8333333333), 0.18 * (1 - 0.1666666667)}},
        {0.0, true, {0.4, 0.6, 0.8}, {0.45, 0.30, 0.15}},
        {0.25, true, {0.55, 0.75, 0.95}, {0.3375, 0.1875, 0.0375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.v << (c.running ? " running" : " still"));
        const auto rings = radarRings(c.v, c.running);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(rings[i].radiusFactor, c.radius[i], 1e-6);
            EXPECT_NEAR(rings[i].opacity, c.opacity[i], 1e-6);
        }
    }
}

TEST(RadarTest, MotionOffKeepsItStillAndTheFlagPausesWhereItIs)
{
    ScreenHarness h;
    h.desktop->setReducedMotion(true);
    Radar still(h.ctx(), 120, QStringLiteral("wifi_tethering"), true, h.window.get());
    EXPECT_FALSE(still.running());
    EXPECT_DOUBLE_EQ(still.value(), 0.0);

    h.desktop->setReducedMotion(false);
    // Lifting the reduced motion setting starts the existing radar without a call to setAnimate().
    EXPECT_TRUE(still.running());
    // Waits until the value is past 0.02, the tolerance used after resuming, so that a restart
    // from 0 could not pass as a continuation.
    ASSERT_TRUE(waitUntil([&] { return still.value() > 0.02; }));
    still.setAnimate(false);
    EXPECT_FALSE(still.running());
    const double stopped = still.value();
    // The condition never holds, so this simply lets 100 ms pass in which a running radar would
    // have moved on.
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_DOUBLE_EQ(still.value(), stopped);
    still.setAnimate(true);
    EXPECT_TRUE(still.running());
    EXPECT_NEAR(still.value(), stopped, 0.02); // goes on from there, not from 0

    // The user's own setting stops it too.
    h.controller->setAnimations(false);
    // The widget's own flag is still on here, so the setting alone has stopped it.
    EXPECT_FALSE(still.running());
}

} // namespace
} // namespace tandelo
