/*
 * Runs a live share on the loopback interface and checks what clients get back: status lines,
 * headers, body bytes, and how much memory and how many connections the server holds meanwhile.
 * The fixture keeps the shared files in a temporary folder, starts the share and builds addresses
 * from its port and token. Ordinary requests go through curl child processes; requests that curl
 * would not send, or whose exact bytes matter, go through raw sockets. Waiting is done by polling
 * a condition with waitUntil, since the state of a Qt socket or process only moves on when its
 * events are handled. The last test adds a thread of misbehaving clients beside a normal download.
 */
#include "net/link_share.h"

#include "testing/async.h"
#include "testing/memory.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {
namespace {

using testing::residentKiB;
using testing::runTask;
using testing::waitUntil;

// Outcome of one curl run. An exit code of -1 stands for a curl that crashed. When one run fetches
// two addresses, headers holds both heads one after the other, and header() and statusOf() then
// see the first.
struct Curl {
    int exitCode = -1;
    QByteArray headers; // the response head as curl dumped it
    QByteArray body;
};

// Runs curl against the share; the head goes to stdout, the body to a file that we read back.
Curl curl(const QStringList& args, const QString& bodyFile,
          std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without --noproxy a proxy set in the environment could catch the loopback requests. The
    // caller's args come last, so the -o given here belongs to the first address in args, and a
    // further -o in args belongs to the second.
    QStringList all{"-s", "--noproxy", "*", "-D", "-", "-o", bodyFile};
    all += args;
    process.start("curl", all);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so only
    // compile in void functions. The same holds for the other helpers here that return something.
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeout));
    Curl result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.headers = process.readAllStandardOutput();
    QFile body(bodyFile);
    // A file that cannot be opened leaves the body empty, as when the answer had no body and curl
    // wrote nothing.
    if (body.open(QIODevice::ReadOnly))
        result.body = body.readAll();
    return result;
}

// Header value from a dumped head (names compared without case), or a null array.
QByteArray header(const QByteArray& head, const QByteArray& name)
{
    // Splitting at '\n' leaves a '\r' on each line, which trimmed() removes: "Content-Length:
    // 15\r" gives "15". The status line has no colon and is passed over. The first matching line
    // wins.
    for (const QByteArray& line : head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

int statusOf(const QByteArray& head)
{
    // "HTTP/1.1 404 Not Found\r\n" is cut at the '\r' and split into words, of which the second
    // gives 404. With no '\r' at all, as in an empty answer, left(-1) is empty, there is just one
    // word and the result is 0.
    const QList<QByteArray> words = head.left(head.indexOf('\r')).split(' ');
    return words.size() > 1 ? words[1].toInt() : 0;
}

void expectSecurityHeaders(const QByteArray& head)
{
    // Called for refusals as well as for served pages and files, so an error path that builds its
    // own head has to carry these three too. The whole head is printed on a mismatch.
    EXPECT_EQ(header(head, "cache-control"), "no-store") << head.toStdString();
    EXPECT_EQ(header(head, "x-content-type-options"), "nosniff") << head.toStdString();
    EXPECT_EQ(header(head, "referrer-policy"), "no-referrer") << head.toStdString();
}

// Fills a file with non-repeating bytes, one MiB at a time.
void writeFile(const QString& path, qint64 size, quint32 seed)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A fixed seed makes the file the same on each run, and tests with two files pass different
    // seeds so that mixed-up contents show in the hash. The generator runs on from block to block,
    // so a block sent twice or out of place changes the hash too.
    std::mt19937_64 random(seed);
    // Left uninitialized because the loop overwrites the whole block, 131072 words of 8 bytes,
    // before each write.
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < size;) {
        auto* words = reinterpret_cast<quint64*>(block.data());
        for (int i = 0; i < block.size() / 8; ++i)
            words[i] = random();
        // The last piece may be shorter than a block; a size that is no multiple of 1 MiB is cut
        // here.
        const qint64 n = std::min<qint64>(block.size(), size - written);
        ASSERT_EQ(file.write(block.constData(), n), n);
        written += n;
    }
}

QByteArray sha256OfFile(const QString& path)
{
    QProcess process;
    // Hashing in a child process keeps big files out of this process's memory. The output is the
    // digest in 64 hex digits followed by the path; the path is cut off so that digests of two
    // different files can be compared.
    process.start("sha256sum", {path});
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
    return process.readAllStandardOutput().left(64);
}

// Sends one raw request with "connection: close" and gives everything the server answered.
QByteArray rawRequest(quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write(request);
    QByteArray answer;
    // The server's close is the only sign that the answer is complete, so a request that leaves
    // the connection open fails here by timeout. Reading inside the condition collects the answer
    // piece by piece, and the readAll after it picks up what came in together with the close.
    EXPECT_TRUE(waitUntil([&] {
        answer += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }));
    return answer + socket.readAll();
}

