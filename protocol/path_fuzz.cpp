// File names and relative paths from peers: results are safe, and cleaning them again changes
// nothing (the manifest relies on that when it compares names and paths).
#include "protocol/exceptions.h"
#include "protocol/file_name.h"
#include "protocol/manifest.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo;

namespace {
// Tells whether the text has half of a surrogate pair without its partner, which has no valid
// UTF-8 form.
bool hasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            // The bounds test comes first, so a high surrogate at the very end is reported without
            // reading past it.
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
                return true;
            // Steps over the low half; otherwise the next turn would take it for a lone one.
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return true;
        }
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Called outside the try block: unlike safeRelativePath, it has to return a usable name for
    // whatever text comes in.
    const QString name = sanitizeFileName(text);
    if (name.isEmpty() || name.size() > 200 || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == u"." || name == u".." || hasLoneSurrogate(name)) {
        std::abort();
    }
    if (sanitizeFileName(name) != name)
        std::abort();

    try {
        const QString path = safeRelativePath(text);
        if (path.size() > 2048 || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
            std::abort();
        // split() keeps empty parts, so "a//b" or a trailing slash shows up as an empty segment
        // and aborts below.
        const QStringList segments = path.split(QLatin1Char('/'));
        if (segments.size() > 32)
            std::abort();
        for (const QString& segment : segments) {
            if (segment.isEmpty() || segment == u"." || segment == u"..")
                std::abort();
        }
        if (safeRelativePath(path) != path)
            std::abort();
    } catch (const ProtocolException&) {
    }
    return 0;
}
