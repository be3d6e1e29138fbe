/*
 * Fixes the texts of the exception classes, the parsing and ordering of protocol versions, the
 * wire names of message types and the exact bytes of the envelope. The decoding tests feed raw
 * bytes and compare the failure text, which also shows which check runs first when several would
 * fail. The encoding tests compare bytes and decode them again. Several inputs are built to sit
 * exactly on a limit or to stay below one limit while breaking another, so their sizes depend on
 * kMaxMessageBytes and on the compact form of the envelope.
 */
#include "protocol/exceptions.h"
#include "protocol/message.h"

#include "protocol/protocol_test_support.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::expected;
using testing::protocolFailure;

// Discards the decoded message; callers compare only the failure text.
QString decodeError(const QByteArray& bytes)
{
    return protocolFailure([&] { ProtocolMessage::decode(bytes); });
}

TEST(ExceptionsTest, StringFormsAndHierarchy)
{
    const ProtocolException protocol(QStringLiteral("Bad."));
    EXPECT_EQ(protocol.message(), u"Bad.");
    EXPECT_EQ(protocol.toString(), u"ProtocolException: Bad.");
    EXPECT_STREQ(protocol.what(), "ProtocolException: Bad.");

    const ConnectionClosedException closed;
    // Read through the base class, the text still starts with ProtocolException, so the more
    // specific class does not put its own name in front.
    const ProtocolException& asBase = closed;
    EXPECT_EQ(asBase.toString(), u"ProtocolException: Connection closed early.");

    EXPECT_EQ(IdentityException(QStringLiteral("Seed must be 32 bytes.")).toString(),
              u"IdentityException: Seed must be 32 bytes.");
    EXPECT_EQ(PairingException(QStringLiteral("x")).toString(), u"PairingException: x");
    // Binding the temporary to a const reference keeps it alive to the end of the test. The
    // accented letter checks that what() returns UTF-8 bytes.
    const std::exception& generic = PairingException(QStringLiteral("é"));
    EXPECT_EQ(QString::fromUtf8(generic.what()), u"PairingException: é");

    // An identity failure is not a protocol failure.
    bool caughtAsProtocol = false;
    try {
        // The ProtocolException handler stands first, so it would win if IdentityException were
        // derived from it, and the flag would become true.
        throw IdentityException(QStringLiteral("Stored identity is damaged."));
    } catch (const ProtocolException&) {
        caughtAsProtocol = true;
    } catch (const IdentityException&) {
    }
    EXPECT_FALSE(caughtAsProtocol);
}

TEST(ProtocolVersionTest, ParseValid)
{
    // "10.25" shows that both parts may have several digits and that the minor part is an integer,
    // not a decimal fraction.
    const struct {
        const char* text;
        int major;
        int minor;
    } cases[] = {{"1.0", 1, 0}, {"1.7", 1, 7}, {"2.3", 2, 3}, {"0.0", 0, 0}, {"10.25", 10, 25}};
    for (const auto& c : cases) {
        const ProtocolVersion v = ProtocolVersion::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(v.major(), c.major) << c.text;
        EXPECT_EQ(v.minor(), c.minor) << c.text;
        EXPECT_EQ(v.toString(), QString::fromLatin1(c.text));
    }
}

TEST(ProtocolVersionTest, ParseInvalidQuotesText)
{
    // Exactly two unsigned numbers are required: a missing part, a third part or a minus sign is
    // refused. 99999999999 is numeric but too large for a 32-bit int. The message repeats the text
    // as given, even when it is empty.
    for (const char* text : {"1", "1.0.0", "1.", ".0", "1.x", "-1.0", "1.-2", "", "a.b", "99999999999.0"}) {
        const QString t = QString::fromLatin1(text);
        EXPECT_EQ(protocolFailure([&] { ProtocolVersion::parse(t); }),
                  QStringLiteral("Invalid protocol version: \"") + t + QLatin1Char('"'))
            << text;
    }
}

TEST(ProtocolVersionTest, OrderAndEquality)
{
    const ProtocolVersion a(1, 0), b(1, 7), c(2, 0);
    EXPECT_LT(a.compareTo(b), 0);
    // The major number weighs first: 2.0 is above 1.7 although its minor number is smaller.
    EXPECT_GT(c.compareTo(b), 0);
    EXPECT_EQ(b.compareTo(ProtocolVersion(1, 7)), 0);
    EXPECT_EQ(a, ProtocolVersion::current());
    EXPECT_NE(a, b);
}

