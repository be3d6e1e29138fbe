// Folder listings come from the server: any bytes must parse or fail as unreadable, never crash.
#include "data/nas/webdav.h"

#include "protocol/exceptions.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QUrl folder =
        tandelo::webDavUri(QStringLiteral("nas"), 443, QStringLiteral("dav"), QStringLiteral("/x"));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QList<tandelo::NasItem> items = tandelo::parseWebDavList(text, folder, QStringLiteral("/x"));
        for (const tandelo::NasItem& item : items) {
            if (!tandelo::validName(item.name()) || item.size() < 0)
                __builtin_trap();
        }
    } catch (const tandelo::FormatException&) {
    }
    return 0;
}