// Fixture with one temporary folder and at most one running share per test. Members are destroyed
// in reverse order, so the share goes before the folder that holds its files.
class LinkShareTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Also runs after a failed ASSERT, so a test may leave early with the share still up. A test
    // that has stopped the share itself and is done with it resets the pointer, and nothing is
    // stopped twice.
    void TearDown() override
    {
        if (share)
            runTask(share->stop());
    }

    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        // The name may contain folders, such as "x/a b.jpg", which have to exist before the file
        // can be opened. The content reaches the disk when f is closed on return.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    void startShare(QList<LinkShare::File> files, LinkShare::Limits limits = {})
    {
        // Replaces the share held so far, so a test that starts a second one stops the first
        // beforehand. The port is known only once start has finished, which is why base is built
        // after it.
        share = runTask(LinkShare::start(std::move(files), limits));
        base = QStringLiteral("http://127.0.0.1:%1/").arg(share->port());
    }

    // url("") is the index and url("0") the first file. The rest is appended without any escaping,
    // so tests can form malformed paths with it; base leaves the token out for tests that need a
    // wrong one.
    QString url(const QString& rest) const { return base + share->token() + u'/' + rest; }
    // One path for the whole test, overwritten by each download. Tests that wait for its size to
    // rise above 0 need it absent or empty beforehand.
    QString bodyFile() const { return dir.filePath("body.out"); }

    QTemporaryDir dir;
    std::unique_ptr<LinkShare> share;
    QString base;
};

TEST_F(LinkShareTest, TokenIsFreshBase64UrlOf16Bytes)
{
    // The typed empty lists select the two overloads of start, and show that a share without files
    // is accepted.
    auto a = runTask(LinkShare::start(QList<LinkShare::File>{}));
    auto b = runTask(LinkShare::start(QList<TransferSource>{}));
    // 16 bytes are 128 bits; at 6 bits per character that takes 21.3, so 22 characters without
    // padding.
    EXPECT_EQ(a->token().size(), 22);
    EXPECT_NE(a->token(), b->token());
    // Both shares are still listening at this point, so they cannot have the same port.
    EXPECT_NE(a->port(), b->port());
    for (QChar c : a->token())
        EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_') << int(c.unicode());
    // These two are locals that TearDown knows nothing of, so they are stopped here.
    runTask(a->stop());
    runTask(b->stop());
}

