#include "net/discovery_base.h"

#include "net/control.h"
#include "net/identity.h"
#include "protocol/service_record.h"
#include "testing/async.h"
#include "testing/ports.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QSignalSpy>
#include <QTcpServer>

#include <memory>
#include <stdexcept>

namespace tandelo {
namespace {

using namespace std::chrono_literals;
using testing::RefusingPort;
using testing::runTask;
using testing::waitUntil;

// Addresses the backend reports for services on this machine. Documentation addresses are not
// loopback, so the base picks them; the probe then dials 127.0.0.1 instead.
const QString kLanAddress = QStringLiteral("192.0.2.10");

// A device with its own identity and a real control server on 127.0.0.1.
struct LivePeer {
    // The identity follows from the seed alone: two peers built from 's' with different aliases
    // are one device under two names, and a peer built from 'o' is this device itself.
    LivePeer(char seed, const QString& alias)
        : identity(LocalIdentity::fromSeed(QByteArray(32, seed))),
          descriptor(DeviceDescriptor::idFromFingerprint(identity.fingerprint()), alias, DevicePlatform::windows,
                     identity.fingerprint(), CapabilitySet{})
    {
    }

    void start()
    {
        // The lambda takes a copy, so the descriptor it hands out does not depend on this object.
        const DeviceDescriptor d = descriptor;
        server = std::make_unique<ControlServer>(
            [d] { return d; }, identity,
            [](QSslSocket*, WireReader&, DeviceDescriptor) -> QCoro::Task<void> { co_return; });
        // Port 0 lets the system choose a free port, and the result is the one really bound. A
        // restart may land on another port, so favourites and reports have to be built after
        // start().
        port = runTask(server->start(0));
    }
    // The port field keeps its old value, so entries go on pointing at the place where the server
    // used to answer.
    void stop() { runTask(server->stop()); }

    QMap<QString, QString> record() const { return recordOf(descriptor); }

    // Static, so a test can build a valid record for a device that runs no server, or announce one
    // device on the port of another.
    static QMap<QString, QString> recordOf(const DeviceDescriptor& device)
    {
        QMap<QString, QString> map;
        for (const auto& [key, value] : TandeloService::toTxt(device))
            map.insert(key, value);
        return map;
    }

    // Must stay declared before the descriptor, whose initialiser reads the fingerprint from it.
    LocalIdentity identity;
    DeviceDescriptor descriptor;
    std::unique_ptr<ControlServer> server;
    // Stays 0 until start(), and reportUp ignores port 0, so a peer that was not started cannot be
    // reported with it.
    int port = 0;
};

// Derives the id and fingerprint just as LivePeer does but keeps no server, for devices that are
// only talked about.
DeviceDescriptor descriptorOf(char seed, const QString& alias)
{
    const LocalIdentity identity = LocalIdentity::fromSeed(QByteArray(32, seed));
    return DeviceDescriptor(DeviceDescriptor::idFromFingerprint(identity.fingerprint()), alias, DevicePlatform::windows,
                            identity.fingerprint(), CapabilitySet{});
}

// What the tests see of the probes: how many ran and how many are in flight; while `hold` is
// set, probes wait before dialling.
struct ProbeLog {
    int started = 0;
    // Raised before the first wait and lowered when the probe coroutine ends, so zero means that
    // no probe is left running.
    int inFlight = 0;
    bool hold = false;
};

// The strings and the log are taken by value because the coroutine suspends and outlives the
// caller's arguments. The shared pointer also keeps the log alive for a probe that ends after the
// fixture is gone.
QCoro::Task<ProbeResult> loggedProbe(std::shared_ptr<ProbeLog> log, QString host, int port,
                                     std::optional<QString> fingerprint, std::chrono::milliseconds timeout)
{
    ++log->started;
    ++log->inFlight;
    // Lowers the count on each way out, including an exception from the probe; without that, a
    // failed probe would leave advance() waiting until its limit. The raw pointer stays valid
    // because the coroutine's own log parameter outlives this local.
    struct Done {
        ProbeLog* log;
        ~Done() { --log->inFlight; }
    } done{log.get()};
    // Polls in real time, not through ManualTimers, so a held probe goes on only when a test
    // clears the flag and the event loop runs.
    while (log->hold)
        co_await QCoro::sleepFor(2ms);
    if (host == kLanAddress)
        host = QStringLiteral("127.0.0.1");
    // With a fingerprint the peer has to prove that identity; without one, as for a typed address,
    // the probe learns who is there.
    if (fingerprint)
        co_return co_await probePeer(host, port, *fingerprint, timeout);
    co_return co_await probeUnknownPeer(host, port, timeout);
}

// Stands in for a network backend: it counts the calls and can fail on demand, while the tests
// deliver the reports themselves. The overrides are coroutines, so a throw is kept in the task and
// surfaces where the task is awaited.
class ScriptedDiscovery final : public BaseDiscoveryService {
public:
    using BaseDiscoveryService::BaseDiscoveryService;

