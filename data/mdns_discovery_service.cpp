#include "data/mdns_discovery_service.h"

#include "engine/completion.h"

#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>

#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

namespace tandelo {

namespace {

constexpr int maxTxtEntries = 32;
constexpr int maxTxtValueBytes = 255;

QString avahiError(int code)
{
    return QString::fromUtf8(avahi_strerror(code));
}

QString clientError(AvahiClient* client)
{
    return avahiError(avahi_client_errno(client));
}

std::optional<QHostAddress> hostAddress(const AvahiAddress* address, AvahiIfIndex interface)
{
    if (!address)
        return std::nullopt;
    if (address->proto == AVAHI_PROTO_INET) {
        // Avahi keeps the address in network byte order.
        const auto* bytes = reinterpret_cast<const quint8*>(&address->data.ipv4.address);
        return QHostAddress(quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8
                            | quint32(bytes[3]));
    }
    if (address->proto == AVAHI_PROTO_INET6) {
        QHostAddress result(address->data.ipv6.address);
        // A link-local address is only usable on its interface.
        if (result.isLinkLocal())
            result.setScopeId(QString::number(interface));
        return result;
    }
    return std::nullopt;
}

AvahiStringList* encodeTxt(const TxtRecord& txt)
{
    AvahiStringList* list = nullptr;
    for (const auto& [key, value] : txt) {
        const QByteArray k = key.toUtf8();
        const QByteArray v = value.toUtf8();
        list = avahi_string_list_add_pair_arbitrary(list, k.constData(),
                                                    reinterpret_cast<const uint8_t*>(v.constData()), size_t(v.size()));
    }
    return list;
}

} // namespace

QMap<QString, QString> decodeTxt(const AvahiStringList* entries)
{
    QMap<QString, QString> map;
    if (!entries)
        return map;
    // A received record comes from the resolver in its wire order, first entry first (unlike
    // a list built locally with avahi_string_list_add, which links newest first).
    int taken = 0;
    for (const AvahiStringList* item = entries; item && taken < maxTxtEntries; item = item->next) {
        ++taken;
        char* key = nullptr;
        char* value = nullptr;
        size_t size = 0;
        if (avahi_string_list_get_pair(const_cast<AvahiStringList*>(item), &key, &value, &size) != 0)
            continue;
        if (value && size <= size_t(maxTxtValueBytes)) {
            const QString name = QString::fromUtf8(key);
            if (!map.contains(name))
                map.insert(name, QString::fromUtf8(value, qsizetype(size)));
        }
        avahi_free(key);
        avahi_free(value);
    }
    return map;
}

// One found instance: a name on one interface and protocol, resolved to an IPv4 and an IPv6
// address by one resolver each.
struct AvahiServiceBackend::Resolver {
    AvahiServiceBackend* owner;
    std::weak_ptr<Instance> instance;
    AvahiServiceResolver* handle = nullptr;
    std::optional<QHostAddress> address;
};

struct AvahiServiceBackend::Instance {
    QString name;
    Resolver v4;
    Resolver v6;
    int port = 0;
    QMap<QString, QString> record;
    qint64 resolvedAt = 0; // order of resolution, newest wins for port and record