TEST(MessageTypeTest, WireNamesInOrder)
{
    // The names are spelled out again here and matched by index, so a reordered enumerator or
    // table entry fails the test.
    const char* names[] = {"hello", "auth", "offer", "accept", "reject", "cancel", "complete"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(wire(static_cast<MessageType>(i)), QString::fromLatin1(names[i]));
        EXPECT_EQ(messageTypeFromWire(QString::fromLatin1(names[i])), static_cast<MessageType>(i));
    }
    // Matching is case-sensitive.
    EXPECT_FALSE(messageTypeFromWire(QStringLiteral("HELLO")));
}

TEST(ProtocolMessageTest, EncodeWritesMembersInWireOrder)
{
    Json payload = Json::object();
    // "z" goes in before "a" to show that members keep insertion order and are not sorted.
    payload["z"] = 1;
    payload["a"] = "ä\n\u2028";
    const ProtocolMessage message(MessageType::offer, payload);
    const QByteArray bytes = message.encode();
    EXPECT_EQ(bytes,
              QByteArray("{\"v\":\"1.0\",\"type\":\"offer\",\"payload\":{\"z\":1,\"a\":\"\xC3\xA4\\n\xE2\x80\xA8\"}}"));
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_EQ(ProtocolMessage::decode(bytes), message);
}

TEST(ProtocolMessageTest, EncodingNeverHoldsLineFeed)
{
    Json payload = Json::object();
    std::string controls;
    // Covers the control characters 1 to 31; NUL is not among them. A raw line feed would end the
    // message early on the wire, so it has to be escaped in strings, in nested lists and in keys
    // alike.
    for (char c = 1; c < 0x20; ++c)
        controls.push_back(c);
    payload["text"] = controls + "\r\n\n";
    payload["list"] = Json::array({"\n", Json::object({{"k\n", "v\n"}})});
    const QByteArray bytes = ProtocolMessage(MessageType::complete, payload).encode();
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_EQ(ProtocolMessage::decode(bytes).payload(), payload);
}

TEST(ProtocolMessageTest, DecodeKeepsVersionAndPayload)
{
    // Members may come in any order and the unknown "extra" is ignored. The minor version 7 is
    // kept and not replaced by the current one.
    const ProtocolMessage m =
        ProtocolMessage::decode(R"({"type":"accept","payload":{"id":"x","offsets":{"a":5}},"v":"1.7","extra":true})");
    EXPECT_EQ(m.type(), MessageType::accept);
    EXPECT_EQ(m.version(), ProtocolVersion(1, 7));
    EXPECT_EQ(m.payload().dump(), R"({"id":"x","offsets":{"a":5}})");
}

TEST(ProtocolMessageTest, DecodeMissingOrNullPayloadIsEmpty)
{
    for (const char* text : {R"({"v":"1.0","type":"hello"})", R"({"v":"1.0","type":"hello","payload":null})"}) {
        const ProtocolMessage m = ProtocolMessage::decode(text);
        EXPECT_TRUE(m.payload().is_object());
        EXPECT_TRUE(m.payload().empty());
    }
}

TEST(ProtocolMessageTest, DecodeChecksInOrder)
{
    const struct {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"[1,2]", "Message must be a JSON object."},
        {"\"text\"", "Message must be a JSON object."},
        {R"({"v":"1.0","type":"hello")", "Message is not valid UTF-8 JSON."},
        {"", "Message is not valid UTF-8 JSON."},
        {"{\"v\":\"1.0\",\"type\":\"hello\",\"payload\":{\"a\":\"\xC3\x28\"}}", "Message is not valid UTF-8 JSON."},
        {"{\"v\":\"1.0\",\"type\":\"hello\",\"payload\":{\"a\":\"\xC0\xAF\"}}", "Message is not valid UTF-8 JSON."},
        {"{\"v\":\"1.0\",\"type\":\"hello\",\"payload\":{\"a\":\"\xED\xA0\x80\"}}", "Message is not valid UTF-8 JSON."},
        {"\xEF\xBB\xBF{\"v\":\"1.0\",\"type\":\"hello\"}", "Message is not valid UTF-8 JSON."},
        {"{\"v\":\"1.0\",/*c*/\"type\":\"hello\"}", "Message is not valid UTF-8 JSON."},
        {"{\"v\":\"1.0\",\"type\":\"hello\"}//c", "Message is not valid UTF-8 JSON."},
        {"{\"v\":\"1.0\",\"type\":\"hello\"} {}", "Message is not valid UTF-8 JSON."},
        {R"({"v":"1.0","type":"hello","payload":{"a":"\ud800"}})", "Message is not valid UTF-8 JSON."},
        {R"({"v":"1.0","type":"hello","payload":[]})", "Malformed message envelope."},
        {R"({"v":"1.0","type":"hello","payload":"x"})", "Malformed message envelope."},
        {R"({"v":1.0,"type":"hello"})", "Malformed message envelope."},
        {R"({"type":"hello"})", "Malformed message envelope."},
        {R"({"v":"1.0","type":7})", "Malformed message envelope."},
        {R"({"v":"1","type":"hello"})", "Invalid protocol version: \"1\""},
        {R"({"v":"2.0","type":"nope"})", "Unsupported protocol version 2.0."},
        {R"({"v":"0.9","type":"hello"})", "Unsupported protocol version 0.9."},
        {R"({"v":"1.0","type":"HELLO"})", "Unknown message type \"HELLO\"."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeError(c.bytes), QString::fromUtf8(c.message)) << c.bytes.constData();
}

