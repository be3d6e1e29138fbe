#pragma once

#include <QString>

class QProcess;

namespace tandelo::testing {

// A private D-Bus session bus with gnome-keyring's Secret Service on it, for the whole test
// process. The first call of instance() starts `dbus-run-session` (with a bus configuration
// that activates nothing) and an unlocked gnome-keyring-daemon with HOME in a fresh temporary
// folder, and points this process's DBUS_SESSION_BUS_ADDRESS at that bus; call it before
// anything in the process touches the session bus. The bus lives until the process exits (its
// runner ends when our end of its input pipe closes), because GLib ends a process whose
// session bus goes away. Nothing here uses the user's real session or keyring.
class SessionKeyring {
public:
    // The running keyring, or nullptr when it could not be started (see error()).
    static SessionKeyring* instance();
    static QString error();

    QString busAddress() const { return busAddress_; }
    QString home() const { return home_; }

    // Stops gnome-keyring-daemon; the bus stays, and nothing on it provides the Secret Service.
    bool stopKeyring();
    // Starts gnome-keyring-daemon again, unlocked. A Secret Service client of this process
    // that talked to the earlier daemon keeps its stale session (libsecret caches it), so tests
    // after a restart should check restarted() and run in a process of their own.
    bool startKeyring();
    bool restarted() const { return starts_ > 1; }
    // Freezes (SIGSTOP) or thaws the daemon: its name stays on the bus, its answers stop.
    bool pauseKeyring(bool paused);
    // Locks the default collection through the Secret Service, as a screen lock would.
    bool lockDefaultCollection();
    // Unlocks it again with the keyring's password, without any prompt.
    bool unlockDefaultCollection();
    // Whether the Secret Service is on the bus and its default collection is unlocked.
    bool isUnlocked();

private:
    SessionKeyring() = default;
    bool startBus();

    QString base_;
    QString home_;
    QString busAddress_;
    QProcess* runner_ = nullptr;
    qint64 keyringPid_ = 0;
    int starts_ = 0;
};

} // namespace tandelo::testing
