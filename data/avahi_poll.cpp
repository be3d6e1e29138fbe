#include "data/avahi_poll.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/time.h>

#include <utility>

// Avahi declares these as opaque structs for the poll implementation to define.
struct AvahiWatch {
    int fd;
    AvahiWatchEvent wanted;
    AvahiWatchEvent last;
    AvahiWatchCallback callback;
    void* userdata;
    QSocketNotifier* read;
    QSocketNotifier* write;
};

struct AvahiTimeout {
    AvahiTimeoutCallback callback;
    void* userdata;
    QTimer* timer;
};

namespace tandelo {
namespace {

// The watch and the timeout whose callback runs now. Freed from inside its own callback, its
// notifier or timer is deleted later; freed at any other time, at once, so that freeing posts
// nothing to an event loop that may already be gone.
thread_local AvahiWatch* firingWatch = nullptr;
thread_local AvahiTimeout* firingTimeout = nullptr;

void fire(AvahiWatch* w, AvahiWatchEvent event)
{
    w->last = event;
    // The callback may free the watch: nothing of it is touched afterwards.
    const auto callback = w->callback;
    void* userdata = w->userdata;
    const int fd = w->fd;
    AvahiWatch* const outer = std::exchange(firingWatch, w);
    callback(w, fd, event, userdata);
    firingWatch = outer;
}

void watchUpdate(AvahiWatch* w, AvahiWatchEvent event)
{
    w->wanted = event;
    w->read->setEnabled(event & (AVAHI_WATCH_IN | AVAHI_WATCH_HUP | AVAHI_WATCH_ERR));
    w->write->setEnabled(event & AVAHI_WATCH_OUT);
}

AvahiWatch* watchNew(const AvahiPoll*, int fd, AvahiWatchEvent event, AvahiWatchCallback callback, void* userdata)
{
    auto* w = new AvahiWatch{fd, event, AvahiWatchEvent(0), callback, userdata, nullptr, nullptr};
    w->read = new QSocketNotifier(fd, QSocketNotifier::Read);
    w->write = new QSocketNotifier(fd, QSocketNotifier::Write);
    QObject::connect(w->read, &QSocketNotifier::activated, w->read, [w] { fire(w, AVAHI_WATCH_IN); });
    QObject::connect(w->write, &QSocketNotifier::activated, w->write, [w] { fire(w, AVAHI_WATCH_OUT); });
    watchUpdate(w, event);
    return w;
}

AvahiWatchEvent watchGetEvents(AvahiWatch* w)
{
    return w->last;
}

void watchFree(AvahiWatch* w)
{
    w->read->setEnabled(false);
    w->write->setEnabled(false);
    if (firingWatch == w) {
        firingWatch = nullptr;
        w->read->deleteLater();
        w->write->deleteLater();
    } else {
        delete w->read;
        delete w->write;
    }
    delete w;
}

void timeoutUpdate(AvahiTimeout* t, const struct timeval* tv)
{
    if (!tv) {
        t->timer->stop();
        return;
    }
    struct timeval now;
    gettimeofday(&now, nullptr);
    const qint64 ms = (qint64(tv->tv_sec) - now.tv_sec) * 1000 + (qint64(tv->tv_usec) - now.tv_usec) / 1000;
    t->timer->start(int(qBound<qint64>(0, ms, qint64(INT32_MAX))));
}

AvahiTimeout* timeoutNew(const AvahiPoll*, const struct timeval* tv, AvahiTimeoutCallback callback, void* userdata)
{
    auto* t = new AvahiTimeout{callback, userdata, new QTimer};
    t->timer->setSingleShot(true);
    QObject::connect(t->timer, &QTimer::timeout, t->timer, [t] {
        const auto cb = t->callback;
        void* data = t->userdata;
        AvahiTimeout* const outer = std::exchange(firingTimeout, t);
        cb(t, data);
        firingTimeout = outer;
    });
    timeoutUpdate(t, tv);
    return t;
}

void timeoutFree(AvahiTimeout* t)
{
    t->timer->stop();
    if (firingTimeout == t) {
        firingTimeout = nullptr;
        t->timer->deleteLater();
    } else {
        delete t->timer;
    }
    delete t;
}

} // namespace

QtAvahiPoll::QtAvahiPoll()
{
    api_.userdata = this;
    api_.watch_new = watchNew;
    api_.watch_update = watchUpdate;
    api_.watch_get_events = watchGetEvents;
    api_.watch_free = watchFree;
    api_.timeout_new = timeoutNew;
    api_.timeout_update = timeoutUpdate;
    api_.timeout_free = timeoutFree;
}

QtAvahiPoll::~QtAvahiPoll() = default;

} // namespace tandelo