TEST_F(LinkShareTest, IndexPageByteForByte)
{
    // Between them the two names hold each character the page must escape: slash, apostrophe,
    // angle brackets, ampersand and double quote. The spaces have to come through unchanged.
    startShare({{file("a b.jpg", "x"), "Photos/a b.jpg"}, {file("odd.txt", "y"), "it's <b>&\"x\"</b>.txt"}});
    const Curl got = curl({url("")}, bodyFile());
    ASSERT_EQ(got.exitCode, 0);
    EXPECT_EQ(statusOf(got.headers), 200);
    expectSecurityHeaders(got.headers);
    EXPECT_EQ(header(got.headers, "content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(header(got.headers, "content-security-policy"), "default-src 'none'; style-src 'unsafe-inline'");
    const QString t = share->token();
    // The links consist of token and list position, never of a name, so odd names matter only in
    // the visible text. There the whole relative path is shown, with "/" as "&#47;".
    const QByteArray expected =
        "<!doctype html><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
        "<title>Tandelo</title>"
        "<style>body{font:18px system-ui;margin:24px}li{margin:14px 0;overflow-wrap:anywhere}</style>"
        "<h1>Tandelo</h1><ul>"
        "<li><a href=\"/"
        + t.toLatin1()
        + "/0\">Photos&#47;a b.jpg</a></li>"
          "<li><a href=\"/"
        + t.toLatin1()
        + "/1\">it&#39;s &lt;b&gt;&amp;&quot;x&quot;&lt;&#47;b&gt;.txt</a></li>"
          "</ul>";
    EXPECT_EQ(got.body, expected);
    EXPECT_EQ(header(got.headers, "content-length").toInt(), expected.size());

    // HEAD of the index: the same headers, no body.
    const Curl headOnly = curl({"-I", url("")}, bodyFile());
    EXPECT_EQ(statusOf(headOnly.headers), 200);
    expectSecurityHeaders(headOnly.headers);
    EXPECT_EQ(header(headOnly.headers, "content-security-policy"), "default-src 'none'; style-src 'unsafe-inline'");
    // curl does not read a body after a HEAD answer, so stray bytes would go unnoticed there. The
    // raw socket keeps everything up to the close, and the answer must end with the blank line
    // that closes the head.
    const QByteArray raw =
        rawRequest(share->port(), "HEAD /" + t.toLatin1() + "/ HTTP/1.1\r\nhost: x\r\nconnection: close\r\n\r\n");
    EXPECT_TRUE(raw.startsWith("HTTP/1.1 200 ")) << raw.toStdString();
    EXPECT_TRUE(raw.endsWith("\r\n\r\n")) << raw.toStdString();
}

TEST_F(LinkShareTest, FileDownloadAndHead)
{
    const QByteArray content = "hello, browser\n";
    // The names on disk differ from the shared names in their folders: the download name has to
    // come from the second, and only from its last part, so "Photos/a b.jpg" becomes "a%20b.jpg".
    startShare({{file("x/a b.jpg", content), "Photos/a b.jpg"}, {file("y/é (1)!*'.txt", "z"), "Ordner/é (1)!*'.txt"}});
    // Two requests on one kept-alive connection.
    const Curl got = curl({url("0"), "-o", dir.filePath("second.out"), url("1")}, bodyFile());
    ASSERT_EQ(got.exitCode, 0);
    EXPECT_EQ(got.body, content);
    EXPECT_EQ(statusOf(got.headers), 200);
    expectSecurityHeaders(got.headers);
    EXPECT_EQ(header(got.headers, "content-type"), "application/octet-stream");
    EXPECT_EQ(header(got.headers, "content-disposition"), "attachment; filename*=UTF-8''a%20b.jpg");
    EXPECT_EQ(header(got.headers, "content-length"), QByteArray::number(content.size()));
    // The letter é is C3 A9 in UTF-8 and is percent-encoded byte by byte, the space becomes %20,
    // while the digits and ( ) ! * ' stay as they are.
    EXPECT_TRUE(got.headers.contains("filename*=UTF-8''%C3%A9%20(1)!*'.txt"));
    QFile second(dir.filePath("second.out"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), "z");

    const Curl head = curl({"-I", url("0")}, bodyFile());
    ASSERT_EQ(head.exitCode, 0);
    EXPECT_EQ(statusOf(head.headers), 200);
    expectSecurityHeaders(head.headers);
    EXPECT_EQ(header(head.headers, "content-length"), QByteArray::number(content.size()));
    EXPECT_EQ(header(head.headers, "content-disposition"), "attachment; filename*=UTF-8''a%20b.jpg");
    // Nothing follows the head of a HEAD answer.
    const QByteArray raw = rawRequest(share->port(), "HEAD /" + share->token().toLatin1()
                                                         + "/0 HTTP/1.1\r\nhost: x\r\nconnection: close\r\n\r\n");
    ASSERT_TRUE(raw.startsWith("HTTP/1.1 200 ")) << raw.toStdString();
    EXPECT_TRUE(raw.endsWith("\r\n\r\n")) << raw.toStdString();
}

TEST_F(LinkShareTest, EverythingElseIsNotFoundWithTheSecurityHeaders)
{
    // The file has to exist while the share starts, so that position 1 is a valid entry whose file
    // then disappears.
    const QString gone = file("gone.bin", "soon deleted");
    startShare({{file("a.txt", "a"), "a.txt"}, {gone, "gone.bin"}});
    ASSERT_TRUE(QFile::remove(gone)); // deleted after the share started
    const QString t = share->token();
    // Each case must give the same bare 404, so the answer does not tell a wrong token from a
    // missing file or a refused method. The prefix case is one character short of the 22. The
    // 23-digit number does not fit in 64 bits and must not wrap round to a valid position. "%2F0"
    // shows that an encoded slash does not count as a separator.
    const struct {
        const char* what;
        QStringList args;
    } cases[] = {
        {"POST to the index", {"-X", "POST", "-d", "x=1", url("")}},
        {"PUT of a file", {"-X", "PUT", "-d", "x", url("0")}},
        {"DELETE of a file", {"-X", "DELETE", url("0")}},
        {"root", {base}},
        {"token without slash", {base + t}},
        {"wrong token", {base + "AAAAAAAAAAAAAAAAAAAAAA/"}},
        {"wrong token, file", {base + "AAAAAAAAAAAAAAAAAAAAAA/0"}},
        {"token prefix", {base + t.left(21) + "/"}},
        {"one past the last file", {url("2")}},
        {"far out of range", {url("99999999999999999999999")}},
        {"negative", {url("-1")}},
        {"plus sign", {url("+0")}},
        {"word", {url("zero")}},
        {"further segment", {url("0/")}},
        {"further segment after index", {url("/")}},
        {"deleted file", {url("1")}},
        {"encoded slash", {base + t + "%2F0"}},
    };
    for (const auto& c : cases) {
        // If curl writes no file for an empty body, a file left by an earlier run would be read
        // back as this answer's body.
        QFile::remove(bodyFile());
        const Curl got = curl(c.args, bodyFile());
        // Without -f curl exits with 0 on a 404 too, so this says only that the answer was
        // complete and well formed.
        EXPECT_EQ(got.exitCode, 0) << c.what;
        EXPECT_EQ(statusOf(got.headers), 404) << c.what;
        expectSecurityHeaders(got.headers);
        EXPECT_TRUE(got.body.isEmpty()) << c.what;
    }
    // The query is ignored.
    const Curl withQuery = curl({url("0?download=1")}, bodyFile());
    EXPECT_EQ(statusOf(withQuery.headers), 200);
    EXPECT_EQ(withQuery.body, "a");
}

TEST_F(LinkShareTest, GibibyteDownloadIsExactWithFlatMemory)
{
    const QString path = dir.filePath("big.bin");
    writeFile(path, qint64(1) << 30, 7);
    startShare({{path, "big.bin"}});
    // Taken after the file was written and the share started, so that memory they use is not
    // counted as growth.
    const qint64 before = residentKiB();
    qint64 peak = before;
    // The curl() helper is not used because it reads the body back, which would put 1 GiB into the
    // very memory being measured. As a child process curl's own memory does not count.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("curl", {"-s", "--noproxy", "*", "-o", bodyFile(), url("0")});
    ASSERT_TRUE(waitUntil(
        [&] {
            peak = std::max(peak, residentKiB());
            return process.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(120)));
    ASSERT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QFileInfo(bodyFile()).size(), qint64(1) << 30);
    EXPECT_EQ(sha256OfFile(bodyFile()), sha256OfFile(path));
    // In KiB, so the limit is 16 MiB, a 64th of the file. A server that read the file whole or
    // queued it without bound would go far beyond it.
    EXPECT_LT(peak - before, 16 * 1024) << "resident memory grew by " << (peak - before) << " KiB";
}

TEST_F(LinkShareTest, TwoDownloadsAtOnce)
{
    const QString a = dir.filePath("a.bin"), b = dir.filePath("b.bin");
    writeFile(a, 96 << 20, 1);
    writeFile(b, 64 << 20, 2);
    // Uses the overload for TransferSource, which startShare does not cover, so base is set by
    // hand.
    share = runTask(LinkShare::start(QList<TransferSource>{{a, "a.bin"}, {b, "b.bin"}}));
    base = QStringLiteral("http://127.0.0.1:%1/").arg(share->port());
    QProcess first, second;
    // The rate limits stretch the transfers to roughly 0.5 and 0.3 seconds so that they overlap
    // instead of running one after the other.
    first.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "200M", "-o", dir.filePath("a.out"), url("0")});
    second.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "200M", "-o", dir.filePath("b.out"), url("1")});
    ASSERT_TRUE(
        waitUntil([&] { return first.state() == QProcess::NotRunning && second.state() == QProcess::NotRunning; },
                  std::chrono::seconds(60)));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(sha256OfFile(dir.filePath("a.out")), sha256OfFile(a));
    EXPECT_EQ(sha256OfFile(dir.filePath("b.out")), sha256OfFile(b));
}