    // Read at each call, so a test can let one start fail and the next one succeed on the same
    // object.
    bool failStart = false;
    bool failStop = false;
    int starts = 0;
    int stops = 0;
    int refreshes = 0;

protected:
    QCoro::Task<void> startBackend() override
    {
        // Counted before the possible throw, so a failed attempt counts too: one failure and one
        // success give 2.
        ++starts;
        if (failStart)
            throw std::runtime_error("Daemon not running");
        co_return;
    }
    QCoro::Task<void> stopBackend() override
    {
        ++stops;
        if (failStop)
            throw std::runtime_error("Daemon went away");
        co_return;
    }
    QCoro::Task<void> refreshBackend() override
    {
        ++refreshes;
        co_return;
    }
};

class DiscoveryTest : public ::testing::Test {
protected:
    // make() runs in the constructor body, when the probe log, timers and clock it hands over
    // already exist.
    DiscoveryTest() : own(descriptorOf('o', "This device")) { make(); }

    void make()
    {
        DiscoveryOptions options;
        // The probe lambdas capture this shared pointer instead of the fixture, so they do not
        // depend on the fixture's lifetime.
        auto log = probes;
        options.probe = [log](QString host, int port, QString fingerprint, std::chrono::milliseconds timeout) {
            return loggedProbe(log, std::move(host), port, std::move(fingerprint), timeout);
        };
        options.probeUnknown = [log](QString host, int port, std::chrono::milliseconds timeout) {
            return loggedProbe(log, std::move(host), port, std::nullopt, timeout);
        };
        options.timers = timers.factory();
        // Reads the member at each call, so a test that assigns to it moves the table's time.
        // Advancing the timers does not move this clock.
        options.clock = [this] { return clock; };
        discovery = std::make_unique<ScriptedDiscovery>(own.id(), options);
    }

    // Fires what is due after `step` and waits until every probe it started has ended.
    void advance(std::chrono::milliseconds step)
    {
        timers.advance(step);
        // The 10 s are real time and leave room for the 3 s probe timeout. A failed assertion here
        // returns from this helper only; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return probes->inFlight == 0; }, 10s));
        // The count drops while the probe coroutine is unwinding, before its result goes to the
        // code awaiting it, so one more pass handles events still queued.
        QCoreApplication::processEvents();
    }

    // The default list puts loopback first, so the table has to skip it to arrive at the LAN
    // address. The result of reportUp is dropped here; tests look at the table instead.
    void report(const QString& key, int port, const QMap<QString, QString>& record,
                const QList<QHostAddress>& addresses = {QHostAddress(QStringLiteral("127.0.0.1")),
                                                        QHostAddress(kLanAddress)})
    {
        discovery->reportUp(addresses, key, port, record);
    }

    // None means "not shown", which is not the same as "not in the table": when a device is both
    // pinned and discovered, currentPeers lists one of the two entries and leaves out the other.
    std::optional<DiscoveredPeer> peer(const QString& key) const
    {
        for (const DiscoveredPeer& p : discovery->currentPeers())
            if (p.key() == key)
                return p;
        return std::nullopt;
    }

    // Keeps the order of currentPeers, so comparing with a list checks that nothing else is shown.
    QStringList keys() const
    {
        QStringList out;
        for (const DiscoveredPeer& p : discovery->currentPeers())
            out << p.key();
        return out;
    }

    static QString keyOf(const LivePeer& p) { return TandeloService::instanceName(p.descriptor); }
    // Must match the key the table gives to pinned entries. It differs from the instance name, so
    // one device can have a pinned and a discovered entry side by side.
    static QString pinKey(const LivePeer& p) { return "pin:" + p.descriptor.fingerprint(); }
    // A negative port means the peer's current one, read at the time of the call; after a restart
    // the favourite has to be built again.
    static FavoritePeer favorite(const LivePeer& p, int port = -1)
    {
        return FavoritePeer(p.descriptor, QStringLiteral("127.0.0.1"), port < 0 ? p.port : port);
    }

