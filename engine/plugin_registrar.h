#pragma once

#include "engine/binary_messenger.h"
#include "engine/method_channel.h"

#include <QString>

#include <memory>

class QWidget;

namespace tandelo {

// What the native host gives one plug-in when it registers it: the host's end of the messenger,
// on which the plug-in serves its channels, and the program's window, which its objects may
// take as parent so that they go with it.
class PluginRegistrar {
public:
    PluginRegistrar(QString plugin, std::shared_ptr<BinaryMessenger> messenger, QWidget* window)
        : plugin_(std::move(plugin)), messenger_(std::move(messenger)), window_(window)
    {
    }

    const QString& plugin() const { return plugin_; }
    const std::shared_ptr<BinaryMessenger>& messenger() const { return messenger_; }
    QWidget* window() const { return window_; }

private:
    QString plugin_;
    std::shared_ptr<BinaryMessenger> messenger_;
    QWidget* window_;
};

// Calls `method` on the application's end of `channel` without waiting for the answer: an
// application that does not serve it, or fails, loses the call and nothing else happens.
void notifyApplication(const MethodChannel& channel, const QString& method, EncodableValue arguments = {});

} // namespace tandelo