TEST_F(LinkShareTest, FileShortenedDuringDownloadEndsTheResponseEarly)
{
    const QString path = dir.filePath("shrinks.bin");
    writeFile(path, 64 << 20, 3);
    startShare({{path, "shrinks.bin"}});
    QProcess process;
    // At 2 MiB a second the 64 MiB would take about 32 seconds, which leaves ample time to shorten
    // the file once the first bytes have arrived.
    process.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "2M", "-o", bodyFile(), url("0")});
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(bodyFile()).size() > 0; }));
    // The head has already announced 64 MiB, a promise that can no longer be kept. The server can
    // only close the connection early, and the wait below ends when it does.
    ASSERT_TRUE(QFile::resize(path, 1 << 20));
    ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));
    EXPECT_NE(process.exitCode(), 0); // curl saw fewer bytes than announced
    // The server goes on serving.
    const Curl index = curl({url("")}, dir.filePath("index.out"));
    EXPECT_EQ(statusOf(index.headers), 200);
}

TEST_F(LinkShareTest, BrowserGoingAwayMidDownloadLeavesTheServerServing)
{
    const QString path = dir.filePath("left.bin");
    writeFile(path, 64 << 20, 5);
    startShare({{path, "left.bin"}});
    // Three rounds, so that a connection or download left behind by one would show in the counts
    // of the next.
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "4M", "-o", bodyFile(), url("0")});
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(bodyFile()).size() > 0; }));
        // At 4 MiB a second the transfer lasts about 16 seconds, so it is still under way here.
        ASSERT_EQ(share->downloadCount(), 1);
        process.kill();
        ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }));
        // The cut download's connection is gone from the share, not only its socket.
        EXPECT_TRUE(waitUntil([&] { return share->connectionCount() == 0; })) << share->connectionCount();
        EXPECT_EQ(share->downloadCount(), 0);
        // Otherwise the next round's wait for a non-empty file would be over before its download
        // had begun.
        QFile::remove(bodyFile());
    }
    const Curl whole = curl({url("0")}, bodyFile());
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_EQ(sha256OfFile(bodyFile()), sha256OfFile(path));
}

