/*
 * Checks discovery end to end over real multicast DNS: one network namespace publishes five
 * services, and NasService::discover() browses from another. The five must come back as three
 * entries of one host, which covers filtering by service type, the fixed SMB port and the merging
 * of SFTP services. The bus has to be switched to host B before the service starts browsing.
 */
#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"

#include "testing/async.h"
#include "testing/netns.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::MdnsHostPair;
using tandelo::testing::runTask;

// Host A announces storage servers with Avahi's own tool; this process browses from host B.
TEST(NasDiscover, FindsTheServersAnnouncedOnTheLink)
{
    QString error;
    std::unique_ptr<MdnsHostPair> hosts = MdnsHostPair::create(&error);
    NAS_REQUIRE(hosts != nullptr, "two hosts in network namespaces with avahi-daemon: " << error.toStdString());
    NAS_REQUIRE(MdnsHostPair::useBusOf(hosts->b()), "a process of its own (ctest runs each test alone)");
    // Each row is name, type and port, in the argument order of avahi-publish -s. Port 139 differs
    // from the expected 445 on purpose, the two SFTP rows must merge, and the HTTP row must not
    // appear at all.
    const QList<QStringList> announced = {
        {QStringLiteral("Files"), QStringLiteral("_webdavs._tcp"), QStringLiteral("8443")},
        {QStringLiteral("Disk"), QStringLiteral("_smb._tcp"), QStringLiteral("139")},
        {QStringLiteral("Shell one"), QStringLiteral("_sftp-ssh._tcp"), QStringLiteral("22")},
        {QStringLiteral("Shell two"), QStringLiteral("_sftp-ssh._tcp"), QStringLiteral("2222")},
        {QStringLiteral("Not storage"), QStringLiteral("_http._tcp"), QStringLiteral("80")},
    };
    for (const QStringList& service : announced) {
        QProcess* publisher = hosts->startInHost(hosts->a(), QStringLiteral("avahi-publish"),
                                                 QStringList{QStringLiteral("-s")} + service);
        // This shows only that the process has started; its announcement may still be on the way,
        // hence the repeated rounds below.
        ASSERT_EQ(publisher->state(), QProcess::Running);
    }

    NasService::Options options;
    options.discoveryWindow = std::chrono::seconds(3);
    NasService service(std::make_unique<InMemorySecretStore>(), options);
    QList<NasFound> found;
    // Avahi-publish takes a moment to claim its names; the real window is 5 s.
    for (int round = 0; round < 5 && found.size() < 3; ++round)
        found = runTask(service.discover());
    // A fatal check, since first() below needs a non-empty list. Each round replaces the list
    // instead of adding to it, so all three entries must come from a single round.
    ASSERT_EQ(found.size(), 3);
    const QString host = found.first().host();
    EXPECT_FALSE(host.isEmpty());
    EXPECT_FALSE(host.endsWith(u'.'));
    QList<std::pair<NasProtocol, int>> kinds;
    for (const NasFound& entry : found) {
        EXPECT_EQ(entry.host(), host);
        kinds.append({entry.protocol(), entry.port()});
    }
    // SMB is always reached on 445; the two SFTP services of one host make one entry.
    EXPECT_TRUE(kinds.contains(std::make_pair(NasProtocol::webdav, 8443)));
    EXPECT_TRUE(kinds.contains(std::make_pair(NasProtocol::smb3, 445)));
    // Either port is accepted, as the test does not fix which of the two merged services supplies
    // it.
    EXPECT_TRUE(kinds.contains(std::make_pair(NasProtocol::sftp, 22))
                || kinds.contains(std::make_pair(NasProtocol::sftp, 2222)));
}
