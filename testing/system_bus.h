#pragma once

// A private D-Bus daemon of the system type, and stand-ins that speak the interfaces of system
// services on it (UPower's display device, NetworkManager), for tests.

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

namespace tandelo::testing {

class PrivateSystemBus {
public:
    // False with the reason when dbus-daemon is missing or does not start.
    bool start(QString* why);
    ~PrivateSystemBus();
    const QString& address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

// Objects whose properties are read through org.freedesktop.DBus.Properties (Get, GetAll) and
// announced through its PropertiesChanged signal, as the system services present them.
class PropertiesStandIn : public QDBusVirtualObject {
public:
    // path -> interface -> properties
    QMap<QString, QMap<QString, QVariantMap>> objects;

    // Changes properties of one object's interface and sends PropertiesChanged for them.
    void change(const QDBusConnection& connection, const QString& path, const QString& interface,
                const QVariantMap& values);

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;
};

// UPower's display device (the system's combined battery).
class UPowerDisplayDevice : public PropertiesStandIn {
public:
    static inline const QString path = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
    static inline const QString interface = QStringLiteral("org.freedesktop.UPower.Device");

    // UPower's device type 2 is a battery; states 1 charging, 2 discharging, 4 full.
    void set(uint type, bool present, uint state);
    // Registers the device and takes UPower's name on a connection of its own to `address`.
    bool serve(const QString& address, const QString& connectionName);
};

// NetworkManager's manager object and its primary active connection. It answers on a thread of
// its own, since Qt's network information asks it with blocking calls.
class NetworkManagerStandIn : public PropertiesStandIn {
public:
    ~NetworkManagerStandIn() override;

    static inline const QString path = QStringLiteral("/org/freedesktop/NetworkManager");
    static inline const QString interface = QStringLiteral("org.freedesktop.NetworkManager");

    // `type` is the active connection's type ("802-11-wireless", "802-3-ethernet", "gsm"), or
    // empty for no connection at all.
    void set(const QString& type);
    // The same on a running stand-in, announced as NetworkManager does.
    void switchTo(const QString& type);
    bool serve(const QString& address, const QString& connectionName);

private:
    QString connectionName_;
    int connections_ = 0;
    QThread thread_;
};

} // namespace tandelo::testing
