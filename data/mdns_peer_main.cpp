// A second multicast DNS host for the tests: one MdnsDiscoveryService in a process of its own
// (an Avahi client can only reach the one system bus its process first connected to). Run it
// inside the host's network namespace with DBUS_SYSTEM_BUS_ADDRESS pointing at that host's bus.
//
//   tandelo_mdns_peer <fingerprint digit> <alias> <port>
//
// Reads commands from standard input, one per line: "start", "stop", "rename <alias>", "quit";
// answers each with "state <phase> [error]" once it is done. Probes are answered without any
// traffic: the tests look at what multicast DNS finds.
#include "data/mdns_discovery_service.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace tandelo;

namespace {

DeviceDescriptor descriptor(QChar digit, const QString& alias)
{
    const QString fingerprint(64, digit);
    return DeviceDescriptor(fingerprint.left(32), alias, DevicePlatform::windows, fingerprint,
                            CapabilitySet{Capability::lanTransfer, Capability::pairing});
}

void answer(const MdnsDiscoveryService& service)
{
    static const char* const names[] = {"idle", "starting", "running", "failed"};
    const DiscoveryState state = service.state();
    std::printf("state %s %s\n", names[int(state.phase())], state.error().value_or(QString()).toUtf8().constData());
    std::fflush(stdout);
}

QCoro::Task<void> handle(MdnsDiscoveryService& service, QString line)
{
    try {
        if (line == QLatin1String("start"))
            co_await service.start();
        else if (line == QLatin1String("stop"))
            co_await service.stop();
        else if (line.startsWith(QLatin1String("rename ")))
            co_await service.updateSelf(descriptor(service.self().fingerprint().at(0), line.mid(7)));
        else if (line == QLatin1String("quit")) {
            co_await service.dispose();
            QCoreApplication::quit();
            co_return;
        }
    } catch (const std::exception& e) {
        std::printf("error %s\n", e.what());
    }
    answer(service);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const DeviceDescriptor self = descriptor(QChar::fromLatin1(argv[1][0]), QString::fromUtf8(argv[2]));
    DiscoveryOptions options;
    options.probe = [](QString, int, QString fingerprint, std::chrono::milliseconds) -> QCoro::Task<ProbeResult> {
        co_return ProbeResult{DeviceDescriptor(fingerprint.left(32), QStringLiteral("peer"), DevicePlatform::windows,
                                               fingerprint, CapabilitySet{}),
                              QByteArray(32, 'k')};
    };
    MdnsDiscoveryService service(self, QString::fromLatin1(argv[3]).toInt(), self.id(), options);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            handle(service, line);
        }
    });
    return app.exec();
}
