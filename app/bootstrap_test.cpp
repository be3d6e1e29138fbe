/*
 * Runs `bootstrap()` on a device made of temporary folders and checks the AppController it
 * returns, whether complete or carrying an identity error. Device supplies the options, and a test
 * replaces single fields, such as the secret store, the time limit or the port, before it starts.
 * The callback passed to `bootstrap()` stands for the gate's retry, and counting its calls shows
 * who asked for a restart and how often. Starts that share a secret store must come up as the same
 * device, also when they overlap or when the first one gave up waiting. Controllers that came up
 * complete are ended with `stop()`, while the Device they use is still alive.
 */
#include "app/bootstrap.h"

#include "data/mdns_discovery_service.h"
#include "data/preferences.h"
#include "data/prefs_settings_store.h"
#include "data/secure_storage_secret_store.h"
#include "net/control.h"
#include "net/identity.h"
#include "testing/async.h"
#include "testing/keyring.h"
#include "testing/netns.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::MdnsHostPair;
using tandelo::testing::runTask;
using tandelo::testing::SessionKeyring;
using tandelo::testing::waitUntil;

namespace {

// Secrets in memory whose reads wait until released: an identity load as slow as wanted.
class SlowSecretStore final : public SecretStore {
public:
    bool released = false;
    int reads = 0;
    // Counts the reads that arrived while the store was held. Two start-ups that share one
    // identity load leave this at 1; separate loads would make it 2.
    int readsBeforeRelease = 0;
    int writes = 0;
    InMemorySecretStore inner;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        ++reads;
        if (!released)
            ++readsBeforeRelease;
        // Sleeping in a coroutine returns to the event loop between checks, so a timer or the test
        // itself can set `released`. A blocking wait here would never end.
        while (!released)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return co_await inner.read(key);
    }
    // Writes are not held back. Their count tells how many identities were created, since a start
    // that finds a stored one has nothing to write.
    QCoro::Task<void> write(QString key, QString value) override
    {
        ++writes;
        co_await inner.write(key, value);
    }
    QCoro::Task<void> remove(QString key) override { co_await inner.remove(key); }
};

// A device's folders and preferences in a temporary folder.
class Device {
public:
    Device()
    {
        QDir().mkpath(root() + QStringLiteral("/Documents"));
        QDir().mkpath(root() + QStringLiteral("/Downloads"));
        // Assigned in the body because `dir_` is declared after `preferences` and would not yet
        // exist in this member's initializer.
        preferences = Preferences::open(root() + QStringLiteral("/config/preferences.json"));
    }
    QString root() const { return dir_.path(); }

    // The default argument makes a new, empty store on each call, so two calls without an argument
    // give two different identities that still share folders and preferences. A test that needs
    // the same device twice passes its own store or reuses the options.
    BootstrapOptions options(std::shared_ptr<SecretStore> secrets = std::make_shared<InMemorySecretStore>()) const
    {
        BootstrapOptions o;
        // The callbacks capture copies and not `this`, so the options hold no pointer to the
        // Device. The folders themselves still vanish with it, which is why tests declare the
        // Device before the controllers.
        auto prefs = preferences;
        o.preferences = [prefs] { return prefs; };
        o.secretStore = [secrets] { return secrets; };
        o.hostName = [] { return QStringLiteral("workbench.local"); };
        const QString base = root();
        o.documentsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Documents")); };
        o.supportFolder = [base] { return std::optional<QString>(base + QStringLiteral("/support")); };
        o.downloadsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Downloads")); };
        // Port 0 lets the system pick a free port, so tests that run side by side do not collide.
        o.controlPort = 0;
        return o;
    }

    std::shared_ptr<Preferences> preferences;

private:
    QTemporaryDir dir_;
};

// Null when the controller has no engine or one of another class, so callers first make sure that
// the start-up succeeded.
P3TransferEngine* engineOf(const AppController& c)
{
    return dynamic_cast<P3TransferEngine*>(c.transferEngine().get());
}

