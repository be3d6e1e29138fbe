/*
 * Runs CloudHttp against listeners on the loopback address to check redirects, time limits,
 * certificate checking and the framing of streamed bodies. The plain listeners work by Qt signals
 * in the test's own thread, so they accept and answer only while that thread processes events.
 * Each recorded request head then shows what the client really put on the wire, which the returned
 * response alone could not prove.
 */
#include "data/cloud/cloud_http.h"

#include "data/cloud/cloud_standin_test_support.h"
#include "net/errors.h"
#include "testing/async.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;

namespace {

// A plain HTTP listener that keeps every request head and answers with a fixed reply (or not
// at all when the reply is empty).
class RecordingServer {
public:
    explicit RecordingServer(QByteArray reply, bool closeAfter = false) : reply_(std::move(reply))
    {
        // Port 0 lets the system pick a free port, which url() reads back, so several servers can
        // run side by side.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, closeAfter] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, closeAfter] {
                    // A request head may arrive split over several reads, so bytes gather per
                    // socket until the blank line that ends the head.
                    buffer_[s] += s->readAll();
                    if (!buffer_[s].contains("\r\n\r\n"))
                        return;
                    // Taking the buffer out leaves the next request on the same connection to
                    // start from nothing.
                    heads.append(buffer_.take(s));
                    if (!reply_.isEmpty())
                        s->write(reply_);
                    // Qt sends what is still waiting to be written before it closes, so the reply
                    // goes out whole.
                    if (closeAfter)
                        s->disconnectFromHost();
                });
            }
        });
    }
    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path)); }
    QList<QByteArray> heads;

private:
    QTcpServer server_;
    QByteArray reply_;
    QHash<QTcpSocket*, QByteArray> buffer_;
};

// The zero length ends the reply by itself, so the client need not wait for a close.
QByteArray redirectTo(const QUrl& target)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + target.toEncoded() + "\r\nContent-Length: 0\r\n\r\n";
}

const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";

} // namespace

TEST(CloudHttp, AnAuthorizationHeaderNeverFollowsARedirectToAnotherHost)
{
    RecordingServer elsewhere(ok);
    RecordingServer sameHostTarget(ok);
    RecordingServer origin(redirectTo(elsewhere.url("/content")));
    CloudHttp http;
    CloudRequest request;
    request.url = origin.url("/file");
    request.headers = {{"Authorization", "Bearer secret-token"}};
    request.maxRedirects = 5;
    const CloudResponse response = runTask(http.send(request));
    EXPECT_EQ(response.status, 200);
    ASSERT_EQ(origin.heads.size(), 1);
    ASSERT_EQ(elsewhere.heads.size(), 1);
    EXPECT_TRUE(origin.heads[0].contains("Bearer secret-token"));
    // Header names ignore case, so the head is lowered before the search.
    EXPECT_FALSE(elsewhere.heads[0].toLower().contains("authorization"));
    EXPECT_TRUE(elsewhere.heads[0].startsWith("GET /content "));

    // Without redirects allowed, the 302 itself is the answer.
    request.maxRedirects = 0;
    EXPECT_EQ(runTask(http.send(request)).status, 302);
}

TEST(CloudHttp, TheWholeResponseMustArriveWithinTheLimit)
{
    // The braces matter: with round brackets this line would declare a function. The empty reply
    // keeps the server silent after it has read the request.
    RecordingServer silent{QByteArray()};
    CloudHttp http;
    CloudRequest request;
    request.url = silent.url("/slow");
    request.limit = std::chrono::milliseconds(300);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(http.send(request)), TimeoutException);
    // Far above the 300 ms limit, so a slow machine passes while a much later timeout still fails.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(CloudHttp, TheStandInIsReachedOverCheckedTlsAndOnlyOnTheRightHost)
{
    tandelo::testing::CloudStandin standin;
    CloudRequest request;
    request.method = "POST";
    request.url = QUrl(standin.host(CloudHost::dropboxApi).toString() + QStringLiteral("/2/users/get_current_account"));
    request.headers = {{"Content-Type", "application/json"}};
    request.body = "null";
    // Without the test authority the certificate is refused.
    CloudHttp untrusting;
    EXPECT_THROW(runTask(untrusting.send(request)), NetworkException);
    CloudHttp trusting(standin.settings().authorities);
    const CloudResponse dropbox = runTask(trusting.send(request));
    EXPECT_EQ(dropbox.status, 401);
    EXPECT_TRUE(dropbox.body.contains("invalid_access_token"));
    // The same request on another host kind is answered by that host, not by Dropbox.
    request.url = QUrl(standin.host(CloudHost::microsoftGraph).toString() + QStringLiteral("/2/users/get_current_account"));
    const CloudResponse graph = runTask(trusting.send(request));
    EXPECT_FALSE(graph.body.contains("invalid_access_token"));
    EXPECT_TRUE(graph.body.contains("InvalidAuthenticationToken"));
}

// A streamed answer reaches the sink whole in each framing a server may use; one that ends
// before its length is a failure, never a short file.
TEST(CloudHttp, StreamedBodiesArriveWholeInEachFramingAndACutOneFails)
{
    // Left without its closing blank line, so that each case can add its own framing header first.
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    // The chunked case carries 5 + 6 = 11 bytes, with an extension and a trailer that must not
    // reach the sink. Chunk sizes are hexadecimal: the cut chunk announces 10, which is 16 bytes,
    // and delivers 5. The cut body announces 20 and delivers 11.
    const struct {
        const char* what;
        QByteArray reply;
        bool closeAfter;
        QByteArray body;  // empty: the request fails
    } cases[] = {
        {"a length", head + "Content-Length: 11\r\n\r\nhello world", false, "hello world"},
        {"chunks", head + "Transfer-Encoding: chunked\r\n\r\n5;ext=1\r\nhello\r\n6\r\n world\r\n0\r\nX-Trailer: 1\r\n\r\n",
         false, "hello world"},
        {"the close", head + "\r\nhello world", true, "hello world"},
        {"a body cut off", head + "Content-Length: 20\r\n\r\nhello world", true, {}},
        {"a chunk cut off", head + "Transfer-Encoding: chunked\r\n\r\n10\r\nhello", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingServer server(c.reply, c.closeAfter);
        CloudHttp http;
        CloudRequest request;
        request.url = server.url("/file");
        request.silenceLimit = std::chrono::seconds(5);
        QByteArray received;
        auto run = [&] {
            return runTask(http.stream(request, [&](const CloudResponse&, const QByteArray& piece) { received += piece; }));
        };
        // The sink may already have had some pieces before a failure, so what was received is not
        // checked here.
        if (c.body.isEmpty()) {
            EXPECT_THROW(run(), NetworkException);
        } else {
            EXPECT_EQ(run().status, 200);
            EXPECT_EQ(received, c.body);
        }
        // Exactly one head also shows that a cut answer was not quietly requested again.
        ASSERT_EQ(server.heads.size(), 1);
        EXPECT_TRUE(server.heads[0].startsWith("GET /file HTTP/1.1\r\n"));
    }
}
