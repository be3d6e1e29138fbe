#include "data/local_addresses.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>

namespace tandelo {
namespace {

// Mobile data and tunnels, and on Linux the virtual links of containers, virtual machines
// and VPNs: their addresses are not reachable from the local network.
const QRegularExpression& remoteInterfaces()
{
    static const QRegularExpression re(
        QStringLiteral("^(rmnet|ccmni|pdp|clat|v4-|tun|utun|ppp|ipsec|docker|veth|virbr|br-|wg|tailscale)"));
    return re;
}

// Wireless and wired links: Linux names them wl* and en*/eth*.
const QRegularExpression& lanInterfaces()
{
    static const QRegularExpression re(QStringLiteral("^(wl|wlan|swlan|ap|en|eth|bridge|Wi-?Fi|Ethernet)"));
    return re;
}

bool isLoopbackOrLinkLocal(const QHostAddress& address)
{
    return address.isLoopback() || address.isLinkLocal();
}

} // namespace

QStringList localFirst(const QList<QPair<QString, QString>>& pairs)
{
    QStringList lan;
    QStringList other;
    for (const auto& [name, address] : pairs) {
        if (remoteInterfaces().match(name).hasMatch() || address.startsWith(QLatin1String("192.0.0.")))
            continue;
        (lanInterfaces().match(name).hasMatch() ? lan : other).append(address);
    }
    return lan + other;
}

QCoro::Task<QStringList> localIPv4Addresses()
{
    QList<QPair<QString, QString>> pairs;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || isLoopbackOrLinkLocal(address))
                continue;
            pairs.append({interface.name(), address.toString()});
        }
    }
    co_return localFirst(pairs);
}

} // namespace tandelo
