#include "engine/standard_codec.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo;

// Whatever the other end sends must either decode or be refused with CodecException, and
// what decodes must come back unchanged through the encoder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // Compared as bytes: a NaN is not equal to itself.
        const QByteArray encoded = StandardMessageCodec::encode(StandardMessageCodec::decode(bytes));
        if (StandardMessageCodec::encode(StandardMessageCodec::decode(encoded)) != encoded)
            std::abort();
    } catch (const CodecException&) {
    }
    try {
        const MethodCall call = StandardMethodCodec::decodeMethodCall(bytes);
        const QByteArray encoded = StandardMethodCodec::encodeMethodCall(call);
        if (StandardMethodCodec::encodeMethodCall(StandardMethodCodec::decodeMethodCall(encoded)) != encoded)
            std::abort();
    } catch (const CodecException&) {
    }
    try {
        StandardMethodCodec::decodeResult(bytes);
    } catch (const CodecException&) {
    }
    return 0;
}
