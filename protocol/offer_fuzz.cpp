// Offers and decisions read from a received payload. The first byte picks the message type, the
// rest is the payload's JSON.
#include "protocol/approval.h"
#include "protocol/exceptions.h"
#include "protocol/json_util.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo;

// Reads one payload both as an offer and as a decision. A ProtocolException is a normal refusal,
// while an abort marks a broken promise of the readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The type byte is read next, so empty input has to leave here. A single byte goes on with an
    // empty payload.
    if (size < 1)
        return 0;
    // The remainder keeps the value within 0 to 6; a first byte of 9 gives 2.
    const auto type = static_cast<MessageType>(data[0] % 7);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const std::optional<Json> payload = parseStrictJson(bytes);
    if (!payload || !payload->is_object())
        return 0;
    const ProtocolMessage message(type, *payload);
    const QString fingerprint(64, QLatin1Char('a'));
    try {
        const TransferOffer offer = TransferOffer::fromMessage(message, fingerprint);
        if (offer.id().isEmpty() || offer.id().size() > 64)
            std::abort();
    } catch (const ProtocolException&) {
    }
    // A separate try block, so a payload refused as an offer is still read as a decision.
    try {
        const TransferDecision decision = TransferDecision::fromMessage(message);
        // Equal values mean an accepted decision with a reason or a refused one without; exactly
        // one of the two must hold.
        if (decision.accepted() == decision.reason().has_value())
            std::abort();
        if (!(TransferDecision::fromMessage(ProtocolMessage::decode(decision.toMessage().encode())) == decision)) {
            std::abort();
        }
    } catch (const ProtocolException&) {
    }
    return 0;
}
