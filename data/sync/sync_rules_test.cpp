// The rules of a run (the time window, a required peer, the Wi-Fi rule against a NetworkManager
// stand-in on a private system bus), the per-profile lock, the pairs that are refused, and the
// folder copy between local folders.

#include "data/sync/sync_test_support.h"

#include "net/secret_store.h"
#include "protocol/exceptions.h"
#include "testing/require.h"
#include "testing/system_bus.h"

#include <QNetworkInformation>
#include <QTimer>
#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// A one-way profile between the fixture's local folders. The last two values are the window in
// minutes of the day: 1320 is 22:00 and 360 is 6:00.
SyncProfile windowed(const SyncFixture& f, int start, int end)
{
    return SyncProfile(QStringLiteral("w"), QStringLiteral("w"), SyncEndpoint(SyncKind::local, f.source()),
                       SyncEndpoint(SyncKind::local, f.target()), false, false, false, QString(), start, end);
}

// Asks for the rules alone, without a run. No value means that they let the profile run; an
// exception other than SyncSkipped leaves the helper and fails the test.
std::optional<QString> skipOf(SyncService& service, const SyncProfile& profile)
{
    try {
        runTask(service.checkRules(profile));
        return std::nullopt;
    } catch (const SyncSkipped& e) {
        return e.reason();
    }
}

// Peers as discovery lists them.
class ListedPeers final : public DiscoveryService {
public:
    QList<DiscoveredPeer> peers;
    // Lets a test check how often the rules asked discovery to look again.
    int refreshes = 0;
    DiscoveryState state() const override { return DiscoveryState(DiscoveryPhase::idle, std::nullopt); }
    QList<DiscoveredPeer> currentPeers() const override { return peers; }
    ServiceAvailability availability() const override { return ServiceAvailability::available; }
    QCoro::Task<void> refresh() override
    {
        ++refreshes;
        co_return;
    }
};

} // namespace