TEST_F(LinkShareTest, StopCutsDownloadsAndFreesThePort)
{
    const QString path = dir.filePath("slow.bin");
    writeFile(path, 64 << 20, 4);
    startShare({{path, "slow.bin"}});
    // Noted before the stop, because the port is to be bound again afterwards.
    const quint16 port = share->port();
    QProcess process;
    process.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "1M", "-o", bodyFile(), url("0")});
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(bodyFile()).size() > 0; }));
    runTask(share->stop());
    ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(10)));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_LT(QFileInfo(bodyFile()).size(), 64 << 20);
    QTcpServer again;
    // Listening succeeds only if the share's own listening socket is closed. Remains of the cut
    // connection do not get in the way, as QTcpServer allows address reuse on Unix.
    EXPECT_TRUE(again.listen(QHostAddress::AnyIPv4, port)) << again.errorString().toStdString();
    // Already stopped above; with a null pointer TearDown does not stop it again.
    share.reset();
}

// A raw socket that sends `request` and gives all it got until the server closed, or what it got
// within `timeout`.
QByteArray rawExchange(quint16 port, const QByteArray& request,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write(request);
    QByteArray answer;
    // Unlike in rawRequest the result of the wait is dropped: a connection still open at the
    // timeout is no failure by itself, and the caller judges by what was received.
    waitUntil(
        [&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        timeout);
    return answer + socket.readAll();
}

TEST_F(LinkShareTest, RequestHeadsAndBodiesAreBounded)
{
    startShare({{file("a.txt", "a"), "a.txt"}});
    const QByteArray t = share->token().toLatin1();
    // One line is 10 + 100 + 2 = 112 bytes. Repeated 90 times it gives 10080 bytes, over the
    // limit; 70 times gives 7840, which leaves room for the rest of the head.
    const QByteArray filler = "x-filler: " + QByteArray(100, 'f') + "\r\n";
    // None of the announced bodies is ever sent, so the server has to decide from the head alone
    // and must not wait for the rest. A body on GET or HEAD gives 413, but a POST gets the 404 of
    // a refused method whatever its length.
    const struct {
        const char* what;
        QByteArray request;
        int status;
    } cases[] = {
        {"a head of 9 KiB", "GET /" + t + "/ HTTP/1.1\r\nhost: x\r\n" + filler.repeated(90) + "\r\n", 431},
        {"a request line of 9 KiB", "GET /" + t + "/" + QByteArray(9000, 'a') + " HTTP/1.1\r\nhost: x\r\n\r\n", 431},
        {"GET announcing a body", "GET /" + t + "/0 HTTP/1.1\r\nhost: x\r\ncontent-length: 10\r\n\r\n", 413},
        {"HEAD with a chunked body", "HEAD /" + t + "/ HTTP/1.1\r\nhost: x\r\ntransfer-encoding: chunked\r\n\r\n", 413},
        {"POST with a body", "POST /" + t + "/ HTTP/1.1\r\nhost: x\r\ncontent-length: 1000000\r\n\r\n", 404},
        {"not HTTP", "HELLO\r\n\r\n", 400},
        {"two lengths", "GET /" + t + "/0 HTTP/1.1\r\ncontent-length: 1\r\ncontent-length: 2\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        // The server closes by itself: no "connection: close" is asked for.
        const QByteArray answer = rawExchange(share->port(), c.request);
        EXPECT_EQ(statusOf(answer), c.status) << c.what << ": " << answer.left(200).toStdString();
        expectSecurityHeaders(answer);
        EXPECT_EQ(header(answer, "connection"), "close") << c.what;
    }
    // Just under the limit is still served.
    const QByteArray fits =
        "GET /" + t + "/0 HTTP/1.1\r\nhost: x\r\n" + filler.repeated(70) + "connection: close\r\n\r\n";
    // Ties the example to the default limit: if that is lowered below this head's 7910 bytes, the
    // test stops here instead of failing on a puzzling status.
    ASSERT_LT(fits.size(), LinkShare::Limits{}.headBytes);
    const QByteArray served = rawExchange(share->port(), fits);
    EXPECT_EQ(statusOf(served), 200);
    EXPECT_TRUE(served.endsWith("\r\n\r\na"));

    // Requests sent back to back on one connection are answered one after the other, in order.
    const QByteArray pipelined = "GET /" + t + "/0 HTTP/1.1\r\nhost: x\r\n\r\nHEAD /" + t
                                 + "/0 HTTP/1.1\r\nhost: x\r\n\r\nGET /" + t
                                 + "/9 HTTP/1.1\r\nhost: x\r\nconnection: close\r\n\r\n";
    const QByteArray three = rawExchange(share->port(), pipelined);
    const QList<QByteArray> statusLines = [&] {
        QList<QByteArray> lines;
        // The one body in the stream is "a", so each hit is the start of an answer. Searching on
        // from at + 1 avoids finding the same hit again.
        for (qsizetype at = three.indexOf("HTTP/1.1 "); at >= 0; at = three.indexOf("HTTP/1.1 ", at + 1))
            lines.append(three.mid(at, three.indexOf("\r\n", at) - at));
        return lines;
    }();
    EXPECT_EQ(statusLines, (QList<QByteArray>{"HTTP/1.1 200 OK", "HTTP/1.1 200 OK", "HTTP/1.1 404 Not Found"}))
        << three.toStdString();
}

TEST_F(LinkShareTest, ARefusalReachesAClientThatGoesOnSendingItsBody)
{
    startShare({{file("a.txt", "a"), "a.txt"}});
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, share->port());
    ASSERT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    // Announces 256 MiB, the same amount that the loop below is prepared to send.
    socket.write("POST /" + share->token().toLatin1() + "/ HTTP/1.1\r\nhost: x\r\ncontent-length: 268435456\r\n\r\n");
    const QByteArray chunk(64 * 1024, 'b');
    QByteArray answer;
    qint64 sent = 0;
    // Keep the body coming as fast as the server lets it; the answer must still arrive whole.
    waitUntil(
        [&] {
            // New chunks are added only while less than 1 MiB is waiting, which keeps this
            // socket's own buffer small. If a server closes a socket with unread input, TCP sends
            // a reset that can destroy an answer still on its way; sending on without pause is
            // what would bring that out.
            if (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 1 << 20
                && sent < (256 << 20)) {
                socket.write(chunk);
                sent += chunk.size();
            }
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        std::chrono::seconds(15));
    answer += socket.readAll();
    EXPECT_EQ(statusOf(answer), 404) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("\r\n\r\n"));
    // The wait above may also end by timeout, so the close by the server is checked separately.
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(waitUntil([&] { return share->connectionCount() == 0; }));
}

TEST_F(LinkShareTest, SilentConnectionsTimeOutAndTheOldestMakesRoom)
{
    LinkShare::Limits limits;
    limits.connections = 4;
    // Short enough to wait for, and well under the 5 seconds allowed below.
    limits.headTimeout = std::chrono::milliseconds(600);
    startShare({{file("a.txt", "a"), "a.txt"}}, limits);

    // Half a request, then nothing: the connection is closed once its head is overdue.
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, share->port());
    ASSERT_TRUE(waitUntil([&] { return silent.state() == QAbstractSocket::ConnectedState; }));
    silent.write("GET /" + share->token().toLatin1());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(
        waitUntil([&] { return silent.state() == QAbstractSocket::UnconnectedState; }, std::chrono::seconds(5)));
    // The clock here starts after the connection was made, so it may read a little less than the
    // server's 600 ms; the 100 ms of slack covers that.
    EXPECT_GE(clock.elapsed(), 500);

    // With every slot held by half-sent requests, a newcomer is still served.
    limits.headTimeout = std::chrono::seconds(60);
    runTask(share->stop());
    startShare({{file("a.txt", "a"), "a.txt"}}, limits);
    std::vector<std::unique_ptr<QTcpSocket>> holders;
    for (int i = 0; i < limits.connections; ++i) {
        auto& s = holders.emplace_back(std::make_unique<QTcpSocket>());
        s->connectToHost(QHostAddress::LocalHost, share->port());
        ASSERT_TRUE(waitUntil([&] { return s->state() == QAbstractSocket::ConnectedState; }));
        s->write("GET /");
    }
    // A client counts as connected once the kernel has finished the handshake, possibly before the
    // share has accepted it. Waiting for the count makes sure that all four slots are really
    // taken.
    ASSERT_TRUE(waitUntil([&] { return share->connectionCount() == limits.connections; }));
    const QByteArray answer = rawExchange(share->port(), "GET /" + share->token().toLatin1()
                                                             + "/0 HTTP/1.1\r\nhost: x\r\nconnection: close\r\n\r\n");
    EXPECT_EQ(statusOf(answer), 200) << answer.toStdString();
    // The holders connected one after the other, so the front one is the oldest.
    EXPECT_EQ(holders.front()->state(), QAbstractSocket::UnconnectedState); // the oldest made room
    EXPECT_LE(share->connectionCount(), limits.connections);
}

