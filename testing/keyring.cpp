/*
 * Runs a session bus and a gnome-keyring-daemon for tests and drives them with signals and D-Bus
 * calls. instance() brings the bus up first, because the daemon's environment is built from the
 * address and folders that startBus() fills in. Later calls work on that daemon through
 * keyringPid_ and one shared D-Bus connection, and starting, locking and unlocking finish by
 * asking isUnlocked(). Failure texts live outside the object, so they outlast a SessionKeyring
 * that could not be started.
 */
#include "testing/keyring.h"

#include "testing/private_bus.h"
#include "testing/require.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace tandelo::testing {
namespace {

QString& lastError()
{
    static QString text;
    return text;
}

// Qt keeps connections by name: the first call connects, and later calls get that same connection
// whatever address they pass. The name therefore belongs to this one bus.
QDBusConnection testBus(const QString& address)
{
    return QDBusConnection::connectToBus(address, QStringLiteral("tandelo-test-keyring"));
}

} // namespace

SessionKeyring* SessionKeyring::instance()
{
    // The initializer runs once and its result stays: after a failed start, later calls return
    // nullptr without trying again.
    static SessionKeyring* keyring = [] {
        auto* k = new SessionKeyring;
        if (!k->startBus() || !k->startKeyring()) {
            delete k;
            return static_cast<SessionKeyring*>(nullptr);
        }
        return k;
    }();
    return keyring;
}

QString SessionKeyring::error()
{
    return lastError();
}

bool SessionKeyring::startBus()
{
    for (const char* tool : {"dbus-run-session", "gnome-keyring-daemon"}) {
        if (findTool(QString::fromLatin1(tool)).isEmpty()) {
            lastError() = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return false;
        }
    }
    // Unique per process: ctest runs many test processes at once.
    base_ = QDir::tempPath() + QStringLiteral("/tandelo-keyring-%1").arg(QCoreApplication::applicationPid());
    // Process ids are reused, and a process that crashed skips its exit handler, so an old folder
    // of this name may exist. With pid 4242 and /tmp it is /tmp/tandelo-keyring-4242.
    QDir(base_).removeRecursively();
    home_ = base_ + QStringLiteral("/home");
    QDir().mkpath(home_);
    QDir().mkpath(base_ + QStringLiteral("/run"));
    // This becomes XDG_RUNTIME_DIR, which has to be open to its owner alone (mode 0700).
    QFile::setPermissions(base_ + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile conf(base_ + QStringLiteral("/bus.conf"));
    if (!conf.open(QIODevice::WriteOnly)) {
        lastError() = QStringLiteral("cannot write %1").arg(conf.fileName());
        return false;
    }
    conf.write(privateBusConfig(QStringLiteral("session"), QStringLiteral("unix:dir=") + base_).toUtf8());
    conf.close();

    const QString addressFile = base_ + QStringLiteral("/address");
    // The runner is never deleted: its input pipe closes when this process ends, and then the
    // shell, the bus and everything on it go away. The keyring keeps a pointer to it, so the
    // leak checker sees it as still in use.
    auto* runner = new QProcess;
    runner_ = runner;
    runner->setProgram(QStringLiteral("dbus-run-session"));
    // The shell finds the new bus address in its environment. It writes a .part file and renames
    // it, so the wait for addressFile cannot see a half-written address. cat then blocks on the
    // input pipe and keeps the shell alive, and dbus-run-session keeps the bus for as long as its
    // command runs. arg() replaces all three %1 marks.
    runner->setArguments(
        {QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--"), QStringLiteral("sh"),
         QStringLiteral("-c"),
         QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\" > '%1.part' && mv '%1.part' '%1'; cat >/dev/null")
             .arg(addressFile)});
    runner->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    runner->start();
    if (!runner->waitForStarted(5000)) {
        lastError() = QStringLiteral("dbus-run-session did not start: ") + runner->errorString();
        return false;
    }
    if (!waitBlocking([&] { return QFile::exists(addressFile); }, 10000)) {
        lastError() = QStringLiteral("the session bus did not come up");
        return false;
    }
    QFile file(addressFile);
    file.open(QIODevice::ReadOnly);
    busAddress_ = QString::fromUtf8(file.readAll()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.toUtf8());
    return !busAddress_.isEmpty();
}

