/*
 * Checks the hand-off's encoders, decodePaths and FrameReader against bytes built by hand. utf16()
 * and header() make bodies and headers without using the encoders, so input that the encoders
 * would not write can be tried too. The frame cases run twice, once fed whole and once byte by
 * byte, because a stream socket may cut the data anywhere.
 */
#include "runner/handoff_frame.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::handoff;

namespace {

// The units of a literal, its embedded U+0000 included, without the literal's own terminator.
template <std::size_t N> QByteArray utf16(const char16_t (&units)[N])
{
    QByteArray bytes;
    // i + 1 < N leaves out the terminator that the compiler adds to a literal: u"/a\0" has N = 4
    // and gives three units, six bytes.
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const char16_t u = units[i];
        bytes.append(char(u & 0xff));
        bytes.append(char(u >> 8));
    }
    return bytes;
}

// A header with no body, so a test can announce a length that does not match what follows.
QByteArray header(const char* tag, std::uint32_t length)
{
    QByteArray bytes(tag, 4);
    char le[4];
    qToLittleEndian(length, le);
    return bytes + QByteArray(le, 4);
}

TEST(HandOffPayloadTest, EntriesOfABody)
{
    struct Case {
        const char* what;
        QByteArray body;
        QStringList entries;
    };
    // An entry counts only if its U+0000 is there. The invalid entries must vanish without taking
    // the valid ones after them along, and the odd last byte must not shift the units before it.
    const Case cases[] = {
        {"two terminated paths", utf16(u"/a/one\0/b/two\0"), {"/a/one", "/b/two"}},
        {"one path without a terminator", utf16(u"/a/one"), {}},
        {"tail after the last terminator", utf16(u"/a/one\0/b/tw"), {"/a/one"}},
        {"odd byte count", utf16(u"/a\0") + QByteArray("x", 1), {"/a"}},
        {"odd byte inside the tail", utf16(u"/a\0/") + QByteArray("\0", 1), {"/a"}},
        {"empty entries", utf16(u"\0\0/a\0\0"), {"/a"}},
        {"lone surrogate skipped, not empty", utf16(u"/x\xD800y\0/b\0"), {"/b"}},
        {"reversed pair skipped", utf16(u"/x\xDC00\xD800\0/b\0"), {"/b"}},
        {"pair kept", utf16(u"/\xD83D\xDE00\0"), {QString::fromUtf8("/\xF0\x9F\x98\x80")}},
        {"empty body", QByteArray(), {}},
        {"single byte", QByteArray("\0", 1), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodePaths(c.body), c.entries) << c.what;
}

TEST(HandOffPayloadTest, EncodedPathsComeBackInOrder)
{
    // The last path repeats the first: duplicates are kept, and the order is the sender's.
    const QStringList paths{QStringLiteral("/tmp/x/a.txt"), QStringLiteral("/tmp/x/b.txt"),
                            QString::fromUtf8("/tmp/Ünïcødé/日本.txt"), QStringLiteral("/tmp/x/a.txt")};
    FrameReader reader;
    ASSERT_EQ(reader.feed(encodePaths(paths)), FrameReader::State::complete);
    EXPECT_EQ(reader.paths(), paths);
    // The body is 2 bytes per unit with its terminators and no more.
    qsizetype units = 0;
    // Terminators count as units: "/a" takes 3 units, 6 bytes of the body.
    for (const QString& p : paths)
        units += p.size() + 1;
    EXPECT_EQ(encodePaths(paths).size(), headerSize + 2 * units);
}

TEST(HandOffFrameTest, ConnectionsAsTheyArrive)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        FrameReader::State state;
        QStringList paths;
        QString token;
    };
    // A complete paths frame that several cases put after other bytes, to see whether reading
    // reaches it.
    const QByteArray two = encodePaths({QStringLiteral("/a"), QStringLiteral("/b")});
    // A complete frame with no paths differs from no frame at all: the first ends the reading, the
    // second leaves it waiting. A length equal to the limit is still accepted, and one more is
    // refused.
    const Case cases[] = {
        {"paths alone", two, FrameReader::State::complete, {"/a", "/b"}, {}},
        {"token, then paths", encodeToken(QStringLiteral("tok-1")) + two, FrameReader::State::complete, {"/a", "/b"},
         "tok-1"},
        {"no paths: a raise", encodePaths({}), FrameReader::State::complete, {}, {}},
        {"bytes after the paths frame left unread", two + "garbage", FrameReader::State::complete, {"/a", "/b"}, {}},
        {"foreign tag", header("ABCD", 4) + "abcd", FrameReader::State::refused, {}, {}},
        {"tag in the other byte order", header("LDNT", 0), FrameReader::State::refused, {}, {}},
        {"oversized length refused from the header alone", header(pathsTag, maxPathsBody + 1),
         FrameReader::State::refused, {}, {}},
        {"oversized token", header(tokenTag, maxTokenBody + 1), FrameReader::State::refused, {}, {}},
        {"two tokens", encodeToken(QStringLiteral("a")) + encodeToken(QStringLiteral("b")) + two,
         FrameReader::State::refused, {}, {}},
        {"token not UTF-8 is dropped", header(tokenTag, 2) + "\xff\xfe" + two, FrameReader::State::complete,
         {"/a", "/b"}, {}},
        {"header only", header(pathsTag, 4), FrameReader::State::reading, {}, {}},
        {"short header", QByteArray("TND"), FrameReader::State::reading, {}, {}},
        {"largest body announced, still waiting", header(pathsTag, maxPathsBody), FrameReader::State::reading, {}, {}},
    };
    for (const Case& c : cases) {
        FrameReader whole;
        EXPECT_EQ(whole.feed(c.bytes), c.state) << c.what;
        // Byte by byte gives the same.
        FrameReader pieces;
        // The loop goes on after the reader has settled; further bytes must not change a complete
        // or refused state.
        for (char byte : c.bytes) {
            pieces.feed(QByteArrayView(&byte, 1));
        }
        EXPECT_EQ(pieces.state(), c.state) << c.what;
        // Paths and token are compared only when complete, as they have no promised value before.
        if (c.state == FrameReader::State::complete) {
            EXPECT_EQ(whole.paths(), c.paths) << c.what;
            EXPECT_EQ(pieces.paths(), c.paths) << c.what;
            EXPECT_EQ(whole.token(), c.token) << c.what;
        }
        if (c.state == FrameReader::State::refused) {
            // A refusal must come with a reason; the wording is left open.
            EXPECT_FALSE(whole.refusal().isEmpty()) << c.what;
        }
    }
}

} // namespace
