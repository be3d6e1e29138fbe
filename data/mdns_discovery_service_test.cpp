#include "data/mdns_discovery_service.h"

#include "testing/async.h"
#include "testing/memory.h"
#include "testing/netns.h"

#include <avahi-common/strlst.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <iostream>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::MdnsHostPair;
using tandelo::testing::residentKiB;
using tandelo::testing::runTask;
using tandelo::testing::waitUntil;

namespace {

DeviceDescriptor device(char digit, const QString& alias)
{
    const QString fingerprint = QString(64, QLatin1Char(digit));
    return DeviceDescriptor(fingerprint.left(32), alias, DevicePlatform::windows, fingerprint,
                            CapabilitySet{Capability::lanTransfer, Capability::pairing});
}

// Probes answer as the advertised device without any traffic: these tests are about what
// multicast DNS finds, not about the signed probe.
DiscoveryOptions answeringProbes(QList<QString>* probed)
{
    DiscoveryOptions options;
    options.probe = [probed](QString host, int port, QString fingerprint,
                             std::chrono::milliseconds) -> QCoro::Task<ProbeResult> {
        probed->append(QStringLiteral("%1:%2").arg(host).arg(port));
        co_return ProbeResult{DeviceDescriptor(fingerprint.left(32), QStringLiteral("probed"), DevicePlatform::windows,
                                               fingerprint, CapabilitySet{}),
                              QByteArray(32, 'k')};
    };
    return options;
}

std::optional<DiscoveredPeer> peerWithId(const DiscoveryService& d, const QString& id)
{
    for (const DiscoveredPeer& p : d.currentPeers()) {
        if (p.device().id() == id)
            return p;
    }
    return std::nullopt;
}

// A received record as Avahi's resolver hands it over: first entry first.
AvahiStringList* listOf(const QList<QPair<QByteArray, std::optional<QByteArray>>>& entries)
{
    AvahiStringList* list = nullptr;
    for (const auto& [key, value] : entries) {
        if (value)
            list = avahi_string_list_add_pair_arbitrary(
                list, key.constData(), reinterpret_cast<const uint8_t*>(value->constData()), size_t(value->size()));
        else
            list = avahi_string_list_add(list, key.constData());
    }
    // Adding links the newest entry first.
    return avahi_string_list_reverse(list);
}

// Host A is a peer process in its own namespace; host B is this process.
class MdnsPairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        hosts_ = MdnsHostPair::create(&error);
        if (!hosts_)
            GTEST_SKIP() << "multicast DNS between network namespaces cannot run here: " << error.toStdString();
        if (!MdnsHostPair::useBusOf(hosts_->b()))
            GTEST_SKIP() << "this process already talked to another system bus; run each test "
                            "in a process of its own (ctest does)";
    }
    QProcess* startPeer(char digit, const QString& alias, int port)
    {
        QProcess* peer = hosts_->startInHost(hosts_->a(), QStringLiteral(TANDELO_MDNS_PEER),
                                             {QString(QLatin1Char(digit)), alias, QString::number(port)});
        EXPECT_EQ(peer->state(), QProcess::Running);
        return peer;
    }
    // Sends one command to the peer and gives its "state ..." answer.
    static QString command(QProcess* peer, const QByteArray& line)
    {
        peer->write(line + '\n');
        return answerOf(peer);
    }
    // The peer's next "state ..." answer, or "" when none came within 30 s.
    static QString answerOf(QProcess* peer)
    {
        QByteArray answer;
        waitUntil(
            [&] {
                if (peer->canReadLine()) {
                    answer = peer->readLine().trimmed();
                    if (answer.startsWith("state "))
                        return true;
                }
                return peer->state() != QProcess::Running;
            },
            std::chrono::seconds(30));
        return QString::fromUtf8(answer);
    }

    // This process's discovery as the device "Beta", started (the test checks that it runs).
    MdnsDiscoveryService& startBeta()
    {
        const DeviceDescriptor self = device('b', QStringLiteral("Beta"));
        beta_ = std::make_unique<MdnsDiscoveryService>(self, 40002, self.id(), answeringProbes(&probed_));
        runTask(beta_->start());
        return *beta_;
    }

    std::unique_ptr<MdnsHostPair> hosts_;
    QList<QString> probed_;
    std::unique_ptr<MdnsDiscoveryService> beta_;
};

} // namespace

