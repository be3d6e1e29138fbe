#include "plugins/window_to_front/window_to_front_plugin.h"

#include "plugins/window_to_front/x11_window.h"

#include <QPointer>
#include <QWidget>

namespace tandelo {

void bringWindowToFront(QWidget* window, const QString& activationToken)
{
    if (!window)
        return;
    if (!activationToken.isEmpty()) {
        // Qt's Wayland backend takes the token from here when the window next asks to be
        // activated; on X11 it is the launch's startup id.
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
        x11::takeStartupId(window, activationToken.toUtf8());
    }
    if (window->isMinimized() || !window->isVisible()) {
        if (window->isMaximized())
            window->showMaximized();
        else
            window->showNormal();
    }
    window->raise();
    window->activateWindow();
}

void registerWindowToFrontPlugin(const PluginRegistrar& registrar)
{
    QPointer<QWidget> window = registrar.window();
    MethodChannel(QStringLiteral("tandelo/window_to_front"), registrar.messenger())
        .setMethodCallHandler([window](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method != QLatin1String("activate"))
                co_return MethodResult::notImplemented();
            bringWindowToFront(window);
            co_return MethodResult::success();
        });
}

} // namespace tandelo
