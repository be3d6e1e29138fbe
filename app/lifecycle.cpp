#include "app/lifecycle.h"

#include "app/logging.h"

#include <QCoreApplication>
#include <QDBusError>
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
    return "resumed";
}

void AppLifecycle::report(AppLifecycleState state)
{
    if (state == state_)
        return;
    state_ = state;
    qCInfo(lcApp) << "lifecycle:" << lifecycleStateName(state);
    emit stateChanged(state);
}

SystemLifecycle::SystemLifecycle(QWidget* window, QDBusConnection systemBus, QObject* parent)
    : AppLifecycle(parent), window_(window), bus_(std::move(systemBus))
{
    if (window_) {
        window_->installEventFilter(this);
        minimised_ = window_->isMinimized();
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::applicationStateChanged, this, &SystemLifecycle::update);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SystemLifecycle::detach);
    if (bus_.isConnected()) {
        // Subscribed by name: the signal counts only from the bus name's owner.
        followsSleep_ = bus_.connect(QString::fromLatin1(logindService), QString::fromLatin1(logindPath),
                                     QString::fromLatin1(logindManager), QStringLiteral("PrepareForSleep"), this,
                                     SLOT(onPrepareForSleep(bool)));
        if (!followsSleep_)
            qCWarning(lcApp) << "the sleep signal cannot be followed:" << bus_.lastError().message();
    }
}

SystemLifecycle::~SystemLifecycle()
{
    if (followsSleep_)
        bus_.disconnect(QString::fromLatin1(logindService), QString::fromLatin1(logindPath),
                        QString::fromLatin1(logindManager), QStringLiteral("PrepareForSleep"), this,
                        SLOT(onPrepareForSleep(bool)));
}

void SystemLifecycle::detach()
{
    detached_ = true;
    update();
}

bool SystemLifecycle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::WindowStateChange) {
        const bool minimised = window_->isMinimized();
        if (minimised != minimised_) {
            minimised_ = minimised;
            update();
        }
    }
    return AppLifecycle::eventFilter(watched, event);
}

void SystemLifecycle::onPrepareForSleep(bool sleeping)
{
    sleeping_ = sleeping;
    update();
}

void SystemLifecycle::update()
{
    if (state() == AppLifecycleState::detached)
        return;
    if (detached_) {
        report(AppLifecycleState::detached);
        return;
    }
    const Qt::ApplicationState app = QGuiApplication::applicationState();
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