MdnsDiscoveryService* discoveryOf(const AppController& c)
{
    return dynamic_cast<MdnsDiscoveryService*>(c.discoveryService().get());
}

void stop(AppController& c)
{
    // The inner limit is the shorter one: a shutdown that hangs is reported as false after 5 s,
    // before the outer wait of 10 s gives up.
    EXPECT_TRUE(runTask(c.shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10)));
}

// Without a daemon on the bus, discovery fails at once; tests that need it set up their own.
class BootstrapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousBus_ = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tandelo-no-bus");
    }
    void TearDown() override { qputenv("DBUS_SYSTEM_BUS_ADDRESS", previousBus_); }

private:
    QByteArray previousBus_;
};

class KeyringBootstrapTest : public BootstrapTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first so that discovery has no bus in these tests either. A skip
        // raised further down also keeps the test body from running.
        BootstrapTest::SetUp();
        keyring_ = SessionKeyring::instance();
        if (!keyring_)
            GTEST_SKIP() << "cannot run gnome-keyring here: " << SessionKeyring::error().toStdString();
        // The keyring belongs to the process, not to the test. One that stops and starts it, as
        // the test without a keyring does, leaves a changed keyring to those that follow.
        if (keyring_->restarted())
            GTEST_SKIP() << "an earlier test of this process restarted the keyring; run each test in "
                            "a process of its own (ctest does)";
    }
    SessionKeyring* keyring_ = nullptr;
};

} // namespace

TEST(DefaultAlias, FollowsTheHostName)
{
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("studio.local"), QStringLiteral("studio")},
        {QStringLiteral("studio.local."), QStringLiteral("studio")},
        {QStringLiteral("studio.LOCAL"), QStringLiteral("studio.LOCAL")},
        {QStringLiteral("  studio  "), QStringLiteral("studio")},
        {QStringLiteral("localhost"), QStringLiteral("Windows PC")},
        {QStringLiteral(".local"), QStringLiteral("Windows PC")},
        {QStringLiteral(""), QStringLiteral("Windows PC")},
        {QStringLiteral("192.168.1.20"), QStringLiteral("Windows PC")},
        {QStringLiteral("fe80::1"), QStringLiteral("Windows PC")},
        {QStringLiteral("2001:db8::5"), QStringLiteral("Windows PC")},
        {QStringLiteral("::ffff:10.0.0.1"), QStringLiteral("Windows PC")},
        // Names that only a lax address parser would take for addresses.
        {QStringLiteral("42"), QStringLiteral("42")},
        {QStringLiteral("10.1"), QStringLiteral("10.1")},
        {QStringLiteral("0x10"), QStringLiteral("0x10")},
        {QStringLiteral("10.0.0.300"), QStringLiteral("10.0.0.300")},
    };
    for (const auto& [host, alias] : cases)
        EXPECT_EQ(defaultAlias(host), alias) << host.toStdString();
}

