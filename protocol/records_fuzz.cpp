// Stored and exchanged records read from JSON: descriptor, favourite, trusted device. Whatever is
// read must survive toJson/fromJson unchanged.
#include "protocol/device.h"
#include "protocol/exceptions.h"
#include "protocol/favorite.h"
#include "protocol/json_util.h"
#include "protocol/pairing.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo;

// Reads a record, writes it and reads it again. A refusal by the reader is a normal outcome; a
// record that comes back different aborts.
template <typename Record> void roundTrip(const Json& json)
{
    try {
        const Record record = Record::fromJson(json);
        const Json written = record.toJson();
        // Goes through text instead of reusing the Json value, so the writer and the strict parser
        // are tested too.
        const std::optional<Json> reread = parseStrictJson(dumpCompact(written, QStringLiteral("bad")));
        if (!reread || !(Record::fromJson(*reread) == record))
            std::abort();
    } catch (const ProtocolException&) {
    } catch (const FormatException&) {
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Json> json = parseStrictJson(bytes);
    if (!json)
        return 0;
    // The same JSON goes to three readers; roundTrip absorbs their refusals, so one does not stop
    // the next.
    roundTrip<DeviceDescriptor>(*json);
    roundTrip<FavoritePeer>(*json);
    roundTrip<TrustedDevice>(*json);
    return 0;
}
