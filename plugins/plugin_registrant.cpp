/*
 * Keeps the table of built-in plug-ins and runs the registration of whichever table it is given.
 * Each entry gets a registrar carrying its own name, and failures are caught entry by entry, so
 * the returned list tells the caller which plug-ins are in service.
 */
#include "plugins/plugin_registrant.h"

#include "engine/plugin_registrar.h"
#include "plugins/battery/battery_plugin.h"
#include "plugins/connectivity/connectivity_plugin.h"
#include "plugins/file_selector/file_selector_plugin.h"
#include "plugins/mdns/mdns_plugin.h"
#include "plugins/secure_storage/secure_storage_plugin.h"
#include "plugins/url_launcher/url_launcher_plugin.h"
#include "plugins/web_auth/web_auth_plugin.h"
#include "plugins/window_to_front/window_to_front_plugin.h"

#include <cstdio>
#include <exception>

namespace tandelo {

const std::vector<HostPlugin>& hostPlugins()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<HostPlugin> plugins = {
        {"battery", [](const PluginRegistrar& r) { registerBatteryPlugin(r); }},
        {"connectivity", registerConnectivityPlugin},
        {"web_auth", registerWebAuthPlugin},
        {"file_selector", registerFileSelectorPlugin},
        {"secure_storage", registerSecureStoragePlugin},
        {"mdns", registerMdnsPlugin},
        {"url_launcher", registerUrlLauncherPlugin},
        {"window_to_front", registerWindowToFrontPlugin},
    };
    return plugins;
}

QStringList registerPlugins(const std::shared_ptr<BinaryMessenger>& messenger, QWidget* window,
                            const std::vector<HostPlugin>& plugins)
{
    QStringList registered;
    for (const auto& [name, registerPlugin] : plugins) {
        // Only exceptions derived from std::exception are caught; a registration that throws
        // another type would end the loop for the plug-ins after it.
        try {
            registerPlugin(PluginRegistrar(QString::fromLatin1(name), messenger, window));
            // Reached only when the registration returned normally, so a failed plug-in's name is
            // left out.
            registered.append(QString::fromLatin1(name));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tandelo: plug-in %s not registered: %s\n", name, e.what());
        }
    }
    return registered;
}

} // namespace tandelo
