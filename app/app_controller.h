#pragma once

#include "app/favorites_store.h"
#include "app/lifecycle_state.h"
#include "app/save_folder.h"
#include "app/settings_store.h"
#include "net/pairing_service.h"
#include "net/transfer_engine.h"
#include "protocol/approval.h"
#include "protocol/device.h"
#include "protocol/discovery.h"
#include "protocol/favorite.h"
#include "protocol/pairing.h"
#include "protocol/services.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

class ControllerShutdown;

// This device as the screens show it: its descriptor and the identity's 32-byte public key.
class SelfInfo {
public:
    SelfInfo(DeviceDescriptor device, QByteArray publicKey)
        : device_(std::move(device)), publicKey_(std::move(publicKey))
    {
    }

    const DeviceDescriptor& device() const { return device_; }
    const QByteArray& publicKey() const { return publicKey_; }
    SelfInfo withDevice(DeviceDescriptor device) const { return SelfInfo(std::move(device), publicKey_); }

    // What the pairing sheet shows as a QR code.
    PairingPayload pairingPayload() const;

    bool operator==(const SelfInfo&) const = default;

private:
    DeviceDescriptor device_;
    QByteArray publicKey_;
};

// Everything a controller may be given; whatever is left out takes the inert default.
struct AppControllerOptions {
    std::shared_ptr<DiscoveryService> discovery;
    std::shared_ptr<TransferEngine> transfers;
    std::shared_ptr<SettingsStore> settingsStore;
    std::shared_ptr<PairingService> pairing;
    std::shared_ptr<FavoritesStore> favoritesStore;
    std::function<QCoro::Task<QStringList>()> localAddresses;
    AppSettings initial;
    QList<FavoritePeer> initialFavorites;
    std::function<QCoro::Task<void>(DeviceDescriptor)> updateDevice;
    std::optional<SelfInfo> self;
    std::optional<QString> identityError;
    std::function<void()> retryIdentity;
    std::function<QCoro::Task<void>()> shutdown;
    std::optional<QString> receivedDirectory;
    std::function<void(ApprovalPolicy)> applyPolicy;
    std::function<QCoro::Task<void>()> clearHistory;
    std::optional<int> controlPort;
    std::optional<QString> downloadsDirectory;
    std::shared_ptr<SaveFolderPicker> folderPicker;
    std::function<void(std::optional<QString>)> applySaveFolder;
    std::optional<QString> saveDirectory;
};

// The application's state holder: the one object through which screens reach the running
// services, the settings, the favourites and this device. `changed` fires on every change.
class AppController : public QObject {
    Q_OBJECT
public:
    explicit AppController(AppControllerOptions options = {}, QObject* parent = nullptr);
    ~AppController() override;

    // Services (never null: the inert ones when start-up could not build them).
    DiscoveryService& discovery() const { return *discovery_; }
    TransferEngine& transfers() const { return *transfers_; }
    const std::shared_ptr<DiscoveryService>& discoveryService() const { return discovery_; }
    const std::shared_ptr<TransferEngine>& transferEngine() const { return transfers_; }
    // The working engine's operations, or nullptr for the inert engine.
    FileTransferEngine* fileTransfers() const;
    // Whether discovery and the engine are the real ones.
    bool hasDiscovery() const;
    bool hasEngine() const { return fileTransfers() != nullptr; }
    PairingService& pairing() const { return *pairing_; }
    SettingsStore& settingsStore() const { return *settingsStore_; }

    const std::function<QCoro::Task<QStringList>()>& localAddresses() const { return localAddresses_; }
    const std::optional<SelfInfo>& self() const { return self_; }
    const std::optional<QString>& identityError() const { return identityError_; }
    const std::function<void()>& retryIdentity() const { return retryIdentity_; }
    const std::optional<QString>& receivedDirectory() const { return receivedDirectory_; }
    const std::function<QCoro::Task<void>()>& clearHistory() const { return clearHistory_; }
    std::optional<int> controlPort() const { return controlPort_; }
    const std::optional<QString>& downloadsDirectory() const { return downloadsDirectory_; }
    SaveFolderPicker* folderPicker() const { return folderPicker_.get(); }
    const std::optional<QString>& saveDirectory() const { return saveDirectory_; }
    bool canApplyPolicy() const { return bool(applyPolicy_); }

    ThemeMode themeMode() const { return themeMode_; }
    const std::optional<QString>& locale() const { return locale_; }
    ApprovalPolicy approvalPolicy() const { return approvalPolicy_; }
    bool animations() const { return animations_; }

