/*
 * Starts the program's services in a fixed order and returns a controller wired to them. Settings,
 * favourites and the secret store come first, then the identity, from which the device descriptor,
 * the engine, the control server and finally discovery are built. A shared `Running` record owns
 * the services, and the controller's callbacks hold that record, which keeps the services alive
 * for them. A process-wide slot holds the identity load in progress, so that a repeated start-up
 * can join it. If the server or discovery step fails, what was built is stopped in reverse order
 * and the controller comes back with an error and no identity.
 */
#include "app/bootstrap.h"
#include "app/logging.h"
#include "net/logging.h"

#include "data/local_addresses.h"
#include "data/mdns_discovery_service.h"
#include "data/preferences.h"
#include "data/prefs_favorites_store.h"
#include "data/prefs_settings_store.h"
#include "data/secure_storage_secret_store.h"
#include "data/system_save_folder_picker.h"
#include "net/approval.h"
#include "net/control.h"
#include "net/errors.h"
#include "net/identity.h"
#include "net/pairing_service.h"
#include "protocol/exceptions.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QCoro/QCoroSignal>

#include <exception>

namespace tandelo {

// One load of the identity seed. At most one runs in the process at a time: a start-up that
// begins while an earlier one is still loading (a retry after a time-out) waits for that same
// load, so two loads can never create and store two different seeds.
class IdentityLoad : public QObject {
    Q_OBJECT
public:
    // Set before `finished` is emitted. Waiters test it first, because a signal that has already
    // gone out will not come again.
    bool done = false;
    std::optional<LocalIdentity> identity;
    std::exception_ptr error;

    static std::shared_ptr<IdentityLoad> join(std::shared_ptr<SecretStore> store);

signals:
    // Emitted once per load, after success and failure alike; `identity` and `error` tell which it
    // was.
    void finished();
};

namespace {

// Returns a reference so that callers can fill or clear the one slot. It is empty when no load is
// in progress.
std::shared_ptr<IdentityLoad>& runningLoad()
{
    static std::shared_ptr<IdentityLoad> load;
    return load;
}

// Both pointers are taken by value: the coroutine frame then keeps the load alive until the signal
// has been emitted, even if every waiter has given up.
QCoro::Task<void> runLoad(std::shared_ptr<IdentityLoad> load, std::shared_ptr<SecretStore> store)
{
    try {
        IdentityManager manager(store);
        load->identity = co_await manager.loadOrCreate();
    } catch (...) {
        // Nobody awaits this task, so the exception is stored for awaitIdentity() to rethrow to
        // each waiter.
        load->error = std::current_exception();
    }
    // This must come before the signal: a waiter resumed by `finished` checks `done` again and
    // would otherwise report a time-out.
    load->done = true;
    // The slot is cleared only if it still holds this load, and before the signal, so that a
    // start-up begun by a waiter makes a new load instead of finding a finished one.
    if (runningLoad() == load)
        runningLoad().reset();
    emit load->finished();
}

} // namespace

// When a load is in progress the caller gets that one and its own `store` is not used.
std::shared_ptr<IdentityLoad> IdentityLoad::join(std::shared_ptr<SecretStore> store)
{
    if (auto& running = runningLoad(); running && !running->done)
        return running;
    auto load = std::make_shared<IdentityLoad>();
    // The slot is filled before the load runs. A load that completes without suspending clears the
    // slot inside runLoad(); filling it afterwards would leave a finished load there.
    runningLoad() = load;
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // task object.
    runLoad(load, std::move(store));
    return load;
}

namespace {

const QString fallbackAlias = QStringLiteral("Windows PC");

// The identity did not load within its time limit.
class IdentityTimeout final : public TimeoutException {
public:
    // The limit is shown in seconds: 60000 ms reads "Timed out after 60 s", 1500 ms reads "1.5 s".
    explicit IdentityTimeout(std::chrono::milliseconds limit)
        : TimeoutException(QStringLiteral("Timed out after %1 s").arg(double(limit.count()) / 1000.0))
    {
    }
};

// Waits for `load` at most `limit`.
QCoro::Task<LocalIdentity> awaitIdentity(std::shared_ptr<IdentityLoad> load, std::chrono::milliseconds limit)
{
    // The wait ends with the signal or at the limit, whichever comes first. Its result is not
    // used; `done` decides below, so a load that finished right at the limit still counts.
    if (!load->done)
        co_await qCoro(load.get(), &IdentityLoad::finished, limit);
    if (!load->done)
        throw IdentityTimeout(limit);
    // The error is checked before `identity` is dereferenced, since a failed load leaves that
    // optional empty.
    if (load->error)
        std::rethrow_exception(load->error);
    // Every waiter gets its own copy; the shared load keeps the identity for the next one.
    LocalIdentity identity = *load->identity;
    co_return identity;
}

// The working values that the controller's functions share.
struct Running {
    std::function<void()> retry;
    // Shared by the two ways to restart, the controller's retry and a late identity load, so that
    // only the first of them takes effect.
    bool restarted = false;
    // The descriptor presented to others now. It starts as the one built at start-up and is
    // replaced when the device is updated.
    std::optional<DeviceDescriptor> current;
    std::shared_ptr<ApprovalController> approvals;
    std::shared_ptr<P3TransferEngine> engine;
    std::shared_ptr<ControlServer> server;
    std::shared_ptr<MdnsDiscoveryService> discovery;
    // Kept so that peer updates to the engine can be cut off before the services are stopped.
    QMetaObject::Connection peersSubscription;
    bool shutDown = false;

