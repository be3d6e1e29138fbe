#include "data/mdns_discovery_service.h"

#include "data/logging.h"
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


} // namespace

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
    bool answered = false; // found or failed at least once
    bool failed = false;   // its last answer was a failure (no answer in time, most often)
};

struct AvahiServiceBackend::Instance {
    AvahiServiceBackend* owner = nullptr;
    QString name;
    QByteArray type;
    QByteArray domain;
    Resolver v4;
    Resolver v6;
    int port = 0;
    QMap<QString, QString> record;
    qint64 resolvedAt = 0; // order of resolution, newest wins for port and record

    ~Instance()
    {
        for (Resolver* r : {&v4, &v6}) {
            if (r->handle) {
                avahi_service_resolver_free(r->handle);
                --owner->resolvers_;
            }
        }
    }
};

struct AvahiServiceBackend::GroupWait {
    Completion<std::optional<QString>> done;
};

AvahiServiceBackend::AvahiServiceBackend(QObject* parent) : QObject(parent), retry_(new QTimer(this))
{
    retry_->setSingleShot(true);
    connect(retry_, &QTimer::timeout, this, [this] { drain(); });
}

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

void AvahiServiceBackend::forgetFound()
{
    instances_.clear();
    reported_.clear();
    pending_.clear();
    released_.clear();
    addressless_.clear();
    taken_.clear();
    retries_.clear();
    retrying_.clear();
    ++epoch_;
    retry_->stop();
}

void AvahiServiceBackend::dropClient()
{
    forgetFound();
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
    const QStringList names = self->reported_.keys();
    self->forgetFound();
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
    forgetFound();
    if (AvahiServiceBrowser* browser = std::exchange(browser_, nullptr))
        avahi_service_browser_free(browser);
}

void AvahiServiceBackend::browseCallback(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                                         AvahiBrowserEvent event, const char* name, const char* type,
                                         const char* domain, AvahiLookupResultFlags, void* userdata)
{
    auto* self = static_cast<AvahiServiceBackend*>(userdata);
    if (browser != self->browser_)
        return;
    if (event == AVAHI_BROWSER_FAILURE) {
        qCWarning(lcData) << "multicast DNS: browsing failed:" << clientError(self->client_);
        return;
    }
    if (!name || !*name)
        return;
    const QString instanceName = QString::fromUtf8(name);
    if (event == AVAHI_BROWSER_REMOVE) {
        self->removeInstance(interface, protocol, instanceName);
        return;
    }
    if (event == AVAHI_BROWSER_NEW)
        self->found({instanceName, interface, protocol, QByteArray(type), QByteArray(domain)});
}

void AvahiServiceBackend::found(Found found)
{
    const Place place(found.interface, found.protocol);
    if (const auto released = released_.find(found.name); released != released_.end()) {
        // A name let go because the places known then gave only addresses nobody can use (an
        // IPv6 place with a link-local address, resolved before the IPv4 place was seen) is
        // resolved again at a place it did not have then.
        if (released->contains(place) || !addressless_.contains(found.name)) {
            released->insert(place);
            return;
        }
        released_.erase(released);
        addressless_.remove(found.name);
    }
    if (instances_.contains(found.name)) {
        addPlace(std::move(found));
        return;
    }
    pending_.push_back(std::move(found));
    if (qsizetype(pending_.size()) > maxPendingNames)
        pending_.pop_front();
    drain();
}

void AvahiServiceBackend::addPlace(Found found)
{
    const auto followed = instances_.constFind(found.name);
    if (followed == instances_.cend() || followed->contains(Place(found.interface, found.protocol))
        || followed->size() >= maxPlacesPerName || resolvers_ + 2 > maxResolvers)
        return;
    if (!resolve(found)) {
        // Most likely the daemon's limit of objects per client: try again in a while.
        pending_.push_front(std::move(found));
        retry_->start(1000);
    }
}

