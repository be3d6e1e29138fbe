#include "net/link_share.h"

#include "net/errors.h"

#include <QAbstractHttpServer>
#include <QFile>
#include <QHttpServerRequest>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kStepBudget = 8 * 1024 * 1024; // bytes sent per event-loop turn and download

QString makeToken()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("No secure random source.");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool sameToken(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return x.size() == y.size() && CRYPTO_memcmp(x.constData(), y.constData(), x.size()) == 0;
}

// Whole decimal number without sign; anything else (words, "-1", "+1", " 1") is not one.
std::optional<qint64> wholeNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QByteArray head(const char* status, const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 length, bool close)
{
    QByteArray out;
    out.reserve(512);
    out += "HTTP/1.1 ";
    out += status;
    out += "\r\ncache-control: no-store\r\nx-content-type-options: nosniff\r\n"
           "referrer-policy: no-referrer\r\n";
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    out += "content-length: " + QByteArray::number(length) + "\r\n";
    if (close)
        out += "connection: close\r\n";
    out += "\r\n";
    return out;
}

void ignoreSigpipe()
{
    // sendfile cannot be told MSG_NOSIGNAL: a browser that goes away mid-download must not
    // end the program.
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGPIPE, SIG_IGN);
    });
}

} // namespace

// Streams one file body from its descriptor to the socket with sendfile, only while the socket
// takes more, then hands the connection back to the HTTP server for its next request.
class LinkSharePump final : public QObject {
public:
    LinkSharePump(LinkShare* share, QTcpSocket* socket, int file, qint64 length, bool close)
        : QObject(share), share_(share), socket_(socket), file_(file), remaining_(length), close_(close)
    {
    }

    ~LinkSharePump() override { release(); }

    void begin()
    {
        sock_ = fcntl(int(socket_->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        if (sock_ < 0) {
            finish(false);
            return;
        }
        // A notifier on a duplicate descriptor does not collide with the socket's own one.
        notifier_ = new QSocketNotifier(sock_, QSocketNotifier::Write, this);
        notifier_->setEnabled(false);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { step(); });
        connect(socket_, &QTcpSocket::bytesWritten, this, [this] { step(); });
        connect(socket_, &QTcpSocket::disconnected, this, [this] { finish(false); });
        connect(socket_, &QObject::destroyed, this, [this] { finish(false); });
        step();
    }

    // Ends the download; a cut one aborts the connection, since its length was promised.
    void finish(bool complete)
    {
        if (done_)
            return;
        done_ = true;
        release();
        if (share_)
            share_->pumps_.remove(socket_.data());
        if (socket_) {
            disconnect(socket_, nullptr, this, nullptr);
            if (!complete)
                socket_->abort();
            else if (close_)
                socket_->disconnectFromHost();
        }
        deleteLater();
    }

private:
    void step()
    {
        if (done_)
            return;
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) {
            finish(false);
            return;
        }
        // Headers written through the socket's own buffer go first.
        if (socket_->bytesToWrite() > 0) {
            notifier_->setEnabled(false);
            return;
        }
        qint64 budget = kStepBudget;
        while (remaining_ > 0 && budget > 0) {
            const size_t want = size_t(std::min({remaining_, budget, qint64(1) << 30}));
            const ssize_t sent = ::sendfile(sock_, file_, &offset_, want);
            if (sent > 0) {
                remaining_ -= sent;
                budget -= sent;
                continue;
            }
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                notifier_->setEnabled(true);
                return;
            }
            // 0: the file got shorter than announced; anything else: a read or socket error.
            finish(false);
            return;
        }
        if (remaining_ == 0) {
            finish(true);
            return;
        }
        notifier_->setEnabled(true); // budget used up: go on after other work had its turn
    }

    void release()
    {
        if (notifier_) {
            notifier_->setEnabled(false);
            delete notifier_;
            notifier_ = nullptr;
        }
        if (sock_ >= 0) {
            ::close(sock_);
            sock_ = -1;
        }
        if (file_ >= 0) {
            ::close(file_);
            file_ = -1;
        }
    }

    QPointer<LinkShare> share_;
    QPointer<QTcpSocket> socket_;
    int file_;
    int sock_ = -1;
    off_t offset_ = 0;
    qint64 remaining_;
    bool close_;
    bool done_ = false;
    QSocketNotifier* notifier_ = nullptr;
};

class LinkShareHttp final : public QAbstractHttpServer {
public:
    explicit LinkShareHttp(LinkShare* share) : QAbstractHttpServer(share), share_(share) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        serve(request, socket);
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override { serve(request, socket); }

private:
    void serve(const QHttpServerRequest& request, QTcpSocket* socket)
    {
        if (share_->pumps_.value(socket)) {
            // A request that arrives while this connection still streams a body would
            // interleave two answers; browsers do not pipeline, so cut it.
            socket->abort();
            return;
        }
        const bool close = request.value("connection").toLower().contains("close");
        const auto method = request.method();
        if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head) {
            notFound(socket, close);
            return;
        }
        const bool withBody = method == QHttpServerRequest::Method::Get;

