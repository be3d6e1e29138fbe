#pragma once

#include "app/lifecycle.h"
#include "core/widgets/screen_context.h"
#include "features/shell/app_shell.h"
#include "l10n/localization_scope.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace tandelo {

class AppController;
class BinaryMessenger;

struct TandeloAppOptions {
    // Where the lifecycle comes from; none means no lifecycle events.
    std::shared_ptr<AppLifecycle> lifecycle;
    // The desktop's services; empty members take the system's.
    PlatformServices platform;
    // How the language is resolved (the system's languages by default).
    LocalizationScope::Options texts;
    // The link on which the share inbox talks to the native side; the process's link when none.
    std::shared_ptr<BinaryMessenger> messenger;
    ShellParts parts;
};

// The desktop application root: puts the controller at the root of the screen tree, builds
// the themed, localized application around the shell, follows the animation setting and the
// desktop's reduced motion, and passes the lifecycle to the engine and to discovery. It owns
// its controller and disposes it when it is destroyed.
class TandeloApp final : public QWidget {
    Q_OBJECT
public:
    // A null controller gives one built with every default.
    explicit TandeloApp(std::unique_ptr<AppController> controller, TandeloAppOptions options = {},
                        QWidget* parent = nullptr);
    ~TandeloApp() override;

    AppController& controller() const { return *controller_; }
    ScreenContext& context() const { return *context_; }
    LocalizationScope& texts() const { return *texts_; }
    AppShell* shell() const { return shell_; }

    // resumed: the engine's resumeNetwork, then discovery's refresh; paused and detached: the
    // engine's suspend; inactive and hidden: nothing.
    void handleLifecycle(AppLifecycleState state);

private:
    void followController();

    std::unique_ptr<AppController> controller_;
    std::shared_ptr<AppLifecycle> lifecycle_;
    LocalizationScope* texts_ = nullptr;
    ScreenContext* context_ = nullptr;
    QPointer<AppShell> shell_;
};

} // namespace tandelo
