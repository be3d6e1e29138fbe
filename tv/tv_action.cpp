/*
 * Paints one focusable tile and runs its action. The options given at construction are kept whole,
 * and sizing, painting and activation all read from them. A focus change flips a flag and, when
 * animations are on, starts a 120 ms fade whose ticks only ask for a repaint; paintEvent turns
 * flag and fade value into one focus strength from 0 to 1. A left click released inside the widget
 * and the space key both end in activate(). The size hints and the painting share fonts, margins
 * and gap, so a change in one needs the same change in the other.
 */
#include "tv/tv_action.h"

#include "core/theme/material_icons.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tandelo {

namespace {
const QColor focusBorder{0x22, 0xD3, 0xEE};
const QColor glow{0x2F, 0x7B, 0xFF};
const QColor idleFill{0x18, 0x2C, 0x55};
constexpr int gap = 10; // to the right and below every tile
constexpr double radius = 16;

// The size is in pixels, not points, and a fraction is cut off: 22.9 would give 22.
QFont pointFont(double size, int weight)
{
    QFont f(AppTheme::fontFamily());
    f.setPixelSize(int(size));
    f.setWeight(QFont::Weight(weight));
    return f;
}
} // namespace

TvAction::TvAction(ScreenContext& context, Options options, QWidget* parent)
    : QWidget(parent), context_(context), o_(std::move(options))
{
    // Settled once, from whether there is an action: StrongFocus accepts Tab and click, NoFocus
    // neither. It reads o_ because the parameter has already been moved from.
    setFocusPolicy(o_.onTap ? Qt::StrongFocus : Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The value runs from 0 to 1 for gaining and for losing focus alike; paintEvent inverts it for
    // the loss.
    fade_.setStartValue(0.0);
    fade_.setEndValue(1.0);
    fade_.setDuration(120);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    if (o_.autofocus)
        setProperty("tdInitialFocus", true);
    updateAccessible();
}

void TvAction::updateAccessible()
{
    setAccessibleName(o_.label);
    setAccessibleDescription(o_.subtitle.value_or(QString()));
}

bool TvAction::activate()
{
    if (!o_.onTap)
        return false;
    // The action may replace this tile; run a copy.
    auto tap = o_.onTap;
    // The tile may be gone once this returns, so nothing after it may touch a member.
    tap();
    return true;
}

void TvAction::setSelected(bool selected)
{
    if (o_.selected == selected)
        return;
    o_.selected = selected;
    update();
}

// With 50 pixels of text a tall tile is 25 + 48 + 10 + 50 + 25 = 158 high and a row tile 17 + 50 +
// 17 = 84, each plus the gap of 10. With less than 30 pixels of text the row's icon sets the
// height.
QSize TvAction::sizeHint() const
{
    const int label = QFontMetrics(pointFont(22, 600)).height();
    const int sub = o_.subtitle ? QFontMetrics(pointFont(17, 400)).height() : 0;
    const int text = label + sub;
    const int h = o_.tall ? 25 + 48 + 10 + text + 25 : 17 + std::max(30, text) + 17;
    return {240 + gap, h + gap};
}

QSize TvAction::minimumSizeHint() const
{
    return {80 + gap, sizeHint().height()};
}

void TvAction::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppTheme& theme = context_.theme();
    // The gap follows the tile on its trailing side (the left one, right to left).
    const QRectF tile = layoutDirection() == Qt::RightToLeft ? QRectF(rect()).adjusted(gap, 0, 0, -gap)
                                                             : QRectF(rect()).adjusted(0, 0, -gap, -gap);
    // With no fade running the value counts as 1, so focus is exactly 1 or 0. A quarter of the way
    // through, f is 0.25: a tile gaining focus paints at 0.25, one losing it at 0.75.
    const double f = fade_.state() == QAbstractAnimation::Running ? fade_.currentValue().toDouble() : 1.0;
    const double focus = focused_ ? f : 1.0 - f;
    QColor outlineVariant = theme.colors().outlineVariant.isValid() ? theme.colors().outlineVariant
                                                                      : theme.colors().onSurface;
    // Opaque, so that the white text reads the same over the backdrop and over a light dialog.
    const QColor restFill = o_.selected ? mixed(idleFill, theme.colors().primary, 0.18) : idleFill;
    const QColor fill = mixed(restFill, mixed(idleFill, theme.colors().primary, 0.32), focus);
    if (focus > 0) {
        // The glow: a soft halo of the accent around the tile.
        for (int i = 13; i >= 1; --i) {
            QColor g = glow;
            // The outermost ring (i = 13) is the faintest, about 0.003 at full focus, and the
            // innermost about 0.044. The rings overlap, so the colour builds up towards the tile.
            g.setAlphaF(0.55 * focus * 0.08 * (14 - i) / 13.0);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            // The widest ring reaches 13 * 0.6 = 7.8 pixels, which fits inside the 10 pixel gap.
            const double grow = i * 0.6;
            p.drawRoundedRect(tile.adjusted(-grow, -grow, grow, grow).intersected(QRectF(rect())), radius + grow,
                              radius + grow);
        }
    }
    QPainterPath path;
    // Half of the 3 pixel focus border falls outside the path, so the inset of 1.5 keeps it within
    // the tile.
    path.addRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
    p.fillPath(path, fill);
    const QColor border = focus > 0.5 ? focusBorder : outlineVariant;
    p.setPen(QPen(border, focus > 0.5 ? 3 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    const QColor fg = Qt::white;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QFont labelFont = pointFont(22, 600);
    const QFont subFont = pointFont(17, 400);
    const QFontMetrics lm(labelFont), sm(subFont);
    const int textH = lm.height() + (o_.subtitle ? sm.height() : 0);
    if (o_.tall) {
        // Centres icon, space and text as one block. For a tile 158 high with 50 of text the block
        // is 108, which leaves the 25 above and below that sizeHint plans for.
        const double top = tile.top() + (tile.height() - (48 + 10 + textH)) / 2;
        MaterialIcons::paint(p, QRectF(tile.center().x() - 24, top, 48, 48), o_.icon, fg);
        const QRectF textRect(tile.left() + 12, top + 58, tile.width() - 24, lm.height());
        p.setFont(labelFont);
        p.setPen(fg);
        p.drawText(textRect, Qt::AlignCenter, lm.elidedText(o_.label, Qt::ElideRight, int(textRect.width())));
        if (o_.subtitle) {
            p.setFont(subFont);
            p.setPen(withOpacity(fg, 0.75));
            const QRectF s(textRect.left(), textRect.bottom(), textRect.width(), sm.height());
            p.drawText(s, Qt::AlignCenter, sm.elidedText(*o_.subtitle, Qt::ElideRight, int(s.width())));
        }
        return;
    }
    const double iconX = rtl ? tile.right() - 20 - 30 : tile.left() + 20;
    MaterialIcons::paint(p, QRectF(iconX, tile.center().y() - 15, 30, 30), o_.icon, fg);
    // In a tile 240 wide, left to right, the icon covers 20 to 50 and the text 66 to 220. Right to
    // left the text covers 20 to 174 and the icon 190 to 220.
    const double textLeft = rtl ? tile.left() + 20 : iconX + 30 + 16;
    const double textWidth = tile.width() - 20 - 30 - 16 - 20;
    const double top = tile.center().y() - textH / 2.0;
    const Qt::Alignment align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    p.setFont(labelFont);
    p.setPen(fg);
    p.drawText(QRectF(textLeft, top, textWidth, lm.height()), align,
               lm.elidedText(o_.label, Qt::ElideRight, int(textWidth)));
    if (o_.subtitle) {
        p.setFont(subFont);
        p.setPen(withOpacity(fg, 0.75));
        p.drawText(QRectF(textLeft, top + lm.height(), textWidth, sm.height()), align,
                   sm.elidedText(*o_.subtitle, Qt::ElideRight, int(textWidth)));
    }
}

void TvAction::focusInEvent(QFocusEvent* e)
{
    focused_ = true;
    if (context_.animationsEnabled())
        fade_.start();
    // Needed when animations are off, since no fade tick would then repaint the tile.
    update();
    QWidget::focusInEvent(e);
}

void TvAction::focusOutEvent(QFocusEvent* e)
{
    focused_ = false;
    if (context_.animationsEnabled())
        fade_.start();
    update();
    QWidget::focusOutEvent(e);
}

void TvAction::mouseReleaseEvent(QMouseEvent* e)
{
    // The release position decides, so dragging out of the widget before letting go cancels the
    // click. The gap belongs to the widget and counts as inside.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        activate();
}

void TvAction::keyPressEvent(QKeyEvent* e)
{
    // Space is used up here even if the tile has no action; other keys go on to QWidget.
    if (e->key() == Qt::Key_Space) {
        activate();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace tandelo
