/*
 * Answers battery queries on a method channel by asking UPower over D-Bus. A query fetches the
 * properties of the display device with one asynchronous call, which a small helper makes
 * awaitable, and maps type, presence and state to one of five words. Failures travel as exceptions
 * up to the channel handler, which turns them into an error result. Nothing is cached, so each
 * query costs a round trip on the bus.
 */
#include "plugins/battery/battery_plugin.h"

#include "engine/completion.h"
#include "engine/method_channel.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <stdexcept>

namespace tandelo {

namespace {

const QString service = QStringLiteral("org.freedesktop.UPower");
const QString displayDevice = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString deviceInterface = QStringLiteral("org.freedesktop.UPower.Device");

// UPower's device type and state numbers.
constexpr uint typeBattery = 2;
// The order is the meaning: the values run from 0 to 6 and are compared with the raw State
// property, so an entry must not be moved or inserted.
enum : uint { stateUnknown, stateCharging, stateDischarging, stateEmpty, stateFull, statePendingCharge, statePendingDischarge };

// Bridges the watcher's signal to a coroutine: the lambda completes its copy of the Completion,
// which resumes the wait below.
QCoro::Task<QDBusMessage> call(QDBusConnection bus, QDBusMessage message, int timeoutMs)
{
    Completion<QDBusMessage> done;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [done](QDBusPendingCallWatcher* w) {
        done.complete(w->reply());
        // The watcher has no parent and must free itself, but not at once, because it is still
        // emitting its signal.
        w->deleteLater();
    });
    co_return co_await done;
}

} // namespace

QCoro::Task<QString> BatteryPlugin::batteryState() const
{
    // One GetAll instead of three separate reads, so that type, presence and state come from the
    // same reply.
    QDBusMessage getAll = QDBusMessage::createMethodCall(service, displayDevice,
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("GetAll"));
    getAll << deviceInterface;
    const QDBusMessage reply = co_await call(bus_, getAll, callTimeoutMs);
    // A missing service or a timeout also arrives as a reply, of error type, so it has to be
    // checked before the arguments are used.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw std::runtime_error(QStringLiteral("UPower: %1").arg(reply.errorMessage()).toStdString());
    // The map arrives still marshalled inside the variant; qdbus_cast unpacks it.
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
    // A missing property reads as 0 or false and therefore counts as no battery.
    if (properties.value(QStringLiteral("Type")).toUInt() != typeBattery
        || !properties.value(QStringLiteral("IsPresent")).toBool())
        co_return QStringLiteral("charging");
    switch (properties.value(QStringLiteral("State")).toUInt()) {
    case stateCharging:
        co_return QStringLiteral("charging");
    case stateDischarging:
    case stateEmpty:
    case statePendingDischarge:
        co_return QStringLiteral("discharging");
    case stateFull:
        co_return QStringLiteral("full");
    case statePendingCharge:
        co_return QStringLiteral("connectedNotCharging");
    // Covers state 0, a missing State and numbers outside the enum.
    default:
        co_return QStringLiteral("unknown");
    }
}

void registerBatteryPlugin(const PluginRegistrar& registrar, QDBusConnection bus)
{
    if (!bus.isConnected())
        throw std::runtime_error("no system bus");
    // Shared with the handler, which keeps the plugin alive after this function returns.
    auto plugin = std::make_shared<BatteryPlugin>(std::move(bus));
    MethodChannel(BatteryPlugin::channelName, registrar.messenger())
        .setMethodCallHandler([plugin](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method != QLatin1String("getBatteryState"))
                co_return MethodResult::notImplemented();
            try {
                co_return MethodResult::success(co_await plugin->batteryState());
            } catch (const std::exception& e) {
                co_return MethodResult::error(QStringLiteral("UNAVAILABLE"), QString::fromUtf8(e.what()));
            }
        });
}

} // namespace tandelo
