#pragma once

#include "app/lifecycle_state.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tandelo {

const char* lifecycleStateName(AppLifecycleState state);

// A source of lifecycle changes. `stateChanged` fires once per change of `state()`.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    AppLifecycleState state() const { return state_; }

signals:
    void stateChanged(AppLifecycleState state);

protected:
    void report(AppLifecycleState state);

private:
    AppLifecycleState state_ = AppLifecycleState::resumed;
};

// The desktop's lifecycle: the application state of the window system (focus, hidden,
// suspended), the window's minimised state for hidden, logind's PrepareForSleep on the system
// bus for paused, and quit for detached. Losing focus only makes the application inactive.
// Waking from sleep passes through resumed whatever the window's state, so that transfers go
// on after sleep without the user coming back to the window. While awake it holds a delay lock
// on sleep (logind's Inhibit), released once paused has been reported, so that the engine has
// suspended before the machine sleeps.
class SystemLifecycle final : public AppLifecycle {
    Q_OBJECT
public:
    static constexpr char logindService[] = "org.freedesktop.login1";
    static constexpr char logindPath[] = "/org/freedesktop/login1";
    static constexpr char logindManager[] = "org.freedesktop.login1.Manager";

    explicit SystemLifecycle(QWidget* window, QDBusConnection systemBus = QDBusConnection::systemBus(),
                             QObject* parent = nullptr);
    ~SystemLifecycle() override;

    // The application is ending; nothing changes the state afterwards.
    void detach();
    // Whether the sleep signal is followed (a system bus was there to subscribe on).
    bool followsSleep() const { return followsSleep_; }
    // Whether a delay lock on sleep is held now.
    bool holdsSleepLock() const;
    // What the window system says of the application (focus, hidden, suspended); follows
    // QGuiApplication::applicationStateChanged.
    void setApplicationState(Qt::ApplicationState state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onPrepareForSleep(bool sleeping);

private:
    void update();
    void takeSleepLock();

    QPointer<QWidget> window_;
    QDBusConnection bus_;
    bool followsSleep_ = false;
    Qt::ApplicationState appState_ = Qt::ApplicationActive;
    bool minimised_ = false;
    bool sleeping_ = false;
    bool detached_ = false;
    int sleepLock_ = -1;
    bool lockPending_ = false;
};

} // namespace tandelo
