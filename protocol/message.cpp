/*
 * Turns a typed message into a compact JSON envelope and back. The constructor guarantees that the
 * payload is an object, and both directions end in or start from such an object. Encoding checks
 * the size after writing, decoding checks it before parsing and then goes through envelope shape,
 * version and type in a fixed order, so the first broken rule decides the message of the
 * ProtocolException.
 */
#include "protocol/message.h"

#include "protocol/exceptions.h"

#include <array>

namespace tandelo {

namespace {

// Indexed by the numeric value of MessageType, so entries must stay in the order of the
// enumerators.
constexpr std::array<const char*, 7> kWireNames = {"hello", "auth", "offer", "accept", "reject", "cancel", "complete"};

ProtocolException malformedEnvelope()
{
    return ProtocolException(QStringLiteral("Malformed message envelope."));
}

} // namespace

QString wire(MessageType type)
{
    return enumName(kWireNames, type);
}

std::optional<MessageType> messageTypeFromWire(const QString& text)
{
    return enumFromName<MessageType>(kWireNames, text);
}

// The null test runs before the move, so the payload is still intact when it is inspected.
ProtocolMessage::ProtocolMessage(MessageType type, Json payload, ProtocolVersion version)
    : type_(type), payload_(payload.is_null() ? Json::object() : std::move(payload)), version_(version)
{
    if (!payload_.is_object())
        throw malformedEnvelope();
}

QByteArray ProtocolMessage::encode() const
{
    Json envelope = Json::object();
    envelope["v"] = toStd(version_.toString());
    envelope["type"] = kWireNames[static_cast<std::size_t>(type_)];
    envelope["payload"] = payload_;
    QByteArray bytes = dumpCompact(envelope, QStringLiteral("Message is not valid UTF-8 JSON."));
    // A message of exactly kMaxMessageBytes passes; the line feed is not counted.
    if (bytes.size() > kMaxMessageBytes)
        throw ProtocolException(QStringLiteral("Message too large."));
    return bytes;
}

ProtocolMessage ProtocolMessage::decode(const QByteArray& bytes)
{
    if (bytes.size() > kMaxMessageBytes)
        throw ProtocolException(QStringLiteral("Message too large."));
    std::optional<Json> parsed = parseStrictJson(bytes);
    if (!parsed)
        throw ProtocolException(QStringLiteral("Message is not valid UTF-8 JSON."));
    if (!parsed->is_object())
        throw ProtocolException(QStringLiteral("Message must be a JSON object."));

    // These pointers refer into parsed, which must stay alive and unchanged until the last of them
    // has been read.
    const Json* v = findMember(*parsed, "v");
    const Json* type = findMember(*parsed, "type");
    const Json* payload = findMember(*parsed, "payload");
    if (!v || !v->is_string() || !type || !type->is_string())
        throw malformedEnvelope();
    if (payload && !payload->is_null() && !payload->is_object())
        throw malformedEnvelope();

    const ProtocolVersion version = ProtocolVersion::parse(fromStd(v->get_ref<const std::string&>()));
    // Only the major number decides: 1.7 is accepted and kept in the result, 0.9 and 2.0 are
    // refused. This comes before the type lookup, so an unknown type under version 2.0 reports the
    // version.
    if (version.major() != 1) {
        throw ProtocolException(QStringLiteral("Unsupported protocol version ") + version.toString()
                                + QLatin1Char('.'));
    }
    const QString typeText = fromStd(type->get_ref<const std::string&>());
    const std::optional<MessageType> messageType = messageTypeFromWire(typeText);
    if (!messageType) {
        throw ProtocolException(QStringLiteral("Unknown message type \"") + typeText + QStringLiteral("\"."));
    }
    // Moves the payload out of parsed to avoid copying a large tree, so nothing may read it
    // through the pointer afterwards.
    Json body = payload && payload->is_object() ? std::move(parsed->at("payload")) : Json::object();
    return ProtocolMessage(*messageType, std::move(body), version);
}

} // namespace tandelo
