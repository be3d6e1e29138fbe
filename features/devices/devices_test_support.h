#pragma once

#include "app/bootstrap.h"
#include "core/widgets/widgets_test_support.h"
#include "data/preferences.h"
#include "net/secret_store.h"
#include "testing/async.h"
#include "protocol/discovery.h"
#include "protocol/services.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace tandelo::testing {

// Discovery whose state and peer list the test sets; it emits them as the real service does.
class ScriptedDiscovery final : public DiscoveryService {
public:
    DiscoveryState current;
    QList<DiscoveredPeer> list;
    ServiceAvailability available = ServiceAvailability::available;
    int refreshes = 0;

    DiscoveryState state() const override { return current; }
    QList<DiscoveredPeer> currentPeers() const override { return list; }
    ServiceAvailability availability() const override { return available; }
    QCoro::Task<void> refresh() override
    {
        ++refreshes;
        co_return;
    }
    void setPhase(DiscoveryPhase phase)
    {
        current = DiscoveryState(phase);
        emit states(current);
    }
    void setPeers(QList<DiscoveredPeer> peers)
    {
        list = std::move(peers);
        emit this->peers(list);
    }
};

inline QByteArray keyBytes(char fill)
{
    return QByteArray(32, fill);
}

// A discovered peer whose fingerprint is made of `fill` (two hex digits).
inline DiscoveredPeer discovered(const QString& alias, const QString& fill = QStringLiteral("ab"),
                                 PeerStatus status = PeerStatus::reachable, bool proven = true,
                                 const QString& address = QStringLiteral("192.168.1.20"), int port = 53319)
{
    const QString fp = fill.repeated(32);
    DeviceDescriptor d(fp.left(32), alias, DevicePlatform::windows, fp, {});
    return DiscoveredPeer(QStringLiteral("svc-") + alias + fill, d, address, port, QDateTime::currentDateTimeUtc(),
                          status, proven ? std::optional<QByteArray>(keyBytes(char(fill.toUInt(nullptr, 16))))
                                         : std::nullopt);
}

// One complete start-up of this program in this process, with its folders, preferences and
// secrets in a temporary folder. Multicast DNS is out of reach (no system bus), as where it is
// blocked: devices meet only by address. `start` may run again, as a restart of the program.
class BootedDevice {
public:
    explicit BootedDevice(QString hostName, int controlPort = 0)
        : hostName_(std::move(hostName)), controlPort_(controlPort),
          secrets_(std::make_shared<InMemorySecretStore>())
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tandelo-test-no-bus");
        QDir().mkpath(root() + QStringLiteral("/Documents"));
        QDir().mkpath(root() + QStringLiteral("/Downloads"));
        preferences_ = Preferences::open(root() + QStringLiteral("/config/preferences.json"));
    }
    ~BootedDevice() { stop(); }

    QString root() const { return dir_.path(); }

    AppController& start()
    {
        stop();
        BootstrapOptions o;
        auto prefs = preferences_;
        auto secrets = secrets_;
        o.preferences = [prefs] { return prefs; };
        o.secretStore = [secrets] { return secrets; };
        const QString host = hostName_;
        o.hostName = [host] { return host; };
        const QString base = root();
        o.documentsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Documents")); };
        o.supportFolder = [base] { return std::optional<QString>(base + QStringLiteral("/support")); };
        o.downloadsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Downloads")); };
        o.controlPort = controlPort_;
        controller_ = runTask(bootstrap([] {}, o), std::chrono::seconds(60));
        return *controller_;
    }
    void stop()
    {
        if (!controller_)
            return;
        runTask(controller_->shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10));
        controller_.reset();
    }

    AppController& controller() const { return *controller_; }
    QString fingerprint() const { return controller_->self()->device().fingerprint(); }
    int port() const { return controller_->controlPort().value_or(0); }
    // Takes the controller over (a window that owns it); the device no longer stops it.
    std::unique_ptr<AppController> release() { return std::move(controller_); }

private:
    QTemporaryDir dir_;
    QString hostName_;
    int controlPort_;
    std::shared_ptr<InMemorySecretStore> secrets_;
    std::shared_ptr<Preferences> preferences_;
    std::unique_ptr<AppController> controller_;
};

// The peer with this fingerprint in the controller's discovery, if any.
inline std::optional<DiscoveredPeer> peerWith(const AppController& c, const QString& fingerprint)
{
    for (const DiscoveredPeer& p : c.discovery().currentPeers()) {
        if (p.device().fingerprint() == fingerprint)
            return p;
    }
    return std::nullopt;
}

} // namespace tandelo::testing