bool SessionKeyring::startKeyring()
{
    if (keyringPid_)
        stopKeyring();
    // This object just carries the settings for startDetached(): the daemon runs on when it goes
    // out of scope.
    QProcess daemon;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base_ + QStringLiteral("/run"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    env.remove(QStringLiteral("DISPLAY"));
    daemon.setProcessEnvironment(env);
    daemon.setProgram(QStringLiteral("gnome-keyring-daemon"));
    daemon.setArguments(
        {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"), QStringLiteral("--foreground")});
    daemon.setStandardOutputFile(base_ + QStringLiteral("/keyring.log"), QIODevice::Append);
    daemon.setStandardErrorFile(base_ + QStringLiteral("/keyring.log"), QIODevice::Append);
    // The password arrives on standard input, which the daemon reads to its end.
    const QString passwordFile = base_ + QStringLiteral("/password");
    QFile password(passwordFile);
    if (!password.open(QIODevice::WriteOnly))
        return false;
    // These bytes must match the ones unlockDefaultCollection() sends. close() flushes them before
    // the daemon opens the file.
    password.write("tandelo-test-password");
    password.close();
    daemon.setStandardInputFile(passwordFile);
    qint64 pid = 0;
    if (!daemon.startDetached(&pid)) {
        lastError() = QStringLiteral("gnome-keyring-daemon did not start");
        return false;
    }
    keyringPid_ = pid;
    // Counted once the process exists, before it is known to be unlocked. restarted() is false at
    // 1 and true from 2.
    ++starts_;
    // A test that failed half-way may leave the daemon frozen; it must not outlive us.
    static SessionKeyring* running = nullptr;
    running = this;
    static const bool registered = [] {
        std::atexit([] {
            if (!running)
                return;
            // The pid is zero after stopKeyring(), and kill() with pid 0 would signal this
            // process's own group. SIGCONT is needed because a stopped process does not act on
            // SIGTERM until it is continued.
            if (running->keyringPid_) {
                ::kill(pid_t(running->keyringPid_), SIGCONT);
                ::kill(pid_t(running->keyringPid_), SIGTERM);
            }
            QDir(running->base_).removeRecursively();
        });
        return true;
    }();
    Q_UNUSED(registered);
    if (!waitBlocking([&] { return isUnlocked(); }, 10000)) {
        lastError() = QStringLiteral("gnome-keyring-daemon did not provide an unlocked keyring");
        return false;
    }
    return true;
}

bool SessionKeyring::stopKeyring()
{
    if (!keyringPid_)
        return true;
    ::kill(pid_t(keyringPid_), SIGTERM);
    const pid_t pid = pid_t(keyringPid_);
    // Cleared before the waits, so that pauseKeyring() and the exit handler no longer signal a
    // number the system may give to another process.
    keyringPid_ = 0;
    // The daemon was started detached, so it is no child to wait for. Signal 0 delivers nothing
    // and fails once the process is gone.
    const bool gone = waitBlocking([&] { return ::kill(pid, 0) != 0; }, 5000);
    // The name must be gone from the bus before callers rely on it.
    return gone
           && waitBlocking(
               [&] {
                   auto bus = testBus(busAddress_);
                   QDBusMessage call = QDBusMessage::createMethodCall(
                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
                   call << QStringLiteral("org.freedesktop.secrets");
                   const QDBusReply<bool> owned = bus.call(call, QDBus::Block, 2000);
                   // A failed call leaves the owner unknown, so it counts as not yet gone and the
                   // wait goes on.
                   return owned.isValid() && !owned.value();
               },
               5000);
}

bool SessionKeyring::pauseKeyring(bool paused)
{
    return keyringPid_ && ::kill(pid_t(keyringPid_), paused ? SIGSTOP : SIGCONT) == 0;
}

bool SessionKeyring::lockDefaultCollection()
{
    auto bus = testBus(busAddress_);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    call << QVariant::fromValue(
        QList<QDBusObjectPath>{QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/aliases/default"))});
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    // A Lock reply can also carry a prompt still to be answered, so the Locked property is read
    // back as well.
    return reply.type() == QDBusMessage::ReplyMessage && !isUnlocked();
}

bool SessionKeyring::unlockDefaultCollection()
{
    auto bus = testBus(busAddress_);
    // A plain (unencrypted) transfer session on this connection carries the password.
    QDBusMessage open = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("OpenSession"));
    // QDBusVariant sends the argument as a D-Bus variant, which OpenSession expects, instead of a
    // plain string.
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = bus.call(open, QDBus::Block, 5000);
    // The reply holds the algorithm's output first and the session path second, hence the size of
    // 2 and at(1).
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2)
        return false;
    const auto session = opened.arguments().at(1).value<QDBusObjectPath>();

    QDBusMessage collection = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    collection << QStringLiteral("default");
    const QDBusMessage alias = bus.call(collection, QDBus::Block, 5000);
    if (alias.type() != QDBusMessage::ReplyMessage || alias.arguments().isEmpty())
        return false;
    const auto path = alias.arguments().first().value<QDBusObjectPath>();

    QDBusArgument secret;
    // The Secret Service's secret is a struct with signature (oayays): session, parameters, value,
    // content type. The order and types here must keep to it.
    secret.beginStructure();
    secret << session << QByteArray() << QByteArray("tandelo-test-password") << QStringLiteral("text/plain");
    secret.endStructure();
    QDBusMessage unlock = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
        QStringLiteral("UnlockWithMasterPassword"));
    unlock << QVariant::fromValue(path) << QVariant::fromValue(secret);
    const QDBusMessage reply = bus.call(unlock, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        lastError() = reply.errorMessage();
        return false;
    }
    return isUnlocked();
}

// False covers both a locked collection and no usable answer: no service yet, an error, or the 2 s
// timeout that a paused daemon leads to. That lets startKeyring() poll it while the daemon is
// still coming up.
bool SessionKeyring::isUnlocked()
{
    auto bus = testBus(busAddress_);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Properties.Get wraps its value in a D-Bus variant, which has to be unwrapped before the bool
    // can be read.
    return !reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

} // namespace tandelo::testing
