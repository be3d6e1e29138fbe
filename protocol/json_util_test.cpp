/*
 * Probes the JSON, UTF-8 and base64 helpers on both sides of each border between accepted and
 * refused input. The failing text is printed with each table case, as hex where it may not be
 * readable.
 */
#include "protocol/json_util.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

TEST(JsonUtilTest, Utf8Validation)
{
    const struct {
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xC3", false},             // truncated
        {"\xC0\xAF", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},
        {"\xE2\x82", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes.toHex().constData();
}

TEST(JsonUtilTest, StrictParse)
{
    EXPECT_TRUE(parseStrictJson(R"({"a":[1,2,{"b":null}]})"));
    EXPECT_TRUE(parseStrictJson(" 5 "));
    // Each text breaks one rule of strict JSON; "1e400" is well formed but too large for a double.
    for (const char* bad : {"", "{", "{}x", "{\"a\":1,}", "[1,]", "{'a':1}", "/*x*/{}", "{}//x", "\xEF\xBB\xBF{}",
                            "NaN", "1e400", "{\"a\":\"\\x\"}"}) {
        EXPECT_FALSE(parseStrictJson(QByteArray(bad))) << bad;
    }
    // 128 arrays open at once are the deepest nesting accepted, and one more bracket on each side
    // is refused.
    const QByteArray deepOk = QByteArray(kMaxJsonDepth, '[') + QByteArray(kMaxJsonDepth, ']');
    EXPECT_TRUE(parseStrictJson(deepOk));
    const QByteArray tooDeep = QByteArray(kMaxJsonDepth + 1, '[') + QByteArray(kMaxJsonDepth + 1, ']');
    EXPECT_FALSE(parseStrictJson(tooDeep));
    const Json repeated = *parseStrictJson(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(repeated.dump(), R"({"a":3,"b":2})");
}

TEST(JsonUtilTest, StrictIntegers)
{
    const struct {
        // "1.0" and "1e3" are whole numbers in value, but the parser stores them as floating
        // point, so they do not count as integers.
        const char* json;
        std::optional<qint64> value;
    } cases[] = {
        {"0", 0},
        {"-7", -7},
        {"5000000000", 5000000000LL},
        {"9223372036854775807", 9223372036854775807LL},
        {"9223372036854775808", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"1.5", std::nullopt},
        {"\"1\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strictInt64(*parseStrictJson(c.json)), c.value) << c.json;
}

TEST(JsonUtilTest, Base64EitherAlphabet)
{
    // The length is given because the data holds a zero byte. The first three bytes split into 62,
    // 63, 62, 63, the two values on which the alphabets differ, and five bytes need one "=".
    const QByteArray bytes("\xFB\xFF\xBF\x00\x01", 5);
    EXPECT_EQ(encodeBase64Url(bytes, true), u"-_-_AAE=");
    EXPECT_EQ(encodeBase64Url(bytes, false), u"-_-_AAE");
    for (const char* text : {"-_-_AAE=", "-_-_AAE", "+/+/AAE=", "+/+/AAE"}) {
        EXPECT_EQ(decodeBase64Any(QString::fromLatin1(text)), bytes) << text;
    }
    EXPECT_EQ(decodeBase64Any(QString()), QByteArray());
    for (const char* bad : {"-_-_AAE==", "A", "AB=C", "AB C", "AB\nC", "=AAA", "AAA*"}) {
        EXPECT_FALSE(decodeBase64Any(QString::fromLatin1(bad))) << bad;
    }
}

} // namespace
} // namespace tandelo