TEST_F(KeyringBootstrapTest, TwoStartsInARowAreTheSameDevice)
{
    Device d;
    // Both starts use these same options and so the same store. The second must read back the
    // identity that the first one saved.
    BootstrapOptions o = d.options(std::make_shared<SecureStorageSecretStore>());
    int retries = 0;
    auto first = runTask(bootstrap([&] { ++retries; }, o));
    ASSERT_TRUE(first->self()) << first->identityError().value_or(QString()).toStdString();
    const DeviceDescriptor self = first->self()->device();
    EXPECT_EQ(self.alias(), QStringLiteral("workbench"));
    EXPECT_EQ(self.platform(), DevicePlatform::windows);
    // The fingerprint is the SHA-256 of the public key in hex, 64 characters, and the id is its
    // first half.
    EXPECT_EQ(self.id(), self.fingerprint().left(32));
    EXPECT_EQ(self.capabilities().values(), (QList<Capability>{Capability::pairing, Capability::lanTransfer,
                                                               Capability::resume, Capability::folderTransfer}));
    EXPECT_EQ(first->self()->publicKey().size(), 32);
    EXPECT_EQ(sha256Hex(first->self()->publicKey()), self.fingerprint());
    EXPECT_TRUE(first->hasEngine());
    EXPECT_TRUE(first->hasDiscovery());
    EXPECT_GT(first->controlPort().value_or(0), 0);
    EXPECT_EQ(first->receivedDirectory(), d.root() + QStringLiteral("/Documents/Tandelo"));
    EXPECT_EQ(engineOf(*first)->outgoingDirectory(), d.root() + QStringLiteral("/support/outgoing"));
    // No save folder chosen: received files go to the downloads folder.
    EXPECT_FALSE(first->saveDirectory());
    // The canonical path resolves symbolic links, which the path of a temporary folder may
    // contain, so a plain string comparison could fail.
    EXPECT_EQ(first->downloadsDirectory(), QDir(d.root() + QStringLiteral("/Downloads")).canonicalPath());
    EXPECT_EQ(engineOf(*first)->saveDirectory, first->downloadsDirectory());
    EXPECT_EQ(first->self()->pairingPayload().fingerprint(), self.fingerprint());
    stop(*first);

    auto second = runTask(bootstrap([&] { ++retries; }, o));
    ASSERT_TRUE(second->self()) << second->identityError().value_or(QString()).toStdString();
    EXPECT_EQ(second->self()->device().fingerprint(), self.fingerprint());
    EXPECT_EQ(second->self()->publicKey(), first->self()->publicKey());
    stop(*second);
    EXPECT_EQ(retries, 0);
}

TEST_F(KeyringBootstrapTest, WithoutTheKeyringThereIsNoIdentityUntilTheRetry)
{
    // The store object can still be made with the keyring gone; it is the identity load inside the
    // start-up that has to fail and be reported through the controller.
    ASSERT_TRUE(keyring_->stopKeyring());
    Device d;
    BootstrapOptions o = d.options(std::make_shared<SecureStorageSecretStore>(std::chrono::milliseconds(3000)));
    int retries = 0;
    auto failed = runTask(bootstrap([&] { ++retries; }, o));
    EXPECT_FALSE(failed->self());
    ASSERT_TRUE(failed->identityError());
    EXPECT_FALSE(failed->identityError()->isEmpty());
    EXPECT_FALSE(failed->hasEngine());
    EXPECT_FALSE(failed->hasDiscovery());
    // Without an identity nothing may listen or announce, so there is no port to report.
    EXPECT_FALSE(failed->controlPort());
    EXPECT_TRUE(failed->favorites().isEmpty());
    ASSERT_TRUE(failed->retryIdentity());

    // The user's retry goes to the gate once; a second press does nothing.
    failed->retryIdentity()();
    failed->retryIdentity()();
    EXPECT_EQ(retries, 1);
    failed->dispose();

    ASSERT_TRUE(keyring_->startKeyring());
    // The same options work again once the keyring is back, so the failed attempt left nothing in
    // the store object that blocks a new one.
    auto again = runTask(bootstrap([&] { ++retries; }, o));
    ASSERT_TRUE(again->self()) << again->identityError().value_or(QString()).toStdString();
    EXPECT_TRUE(again->hasEngine());
    stop(*again);
}

