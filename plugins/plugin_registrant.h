#pragma once

#include "engine/binary_messenger.h"

#include <QStringList>

#include <memory>

class QWidget;

namespace tandelo {

// Registers the host's plug-ins, each under a registrar of its own, in this order: battery,
// connectivity, sign-in window, file dialogs, secure storage, multicast DNS, URL launcher,
// window to front. One that fails prints one line and the others go on; the names of those
// registered are returned.
QStringList registerPlugins(const std::shared_ptr<BinaryMessenger>& messenger, QWidget* window);

} // namespace tandelo