        // Split the still-encoded path first, so an encoded "/" stays inside its segment.
        const QString path = QString::fromLatin1(request.url().path(QUrl::FullyEncoded).toLatin1());
        QStringList segments = path.split(u'/');
        if (segments.size() != 3 || !segments.front().isEmpty()) {
            notFound(socket, close);
            return;
        }
        const QString first = QUrl::fromPercentEncoding(segments[1].toLatin1());
        const QString second = QUrl::fromPercentEncoding(segments[2].toLatin1());
        if (!sameToken(first, share_->token_)) {
            notFound(socket, close);
            return;
        }
        if (second.isEmpty()) {
            const QByteArray& page = share_->indexPage_;
            QByteArray out = head("200 OK",
                                  {{"content-type", "text/html; charset=utf-8"},
                                   {"content-security-policy", "default-src 'none'; style-src 'unsafe-inline'"}},
                                  page.size(), close);
            if (withBody)
                out += page;
            send(socket, out, close);
            return;
        }
        const auto number = wholeNumber(second);
        if (!number || *number >= share_->files_.size()) {
            notFound(socket, close);
            return;
        }
        const LinkShare::File& file = share_->files_.at(int(*number));
        const int fd = ::open(QFile::encodeName(file.path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            if (fd >= 0)
                ::close(fd);
            notFound(socket, close);
            return;
        }
        socket->write(head("200 OK",
                           {{"content-type", "application/octet-stream"},
                            {"content-disposition", LinkShare::contentDisposition(file.relativePath)}},
                           info.st_size, close));
        if (!withBody || info.st_size == 0) {
            ::close(fd);
            if (close)
                socket->disconnectFromHost();
            return;
        }
        auto* pump = new LinkSharePump(share_, socket, fd, info.st_size, close);
        share_->pumps_.insert(socket, pump);
        pump->begin();
    }

    static void send(QTcpSocket* socket, const QByteArray& bytes, bool close)
    {
        socket->write(bytes);
        if (close)
            socket->disconnectFromHost();
    }

    static void notFound(QTcpSocket* socket, bool close) { send(socket, head("404 Not Found", {}, 0, close), close); }

    LinkShare* share_;
};

LinkShare::LinkShare(QList<File> files, QString token)
    : files_(std::move(files)), token_(std::move(token)), indexPage_(indexPage(token_, files_))
{
}

LinkShare::~LinkShare()
{
    stopNow();
}

QCoro::Task<std::unique_ptr<LinkShare>> LinkShare::start(QList<File> files)
{
    ignoreSigpipe();
    std::unique_ptr<LinkShare> share(new LinkShare(std::move(files), makeToken()));
    share->http_ = new LinkShareHttp(share.get());
    share->listener_ = new QTcpServer(share->http_);
    if (!share->listener_->listen(QHostAddress::AnyIPv4, 0))
        throw SocketException(share->listener_->errorString(), share->listener_->serverError());
    share->port_ = share->listener_->serverPort();
    share->http_->bind(share->listener_);
    co_return share;
}

QCoro::Task<std::unique_ptr<LinkShare>> LinkShare::start(const QList<TransferSource>& files)
{
    QList<File> plain;
    plain.reserve(files.size());
    for (const TransferSource& source : files)
        plain.append(File{source.path(), source.relativePath()});
    return start(std::move(plain));
}

QCoro::Task<void> LinkShare::stop()
{
    stopNow();
    co_return;
}

void LinkShare::stopNow()
{
    const auto pumps = pumps_.values();
    for (const auto& pump : pumps)
        if (pump)
            pump->finish(false);
    pumps_.clear();
    if (listener_) {
        listener_->close();
        const auto sockets = listener_->findChildren<QTcpSocket*>();
        for (QTcpSocket* socket : sockets)
            socket->abort();
        listener_ = nullptr;
    }
    if (http_) {
        http_->setParent(nullptr);
        http_->deleteLater();
        http_ = nullptr;
    }
}

QString LinkShare::escapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        case u'\'':
            out += u"&#39;";
            break;
        case u'/':
            out += u"&#47;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray LinkShare::indexPage(const QString& token, const QList<File>& files)
{
    const QString name = escapeHtml(QString::fromLatin1(title));
    QString page = u"<!doctype html><meta charset=\"utf-8\">"
                   u"<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                   u"<title>"_qs
                   + name
                   + u"</title><style>body{font:18px system-ui;margin:24px}"
                     u"li{margin:14px 0;overflow-wrap:anywhere}</style><h1>"_qs
                   + name + u"</h1><ul>"_qs;
    for (int i = 0; i < files.size(); ++i)
        page += u"<li><a href=\"/"_qs + token + u'/' + QString::number(i) + u"\">"_qs
                + escapeHtml(files[i].relativePath) + u"</a></li>"_qs;
    page += u"</ul>"_qs;
    return page.toUtf8();
}

QByteArray LinkShare::contentDisposition(const QString& relativePath)
{
    const QString name = relativePath.section(u'/', -1);
    return "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(name, "!*'()");
}

} // namespace tandelo