TEST_F(BootstrapTest, AnIdentityThatLoadsLateRestartsTheStartUpOnce)
{
    Device d;
    auto secrets = std::make_shared<SlowSecretStore>();
    BootstrapOptions o = d.options(secrets);
    // The store holds its read until released, so this limit is sure to pass first. The start-up
    // gives up waiting, but the load itself goes on in the background.
    o.identityTimeLimit = std::chrono::milliseconds(100);
    int retries = 0;
    auto failed = runTask(bootstrap([&] { ++retries; }, o));
    EXPECT_FALSE(failed->self());
    ASSERT_TRUE(failed->identityError());
    EXPECT_TRUE(failed->identityError()->contains(QStringLiteral("Timed out")))
        << failed->identityError()->toStdString();
    EXPECT_EQ(retries, 0);

    // The abandoned load can now finish, and its success calls the retry without any press by the
    // user.
    secrets->released = true;
    ASSERT_TRUE(waitUntil([&] { return retries == 1; }, std::chrono::seconds(5)));
    // The retry's own start-up finds the stored identity; the user's later press does nothing more.
    failed->retryIdentity()();
    EXPECT_EQ(retries, 1);
    auto full = runTask(bootstrap([&] { ++retries; }, o));
    ASSERT_TRUE(full->self());
    // The late load created the identity and wrote it once. The full start then read that one and
    // did not make another.
    EXPECT_EQ(secrets->writes, 1);
    stop(*full);
    EXPECT_EQ(retries, 1);
}

TEST_F(BootstrapTest, ARetryDuringASlowIdentityLoadWaitsForThatLoad)
{
    Device d;
    auto secrets = std::make_shared<SlowSecretStore>();
    BootstrapOptions o = d.options(secrets);
    o.identityTimeLimit = std::chrono::milliseconds(100);
    int retries = 0;
    auto failed = runTask(bootstrap([&] { ++retries; }, o));
    ASSERT_FALSE(failed->self());
    // Pressed while the load still waits. This uses up the single restart that the failed
    // controller and the late load share.
    failed->retryIdentity()();
    ASSERT_EQ(retries, 1);
    failed->dispose();

    // The gate's new start-up begins while the first load still waits on the store.
    o.identityTimeLimit = std::chrono::seconds(10);
    std::unique_ptr<AppController> retried;
    bool done = false;
    // The lambda is a coroutine that reaches its captures through the lambda object, so `startup`
    // has to stay alive until `done` is set. The same holds for the variables it captures by
    // reference.
    auto startup = [&]() -> QCoro::Task<void> {
        retried = co_await bootstrap([&] { ++retries; }, o);
        done = true;
    };
    auto running = startup();
    // The release comes from the event loop after 100 ms, when the second start-up is already
    // waiting, and far inside its limit of 10 s.
    QTimer::singleShot(100, [&] { secrets->released = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }, std::chrono::seconds(10)));
    ASSERT_TRUE(retried->self()) << retried->identityError().value_or(QString()).toStdString();
    // One load for both start-ups: one read waited for the store, one seed was written.
    EXPECT_EQ(secrets->readsBeforeRelease, 1);
    EXPECT_EQ(secrets->writes, 1);
    // A fresh manager on the same store reads what was really saved. Had the retried start-up kept
    // an identity that was not stored, the fingerprints would differ.
    const LocalIdentity stored = runTask(IdentityManager(secrets).loadOrCreate());
    EXPECT_EQ(stored.fingerprint(), retried->self()->device().fingerprint());
    // The late success of the first load does not start yet another start-up: the user's retry
    // already took the one restart.
    QCoreApplication::processEvents();
    EXPECT_EQ(retries, 1);
    stop(*retried);
}

TEST_F(BootstrapTest, TwoStartUpsWaitingOnOneLoadAreTheSameDevice)
{
    Device d;
    auto secrets = std::make_shared<SlowSecretStore>();
    BootstrapOptions o = d.options(secrets);
    o.identityTimeLimit = std::chrono::seconds(10);
    std::unique_ptr<AppController> first;
    std::unique_ptr<AppController> second;
    int done = 0;
    // `into` is a reference held across the suspension. It stays valid because `first` and
    // `second` are declared outside and outlive both tasks.
    auto startup = [&](std::unique_ptr<AppController>& into) -> QCoro::Task<void> {
        into = co_await bootstrap([] {}, o);
        ++done;
    };
    // Each call runs until it first has to wait, so both start-ups are under way before the timer
    // releases the store.
    auto a = startup(first);
    auto b = startup(second);
    QTimer::singleShot(100, [&] { secrets->released = true; });
    ASSERT_TRUE(waitUntil([&] { return done == 2; }, std::chrono::seconds(10)));
    ASSERT_TRUE(first->self()) << first->identityError().value_or(QString()).toStdString();
    ASSERT_TRUE(second->self()) << second->identityError().value_or(QString()).toStdString();
    EXPECT_EQ(first->self()->device().fingerprint(), second->self()->device().fingerprint());
    // With a load each, both start-ups could find the store empty and save a seed of their own.
    // The later write would win, and one running device would have an identity that is gone at its
    // next start.
    EXPECT_EQ(secrets->writes, 1);
    stop(*first);
    stop(*second);
}