// Checks the window rule first by itself, against a table of clock times, and then through whole
// runs, where it also matters whether a skipped run is written to the history.
TEST(SyncRules, TheTimeWindowAllowsItsMinutesAlsoAcrossMidnight)
{
    SyncFixture f;
    struct Case {
        int start;
        int end;
        int hour;
        int minute;
        bool allowed;
    };
    // The start minute is inside the window and the end minute outside: 480 to 1020 allows 8:00
    // and refuses 17:00. A start above the end wraps over midnight, so 1320 to 360 allows 23:30
    // and 5:59 but refuses 6:00 and 12:00. An equal start and end, 600 to 600, allows neither 9:59
    // nor 10:00.
    const Case cases[] = {
        {1320, 360, 23, 30, true},  {1320, 360, 5, 59, true},  {1320, 360, 6, 0, false},
        {1320, 360, 12, 0, false},  {1320, 360, 22, 0, true},  {1320, 360, 21, 59, false},
        {0, 1440, 0, 0, true},      {0, 1440, 23, 59, true},   {600, 600, 10, 0, false},
        {600, 600, 9, 59, false},   {480, 1020, 8, 0, true},   {480, 1020, 17, 0, false},
        // An end of midnight, as 1440 or as 0.
        {1080, 1440, 23, 59, true}, {1080, 1440, 17, 59, false}, {1080, 0, 23, 59, true}, {1080, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The service takes the local time from this function, so the result depends on the table
        // and not on the hour at which the test runs.
        f.service->nowLocal = [&] { return QDateTime(QDate(2026, 12, 30), QTime(c.hour, c.minute)); };
        EXPECT_EQ(skipOf(*f.service, windowed(f, c.start, c.end)),
                  c.allowed ? std::nullopt : std::optional<QString>(QStringLiteral("schedule")))
            << c.start << "-" << c.end << " at " << c.hour << ":" << c.minute;
    }
    // An automatic run skipped for the window leaves no entry; one from the sync screen does.
    f.service->nowLocal = [] { return QDateTime(QDate(2026, 12, 30), QTime(12, 0)); };
    // recordSkipped changes the history alone: the entry handed back still carries the reason.
    SyncRunOptions automatic;
    automatic.recordSkipped = false;
    EXPECT_EQ(f.runOnce(windowed(f, 1320, 360), automatic).message(), QStringLiteral("schedule"));
    EXPECT_EQ(runTask(f.service->repository().history()).size(), 0);
    // The default options do record the skip. The count of 1 below therefore belongs to this run,
    // as the automatic one left it at 0.
    const SyncHistoryEntry asked = f.runOnce(windowed(f, 1320, 360));
    EXPECT_EQ(asked.status(), QStringLiteral("skipped"));
    EXPECT_EQ(asked.message(), QStringLiteral("schedule"));
    EXPECT_EQ(runTask(f.service->repository().history()).size(), 1);
}

// Goes through four states in order: no discovery service, an empty list, a list with a peer that
// merely looks similar, and a list that holds the wanted peer.
TEST(SyncRules, ARequiredPeerMustBeAmongTheDiscoveredPeers)
{
    const QString fingerprint(64, QLatin1Char('a'));
    auto peers = std::make_shared<ListedPeers>();
    SyncEnvironment environment;
    environment.discovery = peers;
    SyncFixture f(environment);
    SyncFixture without;
    const SyncProfile p(QStringLiteral("peer"), QStringLiteral("peer"), SyncEndpoint(SyncKind::local, f.source()),
                        SyncEndpoint(SyncKind::local, f.target()), false, false, false, fingerprint);
    // A service without discovery cannot confirm the peer, so the rule refuses the run instead of
    // passing it.
    EXPECT_EQ(skipOf(*without.service, p), QStringLiteral("peer"));
    EXPECT_EQ(skipOf(*f.service, p), QStringLiteral("peer"));
    // Shares the first 32 characters with the wanted device as its id, but has another
    // fingerprint. A rule that compared ids would accept it, and the next expectation would fail.
    const DeviceDescriptor other(fingerprint.left(32), QStringLiteral("Other"), DevicePlatform::windows, QString(64, QLatin1Char('b')),
                                 CapabilitySet{});
    const DeviceDescriptor wanted(fingerprint.left(32), QStringLiteral("Desk"), DevicePlatform::windows, fingerprint,
                                  CapabilitySet{});
    peers->peers = {DiscoveredPeer(QStringLiteral("b"), other, QStringLiteral("192.168.1.9"), 53317,
                                   QDateTime::currentDateTime(), PeerStatus::reachable)};
    EXPECT_EQ(skipOf(*f.service, p), QStringLiteral("peer"));
    // Appended behind the wrong peer, so the rule has to look past the first entry.
    peers->peers.append(DiscoveredPeer(QStringLiteral("a"), wanted, QStringLiteral("192.168.1.8"), 53317,
                                       QDateTime::currentDateTime(), PeerStatus::reachable));
    EXPECT_EQ(skipOf(*f.service, p), std::nullopt);
    // One refresh for each of the three checks made on f.service. The check on `without` has no
    // part in it, as that service was not given these peers.
    EXPECT_EQ(peers->refreshes, 3);
}

// Starts the second run from inside the gate of the first, so the first surely holds the profile's
// lock at that moment, whatever the timing of the machine.
TEST(SyncRules, ASecondRunOfARunningProfileIsSkippedAsBusyAtOnce)
{
    SyncFixture f;
    writeFile(f.source() + QStringLiteral("/a.txt"), "a");
    const SyncProfile p = f.localProfile();
    bool release = false;
    std::optional<SyncHistoryEntry> second;
    SyncRunOptions holding;
    SyncFixture* fixture = &f;
    holding.gate = [&]() -> QCoro::Task<void> {
        // Guards against a second round, should the gate be called again. The inner run gets no
        // options, so it does not come back into this gate.
        if (!second) {
            SyncRun run;
            second = co_await fixture->service->run(p, run);
        }
        // Keeps the first run open until the timer below fires. Waiting in steps of 5 ms through
        // co_await leaves the event loop free; a blocking wait would keep that timer from firing
        // at all.
        while (!release) {
            QTimer wait;
            wait.setSingleShot(true);
            wait.start(5);
            co_await qCoro(wait).waitForTimeout();
        }
    };
    // Has to be set before runOnce, which returns when the first run has ended, and that run
    // cannot end before the release.
    QTimer::singleShot(50, [&] { release = true; });
    const SyncHistoryEntry first = f.runOnce(p, holding);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status(), QStringLiteral("skipped"));
    EXPECT_EQ(second->message(), QStringLiteral("busy"));
    EXPECT_EQ(second->copied(), 0);
    EXPECT_EQ(first.status(), QStringLiteral("completed"));
    EXPECT_EQ(first.copied(), 1);
    // Only the first run is in the history, and the lock is free again.
    EXPECT_EQ(runTask(f.service->repository().history()).size(), 1);
    // A lock that was still held would give "skipped" here, as it did for the second run.
    EXPECT_EQ(f.runOnce(p).status(), QStringLiteral("completed"));
}

