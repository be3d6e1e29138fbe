/*
 * Builds the window that first runs the start-up and then carries either the desktop or the
 * television root, and makes closing it wait for the services to stop. createAppRootView hands the
 * gate three callables: the start-up, a factory for the root, and the way back from a root to its
 * controller. The factory is written before the lifecycle exists, so the two meet in a shared
 * holder, which is filled before the event loop starts the gate. A filter on the gate then holds
 * back the close event until the shutdown has reported, whether or not it was complete.
 */
#include "app/app_entry.h"

#include "app/app.h"
#include "app/bootstrap.h"
#include "app/bootstrap_gate.h"
#include "app/lifecycle.h"
#include "app/logging.h"
#include "core/widgets/accessible.h"
#include "core/widgets/furniture.h"
#include "features/shell/shell_parts.h"
#include "tv/tv_shell.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace tandelo {

namespace {

constexpr std::chrono::milliseconds shutdownLimit{5000};

// Holds the close of the gate's window until every service has stopped, then lets it through
// and ends the application.
class CloseGuard final : public QObject {
public:
    CloseGuard(BootstrapGate* gate, std::shared_ptr<SystemLifecycle> lifecycle)
        : QObject(gate), gate_(gate), lifecycle_(std::move(lifecycle))
    {
        gate->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // With stopped_ set the close passes, which lets the second close() made by stop() reach
        // the window.
        if (watched != gate_ || event->type() != QEvent::Close || stopped_)
            return false;
        event->ignore();
        // Further closes during the shutdown are held back too, but start no second one.
        if (!stopping_)
            stop();
        return true;
    }

private:
    QCoro::Task<void> stop()
    {
        stopping_ = true;
        // The guard is a child of the gate and is deleted with it. This local pointer lives in the
        // coroutine, so after the wait it can tell whether the members may still be touched.
        QPointer<BootstrapGate> gate(gate_);
        qCInfo(lcApp) << "stopping";
        // The engine suspends (transfers keep their checkpoints), then everything stops.
        lifecycle_->detach();
        const bool complete = co_await gate_->shutdownWithin(shutdownLimit);
        if (complete)
            qCInfo(lcApp) << "stopped";
        else
            qCInfo(lcApp).noquote() << "stopped; some services did not finish within"
                                    << shutdownLimit.count() / 1000 << "s";
        if (!gate)
            co_return;
        // Must come before close(), which sends its event through eventFilter at once.
        stopped_ = true;
        gate->close();
        QCoreApplication::quit();
    }

    BootstrapGate* gate_;
    std::shared_ptr<SystemLifecycle> lifecycle_;
    bool stopping_ = false;
    bool stopped_ = false;
};

QIcon windowIcon()
{
    QPixmap pixmap(128, 128);
    // A new pixmap has undefined content, so it is cleared before the mark is painted over it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    BrandLogo::paintMark(p, QRectF(0, 0, 128, 128));
    return QIcon(pixmap);
}

} // namespace

QWidget* makeAppRoot(std::unique_ptr<AppController> controller, bool television, const AppRootParts& parts)
{
    if (television) {
        TvAppOptions options;
        options.messenger = parts.messenger;
        auto* tv = new TvApp(std::move(controller), std::move(options));
        // The television root follows the lifecycle through this signal, while the desktop root
        // below takes the object itself in its options.
        if (parts.lifecycle)
            QObject::connect(parts.lifecycle.get(), &AppLifecycle::stateChanged, tv, &TvApp::lifecycleChanged);
        return tv;
    }
    TandeloAppOptions options;
    options.lifecycle = parts.lifecycle;
    options.messenger = parts.messenger;
    options.parts = defaultShellParts();
    return new TandeloApp(std::move(controller), std::move(options));
}

// Gives a borrowed pointer, since the root keeps the ownership. Any other widget, or null, gives
// null.
AppController* controllerOfAppRoot(QWidget* root)
{
    if (auto* app = qobject_cast<TandeloApp*>(root))
        return &app->controller();
    if (auto* tv = qobject_cast<TvApp*>(root))
        return &tv->controller();
    return nullptr;
}

QWidget* createAppRootView(const AppHost& host, const QStringList& arguments)
{
    Q_UNUSED(arguments); // files named on the command line reach the share inbox from the host
    installAccessibleFactories();
    // The outer pointer is a slot that makeRoot shares by copy: it reads the slot when the root is
    // made, by which time the lifecycle, which itself needs the gate, has been put in.
    auto holder = std::make_shared<std::shared_ptr<SystemLifecycle>>();
    std::shared_ptr<BinaryMessenger> messenger = host.messenger;
    auto startup = [](std::function<void()> retry) -> QCoro::Task<StartupResult> {
        StartupResult result;
        result.controller = co_await bootstrap(std::move(retry));
        co_return result;
    };
    auto makeRoot = [holder, messenger](std::unique_ptr<AppController> controller, bool television) -> QWidget* {
        return makeAppRoot(std::move(controller), television, {*holder, messenger});
    };
    auto* gate = new BootstrapGate(startup, makeRoot, controllerOfAppRoot);
    gate->setObjectName(QStringLiteral("tandeloWindow"));
    gate->setWindowTitle(QStringLiteral("Tandelo"));
    gate->setWindowIcon(windowIcon());
    gate->setMinimumSize(360, 480);
    gate->resize(1100, 760);
    *holder = std::make_shared<SystemLifecycle>(gate);
    new CloseGuard(gate, *holder);
    // With the gate as context the timer is dropped if the gate is deleted before the loop turns.
    QTimer::singleShot(0, gate, [gate] { gate->start(); });
    return gate;
}

} // namespace tandelo
