/*
 * Checks the address list shown to users at two levels. The pure ordering function gets
 * hand-written pairs, so its name and address rules are tested without touching the machine. The
 * coroutine that reads the real interfaces is run to completion, first on whatever the host has,
 * where just general properties can be asserted, then inside a network namespace whose links the
 * test creates, where the exact result is known.
 */
#include "data/local_addresses.h"

#include "testing/async.h"
#include "testing/netns.h"

#include <QHostAddress>

#include <gtest/gtest.h>

using namespace tandelo;

TEST(LocalAddresses, WirelessAndWiredComeFirstAndVirtualLinksAreDropped)
{
    const QList<QPair<QString, QString>> pairs{
        {QStringLiteral("docker0"), QStringLiteral("172.17.0.1")},
        {QStringLiteral("br-1a2b3c"), QStringLiteral("172.18.0.1")},
        {QStringLiteral("virbr0"), QStringLiteral("192.168.122.1")},
        {QStringLiteral("vethab12"), QStringLiteral("172.17.0.5")},
        {QStringLiteral("wg0"), QStringLiteral("10.8.0.2")},
        {QStringLiteral("tailscale0"), QStringLiteral("100.64.0.3")},
        {QStringLiteral("tun0"), QStringLiteral("10.9.0.2")},
        {QStringLiteral("ppp0"), QStringLiteral("10.64.1.2")},
        {QStringLiteral("rmnet_data0"), QStringLiteral("10.10.10.10")},
        {QStringLiteral("vboxnet0"), QStringLiteral("192.168.56.1")},
        {QStringLiteral("enp3s0"), QStringLiteral("192.0.0.4")},
        {QStringLiteral("wlp2s0"), QStringLiteral("192.168.1.20")},
        {QStringLiteral("eth0"), QStringLiteral("10.0.0.7")},
        {QStringLiteral("enp3s0"), QStringLiteral("10.0.0.8")},
    };
    EXPECT_EQ(localFirst(pairs), QStringList({QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.7"),
                                              QStringLiteral("10.0.0.8"), QStringLiteral("192.168.56.1")}));
    EXPECT_TRUE(localFirst({}).isEmpty());
}

TEST(LocalAddresses, TheMachineListHasNoLoopbackOrLinkLocalAddress)
{
    // The host's addresses are unknown here, so an empty list passes too.
    const QStringList addresses = tandelo::testing::runTask(localIPv4Addresses());
    for (const QString& text : addresses) {
        const QHostAddress address(text);
        EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol) << text.toStdString();
        EXPECT_FALSE(address.isLoopback()) << text.toStdString();
        EXPECT_FALSE(address.isLinkLocal()) << text.toStdString();
    }
}

TEST(LocalAddresses, InANamespaceOnlyItsOwnUsableAddressesAreListed)
{
    QString error;
    auto ns = tandelo::testing::NetworkNamespace::create(QStringLiteral("addr"), &error);
    // Creating a namespace may be impossible where the test runs; that skips the test rather than
    // failing it.
    if (!ns)
        GTEST_SKIP() << "network namespaces cannot be made here: " << error.toStdString();
    // veth pairs inside the namespace stand in for real links (no dummy driver is needed).
    auto pair = [&](const QString& first, const QString& second) {
        ASSERT_TRUE(ns->ip({QStringLiteral("link"), QStringLiteral("add"), first, QStringLiteral("type"),
                            QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), second},
                           &error))
            << error.toStdString();
    };
    auto address = [&](const QString& name, const QString& cidr) {
        ASSERT_TRUE(ns->ip({QStringLiteral("addr"), QStringLiteral("add"), cidr, QStringLiteral("dev"), name}, &error))
            << error.toStdString();
        ASSERT_TRUE(ns->ip({QStringLiteral("link"), QStringLiteral("set"), name, QStringLiteral("up")}, &error))
            << error.toStdString();
    };
    // The names choose the rule each end exercises: eth7 and enp9s0 match the LAN pattern, docker0
    // the dropped one, and peer3 neither.
    pair(QStringLiteral("eth7"), QStringLiteral("docker0"));
    pair(QStringLiteral("enp9s0"), QStringLiteral("peer3"));
    address(QStringLiteral("eth7"), QStringLiteral("169.254.10.1/16"));
    {
        // Loopback and link-local only.
        tandelo::testing::ScopedNetns inside(ns->name());
        ASSERT_TRUE(inside.entered());
        EXPECT_TRUE(tandelo::testing::runTask(localIPv4Addresses()).isEmpty());
    }
    address(QStringLiteral("docker0"), QStringLiteral("172.31.0.1/24"));
    address(QStringLiteral("peer3"), QStringLiteral("10.213.6.1/24"));
    address(QStringLiteral("enp9s0"), QStringLiteral("10.213.5.1/24"));
    tandelo::testing::ScopedNetns inside(ns->name());
    ASSERT_TRUE(inside.entered());
    EXPECT_EQ(tandelo::testing::runTask(localIPv4Addresses()),
              QStringList({QStringLiteral("10.213.5.1"), QStringLiteral("10.213.6.1")}));
}
