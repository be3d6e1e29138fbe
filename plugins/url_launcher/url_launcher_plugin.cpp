/*
 * Checks that the "url" argument is a full address, hands it to the desktop, and answers with the
 * boolean that QDesktopServices returns.
 */
#include "plugins/url_launcher/url_launcher_plugin.h"

#include <QDesktopServices>
#include <QUrl>

namespace tandelo {

void registerUrlLauncherPlugin(const PluginRegistrar& registrar)
{
    MethodChannel(QStringLiteral("tandelo/url_launcher"), registrar.messenger())
        .setMethodCallHandler([](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method != QLatin1String("launch"))
                co_return MethodResult::notImplemented();
            const auto url = call.arguments.find(QStringLiteral("url"));
            // Strict mode makes malformed text an invalid QUrl instead of repairing it. The scheme
            // is tested separately because a relative address such as "host/p" is valid without
            // one.
            const QUrl parsed = url && url->isString() ? QUrl(url->toString(), QUrl::StrictMode) : QUrl();
            if (!parsed.isValid() || parsed.scheme().isEmpty())
                co_return MethodResult::error(QStringLiteral("ARGUMENT"), QStringLiteral("not an address"));
            co_return MethodResult::success(QDesktopServices::openUrl(parsed));
        });
}

} // namespace tandelo
