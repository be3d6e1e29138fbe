#include "testing/system_bus.h"

#include "testing/private_bus.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QStandardPaths>

namespace tandelo::testing {

bool PrivateSystemBus::start(QString* why)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        *why = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    // The socket's path is chosen here, so the address is known beforehand and the daemon's output
    // serves just as the sign that it is ready.
    const QString socket = dir_.filePath(QStringLiteral("system_bus_socket"));
    QFile conf(dir_.filePath(QStringLiteral("system.conf")));
    if (!dir_.isValid() || !conf.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    conf.write(privateBusConfig(QStringLiteral("system"), QStringLiteral("unix:path=") + socket).toUtf8());
    // Closing flushes the configuration to disk before the daemon reads it.
    conf.close();
    // The daemon prints its address once it listens; the socket's file exists a moment before
    // that, when a connection is still refused.
    daemon_.setProcessChannelMode(QProcess::SeparateChannels);
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address=1")});
    address_ = QStringLiteral("unix:path=") + socket;
    QByteArray line;
    while (!line.contains('\n')) {
        // Also fails when the program could not be launched, so one check covers a failed start,
        // an early exit and 10 seconds of silence.
        if (!daemon_.waitForReadyRead(10000)) {
            *why = QStringLiteral("dbus-daemon did not start: ") + QString::fromUtf8(daemon_.readAllStandardError());
            return false;
        }
        line += daemon_.readAllStandardOutput();
    }
    return true;
}

PrivateSystemBus::~PrivateSystemBus()
{
    // Ended and waited for here, before the members go and `dir_` removes the folder that holds
    // the socket.
    daemon_.kill();
    daemon_.waitForFinished(5000);
}

void PropertiesStandIn::change(const QDBusConnection& connection, const QString& path, const QString& interface,
                               const QVariantMap& values)
{
    // Merges: properties not named in `values` keep what they had. The map is updated before the
    // signals go out, so a client that reads back on the signal gets the new values.
    for (auto it = values.begin(); it != values.end(); ++it)
        objects[path][interface].insert(it.key(), it.value());
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The signal's three arguments are the interface, the changed properties with their values,
    // and the names of properties invalidated without a value, here none.
    signal << interface << values << QStringList();
    connection.send(signal);
    // NetworkManager also sends the older signal of its own interface.
    QDBusMessage own = QDBusMessage::createSignal(path, interface, QStringLiteral("PropertiesChanged"));
    own << values;
    connection.send(own);
}

// True means a reply was sent, an error reply included; false tells QtDBus that the message was
// not handled here.
bool PropertiesStandIn::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() != QLatin1String("org.freedesktop.DBus.Properties"))
        return false;
    const QList<QVariant> args = message.arguments();
    const auto object = objects.constFind(message.path());
    // The order matters: the path and the argument count are checked before `object` and `args[0]`
    // are used. An unknown path gets the same error as an unknown interface.
    if (object == objects.constEnd() || args.isEmpty() || !object->contains(args[0].toString())) {
        connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                                 QStringLiteral("no such interface")));
        return true;
    }
    const QVariantMap& properties = object->value(args[0].toString());
    if (message.member() == QLatin1String("GetAll")) {
        connection.send(message.createReply(QVariant::fromValue(properties)));
        return true;
    }
    if (message.member() == QLatin1String("Get") && args.size() == 2) {
        if (!properties.contains(args[1].toString())) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                                     QStringLiteral("no such property")));
            return true;
        }
        // Get is declared to return a variant, so the value is wrapped in QDBusVariant; sent bare,
        // a uint would arrive as "u" instead of "v".
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(properties.value(args[1].toString())))));
        return true;
    }
    // Reached by other members, such as Set, and by Get without exactly two arguments.
    return false;
}

QString PropertiesStandIn::introspect(const QString& path) const
{
    // The properties with their D-Bus types, which Qt's dynamic interfaces read from here.
    QString xml;
    // An unknown path gives an empty map, and so an empty string.
    const QMap<QString, QVariantMap> interfaces = objects.value(path);
    for (auto it = interfaces.begin(); it != interfaces.end(); ++it) {
        xml += QStringLiteral("<interface name=\"%1\">").arg(it.key());
        for (auto p = it->begin(); p != it->end(); ++p) {
            // Null for a type that QtDBus does not know, which is then described as a variant. A
            // uint gives "u", a bool "b" and the double 50.0 "d".
            const char* signature = QDBusMetaType::typeToSignature(p.value().metaType());
            xml += QStringLiteral("<property name=\"%1\" type=\"%2\" access=\"read\"/>")
                       .arg(p.key(), QLatin1String(signature ? signature : "v"));
        }
        xml += QStringLiteral("</interface>");
    }
    return xml;
}

// Replaces the whole property map and sends no signal; to announce a change to clients, use
// `change`. The numbers go in as uint, so that they travel as D-Bus type "u".
void UPowerDisplayDevice::set(uint type, bool present, uint state)
{
    objects[path][interface] = {{QStringLiteral("Type"), QVariant::fromValue(type)},
                                {QStringLiteral("IsPresent"), present},
                                {QStringLiteral("State"), QVariant::fromValue(state)},
                                {QStringLiteral("Percentage"), 50.0}};
}