TEST_F(LinkShareTest, APathReplacedByAFifoALinkOrAFolderIsNotFound)
{
    const QString target = file("real.txt", "real");
    // Ordinary files at first, so that the share starts with three valid entries; what lies at
    // each path changes only afterwards.
    const QString fifo = file("fifo", "x"), link = file("link", "x"), folder = file("folder", "x");
    startShare({{fifo, "fifo"}, {link, "link"}, {folder, "folder"}});
    // Replaced after the share started.
    for (const QString& path : {fifo, link, folder})
        ASSERT_TRUE(QFile::remove(path));
    // Opening a fifo for reading normally blocks until somebody opens it for writing, and nobody
    // does here. A server that did so would hang, which the time limit below would show.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link leads to a readable file, so following it would give 200 and "real" instead of an
    // empty 404.
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (int n = 0; n < 3; ++n) {
        QElapsedTimer clock;
        clock.start();
        const Curl got = curl({url(QString::number(n))}, bodyFile(), std::chrono::seconds(10));
        EXPECT_EQ(statusOf(got.headers), 404) << n;
        EXPECT_TRUE(got.body.isEmpty()) << n;
        EXPECT_LT(clock.elapsed(), 5000) << n; // nothing waited for a writer of the fifo
    }
    EXPECT_EQ(statusOf(curl({url("")}, bodyFile()).headers), 200);
}