    DeviceDescriptor own;
    std::shared_ptr<ProbeLog> probes = std::make_shared<ProbeLog>();
    ManualTimers timers;
    QDateTime clock = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    // Declared last and therefore destroyed first, while the timers and the clock it was given
    // still exist.
    std::unique_ptr<ScriptedDiscovery> discovery;
};

TEST_F(DiscoveryTest, GenuineImpostorAndSilentPeersOverRealControlServers)
{
    LivePeer genuine('a', "Genuine"), other('b', "Other"), silent('c', "Silent");
    genuine.start();
    other.start();
    silent.start();
    const DeviceDescriptor claimed = descriptorOf('x', "Claimed");
    runTask(discovery->start());
    ASSERT_EQ(discovery->state().phase(), DiscoveryPhase::running);

    // Attached after start, so the three signals counted below come from the three reports alone.
    QSignalSpy published(discovery.get(), &DiscoveryService::peers);
    report(keyOf(genuine), genuine.port, genuine.record());
    // The server of "other" answers a record that names another identity.
    report(TandeloService::instanceName(claimed), other.port, LivePeer::recordOf(claimed));
    report(keyOf(silent), silent.port, silent.record());
    EXPECT_EQ(published.size(), 3);
    // Published before any probe ran; nothing is reachable on the word of a record.
    EXPECT_EQ(probes->started, 0);
    for (const DiscoveredPeer& p : discovery->currentPeers()) {
        EXPECT_EQ(p.status(), PeerStatus::checking);
        EXPECT_FALSE(p.publicKey());
        EXPECT_EQ(p.address(), kLanAddress);
    }

    advance(0ms);
    EXPECT_EQ(probes->started, 3);
    const auto good = peer(keyOf(genuine));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status(), PeerStatus::reachable);
    // The public key comes from the probe's proof; before it, the entry had none.
    EXPECT_EQ(good->publicKey(), genuine.identity.publicKey());
    const auto impostor = peer(TandeloService::instanceName(claimed));
    ASSERT_TRUE(impostor);
    EXPECT_EQ(impostor->status(), PeerStatus::identityMismatch);
    EXPECT_FALSE(impostor->publicKey());
    // The entry keeps the fingerprint its record claimed, not the one the server really proved.
    EXPECT_EQ(impostor->device().fingerprint(), claimed.fingerprint());
    EXPECT_EQ(peer(keyOf(silent))->status(), PeerStatus::reachable);