void AvahiServiceBackend::drainLater()
{
    if (drainQueued_)
        return;
    drainQueued_ = true;
    QTimer::singleShot(0, this, [this] { drain(); });
}

void AvahiServiceBackend::drain()
{
    drainQueued_ = false;
    while ((!pending_.empty() || !retrying_.empty()) && client_ && browser_ && !retry_->isActive()) {
        // Names found anew go first: names that are tried again must not hold back a device
        // that has just come.
        std::deque<Found>& queue = pending_.empty() ? retrying_ : pending_;
        Found next = std::move(queue.front());
        queue.pop_front();
        if (const auto released = released_.find(next.name); released != released_.end()) {
            released->insert(Place(next.interface, next.protocol));
            continue;
        }
        if (instances_.contains(next.name)) {
            addPlace(std::move(next));
            continue;
        }
        const qsizetype resolving = instances_.size() - taken_.size();
        if (resolving >= maxResolvingNames || instances_.size() >= maxNames || resolvers_ + 2 > maxResolvers) {
            queue.push_front(std::move(next));
            return; // a slot frees when a name is taken, goes or is let go
        }
        // The name's other places that are already known are resolved with it.
        std::vector<Found> others;
        for (std::deque<Found>* waiting : {&pending_, &retrying_}) {
            std::erase_if(*waiting, [&](Found& f) {
                if (f.name != next.name)
                    return false;
                others.push_back(std::move(f));
                return true;
            });
        }
        if (!resolve(next)) {
            queue.push_front(std::move(next));
            for (Found& other : others)
                queue.push_front(std::move(other));
            retry_->start(1000);
            return;
        }
        for (Found& other : others)
            addPlace(std::move(other));
    }
}

bool AvahiServiceBackend::resolve(const Found& found)
{
    auto instance = std::make_shared<Instance>();
    instance->owner = this;
    instance->name = found.name;
    instance->type = found.type;
    instance->domain = found.domain;
    const QByteArray name = found.name.toUtf8();
    // The daemon answers address lookups over IPv6 with IPv6 addresses only (it publishes no A
    // record there by default), and over IPv4 with both: an IPv4 lookup at an IPv6 place would
    // only wait for its time-out.
    std::vector<std::pair<Resolver*, AvahiProtocol>> lookups{{&instance->v6, AVAHI_PROTO_INET6}};
    if (found.protocol == AVAHI_PROTO_INET)
        lookups.insert(lookups.begin(), {&instance->v4, AVAHI_PROTO_INET});
    // Kept open: the resolvers report again whenever the service's data changes.
    for (auto [slot, family] : lookups) {
        slot->owner = this;
        slot->instance = instance;
        slot->handle = avahi_service_resolver_new(client_, found.interface, found.protocol, name.constData(),
                                                  found.type.constData(), found.domain.constData(), family,
                                                  AvahiLookupFlags(0), resolveCallback, slot);
        if (!slot->handle) {
            qCWarning(lcData) << "multicast DNS: cannot resolve" << found.name << ":" << clientError(client_);
            return false; // frees the other resolver with the instance
        }
        ++resolvers_;
    }
    instances_[found.name].insert(Place(found.interface, found.protocol), instance);
    return true;
}

void AvahiServiceBackend::keep(const QString& name)
{
    if (instances_.contains(name)) {
        taken_.insert(name);
        retries_.remove(name);
    }
}

void AvahiServiceBackend::release(const QString& name)
{
    const auto it = instances_.find(name);
    if (it == instances_.end())
        return;
    QSet<Place> places;
    for (auto place = it->keyBegin(); place != it->keyEnd(); ++place)
        places.insert(*place);
    instances_.erase(it);
    reported_.remove(name);
    taken_.remove(name);
    // Remembered until the network drops the name, within the same bound as the queue; past it a
    // name that shows up again is resolved again, which costs time but no memory.
    if (released_.size() < maxPendingNames)
        released_.insert(name, places);
    drainLater();
}

