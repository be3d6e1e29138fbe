/*
 * Turns Qt's network information into the connection kinds that the sync reads, announces them
 * again whenever reachability or transport medium changes, and tests such kinds for a local
 * network.
 */
#include "data/sync/sync_connectivity.h"

#include "plugins/connectivity/connectivity_plugin.h"

#include <QNetworkInformation>

namespace tandelo {

SystemSyncConnectivity::SystemSyncConnectivity(QObject* parent) : SyncConnectivity(parent)
{
    // Qt keeps one instance per process, so one that is already loaded is reused.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        QNetworkInformation::loadBackendByName(u"glib");
    if (const QNetworkInformation* info = QNetworkInformation::instance()) {
        auto report = [this] { emit changed(current()); };
        connect(info, &QNetworkInformation::reachabilityChanged, this, report);
        connect(info, &QNetworkInformation::transportMediumChanged, this, report);
    }
}

QStringList SystemSyncConnectivity::current() const
{
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info)
        return {QStringLiteral("other")};
    return ConnectivityPlugin::kinds(info->reachability(), info->transportMedium());
}

bool syncOnLocalNetwork(const QStringList& kinds)
{
    // One match is enough: "mobile" together with "wifi" passes.
    return kinds.contains(QLatin1String("wifi")) || kinds.contains(QLatin1String("ethernet"));
}

} // namespace tandelo
