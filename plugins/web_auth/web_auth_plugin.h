#pragma once

#include "engine/plugin_registrar.h"

namespace tandelo {

// The sign-in window of the cloud drives: the system's browser and a listener on the loopback
// address, on channel "tandelo/web_auth". "authenticate" takes a map with "url" (the provider's
// sign-in address) and "callbackUrl" (the loopback redirect address) and answers the full
// address of the redirect; a time limit passed or an abandoned wait fails with code "CANCELED".
// "cancel" abandons the wait.
void registerWebAuthPlugin(const PluginRegistrar& registrar);

} // namespace tandelo
