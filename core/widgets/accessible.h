#pragma once

#include <QAccessible>
#include <QWidget>

namespace tandelo {

// Installs the program's accessibility interfaces; call it once the application object exists
// (setAccessibleRole does too).
void installAccessibleFactories();

// Gives a custom-painted widget an accessibility role; call it before naming the widget (and, for buttons, the press action,
// which calls the widget's `activate()` slot).
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace tandelo
