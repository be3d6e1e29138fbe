#pragma once

#include <QByteArray>

class QWidget;

namespace tandelo::x11 {

// What the X window system offers a window beyond Qt's own calls. Each does nothing on another
// window system.

// The title bar's variant ("dark" or "light"), which window managers that draw GTK-style
// decorations follow.
void setThemeVariant(QWidget* window, const QByteArray& variant);

// The launch that asks for the window: its startup id goes on the window (the window manager
// takes the launch's time from it to let the raise through), and the launch's feedback ends.
void takeStartupId(QWidget* window, const QByteArray& id);

} // namespace tandelo::x11
