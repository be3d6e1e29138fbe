/*
 * Checks the framing at two levels: WireBuffer is fed byte arrays directly, while WireReader and
 * flushSocket run over a connected SocketPair. In the socket tests the peer writes, stalls or
 * disconnects, often from a 20 ms timer, while runTask drives the coroutine that is waiting.
 * Payloads are followed by another message where it matters, so a read that takes too much is
 * noticed. Failures are told apart by exception type or by the exact protocol message.
 */
#include "net/wire_reader.h"

#include "net/errors.h"
#include "protocol/exceptions.h"
#include "net/socket_pair_test_support.h"
#include "testing/async.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace tandelo;
using std::chrono::milliseconds;
using tandelo::testing::runTask;
using tandelo::testing::SocketPair;
using tandelo::testing::waitUntil;

namespace {

// Gives a message its wire form, the encoded envelope plus the line feed that ends it.
QByteArray line(const ProtocolMessage& message)
{
    return message.encode() + '\n';
}

ProtocolMessage cancelMessage(const char* id)
{
    return ProtocolMessage(MessageType::cancel, Json{{"id", id}});
}

// A line of exactly `size` bytes that decodes: an envelope padded with spaces inside the payload.
QByteArray envelopeOfSize(qsizetype size)
{
    QByteArray bytes = ProtocolMessage(MessageType::hello, Json{{"pad", ""}}).encode();
    // The +1 lands between the two quotes of the empty string, so the filler becomes its content
    // and the JSON stays valid.
    const qsizetype at = bytes.indexOf("\"\"") + 1;
    // Each 'p' needs no escaping and adds exactly one byte. The requested size must not be below
    // that of the unpadded envelope.
    bytes.insert(at, QByteArray(size - bytes.size(), 'p'));
    return bytes;
}

// Turns the outcome into a string, so that success and failure can share one table. An exception
// of another type is not caught and fails the test.
QString protocolError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ProtocolException& error) {
        return error.message();
    }
    return QStringLiteral("(no failure)");
}

} // namespace

TEST(WireBuffer, MessagesAndBytesFromOneChunkInOrder)
{
    WireBuffer buffer;
    // Two lines, ten raw bytes and the start of a third line share one chunk; each take must stop
    // exactly at its own end.
    buffer.append(line(cancelMessage("a")) + line(cancelMessage("b")) + QByteArray("0123456789") + "{");
    EXPECT_EQ(buffer.takeMessage()->payload()["id"], "a");
    EXPECT_EQ(buffer.takeMessage()->payload()["id"], "b");
    EXPECT_EQ(*buffer.takeBytes(10), QByteArray("0123456789"));
    // The lone "{" has no line feed yet, so it is no message and must stay buffered.
    EXPECT_EQ(buffer.takeMessage(), std::nullopt);
    EXPECT_EQ(buffer.available(), 1);
}

TEST(WireBuffer, OneMessageSplitOverChunks)
{
    const QByteArray bytes = line(cancelMessage("split"));
    WireBuffer buffer;
    buffer.append(bytes.left(5));
    EXPECT_EQ(buffer.takeMessage(), std::nullopt);
    // The pieces hold 5 and 7 bytes, so the last one starts at offset 12 and is the only one with
    // the line feed.
    buffer.append(bytes.mid(5, 7));
    EXPECT_EQ(buffer.takeMessage(), std::nullopt);
    buffer.append(bytes.mid(12));
    EXPECT_EQ(buffer.takeMessage()->payload()["id"], "split");
}

