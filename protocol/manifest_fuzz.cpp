// Manifests read from JSON: every path of an accepted manifest stays inside its folder, and the
// manifest survives toJson/fromJson unchanged.
#include "protocol/exceptions.h"
#include "protocol/json_util.h"
#include "protocol/manifest.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo;

namespace {
// Uses abort so that a broken path stops the fuzzer as a crash, where an exception could be caught
// below. Backslashes are refused as well, since Windows treats them as separators.
void checkPath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        std::abort();
    // QString::split keeps empty parts by default, so "a//b" and "a/" both yield an empty segment
    // and abort here.
    for (const QString& segment : path.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Json> json = parseStrictJson(bytes);
    if (!json)
        return 0;
    // A ProtocolException is the normal answer to bad input and ends the run quietly; other
    // exception types escape and count as crashes.
    try {
        const TransferManifest manifest = TransferManifest::fromJson(*json);
        for (const FileEntry& file : manifest.files())
            checkPath(file.relativePath());
        for (const QString& directory : manifest.directories())
            checkPath(directory);
        if (manifest.totalBytes() < 0)
            std::abort();
        if (!(TransferManifest::fromJson(manifest.toJson()) == manifest))
            std::abort();
    } catch (const ProtocolException&) {
    }
    return 0;
}
