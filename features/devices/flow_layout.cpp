/*
 * Places items from left to right and starts a new row when the next one would overrun the width,
 * mirroring the rows for right-to-left parents. One routine, arrange(), serves both measuring and
 * placing, so the height reported for a width agrees with the geometry later applied at that
 * width.
 */
#include "features/devices/flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tandelo {

FlowLayout::FlowLayout(QWidget* parent, int spacing, int lineSpacing)
    : QLayout(parent), spacing_(spacing), lineSpacing_(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items. takeAt(0) returns null once the list is empty, which ends the loop.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

// Rows can shrink to one item each, so the widest and the tallest minimum suffice.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// The preferred size is a single unwrapped row; spacing is added from the second item on.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += (width ? spacing_ : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Returns the total height including margins, and moves items only when apply is true. A row is
// held in `line` until it is complete, because centring needs its final height.
int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    struct Placed {
        QLayoutItem* item;
        QRect at;
    };
    QList<Placed> line;
    auto flush = [&] {
        for (const Placed& p : line) {
            // Each item sits centred on its row's height.
            QRect r = p.at.translated(0, (lineHeight - p.at.height()) / 2);
            // Mirrors within the area: at width 100, an item covering 0 to 29 moves to 100 - 29 -
            // 1 = 70 and ends at 99.
            if (rtl)
                r.moveLeft(area.width() - r.right() - 1);
            r.translate(area.topLeft());
            p.item->setGeometry(r);
        }
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint();
        size.setWidth(std::min(size.width(), std::max(area.width(), 1)));
        if (item->hasHeightForWidth())
            size.setHeight(item->heightForWidth(size.width()));
        // With width 100, spacing 8 and items 40 wide, the second ends at 88 and fits; the third
        // would end at 136 and wraps. Testing x > 0 keeps a row's first item from wrapping and
        // leaving an empty row.
        if (x > 0 && x + size.width() > area.width()) {
            if (apply)
                flush();
            line.clear();
            y += lineHeight + lineSpacing_;
            x = 0;
            lineHeight = 0;
        }
        line.append({item, QRect(QPoint(x, y), size)});
        x += size.width() + spacing_;
        lineHeight = std::max(lineHeight, size.height());
    }
    if (apply)
        flush();
    const QMargins m = contentsMargins();
    return y + lineHeight + m.top() + m.bottom();
}

} // namespace tandelo
