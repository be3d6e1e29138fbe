#pragma once

#include "protocol/json_util.h"
#include "protocol/protocol_version.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tandelo {

enum class MessageType { hello, auth, offer, accept, reject, cancel, complete };

// The wire name of a message type (equal to the member name).
QString wire(MessageType type);
// The type whose wire name equals the text exactly.
std::optional<MessageType> messageTypeFromWire(const QString& text);

// The largest envelope in bytes, without the line feed that ends it on the wire.
inline constexpr qsizetype kMaxMessageBytes = 1048576;

class ProtocolMessage {
public:
    // A null payload counts as an empty object; any other non-object is refused.
    explicit ProtocolMessage(MessageType type, Json payload = Json::object(),
                             ProtocolVersion version = ProtocolVersion::current());

    MessageType type() const { return type_; }
    const Json& payload() const { return payload_; }
    ProtocolVersion version() const { return version_; }

    // Compact UTF-8 envelope {"v","type","payload"} without the line feed.
    QByteArray encode() const;
    // One line without its line feed; every check in its order, each with its own message.
    static ProtocolMessage decode(const QByteArray& bytes);

    bool operator==(const ProtocolMessage& other) const = default;

private:
    MessageType type_;
    Json payload_;
    ProtocolVersion version_;
};

} // namespace tandelo
