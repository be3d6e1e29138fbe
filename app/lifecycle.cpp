/*
 * Folds four inputs (the window system's application state, the window's minimised flag, logind's
 * sleep signal and quit) into one AppLifecycleState. Each handler stores its input in a member and
 * calls update(), which works out the state from all of them; report() drops repeats and emits the
 * change. Beside this runs a delay lock, a file descriptor from logind that puts off sleep for as
 * long as it is open. It is asked for at construction and after each wake, and closed only after
 * paused or detached has been reported, so directly connected slots finish first.
 */
#include "app/lifecycle.h"

#include "app/logging.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>
#include <QEvent>
#include <QGuiApplication>

namespace tandelo {

const char* lifecycleStateName(AppLifecycleState state)
{
    switch (state) {
    case AppLifecycleState::resumed:
        return "resumed";
    case AppLifecycleState::inactive:
        return "inactive";
    case AppLifecycleState::hidden:
        return "hidden";
    case AppLifecycleState::paused:
        return "paused";
    case AppLifecycleState::detached:
        return "detached";
    }
    // Reached only by a value outside the enum; without a default label the compiler can warn when
    // a new state has no case.
    return "resumed";
}

void AppLifecycle::report(AppLifecycleState state)
{
    if (state == state_)
        return;
    // Stored before the signal goes out, so a slot that calls state() already sees the new value.
    state_ = state;
    qCInfo(lcApp) << "lifecycle:" << lifecycleStateName(state);
    emit stateChanged(state);
}

SystemLifecycle::SystemLifecycle(QWidget* window, QDBusConnection systemBus, QObject* parent)
    : AppLifecycle(parent), window_(window), bus_(std::move(systemBus))
{
    if (window_) {
        window_->installEventFilter(this);
        // The filter sees later changes only, so the starting value is read here for eventFilter
        // to compare with.
        minimised_ = window_->isMinimized();
    }
    // Under a plain QCoreApplication the cast gives null and appState_ stays at active.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        appState_ = QGuiApplication::applicationState();
        connect(gui, &QGuiApplication::applicationStateChanged, this, &SystemLifecycle::setApplicationState);
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SystemLifecycle::detach);
    if (bus_.isConnected()) {
        // Subscribed by name: the signal counts only from the bus name's owner.
        followsSleep_ = bus_.connect(QString::fromLatin1(logindService), QString::fromLatin1(logindPath),
                                     QString::fromLatin1(logindManager), QStringLiteral("PrepareForSleep"), this,
                                     SLOT(onPrepareForSleep(bool)));
        if (!followsSleep_)
            qCWarning(lcApp) << "the sleep signal cannot be followed:" << bus_.lastError().message();
        else
            takeSleepLock();
    }
}

SystemLifecycle::~SystemLifecycle()
{
    // Closing the descriptor is what gives the lock back to logind.
    if (sleepLock_ >= 0)
        ::close(sleepLock_);
    if (followsSleep_)
        bus_.disconnect(QString::fromLatin1(logindService), QString::fromLatin1(logindPath),
                        QString::fromLatin1(logindManager), QStringLiteral("PrepareForSleep"), this,
                        SLOT(onPrepareForSleep(bool)));
}

void SystemLifecycle::setApplicationState(Qt::ApplicationState state)
{
    appState_ = state;
    update();
}

void SystemLifecycle::detach()
{
    detached_ = true;
    // Listeners hear detached while the lock is still held. A second call does nothing more, as
    // the state is final and sleepLock_ is already -1.
    update();
    if (sleepLock_ >= 0) {
        ::close(sleepLock_);
        sleepLock_ = -1;
    }
}

bool SystemLifecycle::eventFilter(QObject* watched, QEvent* event)
{
    // This event also comes for maximising and full screen, so only a flip of the minimised flag
    // leads to update(). The event itself is not consumed.
    if (watched == window_ && event->type() == QEvent::WindowStateChange) {
        const bool minimised = window_->isMinimized();
        if (minimised != minimised_) {
            minimised_ = minimised;
            update();
        }
    }
    return AppLifecycle::eventFilter(watched, event);
}

bool SystemLifecycle::holdsSleepLock() const
{
    return sleepLock_ >= 0;
}

void SystemLifecycle::takeSleepLock()
{
    // One request at a time. If the machine wakes while the first reply is still due, this returns
    // early and that reply's descriptor is kept, because sleeping_ is false again by then.
    if (lockPending_ || sleepLock_ >= 0 || detached_)
        return;
    lockPending_ = true;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(logindService), QString::fromLatin1(logindPath),
                                                       QString::fromLatin1(logindManager), QStringLiteral("Inhibit"));
    // Inhibit takes what, who, why and mode; "delay" only postpones sleep for a limited time,
    // where "block" would forbid it.
    call << QStringLiteral("sleep") << QStringLiteral("Tandelo") << QStringLiteral("Pausing transfers before sleep")
         << QStringLiteral("delay");
    // Asynchronous, so a slow logind does not stall the event loop; after 5000 ms the call ends as
    // an error. As child and context, this object keeps the callback from running after its
    // destruction.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        lockPending_ = false;
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcApp) << "no delay lock on sleep:" << reply.error().message();
            return;
        }
        // The reply closes its own descriptor when it goes away, so a duplicate is needed to keep
        // the lock. Close-on-exec keeps started programs from inheriting it and holding up sleep.
        const int fd = reply.value().isValid() ? ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
        // Asleep or ending meanwhile: the lock is let go at once.
        if (fd >= 0 && (sleeping_ || detached_ || sleepLock_ >= 0))
            ::close(fd);
        else if (fd >= 0)
            sleepLock_ = fd;
    });
}

void SystemLifecycle::onPrepareForSleep(bool sleeping)
{
    if (sleeping == sleeping_)
        return;
    sleeping_ = sleeping;
    if (sleeping) {
        // Must come before the close below, which lets the machine sleep.
        update();
        // Paused has been handled (the engine suspended): the machine may sleep now.
        if (sleepLock_ >= 0) {
            ::close(sleepLock_);
            sleepLock_ = -1;
        }
        return;
    }
    // Awake: transfers resume whether or not the window is in front; then the real state.
    if (!detached_)
        report(AppLifecycleState::resumed);
    // With the window minimised a wake gives paused, resumed, hidden; with it in front, this
    // second report is a repeat and is dropped.
    update();
    takeSleepLock();
}

void SystemLifecycle::update()
{
    // Detached is final: no later input leaves it.
    if (state() == AppLifecycleState::detached)
        return;
    if (detached_) {
        report(AppLifecycleState::detached);
        return;
    }
    const Qt::ApplicationState app = appState_;
    // The order is the priority: a minimised window on a sleeping machine is paused, and a
    // minimised window without focus is hidden rather than inactive.
    if (sleeping_ || app == Qt::ApplicationSuspended)
        report(AppLifecycleState::paused);
    else if (minimised_ || app == Qt::ApplicationHidden)
        report(AppLifecycleState::hidden);
    else if (app == Qt::ApplicationInactive)
        report(AppLifecycleState::inactive);
    else
        report(AppLifecycleState::resumed);
}

} // namespace tandelo
