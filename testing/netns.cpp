/*
 * Builds throwaway networks for tests by running the ip tool as root, and runs a D-Bus bus and an
 * avahi-daemon for both ends of a virtual cable. MdnsHostPair::create makes two NetworkNamespace
 * objects, moves one end of a veth pair into either, gives the ends addresses and then calls
 * startHost for A and B. The processes started along the way go into processes_, which the
 * destructor walks backwards before it drops the namespaces. Failures travel up as false or
 * nullptr with a text in *error, and the destructors undo what had been set up by then.
 */
#include "testing/netns.h"

#include "testing/private_bus.h"
#include "testing/require.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <functional>

namespace tandelo::testing {
namespace {

// Standard output and error are merged, so the text in `error` includes what the tool complained
// about. `error` may be null, as in the clean-up calls that are expected to fail.
bool run(const QString& program, const QStringList& args, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("%1 did not start").arg(program);
        return false;
    }
    p.waitForFinished(15000);
    // The exit code means nothing after a crash, so the exit status is tested first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("%1 %2: %3")
                         .arg(program, args.join(u' '), QString::fromLocal8Bit(p.readAll()).trimmed());
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text.toUtf8());
    return true;
}

// startHost fills in %1 with the host name and %2 with the network interface: for process 1234 and
// tag a these are tdl1234a and td1234a.
const char* const avahiConfig = R"([server]
host-name=%1
use-ipv4=yes
use-ipv6=yes
allow-interfaces=%2
enable-dbus=yes
ratelimit-interval-usec=0
# Room for the records of a few thousand services (tests that flood the network with names).
cache-entries-max=16384

[wide-area]
enable-wide-area=no

[publish]
publish-hinfo=no
publish-workstation=no
publish-domain=no

[reflector]
enable-reflector=no
)";

// Avahi's server state 2 is "running": its host name is established and services may be
// announced.
bool avahiRunning(const QString& busAddress, const QString& connectionName)
{
    // connectToBus hands back the connection already open under this name, so repeated polls share
    // one. A failed attempt has to be forgotten by name, or the next poll would get the same dead
    // connection again.
    auto bus = QDBusConnection::connectToBus(busAddress, connectionName);
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(connectionName);
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Avahi"), QStringLiteral("/"),
                                       QStringLiteral("org.freedesktop.Avahi.Server"), QStringLiteral("GetState"));
    // An error reply, such as when Avahi has not taken its bus name yet, counts as "not running
    // yet". One call may block for 2 s, so the 20 s wait in startHost can overrun by about that
    // much.
    const QDBusReply<int> state = bus.call(call, QDBus::Block, 2000);
    return state.isValid() && state.value() == 2;
}

} // namespace

