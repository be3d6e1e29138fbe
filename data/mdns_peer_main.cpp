// A second multicast DNS host for the tests: one MdnsDiscoveryService in a process of its own
// (an Avahi client can only reach the one system bus its process first connected to). Run it
// inside the host's network namespace with DBUS_SYSTEM_BUS_ADDRESS pointing at that host's bus.
//
//   tandelo_mdns_peer <fingerprint digit> <alias> <port>
//
// Reads commands from standard input, one per line: "start", "stop", "rename <alias>", "quit";
// answers each with "state <phase> [error]" once it is done. Probes are answered without any
// traffic: the tests look at what multicast DNS finds.
//
//   tandelo_mdns_peer flood <count> <port>
//
// Announces <count> services "flood-<n>" of the type without a TXT record, as a stranger on the
// network could, prints "committed <g> of <groups>" as each group of them is handed to the daemon
// and "established <g> of <groups>" as the daemon takes them (so a reader can tell a slow daemon
// from one that stopped), "flooded <count>" once the daemon has them all, and withdraws them when
// standard input closes.
//
//   tandelo_mdns_peer bare <instance name>
//
// Announces only the pointer from the type to <instance name>, with no service record behind it
// (what the network shows of a device whose other answers are lost or late), prints "bare" once
// the daemon has it, and withdraws it when standard input closes.
//
//   tandelo_mdns_peer split <fingerprint digit> <alias> <port>
//
// Announces the device over IPv6 only and prints "v6" once the daemon has it; on the line "v4"
// also announces it over IPv4 and prints "v4" once that is there (what a receiver sees when the
// IPv4 answers come late); withdraws both when standard input closes.
#include "data/mdns_discovery_service.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <avahi-common/error.h>

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <unistd.h>
#include <vector>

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

// The daemon takes at most 32 entries in one group, and on a loaded machine it can count an add
// twice: a call answered after the bus's reply time-out is repeated below, and both may count.
// Groups of 16 leave room for that.
constexpr int servicesPerGroup = 16;

// On a loaded machine the daemon can answer a call later than the bus's reply time-out and
// still carry it out; the call is repeated, and the errors a repeat gets for work already done
// (`doneErrors`) count as success.
constexpr int callAttempts = 5;

template <typename Call>
bool persist(AvahiClient* client, std::initializer_list<int> doneErrors, Call call)
{
    for (int attempt = 0; attempt < callAttempts; ++attempt) {
        const int result = call();
        if (result >= 0 || (attempt > 0 && std::find(doneErrors.begin(), doneErrors.end(), result) != doneErrors.end()))
            return true;
        if (avahi_client_errno(client) != AVAHI_ERR_DBUS_ERROR)
            return false;
    }
    return false;
}

AvahiClient* openClient(QtAvahiPoll& poll)
{
    int error = 0;
    AvahiClient* client = avahi_client_new(poll.poll(), AvahiClientFlags(0), nullptr, nullptr, &error);
    if (!client)
        std::printf("error %s\n", avahi_strerror(error));
    return client;
}

void runUntilInputCloses()
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    QCoreApplication::exec();
}

int flood(int count, int port)
{
    QtAvahiPoll poll;
    AvahiClient* client = openClient(poll);
    if (!client)
        return 1;
    struct Established {
        int groups = 0;
        int failed = 0;
    } established;
    auto groupState = [](AvahiEntryGroup*, AvahiEntryGroupState state, void* data) {
        auto* counts = static_cast<Established*>(data);
        if (state == AVAHI_ENTRY_GROUP_ESTABLISHED)
            ++counts->groups;
        else if (state == AVAHI_ENTRY_GROUP_COLLISION || state == AVAHI_ENTRY_GROUP_FAILURE)
            ++counts->failed;
    };
    const QByteArray type = AvahiServiceBackend::serviceType.toUtf8();
    std::vector<AvahiEntryGroup*> groups;
    auto fail = [&](const char* call, int service) {
        std::printf("error %s (%s, service %d)\n", avahi_strerror(avahi_client_errno(client)), call, service);
        return 1;
    };
    for (int first = 0; first < count; first += servicesPerGroup) {
        AvahiEntryGroup* group = nullptr;
        for (int attempt = 0; !group && attempt < callAttempts; ++attempt) {
            group = avahi_entry_group_new(client, groupState, &established);
            if (!group && avahi_client_errno(client) != AVAHI_ERR_DBUS_ERROR)
                break;
        }
        if (!group)
            return fail("new group", first);
        groups.push_back(group);
        for (int n = first; n < std::min(count, first + servicesPerGroup); ++n) {
            const QByteArray name = "flood-" + QByteArray::number(n);
            // A repeat of an add that went through meets its own name.
            const bool added = persist(client, {AVAHI_ERR_COLLISION}, [&] {
                return avahi_entry_group_add_service(group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                     name.constData(), type.constData(), nullptr, nullptr,
                                                     uint16_t(port), nullptr);
            });
            if (!added)
                return fail("add", n);
        }
        if (!persist(client, {AVAHI_ERR_BAD_STATE}, [&] { return avahi_entry_group_commit(group); }))
            return fail("commit", first);
        // Every call above waits for the daemon's answer, which on a busy machine can take a
        // while: each committed group is progress too.
        std::printf("committed %d of %d\n", int(groups.size()), (count + servicesPerGroup - 1) / servicesPerGroup);
        std::fflush(stdout);
    }
    QTimer check;
    int reported = 0;
    QObject::connect(&check, &QTimer::timeout, [&] {
        // Progress, so a reader can tell a daemon that is slow from one that stopped.
        if (established.groups > reported) {
            reported = established.groups;
            std::printf("established %d of %d\n", reported, int(groups.size()));
            std::fflush(stdout);
        }
        if (established.failed > 0) {
            std::printf("error a group failed\n");
            std::fflush(stdout);
            check.stop();
        } else if (established.groups == int(groups.size())) {
            std::printf("flooded %d\n", count);
            std::fflush(stdout);
            check.stop();
        }
    });
    check.start(50);
    runUntilInputCloses();
    for (AvahiEntryGroup* group : groups)
        avahi_entry_group_free(group);
    avahi_client_free(client);
    return 0;
}