    // The silent device stops answering: unreachable at once, dropped at the third failure.
    silent.stop();
    advance(10s);
    EXPECT_EQ(peer(keyOf(silent))->status(), PeerStatus::unreachable);
    EXPECT_FALSE(peer(keyOf(silent))->publicKey());
    // Failures come at 10, 20 and 30 s. With failuresToDrop at 3, the first two leave the entry
    // listed as unreachable and the third removes it.
    advance(10s);
    EXPECT_EQ(peer(keyOf(silent))->status(), PeerStatus::unreachable);
    advance(10s);
    EXPECT_FALSE(peer(keyOf(silent)));
    EXPECT_EQ(peer(keyOf(genuine))->status(), PeerStatus::reachable);
    // By now the impostor has been probed at 0, 10, 20 and 30 s without proving its identity, and
    // it is still listed.
    EXPECT_EQ(peer(TandeloService::instanceName(claimed))->status(), PeerStatus::identityMismatch);
    // Nothing is probed for the dropped entry any more.
    const int before = probes->started;
    advance(10s);
    // The two are the genuine device and the impostor, which both stay on the 10 s cycle.
    EXPECT_EQ(probes->started, before + 2);
}

TEST_F(DiscoveryTest, PinnedDeviceIsNeverDroppedAndStaysProbedWhenDiscoveryFailed)
{
    LivePeer pinned('p', "Pinned");
    pinned.start();
    discovery->failStart = true;
    // Pinned while idle; the entry is listed and probed once start() has run, even though the
    // backend fails.
    discovery->pin({favorite(pinned)});
    // The backend's exception does not leave start(); its text ends up in the state, where the
    // next lines read it.
    runTask(discovery->start());
    EXPECT_EQ(discovery->state().phase(), DiscoveryPhase::failed);
    EXPECT_EQ(discovery->state().error(), QStringLiteral("Daemon not running"));
    EXPECT_EQ(discovery->stops, 1); // a failed start is stopped again
    advance(0ms);
    EXPECT_EQ(peer(pinKey(pinned))->status(), PeerStatus::reachable);

    pinned.stop();
    for (int i = 0; i < 5; ++i)
        advance(10s);
    ASSERT_TRUE(peer(pinKey(pinned)));
    EXPECT_EQ(peer(pinKey(pinned))->status(), PeerStatus::unreachable);
    // One probe at 0 s and five more in steps of 10 s make 6, so failures past the third neither
    // drop a pinned entry nor stop its probes.
    EXPECT_EQ(probes->started, 6);

    // It answers again on a new port: the favourite moves, the next probe finds it.
    pinned.start();
    // Same fingerprint, new port: the entry is re-pointed and probed at the next zero advance
    // instead of waiting out the 10 s.
    discovery->pin({favorite(pinned)});
    advance(0ms);
    EXPECT_EQ(peer(pinKey(pinned))->status(), PeerStatus::reachable);

    // Reports are ignored while failed; refresh starts the backend again.
    LivePeer found('f', "Found");
    found.start();
    report(keyOf(found), found.port, found.record());
    EXPECT_FALSE(peer(keyOf(found)));
    discovery->failStart = false;
    runTask(discovery->refresh());
    EXPECT_EQ(discovery->state().phase(), DiscoveryPhase::running);
    // The failed start counts as the first, and the refresh as the second.
    EXPECT_EQ(discovery->starts, 2);
}

TEST_F(DiscoveryTest, ADeviceThatNeverAnsweredStaysListedAndRefreshProbesEveryEntry)
{
    LivePeer live('u', "Live");
    live.start();
    const RefusingPort closed;
    const int deadPort = closed.port();
    const DeviceDescriptor mute = descriptorOf('k', "Mute");
    const QString muteKey = TandeloService::instanceName(mute);
    runTask(discovery->start());
    report(muteKey, deadPort, LivePeer::recordOf(mute));
    report(keyOf(live), live.port, live.record());
    advance(0ms);
    // Never reachable, so failures never drop it: only the backend's loss report does.
    for (int i = 0; i < 5; ++i)
        advance(10s);
    ASSERT_TRUE(peer(muteKey));
    EXPECT_EQ(peer(muteKey)->status(), PeerStatus::unreachable);
    // Two entries with one probe at 0 s and five at 10 s steps give 2 x 6 = 12. The mute device
    // has failed six times, twice the drop limit, and is still listed.
    EXPECT_EQ(probes->started, 12);

    // A refresh probes every entry now instead of 10 s after the last probe, then browses again.
    advance(3s);
    // 3 s is short of the 10 s interval, so nothing is due yet, and the two probes that follow can
    // only come from the refresh.
    EXPECT_EQ(probes->started, 12);
    runTask(discovery->refresh());
    EXPECT_EQ(discovery->refreshes, 1);
    advance(0ms);
    EXPECT_EQ(probes->started, 14);
    EXPECT_EQ(peer(keyOf(live))->status(), PeerStatus::reachable);

    discovery->reportDown(muteKey);
    EXPECT_EQ(keys(), QStringList{keyOf(live)});
}

TEST_F(DiscoveryTest, PinnedAndDiscoveredDeviceShowsOnce)
{
    LivePeer both('d', "Both");
    both.start();
    runTask(discovery->start());
    // Puts a second entry for the same fingerprint next to the one reported below, so currentPeers
    // has to choose between them.
    discovery->pin({favorite(both)});
    report(keyOf(both), both.port, both.record());
    // Neither proven yet: the discovered entry shows.
    EXPECT_EQ(keys(), QStringList{keyOf(both)});
    advance(0ms);
    EXPECT_EQ(keys(), QStringList{keyOf(both)});
    EXPECT_EQ(peer(keyOf(both))->status(), PeerStatus::reachable);

    // The record moves to a port where nothing answers: only the pinned entry is reachable now.
    const RefusingPort closed;
    const int deadPort = closed.port();
    report(keyOf(both), deadPort, both.record());
    // The report keeps the status and forces a probe; once that fails at the new port, the
    // proven pinned entry takes its place.
    EXPECT_EQ(keys(), QStringList{keyOf(both)});
    EXPECT_EQ(peer(keyOf(both))->port(), deadPort);
    // Now the discovered entry has failed at the dead port and the pinned one is proven, so the
    // reachable one is shown.
    advance(0ms);
    EXPECT_EQ(keys(), QStringList{pinKey(both)});
    EXPECT_EQ(peer(pinKey(both))->status(), PeerStatus::reachable);

    // Dropping the favourite removes its entry at once; the discovered one shows again.
    discovery->pin({});
    EXPECT_EQ(keys(), QStringList{keyOf(both)});
    EXPECT_EQ(peer(keyOf(both))->status(), PeerStatus::unreachable);
    EXPECT_EQ(peer(keyOf(both))->port(), deadPort);
    EXPECT_FALSE(peer(keyOf(both))->publicKey());
}

TEST_F(DiscoveryTest, ReprobeStartsTenSecondsAfterTheProbeEndedOneAtATime)
{
    LivePeer device('r', "Timed");
    device.start();
    runTask(discovery->start());
    report(keyOf(device), device.port, device.record());
    probes->hold = true;
    // Calls the timers directly because advance() waits for zero probes in flight, which cannot
    // happen while they are held.
    timers.advance(0ms);
    ASSERT_TRUE(waitUntil([&] { return probes->inFlight == 1; }));
    // While the probe is in flight no next probe is due, however long it takes.
    EXPECT_EQ(timers.pending(), 0);
    // Three intervals pass without effect, since the next probe is set only when the current one
    // ends.
    timers.advance(30s);
    // A forced probe of the same entry does nothing while one is in flight.
    runTask(discovery->refresh());
    EXPECT_EQ(discovery->refreshes, 1);
    timers.advance(0ms);
    EXPECT_EQ(probes->started, 1);

    probes->hold = false;
    advance(0ms);
    EXPECT_EQ(peer(keyOf(device))->status(), PeerStatus::reachable);
    EXPECT_EQ(timers.pending(), 1);
    // The interval counts from the end of the probe: 9999 ms leaves it waiting, and the 1 ms after
    // that completes the 10,000.
    advance(9999ms);
    EXPECT_EQ(probes->started, 1);
    advance(1ms);
    EXPECT_EQ(probes->started, 2);
    advance(10s);
    EXPECT_EQ(probes->started, 3);
}

TEST_F(DiscoveryTest, LateResultsOfDroppedOrReplacedEntriesChangeNothing)
{
    LivePeer device('l', "Late");
    LivePeer replacement('m', "Replacement");
    device.start();
    replacement.start();
    runTask(discovery->start());
    const QString key = keyOf(device);

    report(key, device.port, device.record());
    probes->hold = true;
    timers.advance(0ms);
    ASSERT_TRUE(waitUntil([&] { return probes->inFlight == 1; }));
    // Removes the entry while its probe is still out, so the answer has no entry left to update.
    discovery->reportDown(key);
    EXPECT_TRUE(keys().isEmpty());
    // Attached after the removal has been published, so any signal it sees would come from the
    // late answer.
    QSignalSpy published(discovery.get(), &DiscoveryService::peers);
    probes->hold = false;
    advance(0ms);
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_EQ(published.size(), 0);
    // The late end of the probe must not set up another one, or a removed entry would be probed
    // forever.
    EXPECT_EQ(timers.pending(), 0);

    // Another device reported under the same key replaces the entry; the old probe's answer
    // does not land on the new entry.
    report(key, device.port, device.record());
    probes->hold = true;
    timers.advance(0ms);
    ASSERT_TRUE(waitUntil([&] { return probes->inFlight == 1; }));
    // Same key but another fingerprint, so this is a new device and not an update; the proof of
    // the old one must not be credited to it.
    report(key, replacement.port, replacement.record());
    probes->hold = false;
    advance(0ms);
    ASSERT_TRUE(peer(key));
    EXPECT_EQ(peer(key)->device().fingerprint(), replacement.descriptor.fingerprint());
    EXPECT_EQ(peer(key)->status(), PeerStatus::reachable);
    EXPECT_EQ(peer(key)->publicKey(), replacement.identity.publicKey());
}

TEST_F(DiscoveryTest, AProbeOfTheOldAddressSaysNothingAboutTheNewOne)
{
    LivePeer device('n', "Moving");
    device.start();
    runTask(discovery->start());
    report(keyOf(device), device.port, device.record());
    probes->hold = true;
    timers.advance(0ms);
    ASSERT_TRUE(waitUntil([&] { return probes->inFlight == 1; }));
    const RefusingPort closed;
    const int deadPort = closed.port();
    // Same device, new port, with the first probe still out. Its coming success is about the old
    // port, and taking it over would show an address as reachable that nobody has checked.
    report(keyOf(device), deadPort, device.record());
    probes->hold = false;
    advance(0ms); // the old probe succeeds at the old port and is set aside
    EXPECT_NE(peer(keyOf(device))->status(), PeerStatus::reachable);
    advance(0ms); // the new port is probed at once
    EXPECT_EQ(probes->started, 2);
    EXPECT_EQ(peer(keyOf(device))->status(), PeerStatus::unreachable);
    EXPECT_FALSE(peer(keyOf(device))->publicKey());
}

TEST_F(DiscoveryTest, ReportsThatAreIgnored)
{
    const DeviceDescriptor device = descriptorOf('i', "Ignored");
    const QMap<QString, QString> record = LivePeer::recordOf(device);
    const QString key = TandeloService::instanceName(device);
    report(key, 4000, record); // idle
    EXPECT_TRUE(keys().isEmpty());
    runTask(discovery->start());

    QMap<QString, QString> broken = record;
    // The id no longer follows from the fingerprint in the same record, so the record contradicts
    // itself.
    broken.insert("id", QString(32, u'0'));
    QMap<QString, QString> tooLong = record;
    // A DNS TXT string holds at most 255 bytes including its key, so a value of 256 characters
    // cannot fit.
    tooLong.insert("x", QString(256, u'a'));
    const struct {
        const char* what;
        int port;
        QMap<QString, QString> record;
        QList<QHostAddress> addresses;
    } cases[] = {
        {"port 0", 0, record, {QHostAddress(kLanAddress)}},
        {"port 65536", 65536, record, {QHostAddress(kLanAddress)}},
        {"own device", 4000, LivePeer::recordOf(own), {QHostAddress(kLanAddress)}},
        {"id not from fingerprint", 4000, broken, {QHostAddress(kLanAddress)}},
        {"value too long", 4000, tooLong, {QHostAddress(kLanAddress)}},
        {"loopback only", 4000, record, {QHostAddress("127.0.0.1"), QHostAddress("::1")}},
        {"link-local IPv6 only", 4000, record, {QHostAddress("fe80::1")}},
        {"no address", 4000, record, {}},
    };
    // Each case breaks one thing and keeps the rest valid, so the label names the check that let a
    // report through.
    for (const auto& c : cases) {
        discovery->reportUp(c.addresses, key, c.port, c.record);
        EXPECT_TRUE(keys().isEmpty()) << c.what;
    }
    // The same key and record are accepted at the highest valid port, which shows that the
    // refusals above came from the broken part.
    report(key, 65535, record);
    EXPECT_EQ(keys(), QStringList{key});

    // A service named like a pinned entry cannot re-point or replace the favourite.
    const DeviceDescriptor favourite = descriptorOf('v', "Favourite");
    discovery->pin({FavoritePeer(favourite, "127.0.0.1", 4100)});
    const QString pinned = "pin:" + favourite.fingerprint();
    report(pinned, 4200, LivePeer::recordOf(favourite));
    // The report before this one names the favourite itself on another port, this one a different
    // device; neither may touch the pinned entry.
    report(pinned, 4200, record);
    ASSERT_TRUE(peer(pinned));
    EXPECT_EQ(peer(pinned)->address(), "127.0.0.1");
    EXPECT_EQ(peer(pinned)->port(), 4100);
    EXPECT_EQ(peer(pinned)->device().fingerprint(), favourite.fingerprint());
}

TEST_F(DiscoveryTest, PickAddress)
{
    const auto pick = [](QStringList texts) {
        QList<QHostAddress> list;
        for (const QString& t : texts)
            list << QHostAddress(t);
        return BaseDiscoveryService::pickAddress(list);
    };
    // Rank beats position: the routable IPv4 address comes last in the list and still wins.
    EXPECT_EQ(pick({"127.0.0.1", "fe80::1", "169.254.3.4", "2001:db8::5", "10.0.0.7"}), "10.0.0.7");
    // Routable IPv6 goes before link-local IPv4, and of two equally good addresses the first one
    // listed is taken.
    EXPECT_EQ(pick({"fe80::1", "169.254.3.4", "2001:db8::5", "2001:db8::6"}), "2001:db8::5");
    EXPECT_EQ(pick({"fe80::1", "169.254.3.4", "169.254.9.9"}), "169.254.3.4");
    EXPECT_EQ(pick({"::1", "127.0.0.1", "fe80::1"}), std::nullopt);
    EXPECT_EQ(pick({}), std::nullopt);
}

TEST_F(DiscoveryTest, TableLimitAppliesOnlyToNewReports)
{
    LivePeer first('1', "First"), second('2', "Second");
    runTask(discovery->start());
    // Ports 1 and 2 are placeholders; the timers are not advanced in this test, so no probe dials
    // them.
    discovery->pin({favorite(first, 1), favorite(second, 2)});
    QList<DeviceDescriptor> devices;
    for (int i = 0; i < 127; ++i) {
        // 31 equal bytes and one that holds the index make a distinct 32-byte seed, and so a
        // distinct device, for each i.
        const LocalIdentity identity = LocalIdentity::fromSeed(QByteArray(31, 'q') + char(i));
        devices << DeviceDescriptor(DeviceDescriptor::idFromFingerprint(identity.fingerprint()),
                                    QString("Device %1").arg(i), DevicePlatform::windows, identity.fingerprint(),
                                    CapabilitySet{});
    }
    // Pinned entries count towards the limit: 2 + 126 = 128, which is exactly tableLimit, so the
    // next new service is refused.
    for (int i = 0; i < 126; ++i)
        report(TandeloService::instanceName(devices[i]), 4000, LivePeer::recordOf(devices[i]));
    EXPECT_EQ(discovery->currentPeers().size(), 128);
    report(TandeloService::instanceName(devices[126]), 4000, LivePeer::recordOf(devices[126]));
    EXPECT_EQ(discovery->currentPeers().size(), 128);
    // A known service is still updated, and pinned entries are still added.
    report(TandeloService::instanceName(devices[0]), 4001, LivePeer::recordOf(devices[0]));
    EXPECT_EQ(peer(TandeloService::instanceName(devices[0]))->port(), 4001);
    LivePeer third('3', "Third");
    discovery->pin({favorite(first, 1), favorite(second, 2), favorite(third, 3)});
    // A third favourite takes the table to 129: the limit holds back new reports, not what the
    // user pinned.
    EXPECT_EQ(discovery->currentPeers().size(), 129);
}

TEST_F(DiscoveryTest, SameDeviceReportedAgainKeepsItsAliasAndIsProbedAtOnce)
{
    LivePeer device('s', "First name");
    device.start();
    runTask(discovery->start());
    report(keyOf(device), device.port, device.record());
    advance(0ms);
    EXPECT_EQ(probes->started, 1);
    // The same seed gives the same fingerprint, so only the alias in the new record differs.
    LivePeer renamed('s', "Second name");
    clock = clock.addSecs(60);
    discovery->reportUp({QHostAddress("192.0.2.10")}, keyOf(device), device.port, renamed.record());
    EXPECT_EQ(peer(keyOf(device))->device().alias(), "First name");
    EXPECT_EQ(peer(keyOf(device))->lastSeen(), clock);
    // Same address: the proven state stays until the forced probe ends.
    EXPECT_EQ(peer(keyOf(device))->status(), PeerStatus::reachable);
    // A zero advance is enough for the second probe, so the report has brought it forward from its
    // 10 s wait.
    advance(0ms);
    EXPECT_EQ(probes->started, 2);
}

TEST_F(DiscoveryTest, AddAddress)
{
    LivePeer typed('t', "Typed");
    typed.start();
    // This server can prove its identity, but it is this device's own, so addAddress has to turn
    // it away after a successful probe.
    LivePeer self('o', "This device"); // the own identity
    self.start();
    EXPECT_EQ(runTask(discovery->addAddress("127.0.0.1", typed.port)), std::nullopt); // idle
    runTask(discovery->start());
    EXPECT_EQ(runTask(discovery->addAddress("127.0.0.1", self.port)), std::nullopt);
    const RefusingPort closed;
    const int deadPort = closed.port();
    EXPECT_EQ(runTask(discovery->addAddress("127.0.0.1", deadPort)), std::nullopt);

    // No timer has to be advanced: the probe runs inside the task, and the peer comes back already
    // proven.
    const auto added = runTask(discovery->addAddress("127.0.0.1", typed.port));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->key(), pinKey(typed));
    EXPECT_EQ(added->status(), PeerStatus::reachable);
    EXPECT_EQ(added->publicKey(), typed.identity.publicKey());
    EXPECT_EQ(keys(), QStringList{pinKey(typed)});
    // Re-probed 10 s later; a pin list without it keeps it, since the user added it.
    EXPECT_EQ(timers.pending(), 1);
    const int before = probes->started;
    advance(10s);
    EXPECT_EQ(probes->started, before + 1);
    // Devices typed by the user are kept apart from the pin list, so replacing that list with an
    // empty one does not remove them.
    discovery->pin({});
    EXPECT_EQ(keys(), QStringList{pinKey(typed)});
    // It survives stop and comes back with the next start.
    runTask(discovery->stop());
    EXPECT_TRUE(keys().isEmpty());
    runTask(discovery->start());
    EXPECT_EQ(keys(), QStringList{pinKey(typed)});
}

