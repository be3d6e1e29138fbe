/*
 * Makes a channel call fire-and-forget: the coroutine's task is dropped, and a failure ends in a
 * debug message.
 */
#include "engine/plugin_registrar.h"

#include "engine/logging.h"

namespace tandelo {

namespace {

// Takes its parameters by value because it runs on after the caller's references may be gone.
QCoro::Task<void> notify(MethodChannel channel, QString method, EncodableValue arguments)
{
    try {
        co_await channel.invokeMethod(method, std::move(arguments));
    } catch (const std::exception& e) {
        qCDebug(lcEngine) << "call" << method << "on" << channel.name() << "went unanswered:" << e.what();
    } catch (...) {
    }
}

} // namespace

void notifyApplication(const MethodChannel& channel, const QString& method, EncodableValue arguments)
{
    notify(channel, method, std::move(arguments));
}

} // namespace tandelo
