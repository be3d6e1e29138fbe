/*
 * Looks up and converts decoded values. The lookup walks a map's entries in the sender's order,
 * while the conversion visits the stored alternative and recurses through lists and maps to build
 * nested Qt variants.
 */
#include "engine/encodable_value.h"

namespace tandelo {

std::optional<EncodableValue> EncodableValue::find(const QString& key) const
{
    if (!isMap())
        return std::nullopt;
    // The first match wins, so for entries a=1, a=2 this gives 1, whereas toVariant() keeps the
    // later 2. A key holding null yields a null value, not an empty optional.
    for (const auto& [k, v] : toMap()) {
        if (k.isString() && k.toString() == key)
            return v;
    }
    return std::nullopt;
}

QVariant EncodableValue::toVariant() const
{
    return std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // The cast fixes the variant's type to qlonglong on platforms where std::int64_t
                // is a long.
                return QVariant(qlonglong(v));
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                QVariantList list;
                list.reserve(qsizetype(v.size()));
                for (const auto& item : v)
                    list.append(item.toVariant());
                return list;
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                QVariantMap map;
                for (const auto& [key, item] : v) {
                    if (key.isString())
                        map.insert(key.toString(), item.toVariant());
                }
                return map;
            } else {
                return QVariant::fromValue(v);
            }
        },
        value_);
}

} // namespace tandelo
