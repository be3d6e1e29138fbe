/*
 * Builds the root widget around one controller: it installs the scope in which screens find that
 * controller, creates the language scope and the screen context, and lays out the shell.
 * Afterwards control comes in by two signals: the controller's `changed` applies the chosen
 * language again, and the lifecycle's `stateChanged` goes first to the shell, then to the
 * controller. The order of construction matters, as the context takes the controller and the
 * texts, and the shell takes the context.
 */
#include "app/app.h"

#include "app/app_controller.h"
#include "app/logging.h"
#include "net/logging.h"
#include "protocol/pairing.h"

#include <QSet>
#include <QVBoxLayout>

namespace tandelo {

TandeloApp::TandeloApp(std::unique_ptr<AppController> controller, TandeloAppOptions options, QWidget* parent)
    : QWidget(parent), controller_(controller ? std::move(controller) : std::make_unique<AppController>()),
      lifecycle_(std::move(options.lifecycle))
{
    setObjectName(QStringLiteral("tandeloApp"));
    setWindowTitle(QStringLiteral("Tandelo"));
    AppScope::provide(this, controller_.get());

    texts_ = new LocalizationScope(this, options.texts);
    texts_->setChosenLanguage(controller_->locale());

    PlatformServices platform = std::move(options.platform);
    // The system's services are asked for only when a member is empty, so a caller that fills all
    // four never has them built. With only `copyText` given, the other three come from the system
    // and the given one stays.
    if (!platform.desktop || !platform.connectivity || !platform.thumbnails || !platform.copyText) {
        PlatformServices system = PlatformServices::system();
        if (!platform.desktop)
            platform.desktop = system.desktop;
        if (!platform.connectivity)
            platform.connectivity = system.connectivity;
        if (!platform.thumbnails)
            platform.thumbnails = system.thumbnails;
        if (!platform.copyText)
            platform.copyText = system.copyText;
    }
    // Theme mode, the theme's crossfade, animations and reduced motion follow the controller
    // and the desktop through the screen context.
    context_ = new ScreenContext(this, controller_.get(), texts_, std::move(platform));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    shell_ = new AppShell(*context_, std::move(options.parts), std::move(options.messenger));
    layout->addWidget(shell_);

    connect(controller_.get(), &AppController::changed, this, &TandeloApp::followController);
    if (lifecycle_) {
        connect(lifecycle_.get(), &AppLifecycle::stateChanged, this, &TandeloApp::handleLifecycle);
    }

    // What the log tells of this start (turned on with QT_LOGGING_RULES="tandelo.app.info=true").
    if (const auto& self = controller_->self()) {
        qCInfo(lcApp).noquote() << "ready:" << self->device().alias() << "fingerprint" << self->device().fingerprint()
                                << "control port" << controller_->controlPort().value_or(0);
        // Holds the keys last seen reachable, so that only transitions are logged: a peer listed
        // twice as reachable gives one line. The lambda shares ownership, which keeps the set
        // alive as long as the connection.
        auto reachable = std::make_shared<QSet<QString>>();
        connect(&controller_->discovery(), &DiscoveryService::peers, this,
                [reachable](const QList<DiscoveredPeer>& peers) {
                    for (const DiscoveredPeer& peer : peers) {
                        const bool now = peer.status() == PeerStatus::reachable;
                        if (now == reachable->contains(peer.key()))
                            continue;
                        if (now)
                            reachable->insert(peer.key());
                        else
                            reachable->remove(peer.key());
                        qCInfo(lcApp).noquote() << (now ? "peer reachable:" : "peer not reachable:")
                                                << peer.device().alias() << "fingerprint" << peer.device().fingerprint()
                                                << "at" << peer.address() << peer.port();
                    }
                });
    } else {
        qCInfo(lcApp).noquote() << "ready without identity:" << controller_->identityError().value_or(QString());
    }
}

TandeloApp::~TandeloApp()
{
    // The signals are cut first, so that neither a lifecycle event nor a change calls into a
    // widget whose members are being taken down.
    if (lifecycle_)
        disconnect(lifecycle_.get(), nullptr, this, nullptr);
    disconnect(controller_.get(), nullptr, this, nullptr);
    // The screens go before the controller they look at.
    delete shell_.data();
    controller_->dispose();
}

void TandeloApp::followController()
{
    texts_->setChosenLanguage(controller_->locale());
}

void TandeloApp::handleLifecycle(AppLifecycleState state)
{
    // The shell is held by a QPointer and reads as null once it is deleted.
    if (shell_)
        shell_->lifecycleChanged(state);
    controller_->followLifecycle(state);
}

} // namespace tandelo
