#pragma once

#include "core/widgets/text_label.h"

#include <QFont>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tandelo {

class ScreenContext;

// The television's screens give their type in pixels, read from across a room.
QFont tvFont(const QFont& base, int pixels, int weight = -1);
// A heading at a size of its own, in white over the backdrop (a dialog passes its own colour).
TextLabel* tvHeading(ScreenContext& context, const QString& text, int pixels, int weight,
                     ColorPick color = colors::white);
// Plain text at a size of its own.
TextLabel* tvText(ScreenContext& context, const QString& text, int pixels, ColorPick color = colors::white);
// A vertical list over the shell's backdrop that scrolls as the focus moves through it (no bars:
// the remote scrolls it).
QScrollArea* tvScrollArea(QWidget* content);
// A strip of tiles side by side, `height` high, added to `into`, that scrolls sideways as the
// focus moves along it (no bars). Its tiles go into `row`.
struct TvStrip {
    QScrollArea* area = nullptr;
    QHBoxLayout* row = nullptr;
};
TvStrip tvStrip(QBoxLayout* into, int height);
// Fills `page` with such a list and returns the list's column (no outer spacing, 12 between).
QVBoxLayout* tvScrollingColumn(QWidget* page);
// Takes every item out of a layout and deletes its widgets once their events are done.
void tvClearLayout(QLayout* layout);

} // namespace tandelo
