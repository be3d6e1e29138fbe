#include "engine/encodable_value.h"

namespace tandelo {

std::optional<EncodableValue> EncodableValue::find(const QString& key) const
{
    if (!isMap())
        return std::nullopt;
    for (const auto& [k, v] : toMap()) {
        if (k.isString() && k.toString() == key)
            return v;
    }
    return std::nullopt;
}

} // namespace tandelo
