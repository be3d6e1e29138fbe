#include "plugins/window_to_front/window_to_front_plugin.h"

#include <QPointer>
#include <QWidget>

namespace tandelo {

void bringWindowToFront(QWidget* window, const QString& activationToken)
{
    if (!window)
        return;
    // Qt's Wayland backend takes the token from here when the window next asks to be activated.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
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
