#pragma once

#include "engine/plugin_registrar.h"

namespace tandelo {

// Multicast DNS through the Avahi daemon on channel "tandelo/mdns", for the program's service
// type: "announce" (map with "name", "port" and "txt", a map of texts) answers once the service
// is established; "unannounce", "browse" and "stopBrowsing" answer null. While browsing, each
// service found is sent to the application as "serviceUp" (map with "name", "port", "addresses"
// and "txt") and each one gone as "serviceDown" (map with "name"). The daemon is reached only on
// the first call.
void registerMdnsPlugin(const PluginRegistrar& registrar);

} // namespace tandelo