    ~Instance()
    {
        if (v4.handle)
            avahi_service_resolver_free(v4.handle);
        if (v6.handle)
            avahi_service_resolver_free(v6.handle);
    }
};

struct AvahiServiceBackend::GroupWait {
    Completion<std::optional<QString>> done;
};

AvahiServiceBackend::AvahiServiceBackend(QObject* parent) : QObject(parent) {}

AvahiServiceBackend::~AvahiServiceBackend()
{
    dropClient();
}

void AvahiServiceBackend::ensureClient()
{
    if (client_ && avahi_client_get_state(client_) != AVAHI_CLIENT_FAILURE)
        return;
    dropClient();
    int error = 0;
    client_ = avahi_client_new(poll_.poll(), AvahiClientFlags(0), clientCallback, this, &error);
    if (!client_)
        throw MdnsException(QStringLiteral("Multicast DNS is unavailable: %1").arg(avahiError(error)));
}

void AvahiServiceBackend::dropClient()
{
    instances_.clear();
    reported_.clear();
    browser_ = nullptr;
    group_ = nullptr;
    if (groupWait_)
        std::exchange(groupWait_, {})->done.complete(QStringLiteral("Multicast DNS service went away."));
    if (client_)
        avahi_client_free(std::exchange(client_, nullptr)); // frees its groups, browsers, resolvers
}

void AvahiServiceBackend::close()
{
    stopBrowsing();
    unannounce();
    dropClient();
}

void AvahiServiceBackend::clientCallback(AvahiClient* client, AvahiClientState state, void* userdata)
{
    auto* self = static_cast<AvahiServiceBackend*>(userdata);
    // Called once from inside avahi_client_new, before client_ is set.
    if (state != AVAHI_CLIENT_FAILURE || self->client_ != client)
        return;
    // The daemon went away: what it had found can no longer be followed.
    const QStringList names = self->instances_.keys();
    self->instances_.clear();
    self->reported_.clear();
    self->browser_ = nullptr;
    self->group_ = nullptr;
    if (self->groupWait_)
        std::exchange(self->groupWait_, {})
            ->done.complete(QStringLiteral("Multicast DNS failed: %1").arg(clientError(client)));
    QPointer<AvahiServiceBackend> guard(self);
    for (const QString& name : names) {
        if (!guard)
            return;
        Q_EMIT self->serviceDown(name);
    }
}

QCoro::Task<void> AvahiServiceBackend::announce(QString instanceName, int port, TxtRecord txt)
{
    unannounce();
    ensureClient();
    AvahiEntryGroup* group = avahi_entry_group_new(client_, groupCallback, this);
    if (!group)
        throw MdnsException(QStringLiteral("Cannot announce the service: %1").arg(clientError(client_)));
    group_ = group;
    AvahiStringList* list = encodeTxt(txt);
    const QByteArray name = instanceName.toUtf8();
    const QByteArray type = serviceType.toUtf8();
    int rc = avahi_entry_group_add_service_strlst(group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                  name.constData(), type.constData(), nullptr, nullptr, uint16_t(port),
                                                  list);
    avahi_string_list_free(list);
    if (rc == 0)
        rc = avahi_entry_group_commit(group);
    if (rc != 0) {
        unannounce();
        throw MdnsException(QStringLiteral("Cannot announce the service: %1").arg(avahiError(rc)));
    }

    auto wait = std::make_shared<GroupWait>();
    groupWait_ = wait;
    QTimer::singleShot(registrationTimeout, this,
                       [wait] { wait->done.complete(QStringLiteral("Announcing the service timed out.")); });
    QPointer<AvahiServiceBackend> guard(this);
    const std::optional<QString> failure = co_await wait->done;
    if (!guard)
        throw MdnsException(failure.value_or(QStringLiteral("Multicast DNS service went away.")));
    if (groupWait_ == wait)
        groupWait_.reset();
    if (failure) {
        // Withdraw only our own announcement: a later announce may have replaced it meanwhile.
        if (group_ == group)
            unannounce();
        throw MdnsException(*failure);
    }
}

void AvahiServiceBackend::unannounce()
{
    if (groupWait_)
        std::exchange(groupWait_, {})->done.complete(QStringLiteral("The announcement was withdrawn."));
    if (AvahiEntryGroup* group = std::exchange(group_, nullptr))
        avahi_entry_group_free(group);
}

void AvahiServiceBackend::groupCallback(AvahiEntryGroup* group, AvahiEntryGroupState state, void* userdata)
{
    auto* self = static_cast<AvahiServiceBackend*>(userdata);
    if (self->group_ && self->group_ != group)
        return;
    if (!self->groupWait_)
        return;
    switch (state) {
    case AVAHI_ENTRY_GROUP_ESTABLISHED:
        std::exchange(self->groupWait_, {})->done.complete(std::nullopt);
        break;
    case AVAHI_ENTRY_GROUP_COLLISION:
        std::exchange(self->groupWait_, {})
            ->done.complete(QStringLiteral("Another device on the network already uses this service name."));
        break;
    case AVAHI_ENTRY_GROUP_FAILURE:
        std::exchange(self->groupWait_, {})
            ->done.complete(QStringLiteral("Announcing the service failed: %1")
                                .arg(avahiError(avahi_client_errno(avahi_entry_group_get_client(group)))));
        break;
    default:
        break;
    }
}

void AvahiServiceBackend::browse()
{
    if (browser_)
        return;
    ensureClient();
    const QByteArray type = serviceType.toUtf8();
    browser_ = avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, type.constData(), nullptr,
                                         AvahiLookupFlags(0), browseCallback, this);
    if (!browser_)
        throw MdnsException(QStringLiteral("Cannot browse for devices: %1").arg(clientError(client_)));
}

void AvahiServiceBackend::stopBrowsing()
{
    instances_.clear();
    reported_.clear();
    if (AvahiServiceBrowser* browser = std::exchange(browser_, nullptr))
        avahi_service_browser_free(browser);
}

