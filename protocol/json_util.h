#pragma once

// Helpers shared by the readers and writers of wire and stored JSON.

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tandelo {

using Json = nlohmann::ordered_json;

// Nesting deeper than this is refused by parseStrictJson: nothing we exchange comes close, and
// copying, comparing and writing JSON recurse.
inline constexpr int kMaxJsonDepth = 128;

// Strict RFC 3629 UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const char* data, std::size_t size);
inline bool isValidUtf8(const QByteArray& bytes)
{
    return isValidUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Parses one JSON text strictly: valid UTF-8, no byte-order mark, no comments, no trailing
// content, nesting at most kMaxJsonDepth. Member order is kept; a repeated key keeps its first
// position and its last value. Returns nothing on any failure. Runs in linear time.
std::optional<Json> parseStrictJson(const QByteArray& bytes);

// Compact UTF-8 without escaping non-ASCII; control characters are escaped, so the result never
// holds a line feed. Throws ProtocolException(errorMessage) when a string is not valid UTF-8.
QByteArray dumpCompact(const Json& value, const QString& errorMessage);

inline std::string toStd(const QString& text)
{
    return text.toUtf8().toStdString();
}
inline QString fromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The member `key` of an object, or nullptr when the value is not an object or lacks it.
const Json* findMember(const Json& object, const char* key);
// The member as text when it is a JSON string.
std::optional<QString> stringMember(const Json& object, const char* key);
// A JSON integer (no fraction, no exponent) that fits in 64 signed bits.
std::optional<qint64> strictInt64(const Json& value);

// Exactly `length` digits 0-9 and a-f.
bool isLowerHex(const QString& text, qsizetype length);

// Base64url; stored byte values keep the "=" padding, values in messages drop it.
QString encodeBase64Url(const QByteArray& bytes, bool padding);
// Either base64 alphabet, padded or not; nothing for any other character or a broken length.
std::optional<QByteArray> decodeBase64Any(const QString& text);

// Enumerations with fixed names: the name of a member, and the member of a name (exact match).
template <typename Enum, std::size_t N> QString enumName(const std::array<const char*, N>& names, Enum value)
{
    return QString::fromLatin1(names[static_cast<std::size_t>(value)]);
}
template <typename Enum, std::size_t N>
std::optional<Enum> enumFromName(const std::array<const char*, N>& names, const QString& name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == QLatin1String(names[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace tandelo
