#pragma once

#include "data/avahi_poll.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>

namespace tandelo {

// Browses multicast DNS service types through the system's avahi-daemon, resolving each found
// instance to its host name and port. Must be stopped (or destroyed) while the event loop runs.
class NasServiceBrowser {
public:
    struct Service {
        QString name;
        // The advertised host name, as the resolver gives it.
        QString host;
        std::optional<int> port;
    };

    NasServiceBrowser() = default;
    ~NasServiceBrowser();
    NasServiceBrowser(const NasServiceBrowser&) = delete;
    NasServiceBrowser& operator=(const NasServiceBrowser&) = delete;

    // Starts browsing `type` on every interface; throws MdnsException when it cannot start.
    void browse(const QString& type);
    // The resolved services of `type` found so far, in the order they were found.
    QList<Service> services(const QString& type) const;
    void stop();

private:
    struct Entry;
    static void browseCallback(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                               AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                               AvahiLookupResultFlags flags, void* userdata);
    static void resolveCallback(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol protocol,
                                AvahiResolverEvent event, const char* name, const char* type, const char* domain,
                                const char* host, const AvahiAddress* address, uint16_t port, AvahiStringList* txt,
                                AvahiLookupResultFlags flags, void* userdata);

    QtAvahiPoll poll_;
    AvahiClient* client_ = nullptr;
    QHash<QString, AvahiServiceBrowser*> browsers_;
    // By type, then (interface, protocol, name), in the order found.
    std::map<std::tuple<QString, int, int, QString>, std::shared_ptr<Entry>> entries_;
    qint64 order_ = 0;
};

} // namespace tandelo