TEST(DecodeTxt, ReadsTheFirst32EntriesAndSkipsOverlongOrMissingValues)
{
    QList<QPair<QByteArray, std::optional<QByteArray>>> entries;
    for (int i = 0; i < 40; ++i)
        entries.append({QByteArray("k") + QByteArray::number(i), QByteArray("v") + QByteArray::number(i)});
    entries[3].second = QByteArray(256, 'x'); // over one TXT string
    entries[4].second = QByteArray(255, 'y'); // exactly fits
    entries[5].second.reset();                // a key without "="
    entries[6].second = QByteArray("\xff\xfeok", 4);
    entries[7] = {"k0", QByteArray("second k0")}; // the first of a key counts
    AvahiStringList* list = listOf(entries);
    const QMap<QString, QString> map = decodeTxt(list);
    avahi_string_list_free(list);

    EXPECT_FALSE(map.contains(QStringLiteral("k3")));
    EXPECT_EQ(map.value(QStringLiteral("k4")), QString(255, QLatin1Char('y')));
    EXPECT_FALSE(map.contains(QStringLiteral("k5")));
    EXPECT_EQ(map.value(QStringLiteral("k6")), QStringLiteral("\uFFFD\uFFFDok"));
    EXPECT_EQ(map.value(QStringLiteral("k0")), QStringLiteral("v0"));
    EXPECT_EQ(map.value(QStringLiteral("k31")), QStringLiteral("v31"));
    EXPECT_FALSE(map.contains(QStringLiteral("k32")));
    EXPECT_EQ(map.size(), 32 - 3); // k3, k5 and the second k0 are not taken
    EXPECT_TRUE(decodeTxt(nullptr).isEmpty());
}

TEST(MdnsDiscoveryService, NoDaemonIsAFailedStart)
{
    if (!MdnsHostPair::useSystemBus(QStringLiteral("unix:path=/nonexistent/tandelo-no-bus")))
        GTEST_SKIP() << "this process already talked to another system bus; run each test in a "
                        "process of its own (ctest does)";
    QList<QString> probed;
    MdnsDiscoveryService discovery(device('a', QStringLiteral("A")), 53319, QString(32, QLatin1Char('a')),
                                   answeringProbes(&probed));
    runTask(discovery.start());
    EXPECT_EQ(discovery.state().phase(), DiscoveryPhase::failed);
    ASSERT_TRUE(discovery.state().error());
    EXPECT_FALSE(discovery.state().error()->isEmpty());
    runTask(discovery.dispose());
}

TEST_F(MdnsPairTest, DevicesFindEachOtherAcrossTheLink)
{
    const DeviceDescriptor selfA = device('a', QStringLiteral("Alpha"));
    const DeviceDescriptor selfB = device('b', QStringLiteral("Beta"));
    QProcess* a = startPeer('a', QStringLiteral("Alpha"), 40001);
    ASSERT_EQ(command(a, "start"), QStringLiteral("state running"));

    QList<QString> probed;
    MdnsDiscoveryService b(selfB, 40002, selfB.id(), answeringProbes(&probed));
    runTask(b.start());
    ASSERT_EQ(b.state().phase(), DiscoveryPhase::running) << b.state().error().value_or(QString()).toStdString();

    // B finds A with A's address, port and record; its own service is not listed.
    ASSERT_TRUE(waitUntil([&] { return peerWithId(b, selfA.id()).has_value(); }, std::chrono::seconds(15)));
    const DiscoveredPeer found = *peerWithId(b, selfA.id());
    EXPECT_EQ(found.key(), QStringLiteral("td-") + selfA.id());
    EXPECT_EQ(found.address(), hosts_->a().address);
    EXPECT_EQ(found.port(), 40001);
    EXPECT_EQ(found.device().alias(), QStringLiteral("Alpha"));
    EXPECT_EQ(found.device().fingerprint(), selfA.fingerprint());
    EXPECT_EQ(found.device().platform(), DevicePlatform::windows);
    EXPECT_EQ(found.device().capabilities(), selfA.capabilities());
    EXPECT_FALSE(peerWithId(b, selfB.id()));
    ASSERT_TRUE(waitUntil([&] { return probed.contains(QStringLiteral("10.213.0.1:40001")); }));

    // A renames: B sees the old record go and the new one come, under the same name.
    QSignalSpy peersOfB(&b, &DiscoveryService::peers);
    ASSERT_EQ(command(a, "rename Alpha renamed"), QStringLiteral("state running"));
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto p = peerWithId(b, selfA.id());
            return p && p->device().alias() == QStringLiteral("Alpha renamed");
        },
        std::chrono::seconds(15)));
    bool wentAway = false;
    for (const auto& emitted : peersOfB) {
        const auto list = emitted.at(0).value<QList<DiscoveredPeer>>();
        wentAway = wentAway || std::none_of(list.begin(), list.end(), [&](const DiscoveredPeer& p) {
                       return p.device().id() == selfA.id();
                   });
    }
    EXPECT_TRUE(wentAway);
    EXPECT_EQ(peerWithId(b, selfA.id())->key(), QStringLiteral("td-") + selfA.id());

    // A stops: B reports it down.
    ASSERT_EQ(command(a, "stop"), QStringLiteral("state idle"));
    ASSERT_TRUE(waitUntil([&] { return !peerWithId(b, selfA.id()); }, std::chrono::seconds(15)));

    // A comes back, and B's refresh browses again.
    ASSERT_EQ(command(a, "start"), QStringLiteral("state running"));
    runTask(b.refresh());
    ASSERT_TRUE(waitUntil([&] { return peerWithId(b, selfA.id()).has_value(); }, std::chrono::seconds(15)));
    runTask(b.dispose());
    command(a, "quit");
}

