/*
 * Plays logind's sleep interface on a test bus and keeps track of the locks it hands out.
 * Inhibit() gives the caller the write end of a pipe and keeps the read end in locks_, which
 * delayLocksHeld() polls to see what is still held. prepareForSleep() sends its signal without
 * looking at the locks.
 */
#include "testing/logind_standin.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QUuid>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tandelo::testing {

namespace {
const QString service = QStringLiteral("org.freedesktop.login1");
const QString path = QStringLiteral("/org/freedesktop/login1");
const QString interface = QStringLiteral("org.freedesktop.login1.Manager");
} // namespace

LogindStandIn::LogindStandIn(const QString& address)
    : connectionName_(QStringLiteral("logind-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      bus_(QDBusConnection::connectToBus(address, connectionName_))
{
    if (!bus_.isConnected()) {
        error_ = bus_.lastError().message();
        return;
    }
    // The object goes up before the service name, so a client that sees the name finds Inhibit
    // already there.
    if (!bus_.registerObject(path, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
        error_ = QStringLiteral("cannot register the manager object");
        return;
    }
    if (!bus_.registerService(service)) {
        error_ = bus_.lastError().message();
        return;
    }
    ok_ = true;
}

LogindStandIn::~LogindStandIn()
{
    for (const Lock& lock : locks_)
        ::close(lock.fd);
    bus_.unregisterService(service);
    bus_.unregisterObject(path);
    QDBusConnection::disconnectFromBus(connectionName_);
}

void LogindStandIn::prepareForSleep(bool sleeping)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    bus_.send(signal);
}

QDBusUnixFileDescriptor LogindStandIn::Inhibit(const QString& what, const QString&, const QString&, const QString& mode)
{
    ++inhibitCalls_;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    // Splitting makes a whole entry match: "idle:sleep" with "delay" counts, "sleep" with "block"
    // does not.
    locks_.push_back({pipeEnds[0], what.split(u':').contains(QStringLiteral("sleep")) && mode == u"delay"});
    // Our own write end is closed after this copy, or the pipe would never hang up and the lock
    // would look held for good.
    QDBusUnixFileDescriptor handed(pipeEnds[1]); // duplicates it
    ::close(pipeEnds[1]);
    return handed;
}

int LogindStandIn::delayLocksHeld() const
{
    int held = 0;
    for (const Lock& lock : locks_) {
        pollfd p{lock.fd, POLLIN, 0};
        // The lock is let go when every copy of the other end is closed: the read end hangs up.
        const bool released = ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP);
        if (lock.delaySleep && !released)
            ++held;
    }
    return held;
}

} // namespace tandelo::testing
