#pragma once

#include "engine/plugin_registrar.h"

class QWidget;

namespace tandelo {

// Shows the window restored and asks the window system to bring it to the front and give it the
// focus. A desktop that wants proof of the user's intent takes the activation token of the start
// that asked (XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID), when one is given.
void bringWindowToFront(QWidget* window, const QString& activationToken = {});

// Channel "tandelo/window_to_front": "activate" brings the program's window to the front.
void registerWindowToFrontPlugin(const PluginRegistrar& registrar);

} // namespace tandelo
