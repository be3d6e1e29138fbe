/*
 * Browses for service types through the Avahi client and keeps a table of what is currently
 * announced. browse() starts a browser for a type, browseCallback() adds or removes entries and
 * starts a resolver for each new one, and resolveCallback() fills in host and port. services()
 * reads only the resolved entries. Avahi holds raw pointers to the browser object and its entries,
 * so resolvers must be freed before the entries they point to.
 */
#include "data/nas/nas_discovery.h"

#include "data/mdns_discovery_service.h"

#include <avahi-common/error.h>

#include <algorithm>

namespace tandelo {

// One announcement as seen on one interface and one IP protocol. The resolver gets a raw pointer
// to this as its user data; `owner` leads from there back to the shared order counter.
struct NasServiceBrowser::Entry {
    NasServiceBrowser* owner = nullptr;
    QString type;
    QString name;
    AvahiServiceResolver* resolver = nullptr;
    std::optional<Service> resolved;
    qint64 order = 0;
};

NasServiceBrowser::~NasServiceBrowser()
{
    stop();
}

void NasServiceBrowser::browse(const QString& type)
{
    // The client is made on first use and shared by the browsers of all types. With no flags set,
    // creation fails when the Avahi daemon is not running, and that surfaces here as an
    // MdnsException.
    if (!client_) {
        int error = 0;
        client_ = avahi_client_new(poll_.poll(), AvahiClientFlags(0), nullptr, nullptr, &error);
        if (!client_)
            throw MdnsException(
                QStringLiteral("Multicast DNS is unavailable: %1").arg(QString::fromUtf8(avahi_strerror(error))));
    }
    if (browsers_.contains(type))
        return;
    const QByteArray name = type.toUtf8();
    AvahiServiceBrowser* browser =
        avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, name.constData(), nullptr,
                                  AvahiLookupFlags(0), browseCallback, this);
    if (!browser)
        throw MdnsException(QStringLiteral("Cannot browse for %1: %2")
                                .arg(type, QString::fromUtf8(avahi_strerror(avahi_client_errno(client_)))));
    // Stored only after success, so a type whose browser failed can be tried again.
    browsers_.insert(type, browser);
}

// A service seen on two interfaces, or over both IPv4 and IPv6, has an entry for each and so is
// listed more than once.
QList<NasServiceBrowser::Service> NasServiceBrowser::services(const QString& type) const
{
    std::vector<const Entry*> found;
    for (const auto& [key, entry] : entries_) {
        if (entry->type == type && entry->resolved)
            found.push_back(entry.get());
    }
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    QList<Service> result;
    for (const Entry* entry : found)
        result.append(*entry->resolved);
    return result;
}

// Children go before the client, because avahi_client_free() also frees the browsers and resolvers
// still attached to it, and freeing them afterwards would be a double free. Everything is left
// empty or null, so a second call does nothing and browse() can start afresh.
void NasServiceBrowser::stop()
{
    for (auto& [key, entry] : entries_) {
        if (entry->resolver)
            avahi_service_resolver_free(std::exchange(entry->resolver, nullptr));
    }
    entries_.clear();
    for (AvahiServiceBrowser* browser : std::as_const(browsers_))
        avahi_service_browser_free(browser);
    browsers_.clear();
    if (client_)
        avahi_client_free(std::exchange(client_, nullptr));
}

void NasServiceBrowser::browseCallback(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                                       AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                                       AvahiLookupResultFlags, void* userdata)
{
    auto* self = static_cast<NasServiceBrowser*>(userdata);
    // Events that concern no single service, such as "all for now", carry no name and end here.
    if (!name || !type)
        return;
    const auto key = std::make_tuple(QString::fromUtf8(type), int(interface), int(protocol), QString::fromUtf8(name));
    if (event == AVAHI_BROWSER_REMOVE) {
        const auto it = self->entries_.find(key);
        if (it != self->entries_.end()) {
            // The resolver goes first: erasing the entry while it is still active would leave it
            // with a dangling pointer.
            if (it->second->resolver)
                avahi_service_resolver_free(it->second->resolver);
            self->entries_.erase(it);
        }
        return;
    }
    if (event != AVAHI_BROWSER_NEW || self->entries_.count(key))
        return;
    auto entry = std::make_shared<Entry>();
    entry->owner = self;
    entry->type = std::get<0>(key);
    entry->name = std::get<3>(key);
    self->entries_.emplace(key, entry);
    // If this gives null, the entry stays in the table unresolved and services() leaves it out.
    entry->resolver = avahi_service_resolver_new(self->client_, interface, protocol, name, type, domain,
                                                 AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), resolveCallback, entry.get());
}

void NasServiceBrowser::resolveCallback(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol,
                                        AvahiResolverEvent event, const char*, const char*, const char*,
                                        const char* host, const AvahiAddress*, uint16_t port, AvahiStringList*,
                                        AvahiLookupResultFlags, void* userdata)
{
    auto* entry = static_cast<Entry*>(userdata);
    // A failed lookup changes nothing, so an earlier result stays valid.
    if (entry->resolver != resolver || event != AVAHI_RESOLVER_FOUND)
        return;
    Service service;
    service.name = entry->name;
    service.host = host ? QString::fromUtf8(host) : QString();
    service.port = int(port);
    // Only the first result sets the position: if A resolves as 1 and B as 2, a later change of
    // A's port updates its data but keeps it ahead of B.
    if (!entry->resolved)
        entry->order = ++entry->owner->order_;
    entry->resolved = service;
}

} // namespace tandelo