int bare(const QByteArray& instanceName)
{
    QtAvahiPoll poll;
    AvahiClient* client = openClient(poll);
    if (!client)
        return 1;
    bool established = false;
    AvahiEntryGroup* group = avahi_entry_group_new(
        client,
        [](AvahiEntryGroup*, AvahiEntryGroupState state, void* data) {
            if (state == AVAHI_ENTRY_GROUP_ESTABLISHED) {
                *static_cast<bool*>(data) = true;
                std::printf("bare\n");
                std::fflush(stdout);
            }
        },
        &established);
    // The pointer's data is the instance's full name in wire form: length-prefixed labels.
    QByteArray target;
    for (const QByteArray& label : {instanceName, QByteArray("_tandelo"), QByteArray("_tcp"), QByteArray("local")})
        target += char(label.size()) + label;
    target += '\0';
    const QByteArray type = AvahiServiceBackend::serviceType.toUtf8() + ".local";
    if (!group
        || avahi_entry_group_add_record(group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                        type.constData(), AVAHI_DNS_CLASS_IN, AVAHI_DNS_TYPE_PTR, AVAHI_DEFAULT_TTL,
                                        target.constData(), size_t(target.size()))
               < 0
        || avahi_entry_group_commit(group) < 0) {
        std::printf("error %s\n", avahi_strerror(avahi_client_errno(client)));
        return 1;
    }
    runUntilInputCloses();
    avahi_entry_group_free(group);
    avahi_client_free(client);
    return 0;
}

int split(const DeviceDescriptor& self, int port)
{
    QtAvahiPoll poll;
    AvahiClient* client = openClient(poll);
    if (!client)
        return 1;
    const QByteArray name = TandeloService::instanceName(self).toUtf8();
    const QByteArray type = AvahiServiceBackend::serviceType.toUtf8();
    struct Announced {
        const char* tag;
    };
    auto groupState = [](AvahiEntryGroup*, AvahiEntryGroupState state, void* data) {
        if (state == AVAHI_ENTRY_GROUP_ESTABLISHED)
            std::printf("%s\n", static_cast<Announced*>(data)->tag);
        else if (state == AVAHI_ENTRY_GROUP_COLLISION || state == AVAHI_ENTRY_GROUP_FAILURE)
            std::printf("error %s not announced\n", static_cast<Announced*>(data)->tag);
        std::fflush(stdout);
    };
    Announced v6{"v6"};
    Announced v4{"v4"};
    std::vector<AvahiEntryGroup*> groups;
    auto announce = [&](AvahiProtocol protocol, Announced* tag) {
        AvahiEntryGroup* group = avahi_entry_group_new(client, groupState, tag);
        AvahiStringList* list = encodeTxt(TandeloService::toTxt(self));
        const bool done = group
            && avahi_entry_group_add_service_strlst(group, AVAHI_IF_UNSPEC, protocol, AvahiPublishFlags(0),
                                                    name.constData(), type.constData(), nullptr, nullptr,
                                                    uint16_t(port), list)
                   >= 0
            && avahi_entry_group_commit(group) >= 0;
        avahi_string_list_free(list);
        if (group)
            groups.push_back(group);
        if (!done) {
            std::printf("error %s\n", avahi_strerror(avahi_client_errno(client)));
            std::fflush(stdout);
        }
    };
    announce(AVAHI_PROTO_INET6, &v6);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            QCoreApplication::quit();
        else if (QByteArray(buffer, int(n)).contains("v4"))
            announce(AVAHI_PROTO_INET, &v4);
    });
    QCoreApplication::exec();
    for (AvahiEntryGroup* group : groups)
        avahi_entry_group_free(group);
    avahi_client_free(client);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "flood")
        return flood(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    if (argc == 3 && QByteArray(argv[1]) == "bare")
        return bare(QByteArray(argv[2]));
    if (argc == 5 && QByteArray(argv[1]) == "split")
        return split(descriptor(QChar::fromLatin1(argv[2][0]), QString::fromUtf8(argv[3])),
                     QByteArray(argv[4]).toInt());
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