TEST_F(DiscoveryTest, StatesStopAndDispose)
{
    QSignalSpy states(discovery.get(), &DiscoveryService::states);
    EXPECT_EQ(discovery->state(), DiscoveryState());
    EXPECT_EQ(discovery->availability(), ServiceAvailability::available);
    runTask(discovery->start());
    runTask(discovery->start()); // already running: nothing
    // Two signals for two calls: the second start() emits nothing.
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0][0].value<DiscoveryState>().phase(), DiscoveryPhase::starting);
    EXPECT_EQ(states[1][0].value<DiscoveryState>().phase(), DiscoveryPhase::running);

    report(TandeloService::instanceName(descriptorOf('z', "b")), 4000, LivePeer::recordOf(descriptorOf('z', "b")));
    report(TandeloService::instanceName(descriptorOf('y', "A")), 4000, LivePeer::recordOf(descriptorOf('y', "A")));
    report(TandeloService::instanceName(descriptorOf('w', "c")), 4000, LivePeer::recordOf(descriptorOf('w', "c")));
    QStringList aliases;
    for (const DiscoveredPeer& p : discovery->currentPeers())
        aliases << p.device().alias();
    // Reported as b, A, c and listed by alias, so the order does not depend on which service came
    // first.
    EXPECT_EQ(aliases, (QStringList{"A", "b", "c"}));

    QSignalSpy published(discovery.get(), &DiscoveryService::peers);
    runTask(discovery->stop());
    EXPECT_EQ(discovery->state().phase(), DiscoveryPhase::idle);
    EXPECT_TRUE(discovery->currentPeers().isEmpty());
    // Three entries go, but the table is published once, already empty.
    EXPECT_EQ(published.size(), 1);
    // The first probes of the three entries were still waiting, and stop has to cancel them.
    EXPECT_EQ(timers.pending(), 0);

    runTask(discovery->start());
    runTask(discovery->dispose());
    // Taken after dispose(), so the states of the last start are included and anything above this
    // count was emitted too late.
    const int seen = states.size();
    runTask(discovery->start());
    report(TandeloService::instanceName(descriptorOf('z', "b")), 4000, LivePeer::recordOf(descriptorOf('z', "b")));
    EXPECT_EQ(states.size(), seen); // closed streams stay silent
    // Still the one signal from stop(): starting and disposing with an empty table published
    // nothing, and the report after dispose() was ignored.
    EXPECT_EQ(published.size(), 1);
}

