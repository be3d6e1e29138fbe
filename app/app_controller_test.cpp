/*
 * Checks the controller and the scope against in-memory fakes that record what they are given. The
 * fixture wires these fakes into a controller and counts its notifications; the settings fake
 * reads that same counter at each write, which makes the order of notifying and writing testable.
 * Tests either call a plain setter and look at the records at once, since the fakes finish without
 * suspending, or drive a returned task to its end with `runTask`. Cases about missing services
 * build a bare controller instead of the fixture.
 */
#include "app/app_controller.h"

#include "net/discovery_base.h"
#include "protocol/exceptions.h"
#include "testing/async.h"

#include <QSignalSpy>
#include <QCoro/QCoroTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;
using tandelo::testing::waitUntil;

namespace {

// The fingerprint is the digit 64 times and the id its first 32 characters, so the same digit
// gives the same device and different digits never match.
DeviceDescriptor device(char digit, const QString& alias = QStringLiteral("Device"))
{
    const QString fingerprint = QString(64, QLatin1Char(digit));
    return DeviceDescriptor(
        fingerprint.left(32), alias, DevicePlatform::windows, fingerprint,
        CapabilitySet{Capability::pairing, Capability::lanTransfer, Capability::resume, Capability::folderTransfer});
}

// Two peers of the same digit share their fingerprint even at different addresses, which the
// favourites test uses to replace an entry.
DiscoveredPeer peer(char digit, const QString& address = QStringLiteral("10.0.0.2"), int port = 4000)
{
    return DiscoveredPeer(QStringLiteral("td-") + QString(32, QLatin1Char(digit)), device(digit), address, port,
                          QDateTime::currentDateTimeUtc(), PeerStatus::reachable, QByteArray(32, 'k'));
}

// Records every write with the number of notifications the controller had sent by then.
class RecordingSettings final : public SettingsStore {
public:
    // The counter belongs to the caller and is read at every write, so it must outlive this
    // object.
    explicit RecordingSettings(const int* notified) : notified_(notified) {}
    QStringList writes;
    // Runs parallel to `writes`: entry i is the number of notifications sent when write i arrived.
    QList<int> notifiedAtWrite;
    bool failAlias = false;

    QCoro::Task<AppSettings> load() override { co_return AppSettings::defaults(); }
    QCoro::Task<void> saveThemeMode(ThemeMode) override { co_return record(QStringLiteral("themeMode")); }
    QCoro::Task<void> saveLocale(std::optional<QString> l) override
    {
        co_return record(QStringLiteral("locale=") + l.value_or(QStringLiteral("none")));
    }
    QCoro::Task<void> saveDeviceAlias(QString alias) override
    {
        // As this is a coroutine, the exception is kept in the task and thrown where the task is
        // awaited.
        if (failAlias)
            throw std::runtime_error("disk full");
        co_return record(QStringLiteral("alias=") + alias);
    }
    QCoro::Task<void> saveApprovalPolicy(ApprovalPolicy p) override
    {
        co_return record(QStringLiteral("policy=") + memberName(p));
    }
    QCoro::Task<void> saveAnimations(bool) override
    {
        // Recorded before the failure, so a test can see that the write was attempted.
        record(QStringLiteral("animations"));
        throw std::runtime_error("write failed"); // ignored by the controller
    }
    QCoro::Task<void> saveSaveFolder(std::optional<QString> token) override
    {
        co_return record(QStringLiteral("saveFolder=") + token.value_or(QStringLiteral("none")));
    }

private:
    void record(const QString& what)
    {
        writes.append(what);
        notifiedAtWrite.append(*notified_);
    }
    const int* notified_;
};

class RecordingFavorites final : public FavoritesStore {
public:
    // One full list for each save, in order, so both the number of saves and their content can be
    // compared.
    QList<QList<FavoritePeer>> saves;
    QCoro::Task<QList<FavoritePeer>> load() override { co_return {}; }
    QCoro::Task<void> save(QList<FavoritePeer> favorites) override
    {
        saves.append(favorites);
        co_return;
    }
};

// A discovery base with no network behind it; probes never answer.
class QuietDiscovery final : public BaseDiscoveryService {
public:
    // The options come from a static function because they are needed while the base is being
    // built, before this object exists. The id made of f differs from those of the test peers.
    QuietDiscovery() : BaseDiscoveryService(QString(32, QLatin1Char('f')), options()) {}

protected:
    QCoro::Task<void> startBackend() override { co_return; }
    QCoro::Task<void> stopBackend() override { co_return; }
    QCoro::Task<void> refreshBackend() override { co_return; }

private:
    static DiscoveryOptions options()
    {
        DiscoveryOptions o;
        o.probe = [](QString, int, QString, std::chrono::milliseconds) -> QCoro::Task<ProbeResult> {
            throw ProbeException(QStringLiteral("unreachable"), false);
            // Never reached, but the `co_return` makes the lambda a coroutine. Without it the
            // exception would leave the call itself instead of arriving through the task.
            co_return ProbeResult{device('0'), QByteArray()};
        };
        o.timers = ManualTimers().factory();
        return o;
    }
};

class FixedPicker final : public SaveFolderPicker {
public:
    // Left empty, it plays a user who cancels the dialog.
    std::optional<SaveFolderChoice> next;
    QCoro::Task<std::optional<SaveFolderChoice>> choose() const override { co_return next; }
    std::optional<QString> restore(const QString& token) const override { return token; }
};

// The controller is declared last and therefore destroyed first, while the counter and the lists
// its callbacks write to still exist. These callbacks hold the fixture's address, so a fixture
// must stay where it was built.
struct Fixture {
    int notified = 0;
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>(&notified);
    std::shared_ptr<RecordingFavorites> favorites = std::make_shared<RecordingFavorites>();
    QList<DeviceDescriptor> announced;
    QList<std::optional<QString>> applied;
    QList<ApprovalPolicy> policies;
    std::unique_ptr<AppController> controller;