TEST(WireBuffer, LimitsAndEndOfStream)
{
    struct Case {
        const char* name;
        std::function<void(WireBuffer&)> act;
        QString message;
    };
    const QList<Case> cases = {
        {"exactly the limit",
         [](WireBuffer& b) {
             b.append(envelopeOfSize(8192) + '\n');
             b.takeMessage(8192);
         },
         QStringLiteral("(no failure)")},
        {"one byte over",
         [](WireBuffer& b) {
             b.append(envelopeOfSize(8193) + '\n');
             b.takeMessage(8192);
         },
         QStringLiteral("Message too large.")},
        {"over without a line feed yet",
         [](WireBuffer& b) {
             // With a limit of 1024, a valid line would have its line feed as byte 1025 at the
             // latest. Here that byte is an 'x', so the line is refused without waiting for its
             // end.
             b.append(QByteArray(1025, 'x'));
             b.takeLine(1024);
         },
         QStringLiteral("Message too large.")},
        {"ends inside a message",
         [](WireBuffer& b) {
             b.append(line(cancelMessage("x")).left(9));
             // The end mark turns an incomplete line from "wait for more" into an error.
             b.markEnded();
             b.takeMessage();
         },
         QStringLiteral("Connection closed early.")},
        {"ends inside a byte read",
         [](WireBuffer& b) {
             b.append(QByteArray(60, 'x'));
             b.markEnded();
             b.takeBytes(100);
         },
         QStringLiteral("Connection closed early.")},
        {"largest chunk",
         [](WireBuffer& b) {
             b.append(QByteArray(65536, 'x'));
             b.takeBytes(65536);
         },
         QStringLiteral("(no failure)")},
        {"chunk too large", [](WireBuffer& b) { b.takeBytes(65537); }, QStringLiteral("Invalid chunk size.")},
        {"negative chunk", [](WireBuffer& b) { b.takeBytes(-1); }, QStringLiteral("Invalid chunk size.")},
        {"not an envelope",
         [](WireBuffer& b) {
             b.append("[1]\n");
             b.takeMessage();
         },
         QStringLiteral("Message must be a JSON object.")},
        {"carriage return before the line feed",
         [](WireBuffer& b) {
             // The carriage return stays at the end of the line, where JSON allows it as
             // whitespace, so decoding still succeeds.
             b.append(cancelMessage("r").encode() + "\r\n");
             b.takeMessage();
         },
         QStringLiteral("(no failure)")},
    };
    for (const Case& c : cases) {
        // Each case gets a new buffer, since leftover bytes or an end mark would change the next
        // result.
        WireBuffer buffer;
        EXPECT_EQ(protocolError([&] { c.act(buffer); }), c.message) << c.name;
    }
    WireBuffer empty;
    empty.markEnded();
    // Zero bytes can be had even after the end of the stream: the result is an empty array, not an
    // error.
    EXPECT_EQ(*empty.takeBytes(0), QByteArray());
}

TEST(WireReader, ReadsAcrossSocketChunksAndKeepsWhatFollows)
{
    SocketPair pair;
    ASSERT_TRUE(pair.peer);
    WireReader reader(&pair.client);
    const QByteArray first = line(cancelMessage("one"));
    QByteArray payload(200000, Qt::Uninitialized);
    // The factor 7 is odd, so the pattern takes all 256 byte values before it repeats, and a shift
    // by fewer than 256 bytes breaks the comparison.
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7);
    // Only three bytes are sent at first, so the reader must wait in the middle of the line for
    // the rest.
    pair.peer->write(first.left(3));
    auto task = [&]() -> QCoro::Task<void> {
        const ProtocolMessage m = co_await reader.message(1024, milliseconds(2000));
        EXPECT_EQ(m.payload()["id"], "one");
        QByteArray received;
        // 200,000 bytes take three reads of 65,536 and a last one of 3,392.
        while (received.size() < payload.size())
            received +=
                co_await reader.bytes(std::min<qint64>(65536, payload.size() - received.size()), milliseconds(2000));
        EXPECT_EQ(received, payload);
        // Succeeds only if the byte reads stopped exactly at the end of the payload.
        const ProtocolMessage last = co_await reader.message(1024, milliseconds(2000));
        EXPECT_EQ(last.payload()["id"], "two");
    };
    // The lambda refers to locals of this test, which is fine because the task cannot finish
    // before these bytes are written and runTask waits for it.
    QTimer::singleShot(20, pair.peer, [&] { pair.peer->write(first.mid(3) + payload + line(cancelMessage("two"))); });
    runTask(task());
}