bool UPowerDisplayDevice::serve(const QString& address, const QString& connectionName)
{
    QDBusConnection upower = QDBusConnection::connectToBus(address, connectionName);
    // The object is registered before the name is taken, so a client that sees the name appear can
    // already read the properties. The chain stops at the first step that fails.
    return upower.isConnected() && upower.registerVirtualObject(path, this)
           && upower.registerService(QStringLiteral("org.freedesktop.UPower"));
}

namespace {

// NetworkManager's numbers: the global state, the connectivity, the metered state.
constexpr uint stateConnectedGlobal = 70;
constexpr uint stateDisconnected = 20;
constexpr uint connectivityFull = 4;
constexpr uint connectivityNone = 1;
constexpr uint meteredNo = 2;

} // namespace

// Builds the linked objects a client follows: manager, active connection, device. A first call
// with "802-11-wireless" makes ActiveConnection/1 and Devices/1 with device type 2; "gsm" matches
// none of the named types and gets 8. An empty type leaves just the manager, disconnected, with
// "/" as its primary connection, since a D-Bus object path cannot be empty.
void NetworkManagerStandIn::set(const QString& type)
{
    // A new number on every call gives each connection new paths, so a switch shows as a changed
    // PrimaryConnection even between two of the same type. Objects of earlier calls stay in the
    // map.
    ++connections_;
    const QString active = QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/%1").arg(connections_);
    const QString device = QStringLiteral("/org/freedesktop/NetworkManager/Devices/%1").arg(connections_);
    objects[path][interface] = {
        {QStringLiteral("State"), QVariant::fromValue(type.isEmpty() ? stateDisconnected : stateConnectedGlobal)},
        {QStringLiteral("Connectivity"), QVariant::fromValue(type.isEmpty() ? connectivityNone : connectivityFull)},
        {QStringLiteral("PrimaryConnection"),
         QVariant::fromValue(QDBusObjectPath(type.isEmpty() ? QStringLiteral("/") : active))},
        {QStringLiteral("PrimaryConnectionType"), type},
        {QStringLiteral("Metered"), QVariant::fromValue(meteredNo)},
        {QStringLiteral("NetworkingEnabled"), true}};
    if (type.isEmpty())
        return;
    // NetworkManager's device types: 1 Ethernet, 2 Wi-Fi, 5 Bluetooth, 8 modem.
    const uint deviceType = type == QLatin1String("802-3-ethernet")    ? 1
                            : type == QLatin1String("802-11-wireless") ? 2
                            : type == QLatin1String("bluetooth")       ? 5
                                                                       : 8;
    objects[active][QStringLiteral("org.freedesktop.NetworkManager.Connection.Active")] = {
        {QStringLiteral("Type"), type},
        {QStringLiteral("Default"), true},
        {QStringLiteral("Devices"), QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(device)})}};
    objects[device][QStringLiteral("org.freedesktop.NetworkManager.Device")] = {
        {QStringLiteral("DeviceType"), QVariant::fromValue(deviceType)}};
}

void NetworkManagerStandIn::switchTo(const QString& type)
{
    // `type` is captured by value. `set` has already stored the new state, so `change` writes the
    // same values back and is called for its signals.
    auto apply = [this, type] {
        set(type);
        const QDBusConnection connection(connectionName_);
        change(connection, path, interface, objects[path][interface]);
    };
    // Once served, `objects` is read on `thread_`, so the change is made there as well, and the
    // call returns when it is done. Calling this from `thread_` itself would deadlock on the
    // blocking connection.
    if (thread_.isRunning())
        QMetaObject::invokeMethod(this, apply, Qt::BlockingQueuedConnection);
    else
        apply();
}

NetworkManagerStandIn::~NetworkManagerStandIn()
{
    // Unregistered first, so that no further message is passed to an object being destroyed. The
    // name is empty if `serve` was never called.
    if (!connectionName_.isEmpty())
        QDBusConnection(connectionName_).unregisterObject(QStringLiteral("/org/freedesktop"), QDBusConnection::UnregisterTree);
    thread_.quit();
    // A QThread must have finished before it is destroyed, and `thread_` is a member.
    thread_.wait();
}

bool NetworkManagerStandIn::serve(const QString& address, const QString& connectionName)
{
    connectionName_ = connectionName;
    thread_.start();
    moveToThread(&thread_);
    bool served = false;
    QMetaObject::invokeMethod(
        this,
        [&] {
            QDBusConnection nm = QDBusConnection::connectToBus(address, connectionName);
            // SubPath covers the whole tree below /org/freedesktop, so the paths that later `set`
            // calls invent are answered without being registered. Capturing by reference works
            // because the caller is blocked until the lambda returns.
            served = nm.isConnected()
                     && nm.registerVirtualObject(QStringLiteral("/org/freedesktop"), this, QDBusConnection::SubPath)
                     && nm.registerService(QStringLiteral("org.freedesktop.NetworkManager"));
        },
        Qt::BlockingQueuedConnection);
    return served;
}

} // namespace tandelo::testing