TEST_F(MdnsPairTest, ANameTakenOnTheNetworkFailsTheStart)
{
    const DeviceDescriptor same = device('c', QStringLiteral("Twin"));
    QProcess* a = startPeer('c', QStringLiteral("Twin"), 40001);
    ASSERT_EQ(command(a, "start"), QStringLiteral("state running"));

    QList<QString> probed;
    MdnsDiscoveryService b(same, 40002, same.id(), answeringProbes(&probed));
    runTask(b.start(), std::chrono::seconds(40));
    EXPECT_EQ(b.state().phase(), DiscoveryPhase::failed);
    EXPECT_TRUE(b.state().error().has_value());
    runTask(b.dispose());
    command(a, "quit");
}

TEST_F(MdnsPairTest, ALongRecordOnTheWireIsReadFromItsFirstEntry)
{
    // Announced by Avahi's own tool, so the record's order on the wire is the arguments' order.
    QStringList args{QStringLiteral("-s"), QStringLiteral("td-long"), AvahiServiceBackend::serviceType,
                     QStringLiteral("40001"), QStringLiteral("dup=first")};
    for (int i = 0; i < 40; ++i)
        args << QStringLiteral("k%1=v%1").arg(i);
    args << QStringLiteral("dup=second");
    QProcess* a = hosts_->startInHost(hosts_->a(), QStringLiteral("avahi-publish"), args);
    ASSERT_EQ(a->state(), QProcess::Running);

    AvahiServiceBackend backend;
    std::optional<QMap<QString, QString>> record;
    QObject::connect(&backend, &AvahiServiceBackend::serviceUp,
                     [&](const QList<QHostAddress>&, const QString& name, int, const QMap<QString, QString>& r) {
                         if (name == QStringLiteral("td-long"))
                             record = r;
                     });
    backend.browse();
    ASSERT_TRUE(waitUntil([&] { return record.has_value(); }, std::chrono::seconds(15)));
    EXPECT_EQ(record->value(QStringLiteral("dup")), QStringLiteral("first"));
    EXPECT_EQ(record->value(QStringLiteral("k0")), QStringLiteral("v0"));
    EXPECT_EQ(record->value(QStringLiteral("k30")), QStringLiteral("v30"));
    EXPECT_FALSE(record->contains(QStringLiteral("k31")));
    EXPECT_EQ(record->size(), 32);
    a->kill();
    a->waitForFinished();
}

