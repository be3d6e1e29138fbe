// Drives the control framing with arbitrary chunks and reads, as a peer's bytes would arrive.
#include "net/wire_buffer.h"

#include "protocol/exceptions.h"

#include <cstdint>
#include <cstdlib>

using tandelo::ProtocolException;
using tandelo::WireBuffer;

// The input is a small script: one byte picks an operation and the bytes after it are its
// operands. Zero is the result on each normal return; a broken rule shows as an abort.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WireBuffer buffer;
    size_t at = 0;
    qint64 appended = 0;
    qint64 consumed = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    while (at < size) {
        const uint8_t op = next();
        try {
            switch (op % 5) {
            case 0:
            case 1: {
                // A chunk of the next 0..255 input bytes.
                const size_t length = std::min<size_t>(next(), size - at);
                buffer.append(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(length)));
                appended += qint64(length);
                at += length;
                break;
            }
            case 2: {
                // The largest limit is 255 << 4 | 255 = 4095, and 0 allows only an empty line.
                const qsizetype limit = qsizetype(next()) << 4 | next();
                const qsizetype before = buffer.available();
                if (std::optional<QByteArray> line = buffer.takeLine(limit)) {
                    // A taken line must leave out its line feed, yet the buffer must shrink by it
                    // too, hence size + 1.
                    if (line->size() > limit || line->contains('\n') || before - buffer.available() != line->size() + 1)
                        std::abort();
                    consumed += line->size() + 1;
                    try {
                        // The line is already consumed, so a decoding failure is caught here and
                        // the script goes on.
                        tandelo::ProtocolMessage::decode(*line);
                    } catch (const ProtocolException&) {
                    }
                }
                break;
            }
            case 3: {
                // Yields even counts from -512 to 130558, so both sides of the 0..65,536 range are
                // tried.
                const qint64 count = (qint64(next()) << 9 | qint64(next()) << 1) - 512;
                if (std::optional<QByteArray> bytes = buffer.takeBytes(count)) {
                    if (bytes->size() != count)
                        std::abort();
                    consumed += count;
                }
                break;
            }
            default:
                buffer.markEnded();
                break;
            }
        } catch (const ProtocolException&) {
            // Refused input: the connection would be dropped here.
            return 0;
        }
        // Bytes are conserved: whatever was appended is either consumed or still available, after
        // every operation.
        if (buffer.available() < 0 || consumed + buffer.available() != appended)
            std::abort();
    }
    return 0;
}
