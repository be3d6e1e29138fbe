#pragma once

#include "data/avahi_poll.h"
#include "net/discovery_base.h"
#include "protocol/device.h"
#include "protocol/service_record.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>

namespace tandelo {

// A failure of the multicast DNS service (no daemon, a name collision, a refused request).
class MdnsException : public std::runtime_error {
public:
    explicit MdnsException(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }
    QString toString() const { return message_; }

private:
    QString message_;
};

// A received TXT record, as Avahi's resolver gives it (first entry first), as a map: at most
// its first 32 entries, in the record's order; an
// entry without a value or with a value over 255 bytes is skipped; values are UTF-8 with
// malformed sequences replaced; of a key given twice the first counts.
QMap<QString, QString> decodeTxt(const AvahiStringList* entries);

// The system's multicast DNS service (avahi-daemon over D-Bus) driven from the Qt event loop:
// announces one service and browses "_tandelo._tcp" on every interface and protocol, resolving
// each found instance to its IPv4 and IPv6 addresses. Addresses are gathered per instance name
// across interfaces and protocols; serviceDown comes when the last record of a name is gone,
// and just before a known name is reported up with a changed TXT record.
class AvahiServiceBackend : public QObject {
    Q_OBJECT
public:
    static inline const QString serviceType = QStringLiteral("_tandelo._tcp");
    static constexpr std::chrono::milliseconds registrationTimeout{15'000};

    explicit AvahiServiceBackend(QObject* parent = nullptr);
    ~AvahiServiceBackend() override;

    // Registers the service and waits until it is established; a name collision or any other
    // failure is thrown.
    QCoro::Task<void> announce(QString instanceName, int port, TxtRecord txt);
    void unannounce();
    // Starts browsing; the found services are reported through the signals.
    void browse();
    void stopBrowsing();
    bool isBrowsing() const { return browser_ != nullptr; }
    // Withdraws the announcement, stops browsing and lets go of the daemon. Call it while the
    // event loop still runs: freeing the client releases watches through it.
    void close();
    bool isAnnounced() const { return group_ != nullptr; }

Q_SIGNALS:
    void serviceUp(const QList<QHostAddress>& addresses, const QString& name, int port,
                   const QMap<QString, QString>& record);
    void serviceDown(const QString& name);

private:
    struct Instance;
    struct Resolver;

    void ensureClient();
    void dropClient();
    void report(const QString& name);
    void removeInstance(int interface, int protocol, const QString& name);

    static void clientCallback(AvahiClient* client, AvahiClientState state, void* userdata);
    static void groupCallback(AvahiEntryGroup* group, AvahiEntryGroupState state, void* userdata);
    static void browseCallback(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                               AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                               AvahiLookupResultFlags flags, void* userdata);
    static void resolveCallback(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol protocol,
                                AvahiResolverEvent event, const char* name, const char* type, const char* domain,
                                const char* host, const AvahiAddress* address, uint16_t port, AvahiStringList* txt,
                                AvahiLookupResultFlags flags, void* userdata);

    QtAvahiPoll poll_;
    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
    AvahiServiceBrowser* browser_ = nullptr;
    struct GroupWait;
    std::shared_ptr<GroupWait> groupWait_;
    // Found instances by name, then by (interface, protocol).
    QHash<QString, QHash<QPair<int, int>, std::shared_ptr<Instance>>> instances_;
    // The record last reported up under each name.
    QHash<QString, QMap<QString, QString>> reported_;
};

// The multicast DNS backend of discovery: announces this device with its TXT record under
// "td-" and its id, and feeds the devices it finds into the discovery base.
class MdnsDiscoveryService final : public BaseDiscoveryService {
    Q_OBJECT
public:
    MdnsDiscoveryService(DeviceDescriptor self, int port, QString ownId, DiscoveryOptions options = {},
                         QObject* parent = nullptr);
    ~MdnsDiscoveryService() override;

    // Announces the device anew with a new descriptor: discovery stops (the old announcement
    // goes, the table is cleared) and starts again with the new record.
    QCoro::Task<void> updateSelf(DeviceDescriptor descriptor);
    const DeviceDescriptor& self() const { return self_; }
    int port() const { return port_; }

protected:
    QCoro::Task<void> startBackend() override;
    QCoro::Task<void> stopBackend() override;
    QCoro::Task<void> refreshBackend() override;

private:
    DeviceDescriptor self_;
    int port_;
    AvahiServiceBackend backend_;
};

} // namespace tandelo
