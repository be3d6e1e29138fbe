/*
 * Runs browser sign-ins for the application through one BrowserSignIn shared by both methods.
 * "authenticate" suspends until the redirect address is known, and "cancel" can arrive meanwhile
 * and act on the same object.
 */
#include "plugins/web_auth/web_auth_plugin.h"

#include "data/cloud/browser_sign_in.h"

#include <QUrl>

namespace tandelo {

void registerWebAuthPlugin(const PluginRegistrar& registrar)
{
    auto signIn = std::make_shared<BrowserSignIn>(systemBrowser(), raiseProgramWindow, systemTimers());
    MethodChannel(QStringLiteral("tandelo/web_auth"), registrar.messenger())
        .setMethodCallHandler([signIn](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method == QLatin1String("cancel")) {
                // Ends every pending wait, not a particular one; the answer doesn't say whether
                // any was pending.
                signIn->cancelAll();
                co_return MethodResult::success();
            }
            if (call.method != QLatin1String("authenticate"))
                co_return MethodResult::notImplemented();
            const auto url = call.arguments.find(QStringLiteral("url"));
            const auto callback = call.arguments.find(QStringLiteral("callbackUrl"));
            // Only the presence and type of both texts are checked here, not whether they form
            // usable addresses.
            if (!url || !url->isString() || !callback || !callback->isString())
                co_return MethodResult::error(QStringLiteral("ARGUMENT"), QStringLiteral("url and callbackUrl are needed"));
            try {
                const QUrl answer = co_await signIn->authenticate(QUrl(url->toString()), QUrl(callback->toString()), {});
                // Keeps percent escapes as they are: "a%20b" stays so, where the default format
                // would turn it into "a b".
                co_return MethodResult::success(answer.toString(QUrl::FullyEncoded));
            } catch (const BrowserSignInError& e) {
                co_return MethodResult::error(e.code(), QString::fromUtf8(e.what()));
            }
        });
}

} // namespace tandelo
