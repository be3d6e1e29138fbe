/*
 * Reads and writes JSON, UTF-8 and base64 text under stricter rules than the libraries apply by
 * default. parseStrictJson checks the raw bytes and then lets the parser send its events to
 * StrictBuilder, which keeps a stack of open containers and leaves the finished value in root. The
 * lookup and decoding helpers answer bad input with an empty result, so callers choose the error
 * to raise. dumpCompact instead throws, with the message its caller supplies.
 */
#include "protocol/json_util.h"

#include "protocol/exceptions.h"

#include <unordered_map>
#include <vector>

namespace tandelo {

bool isValidUtf8(const char* data, std::size_t size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        // Only the second byte ever has a narrower range than 80 to BF. After E0 it must be at
        // least A0, since E0 80 AF would be a three-byte spelling of "/".
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        // C0 and C1 are left out because they could only start overlong forms; they fail in the
        // last branch, as do stray continuation bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // overlong
            else if (c == 0xED)
                hi = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90; // overlong
            else if (c == 0xF4)
                hi = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        // Also guards the reads below: E2 82 at the end of the data leaves 2 bytes where 3 are
        // needed.
        if (size - i <= extra)
            return false;
        if (s[i + 1] < lo || s[i + 1] > hi)
            return false;
        for (std::size_t k = 2; k <= extra; ++k) {
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

namespace {

// Builds the document itself so that objects with many members stay linear (the ordered map
// looks keys up one by one) and so that nesting is bounded.
class StrictBuilder : public nlohmann::json_sax<Json> {
public:
    // Holds the document only after a parse that succeeded; it is set when a value arrives with no
    // container open.
    Json root;

    bool null() override { return put(Json(nullptr)); }
    bool boolean(bool v) override { return put(Json(v)); }
    bool number_integer(number_integer_t v) override { return put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
    bool string(string_t& v) override { return put(Json(std::move(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& v) override
    {
        // Kept until the member's value arrives, which may be a whole container with keys of its
        // own.
        key_ = std::move(v);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // One open container. The index gives the position of each key among the members; positions
    // stay right when the member vector grows and moves its elements, which pointers would not.
    struct Frame {
        Json value;
        std::string keyInParent;
        std::unordered_map<std::string, std::size_t> index;
    };

    bool open(Json&& container)
    {
        // Tested before the push, so 128 containers may be open at once and the next one stops the
        // parse.
        if (stack_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
            return false;
        stack_.push_back(Frame{std::move(container), std::move(key_), {}});
        return true;
    }

    bool close()
    {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        // In {"a":{"b":1}} the current key is still "b" when the inner object closes. The saved
        // "a" must be back before put() files the object under its parent.
        key_ = std::move(frame.keyInParent);
        return put(std::move(frame.value));
    }

    bool put(Json&& value)
    {
        if (stack_.empty()) {
            root = std::move(value);
            return true;
        }
        Frame& top = stack_.back();
        if (top.value.is_array()) {
            top.value.get_ref<Json::array_t&>().push_back(std::move(value));
            return true;
        }
        auto& members = top.value.get_ref<Json::object_t&>();
        // For a new key the stored position is the one that emplace_back is about to fill. In
        // {"a":1,"b":2,"a":3} the second "a" finds position 0 and overwrites the value there,
        // giving {"a":3,"b":2}.
        const auto [it, inserted] = top.index.try_emplace(key_, members.size());
        if (inserted) {
            members.emplace_back(key_, std::move(value));
        } else {
            (members.begin() + static_cast<std::ptrdiff_t>(it->second))->second = std::move(value);
        }
        return true;
    }

    std::vector<Frame> stack_;
    std::string key_;
};

} // namespace

std::optional<Json> parseStrictJson(const QByteArray& bytes)
{
    if (!isValidUtf8(bytes))
        return std::nullopt;
    // The mark is valid UTF-8, so the check above lets it through, and the JSON parser would skip
    // it silently.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    StrictBuilder builder;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    const bool ok = Json::sax_parse(begin, end, &builder, nlohmann::detail::input_format_t::json,
                                    /*strict=*/true, /*ignore_comments=*/false);
    if (!ok)
        return std::nullopt;
    return std::move(builder.root);
}

QByteArray dumpCompact(const Json& value, const QString& errorMessage)
{
    try {
        // The strict handler makes the library throw type_error on invalid UTF-8 instead of
        // replacing or dropping bytes.
        const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::strict);
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    } catch (const nlohmann::json::type_error&) {
        throw ProtocolException(errorMessage);
    }
}

const Json* findMember(const Json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    // The pointer returned leads into the caller's object, so it must not outlive that object or a
    // change to its members.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<QString> stringMember(const Json& object, const char* key)
{
    const Json* value = findMember(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return fromStd(value->get_ref<const std::string&>());
}

std::optional<qint64> strictInt64(const Json& value)
{
    // Must come first, because is_number_integer() is also true for unsigned values.
    // 9223372036854775808 is stored as unsigned and would turn negative if it were read as signed.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(v);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}

bool isLowerHex(const QString& text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

QString encodeBase64Url(const QByteArray& bytes, bool padding)
{
    QByteArray::Base64Options options = QByteArray::Base64UrlEncoding;
    if (!padding)
        options |= QByteArray::OmitTrailingEquals;
    return QString::fromLatin1(bytes.toBase64(options));
}

std::optional<QByteArray> decodeBase64Any(const QString& text)
{
    QByteArray ascii;
    ascii.reserve(text.size() + 3);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Both alphabets are mapped to the URL one, so a single decoder call serves either, and
        // even text that mixes them.
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '=') {
            ascii.append(static_cast<char>(u));
        } else if (u == '+' || u == '-') {
            ascii.append('-');
        } else if (u == '/' || u == '_') {
            ascii.append('_');
        } else {
            return std::nullopt;
        }
    }
    // Padding may only close the text, and only as much as the length needs.
    const qsizetype firstPad = ascii.indexOf('=');
    if (firstPad >= 0) {
        // "AB=C" fails here, as a character follows the padding. "A===" passes the loop but has
        // three signs, more than base64 ever needs.
        for (qsizetype i = firstPad; i < ascii.size(); ++i) {
            if (ascii[i] != '=')
                return std::nullopt;
        }
        if (ascii.size() % 4 != 0 || ascii.size() - firstPad > 2)
            return std::nullopt;
        ascii.truncate(firstPad);
    }
    // One character beyond a multiple of four carries 6 bits, less than a byte, so no input
    // encodes to such a length.
    if (ascii.size() % 4 == 1)
        return std::nullopt;
    // Padded and unpadded input meet here: "-_-_AAE" and "-_-_AAE=" both reach the decoder as the
    // latter.
    while (ascii.size() % 4 != 0)
        ascii.append('=');
    auto result =
        QByteArray::fromBase64Encoding(ascii, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return result.decoded;
}

} // namespace tandelo