TEST_F(MdnsPairTest, ADeviceWhoseFirstAnswersWereLostIsFoundOnceItAnswers)
{
    const DeviceDescriptor selfA = device('a', QStringLiteral("Alpha"));
    MdnsDiscoveryService& b = startBeta();
    ASSERT_EQ(b.state().phase(), DiscoveryPhase::running) << b.state().error().value_or(QString()).toStdString();
    const AvahiServiceBackend& backend = b.backend();
    // This device's own name is found and let go first.
    ASSERT_TRUE(waitUntil([&] { return backend.releasedNames() == 1; }, std::chrono::seconds(15)));

    // The other host lists the device's name, but nothing answers for it: its resolution fails.
    QProcess* bare = hosts_->startInHost(hosts_->a(), QStringLiteral(TANDELO_MDNS_PEER),
                                         {QStringLiteral("bare"), TandeloService::instanceName(selfA)});
    QByteArray bareOut;
    ASSERT_TRUE(waitUntil(
        [&] {
            bareOut += bare->readAllStandardOutput();
            return bareOut.contains("bare") || bareOut.contains("error");
        },
        std::chrono::seconds(30)))
        << bareOut.toStdString();
    ASSERT_TRUE(bareOut.startsWith("bare")) << bareOut.toStdString();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return backend.releasedNames() == 2; }, std::chrono::seconds(60)))
        << backend.releasedNames();
    std::cout << "[ figure ] a name without answers was let go after " << clock.elapsed() << " ms\n";
    EXPECT_EQ(backend.followedNames(), 0);
    EXPECT_EQ(backend.openResolvers(), 0);

    // The device now answers under that name, and the network's list does not change: it is
    // found when its name is tried again, not left unseen until it goes and comes back.
    QProcess* a = startPeer('a', QStringLiteral("Alpha"), 40001);
    ASSERT_EQ(command(a, "start"), QStringLiteral("state running"));
    clock.restart();
    ASSERT_TRUE(waitUntil([&] { return peerWithId(b, selfA.id()).has_value(); }, std::chrono::seconds(30)))
        << "followed " << backend.followedNames() << ", let go " << backend.releasedNames();
    std::cout << "[ figure ] found " << clock.elapsed() << " ms after it answered\n";
    EXPECT_EQ(peerWithId(b, selfA.id())->port(), 40001);
    EXPECT_EQ(backend.followedNames(), 1);
    runTask(b.dispose());
    command(a, "quit");
}

TEST_F(MdnsPairTest, ADeviceSeenFirstOverIPv6OnlyIsFoundWhenItsIPv4AnswersCome)
{
    const DeviceDescriptor selfA = device('a', QStringLiteral("Alpha"));
    MdnsDiscoveryService& b = startBeta();
    ASSERT_EQ(b.state().phase(), DiscoveryPhase::running) << b.state().error().value_or(QString()).toStdString();
    const AvahiServiceBackend& backend = b.backend();
    ASSERT_TRUE(waitUntil([&] { return backend.releasedNames() == 1; }, std::chrono::seconds(15)));

    // The device is on the network over IPv6 only, where it has nothing but a link-local
    // address: nothing anyone can connect to, so its name is let go.
    QProcess* split = hosts_->startInHost(hosts_->a(), QStringLiteral(TANDELO_MDNS_PEER),
                                          {QStringLiteral("split"), QStringLiteral("a"), QStringLiteral("Alpha"),
                                           QStringLiteral("40001")});
    QByteArray out;
    auto said = [&](const char* what) {
        return waitUntil(
            [&] {
                out += split->readAllStandardOutput();
                return out.contains(what) || out.contains("error");
            },
            std::chrono::seconds(30));
    };
    ASSERT_TRUE(said("v6")) << out.toStdString();
    ASSERT_FALSE(out.contains("error")) << out.toStdString();
    ASSERT_TRUE(waitUntil([&] { return backend.releasedNames() == 2; }, std::chrono::seconds(15)))
        << backend.releasedNames();
    EXPECT_FALSE(peerWithId(b, selfA.id()));

    // Its IPv4 answers come: the name is tried again there and the device is found.
    split->write("v4\n");
    ASSERT_TRUE(said("v4")) << out.toStdString();
    ASSERT_FALSE(out.contains("error")) << out.toStdString();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return peerWithId(b, selfA.id()).has_value(); }, std::chrono::seconds(15)))
        << "followed " << backend.followedNames() << ", let go " << backend.releasedNames();
    std::cout << "[ figure ] found " << clock.elapsed() << " ms after its IPv4 announcement\n";
    EXPECT_EQ(peerWithId(b, selfA.id())->address(), hosts_->a().address);
    EXPECT_EQ(peerWithId(b, selfA.id())->port(), 40001);
    runTask(b.dispose());
    split->closeWriteChannel();
    split->waitForFinished(5000);
}

