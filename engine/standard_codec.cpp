/*
 * Writes values to bytes and reads them back, with method calls and answers layered on the same
 * two routines. writeValue appends a tag and payload to a shared buffer and recurses into
 * containers; Reader mirrors it, moving one position through the message. A call is two values in
 * a row, name then arguments; an answer is a kind byte followed by one value or three. Decoders
 * check that the message is used up, and report malformed input as CodecException.
 */
#include "engine/standard_codec.h"

#include <QStringDecoder>

#include <bit>
#include <cstring>

namespace tandelo {
namespace {

// Tags are part of the wire format, so both ends must agree on these numbers. A bool has no
// payload: its tag is its value.
enum Tag : quint8 {
    tagNull = 0,
    tagTrue = 1,
    tagFalse = 2,
    tagInt = 3,
    tagDouble = 4,
    tagString = 5,
    tagBytes = 6,
    tagList = 7,
    tagMap = 8,
};

// Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes 0xac
// 0x02. The do-while makes size 0 one zero byte rather than nothing.
void writeSize(QByteArray& out, quint64 size)
{
    do {
        quint8 byte = size & 0x7f;
        size >>= 7;
        if (size)
            byte |= 0x80;
        out.append(char(byte));
    } while (size);
}

// Lowest byte first, whatever the machine's own order: the double 2.5 (0x4004000000000000) is sent
// as six zero bytes, then 0x04 0x40.
void writeFixed(QByteArray& out, quint64 bits)
{
    for (int i = 0; i < 8; ++i)
        out.append(char((bits >> (8 * i)) & 0xff));
}

// The outermost value has depth 0, and map keys count as nested just like items. The limit matches
// the reader's, so whatever is written here is not too deep to be read.
void writeValue(QByteArray& out, const EncodableValue& value, int depth)
{
    if (depth > StandardMessageCodec::maxDepth)
        throw CodecException(QStringLiteral("Value nested too deeply."));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.append(char(tagNull));
            } else if constexpr (std::is_same_v<T, bool>) {
                out.append(char(v ? tagTrue : tagFalse));
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.append(char(tagInt));
                writeFixed(out, quint64(v));
            } else if constexpr (std::is_same_v<T, double>) {
                out.append(char(tagDouble));
                writeFixed(out, std::bit_cast<quint64>(v));
            } else if constexpr (std::is_same_v<T, QString>) {
                // The size counts UTF-8 bytes, not QString's UTF-16 units: "ü" is one unit but two
                // bytes.
                const QByteArray utf8 = v.toUtf8();
                out.append(char(tagString));
                writeSize(out, quint64(utf8.size()));
                out.append(utf8);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                out.append(char(tagBytes));
                writeSize(out, quint64(v.size()));
                out.append(v);
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                out.append(char(tagList));
                writeSize(out, v.size());
                for (const auto& item : v)
                    writeValue(out, item, depth + 1);
            } else {
                out.append(char(tagMap));
                writeSize(out, v.size());
                for (const auto& [key, item] : v) {
                    writeValue(out, key, depth + 1);
                    writeValue(out, item, depth + 1);
                }
            }
        },
        value.storage());
}

// Reads forward through a message it does not own; the byte array must outlive the reader.
class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}

    bool atEnd() const { return pos_ == data_.size(); }

    quint8 byte()
    {
        if (pos_ >= data_.size())
            throw CodecException(QStringLiteral("Message ends early."));
        return quint8(data_[pos_++]);
    }

    quint64 size()
    {
        quint64 result = 0;
        // At most ten bytes are read (shifts 0 to 63); a tenth that still has its top bit set is
        // malformed.
        for (int shift = 0; shift < 64; shift += 7) {
            const quint8 b = byte();
            result |= quint64(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                // Nothing in a message can be longer than what is left of it.
                if (result > quint64(data_.size() - pos_))
                    throw CodecException(QStringLiteral("Size exceeds the message."));
                return result;
            }
        }
        throw CodecException(QStringLiteral("Malformed size."));
    }

    quint64 fixed()
    {
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= quint64(byte()) << (8 * i);
        return bits;
    }

    // Relies on a count from size(), which has checked it against the rest of the message. mid()
    // would cut a larger count short while the position still moved past the end.
    QByteArray bytes(quint64 count)
    {
        QByteArray out = data_.mid(pos_, qsizetype(count));
        pos_ += qsizetype(count);
        return out;
    }

    EncodableValue value(int depth)
    {
        if (depth > StandardMessageCodec::maxDepth)
            throw CodecException(QStringLiteral("Value nested too deeply."));
        switch (byte()) {
        case tagNull:
            return {};
        case tagTrue:
            return true;
        case tagFalse:
            return false;
        case tagInt:
            return std::int64_t(fixed());
        case tagDouble:
            return std::bit_cast<double>(fixed());
        case tagString: {
            const QByteArray utf8 = bytes(size());
            // Stateless makes a sequence cut off at the end of the text an error instead of
            // something kept for a next call.
            auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // The explicit QString type matters: the decoder returns a lazy object and converts
            // only on assignment, which must happen before hasError() is asked.
            QString text = decoder(utf8);
            if (decoder.hasError())
                throw CodecException(QStringLiteral("Text is not valid UTF-8."));
            return text;
        }
        case tagBytes:
            return bytes(size());
        case tagList: {
            // An element takes at least one byte, so the bound in size() also fits counts and
            // limits what is reserved before any element has been read.
            const quint64 count = size();
            EncodableList list;
            list.reserve(count);
            for (quint64 i = 0; i < count; ++i)
                list.push_back(value(depth + 1));
            return list;
        }
        case tagMap: {
            const quint64 count = size();
            EncodableMap map;
            map.reserve(count);
            for (quint64 i = 0; i < count; ++i) {
                // Read in its own statement because the evaluation order of function arguments is
                // unspecified, and the key comes first in the message.
                EncodableValue key = value(depth + 1);
                map.emplace_back(std::move(key), value(depth + 1));
            }
            return map;
        }
        default:
            throw CodecException(QStringLiteral("Unknown value type."));
        }
    }

