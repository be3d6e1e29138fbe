#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tandelo {

class EncodableValue;
using EncodableList = std::vector<EncodableValue>;
// Ordered like the sender wrote it; keys may be of any encodable type.
using EncodableMap = std::vector<std::pair<EncodableValue, EncodableValue>>;

// One value of the standard method codec: null, bool, integer, double, text, bytes, list or map.
class EncodableValue {
public:
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, double, QString, QByteArray, EncodableList, EncodableMap>;

    EncodableValue() = default;
    EncodableValue(std::nullptr_t) {}
    EncodableValue(bool value) : value_(value) {}
    EncodableValue(int value) : value_(std::int64_t(value)) {}
    EncodableValue(std::int64_t value) : value_(value) {}
    EncodableValue(double value) : value_(value) {}
    EncodableValue(const char* text) : value_(QString::fromUtf8(text)) {}
    EncodableValue(QString text) : value_(std::move(text)) {}
    EncodableValue(QByteArray bytes) : value_(std::move(bytes)) {}
    EncodableValue(EncodableList list) : value_(std::move(list)) {}
    EncodableValue(EncodableMap map) : value_(std::move(map)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<QString>(value_); }
    bool isBytes() const { return std::holds_alternative<QByteArray>(value_); }
    bool isList() const { return std::holds_alternative<EncodableList>(value_); }
    bool isMap() const { return std::holds_alternative<EncodableMap>(value_); }

    // Typed access; the wrong type throws std::bad_variant_access.
    bool toBool() const { return std::get<bool>(value_); }
    std::int64_t toInt() const { return std::get<std::int64_t>(value_); }
    double toDouble() const { return std::get<double>(value_); }
    const QString& toString() const { return std::get<QString>(value_); }
    const QByteArray& toBytes() const { return std::get<QByteArray>(value_); }
    const EncodableList& toList() const { return std::get<EncodableList>(value_); }
    const EncodableMap& toMap() const { return std::get<EncodableMap>(value_); }

    // The value under a text key of a map; none when this is no map or the key is absent.
    std::optional<EncodableValue> find(const QString& key) const;

    // As a QVariant: lists become QVariantList, maps QVariantMap (only text keys are kept),
    // integers qlonglong, null an invalid QVariant.
    QVariant toVariant() const;

    const Storage& storage() const { return value_; }
    bool operator==(const EncodableValue& other) const { return value_ == other.value_; }

private:
    Storage value_;
};

} // namespace tandelo