    // Settings: a value equal to the current one changes nothing; otherwise the value is set
    // and notified at once and persisted afterwards, a failed write being ignored.
    void setThemeMode(ThemeMode mode);
    void setLocale(std::optional<QString> locale);
    void setApprovalPolicy(ApprovalPolicy policy);
    void setAnimations(bool on);
    // Cleans the name, announces the new descriptor, stores the alias, then notifies.
    // Throws ProtocolException for an empty name, StateError without identity, and whatever
    // announcing or storing throws (then this device keeps its old name).
    QCoro::Task<void> setDeviceAlias(QString name);

    // The running services follow the lifecycle: resumed wakes the engine's network and looks
    // for devices again; paused and detached suspend the engine.
    void followLifecycle(AppLifecycleState state);

    // Favourites, in the order added.
    QList<FavoritePeer> favorites() const { return favorites_; }
    void addFavorite(const DiscoveredPeer& peer);
    void removeFavorite(const QString& fingerprint);
    bool isFavorite(const QString& fingerprint) const;

    // Trust.
    bool isTrusted(const DiscoveredPeer& peer) const;
    QCoro::Task<void> pair(DiscoveredPeer peer);
    QCoro::Task<void> unpair(QString fingerprint);

    // Save folder. A failure to store the choice reaches the caller after it was applied.
    QCoro::Task<void> chooseSaveFolder();
    QCoro::Task<void> resetSaveFolder();

    // Starts the shutdown without waiting and drops every listener; notifies no more.
    void dispose();
    bool isDisposed() const { return disposed_; }
    // Starts the shutdown (once, shared with dispose) and waits for it at most `limit`; true
    // when every service stopped in time. For the end of the program, whose last writes must
    // reach the disk.
    QCoro::Task<bool> shutdownWithin(std::chrono::milliseconds limit);

signals:
    void changed();

private:
    void notify();
    void applyFavorites();
    void persist(std::function<QCoro::Task<void>(SettingsStore&)> write);
    std::shared_ptr<ControllerShutdown> startShutdown();

    std::shared_ptr<DiscoveryService> discovery_;
    std::shared_ptr<TransferEngine> transfers_;
    std::shared_ptr<SettingsStore> settingsStore_;
    std::shared_ptr<PairingService> pairing_;
    std::shared_ptr<FavoritesStore> favoritesStore_;
    std::function<QCoro::Task<QStringList>()> localAddresses_;
    QList<FavoritePeer> favorites_;
    std::function<QCoro::Task<void>(DeviceDescriptor)> updateDevice_;
    std::optional<SelfInfo> self_;
    std::optional<QString> identityError_;
    std::function<void()> retryIdentity_;
    std::function<QCoro::Task<void>()> shutdown_;
    std::optional<QString> receivedDirectory_;
    std::function<void(ApprovalPolicy)> applyPolicy_;
    std::function<QCoro::Task<void>()> clearHistory_;
    std::optional<int> controlPort_;
    std::optional<QString> downloadsDirectory_;
    std::shared_ptr<SaveFolderPicker> folderPicker_;
    std::function<void(std::optional<QString>)> applySaveFolder_;
    std::optional<QString> saveDirectory_;
    ThemeMode themeMode_;
    std::optional<QString> locale_;
    ApprovalPolicy approvalPolicy_;
    bool animations_;

    bool disposed_ = false;
    std::shared_ptr<ControllerShutdown> shutdownRun_;
};

// Places a controller at a root of the object tree (a window, the application's root widget)
// so that every screen below it finds the controller. The scope is a child of the root and
// lives as long as it; it does not own the controller.
class AppScope : public QObject {
    Q_OBJECT
public:
    // Installs (or replaces) the scope of `root`.
    static AppScope* provide(QObject* root, AppController* controller);

    // The controller of the nearest scope at or above `position`. Throws StateError when
    // there is none: asking from outside the tree is a programming error.
    static AppController& of(const QObject* position);
    // The same, and calls `rebuild` on every notification of that controller for as long as
    // `screen` lives; one subscription per screen, later calls keep the first.
    static AppController& watch(QObject* screen, std::function<void()> rebuild);

    AppController* notifier() const { return controller_; }

private:
    AppScope(QObject* root, AppController* controller);
    static AppScope* find(const QObject* position);

    QPointer<AppController> controller_;
};

} // namespace tandelo
