#pragma once

#include "engine/plugin_registrar.h"

namespace tandelo {

// The desktop's Secret Service store on channel "tandelo/secure_storage": "read" (map with
// "key") answers the value or null, "write" (map with "key" and "value") and "delete" (map with
// "key") answer null. A store that is locked, absent or slow fails the call with code
// "SECURE_STORAGE", never as a missing value.
void registerSecureStoragePlugin(const PluginRegistrar& registrar);

} // namespace tandelo
