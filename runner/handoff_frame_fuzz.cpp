#include "runner/handoff_frame.h"

#include <cstdint>
#include <cstdlib>

using namespace tandelo::handoff;

// Whatever a local process writes to the hand-off socket is either read or refused; what is read
// holds only non-empty, valid entries, and the entries travel unchanged through the encoder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FrameReader reader;
    // In two pieces, split where the first byte says, as a socket may deliver them.
    const qsizetype cut = size ? qsizetype(data[0]) % (bytes.size() + 1) : 0;
    reader.feed(QByteArrayView(bytes).first(cut));
    reader.feed(QByteArrayView(bytes).sliced(cut));
    if (reader.state() == FrameReader::State::complete) {
        for (const QString& path : reader.paths())
            if (path.isEmpty() || !path.isValidUtf16() || path.contains(QChar(0)))
                std::abort();
        FrameReader again;
        if (again.feed(encodePaths(reader.paths())) != FrameReader::State::complete || again.paths() != reader.paths())
            std::abort();
    }
    decodePaths(bytes);
    return 0;
}
