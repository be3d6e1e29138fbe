#include "core/widgets/buttons.h"

#include "core/widgets/widgets_test_support.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::ScreenHarness;

// The colour of a button's surface beside its text, where no letter or icon is drawn.
QColor fillOf(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    return image.pixelColor(8, image.height() / 2);
}

// A disabled button looks disabled in every variant that has a surface of its own: in both
// themes its fill is the one disabled fill, not its enabled colour.
TEST(ButtonsTest, DisabledFilledAndTonalButtonsShareTheDisabledFill)
{
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        SCOPED_TRACE(int(mode));
        ScreenHarness h;
        h.ctx().setThemeMode(mode);
        auto* row = new QHBoxLayout(h.window.get());
        QPushButton* filled = filledButton(h.ctx(), QStringLiteral("Save"));
        QPushButton* tonal = tonalButton(h.ctx(), QStringLiteral("Run now"), QStringLiteral("play_arrow"));
        QPushButton* filledOff = filledButton(h.ctx(), QStringLiteral("Save"));
        QPushButton* tonalOff = tonalButton(h.ctx(), QStringLiteral("Run now"), QStringLiteral("play_arrow"));
        for (QPushButton* b : {filled, tonal, filledOff, tonalOff})
            row->addWidget(b);
        filledOff->setEnabled(false);
        tonalOff->setEnabled(false);
        h.window->show();
        QCoreApplication::processEvents();
        EXPECT_NE(fillOf(tonal), fillOf(tonalOff));
        EXPECT_NE(fillOf(filled), fillOf(filledOff));
        EXPECT_EQ(fillOf(tonalOff), fillOf(filledOff));
    }
}

} // namespace
} // namespace tandelo