// Strangers on raw sockets in a thread of their own, as the share would meet them on a network:
// endless header lines, huge bodies, thousands of requests sent in part and never finished, and
// downloads that are never read.
class HostileClients {
public:
    HostileClients(quint16 port, QByteArray token) : port_(port), token_(std::move(token))
    {
        // Started in the constructor's body, when the counters, the stop flag and the client list
        // have been constructed; the thread uses them at once.
        thread_ = std::thread([this] { run(); });
    }
    ~HostileClients() { stop(); }

    // May be called more than once: after the first join the thread is no longer joinable. Returns
    // only when the thread has closed its sockets.
    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    // The counters are atomic because the thread raises them while the test reads them. The client
    // list needs no lock, as only the thread touches it.
    std::atomic<int> headersRefused{0}; // 431 seen by a client sending endless header lines
    std::atomic<int> bodiesRefused{0};  // 413 or 404 seen by a client sending a huge body
    std::atomic<int> halfSent{0};       // requests begun and never finished
    std::atomic<int> slowReaders{0};

private:
    // Refused header and body senders are replaced by new ones. Half-sent requests and slow
    // readers are not, once the server has dropped them.
    enum class Kind { headers, body, half, slow };
    // One connection. The fd is set to -1 when it has been closed, which marks the entry for
    // removal at the end of the round.
    struct Client {
        int fd;
        Kind kind;
        QByteArray out; // what is still to be sent first
        QByteArray in;  // the start of the answer
        qint64 sent = 0;
    };

    int connectOne()
    {
        // Non-blocking, so that a single thread can serve thousands of sockets. Close-on-exec
        // keeps the curl processes started meanwhile from inheriting them; an inherited copy would
        // hold a connection open after it was closed here.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port_);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A non-blocking connect usually reports EINPROGRESS, which is no failure: poll reports
        // the socket as writable once the handshake is done.
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            && errno != EINPROGRESS) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void open(Kind kind)
    {
        // A failed attempt is dropped without being counted, so the counters tell how many sockets
        // were really opened.
        const int fd = connectOne();
        if (fd < 0)
            return;
        QByteArray out;
        switch (kind) {
        case Kind::headers:
            out = "GET /" + token_ + "/ HTTP/1.1\r\nhost: x\r\n";
            break;
        case Kind::body:
            out = "POST /" + token_ + "/ HTTP/1.1\r\nhost: x\r\ncontent-length: 268435456\r\n\r\n";
            break;
        case Kind::half:
            // Ends in the middle of the path with no line end, so the server can never take the
            // head for complete.
            out = "GET /" + token_.left(8);
            ++halfSent;
            break;
        case Kind::slow:
            // A complete request for the first file, whose answer run() never reads. The socket
            // buffers fill up, and the server is left with data that it cannot send.
            out = "GET /" + token_ + "/0 HTTP/1.1\r\nhost: x\r\n\r\n";
            ++slowReaders;
            break;
        }
        clients_.push_back({fd, kind, out, {}});
    }

