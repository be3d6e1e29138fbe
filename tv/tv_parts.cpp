/*
 * Builds labels with pixel-sized fonts and scroll areas without bars for the television's pages.
 * The strip and the column both hand their content widget to tvScrollArea and return its layout
 * for the caller to fill. Such a layout can later be emptied with tvClearLayout and filled again.
 */
#include "tv/tv_parts.h"

#include <QLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tandelo {

QFont tvFont(const QFont& base, int pixels, int weight)
{
    QFont f = base;
    f.setPixelSize(pixels);
    // The default of -1, like 0, keeps the weight that `base` already has.
    if (weight > 0)
        f.setWeight(QFont::Weight(weight));
    return f;
}

TextLabel* tvHeading(ScreenContext& context, const QString& text, int pixels, int weight, ColorPick color)
{
    auto* l = new TextLabel(context, text, TextRole::titleLarge, weight, std::move(color));
    l->setFont(tvFont(l->font(), pixels, weight));
    l->setHeading(true);
    return l;
}

TextLabel* tvText(ScreenContext& context, const QString& text, int pixels, ColorPick color)
{
    auto* l = new TextLabel(context, text, TextRole::bodyLarge, 400, std::move(color));
    l->setFont(tvFont(l->font(), pixels));
    return l;
}

QScrollArea* tvScrollArea(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area itself takes no focus, so the remote moves between the tiles inside it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    if (content)
        scroll->setWidget(content);
    return scroll;
}

TvStrip tvStrip(QBoxLayout* into, int height)
{
    auto* content = new QWidget;
    TvStrip strip;
    strip.row = new QHBoxLayout(content);
    strip.row->setContentsMargins(0, 0, 0, 0);
    strip.row->setSpacing(0);
    strip.area = tvScrollArea(content);
    strip.area->setFixedHeight(height);
    into->addWidget(strip.area);
    return strip;
}

QVBoxLayout* tvScrollingColumn(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    outer->addWidget(tvScrollArea(content));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    return col;
}

void tvClearLayout(QLayout* layout)
{
    // Taking item 0 shifts the rest down, so the loop ends once takeAt returns null. A stretch has
    // no widget, so just its item goes. Deferred deletion lets a widget's own handler start the
    // rebuild that removes it.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
}

} // namespace tandelo
