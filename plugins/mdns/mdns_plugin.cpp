/*
 * Bridges a method channel to an Avahi backend that is built when a call first needs it. The
 * handler captures one shared state with the channel, the owner and the backend, so the state
 * lives at least as long as the handler. Calls reach the backend through ensure(), and services
 * found or lost travel back as notifications on the same channel. Exceptions from the backend
 * become "MDNS" error answers.
 */
#include "plugins/mdns/mdns_plugin.h"

#include "data/mdns_discovery_service.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QWidget>

namespace tandelo {

namespace {

struct MdnsState {
    MethodChannel channel;
    QPointer<QObject> owner;
    QPointer<AvahiServiceBackend> backend;

    // Returns the live backend, or builds one and connects its signals. Connecting only here, once
    // for each backend, keeps a service from being reported twice. The QPointer reads null after
    // the backend is destroyed, so the next call builds a new one.
    AvahiServiceBackend& ensure()
    {
        if (backend)
            return *backend;
        backend = new AvahiServiceBackend(owner);
        // The client must go while the event loop still runs.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, backend,
                         [b = backend] { b->close(); });
        // The signal handlers hold a copy of the channel rather than `this`, so they don't depend
        // on the state outliving the backend.
        const MethodChannel out = channel;
        QObject::connect(backend, &AvahiServiceBackend::serviceUp, backend,
                         [out](const QList<QHostAddress>& addresses, const QString& name, int port,
                               const QMap<QString, QString>& record) {
                             EncodableList list;
                             for (const QHostAddress& a : addresses)
                                 list.emplace_back(a.toString());
                             EncodableMap txt;
                             for (auto it = record.begin(); it != record.end(); ++it)
                                 txt.emplace_back(it.key(), it.value());
                             notifyApplication(out, QStringLiteral("serviceUp"),
                                               EncodableMap{{QStringLiteral("name"), name},
                                                            {QStringLiteral("port"), port},
                                                            {QStringLiteral("addresses"), std::move(list)},
                                                            {QStringLiteral("txt"), std::move(txt)}});
                         });
        QObject::connect(backend, &AvahiServiceBackend::serviceDown, backend, [out](const QString& name) {
            notifyApplication(out, QStringLiteral("serviceDown"), EncodableMap{{QStringLiteral("name"), name}});
        });
        return *backend;
    }
};

} // namespace

void registerMdnsPlugin(const PluginRegistrar& registrar)
{
    // The backend starts out null, so registration alone doesn't create it.
    auto state = std::make_shared<MdnsState>(
        MdnsState{MethodChannel(QStringLiteral("tandelo/mdns"), registrar.messenger()), registrar.window(), {}});
    state->channel.setMethodCallHandler([state](MethodCall call) -> QCoro::Task<MethodResult> {
        try {
            if (call.method == QLatin1String("announce")) {
                const auto name = call.arguments.find(QStringLiteral("name"));
                const auto port = call.arguments.find(QStringLiteral("port"));
                const auto txt = call.arguments.find(QStringLiteral("txt"));
                // The check comes before ensure(), so a bad call doesn't create the backend. Ports
                // 1 and 65535 pass while 0 and 65536 are refused, which also means the cast to int
                // below loses nothing.
                if (!name || !name->isString() || !port || !port->isInt() || port->toInt() < 1 || port->toInt() > 65535)
                    co_return MethodResult::error(QStringLiteral("ARGUMENT"), QStringLiteral("a name and a port are needed"));
                TxtRecord record;
                // Entries whose key or value isn't a text are skipped without an error: {"a": "1",
                // "b": 2} announces only a=1. A missing "txt" gives an empty record.
                if (txt && txt->isMap())
                    for (const auto& [k, v] : txt->toMap())
                        if (k.isString() && v.isString())
                            record.append({k.toString(), v.toString()});
                // Awaited inside the try block, so success is answered only after the announcement
                // completes and a failure reaches the catch below.
                co_await state->ensure().announce(name->toString(), int(port->toInt()), record);
            } else if (call.method == QLatin1String("unannounce")) {
                state->ensure().unannounce();
            } else if (call.method == QLatin1String("browse")) {
                state->ensure().browse();
            } else if (call.method == QLatin1String("stopBrowsing")) {
                state->ensure().stopBrowsing();
            } else {
                co_return MethodResult::notImplemented();
            }
            co_return MethodResult::success();
        } catch (const std::exception& e) {
            co_return MethodResult::error(QStringLiteral("MDNS"), QString::fromUtf8(e.what()));
        }
    });
}

} // namespace tandelo
