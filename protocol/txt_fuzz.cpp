// Service records as received over multicast DNS: entries "key=value" separated by NUL bytes.
// A record that is read must give the same descriptor when written and read again.
#include "protocol/exceptions.h"
#include "protocol/service_record.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TxtRecord record;
    for (const QByteArray& entry : bytes.split('\0')) {
        const qsizetype eq = entry.indexOf('=');
        if (eq < 0)
            continue;
        record.append(qMakePair(QString::fromUtf8(entry.left(eq)), QString::fromUtf8(entry.mid(eq + 1))));
    }
    try {
        const DeviceDescriptor descriptor = TandeloService::parseTxt(record);
        const TxtRecord written = TandeloService::toTxt(descriptor);
        for (const auto& entry : written) {
            if (entry.second.toUtf8().size() > TandeloService::kMaxTxtValueBytes)
                std::abort();
        }
        if (!(TandeloService::parseTxt(written) == descriptor))
            std::abort();
    } catch (const ProtocolException&) {
    }
    return 0;
}
