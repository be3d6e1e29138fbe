#pragma once

#include "engine/plugin_registrar.h"

namespace tandelo {

// Opens addresses in the desktop's handler for them (QDesktopServices) on channel
// "tandelo/url_launcher": "launch" (map with "url") answers whether a handler took it.
void registerUrlLauncherPlugin(const PluginRegistrar& registrar);

} // namespace tandelo
