/*
 * Checks the home page's parts at the widths where the layout changes and drives its live data
 * through the test setup. Each test prepares a DeviceSetup, makes a ScreenHarness from its options
 * and then builds the page on the harness's context. That order matters, since the device card and
 * the recent list read their first state while being constructed. Later changes go through the
 * setup's engine and discovery objects, and the tests wait where the page updates with a delay.
 */
#include "features/home/home_page.h"

#include "core/widgets/furniture.h"
#include "core/widgets/text_label.h"
#include "core/widgets/transfer_tile.h"
#include "features/devices/devices_list.h"
#include "features/files/received_files.h"
#include "features/transfer/transfer_test_support.h"
#include "testing/async.h"

#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// A scale of 2.0 is held at 1.6, and 150 * 1.6 is 240; 0.8 is raised to 1.0 and leaves 150.
TEST(HomePageTest, TheHeroGrowsWithTheTextScaleUpToAPoint)
{
    EXPECT_EQ(homeHeroHeight(true, 1.0), 150);
    EXPECT_EQ(homeHeroHeight(false, 1.0), 200);
    EXPECT_EQ(homeHeroHeight(true, 2.0), 240);
    EXPECT_EQ(homeHeroHeight(true, 0.8), 150);
}

TEST(HomePageTest, WhatEachWidthShows)
{
    struct Case {
        int width;
        bool heroButton;
        // Counts gradient cards only. The compact hero button is a different type, so 599 expects
        // two cards although there are three actions.
        int cards;
        int cardHeight;
        int columns;
        int limit;
        bool quickAccess;
    };
    // The widths sit on both sides of the two class boundaries: 599 and 600, then 1023 and 1024.
    const Case cases[] = {
        {599, true, 2, 132, 1, 6, false},
        {600, false, 3, 156, 1, 6, false},
        {1023, false, 3, 156, 1, 6, false},
        {1024, false, 3, 156, 2, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        testing::DeviceSetup setup;
        testing::ScreenHarness h(setup.options(), QStringLiteral("en"), c.width, 800);
        // Declared before the page, whose callback refers to it.
        QList<AppDestination> went;
        HomePage page(h.ctx(), {[&](AppDestination d) { went << d; }, {}});
        const QList<QWidget*> actions = page.actions();
        ASSERT_EQ(actions.size(), 3);
        EXPECT_EQ(qobject_cast<HeroSendButton*>(actions[0]) != nullptr, c.heroButton);
        int cards = 0;
        for (QWidget* a : actions)
            if (auto* card = qobject_cast<GradientActionCard*>(a)) {
                ++cards;
                EXPECT_EQ(card->cardHeight(), c.cardHeight);
            }
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(page.devices()->options().columns, c.columns);
        EXPECT_EQ(page.devices()->options().limit, c.limit);
        EXPECT_TRUE(page.devices()->options().embedded);
        EXPECT_FALSE(page.devices()->options().onSend);
        EXPECT_EQ(page.quickAccess() != nullptr, c.quickAccess);
        // Every action navigates, in order: send, receive, upload.
        for (QWidget* a : actions)
            QMetaObject::invokeMethod(a, "activate");
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments. The same is done for the list of ids further down.
        EXPECT_EQ(went, (QList<AppDestination>{AppDestination::send, AppDestination::receive, AppDestination::clouds}));
    }
}

TEST(HomePageTest, TheLayoutFollowsTheWindowAsItIsResized)
{
    testing::DeviceSetup setup;
    testing::ScreenHarness h(setup.options(), QStringLiteral("en"), 1280, 800);
    auto* page = new HomePage(h.ctx(), {});
    // The window now owns the page, so the test does not delete it.
    page->setParent(h.window.get());
    h.showActive();
    EXPECT_TRUE(page->quickAccess());
    h.window->resize(390, 800);
    QCoreApplication::processEvents();
    // The class changes through a signal that follows the resize, so the test waits for it before
    // looking at the rebuilt parts.
    ASSERT_TRUE(waitUntil([&] { return page->layoutClass() == LayoutClass::compact; }));
    // The panel was there at 1280, so this also shows that the pointer is cleared on a rebuild.
    EXPECT_FALSE(page->quickAccess());
    EXPECT_TRUE(qobject_cast<HeroSendButton*>(page->actions()[0]));
}

TEST(HomePageTest, TheUploadSubtitleIsTheSameInEveryLanguage)
{
    for (const char* language : {"en", "ar", "ja", "de"}) {
        testing::DeviceSetup setup;
        testing::ScreenHarness h(setup.options(), QString::fromLatin1(language), 800, 800);
        HomePage page(h.ctx(), {});
        // Index 2 is the upload card at every width, as the order of the actions is fixed.
        EXPECT_EQ(static_cast<GlowSurface*>(page.actions()[2])->content().subtitle, "Drive, OneDrive, Dropbox");
    }
}

TEST(HomePageTest, RecentTransfersShowTheThreeNewestOrTheEmptyState)
{
    testing::DeviceSetup setup;
    testing::ScreenHarness h(setup.options());
    HomePage page(h.ctx(), {});
    // The page is never shown, so isVisible() would be false in any case. isVisibleTo() asks
    // whether the widget would show along with its parent.
    EXPECT_TRUE(page.recent()->emptyState()->isVisibleTo(page.recent()));
    EXPECT_TRUE(page.recent()->tiles().isEmpty());
    QList<TransferSession> five;
    // Counts down because the list has to be newest first: s5 leads and s1 comes last.
    for (int i = 5; i >= 1; --i)
        five << session(QStringLiteral("s%1").arg(i), D::send, S::completed, {file(QStringLiteral("f.txt"), 1)});
    setup.engine->publish(five);
    // Publishing only requests a redraw, so the tiles may appear a little later.
    ASSERT_TRUE(waitUntil([&] { return page.recent()->tiles().size() == 3; }));
    QStringList ids;
    for (TransferTile* t : page.recent()->tiles())
        ids << t->session().id();
    EXPECT_EQ(ids, (QStringList{"s5", "s4", "s3"}));
    EXPECT_FALSE(page.recent()->emptyState()->isVisibleTo(page.recent()));
}

TEST(HomePageTest, TheVisibilityLineFollowsDiscoveryAndTheCardShowsTheFingerprint)
{
    testing::DeviceSetup setup;
    setup.discovery->current = DiscoveryState(DiscoveryPhase::running);
    testing::ScreenHarness h(setup.options());
    HomePage page(h.ctx(), {});
    ThisDeviceCard* card = page.thisDevice();
    EXPECT_EQ(card->aliasLabel()->text(), "Studio desktop");
    // The expected text includes the invisible isolate marks around the shortened fingerprint.
    EXPECT_EQ(card->fingerprintLabel()->text(), QStringLiteral("Fingerprint: \u20663F9A 6C21 3F9A 6C21…\u2069"));
    EXPECT_TRUE(card->visibilityLabel()->isVisibleTo(card));
    EXPECT_EQ(card->visibilityLabel()->text(), "Visible to nearby devices as Studio desktop");
    // No waiting here: the card handles the discovery signal directly.
    setup.discovery->setPhase(DiscoveryPhase::idle);
    EXPECT_FALSE(card->visibilityLabel()->isVisibleTo(card));
    setup.discovery->setPhase(DiscoveryPhase::failed);
    EXPECT_FALSE(card->visibilityLabel()->isVisibleTo(card));
}

// The fingerprint is set in a monospace font that lacks the direction marks around it; they come
// from a fallback font with a taller line, and the label is as tall as that line, so nothing of
// the text is cut off.
TEST(HomePageTest, TheFingerprintLineIsAsTallAsTheFontsItIsSetIn)
{
    testing::DeviceSetup setup;
    testing::ScreenHarness h(setup.options());
    HomePage page(h.ctx(), {});
    TextLabel* label = page.thisDevice()->fingerprintLabel();
    const int width = 400;
    // Lays the same text out in one line with the label's font, which gives the height including
    // the fallback font.
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    const QMargins m = label->contentsMargins();
    // heightForWidth() counts the margins, so they are added to the width going in and to the
    // height expected. Rounding up covers a fractional line height.
    EXPECT_GE(label->heightForWidth(width + m.left() + m.right()), int(std::ceil(line.height())) + m.top() + m.bottom());
}

TEST(HomePageTest, WithoutIdentityTheCardSaysWhy)
{
    testing::DeviceSetup setup;
    // Both steps are needed: the error is looked at only without an identity, and with neither of
    // them the card would just hide.
    setup.self.reset();
    setup.identityError = QStringLiteral("IdentityException: the keyring is locked");
    testing::ScreenHarness h(setup.options());
    HomePage page(h.ctx(), {});
    EXPECT_TRUE(page.thisDevice()->identityUnavailable());
    EXPECT_EQ(page.devices()->view(), DevicesListView::identityUnavailable);
}

} // namespace
} // namespace tandelo
