#pragma once

#include "engine/plugin_registrar.h"

#include <QNetworkInformation>
#include <QStringList>

namespace tandelo {

// The network connectivity from QNetworkInformation on channel "tandelo/connectivity": "check"
// answers the list of connection kinds that are up ("wifi", "ethernet", "mobile", "bluetooth",
// "other", or "none" alone), and each change is sent to the application as "changed" with the
// new list. Registration fails when no backend can be loaded.
class ConnectivityPlugin {
public:
    static inline const QString channelName = QStringLiteral("tandelo/connectivity");

    static QStringList kinds(QNetworkInformation::Reachability reachability,
                             QNetworkInformation::TransportMedium medium);
};

void registerConnectivityPlugin(const PluginRegistrar& registrar);

} // namespace tandelo
