#include "net/link_share.h"

#include "testing/async.h"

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

#include <random>

namespace tandelo {
namespace {

using testing::runTask;
using testing::waitUntil;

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
    QStringList all{"-s", "--noproxy", "*", "-D", "-", "-o", bodyFile};
    all += args;
    process.start("curl", all);
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeout));
    Curl result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.headers = process.readAllStandardOutput();
    QFile body(bodyFile);
    if (body.open(QIODevice::ReadOnly))
        result.body = body.readAll();
    return result;
}

// Header value from a dumped head (names compared without case), or a null array.
QByteArray header(const QByteArray& head, const QByteArray& name)
{
    for (const QByteArray& line : head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

int statusOf(const QByteArray& head)
{
    const QList<QByteArray> words = head.left(head.indexOf('\r')).split(' ');
    return words.size() > 1 ? words[1].toInt() : 0;
}

void expectSecurityHeaders(const QByteArray& head)
{
    EXPECT_EQ(header(head, "cache-control"), "no-store") << head.toStdString();
    EXPECT_EQ(header(head, "x-content-type-options"), "nosniff") << head.toStdString();
    EXPECT_EQ(header(head, "referrer-policy"), "no-referrer") << head.toStdString();
}

// Fills a file with non-repeating bytes, one MiB at a time.
void writeFile(const QString& path, qint64 size, quint32 seed)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::mt19937_64 random(seed);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < size;) {
        auto* words = reinterpret_cast<quint64*>(block.data());
        for (int i = 0; i < block.size() / 8; ++i)
            words[i] = random();
        const qint64 n = std::min<qint64>(block.size(), size - written);
        ASSERT_EQ(file.write(block.constData(), n), n);
        written += n;
    }
}

QByteArray sha256OfFile(const QString& path)
{
    QProcess process;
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
    EXPECT_TRUE(waitUntil([&] {
        answer += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }));
    return answer + socket.readAll();
}

qint64 residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

class LinkShareTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        if (share)
            runTask(share->stop());
    }

    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    void startShare(QList<LinkShare::File> files)
    {
        share = runTask(LinkShare::start(std::move(files)));
        base = QStringLiteral("http://127.0.0.1:%1/").arg(share->port());
    }

    QString url(const QString& rest) const { return base + share->token() + u'/' + rest; }
    QString bodyFile() const { return dir.filePath("body.out"); }

    QTemporaryDir dir;
    std::unique_ptr<LinkShare> share;
    QString base;
};

TEST_F(LinkShareTest, TokenIsFreshBase64UrlOf16Bytes)
{
    auto a = runTask(LinkShare::start(QList<LinkShare::File>{}));
    auto b = runTask(LinkShare::start(QList<TransferSource>{}));
    EXPECT_EQ(a->token().size(), 22);
    EXPECT_NE(a->token(), b->token());
    EXPECT_NE(a->port(), b->port());
    for (QChar c : a->token())
        EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_') << int(c.unicode());
    runTask(a->stop());
    runTask(b->stop());
}

TEST_F(LinkShareTest, IndexPageByteForByte)
{
    startShare({{file("a b.jpg", "x"), "Photos/a b.jpg"}, {file("odd.txt", "y"), "it's <b>&\"x\"</b>.txt"}});
    const Curl got = curl({url("")}, bodyFile());
    ASSERT_EQ(got.exitCode, 0);
    EXPECT_EQ(statusOf(got.headers), 200);
    expectSecurityHeaders(got.headers);
    EXPECT_EQ(header(got.headers, "content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(header(got.headers, "content-security-policy"), "default-src 'none'; style-src 'unsafe-inline'");
    const QString t = share->token();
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
    const QByteArray raw =
        rawRequest(share->port(), "HEAD /" + t.toLatin1() + "/ HTTP/1.1\r\nhost: x\r\nconnection: close\r\n\r\n");
    EXPECT_TRUE(raw.startsWith("HTTP/1.1 200 ")) << raw.toStdString();
    EXPECT_TRUE(raw.endsWith("\r\n\r\n")) << raw.toStdString();
}

TEST_F(LinkShareTest, FileDownloadAndHead)
{
    const QByteArray content = "hello, browser\n";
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
    const QString gone = file("gone.bin", "soon deleted");
    startShare({{file("a.txt", "a"), "a.txt"}, {gone, "gone.bin"}});
    ASSERT_TRUE(QFile::remove(gone)); // deleted after the share started
    const QString t = share->token();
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
        QFile::remove(bodyFile());
        const Curl got = curl(c.args, bodyFile());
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
    const qint64 before = residentKiB();
    qint64 peak = before;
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
    EXPECT_LT(peak - before, 16 * 1024) << "resident memory grew by " << (peak - before) << " KiB";
}

TEST_F(LinkShareTest, TwoDownloadsAtOnce)
{
    const QString a = dir.filePath("a.bin"), b = dir.filePath("b.bin");
    writeFile(a, 96 << 20, 1);
    writeFile(b, 64 << 20, 2);
    share = runTask(LinkShare::start(QList<TransferSource>{{a, "a.bin"}, {b, "b.bin"}}));
    base = QStringLiteral("http://127.0.0.1:%1/").arg(share->port());
    QProcess first, second;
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
    process.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "2M", "-o", bodyFile(), url("0")});
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(bodyFile()).size() > 0; }));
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
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "4M", "-o", bodyFile(), url("0")});
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(bodyFile()).size() > 0; }));
        process.kill();
        ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }));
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
    const quint16 port = share->port();
    QProcess process;
    process.start("curl", {"-s", "--noproxy", "*", "--limit-rate", "1M", "-o", bodyFile(), url("0")});
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(bodyFile()).size() > 0; }));
    runTask(share->stop());
    ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(10)));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_LT(QFileInfo(bodyFile()).size(), 64 << 20);
    QTcpServer again;
    EXPECT_TRUE(again.listen(QHostAddress::AnyIPv4, port)) << again.errorString().toStdString();
    share.reset();
}

} // namespace
} // namespace tandelo