TEST(ProtocolMessageTest, SizeLimitCheckedBeforeParsing)
{
    const QByteArray head = R"({"v":"1.0","type":"hello","payload":{"pad":")";
    const QByteArray tail = "\"}}";
    // The padding fills what head and tail leave, so the text is exactly 1048576 bytes long and
    // must still be accepted.
    QByteArray exact = head + QByteArray(kMaxMessageBytes - head.size() - tail.size(), 'a') + tail;
    ASSERT_EQ(exact.size(), 1048576);
    EXPECT_EQ(ProtocolMessage::decode(exact).type(), MessageType::hello);

    // One byte more fails on size, although the text would not even parse.
    EXPECT_EQ(decodeError(QByteArray(1048577, '\xFF')), u"Message too large.");

    // encode has to produce the same head and tail bytes as the literals above, so the same
    // padding length reaches the limit exactly and one more character exceeds it.
    Json payload = Json::object();
    payload["pad"] = std::string(kMaxMessageBytes - head.size() - tail.size(), 'a');
    EXPECT_EQ(ProtocolMessage(MessageType::hello, payload).encode().size(), 1048576);
    payload["pad"] = std::string(kMaxMessageBytes - head.size() - tail.size() + 1, 'a');
    EXPECT_EQ(protocolFailure([&] { ProtocolMessage(MessageType::hello, payload).encode(); }), u"Message too large.");
}

TEST(ProtocolMessageTest, DeepNestingIsRefused)
{
    QByteArray deep = R"({"v":"1.0","type":"hello","payload":{"a":)";
    // The text is about 400,000 bytes, well under the size limit, so it is the nesting of 200,000
    // arrays that gets it refused. It must end in a ProtocolException and not in a stack overflow.
    deep += QByteArray(200000, '[') + QByteArray(200000, ']') + "}}";
    EXPECT_EQ(decodeError(deep), u"Message is not valid UTF-8 JSON.");
}

TEST(ProtocolMessageTest, ManyMembersDecodeQuickly)
{
    QByteArray bytes = R"({"v":"1.0","type":"hello","payload":{)";
    // Each member takes at most 11 bytes, so the whole text stays below 880,100 bytes and passes
    // the size check.
    for (int i = 0; i < 80000; ++i)
        bytes += "\"k" + QByteArray::number(i) + "\":0,";
    // Repeats the first key, so the count stays at 80000 and the first member changes from 0 to 1.
    bytes += "\"k0\":1}}";
    const ProtocolMessage m = ProtocolMessage::decode(bytes);
    EXPECT_EQ(m.payload().size(), 80000u);
    EXPECT_EQ(m.payload().begin().value(), 1); // a repeated key keeps its place and its last value
}

TEST(ProtocolMessageTest, InvalidUtf8InBuiltPayloadIsRefused)
{
    Json payload = Json::object();
    // The constructor only checks that the payload is an object, so the bad byte is noticed when
    // encode writes the text.
    payload["bad"] = std::string("\xFF");
    EXPECT_EQ(protocolFailure([&] { ProtocolMessage(MessageType::hello, payload).encode(); }),
              u"Message is not valid UTF-8 JSON.");
}

} // namespace
} // namespace tandelo
