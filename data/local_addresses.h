#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

namespace tandelo {

// This device's IPv4 addresses for display and share links, the likely local-network ones
// first; without loopback, link-local, mobile, tunnel and virtual interfaces. A failure of the
// interface list gives an empty list.
QCoro::Task<QStringList> localIPv4Addresses();

// Display order of (interface name, address) pairs: pairs of mobile, tunnel and virtual
// interfaces (containers, virtual machines, VPNs) and addresses in 192.0.0.0/24 are dropped;
// wireless and wired interfaces come first, the others after them, each in the given order.
QStringList localFirst(const QList<QPair<QString, QString>>& pairs);

} // namespace tandelo
