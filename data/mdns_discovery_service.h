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
#include <QSet>
#include <QString>
#include <QTimer>
#include <QCoro/QCoroTask>

#include <chrono>
#include <deque>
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

// A record to announce as Avahi takes it, entries in the record's order; the caller frees it.
AvahiStringList* encodeTxt(const TxtRecord& txt);

// The system's multicast DNS service (avahi-daemon over D-Bus) driven from the Qt event loop:
// announces one service and browses "_tandelo._tcp" on every interface and protocol, resolving
// each found instance to its IPv4 and IPv6 addresses. Addresses are gathered per instance name
// across interfaces and protocols; serviceDown comes when the last record of a name is gone,
// and just before a known name is reported up with a changed TXT record.
//
// Anyone on the network can announce names, and the daemon serves each client a limited number
// of objects (1024 by default), so resolvers are bounded: at most `maxResolvingNames` names are
// resolved at once and at most `maxNames` followed in all, with at most `maxResolvers` resolvers;
// the others wait in a queue of at most `maxPendingNames`, the oldest going first when it is
// full. A name the caller has no use for is let go with release(), and so is one whose resolvers
// all answered without a usable address: its resolvers are freed and it is not resolved again
// until it has gone from the network and come back. A name none of whose resolvers got an answer
// in time (a busy daemon, a lost datagram) is let go too, but resolved again a few times, later
// each time, while the network still lists it; names found anew go before these. A name the
// caller took (keep()) is followed until it goes.
class AvahiServiceBackend : public QObject {
    Q_OBJECT
public:
    static inline const QString serviceType = QStringLiteral("_tandelo._tcp");
    static constexpr std::chrono::milliseconds registrationTimeout{15'000};
    static constexpr int maxResolvingNames = 16;
    static constexpr int maxNames = BaseDiscoveryService::tableLimit + maxResolvingNames;
    static constexpr int maxResolvers = 768;
    static constexpr int maxPendingNames = 4096;
    static constexpr int maxPlacesPerName = 4; // (interface, protocol) pairs resolved per name
    // Resolutions again of a name that got no answer: after 5 s, then 3 times longer each time.
    static constexpr int maxResolveRetries = 4;
    static constexpr std::chrono::milliseconds firstRetryDelay{5'000};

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

    // Frees the resolvers of `name` (reported up and of no use to the caller); the name is not
    // resolved again until it has gone from the network.
    void release(const QString& name);
    // Marks `name` (reported up) as taken by the caller: it is followed until it goes.
    void keep(const QString& name);

    // Names followed with resolvers, names waiting for them, names let go, and open resolvers.
    qsizetype followedNames() const { return instances_.size(); }
    qsizetype pendingNames() const { return qsizetype(pending_.size() + retrying_.size()); }
    qsizetype releasedNames() const { return released_.size(); }
    int openResolvers() const { return resolvers_; }

Q_SIGNALS:
    void serviceUp(const QList<QHostAddress>& addresses, const QString& name, int port,
                   const QMap<QString, QString>& record);
    void serviceDown(const QString& name);

private:
    struct Instance;
    struct Resolver;

    // A name found at one (interface, protocol), waiting for resolvers.
    struct Found {
        QString name;
        int interface;
        int protocol;
        QByteArray type;
        QByteArray domain;
    };
    using Place = QPair<int, int>;

    void ensureClient();
    void dropClient();
    void forgetFound();
    void report(const QString& name);
    void removeInstance(int interface, int protocol, const QString& name);
    void found(Found found);
    void addPlace(Found found);
    bool resolve(const Found& found);
    void drainLater();
    void drain();
    void settle(const QString& name);
    void retryLater(const QString& name, const QByteArray& type, const QByteArray& domain);
    void retryNow(const QString& name);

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
    // Found instances with open resolvers by name, then by (interface, protocol).
    QHash<QString, QHash<Place, std::shared_ptr<Instance>>> instances_;
    // The record last reported up under each name.
    QHash<QString, QMap<QString, QString>> reported_;
    // Found, waiting for resolvers, oldest first.
    std::deque<Found> pending_;
    // Let go, with the places where the network still has them.
    QHash<QString, QSet<Place>> released_;
    // Of those, the ones let go because their places gave only addresses nobody can use.
    QSet<QString> addressless_;
    // Let go without an answer and to be resolved again: how often so far, and what to look up.
    struct Retry {
        int attempts = 0;
        QByteArray type;
        QByteArray domain;
    };
    QHash<QString, Retry> retries_;
    // Such names whose time has come, taken when nothing found anew is waiting.
    std::deque<Found> retrying_;
    quint64 epoch_ = 0; // counts the times everything found was forgotten
    // Followed names the caller took; the others are still being resolved.
    QSet<QString> taken_;
    int resolvers_ = 0;
    bool drainQueued_ = false;
    QTimer* retry_ = nullptr; // after a resolver could not be made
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
    const AvahiServiceBackend& backend() const { return backend_; }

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
