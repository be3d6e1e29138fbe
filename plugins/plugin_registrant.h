#pragma once

#include "engine/binary_messenger.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tandelo {

class PluginRegistrar;

// One plug-in of the host: its name and its registration, which throws when the plug-in cannot
// serve on this machine.
struct HostPlugin {
    const char* name;
    std::function<void(const PluginRegistrar&)> registerPlugin;
};

// The host's plug-ins in their order: battery, connectivity, sign-in window, file dialogs,
// secure storage, multicast DNS, URL launcher, window to front.
const std::vector<HostPlugin>& hostPlugins();

// Registers `plugins`, each under a registrar of its own, in order. One that fails prints one
// line and the others go on; the names of those registered are returned.
QStringList registerPlugins(const std::shared_ptr<BinaryMessenger>& messenger, QWidget* window,
                            const std::vector<HostPlugin>& plugins = hostPlugins());

} // namespace tandelo
