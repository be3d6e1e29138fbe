#include "net/link_share.h"

#include "net/errors.h"
#include "net/logging.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

using namespace Qt::StringLiterals;
namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

constexpr qint64 kStepBudget = 8 * 1024 * 1024; // bytes sent per event-loop turn and download
constexpr qint64 kReadBuffer = 16 * 1024;       // input Qt may hold per connection
// After a refusal: what is still read and thrown away, and for how long, before the close.
constexpr qint64 kLingerBytes = 1024 * 1024;
constexpr std::chrono::milliseconds kLingerTime{2000};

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

// The path of a request target, still percent-encoded, without the query: origin form
// ("/a/b?q") or absolute form ("http://host/a/b"). None for anything else.
std::optional<QString> requestPath(std::string_view target)
{
    const QByteArray bytes(target.data(), qsizetype(target.size()));
    if (bytes.startsWith('/')) {
        const qsizetype end = bytes.indexOf('?');
        return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
    }
    const QUrl url = QUrl::fromEncoded(bytes, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"http"_s || url.host().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(url.path(QUrl::FullyEncoded).toLatin1());
}

struct OpenFile {
    int fd;
    qint64 length;
};

// Opens a shared file for sending as the copy code does: never through a link at its path, and
// never blocking on a FIFO or device put there after the share started; only a regular file.
std::optional<OpenFile> openShared(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return OpenFile{fd, qint64(info.st_size)};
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

// One client connection: reads one bounded request head at a time, answers it, and only then
// reads the next. Small answers go through the socket's own buffer; file bodies go from the file
// to the socket with sendfile, only while the socket takes more.
class LinkShareConnection final : public QObject {
public:
    LinkShareConnection(LinkShare* share, QTcpSocket* socket) : QObject(share), share_(share), socket_(socket)
    {
        socket_->setParent(this);
        // Qt stops reading from the kernel once this much waits unread: a client that sends
        // more than we take is held back by TCP, not by our memory.
        socket_->setReadBufferSize(kReadBuffer);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { close(); });
        connect(socket_, &QTcpSocket::readyRead, this, [this] { readable(); });
        connect(socket_, &QTcpSocket::bytesWritten, this, [this] { written(); });
        connect(socket_, &QTcpSocket::disconnected, this, [this] { close(); });
        connect(socket_, &QTcpSocket::errorOccurred, this, [this] { close(); });
    }

    ~LinkShareConnection() override { release(); }

    void begin() { awaitHead(); }

    bool waitingForHead() const { return state_ == State::head; }
    bool streaming() const { return state_ == State::streaming; }

    // Cuts the connection at once (a cut download included: its length was promised) and
    // leaves the share.
    void close()
    {
        if (state_ == State::closed)
            return;
        state_ = State::closed;
        release();
        timer_.stop();
        disconnect(socket_, nullptr, this, nullptr);
        socket_->abort();
        if (share_)
            share_->forget(this);
        deleteLater();
    }

private:
    enum class State { head, answering, streaming, lingering, closed };
    using Parser = http::request_parser<http::empty_body>;

    void awaitHead()
    {
        state_ = State::head;
        parser_.emplace();
        headRead_ = 0;
        parser_->header_limit(std::uint32_t(share_->limits_.headBytes));
        parser_->eager(false);
        // A body is refused, never read, whatever its size (an empty limit would refuse every length).
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        timer_.start(share_->limits_.headTimeout);
        readHead();
    }

    void readable()
    {
        if (state_ == State::head)
            readHead();
        else if (state_ == State::lingering)
            drain();
        // Otherwise the input waits until the answer is out.
    }

    void readHead()
    {
        const qsizetype limit = share_->limits_.headBytes;
        while (state_ == State::head) {
            if (headRead_ + buffer_.size() <= limit && socket_->bytesAvailable() > 0)
                buffer_ += socket_->read(limit + 1 - headRead_ - buffer_.size());
            if (buffer_.isEmpty())
                return;
            beast::error_code error;
            const std::size_t used = parser_->put(boost::asio::buffer(buffer_.constData(), buffer_.size()), error);
            buffer_.remove(0, qsizetype(used));
            // The parser takes the request line on its own and bounds it and the fields each;
            // the bound is for both together.
            headRead_ += qint64(used);
            if (error == http::error::need_more) {
                if (headRead_ + buffer_.size() > limit) {
                    refuse("431 Request Header Fields Too Large");
                    return;
                }
                if (socket_->bytesAvailable() > 0)
                    continue;
                return;
            }
            if (error == http::error::header_limit || headRead_ > limit) {
                refuse("431 Request Header Fields Too Large");
                return;
            }
            if (error || !parser_->is_header_done()) {
                refuse("400 Bad Request");
                return;
            }
            serve();
        }
    }

    void serve()
    {
        const auto& request = parser_->get();
        const bool get = request.method() == http::verb::get;
        const bool headOnly = request.method() == http::verb::head;
        // A body is never read: the connection is closed after the answer instead.
        if (parser_->chunked() || parser_->content_length().value_or(0) > 0) {
            refuse(get || headOnly ? "413 Content Too Large" : "404 Not Found");
            return;
        }
        const bool close = !parser_->keep_alive();
        if (!get && !headOnly) {
            notFound(close);
            return;
        }
        const std::optional<QString> path =
            requestPath(std::string_view(request.target().data(), request.target().size()));
        if (!path) {
            notFound(close);
            return;
        }
        // Split the still-encoded path first, so an encoded "/" stays inside its segment.
        const QStringList segments = path->split(u'/');
        if (segments.size() != 3 || !segments.front().isEmpty()) {
            notFound(close);
            return;
        }
        const QString first = QUrl::fromPercentEncoding(segments[1].toLatin1());
        const QString second = QUrl::fromPercentEncoding(segments[2].toLatin1());
        if (!sameToken(first, share_->token_)) {
            notFound(close);
            return;
        }
        if (second.isEmpty()) {
            const QByteArray& page = share_->indexPage_;
            QByteArray out = head("200 OK",
                                  {{"content-type", "text/html; charset=utf-8"},
                                   {"content-security-policy", "default-src 'none'; style-src 'unsafe-inline'"}},
                                  page.size(), close);
            if (get)
                out += page;
            answer(out, close);
            return;
        }
        const auto number = wholeNumber(second);
        if (!number || *number >= share_->files_.size()) {
            notFound(close);
            return;
        }
        const LinkShare::File& file = share_->files_.at(int(*number));
        const std::optional<OpenFile> opened = openShared(file.path);
        if (!opened) {
            notFound(close);
            return;
        }
        const QByteArray out = head("200 OK",
                                    {{"content-type", "application/octet-stream"},
                                     {"content-disposition", LinkShare::contentDisposition(file.relativePath)}},
                                    opened->length, close);
        if (!get || opened->length == 0) {
            ::close(opened->fd);
            answer(out, close);
            return;
        }
        stream(out, opened->fd, opened->length, close);
    }

    void notFound(bool close) { answer(head("404 Not Found", {}, 0, close), close); }

    // Answers with `status` and closes without reading what the client still sends.
    void refuse(const char* status)
    {
        refused_ = true;
        answer(head(status, {}, 0, true), true);
    }

    void answer(const QByteArray& bytes, bool close)
    {
        state_ = State::answering;
        close_ = close;
        timer_.start(share_->limits_.stallTimeout);
        socket_->write(bytes);
    }

    void written()
    {
        if (state_ == State::streaming) {
            step();
            return;
        }
        if (state_ != State::answering)
            return;
        timer_.start(share_->limits_.stallTimeout);
        if (socket_->bytesToWrite() == 0)
            answered();
    }

    // The whole answer is out.
    void answered()
    {
        if (refused_) {
            linger();
            return;
        }
        if (close_) {
            state_ = State::lingering; // reads nothing more; `disconnected` ends it
            timer_.start(kLingerTime);
            socket_->disconnectFromHost();
            return;
        }
        awaitHead();
    }

    // Closing with unread input makes the kernel send a reset, which can destroy the answer
    // before the client has read it: end our side, then discard what still comes for a while.
    void linger()
    {
        state_ = State::lingering;
        buffer_.clear();
        ::shutdown(int(socket_->socketDescriptor()), SHUT_WR);
        timer_.start(kLingerTime);
        drain();
    }

    void drain()
    {
        char scrap[16 * 1024];
        while (socket_->bytesAvailable() > 0) {
            const qint64 n = socket_->read(scrap, sizeof scrap);
            if (n <= 0)
                break;
            discarded_ += n;
            if (discarded_ > kLingerBytes) {
                close();
                return;
            }
        }
    }

    void stream(const QByteArray& headBytes, int fd, qint64 length, bool close)
    {
        state_ = State::streaming;
        close_ = close;
        file_ = fd;
        offset_ = 0;
        remaining_ = length;
        sock_ = fcntl(int(socket_->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        if (sock_ < 0) {
            this->close();
            return;
        }
        // A notifier on a duplicate descriptor does not collide with the socket's own one.
        notifier_ = new QSocketNotifier(sock_, QSocketNotifier::Write, this);
        notifier_->setEnabled(false);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { step(); });
        timer_.start(share_->limits_.stallTimeout);
        // The head goes through the socket's own buffer; the body follows once it is out.
        socket_->write(headBytes);
    }

    void step()
    {
        if (state_ != State::streaming)
            return;
        if (socket_->state() != QAbstractSocket::ConnectedState) {
            close();
            return;
        }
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
                timer_.start(share_->limits_.stallTimeout);
                continue;
            }
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                notifier_->setEnabled(true);
                return;
            }
            // 0: the file got shorter than announced; otherwise a read or a socket error.
            if (sent == 0)
                qCWarning(lcNet) << "link share: a file got shorter while it was sent; the download is cut";
            else if (errno != EPIPE && errno != ECONNRESET)
                qCWarning(lcNet) << "link share: a download failed:" << std::strerror(errno);
            close();
            return;
        }
        if (remaining_ > 0) {
            notifier_->setEnabled(true); // budget used up: go on after other work had its turn
            return;
        }
        release();
        answered();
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
    QTcpSocket* socket_;
    QTimer timer_;
    State state_ = State::head;
    std::optional<Parser> parser_;
    QByteArray buffer_;   // unparsed input, at most the head limit plus one byte
    qint64 headRead_ = 0; // bytes of the current head the parser has taken
    bool close_ = false;
    bool refused_ = false;
    qint64 discarded_ = 0;
    int file_ = -1;
    int sock_ = -1;
    off_t offset_ = 0;
    qint64 remaining_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

LinkShare::LinkShare(QList<File> files, QString token, Limits limits)
    : files_(std::move(files)), token_(std::move(token)), indexPage_(indexPage(token_, files_)), limits_(limits)
{
}

LinkShare::~LinkShare()
{
    stopNow();
}

QCoro::Task<std::unique_ptr<LinkShare>> LinkShare::start(QList<File> files, Limits limits)
{
    ignoreSigpipe();
    std::unique_ptr<LinkShare> share(new LinkShare(std::move(files), makeToken(), limits));
    share->listener_ = new QTcpServer(share.get());
    if (!share->listener_->listen(QHostAddress::AnyIPv4, 0))
        throw SocketException(share->listener_->errorString(), share->listener_->serverError());
    share->port_ = share->listener_->serverPort();
    LinkShare* raw = share.get();
    connect(share->listener_, &QTcpServer::newConnection, raw, [raw] { raw->accept(); });
    // Errors of the listening socket leave it listening.
    connect(share->listener_, &QTcpServer::acceptError, raw, [raw](QAbstractSocket::SocketError) {
        qCWarning(lcNet) << "link share: accepting a connection failed:" << raw->listener_->errorString();
    });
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

qsizetype LinkShare::downloadCount() const
{
    return std::count_if(connections_.begin(), connections_.end(),
                         [](const LinkShareConnection* c) { return c->streaming(); });
}

void LinkShare::accept()
{
    while (listener_ && listener_->hasPendingConnections()) {
        QTcpSocket* socket = listener_->nextPendingConnection();
        if (connections_.size() >= limits_.connections) {
            // Make room by dropping the oldest connection that has not yet sent its request.
            const auto idle = std::find_if(connections_.begin(), connections_.end(),
                                           [](const LinkShareConnection* c) { return c->waitingForHead(); });
            if (idle == connections_.end()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            (*idle)->close();
        }
        auto* connection = new LinkShareConnection(this, socket);
        connections_.append(connection);
        connection->begin();
    }
}

void LinkShare::forget(LinkShareConnection* connection)
{
    connections_.removeOne(connection);
}

void LinkShare::stopNow()
{
    if (listener_) {
        listener_->close();
        delete std::exchange(listener_, nullptr);
    }
    const auto open = connections_;
    for (LinkShareConnection* connection : open)
        connection->close();
    connections_.clear();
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