// `error` must not be null: the checks at the top write through it.
std::unique_ptr<NetworkNamespace> NetworkNamespace::create(const QString& tag, QString* error)
{
    if (::geteuid() != 0) {
        *error = QStringLiteral("network namespaces need root");
        return nullptr;
    }
    if (findTool(QStringLiteral("ip"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}).isEmpty()) {
        *error = QStringLiteral("the ip command (iproute2) is not installed");
        return nullptr;
    }
    // For process 1234 and tag a the name is tdl1234-a. A named namespace outlives the process
    // that made it, so one left by an earlier process with the same id is deleted first, or the
    // add would fail. Usually there is none, hence the ignored result.
    const QString name = QStringLiteral("tdl%1-%2").arg(QCoreApplication::applicationPid()).arg(tag);
    run(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("del"), name}, nullptr);
    if (!run(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("add"), name}, error))
        return nullptr;
    // From here on the object owns the namespace, so it is removed again if the loopback device,
    // which is down in a new namespace, cannot be brought up.
    std::unique_ptr<NetworkNamespace> ns(new NetworkNamespace(name));
    if (!ns->ip({QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up")}, error))
        return nullptr;
    return ns;
}

NetworkNamespace::~NetworkNamespace()
{
    run(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("del"), name_}, nullptr);
}

bool NetworkNamespace::ip(const QStringList& args, QString* error) const
{
    // With -n the tool works inside the namespace while this process stays outside: "link set lo
    // up" becomes "ip -n tdl1234-a link set lo up".
    return run(QStringLiteral("ip"), QStringList{QStringLiteral("-n"), name_} + args, error);
}

ScopedNetns::ScopedNetns(const QString& name)
{
    // A network namespace belongs to a thread, so the way back is taken from thread-self;
    // /proc/self would give the main thread's.
    original_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target =
        ::open(QFile::encodeName(QStringLiteral("/run/netns/") + name).constData(), O_RDONLY | O_CLOEXEC);
    // When either file cannot be opened or setns fails, the thread stays where it was and entered_
    // stays false. Callers have to check entered() before they make sockets.
    if (original_ >= 0 && target >= 0)
        entered_ = ::setns(target, CLONE_NEWNET) == 0;
    // The thread's membership keeps the namespace in use without this descriptor; original_ stays
    // open for the return.
    if (target >= 0)
        ::close(target);
}

ScopedNetns::~ScopedNetns()
{
    // setns moves the calling thread, so the object must be destroyed on the thread that created
    // it.
    if (entered_)
        ::setns(original_, CLONE_NEWNET);
    if (original_ >= 0)
        ::close(original_);
}

std::unique_ptr<MdnsHostPair> MdnsHostPair::create(QString* error)
{
    // A missing tool is reported by name before anything has been created.
    for (const char* tool : {"avahi-daemon", "dbus-daemon"}) {
        if (findTool(QString::fromLatin1(tool),
                     {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
                      QStringLiteral("/bin")})
                .isEmpty()) {
            *error = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return nullptr;
        }
    }
    std::unique_ptr<MdnsHostPair> pair(new MdnsHostPair);
    const qint64 pid = QCoreApplication::applicationPid();
    pair->base_ = QDir::tempPath() + QStringLiteral("/tandelo-mdns-%1").arg(pid);
    // Clears what an earlier process with the same id left here; startHost takes the mere
    // existence of the socket file as a sign that the bus is up.
    QDir(pair->base_).removeRecursively();
    if (!QDir().mkpath(pair->base_)) {
        *error = QStringLiteral("cannot create %1").arg(pair->base_);
        return nullptr;
    }
    pair->nsA_ = NetworkNamespace::create(QStringLiteral("a"), error);
    if (!pair->nsA_)
        return nullptr;
    pair->nsB_ = NetworkNamespace::create(QStringLiteral("b"), error);
    if (!pair->nsB_)
        return nullptr;
    // Both interfaces are first made in this process's own namespace, so their names carry the
    // process id. They must fit Linux's 15 characters: even a seven-digit id gives 10, as in
    // td4194304a.
    pair->a_ = {pair->nsA_->name(), QStringLiteral("td%1a").arg(pid), QStringLiteral("10.213.0.1"), {}};
    pair->b_ = {pair->nsB_->name(), QStringLiteral("td%1b").arg(pid), QStringLiteral("10.213.0.2"), {}};
    const QString ip = QStringLiteral("ip");
    // Deleting one end of a veth pair removes the other too, so one call clears a leftover pair.
    run(ip, {QStringLiteral("link"), QStringLiteral("del"), pair->a_.interface}, nullptr);
    if (!run(ip,
             {QStringLiteral("link"), QStringLiteral("add"), pair->a_.interface, QStringLiteral("type"),
              QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), pair->b_.interface},
             error)
        || !run(ip,
                {QStringLiteral("link"), QStringLiteral("set"), pair->a_.interface, QStringLiteral("netns"),
                 pair->a_.netns},
                error)
        || !run(ip,
                {QStringLiteral("link"), QStringLiteral("set"), pair->b_.interface, QStringLiteral("netns"),
                 pair->b_.netns},
                error))
        return nullptr;
    for (Host* host : {&pair->a_, &pair->b_}) {
        const NetworkNamespace& ns = host == &pair->a_ ? *pair->nsA_ : *pair->nsB_;
        if (!ns.ip({QStringLiteral("addr"), QStringLiteral("add"), host->address + QStringLiteral("/24"),
                    QStringLiteral("dev"), host->interface},
                   error)
            || !ns.ip({QStringLiteral("link"), QStringLiteral("set"), host->interface, QStringLiteral("up")}, error))
            return nullptr;
    }
    if (!pair->startHost(pair->a_, QStringLiteral("a"), error)
        || !pair->startHost(pair->b_, QStringLiteral("b"), error))
        return nullptr;
    return pair;
}