    void run()
    {
        for (int i = 0; i < 2; ++i) {
            open(Kind::headers);
            open(Kind::body);
        }
        for (int i = 0; i < 16; ++i)
            open(Kind::slow);
        const QByteArray line = "x-filler: " + QByteArray(1000, 'f') + "\r\n";
        const QByteArray zeros(64 * 1024, '\0');
        std::vector<pollfd> polls;
        while (!stop_) {
            // Adds 50 a round up to 3000, so 60 rounds if each attempt succeeds. The connections
            // pile up beside those already open.
            if (halfSent < 3000)
                for (int i = 0; i < 50; ++i)
                    open(Kind::half);
            // Rebuilt each round in the order of clients_, because the loop below pairs the two by
            // index.
            polls.clear();
            for (const Client& c : clients_) {
                short events = POLLIN;
                // Header and body senders always have more to send. The others ask for POLLOUT
                // only until their first bytes are out, as an idle socket would be reported
                // writable each time.
                if (!c.out.isEmpty() || c.kind == Kind::headers || c.kind == Kind::body)
                    events |= POLLOUT;
                polls.push_back({c.fd, events, 0});
            }
            ::poll(polls.data(), polls.size(), 20);
            // Replacements are collected and opened after the loop. Opening one adds to clients_,
            // which could move its elements while c still refers to one, and would break the
            // pairing with polls.
            std::vector<Kind> reopen;
            for (size_t i = 0; i < clients_.size(); ++i) {
                Client& c = clients_[i];
                bool gone = false;
                if (polls[i].revents & POLLOUT) {
                    if (c.out.isEmpty())
                        c.out = c.kind == Kind::headers ? line : zeros;
                    // MSG_NOSIGNAL because sending to a connection the server has closed would
                    // otherwise raise SIGPIPE and end the whole test process. After a partial send
                    // the remainder stays in out for the next round.
                    const ssize_t n = ::send(c.fd, c.out.constData(), size_t(c.out.size()), MSG_NOSIGNAL);
                    if (n > 0)
                        c.out.remove(0, n);
                    else if (n < 0 && errno != EAGAIN)
                        gone = true;
                }
                // Also reached when the send just failed, so an answer that is still waiting is
                // read before the client is counted. Slow readers are left out; not reading is
                // their whole purpose.
                if ((polls[i].revents & (POLLIN | POLLHUP | POLLERR)) && c.kind != Kind::slow) {
                    char buffer[4096];
                    const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                    // Only the start is kept, since the status line is all that is needed: below
                    // 256 bytes up to 256 more are added, so at most 511. Later input is read and
                    // thrown away.
                    if (n > 0 && c.in.size() < 256)
                        c.in.append(buffer, std::min<qsizetype>(n, 256));
                    if (n == 0 || (n < 0 && errno != EAGAIN))
                        gone = true;
                }
                // The verdict is given when the connection ends, from the status of the stored
                // start. A client cut off without an answer has status 0 and is not counted as
                // refused.
                if (gone) {
                    if (c.kind == Kind::headers && statusOf(c.in) == 431)
                        ++headersRefused;
                    if (c.kind == Kind::body && (statusOf(c.in) == 404 || statusOf(c.in) == 413))
                        ++bodiesRefused;
                    ::close(c.fd);
                    c.fd = -1;
                    if (c.kind == Kind::headers || c.kind == Kind::body)
                        reopen.push_back(c.kind);
                }
            }
            // Removal waits until the loop is over, so that the indexes of clients_ and polls
            // match throughout it.
            std::erase_if(clients_, [](const Client& c) { return c.fd < 0; });
            for (Kind kind : reopen)
                open(kind);
        }
        // After the stop the remaining sockets are closed here, which lets the share's connection
        // count fall back to 0.
        for (const Client& c : clients_)
            ::close(c.fd);
        clients_.clear();
    }

    quint16 port_;
    QByteArray token_;
    std::atomic<bool> stop_{false};
    std::vector<Client> clients_;
    std::thread thread_;
};

TEST_F(LinkShareTest, HostileClientsLeaveMemoryFlatAndADownloadWhole)
{
    const QString path = dir.filePath("big.bin");
    writeFile(path, 200 << 20, 11);
    startShare({{path, "big.bin"}});
    const qint64 before = residentKiB();
    qint64 peak = before;
    qint64 mostConnections = 0;

    auto hostile = std::make_unique<HostileClients>(share->port(), share->token().toLatin1());
    // Let the strangers get going first, then download beside them.
    waitUntil([] { return false; }, std::chrono::seconds(2));
    QProcess download;
    download.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // At 40 MiB a second the 200 MiB take about 5 seconds, so the download shares the server with
    // the strangers for a good while.
    download.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "40M", "-o", bodyFile(), url("0")});
    ASSERT_TRUE(waitUntil(
        [&] {
            peak = std::max(peak, residentKiB());
            mostConnections = std::max<qint64>(mostConnections, share->connectionCount());
            return download.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(120)));
    // Copied out before the reset, which destroys the object along with its counters.
    const int halfSent = hostile->halfSent, slow = hostile->slowReaders;
    const int headersRefused = hostile->headersRefused, bodiesRefused = hostile->bodiesRefused;
    // The destructor joins the thread, so from here on the strangers' sockets are closed.
    hostile.reset();

    EXPECT_EQ(download.exitCode(), 0);
    EXPECT_EQ(sha256OfFile(bodyFile()), sha256OfFile(path));
    // The limit is 32 MiB for a file of 200 MiB. The strangers live in this process, so their own
    // buffers count towards the growth too.
    EXPECT_LT(peak - before, 32 * 1024) << "resident memory grew by " << (peak - before) << " KiB";
    std::printf("hostile clients: %d half-sent requests, %d slow readers, %d endless heads and %d huge bodies "
                "refused; at most %lld connections; resident memory %lld KiB before, peak %lld KiB (+%lld KiB)\n",
                halfSent, slow, headersRefused, bodiesRefused, mostConnections, before, peak, peak - before);
    // These three show that the load was real; without them the memory and connection limits could
    // hold merely because the strangers never got through.
    EXPECT_GE(halfSent, 1000);
    EXPECT_GT(headersRefused, 0);
    EXPECT_GT(bodiesRefused, 0);
    // The share was started without limits of its own, so the defaults apply. The figure is the
    // highest one sampled during the download.
    EXPECT_LE(mostConnections, LinkShare::Limits{}.connections);
    // Once the strangers have gone, so have their connections.
    EXPECT_TRUE(waitUntil([&] { return share->connectionCount() == 0; }, std::chrono::seconds(5)))
        << share->connectionCount();
}

} // namespace
} // namespace tandelo