TEST(WireReader, ReadSomeTakesTheBufferedRestThenTheSocketAndStopsWhereAsked)
{
    SocketPair pair;
    ASSERT_TRUE(pair.peer);
    WireReader reader(&pair.client);
    QByteArray payload(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 13);
    // The message and the first bytes arrive in one piece, so part of the payload is buffered.
    pair.peer->write(line(cancelMessage("one")) + payload.left(1000));
    auto task = [&]() -> QCoro::Task<void> {
        // To find the line feed the reader may pull more than the line itself, up to the room its
        // limit leaves, so payload bytes can end up in its buffer.
        const ProtocolMessage m = co_await reader.message(1024, milliseconds(2000));
        EXPECT_EQ(m.payload()["id"], "one");
        QByteArray received(payload.size(), '\0');
        qint64 filled = 0;
        while (filled < payload.size()) {
            // Asks for all that is missing but may get less, so the offset and the count move on
            // with each result. The count never reaches into the message behind the payload.
            const qint64 got =
                co_await reader.readSome(received.data() + filled, payload.size() - filled, milliseconds(2000));
            EXPECT_GE(got, 1);
            filled += got;
        }
        EXPECT_EQ(filled, payload.size());
        EXPECT_EQ(received, payload);
        // What follows the asked-for bytes is still there for the next message.
        const ProtocolMessage last = co_await reader.message(1024, milliseconds(2000));
        EXPECT_EQ(last.payload()["id"], "two");
    };
    QTimer::singleShot(20, pair.peer, [&] { pair.peer->write(payload.mid(1000) + line(cancelMessage("two"))); });
    runTask(task());

    char byte = 0;
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(reader.readSome(&byte, 1, milliseconds(150))), TimeoutException);
    // The bound is 10 ms under the timeout, to tolerate a wait that ends slightly early.
    EXPECT_GE(clock.elapsed(), 140);
    // A count of zero is refused before any waiting, hence ProtocolException and not a timeout.
    EXPECT_THROW(runTask(reader.readSome(&byte, 0, milliseconds(150))), ProtocolException);
    pair.peer->write("z");
    pair.peer->flush();
    QTimer::singleShot(20, pair.peer, [&] { pair.peer->disconnectFromHost(); });
    // A single byte is enough to return, although four are asked for and the timeout is far off.
    EXPECT_EQ(runTask(reader.readSome(&byte, 4, milliseconds(2000))), 1);
    EXPECT_EQ(byte, 'z');
    // Nothing is left and the peer has gone, so the read reports the closed connection and does
    // not wait for its deadline.
    EXPECT_THROW(runTask(reader.readSome(&byte, 4, milliseconds(2000))), ConnectionClosedException);
}

TEST(WireReader, DeadlineAndClosedStream)
{
    SocketPair pair;
    ASSERT_TRUE(pair.peer);
    WireReader reader(&pair.client);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(reader.message(1024, milliseconds(150))), TimeoutException);
    EXPECT_GE(clock.elapsed(), 140);

    pair.peer->write(QByteArray(60, 'x'));
    pair.peer->flush();
    QTimer::singleShot(20, pair.peer, [&] { pair.peer->disconnectFromHost(); });
    // The 60 bytes are kept while the reader waits for the other 40; the disconnect then ends the
    // read early.
    EXPECT_THROW(runTask(reader.bytes(100, milliseconds(2000))), ConnectionClosedException);
}

TEST(WireReader, AbortedSocketEndsAPendingRead)
{
    SocketPair pair;
    ASSERT_TRUE(pair.peer);
    WireReader reader(&pair.client);
    QTimer::singleShot(30, &pair.client, [&] { pair.client.abort(); });
    // The read's own deadline of 5 s is far behind the abort at 30 ms, so the failure has to come
    // from the lost socket.
    EXPECT_THROW(runTask(reader.message(1024, milliseconds(5000)), milliseconds(3000)), ConnectionClosedException);
}

TEST(WireReader, EndlessLineCostsNoMoreThanItsLimit)
{
    SocketPair pair;
    ASSERT_TRUE(pair.peer);
    WireReader reader(&pair.client);
    // 3 MiB without a line feed is far more than the 1024 bytes allowed.
    pair.peer->write(QByteArray(3 * 1024 * 1024, 'x'));
    EXPECT_EQ(protocolError([&] { runTask(reader.message(1024, milliseconds(2000))); }),
              QStringLiteral("Message too large."));
    // 1025 is the limit plus one byte for the line feed; the remaining input must not have been
    // pulled into the reader.
    EXPECT_LE(reader.buffered(), 1025);
}

TEST(FlushSocket, StalledPeerTimesOutAndLostConnectionFails)
{
    SocketPair pair;
    ASSERT_TRUE(pair.peer);
    // The peer never reads: the kernel buffers fill and the flush cannot finish.
    pair.peer->setReadBufferSize(1);
    // The data must exceed what both kernels can hold, or the flush would succeed.
    pair.client.write(QByteArray(64 * 1024 * 1024, 'x'));
    EXPECT_THROW(runTask(flushSocket(&pair.client, milliseconds(300))), TimeoutException);

    pair.client.abort();
    // Aborting discards the unsent data, so nothing is pending any more. The flush still fails
    // because it checks the connection state before the pending byte count.
    EXPECT_THROW(runTask(flushSocket(&pair.client, milliseconds(300))), SocketException);
}