private:
    const QByteArray& data_;
    qsizetype pos_ = 0;
};

constexpr quint8 envelopeSuccess = 0;
constexpr quint8 envelopeError = 1;

} // namespace

QByteArray StandardMessageCodec::encode(const EncodableValue& value)
{
    QByteArray out;
    writeValue(out, value, 0);
    return out;
}

EncodableValue StandardMessageCodec::decode(const QByteArray& message)
{
    Reader reader(message);
    EncodableValue value = reader.value(0);
    if (!reader.atEnd())
        throw CodecException(QStringLiteral("Trailing bytes after the value."));
    return value;
}

QByteArray StandardMethodCodec::encodeMethodCall(const MethodCall& call)
{
    QByteArray out;
    // The values follow each other without a count or separator: "echo" with null arguments is 05
    // 04, the four letters, then 00.
    writeValue(out, call.method, 0);
    writeValue(out, call.arguments, 0);
    return out;
}

MethodCall StandardMethodCodec::decodeMethodCall(const QByteArray& message)
{
    Reader reader(message);
    EncodableValue method = reader.value(0);
    if (!method.isString())
        throw CodecException(QStringLiteral("Method name is not a text."));
    // Arguments are required on the wire; a call without any still carries a null, and a message
    // ending after the name is rejected.
    EncodableValue arguments = reader.value(0);
    if (!reader.atEnd())
        throw CodecException(QStringLiteral("Trailing bytes after the method call."));
    return {method.toString(), std::move(arguments)};
}

QByteArray StandardMethodCodec::encodeResult(const MethodResult& result)
{
    QByteArray out;
    // No other answer is empty, as the rest start with a kind byte: success with null is the two
    // bytes 00 00.
    if (result.isNotImplemented())
        return out;
    if (result.isSuccess()) {
        out.append(char(envelopeSuccess));
        writeValue(out, result.value(), 0);
    } else {
        const MethodError& e = result.errorValue();
        out.append(char(envelopeError));
        writeValue(out, e.code, 0);
        writeValue(out, e.message, 0);
        writeValue(out, e.details, 0);
    }
    return out;
}

MethodResult StandardMethodCodec::decodeResult(const QByteArray& envelope)
{
    if (envelope.isEmpty())
        return MethodResult::notImplemented();
    Reader reader(envelope);
    const quint8 kind = reader.byte();
    MethodResult result;
    if (kind == envelopeSuccess) {
        result = MethodResult::success(reader.value(0));
    } else if (kind == envelopeError) {
        // Three statements keep the reads in the order encodeResult() writes them: code, message,
        // details.
        EncodableValue code = reader.value(0);
        EncodableValue message = reader.value(0);
        EncodableValue details = reader.value(0);
        // A null message is accepted and becomes an empty text, though encodeResult() itself
        // writes a text. The code must be a text.
        if (!code.isString() || !(message.isString() || message.isNull()))
            throw CodecException(QStringLiteral("Malformed error answer."));
        result =
            MethodResult::error(code.toString(), message.isNull() ? QString() : message.toString(), std::move(details));
    } else {
        throw CodecException(QStringLiteral("Unknown answer kind."));
    }
    if (!reader.atEnd())
        throw CodecException(QStringLiteral("Trailing bytes after the answer."));
    return result;
}

} // namespace tandelo