TEST_F(BootstrapTest, StoredSettingsShapeTheDeviceAndTheSaveFolder)
{
    Device d;
    PrefsSettingsStore settings(d.preferences);
    // The alias consists of control characters alone, so nothing usable is left and the name comes
    // from the host: "workbench.local" becomes "workbench".
    runTask(settings.saveDeviceAlias(QStringLiteral("\u0001\u0002\u0003")));
    // This folder is never created. The start-up has to drop the stored choice and receive into
    // the downloads folder.
    runTask(settings.saveSaveFolder(d.root() + QStringLiteral("/gone")));
    runTask(settings.saveApprovalPolicy(ApprovalPolicy::rejectAll));
    runTask(settings.saveThemeMode(ThemeMode::light));
    auto c = runTask(bootstrap([] {}, d.options()));
    ASSERT_TRUE(c->self());
    EXPECT_EQ(c->self()->device().alias(), QStringLiteral("workbench"));
    EXPECT_FALSE(c->saveDirectory());
    EXPECT_EQ(engineOf(*c)->saveDirectory, c->downloadsDirectory());
    EXPECT_EQ(c->approvalPolicy(), ApprovalPolicy::rejectAll);
    EXPECT_EQ(c->themeMode(), ThemeMode::light);
    stop(*c);

    const QString chosen = d.root() + QStringLiteral("/inbox");
    QDir().mkpath(chosen);
    runTask(settings.saveSaveFolder(chosen));
    runTask(settings.saveDeviceAlias(QStringLiteral("  Studio  ")));
    // The settings carry over through the shared preferences, although this call has a new secret
    // store and therefore another identity.
    auto again = runTask(bootstrap([] {}, d.options()));
    EXPECT_EQ(again->self()->device().alias(), QStringLiteral("Studio"));
    EXPECT_EQ(again->saveDirectory(), chosen);
    EXPECT_EQ(engineOf(*again)->saveDirectory, chosen);
    // Changing and resetting the save folder reaches the engine.
    runTask(again->resetSaveFolder());
    // The running engine must follow the reset at once; otherwise files would go on landing in the
    // old folder until the next start.
    EXPECT_EQ(engineOf(*again)->saveDirectory, again->downloadsDirectory());
    stop(*again);
}

TEST_F(BootstrapTest, ATakenControlPortFallsBackToOneTheSystemPicks)
{
    QTcpServer holder;
    // The system picks the port, and the socket keeps it for as long as `holder` lives, so the
    // start-up's first choice is sure to fail.
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    Device d;
    BootstrapOptions o = d.options();
    o.controlPort = holder.serverPort();

    auto c = runTask(bootstrap([] {}, o));
    ASSERT_TRUE(c->self());
    ASSERT_TRUE(c->controlPort());
    EXPECT_NE(*c->controlPort(), holder.serverPort());
    EXPECT_GT(*c->controlPort(), 0);
    // Discovery announces the port the server really has.
    EXPECT_EQ(discoveryOf(*c)->port(), *c->controlPort());
    // The server answers on the port the controller reports.
    const ProbeResult probed = runTask(probeUnknownPeer(QStringLiteral("127.0.0.1"), *c->controlPort()));
    // An answer alone could come from another server. The fingerprint shows that this controller's
    // device is listening there.
    EXPECT_EQ(probed.device.fingerprint(), c->self()->device().fingerprint());

    stop(*c);
}