TEST_F(DiscoveryTest, AFailedBackendStopStillEndsIdleAndReachesTheCaller)
{
    LivePeer pinned('h', "Held");
    pinned.start();
    discovery->pin({favorite(pinned)});
    runTask(discovery->start());
    advance(0ms);
    ASSERT_EQ(keys(), QStringList{pinKey(pinned)});
    discovery->failStop = true;
    // The checks after this block matter as much as the exception: the state, table and timers
    // have to be cleared although the backend's stop failed.
    try {
        runTask(discovery->stop());
        ADD_FAILURE() << "the backend's failure was swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Daemon went away");
    }
    EXPECT_EQ(discovery->state(), DiscoveryState());
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_EQ(timers.pending(), 0);
    // The favourite comes back with the next start.
    discovery->failStop = false;
    // Stop emptied the table but not the set of favourites, so this start lists the peer again
    // without another pin().
    runTask(discovery->start());
    advance(0ms);
    EXPECT_EQ(peer(pinKey(pinned))->status(), PeerStatus::reachable);
}

TEST(UnavailableDiscovery, IsInert)
{
    UnavailableDiscoveryService inert;
    QSignalSpy published(&inert, &DiscoveryService::peers);
    EXPECT_EQ(inert.availability(), ServiceAvailability::notImplemented);
    EXPECT_TRUE(inert.currentPeers().isEmpty());
    EXPECT_EQ(inert.state(), DiscoveryState());
    // Refreshing completes without an exception and publishes nothing, so callers need no special
    // case for this service.
    runTask(inert.refresh());
    EXPECT_EQ(published.size(), 0);
}

} // namespace
} // namespace tandelo
