#pragma once

#include "engine/plugin_registrar.h"

namespace tandelo {

// The desktop's file dialogs on channel "tandelo/file_selector", opened over the program's
// window and never blocking the event loop: "openFiles" (argument map: "multiple", a truth
// value, true when absent) answers the chosen paths (an empty list when cancelled);
// "getDirectoryPath" and "getSavePath" (argument map: "suggestedName") answer a path, or null
// when cancelled.
void registerFileSelectorPlugin(const PluginRegistrar& registrar);

} // namespace tandelo