TEST_F(MdnsPairTest, TwoThousandNamesOfStrangersLeaveRoomForARealDevice)
{
    const DeviceDescriptor selfA = device('a', QStringLiteral("Alpha"));
    MdnsDiscoveryService& b = startBeta();
    ASSERT_EQ(b.state().phase(), DiscoveryPhase::running) << b.state().error().value_or(QString()).toStdString();
    const AvahiServiceBackend& backend = b.backend();
    const qint64 before = residentKiB();
    qint64 peak = before;
    int mostResolvers = 0;
    auto sample = [&] {
        peak = std::max(peak, residentKiB());
        mostResolvers = std::max(mostResolvers, backend.openResolvers());
    };
    auto counts = [&] {
        return QStringLiteral("followed %1, waiting %2, let go %3, resolvers %4")
            .arg(backend.followedNames())
            .arg(backend.pendingNames())
            .arg(backend.releasedNames())
            .arg(backend.openResolvers())
            .toStdString();
    };

    // Names without a record the table can read, announced from the other host.
    constexpr int strangers = 2000;
    QProcess* flood =
        hosts_->startInHost(hosts_->a(), QStringLiteral(TANDELO_MDNS_PEER),
                            {QStringLiteral("flood"), QString::number(strangers), QStringLiteral("40009")});
    QElapsedTimer clock;
    clock.start();
    QByteArray floodOut;
    // The daemon's pace follows the machine's load: the flood fails when it stops taking and
    // establishing groups for a minute, not when a busy machine makes it slow.
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qsizetype progress = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            sample();
            floodOut += flood->readAllStandardOutput();
            if (const qsizetype lines = floodOut.count("committed") + floodOut.count("established");
                lines > progress) {
                progress = lines;
                sinceProgress.restart();
            }
            return floodOut.contains("flooded") || floodOut.contains("error") || sinceProgress.elapsed() > 60'000;
        },
        std::chrono::seconds(420)))
        << floodOut.toStdString();
    ASSERT_TRUE(floodOut.contains("flooded")) << floodOut.toStdString();
    std::cout << "[ figure ] the other host announced " << strangers << " names in " << clock.elapsed() << " ms; "
              << counts() << "\n";
    // Each is resolved once and let go, a few at a time.
    ASSERT_TRUE(waitUntil(
        [&] {
            sample();
            return backend.releasedNames() >= strangers && backend.pendingNames() == 0;
        },
        std::chrono::seconds(120)))
        << counts();
    std::cout << "[ figure ] " << strangers << " names announced and taken in after " << clock.elapsed()
              << " ms; at most " << mostResolvers << " resolvers open\n";
    EXPECT_LE(mostResolvers, AvahiServiceBackend::maxResolvers);

    // A real device announced now is found at once. It shares its daemon with the announcer of
    // the strangers, which on a loaded machine can answer its first calls after the bus's reply
    // time-out: its start then fails as a user's would, and is tried again as a user would.
    QProcess* a = startPeer('a', QStringLiteral("Alpha"), 40001);
    // A start still waiting for that daemon's answers is waited for.
    QString started = command(a, "start");
    for (int again = 0; again < 3 && started != QStringLiteral("state running"); ++again) {
        if (started.isEmpty()) {
            std::cout << "[ figure ] the real device's start is still waiting for its daemon\n";
            started = answerOf(a);
            continue;
        }
        std::cout << "[ figure ] the real device's start failed (" << started.toStdString() << "); once more\n";
        started = command(a, "start");
    }
    ASSERT_EQ(started.toStdString(), "state running");
    clock.restart();
    ASSERT_TRUE(waitUntil(
        [&] {
            sample();
            return peerWithId(b, selfA.id()).has_value();
        },
        std::chrono::seconds(2)))
        << counts();
    std::cout << "[ figure ] the real device was found " << clock.elapsed() << " ms after its announcement; "
              << "resident memory " << before << " KiB before, peak " << peak << " KiB (+" << (peak - before)
              << " KiB)\n";
    EXPECT_LT(peak - before, 16 * 1024);

    // The strangers leave: nothing of them is kept.
    // The strangers leave (their daemon withdraws what a client that died had announced):
    // nothing of them is kept. This device's own name stays let go: the table ignores it.
    flood->kill();
    clock.restart();
    // The other daemon withdraws the names at its own pace (about 20 s for 2,000 on a quiet
    // machine). Its goodbyes are multicast datagrams sent in one burst, and not all of them are
    // always seen here in time: the wait lasts while names keep going, and what matters, that
    // nothing of the strangers is held (no name followed, no resolver open), is checked after it.
    for (int left = backend.releasedNames(); left > 1; left = backend.releasedNames()) {
        if (!waitUntil([&] { return backend.releasedNames() < left; }, std::chrono::seconds(20)))
            break;
        ASSERT_LT(clock.elapsed(), 600'000) << counts();
    }
    std::cout << "[ figure ] " << (strangers + 1 - backend.releasedNames()) << " of " << strangers
              << " names were reported gone " << clock.elapsed() << " ms after their announcer\n";
    EXPECT_EQ(backend.followedNames(), 1) << counts();
    EXPECT_EQ(backend.pendingNames(), 0);
    EXPECT_LE(backend.openResolvers(), 2 * AvahiServiceBackend::maxPlacesPerName);
    EXPECT_TRUE(peerWithId(b, selfA.id()));
    runTask(b.dispose());
    command(a, "quit");
}
