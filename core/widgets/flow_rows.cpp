/*
 * Lays out parts from the leading side and wraps them at the given width. One routine, place, both
 * measures and positions, so heightForWidth and setGeometry break lines at the same points.
 * FlowBox wraps the layout in a widget that tells its own parent layout that its height depends on
 * its width.
 */
#include "core/widgets/flow_rows.h"

#include <algorithm>

namespace tandelo {

FlowRows::FlowRows(QWidget* parent, int spacing, int lineSpacing, bool centred)
    : QLayout(parent), spacing_(spacing), lineSpacing_(lineSpacing), centred_(centred)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowRows::~FlowRows()
{
    // The layout owns its items, but deleting a widget's item leaves the widget to its parent.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QSize FlowRows::sizeHint() const
{
    // As wide as all parts in one row; the height follows the width given.
    int w = 0;
    // Three parts 50 wide with a spacing of 12 give 174, and place then keeps them in one row,
    // since 124 + 50 does not exceed 174.
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            w += item->sizeHint().width() + (w > 0 ? spacing_ : 0);
    return {w, heightForWidth(std::max(w, 1))};
}

QSize FlowRows::minimumSize() const
{
    QSize s;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            s = s.expandedTo(item->minimumSize());
    return s;
}

void FlowRows::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    place(r, true);
}

int FlowRows::place(const QRect& r, bool apply) const
{
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    struct Placed {
        QLayoutItem* item;
        QSize size;
        int x;
    };
    QList<Placed> line;
    int y = 0, lineHeight = 0, x = 0;
    auto flush = [&] {
        if (apply && !line.isEmpty()) {
            // x has a spacing after the last part, which must not count when centring.
            const int used = x - spacing_;
            const int offset = centred_ ? std::max(0, (r.width() - used) / 2) : 0;
            for (const Placed& p : line) {
                const int w = std::min(p.size.width(), r.width());
                // QRect::right() is one less than the true edge, hence the + 1: in a row from 0 to
                // 200, the first part, 50 wide, lands at 150.
                const int left = rtl ? r.right() + 1 - offset - p.x - w : r.x() + offset + p.x;
                p.item->setGeometry(QRect(QPoint(left, r.y() + y + (lineHeight - p.size.height()) / 2),
                                          QSize(w, p.size.height())));
            }
        }
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // With x at 0 a part is accepted however wide it is, so an oversized one gets its own row,
        // narrowed to the row's width in flush.
        if (x > 0 && x + hint.width() > r.width()) {
            flush();
            x = 0;
            y += lineHeight + lineSpacing_;
            lineHeight = 0;
        }
        line.append({item, hint, x});
        x += hint.width() + spacing_;
        lineHeight = std::max(lineHeight, hint.height());
    }
    flush();
    return y + lineHeight;
}

FlowBox::FlowBox(QList<QWidget*> parts, int spacing, int lineSpacing, bool centred, QWidget* parent) : QWidget(parent)
{
    flow_ = new FlowRows(this, spacing, lineSpacing, centred);
    for (QWidget* p : parts)
        flow_->addWidget(p);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace tandelo
