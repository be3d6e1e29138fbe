/*
 * Holds the application's state and passes each change on in a fixed pattern: set the value, tell
 * the running service where there is one, emit `changed`, then write to a store. Setting and
 * favourite writes run as coroutines nobody awaits, while alias, pairing and save folder
 * operations return a task that carries their failure to the caller. Code that goes on after an
 * await holds its services by shared pointer and reaches the controller through a QPointer, as the
 * controller may be destroyed meanwhile. Both ways of shutting down share one run object, so the
 * shutdown callback starts at most once. The scope class lets a screen find its controller by
 * climbing the object tree.
 */
#include "app/app_controller.h"
#include "app/logging.h"
#include "net/logging.h"

#include "net/discovery_base.h"
#include "protocol/exceptions.h"

#include <QTimer>
#include <QVariant>
#include <QCoro/QCoroSignal>

namespace tandelo {
namespace {

// A trust store that keeps nothing, for a controller without a real one.
class NoTrustStore final : public TrustStore {
public:
    QCoro::Task<QList<TrustedDevice>> load() override { co_return {}; }
    QCoro::Task<void> save(QList<TrustedDevice>) override { co_return; }
};

// A write nobody waits for: its failure is dropped, as setting changes are kept in memory anyway.
// Runs discovery's refresh without waiting; a failure is only logged.
QCoro::Task<void> refreshDiscovery(std::shared_ptr<DiscoveryService> discovery)
{
    // The caller discards the task, so this is the last place where an exception can be seen. The
    // service is a by-value parameter and lives in the coroutine's frame, whatever happens to the
    // controller.
    try {
        co_await discovery->refresh();
    } catch (...) {
        qCWarning(lcApp) << "refreshing discovery failed:" << describeError();
    }
}

// Store and write are taken by value, so both they and the write's captures last until the store
// has finished, even when the controller goes first.
QCoro::Task<void> writeInBackground(std::shared_ptr<SettingsStore> store,
                                    std::function<QCoro::Task<void>(SettingsStore&)> write)
{
    try {
        co_await write(*store);
    } catch (...) {
        qCWarning(lcApp) << "saving a setting failed:" << describeError();
    }
}

// The list is a snapshot: favourites changed later do not alter a save already under way.
QCoro::Task<void> saveFavoritesInBackground(std::shared_ptr<FavoritesStore> store, QList<FavoritePeer> favorites)
{
    try {
        co_await store->save(std::move(favorites));
    } catch (...) {
        qCWarning(lcApp) << "saving the favourites failed:" << describeError();
    }
}

} // namespace

PairingPayload SelfInfo::pairingPayload() const
{
    return PairingPayload(device_.alias(), device_.fingerprint(), device_.platform(), publicKey_);
}

// The one shutdown of a controller; `finished` fires when the services have stopped.
class ControllerShutdown : public QObject {
    Q_OBJECT
public:
    // Set before `finished` is emitted, and read by those who come after the signal has fired.
    bool done = false;
signals:
    void finished();
};

AppController::AppController(AppControllerOptions o, QObject* parent)
    : QObject(parent), discovery_(std::move(o.discovery)), transfers_(std::move(o.transfers)),
      settingsStore_(std::move(o.settingsStore)), pairing_(std::move(o.pairing)),
      favoritesStore_(std::move(o.favoritesStore)), localAddresses_(std::move(o.localAddresses)),
      favorites_(std::move(o.initialFavorites)), updateDevice_(std::move(o.updateDevice)), self_(std::move(o.self)),
      identityError_(std::move(o.identityError)), retryIdentity_(std::move(o.retryIdentity)),
      shutdown_(std::move(o.shutdown)), receivedDirectory_(std::move(o.receivedDirectory)),
      applyPolicy_(std::move(o.applyPolicy)), clearHistory_(std::move(o.clearHistory)), controlPort_(o.controlPort),
      downloadsDirectory_(std::move(o.downloadsDirectory)), folderPicker_(std::move(o.folderPicker)),
      applySaveFolder_(std::move(o.applySaveFolder)), saveDirectory_(std::move(o.saveDirectory)),
      themeMode_(o.initial.themeMode()), locale_(o.initial.locale()), approvalPolicy_(o.initial.approvalPolicy()),
      animations_(o.initial.animations())
{
    // Each null service is replaced here, which lets the accessors dereference without a check.
    // Callbacks such as `applyPolicy_` and the folder picker may stay empty and are tested where
    // they are used.
    if (!discovery_)
        discovery_ = std::make_shared<UnavailableDiscoveryService>();
    if (!transfers_)
        transfers_ = std::make_shared<UnavailableTransferEngine>();
    if (!settingsStore_)
        settingsStore_ = std::make_shared<NoopSettingsStore>();
    if (!pairing_)
        pairing_ = std::make_shared<PairingService>(std::make_shared<NoTrustStore>());
    if (!favoritesStore_)
        favoritesStore_ = std::make_shared<NoopFavoritesStore>();
    if (!localAddresses_)
        localAddresses_ = []() -> QCoro::Task<QStringList> { co_return QStringList(); };
}

AppController::~AppController()
{
    // A controller dropped without dispose still stops its services, in the background.
    dispose();
}

FileTransferEngine* AppController::fileTransfers() const
{
    return dynamic_cast<FileTransferEngine*>(transfers_.get());
}

bool AppController::hasDiscovery() const
{
    return dynamic_cast<BaseDiscoveryService*>(discovery_.get()) != nullptr;
}

void AppController::notify()
{
    // Dispose cuts the existing connections; this check also silences the controller for listeners
    // that connect afterwards.
    if (!disposed_)
        emit changed();
}

void AppController::persist(std::function<QCoro::Task<void>(SettingsStore&)> write)
{
    // A QCoro task starts at once and goes on when its handle is dropped, so the store is called
    // before this returns and only the rest of a suspended write happens later.
    writeInBackground(settingsStore_, std::move(write));
}

void AppController::setThemeMode(ThemeMode mode)
{
    if (mode == themeMode_)
        return;
    themeMode_ = mode;
    notify();
    persist([mode](SettingsStore& s) { return s.saveThemeMode(mode); });
}

void AppController::setLocale(std::optional<QString> locale)
{
    if (locale == locale_)
        return;
    locale_ = locale;
    notify();
    persist([locale](SettingsStore& s) { return s.saveLocale(locale); });
}

void AppController::setApprovalPolicy(ApprovalPolicy policy)
{
    if (policy == approvalPolicy_)
        return;
    approvalPolicy_ = policy;
    // The running service gets the policy before the notification, so a listener that reacts to
    // `changed` finds it already applied.
    if (applyPolicy_)
        applyPolicy_(policy);
    notify();
    persist([policy](SettingsStore& s) { return s.saveApprovalPolicy(policy); });
}

void AppController::setAnimations(bool on)
{
    if (on == animations_)
        return;
    animations_ = on;
    notify();
    persist([on](SettingsStore& s) { return s.saveAnimations(on); });
}

QCoro::Task<void> AppController::setDeviceAlias(QString name)
{
    // Cleaning comes before the identity check, so a name with nothing left after cleaning is
    // refused even without an identity. Inside a coroutine both failures reach the caller through
    // the task.
    const QString alias = DeviceDescriptor::cleanAlias(name);
    if (!self_)
        throw StateError(QStringLiteral("Device identity is unavailable."));
    if (alias == self_->device().alias())
        co_return;
    // This refers into `self_`, so it is used up before the first await; afterwards only the copy
    // in `next` is read.
    const DeviceDescriptor& current = self_->device();
    const DeviceDescriptor next(current.id(), alias, current.platform(), current.fingerprint(), current.capabilities(),
                                current.version());
    QPointer<AppController> alive(this);
    // The services and the store stay alive through the awaits even if the screen that asked
    // disposes the controller meanwhile.
    auto updateDevice = updateDevice_;
    auto store = settingsStore_;
    if (updateDevice)
        co_await updateDevice(next);
    co_await store->saveDeviceAlias(alias);
    // The alias is stored by now even if the controller is gone; only the update of its own state
    // is skipped.
    if (!alive || !alive->self_)
        co_return;
    // Replacing `self_` is the last step before notifying, so an exception from announcing or
    // storing leaves the old name in place. The public key is carried over.
    alive->self_ = alive->self_->withDevice(next);
    alive->notify();
}

void AppController::followLifecycle(AppLifecycleState state)
{
    FileTransferEngine* engine = fileTransfers();
    switch (state) {
    case AppLifecycleState::resumed:
        if (engine)
            engine->resumeNetwork();
        // Runs with or without a file engine, and after the engine's network was woken.
        refreshDiscovery(discovery_);
        break;
    case AppLifecycleState::paused:
    case AppLifecycleState::detached:
        if (engine)
            engine->suspend();
        break;
    case AppLifecycleState::inactive:
    case AppLifecycleState::hidden:
        break;
    }
}

void AppController::applyFavorites()
{
    // Pinning comes before the notification, so listeners find discovery already informed. An
    // inert discovery has no pins, and the favourites are then only kept and saved.
    if (auto* real = dynamic_cast<BaseDiscoveryService*>(discovery_.get()))
        real->pin(favorites_);
    notify();
    saveFavoritesInBackground(favoritesStore_, favorites_);
}

void AppController::addFavorite(const DiscoveredPeer& peer)
{
    const QString fingerprint = peer.device().fingerprint();
    // The fingerprint is what identifies a favourite. Removing before appending leaves one entry
    // with the newest address and moves it to the end: with b and c in the list, adding b again
    // gives c, b.
    favorites_.removeIf([&](const FavoritePeer& f) { return f.device().fingerprint() == fingerprint; });
    favorites_.append(FavoritePeer(peer.device(), peer.address(), peer.port()));
    applyFavorites();
}

void AppController::removeFavorite(const QString& fingerprint)
{
    // An unknown fingerprint leaves the list as it is, yet still notifies and saves.
    favorites_.removeIf([&](const FavoritePeer& f) { return f.device().fingerprint() == fingerprint; });
    applyFavorites();
}

bool AppController::isFavorite(const QString& fingerprint) const
{
    for (const FavoritePeer& f : favorites_) {
        if (f.device().fingerprint() == fingerprint)
            return true;
    }
    return false;
}

bool AppController::isTrusted(const DiscoveredPeer& peer) const
{
    return pairing_->isTrusted(peer.device().fingerprint());
}

QCoro::Task<void> AppController::pair(DiscoveredPeer peer)
{
    QPointer<AppController> alive(this);
    auto pairing = pairing_;
    // The notification waits for the pairing, so that screens asking `isTrusted` get the new
    // answer. A failure goes to the caller without a notification.
    co_await pairing->pairWithPeer(std::move(peer));
    if (alive)
        alive->notify();
}

QCoro::Task<void> AppController::unpair(QString fingerprint)
{
    QPointer<AppController> alive(this);
    auto pairing = pairing_;
    co_await pairing->remove(std::move(fingerprint));
    if (alive)
        alive->notify();
}

QCoro::Task<void> AppController::chooseSaveFolder()
{
    if (!folderPicker_)
        co_return;
    QPointer<AppController> alive(this);
    auto picker = folderPicker_;
    auto store = settingsStore_;
    const std::optional<SaveFolderChoice> choice = co_await picker->choose();
    // A cancelled choice changes, notifies and writes nothing.
    if (!choice || !alive)
        co_return;
    alive->saveDirectory_ = choice->path;
    if (alive->applySaveFolder_)
        alive->applySaveFolder_(choice->path);
    alive->notify();
    // The path is used at once, while the token is what gets stored. Writing last means a failed
    // write leaves the folder applied.
    co_await store->saveSaveFolder(choice->token);
}

QCoro::Task<void> AppController::resetSaveFolder()
{
    saveDirectory_.reset();
    // May pass an empty value, when no downloads folder was given.
    if (applySaveFolder_)
        applySaveFolder_(downloadsDirectory_);
    notify();
    auto store = settingsStore_;
    co_await store->saveSaveFolder(std::nullopt);
}

std::shared_ptr<ControllerShutdown> AppController::startShutdown()
{
    if (shutdownRun_)
        return shutdownRun_;
    shutdownRun_ = std::make_shared<ControllerShutdown>();
    auto run = shutdownRun_;
    if (!shutdown_) {
        run->done = true;
        return run;
    }
    // The callback and the run are parameters, not captures: a coroutine copies its parameters
    // into its frame, while captures would die with this temporary lambda at the first suspension.
    // Nothing here refers to the controller, so the shutdown may outlast it.
    [](std::function<QCoro::Task<void>()> shutdown, std::shared_ptr<ControllerShutdown> run) -> QCoro::Task<void> {
        try {
            co_await shutdown();
        } catch (...) {
            // Each service already stopped as far as it could; nothing is left to do about it.
            qCWarning(lcApp) << "the shutdown failed:" << describeError();
        }
        // A failed shutdown counts as done too. The flag precedes the signal so that a waiter
        // woken by it reads true.
        run->done = true;
        emit run->finished();
    }(shutdown_, run);
    return run;
}

void AppController::dispose()
{
    if (disposed_)
        return;
    startShutdown();
    disposed_ = true;
    disconnect(this, &AppController::changed, nullptr, nullptr);
}

QCoro::Task<bool> AppController::shutdownWithin(std::chrono::milliseconds limit)
{
    auto run = startShutdown();
    // Without this check a shutdown that has already ended would be waited for until the limit, as
    // its signal does not fire again.
    if (run->done)
        co_return true;
    // Resumes on the signal or at the limit, and the flag tells which. The local pointer keeps the
    // sender alive meanwhile; a shutdown that runs over goes on by itself.
    co_await qCoro(run.get(), &ControllerShutdown::finished, limit);
    co_return run->done;
}

AppScope::AppScope(QObject* root, AppController* controller) : QObject(root), controller_(controller)
{
    setObjectName(QStringLiteral("tandelo.appScope"));
}

AppScope* AppScope::provide(QObject* root, AppController* controller)
{
    // A root keeps one scope, so that the lookup below cannot meet an older one.
    if (auto* existing = root->findChild<AppScope*>(QString(), Qt::FindDirectChildrenOnly))
        delete existing;
    return new AppScope(root, controller);
}

AppScope* AppScope::find(const QObject* position)
{
    // Starts at the position itself and climbs through the parents. Only direct children are
    // searched, so a scope belonging to a widget further down is not taken for this level's.
    for (const QObject* at = position; at; at = at->parent()) {
        if (auto* scope = at->findChild<AppScope*>(QString(), Qt::FindDirectChildrenOnly))
            return scope;
    }
    return nullptr;
}

AppController& AppScope::of(const QObject* position)
{
    AppScope* scope = find(position);
    // A scope whose controller was destroyed also throws; the search does not go on to a scope
    // higher up.
    if (!scope || !scope->controller_)
        throw StateError(QStringLiteral("No AppScope above this screen."));
    return *scope->controller_;
}

AppController& AppScope::watch(QObject* screen, std::function<void()> rebuild)
{
    AppController& controller = of(screen);
    static const char* const key = "tandelo.appScope.watching";
    const QVariant watching = screen->property(key);
    // The screen remembers its controller in a dynamic property. A repeated call with the same
    // controller drops the new `rebuild` and keeps the first; a different controller gets a
    // connection of its own. With the screen as context object, Qt ends the connection when the
    // screen is destroyed.
    if (watching.value<QObject*>() != &controller) {
        screen->setProperty(key, QVariant::fromValue<QObject*>(&controller));
        connect(&controller, &AppController::changed, screen, std::move(rebuild));
    }
    return controller;
}

} // namespace tandelo

#include "app_controller.moc"