// The refusal is checked twice: as an exception from validateEndpoints, and as a failed entry from
// a whole run, which reports the error instead of throwing it.
TEST(SyncRules, TwoFoldersOfOneAccountAreNoPair)
{
    NasService::Options options;
    QTemporaryDir scratch;
    options.temporaryFolder = scratch.filePath(QStringLiteral("nas"));
    auto nas = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), options);
    const NasAccount account(newId(), QStringLiteral("box"), NasProtocol::webdav, QStringLiteral("127.0.0.1"), 8443,
                             QStringLiteral("ann"));
    runTask(nas->save(account, QStringLiteral("pw")));
    SyncEnvironment environment;
    environment.nas = nas;
    SyncFixture f(environment);
    // Both sides name the same account id and differ in the folder alone, which is what makes the
    // pair invalid.
    const SyncProfile p = f.profile(SyncEndpoint(SyncKind::nas, QStringLiteral("./a"), account.id()),
                                    SyncEndpoint(SyncKind::nas, QStringLiteral("./b"), account.id()));
    EXPECT_THROW(f.service->validateEndpoints(p), InvalidInputError);
    const SyncHistoryEntry e = f.runOnce(p);
    EXPECT_EQ(e.status(), QStringLiteral("failed"));
    // The expected code is worked out from an exception of the same type, so the test holds to the
    // mapping by type and not to a certain text.
    EXPECT_EQ(e.message(), syncFailureCode(std::make_exception_ptr(InvalidInputError(QStringLiteral("x")))));
}

// The steps build on one another: the first copy makes Photos in the target, the refused names are
// then tried against that state, and the last copy writes into the source folder and so has to
// come at the end.
TEST(SyncRules, AFolderCopyMakesANewFolderAndRefusesATakenOrUnsafeName)
{
    SyncFixture f;
    writeFile(f.source() + QStringLiteral("/a.txt"), "a");
    writeFile(f.source() + QStringLiteral("/deep/b.txt"), "b");
    SyncRun run;
    const SyncHistoryEntry e = runTask(f.service->copyFolder(SyncEndpoint(SyncKind::local, f.source()),
                                                             SyncEndpoint(SyncKind::local, f.target()),
                                                             QStringLiteral("Photos"), run));
    EXPECT_EQ(e.status(), QStringLiteral("completed")) << describe(e);
    EXPECT_EQ(e.copied(), 2);
    // A folder copy has no stored profile. Its entry carries an id of its own, which the two
    // checks below use to show that neither history nor snapshot was kept.
    EXPECT_TRUE(e.profileId().startsWith(QLatin1String("copy-")));
    EXPECT_EQ(treeOf(f.target() + QStringLiteral("/Photos")), treeOf(f.source()));
    // Nothing was stored for it.
    EXPECT_EQ(runTask(f.service->repository().history()).size(), 0);
    EXPECT_EQ(runTask(f.service->repository().snapshot(e.profileId())), SyncSnapshot{});

    struct Case {
        const char* name;
        const char* message;
    };
    // (Local names differ in letter case on this system; the servers' tests cover the others.)
    for (const Case& c : {Case{"Photos", "nameTaken"}, Case{"..", nullptr}, Case{"a/b", nullptr}, Case{"", nullptr}}) {
        SyncRun again;
        const SyncHistoryEntry refused = runTask(f.service->copyFolder(SyncEndpoint(SyncKind::local, f.source()),
                                                                       SyncEndpoint(SyncKind::local, f.target()),
                                                                       QString::fromUtf8(c.name), again));
        EXPECT_EQ(refused.status(), QStringLiteral("failed")) << c.name;
        // Without a message in the table, the case asks for a failure and leaves its code open.
        if (c.message) {
            EXPECT_EQ(refused.message(), QString::fromUtf8(c.message)) << c.name;
        }
        EXPECT_EQ(refused.copied(), 0);
    }
    // Photos is still the one entry, so the refused names left no folder behind.
    EXPECT_EQ(QDir(f.target()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Photos")});

    // A new folder inside the source itself: made, then the pair is refused as nested.
    SyncRun inside;
    const SyncHistoryEntry nested = runTask(f.service->copyFolder(SyncEndpoint(SyncKind::local, f.source()),
                                                                  SyncEndpoint(SyncKind::local, f.source()),
                                                                  QStringLiteral("Copy"), inside));
    EXPECT_EQ(nested.status(), QStringLiteral("failed"));
    EXPECT_EQ(nested.message(), QStringLiteral("nested"));
    // The new folder lies inside the tree it would be filled from, so the run has to stop before
    // the first file.
    EXPECT_EQ(nested.copied(), 0);
}

// NetworkManager on a private system bus, seen through the system's network information.
class SyncWifiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt keeps one network information object per process. If it was loaded before the bus
        // address is set, it would not be looking at the private bus.
        TANDELO_REQUIRE(QNetworkInformation::instance() == nullptr,
                        "an earlier test of this process loaded the network information; run each test in a "
                        "process of its own (ctest does)");
        QString why;
        TANDELO_REQUIRE(bus_.start(&why), "a private system bus: " << why.toStdString());
        // Must come before the connectivity object is made, since a system bus connection takes
        // its address from this variable when it is opened.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus_.address().toUtf8());
        // Set before serving, so Wi-Fi is the state that is found at the first look.
        nm_.set(QStringLiteral("802-11-wireless"));
        ASSERT_TRUE(nm_.serve(bus_.address(), QStringLiteral("nm-standin")));
        connectivity_ = std::make_shared<SystemSyncConnectivity>();
        TANDELO_REQUIRE(QNetworkInformation::instance()
                            && QNetworkInformation::instance()->backendName() == QLatin1String("networkmanager"),
                        "Qt's NetworkManager backend of the network information");
    }

    // Switches the stand-in and waits until the network information has heard it.
    void switchTo(const QString& type, const QString& expected)
    {
        nm_.switchTo(type);
        // A failed ASSERT returns from this helper alone; the calling test goes on and is reported
        // as failed.
        ASSERT_TRUE(waitUntil([&] { return connectivity_->current().contains(expected); }))
            << type.toStdString() << ": " << connectivity_->current().join(',').toStdString();
    }

    PrivateSystemBus bus_;
    NetworkManagerStandIn nm_;
    std::shared_ptr<SystemSyncConnectivity> connectivity_;
};