bool MdnsHostPair::startHost(Host& host, const QString& tag, QString* error)
{
    const QString dir = base_ + QLatin1Char('/') + tag;
    QDir().mkpath(dir);
    const QString socket = dir + QStringLiteral("/system_bus_socket");
    // A Unix socket with a path is found through the file system, not the network namespace, so
    // this process can reach the bus as well as programs inside the host.
    host.busAddress = QStringLiteral("unix:path=") + socket;
    if (!writeFile(dir + QStringLiteral("/bus.conf"),
                   privateBusConfig(QStringLiteral("system"), QStringLiteral("unix:path=") + socket))
        || !writeFile(
            dir + QStringLiteral("/avahi-daemon.conf"),
            QString::fromUtf8(avahiConfig)
                .arg(QStringLiteral("tdl%1%2").arg(QCoreApplication::applicationPid()).arg(tag), host.interface))) {
        *error = QStringLiteral("cannot write the configuration in %1").arg(dir);
        return false;
    }

    auto* bus = new QProcess;
    // Listed before it starts, so that the destructor also cleans up after the early returns
    // below.
    processes_.append(bus);
    bus->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bus->setStandardOutputFile(QProcess::nullDevice());
    bus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + dir + QStringLiteral("/bus.conf"),
                                               QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    if (!bus->waitForStarted(5000) || !waitBlocking([&] { return QFile::exists(socket); }, 10000)) {
        *error = QStringLiteral("the D-Bus system bus of %1 did not start").arg(host.netns);
        return false;
    }

    // "ip netns exec" gives its command a mount namespace of its own, which keeps the tmpfs on
    // /run from the rest of the system. ip and sh both replace themselves by exec, so this
    // QProcess ends up as avahi-daemon itself and terminate() reaches it.
    auto* avahi = new QProcess;
    processes_.append(avahi);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), host.busAddress);
    avahi->setProcessEnvironment(env);
    avahi->setProcessChannelMode(QProcess::MergedChannels);
    avahi->setStandardOutputFile(dir + QStringLiteral("/avahi.log"));
    // A private /run: avahi-daemon keeps its pid file and socket there.
    avahi->start(QStringLiteral("ip"),
                 {QStringLiteral("netns"), QStringLiteral("exec"), host.netns, QStringLiteral("sh"),
                  QStringLiteral("-c"),
                  QStringLiteral("mount -t tmpfs tmpfs /run && mkdir -p /run/avahi-daemon && "
                                 "exec avahi-daemon --file='%1' --no-drop-root --no-chroot --no-rlimits")
                      .arg(dir + QStringLiteral("/avahi-daemon.conf"))});
    const QString connection = QStringLiteral("tandelo-test-avahi-") + tag;
    // waitForStarted only shows that ip was launched; the daemon's own state is asked for over the
    // bus, which therefore has to be up first.
    if (!avahi->waitForStarted(5000)
        || !waitBlocking([&] { return avahiRunning(host.busAddress, connection); }, 20000)) {
        // The last 400 characters of the log go into the error text, because the destructor
        // deletes the folder with the log.
        QFile log(dir + QStringLiteral("/avahi.log"));
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("avahi-daemon in %1 did not come up: %2")
                     .arg(host.netns, QString::fromLocal8Bit(log.readAll()).right(400));
        return false;
    }
    // Qt keeps a named connection open until it is dropped by name, even though avahiRunning's
    // handle is gone.
    QDBusConnection::disconnectFromBus(connection);
    return true;
}

MdnsHostPair::~MdnsHostPair()
{
    // Daemons first (newest first), then the namespaces, which take the veth pair with them.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        QProcess* p = *it;
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
        delete p;
    }
    // Empty when create() gave up early; reset() then does nothing.
    nsA_.reset();
    nsB_.reset();
    QDir(base_).removeRecursively();
}

bool MdnsHostPair::useSystemBus(const QString& address)
{
    // Shared by the whole process: after a call with A's address, A again gives true, while B
    // gives false and leaves the environment as it was.
    static QString first;
    if (first.isEmpty())
        first = address;
    if (first != address)
        return false;
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    return true;
}

bool MdnsHostPair::useBusOf(const Host& host)
{
    return useSystemBus(host.busAddress);
}

QProcessEnvironment MdnsHostPair::deviceEnvironment(const Host& host, const QString& home)
{
    QDir().mkpath(home + QStringLiteral("/Documents"));
    QDir().mkpath(home + QStringLiteral("/Downloads"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The XDG variables are set beside HOME because values inherited from the test process would
    // take precedence over the defaults below HOME.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    // A runtime folder of its own, so that the program's single-instance lock is this device's.
    const QString runtime = home + QStringLiteral("/run");
    QDir().mkpath(runtime);
    // A runtime folder is expected to be accessible to its owner alone.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), host.busAddress);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return env;
}

// The pair keeps ownership of the returned process and deletes it, so callers must not. The
// pointer is never null, even when the launch failed; callers can look at its state.
QProcess* MdnsHostPair::startInHost(const Host& host, const QString& program, const QStringList& args,
                                    const QProcessEnvironment* environment)
{
    auto* process = new QProcess;
    processes_.append(process);
    QProcessEnvironment env = environment ? *environment : QProcessEnvironment::systemEnvironment();
    // Set after copying the caller's environment, so the host's bus wins over an address given
    // there.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), host.busAddress);
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral("ip"),
                   QStringList{QStringLiteral("netns"), QStringLiteral("exec"), host.netns, program} + args);
    process->waitForStarted(5000);
    return process;
}

} // namespace tandelo::testing
