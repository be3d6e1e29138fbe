#pragma once

#include "protocol/device.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace tandelo {

// TXT record entries in the order they are written.
using TxtRecord = QList<QPair<QString, QString>>;

// The multicast DNS service record of a device: instance name and TXT record.
class TandeloService {
public:
    TandeloService() = delete;

    static inline constexpr int kMaxTxtValueBytes = 255;
    static inline constexpr int kMaxAliasBytes = 200;
    static inline constexpr int kMaxCapabilityNames = 16;

    // "v", "id", "n", "p", "fp", "c" in this order.
    static TxtRecord toTxt(const DeviceDescriptor& descriptor);
    // The advertised descriptor; proves nothing until a probe has checked it. Throws ProtocolException.
    static DeviceDescriptor parseTxt(const QMap<QString, QString>& map);
    // As above; of a key given twice the first value counts, as DNS-SD readers do.
    static DeviceDescriptor parseTxt(const TxtRecord& record);
    // "td-" followed by the device id.
    static QString instanceName(const DeviceDescriptor& descriptor);

    // Drops whole code points from the end until the UTF-8 form has at most maxBytes.
    static QString shortenUtf8(const QString& text, int maxBytes);
};

} // namespace tandelo
