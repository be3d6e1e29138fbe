/*
 * Plays the settings part of the desktop portal on a given bus from values held in memory. set()
 * stores a value and broadcasts the change, while calls from clients arrive in handleMessage,
 * which answers out of the same values_ table. Values therefore have to be set before a client
 * reads them, or the client gets a "not found" error until SettingChanged reaches it.
 */
#include "testing/portal_settings.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace tandelo::testing {
namespace {

constexpr char service[] = "org.freedesktop.portal.Desktop";
constexpr char path[] = "/org/freedesktop/portal/desktop";
constexpr char interface[] = "org.freedesktop.portal.Settings";

using Namespaces = QMap<QString, QVariantMap>;

} // namespace

PortalSettingsStandIn::PortalSettingsStandIn(QDBusConnection bus, QObject* parent)
    : QDBusVirtualObject(parent), bus_(std::move(bus))
{
    // Qt can send the nested map of a ReadAll reply only once its type is registered.
    qDBusRegisterMetaType<Namespaces>();
    // The object goes up before the name is claimed, so a client that sees the name appear finds
    // the object there. If the object fails, the name is not requested.
    registered_ = bus_.registerVirtualObject(QString::fromLatin1(path), this, QDBusConnection::SingleNode)
        && bus_.registerService(QString::fromLatin1(service));
}

PortalSettingsStandIn::~PortalSettingsStandIn()
{
    if (registered_) {
        bus_.unregisterService(QString::fromLatin1(service));
        bus_.unregisterObject(QString::fromLatin1(path));
    }
}

void PortalSettingsStandIn::set(const QString& ns, const QString& key, const QVariant& value)
{
    // Replaces an earlier value for the key. The signal goes out even when the value is the same
    // as before.
    values_[ns][key] = value;
    QDBusMessage signal =
        QDBusMessage::createSignal(QString::fromLatin1(path), QString::fromLatin1(interface), QStringLiteral("SettingChanged"));
    signal << ns << key << QVariant::fromValue(QDBusVariant(value));
    bus_.send(signal);
}

QString PortalSettingsStandIn::introspect(const QString&) const
{
    // The signatures here have to match what handleMessage sends, such as a{sa{sv}} for ReadAll.
    return QStringLiteral(R"(<interface name="org.freedesktop.portal.Settings">
  <method name="ReadAll"><arg type="as" name="namespaces" direction="in"/><arg type="a{sa{sv}}" name="value" direction="out"/></method>
  <method name="Read"><arg type="s" name="namespace" direction="in"/><arg type="s" name="key" direction="in"/><arg type="v" name="value" direction="out"/></method>
  <method name="ReadOne"><arg type="s" name="namespace" direction="in"/><arg type="s" name="key" direction="in"/><arg type="v" name="value" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s" name="namespace"/><arg type="s" name="key"/><arg type="v" name="value"/></signal>
  <property name="version" type="u" access="read"/>
</interface>
)");
}

// True tells Qt that the call has been dealt with, so those paths send a reply or an error
// themselves; false leaves the answer to Qt.
bool PortalSettingsStandIn::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() != QLatin1String(interface))
        return false;
    const QString member = message.member();
    const QVariantList args = message.arguments();
    if (member == QLatin1String("Read") || member == QLatin1String("ReadOne")) {
        // Counted before the checks, so failed reads count too; ReadAll does not.
        ++reads_;
        if (args.size() != 2) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("namespace and key")));
            return true;
        }
        const QString ns = args[0].toString();
        const QString key = args[1].toString();
        // value() looks up without inserting. Using [] on an unknown namespace would add an empty
        // one, which ReadAll would then list.
        if (!values_.value(ns).contains(key)) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                     QStringLiteral("Requested setting not found")));
            return true;
        }
        const QVariant value = values_[ns][key];
        QVariant answer = QVariant::fromValue(QDBusVariant(value));
        // For a stored number 1, ReadOne sends variant(1) and Read sends variant(variant(1)).
        if (member == QLatin1String("Read"))
            answer = QVariant::fromValue(QDBusVariant(answer));
        connection.send(message.createReply(answer));
        return true;
    }
    if (member == QLatin1String("ReadAll")) {
        Namespaces all;
        const QStringList wanted = args.isEmpty() ? QStringList() : args[0].toStringList();
        for (auto it = values_.cbegin(); it != values_.cend(); ++it) {
            // No list or an empty one selects all namespaces; otherwise names must match in full.
            if (!wanted.isEmpty() && !wanted.contains(it.key()))
                continue;
            // Copied from the hash into a QVariantMap, the type registered for the reply.
            QVariantMap keys;
            for (auto k = it->cbegin(); k != it->cend(); ++k)
                keys.insert(k.key(), k.value());
            all.insert(it.key(), keys);
        }
        connection.send(message.createReply(QVariant::fromValue(all)));
        return true;
    }
    return false;
}

} // namespace tandelo::testing
