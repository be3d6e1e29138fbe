#pragma once

#include "engine/encodable_value.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <variant>

namespace tandelo {

// A message that the codec cannot read (truncated, unknown type, malformed text, too deep).
class CodecException : public std::runtime_error {
public:
    explicit CodecException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Binary form of one EncodableValue: a type byte followed by its payload; sizes are unsigned
// LEB128 numbers, integers and doubles eight bytes little-endian, texts UTF-8.
class StandardMessageCodec {
public:
    static QByteArray encode(const EncodableValue& value);
    // The whole message must be one value; anything left over is an error.
    static EncodableValue decode(const QByteArray& message);

    static constexpr int maxDepth = 64;
};

struct MethodCall {
    QString method;
    EncodableValue arguments;
};

// An error answer of a method handler, as the caller receives it.
struct MethodError {
    QString code;
    QString message;
    EncodableValue details;
};

// What a method handler answers. A default-constructed result means "not implemented".
class MethodResult {
public:
    MethodResult() = default;
    static MethodResult success(EncodableValue value = {}) { return MethodResult(std::move(value)); }
    static MethodResult error(QString code, QString message = {}, EncodableValue details = {})
    {
        return MethodResult(MethodError{std::move(code), std::move(message), std::move(details)});
    }
    static MethodResult notImplemented() { return {}; }

    bool isNotImplemented() const { return std::holds_alternative<std::monostate>(value_); }
    bool isSuccess() const { return std::holds_alternative<EncodableValue>(value_); }
    bool isError() const { return std::holds_alternative<MethodError>(value_); }
    const EncodableValue& value() const { return std::get<EncodableValue>(value_); }
    const MethodError& errorValue() const { return std::get<MethodError>(value_); }

private:
    explicit MethodResult(EncodableValue value) : value_(std::move(value)) {}
    explicit MethodResult(MethodError error) : value_(std::move(error)) {}
    std::variant<std::monostate, EncodableValue, MethodError> value_;
};

// Method calls and their answers on top of the message codec. An answer of zero bytes
// stands for "not implemented".
class StandardMethodCodec {
public:
    static QByteArray encodeMethodCall(const MethodCall& call);
    static MethodCall decodeMethodCall(const QByteArray& message);
    static QByteArray encodeResult(const MethodResult& result);
    static MethodResult decodeResult(const QByteArray& envelope);
};

} // namespace tandelo