    void restart()
    {
        if (restarted)
            return;
        // Set before the call, so that a `retry` that leads back here cannot start a second run.
        restarted = true;
        if (retry)
            retry();
    }
};

// Keeps `running` until the next turn of the event loop, so that the services are never
// destroyed from inside one of their own completions.
void releaseLater(std::shared_ptr<Running> running)
{
    // This gives up one reference only. Callbacks that also hold `running` keep the services alive
    // until they are destroyed too.
    QTimer::singleShot(0, [keep = std::move(running)]() mutable { keep.reset(); });
}

// Stops the services in the reverse of their start order: discovery, server, engine. Each has its
// own try block, so a failure is logged and the next one is still stopped.
QCoro::Task<void> shutdown(std::shared_ptr<Running> running)
{
    if (running->shutDown)
        co_return;
    // Set before the first suspension, so that a second call made while this one is waiting
    // returns at once and does not stop the services twice.
    running->shutDown = true;
    QObject::disconnect(running->peersSubscription);
    if (running->discovery) {
        try {
            co_await running->discovery->dispose();
        } catch (...) {
            qCWarning(lcApp) << "stopping discovery failed:" << describeError();
        }
    }
    if (running->server) {
        try {
            co_await running->server->stop();
        } catch (...) {
            qCWarning(lcApp) << "stopping the control server failed:" << describeError();
        }
    }
    if (running->engine) {
        try {
            co_await running->engine->dispose();
        } catch (...) {
            qCWarning(lcApp) << "stopping the transfer engine failed:" << describeError();
        }
    }
    releaseLater(running);
}

// Waits in the background for an identity load that outlived its time limit; its late success
// starts the whole start-up again, once.
QCoro::Task<void> restartWhenLoaded(std::shared_ptr<IdentityLoad> load, std::shared_ptr<Running> running)
{
    // No limit applies here; the coroutine's copies of `load` and `running` keep both alive for as
    // long as the load takes.
    if (!load->done)
        co_await qCoro(load.get(), &IdentityLoad::finished);
    // A load that ended in an error restarts nothing; the controller's retry remains available.
    if (load->identity)
        running->restart();
}

// Not awaited by bootstrap(), so a slow start of discovery does not delay the controller. The
// pointer held by value keeps the service alive meanwhile.
QCoro::Task<void> startInBackground(std::shared_ptr<MdnsDiscoveryService> discovery)
{
    try {
        co_await discovery->start();
    } catch (...) {
        // The service reports a failed start through its state.
    }
}

std::optional<QString> standardFolder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    // Qt reports a missing location as an empty string; it becomes an empty optional so that
    // callers have one way to test for it.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> resolvedDownloads(const BootstrapOptions& options)
{
    try {
        const std::optional<QString> folder =
            options.downloadsFolder ? options.downloadsFolder() : standardFolder(QStandardPaths::DownloadLocation);
        if (!folder || folder->isEmpty())
            return std::nullopt;
        // Symbolic links are resolved here. The result is empty when the folder does not exist, so
        // a missing downloads folder counts as none.
        const QString resolved = QFileInfo(*folder).canonicalFilePath();
        if (resolved.isEmpty())
            return std::nullopt;
        return resolved;
    } catch (...) {
        qCWarning(lcApp) << "the downloads folder cannot be resolved:" << describeError();
        return std::nullopt;
    }
}

// Unlike the downloads folder, these are required: without one the start-up throws. `what` only
// names the folder in the message.
QString requireFolder(const std::function<std::optional<QString>()>& given, QStandardPaths::StandardLocation location,
                      const char* what)
{
    const std::optional<QString> folder = given ? given() : standardFolder(location);
    if (!folder || folder->isEmpty())
        throw StateError(QStringLiteral("The %1 folder is unavailable.").arg(QString::fromLatin1(what)));
    return *folder;
}

// Whether `text` is written as an IP address: four decimal parts of 0 to 255, or an IPv6
// address. QHostAddress alone would also take "42", "10.1" or "0x10", which are names.
bool readsAsAddress(const QString& text)
{
    // A colon cannot occur in a host name, so such text can only be IPv6, as in "fe80::1".
    if (text.contains(u':')) {
        QHostAddress address;
        return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
    }
    // Empty parts are kept by the split: "1..2.3" gives four parts and fails on the empty one,
    // while "10.1" gives two and fails here.
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Compared with ASCII digits, so signs, spaces and digits of other scripts are refused.
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

} // namespace

QString defaultAlias(const QString& hostName)
{
    QString name = hostName;
    // The longer suffix is tested first, and each chop removes exactly its length: "studio.local."
    // and "studio.local" both give "studio".
    if (name.endsWith(QStringLiteral(".local.")))
        name.chop(7);
    else if (name.endsWith(QStringLiteral(".local")))
        name.chop(6);
    name = name.trimmed();
    if (name.isEmpty() || name == QStringLiteral("localhost"))
        return fallbackAlias;
    // Tested after the suffix is removed, so "192.168.1.5.local" also gives the fallback.
    if (readsAsAddress(name))
        return fallbackAlias;
    return name;
}

QString defaultAlias()
{
    return defaultAlias(QSysInfo::machineHostName());
}

QCoro::Task<std::unique_ptr<AppController>> bootstrap(std::function<void()> retry, BootstrapOptions options)
{
    // 1. Settings; the store itself failing gives the defaults.
    std::shared_ptr<SettingsStore> settingsStore;
    AppSettings settings = AppSettings::defaults();
    try {
        auto preferences = options.preferences ? options.preferences() : Preferences::openDefault();
        settingsStore = std::make_shared<PrefsSettingsStore>(preferences);
        // If only this load fails, the store made above is kept and the settings fall back to
        // defaults; the no-op store is used only when no store could be made.
        settings = co_await settingsStore->load();
    } catch (...) {
        settings = AppSettings::defaults();
    }
    if (!settingsStore)
        settingsStore = std::make_shared<NoopSettingsStore>();

    // 2. One secret store for the identity and the trust list.
    std::shared_ptr<SecretStore> secrets =
        options.secretStore ? options.secretStore() : std::make_shared<SecureStorageSecretStore>();

    // 3. Favourites.
    std::shared_ptr<FavoritesStore> favoritesStore;
    QList<FavoritePeer> favorites;
    try {
        // The preferences are obtained a second time, so a failure in the settings step does not
        // cost the favourites.
        auto preferences = options.preferences ? options.preferences() : Preferences::openDefault();
        favoritesStore = std::make_shared<PrefsFavoritesStore>(preferences);
        favorites = co_await favoritesStore->load();
    } catch (...) {
        favorites.clear();
    }
    if (!favoritesStore)
        favoritesStore = std::make_shared<NoopFavoritesStore>();

    // 4. Trust.
    auto pairing = std::make_shared<PairingService>(std::make_shared<SecretTrustStore>(secrets));

    // Made before the identity is loaded, because the time-out path already needs its restart-once
    // flag.
    auto running = std::make_shared<Running>();
    running->retry = retry;

    // 5. Identity, within its time limit.
    std::optional<LocalIdentity> identity;
    QString identityError;
    {
        // This may be a load begun by an earlier start-up; the time limit counts from this wait,
        // not from the start of the load.
        auto load = IdentityLoad::join(secrets);
        std::exception_ptr failure;
        try {
            identity = co_await awaitIdentity(load, options.identityTimeLimit);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            try {
                // Rethrown only to tell the time-out from other errors. After a time-out the load
                // is still worth waiting for; after another error it has ended.
                std::rethrow_exception(failure);
            } catch (const IdentityTimeout&) {
                restartWhenLoaded(load, running);
            } catch (...) {
            }
            AppControllerOptions o;
            o.settingsStore = settingsStore;
            o.initial = settings;
            o.identityError = P3TransferEngine::errorText(failure);
            // Goes through restart() so that button and late load cannot both restart. Say the
            // limit passes at 60 s, the user retries at 70 s and the load ends at 75 s: the new
            // start-up gets the identity, and the old waiter finds `restarted` set.
            o.retryIdentity = [running] { running->restart(); };
            co_return std::make_unique<AppController>(std::move(o));
        }
    }

    // 6. Trusted devices; a failure leaves the list empty.
    try {
        co_await pairing->load();
    } catch (...) {
    }

    // 7, 8. This device's name and descriptor.
    QString alias;
    if (settings.deviceAlias()) {
        try {
            // A stored name that is refused is treated like no name at all, and the host name is
            // used instead.
            alias = DeviceDescriptor::cleanAlias(*settings.deviceAlias());
        } catch (const ProtocolException&) {
            alias.clear();
        }
    }
    if (alias.isEmpty())
        alias = options.hostName ? defaultAlias(options.hostName()) : defaultAlias();
    // The identity is present here, since each failure above has returned. The id is derived from
    // its fingerprint, so it stays the same for as long as the identity does.
    const DeviceDescriptor self(
        DeviceDescriptor::idFromFingerprint(identity->fingerprint()), alias, DevicePlatform::windows,
        identity->fingerprint(),
        CapabilitySet{Capability::pairing, Capability::lanTransfer, Capability::resume, Capability::folderTransfer},
        ProtocolVersion::current());
    running->current = self;

    // 9. Folders (made when first used).
    const QString receivedDirectory =
        requireFolder(options.documentsFolder, QStandardPaths::DocumentsLocation, "documents")
        + QStringLiteral("/Tandelo");
    const QString outgoingDirectory =
        requireFolder(options.supportFolder, QStandardPaths::AppDataLocation, "application support")
        + QStringLiteral("/outgoing");

    // 10, 11. Approval and the engine with its history and jobs.
    std::weak_ptr<PairingService> trust = pairing;
    // The check holds the pairing service weakly; once that service is gone, no fingerprint counts
    // as trusted.
    running->approvals = std::make_shared<ApprovalController>(
        [trust](const QString& fingerprint) {
            auto p = trust.lock();
            return p && p->isTrusted(fingerprint);
        },
        settings.approvalPolicy());
    running->engine =
        std::make_shared<P3TransferEngine>(running->approvals, *identity, outgoingDirectory, receivedDirectory, self);
    if (options.configureEngine)
        options.configureEngine(*running->engine);
    co_await running->engine->loadHistory();

    // 12-14. Downloads and save folder.
    const std::optional<QString> downloads = resolvedDownloads(options);
    std::shared_ptr<SaveFolderPicker> picker =
        options.folderPicker ? options.folderPicker : std::make_shared<SystemSaveFolderPicker>();
    std::optional<QString> saveDirectory;
    if (settings.saveFolder()) {
        try {
            saveDirectory = picker->restore(*settings.saveFolder());
        } catch (...) {
            saveDirectory.reset();
        }
    }
    // A restored folder wins over the downloads folder; with neither, the engine gets none. The
    // controller receives the two separately further down.
    running->engine->saveDirectory = saveDirectory ? saveDirectory : downloads;

    // 15. The control server presents whatever the current descriptor is.
    std::weak_ptr<Running> record = running;
    // `running` owns the server, so a strong capture here would form a cycle that never frees
    // either. The descriptor is read at each call, so an updated name shows without a server
    // restart.
    running->server = std::make_shared<ControlServer>(
        [record, self]() {
            auto r = record.lock();
            return r && r->current ? *r->current : self;
        },
        *identity, running->engine->handler());

    // 16. Guarded: any failure here leaves a controller without identity but with the trust list.
    std::exception_ptr failure;
    int port = 0;
    try {
        // The exception is carried out of the handler because C++ does not allow co_await inside a
        // catch block.
        std::exception_ptr firstBind;
        try {
            port = co_await running->server->start(options.controlPort);
        } catch (const SocketException&) {
            firstBind = std::current_exception();
        }
        // Port 0 lets the system pick a free port when the preferred one cannot be bound. A second
        // failure goes to the outer handler.
        if (firstBind)
            port = co_await running->server->start(0);

        // Built after the server has started, because it takes the port actually bound, which may
        // differ from `options.controlPort`.
        running->discovery = std::make_shared<MdnsDiscoveryService>(self, port, self.id(), options.discovery);
        QPointer<P3TransferEngine> engine = running->engine.get();
        // The engine is the context object, so Qt drops the connection when the engine is
        // destroyed. Subscribing and pinning come before the start, so the first results find both
        // in place.
        running->peersSubscription =
            QObject::connect(running->discovery.get(), &DiscoveryService::peers, running->engine.get(),
                             [engine](const QList<DiscoveredPeer>& peers) {
                                 if (engine)
                                     engine->updateKnownPeers(peers);
                             });
        running->discovery->pin(favorites);
        startInBackground(running->discovery);
        if (options.discoveryStarted)
            options.discoveryStarted(*running->discovery);

        AppControllerOptions o;
        o.discovery = running->discovery;
        o.transfers = running->engine;
        o.settingsStore = settingsStore;
        o.initial = settings;
        o.favoritesStore = favoritesStore;
        o.initialFavorites = favorites;
        o.localAddresses = [] { return localIPv4Addresses(); };
        o.pairing = pairing;
        o.self = SelfInfo(self, identity->publicKey());
        o.updateDevice = [running](DeviceDescriptor descriptor) -> QCoro::Task<void> {
            // Changed first, so that the control server already presents the new descriptor while
            // the discovery update is still pending.
            running->current = descriptor;
            running->engine->setSelf(descriptor);
            co_await running->discovery->updateSelf(descriptor);
        };
        o.receivedDirectory = receivedDirectory;
        o.applyPolicy = [running](ApprovalPolicy policy) { running->approvals->setPolicy(policy); };
        o.clearHistory = [running]() { return running->engine->clearHistory(); };
        o.controlPort = port;
        o.downloadsDirectory = downloads;
        o.folderPicker = picker;
        // Only the folder restored from the settings, without the downloads fallback that the
        // engine received.
        o.saveDirectory = saveDirectory;
        o.applySaveFolder = [running](std::optional<QString> folder) { running->engine->saveDirectory = folder; };
        o.shutdown = [running]() { return shutdown(running); };
        co_return std::make_unique<AppController>(std::move(o));
    } catch (...) {
        // Stored for use after the block, since the clean-up below has to co_await.
        failure = std::current_exception();
    }

    // 17. Undo what step 16 started, discovery included, so that a retry does not meet its
    // own announcement; then a controller without identity.
    QObject::disconnect(running->peersSubscription);
    // Still empty when the server could not bind. The server and the engine were made before the
    // guarded step, so they need no such test.
    if (running->discovery) {
        try {
            co_await running->discovery->dispose();
        } catch (...) {
            qCWarning(lcApp) << "stopping discovery failed:" << describeError();
        }
    }
    try {
        co_await running->server->stop();
    } catch (...) {
        qCWarning(lcApp) << "stopping the control server failed:" << describeError();
    }
    try {
        co_await running->engine->dispose();
    } catch (...) {
        qCWarning(lcApp) << "stopping the transfer engine failed:" << describeError();
    }
    // Marks the record as stopped, so that shutdown() would do nothing more with it.
    running->shutDown = true;
    releaseLater(running);

    AppControllerOptions o;
    o.settingsStore = settingsStore;
    o.initial = settings;
    o.pairing = pairing;
    o.identityError = P3TransferEngine::errorText(failure);
    // The plain `retry` is enough here: the identity has loaded, so no late load can compete with
    // the user's retry.
    o.retryIdentity = retry;
    co_return std::make_unique<AppController>(std::move(o));
}

} // namespace tandelo

#include "bootstrap.moc"