void AvahiServiceBackend::settle(const QString& name)
{
    // A name that was never taken and whose resolvers have all answered without an address the
    // table could use is let go rather than holding a slot.
    const auto it = instances_.constFind(name);
    if (it == instances_.cend() || taken_.contains(name))
        return;
    QList<QHostAddress> addresses;
    bool failed = false;
    QByteArray type;
    QByteArray domain;
    for (const auto& instance : *it) {
        type = instance->type;
        domain = instance->domain;
        for (const Resolver* r : {&instance->v4, &instance->v6}) {
            if (r->handle && !r->answered)
                return;
            if (r->address)
                addresses.append(*r->address);
            failed = failed || r->failed;
        }
    }
    if (BaseDiscoveryService::pickAddress(addresses))
        return;
    release(name);
    // No address at all and a failure: the answer may only have been late or lost.
    if (addresses.isEmpty() && failed)
        retryLater(name, type, domain);
    else if (!addresses.isEmpty() && released_.contains(name))
        addressless_.insert(name);
}

void AvahiServiceBackend::retryLater(const QString& name, const QByteArray& type, const QByteArray& domain)
{
    auto it = retries_.find(name);
    if (it == retries_.end()) {
        if (retries_.size() >= maxPendingNames)
            return;
        it = retries_.insert(name, Retry{0, type, domain});
    }
    if (it->attempts >= maxResolveRetries)
        return; // let go until it leaves the network and comes back
    auto delay = firstRetryDelay;
    for (int i = 0; i < it->attempts; ++i)
        delay *= 3;
    ++it->attempts;
    QTimer::singleShot(delay, this, [this, name, epoch = epoch_] {
        if (epoch == epoch_)
            retryNow(name);
    });
}

void AvahiServiceBackend::retryNow(const QString& name)
{
    const auto released = released_.find(name);
    const auto retry = retries_.constFind(name);
    // Gone from the network meanwhile, or found anew and followed.
    if (released == released_.end() || retry == retries_.cend())
        return;
    for (const Place& place : *released)
        retrying_.push_back({name, place.first, place.second, retry->type, retry->domain});
    released_.erase(released);
    drain();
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
    slot->answered = true;
    slot->failed = event != AVAHI_RESOLVER_FOUND;
    if (event != AVAHI_RESOLVER_FOUND) {
        // No address of this family (yet); the other resolver may still find one.
        slot->address.reset();
        self->settle(instance->name);
        return;
    }
    static qint64 order = 0;
    slot->address = hostAddress(address, interface);
    instance->port = port;
    instance->record = decodeTxt(txt);
    instance->resolvedAt = ++order;
    const QString name = instance->name;
    self->report(name);
    self->settle(name);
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
    const Place place(interface, protocol);
    if (const auto released = released_.find(name); released != released_.end()) {
        released->remove(place);
        if (released->isEmpty()) {
            released_.erase(released);
            retries_.remove(name);
            addressless_.remove(name);
        }
        return;
    }
    for (std::deque<Found>* waiting : {&pending_, &retrying_})
        std::erase_if(*waiting,
                      [&](const Found& f) { return f.name == name && Place(f.interface, f.protocol) == place; });
    auto it = instances_.find(name);
    if (it == instances_.end()) {
        const auto waiting = [&](const Found& f) { return f.name == name; };
        if (std::none_of(pending_.begin(), pending_.end(), waiting)
            && std::none_of(retrying_.begin(), retrying_.end(), waiting))
            retries_.remove(name);
        return;
    }
    it->remove(place);
    if (it->isEmpty()) {
        instances_.erase(it);
        taken_.remove(name);
        retries_.remove(name);
        drainLater();
        if (reported_.remove(name))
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
                   const QMap<QString, QString>& record) {
                // What the table does not take although it has a usable address (a record it
                // cannot read, a full table, this device) is not followed further. Without one,
                // the other resolver may still bring it.
                if (reportUp(addresses, name, port, record))
                    backend_.keep(name);
                else if (pickAddress(addresses))
                    backend_.release(name);
            });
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