    explicit Fixture(AppControllerOptions o = {})
    {
        o.settingsStore = settings;
        o.favoritesStore = favorites;
        // A test may bring its own identity, whereas the stores and the three callbacks set here
        // replace whatever the options held.
        if (!o.self)
            o.self = SelfInfo(device('a', QStringLiteral("Old name")), QByteArray(32, 'p'));
        o.updateDevice = [this](DeviceDescriptor d) -> QCoro::Task<void> {
            announced.append(d);
            co_return;
        };
        o.applySaveFolder = [this](std::optional<QString> f) { applied.append(f); };
        o.applyPolicy = [this](ApprovalPolicy p) { policies.append(p); };
        controller = std::make_unique<AppController>(std::move(o));
        // Connected after construction, so the count starts at zero.
        QObject::connect(controller.get(), &AppController::changed, [this] { ++notified; });
    }
};

} // namespace

TEST(AppController, SettersNotifyBeforeTheyPersistAndIgnoreTheCurrentValue)
{
    struct Case {
        const char* name;
        // Sets the value a default controller already has, so it must do nothing; `change` sets a
        // different one.
        std::function<void(AppController&)> same;
        std::function<void(AppController&)> change;
        QString write;
    };
    const QList<Case> cases = {
        {"theme", [](AppController& c) { c.setThemeMode(ThemeMode::dark); },
         [](AppController& c) { c.setThemeMode(ThemeMode::light); }, QStringLiteral("themeMode")},
        {"locale", [](AppController& c) { c.setLocale(std::nullopt); },
         [](AppController& c) { c.setLocale(QStringLiteral("de")); }, QStringLiteral("locale=de")},
        {"policy", [](AppController& c) { c.setApprovalPolicy(ApprovalPolicy::askAlways); },
         [](AppController& c) { c.setApprovalPolicy(ApprovalPolicy::rejectAll); }, QStringLiteral("policy=rejectAll")},
        {"animations", [](AppController& c) { c.setAnimations(true); },
         [](AppController& c) { c.setAnimations(false); }, QStringLiteral("animations")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the counts of one setter out of the next.
        Fixture f;
        c.same(*f.controller);
        EXPECT_EQ(f.notified, 0);
        EXPECT_TRUE(f.settings->writes.isEmpty());
        c.change(*f.controller);
        EXPECT_EQ(f.notified, 1);
        // Can be checked right after the setter returns, because the fake store never suspends.
        ASSERT_EQ(f.settings->writes, QStringList{c.write});
        // A 1 means the notification had gone out before the write; the reverse order would record
        // 0.
        EXPECT_EQ(f.settings->notifiedAtWrite, QList<int>{1});
        c.change(*f.controller); // now the current value
        EXPECT_EQ(f.notified, 1);
        EXPECT_EQ(f.settings->writes.size(), 1);
    }
    // The policy also reaches the approval controller; a failed write keeps the new value.
    Fixture f;
    f.controller->setApprovalPolicy(ApprovalPolicy::autoAcceptTrusted);
    EXPECT_EQ(f.policies, QList<ApprovalPolicy>{ApprovalPolicy::autoAcceptTrusted});
    // The fake store throws on this write, yet the setter returns normally and the value stays.
    f.controller->setAnimations(false);
    EXPECT_FALSE(f.controller->animations());
}

TEST(AppController, DeviceAliasIsCleanedAnnouncedStoredThenNotified)
{
    Fixture f;
    // Minus one stands for no notification yet, so only the first one is measured.
    int notifiedBeforeStore = -1;
    QObject::connect(f.controller.get(), &AppController::changed, [&] {
        if (notifiedBeforeStore < 0)
            notifiedBeforeStore = int(f.settings->writes.size());
    });
    // Spaces at both ends, a control character and a line break all have to go, leaving `Kitchen
    // PC`.
    runTask(f.controller->setDeviceAlias(QStringLiteral("  Kitchen\u0007 PC \n")));
    ASSERT_EQ(f.announced.size(), 1);
    const DeviceDescriptor& next = f.announced.first();
    // The fields are compared one by one to show that the alias alone differs in the announced
    // descriptor.
    const DeviceDescriptor old = device('a', QStringLiteral("Old name"));
    EXPECT_EQ(next.alias(), QStringLiteral("Kitchen PC"));
    EXPECT_EQ(next.id(), old.id());
    EXPECT_EQ(next.fingerprint(), old.fingerprint());
    EXPECT_EQ(next.platform(), old.platform());
    EXPECT_EQ(next.capabilities(), old.capabilities());
    EXPECT_EQ(next.version(), old.version());
    EXPECT_EQ(f.settings->writes, QStringList{QStringLiteral("alias=Kitchen PC")});
    // One write existed when the first notification came. A 0 would mean that screens were told
    // before the alias was stored.
    EXPECT_EQ(notifiedBeforeStore, 1); // the notification came after the alias was stored
    EXPECT_EQ(f.controller->self()->device().alias(), QStringLiteral("Kitchen PC"));
    EXPECT_EQ(f.controller->self()->publicKey(), QByteArray(32, 'p'));
    EXPECT_EQ(f.notified, 1);

    // The same name after cleaning changes nothing; an empty one fails before anything.
    runTask(f.controller->setDeviceAlias(QStringLiteral(" Kitchen PC\t")));
    // The cleaned name equals the current one, so the method returns before announcing.
    EXPECT_EQ(f.announced.size(), 1);
    EXPECT_EQ(f.notified, 1);
    try {
        // Spaces and a control character leave nothing after cleaning, so the name is refused and
        // nobody is told.
        runTask(f.controller->setDeviceAlias(QStringLiteral(" \u0001 ")));
        ADD_FAILURE() << "an empty alias was taken";
    } catch (const ProtocolException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Device alias must not be empty."));
    }
    EXPECT_EQ(f.announced.size(), 1);

    // A failure to store leaves this device's name as it was.
    f.settings->failAlias = true;
    // Only the store fails here. The controller replaces its identity after the store returns, so
    // the old name remains and no notification is sent.
    EXPECT_THROW(runTask(f.controller->setDeviceAlias(QStringLiteral("Other"))), std::runtime_error);
    EXPECT_EQ(f.controller->self()->device().alias(), QStringLiteral("Kitchen PC"));
    EXPECT_EQ(f.notified, 1);
}

TEST(AppController, DeviceAliasWithoutIdentityFails)
{
    AppController controller;
    try {
        // The name itself is valid, so the missing identity is what makes this fail.
        runTask(controller.setDeviceAlias(QStringLiteral("Name")));
        ADD_FAILURE() << "no failure";
    } catch (const StateError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Device identity is unavailable."));
    }
}

TEST(AppController, FavouritesAreReplacedMovedPinnedNotifiedAndSaved)
{
    AppControllerOptions o;
    // A real subclass of the discovery base is needed, as the controller pins favourites only on
    // that type.
    auto discovery = std::make_shared<QuietDiscovery>();
    o.discovery = discovery;
    Fixture f(o);
    AppController& c = *f.controller;
    EXPECT_TRUE(c.hasDiscovery());
    runTask(discovery->start());

    c.addFavorite(peer('b'));
    c.addFavorite(peer('c'));
    c.addFavorite(peer('b', QStringLiteral("10.0.0.9"), 5000)); // replaced and moved to the end
    ASSERT_EQ(c.favorites().size(), 2);
    // After b, c and b again the order is c, b, and the second b carries the new address and port.
    EXPECT_EQ(c.favorites()[0].device().fingerprint(), device('c').fingerprint());
    EXPECT_EQ(c.favorites()[1].address(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(c.favorites()[1].port(), 5000);
    EXPECT_TRUE(c.isFavorite(device('b').fingerprint()));
    // Upper case turns b into B, which no longer matches, since fingerprints are compared as exact
    // text.
    EXPECT_FALSE(c.isFavorite(device('b').fingerprint().toUpper())); // exact text
    EXPECT_EQ(f.notified, 3);
    ASSERT_EQ(f.favorites->saves.size(), 3);
    // The last save holds the complete list, not just the entry that changed.
    EXPECT_EQ(f.favorites->saves.last(), c.favorites());
    // Discovery lists the pinned favourites.
    QStringList listed;
    for (const DiscoveredPeer& p : discovery->currentPeers())
        listed.append(p.device().fingerprint());
    EXPECT_TRUE(listed.contains(device('b').fingerprint()));
    EXPECT_TRUE(listed.contains(device('c').fingerprint()));

    // Removing one that is not there still notifies and saves.
    c.removeFavorite(device('d').fingerprint());
    // Three additions and this removal without effect make four.
    EXPECT_EQ(f.notified, 4);
    EXPECT_EQ(f.favorites->saves.size(), 4);
    c.removeFavorite(device('b').fingerprint());
    EXPECT_EQ(c.favorites().size(), 1);
}

TEST(AppController, FavouritesWithTheInertDiscoveryAreSavedButNotPinned)
{
    Fixture f;
    // The default discovery does not derive from the discovery base, so the pinning step is passed
    // over.
    EXPECT_FALSE(f.controller->hasDiscovery());
    f.controller->addFavorite(peer('b'));
    EXPECT_EQ(f.notified, 1);
    EXPECT_EQ(f.favorites->saves.size(), 1);
    EXPECT_TRUE(f.controller->discovery().currentPeers().isEmpty());
}

TEST(AppController, SaveFolderChoiceResetAndCancel)
{
    auto picker = std::make_shared<FixedPicker>();
    AppControllerOptions o;
    o.folderPicker = picker;
    Fixture f(o);
    AppController& c = *f.controller;

    // The picker's answer is still empty, so the method returns before it changes anything.
    runTask(c.chooseSaveFolder()); // cancelled
    EXPECT_FALSE(c.saveDirectory());
    EXPECT_TRUE(f.applied.isEmpty());
    EXPECT_EQ(f.notified, 0);

    picker->next = SaveFolderChoice{QStringLiteral("/data/in"), QStringLiteral("/data/in")};
    runTask(c.chooseSaveFolder());
    EXPECT_EQ(c.saveDirectory(), QStringLiteral("/data/in"));
    EXPECT_EQ(f.applied, (QList<std::optional<QString>>{QStringLiteral("/data/in")}));
    EXPECT_EQ(f.settings->writes, QStringList{QStringLiteral("saveFolder=/data/in")});
    // The choice was notified before it was written, as with the plain settings.
    EXPECT_EQ(f.settings->notifiedAtWrite, QList<int>{1});

    // Without a downloads folder the engine gets none.
    runTask(c.resetSaveFolder());
    EXPECT_FALSE(c.saveDirectory());
    // The empty value passed on here is the missing downloads folder, not the folder chosen
    // earlier.
    EXPECT_EQ(f.applied.last(), std::nullopt);
    EXPECT_EQ(f.settings->writes.last(), QStringLiteral("saveFolder=none"));
    EXPECT_EQ(f.notified, 2);
}

TEST(AppController, ResetSaveFolderAppliesTheDownloadsFolder)
{
    AppControllerOptions o;
    o.downloadsDirectory = QStringLiteral("/home/u/Downloads");
    // The controller starts with a chosen folder but does not apply it by itself, so the single
    // entry expected below comes from the reset.
    o.saveDirectory = QStringLiteral("/data/in");
    Fixture f(o);
    runTask(f.controller->resetSaveFolder());
    EXPECT_EQ(f.applied, (QList<std::optional<QString>>{QStringLiteral("/home/u/Downloads")}));
}

TEST(AppController, BuiltWithNothingWorksWithInertServices)
{
    AppController c;
    EXPECT_FALSE(c.hasDiscovery());
    EXPECT_FALSE(c.hasEngine());
    EXPECT_TRUE(c.transfers().sessionsClosed());
    EXPECT_TRUE(c.discovery().currentPeers().isEmpty());
    EXPECT_EQ(c.discovery().availability(), ServiceAvailability::notImplemented);
    EXPECT_EQ(c.themeMode(), ThemeMode::dark);
    EXPECT_EQ(c.approvalPolicy(), ApprovalPolicy::askAlways);
    EXPECT_TRUE(c.animations());
    EXPECT_FALSE(c.self());
    EXPECT_FALSE(c.controlPort());
    EXPECT_TRUE(c.pairing().devices().isEmpty());
    // The first pair of brackets fetches the stored function, the second calls it and gives the
    // task.
    EXPECT_TRUE(runTask(c.localAddresses()()).isEmpty());
    runTask(c.discovery().refresh());
    c.setThemeMode(ThemeMode::light);
    runTask(c.chooseSaveFolder()); // no picker: nothing
    runTask(c.pair(peer('b')));    // trusted in memory, kept nowhere
    // This is a newly built peer of the same digit; trust follows the fingerprint, not the object.
    EXPECT_TRUE(c.isTrusted(peer('b')));
    // With no shutdown callback the run is done at once, so the short limit plays no part.
    EXPECT_TRUE(runTask(c.shutdownWithin(std::chrono::milliseconds(10))));
}

TEST(AppController, DisposeStartsTheShutdownOnceWithoutWaitingAndSilencesTheNotifier)
{
    // The shutdown coroutine refers to these two locals, so it has to end before the test returns;
    // the last bounded wait sees to that.
    int shutdowns = 0;
    bool release = false;
    AppControllerOptions o;
    o.shutdown = [&]() -> QCoro::Task<void> {
        ++shutdowns;
        co_await QCoro::sleepFor(std::chrono::milliseconds(1)); // never done before the first turn
        while (!release)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    };
    auto c = std::make_unique<AppController>(std::move(o));
    QSignalSpy spy(c.get(), &AppController::changed);
    c->dispose();
    // Dispose has entered the callback but came back while it was still suspended.
    EXPECT_EQ(shutdowns, 1);
    // The value may still be set after dispose, but no notification follows.
    c->setThemeMode(ThemeMode::light);
    EXPECT_EQ(spy.count(), 0);
    // A bounded wait gives up; the shutdown is not started again and ends later.
    EXPECT_FALSE(runTask(c->shutdownWithin(std::chrono::milliseconds(50))));
    c->dispose();
    release = true;
    // Five seconds is an upper bound: the loop looks at the flag every 5 milliseconds and ends
    // soon after it is set.
    EXPECT_TRUE(runTask(c->shutdownWithin(std::chrono::seconds(5))));
    EXPECT_EQ(shutdowns, 1);
}

TEST(AppScope, ScreensFindTheNearestControllerAndFollowItsChanges)
{
    // Both controllers are declared before the widgets and so outlive the scopes that point to
    // them.
    AppController outer;
    AppController inner;
    QWidget root;
    auto* panel = new QWidget(&root);
    auto* nested = new QWidget(panel);
    auto* button = new QWidget(nested);
    AppScope::provide(&root, &outer);
    AppScope::provide(nested, &inner);
    EXPECT_EQ(&AppScope::of(panel), &outer);
    // The button has no scope of its own; the search climbs to `nested` and stops there, short of
    // the root's.
    EXPECT_EQ(&AppScope::of(button), &inner);
    // A scope placed on the widget itself counts as the nearest.
    EXPECT_EQ(&AppScope::of(nested), &inner);

    int rebuilds = 0;
    AppScope::watch(button, [&] { ++rebuilds; });
    AppScope::watch(button, [&] { ++rebuilds; }); // one subscription per screen
    inner.setThemeMode(ThemeMode::light);
    // Had the second call connected as well, one change would give 2.
    EXPECT_EQ(rebuilds, 1);
    // Deleting the screen must end its subscription, since the next change would otherwise run the
    // callback again.
    delete button;
    inner.setThemeMode(ThemeMode::system);
    EXPECT_EQ(rebuilds, 1);

    // It has no parent and no scope, so the climb ends at once without a result.
    QWidget outside;
    EXPECT_THROW(AppScope::of(&outside), StateError);
}
