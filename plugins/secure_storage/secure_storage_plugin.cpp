/*
 * Maps three channel methods onto one secret store, which the handler captures and shares between
 * calls. A call passes through a method check, then an argument check, and only then awaits the
 * store. Exceptions from the store become "SECURE_STORAGE" errors.
 */
#include "plugins/secure_storage/secure_storage_plugin.h"

#include "data/secure_storage_secret_store.h"

namespace tandelo {

namespace {

// Gives nothing both for a missing entry and for one that isn't a text; an empty text still counts
// as a value.
std::optional<QString> text(const EncodableValue& arguments, const QString& key)
{
    const auto value = arguments.find(key);
    if (!value || !value->isString())
        return std::nullopt;
    return value->toString();
}

} // namespace

void registerSecureStoragePlugin(const PluginRegistrar& registrar)
{
    auto store = std::make_shared<SecureStorageSecretStore>();
    MethodChannel(QStringLiteral("tandelo/secure_storage"), registrar.messenger())
        .setMethodCallHandler([store](MethodCall call) -> QCoro::Task<MethodResult> {
            const bool read = call.method == QLatin1String("read");
            const bool write = call.method == QLatin1String("write");
            const bool remove = call.method == QLatin1String("delete");
            // Tested before the arguments, so an unknown method is answered as not implemented
            // even when its key is missing too.
            if (!read && !write && !remove)
                co_return MethodResult::notImplemented();
            const auto key = text(call.arguments, QStringLiteral("key"));
            const auto value = text(call.arguments, QStringLiteral("value"));
            // The value is looked up for all three methods but demanded only for "write"; a stray
            // one on "read" or "delete" is ignored.
            if (!key || (write && !value))
                co_return MethodResult::error(QStringLiteral("ARGUMENT"), QStringLiteral("a text key (and value) is needed"));
            try {
                if (read) {
                    const auto found = co_await store->read(*key);
                    // A key without an entry is a success carrying null, which keeps it apart from
                    // a store failure.
                    co_return MethodResult::success(found ? EncodableValue(*found) : EncodableValue());
                }
                if (write)
                    co_await store->write(*key, *value);
                else
                    co_await store->remove(*key);
                co_return MethodResult::success();
            } catch (const std::exception& e) {
                co_return MethodResult::error(QStringLiteral("SECURE_STORAGE"), QString::fromUtf8(e.what()));
            }
        });
}

} // namespace tandelo
