// A listing page as the service answers it, read as the drive operations read it.
#include "data/cloud/cloud_items.h"

#include <cstddef>
#include <cstdint>

using namespace tandelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        parseGoogleListPage(parseJsonObject(body));
    } catch (const CloudFormatError&) {
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