TEST_F(BootstrapTest, AChangedAliasReachesNewHandshakesAndTheAnnouncement)
{
    Device d;
    auto c = runTask(bootstrap([] {}, d.options()));
    ASSERT_TRUE(c->self());
    // One rename has to give one signal, although the name is passed on to discovery, the engine,
    // the control server and the preferences.
    QSignalSpy changed(c.get(), &AppController::changed);
    runTask(c->setDeviceAlias(QStringLiteral(" Living room ")));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(c->self()->device().alias(), QStringLiteral("Living room"));
    EXPECT_EQ(discoveryOf(*c)->self().alias(), QStringLiteral("Living room"));
    EXPECT_EQ(engineOf(*c)->self().alias(), QStringLiteral("Living room"));
    // The probe opens a new connection, so it sees the descriptor the server presents now, not the
    // one it started with.
    const ProbeResult probed = runTask(probeUnknownPeer(QStringLiteral("127.0.0.1"), *c->controlPort()));
    EXPECT_EQ(probed.device.alias(), QStringLiteral("Living room"));
    // A second store on the same preferences shows that the trimmed name was saved and will be
    // there at the next start.
    EXPECT_EQ(runTask(PrefsSettingsStore(d.preferences).load()).deviceAlias(), QStringLiteral("Living room"));
    stop(*c);
}

TEST_F(BootstrapTest, AFailureAfterDiscoveryStartedStopsEverythingItStarted)
{
    Device d;
    auto secrets = std::make_shared<InMemorySecretStore>();
    // A fingerprint in form only: 64 hex digits, as long as a real one, but belonging to no key.
    const QString paired = QString(64, QLatin1Char('e'));
    runTask(SecretTrustStore(secrets).save({TrustedDevice(paired, QByteArray(32, 'k'), QStringLiteral("Laptop"),
                                                          DevicePlatform::macos, QDateTime::currentDateTimeUtc())}));
    BootstrapOptions o = d.options(secrets);
    QPointer<DiscoveryService> discovery;
    QList<DiscoveryPhase> phases;
    // The hook runs once discovery has started, and throwing from it fails the start-up at that
    // point. The connection is made before the throw, so the phases of the clean-up that follows
    // are recorded.
    o.discoveryStarted = [&](DiscoveryService& started) {
        discovery = &started;
        QObject::connect(&started, &DiscoveryService::states,
                         [&](const DiscoveryState& s) { phases.append(s.phase()); });
        throw std::runtime_error("controller could not be made");
    };
    int retries = 0;
    auto c = runTask(bootstrap([&] { ++retries; }, o));
    EXPECT_FALSE(c->self());
    // The message of the exception becomes the identity error, so a failure unrelated to the
    // identity reaches the user the same way.
    EXPECT_EQ(c->identityError(), QStringLiteral("controller could not be made"));
    EXPECT_FALSE(c->hasDiscovery());
    EXPECT_FALSE(c->hasEngine());
    // The trust list loaded before the failure stays with the controller.
    EXPECT_TRUE(c->pairing().isTrusted(paired));
    ASSERT_FALSE(phases.isEmpty());
    EXPECT_EQ(phases.last(), DiscoveryPhase::idle); // stopped: no announcement left behind
    // The clean-up must also delete the service, not just stop it. The guarded pointer turns null
    // when that has happened.
    ASSERT_TRUE(waitUntil([&] { return discovery.isNull(); }, std::chrono::seconds(2)));
    // This retry goes straight to the gate, every time.
    c->retryIdentity()();
    c->retryIdentity()();
    // No identity load is pending here that could restart on its own, so presses are not limited
    // to one: two presses give two calls.
    EXPECT_EQ(retries, 2);

    // A new start-up of the same device works.
    o.discoveryStarted = {};
    // The store is the one the failed start used, so this start can load the identity and trust
    // list kept there.
    auto again = runTask(bootstrap([] {}, o));
    EXPECT_TRUE(again->self());
    stop(*again);
}
