// Envelope decoding of one received line; whatever decodes must encode and decode to itself.
#include "protocol/exceptions.h"
#include "protocol/message.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const ProtocolMessage message = ProtocolMessage::decode(bytes);
        const QByteArray encoded = message.encode();
        if (encoded.contains('\n'))
            std::abort();
        if (!(ProtocolMessage::decode(encoded) == message))
            std::abort();
    } catch (const ProtocolException&) {
    }
    return 0;
}
