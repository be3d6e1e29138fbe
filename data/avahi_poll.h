#pragma once

#include <avahi-common/watch.h>

#include <memory>

namespace tandelo {

// Drives Avahi's client library from the Qt event loop: its file watches become socket
// notifiers and its timeouts single-shot timers. Lives on the thread of the event loop; every
// Avahi object made with poll() must be freed before this is destroyed.
class QtAvahiPoll {
public:
    QtAvahiPoll();
    ~QtAvahiPoll();
    QtAvahiPoll(const QtAvahiPoll&) = delete;
    QtAvahiPoll& operator=(const QtAvahiPoll&) = delete;

    const AvahiPoll* poll() const { return &api_; }

private:
    AvahiPoll api_;
};

} // namespace tandelo