// The rule is tried before a run and in the middle of one. Both use the same profile, so the last
// part can show that the interrupted work is picked up again.
TEST_F(SyncWifiTest, WifiOnlyRunsOnWifiOrAWiredNetworkAndALostNetworkInterruptsTheRun)
{
    SyncEnvironment environment;
    environment.connectivity = connectivity_;
    SyncFixture f(environment);
    const SyncProfile p(QStringLiteral("wifi"), QStringLiteral("wifi"), SyncEndpoint(SyncKind::local, f.source()),
                        SyncEndpoint(SyncKind::local, f.target()), false, true, true);
    struct Case {
        const char* type;
        const char* kind;
        bool runs;
    };
    // Wi-Fi comes last on purpose of order: the run below starts on the network that this loop
    // leaves behind, and mobile there would skip it at once.
    for (const Case& c : {Case{"802-3-ethernet", "ethernet", true}, Case{"gsm", "mobile", false},
                          Case{"802-11-wireless", "wifi", true}}) {
        switchTo(QString::fromLatin1(c.type), QString::fromLatin1(c.kind));
        EXPECT_EQ(skipOf(*f.service, p), c.runs ? std::nullopt : std::optional<QString>(QStringLiteral("wifi")))
            << c.type;
    }

    // Twenty files of 100,000 bytes, filled with the letters a to t, so that the trees differ if
    // two files are mixed up.
    for (int i = 0; i < 20; ++i)
        writeFile(f.source() + QStringLiteral("/f%1.bin").arg(i), QByteArray(100'000, char('a' + i)));
    SyncRunOptions options;
    bool dropped = false;
    options.gate = [&]() -> QCoro::Task<void> {
        // Several small files may be under way at once: the network goes once five or more
        // have arrived.
        if (!dropped && treeOf(f.target()).size() >= 5) {
            dropped = true;
            nm_.switchTo(QStringLiteral("gsm"));
        }
        // Let the change arrive before the next file.
        QTimer wait;
        wait.setSingleShot(true);
        // Even a wait of 0 ms goes back to the event loop. Once the network is dropped, 30 ms pass
        // before the gate opens.
        wait.start(dropped ? 30 : 0);
        co_await qCoro(wait).waitForTimeout();
    };
    const SyncHistoryEntry e = f.runOnce(p, options);
    EXPECT_EQ(e.status(), QStringLiteral("skipped")) << describe(e);
    EXPECT_EQ(e.message(), QStringLiteral("wifi"));
    // The upper bound shows that the run was cut short, the lower one that files which had arrived
    // still count.
    EXPECT_LT(e.copied(), 20);
    EXPECT_GE(e.copied(), 5);
    EXPECT_EQ(partFilesIn(f.target()), QStringList());
    // Back on Wi-Fi, the next run carries the rest.
    switchTo(QStringLiteral("802-11-wireless"), QStringLiteral("wifi"));
    const SyncHistoryEntry next = f.runOnce(p);
    EXPECT_EQ(next.status(), QStringLiteral("completed")) << describe(next);
    // If the first run copied 7 files, this one has to copy 13: finished files are not carried
    // again.
    EXPECT_EQ(next.copied(), 20 - e.copied());
    EXPECT_EQ(treeOf(f.target()), treeOf(f.source()));
}
