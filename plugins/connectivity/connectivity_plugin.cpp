/*
 * Reports the kind of network connection as a list with one word, both on request and whenever it
 * changes. Qt's network information supplies reachability and medium; the same mapping serves the
 * "check" method and the "changed" notification, so the two cannot disagree in format.
 */
#include "plugins/connectivity/connectivity_plugin.h"

#include <stdexcept>

namespace tandelo {

QStringList ConnectivityPlugin::kinds(QNetworkInformation::Reachability reachability,
                                      QNetworkInformation::TransportMedium medium)
{
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    // Reachability comes first: Ethernet while disconnected gives "none", not "ethernet".
    if (reachability == R::Disconnected)
        return {QStringLiteral("none")};
    switch (medium) {
    case M::Ethernet:
        return {QStringLiteral("ethernet")};
    case M::WiFi:
        return {QStringLiteral("wifi")};
    case M::Cellular:
        return {QStringLiteral("mobile")};
    case M::Bluetooth:
        return {QStringLiteral("bluetooth")};
    // Includes an unknown medium, so a connection of unclear kind is still reported as one.
    default:
        return {QStringLiteral("other")};
    }
}

namespace {

EncodableValue current(const QNetworkInformation* info)
{
    EncodableList list;
    for (const QString& kind : ConnectivityPlugin::kinds(info->reachability(), info->transportMedium()))
        list.emplace_back(kind);
    return list;
}

} // namespace

void registerConnectivityPlugin(const PluginRegistrar& registrar)
{
    // The default backend needs NetworkManager; GLib's network monitor is the fallback.
    if (!QNetworkInformation::loadDefaultBackend() && !QNetworkInformation::loadBackendByName(u"glib"))
        throw std::runtime_error("no network information backend");
    // Must follow the loading above, because there is no instance until a backend is loaded.
    const QNetworkInformation* info = QNetworkInformation::instance();
    const MethodChannel channel(ConnectivityPlugin::channelName, registrar.messenger());
    channel.setMethodCallHandler([info](MethodCall call) -> QCoro::Task<MethodResult> {
        if (call.method != QLatin1String("check"))
            co_return MethodResult::notImplemented();
        co_return MethodResult::success(current(info));
    });
    // Copies the channel, since the local one is gone when the signals fire.
    auto changed = [channel, info] { notifyApplication(channel, QStringLiteral("changed"), current(info)); };
    QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, changed);
    // A change that alters both values fires both signals, so the application may be notified
    // twice.
    QObject::connect(info, &QNetworkInformation::transportMediumChanged, info, changed);
}

} // namespace tandelo