void AvahiServiceBackend::browseCallback(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                                         AvahiBrowserEvent event, const char* name, const char* type,
                                         const char* domain, AvahiLookupResultFlags, void* userdata)
{
    auto* self = static_cast<AvahiServiceBackend*>(userdata);
    if (browser != self->browser_ || !name || !*name)
        return;
    const QString instanceName = QString::fromUtf8(name);
    const QPair<int, int> where(interface, protocol);
    if (event == AVAHI_BROWSER_REMOVE) {
        self->removeInstance(interface, protocol, instanceName);
        return;
    }
    if (event != AVAHI_BROWSER_NEW)
        return;
    auto& byWhere = self->instances_[instanceName];
    if (byWhere.contains(where))
        return;
    auto instance = std::make_shared<Instance>();
    instance->name = instanceName;
    instance->v4.owner = self;
    instance->v4.instance = instance;
    instance->v6.owner = self;
    instance->v6.instance = instance;
    byWhere.insert(where, instance);
    // Kept open: the resolvers report again whenever the service's data changes.
    instance->v4.handle =
        avahi_service_resolver_new(self->client_, interface, protocol, name, type, domain, AVAHI_PROTO_INET,
                                   AvahiLookupFlags(0), resolveCallback, &instance->v4);
    instance->v6.handle =
        avahi_service_resolver_new(self->client_, interface, protocol, name, type, domain, AVAHI_PROTO_INET6,
                                   AvahiLookupFlags(0), resolveCallback, &instance->v6);
}

void AvahiServiceBackend::resolveCallback(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol,
                                          AvahiResolverEvent event, const char*, const char*, const char*, const char*,
                                          const AvahiAddress* address, uint16_t port, AvahiStringList* txt,
                                          AvahiLookupResultFlags, void* userdata)
{
    auto* slot = static_cast<Resolver*>(userdata);
    auto instance = slot->instance.lock();
    if (!instance || slot->handle != resolver)
        return;
    AvahiServiceBackend* self = slot->owner;
    if (event != AVAHI_RESOLVER_FOUND) {
        // No address of this family (yet); the other resolver may still find one.
        slot->address.reset();
        return;
    }
    static qint64 order = 0;
    slot->address = hostAddress(address, interface);
    instance->port = port;
    instance->record = decodeTxt(txt);
    instance->resolvedAt = ++order;
    self->report(instance->name);
}

void AvahiServiceBackend::report(const QString& name)
{
    const auto it = instances_.constFind(name);
    if (it == instances_.constEnd())
        return;
    QList<QHostAddress> addresses;
    std::shared_ptr<Instance> newest;
    for (const auto& instance : *it) {
        for (const Resolver* r : {&instance->v4, &instance->v6}) {
            if (r->address && !addresses.contains(*r->address))
                addresses.append(*r->address);
        }
        if (instance->resolvedAt && (!newest || instance->resolvedAt > newest->resolvedAt))
            newest = instance;
    }
    // Not resolved yet: nothing to report until an address and a port are known.
    if (!newest || addresses.isEmpty() || newest->port == 0)
        return;
    // A device that re-announces itself quickly (a new name) may never be seen lost: a new
    // record under a known name counts as the old one gone and a new one found.
    const auto previous = reported_.constFind(name);
    const bool replaced = previous != reported_.constEnd() && *previous != newest->record;
    reported_.insert(name, newest->record);
    QPointer<AvahiServiceBackend> guard(this);
    if (replaced)
        Q_EMIT serviceDown(name);
    if (guard)
        Q_EMIT serviceUp(addresses, name, newest->port, newest->record);
}

void AvahiServiceBackend::removeInstance(int interface, int protocol, const QString& name)
{
    auto it = instances_.find(name);
    if (it == instances_.end())
        return;
    it->remove(QPair<int, int>(interface, protocol));
    if (it->isEmpty()) {
        instances_.erase(it);
        reported_.remove(name);
        Q_EMIT serviceDown(name);
        return;
    }
    report(name);
}

MdnsDiscoveryService::MdnsDiscoveryService(DeviceDescriptor self, int port, QString ownId, DiscoveryOptions options,
                                           QObject* parent)
    : BaseDiscoveryService(std::move(ownId), std::move(options), parent), self_(std::move(self)), port_(port)
{
    connect(&backend_, &AvahiServiceBackend::serviceUp, this,
            [this](const QList<QHostAddress>& addresses, const QString& name, int port,
                   const QMap<QString, QString>& record) { reportUp(addresses, name, port, record); });
    connect(&backend_, &AvahiServiceBackend::serviceDown, this, [this](const QString& name) { reportDown(name); });
}

MdnsDiscoveryService::~MdnsDiscoveryService() = default;

QCoro::Task<void> MdnsDiscoveryService::startBackend()
{
    co_await backend_.announce(TandeloService::instanceName(self_), port_, TandeloService::toTxt(self_));
    backend_.browse();
}

QCoro::Task<void> MdnsDiscoveryService::stopBackend()
{
    // Nothing of the daemon is kept between runs, so a stop at the end of the program leaves
    // nothing to free after the event loop.
    backend_.close();
    co_return;
}

QCoro::Task<void> MdnsDiscoveryService::refreshBackend()
{
    if (!backend_.isBrowsing())
        co_return;
    backend_.stopBrowsing();
    backend_.browse();
}

QCoro::Task<void> MdnsDiscoveryService::updateSelf(DeviceDescriptor descriptor)
{
    co_await stop();
    self_ = std::move(descriptor);
    co_await start();
}

} // namespace tandelo
