#include "data/cloud/cloud_http.h"

#include "data/cloud/cloud_items.h"
#include "net/errors.h"

#include "net/socket_wait.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

namespace tandelo {

namespace {

using Clock = std::chrono::steady_clock;

// Qt's network access keeps at most 32 KiB of a request body in the socket and hands answers
// over from its own thread in pieces of a few KiB: file contents go direct instead.
constexpr qint64 directBody = qint64(1) << 20;
// What the socket may hold of an answer before it stops reading from the network.
constexpr qint64 readBuffer = qint64(4) << 20;
// A request body is queued in the socket up to this much at a time.
constexpr qint64 writeWindow = qint64(512) << 10;
constexpr qint64 writePiece = qint64(256) << 10;
constexpr qint64 bodyPiece = qint64(1) << 20;
constexpr qint64 maxLine = 64 * 1024;
constexpr int maxHeaderLines = 200;
// An answer that is not streamed is kept in memory: error pages and JSON, never files.
constexpr qint64 maxKeptBody = qint64(16) << 20;
constexpr std::chrono::hours noLimit(24);

const QString timedOutText = QStringLiteral("Cloud request timed out");
const QString closedEarly = QStringLiteral("The server closed the connection early.");

QString originOf(const QUrl& url)
{
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + u':' + QString::number(url.port(tls ? 443 : 80));
}

// Reads an answer from the socket within the deadlines; every wait re-checks the socket.
class DirectReader {
public:
    explicit DirectReader(QSslSocket* socket) : socket_(socket) {}

    // Waits for more to read; false when the peer has closed and nothing is left.
    QCoro::Task<bool> more(Clock::time_point deadline)
    {
        for (;;) {
            if (socket_->bytesAvailable() > 0)
                co_return true;
            if (socket_->state() != QAbstractSocket::ConnectedState)
                co_return false;
            const detail::SocketWake woke =
                co_await detail::SocketWait(socket_, detail::SocketWaitFor::readable, detail::remaining(deadline));
            if (woke == detail::SocketWake::timedOut && socket_->bytesAvailable() == 0)
                throw TimeoutException(timedOutText);
        }
    }

    // One line of the head or of the chunk framing, without its line end.
    QCoro::Task<QByteArray> line(Clock::time_point deadline)
    {
        for (;;) {
            if (socket_->canReadLine()) {
                const QByteArray text = socket_->readLine(maxLine);
                if (!text.endsWith('\n'))
                    throw NetworkException(QStringLiteral("The server sent a line that is too long."));
                co_return text.trimmed();
            }
            if (socket_->bytesAvailable() > maxLine)
                throw NetworkException(QStringLiteral("The server sent a line that is too long."));
            if (socket_->state() != QAbstractSocket::ConnectedState)
                throw NetworkException(closedEarly);
            const detail::SocketWake woke =
                co_await detail::SocketWait(socket_, detail::SocketWaitFor::readable, detail::remaining(deadline));
            if (woke == detail::SocketWake::timedOut && !socket_->canReadLine())
                throw TimeoutException(timedOutText);
        }
    }

private:
    QSslSocket* socket_;
};

} // namespace

CloudHttp::CloudHttp(QList<QSslCertificate> authorities) : authorities_(std::move(authorities))
{
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager_.setAutoDeleteReplies(false);
}

CloudHttp::~CloudHttp() = default;

void CloudHttp::SocketDeleter::operator()(QSslSocket* socket) const
{
    socket->abort();
    socket->deleteLater();
}

bool CloudHttp::sameOrigin(const QUrl& from, const QUrl& to)
{
    return from.scheme().compare(to.scheme(), Qt::CaseInsensitive) == 0 &&
           from.host().compare(to.host(), Qt::CaseInsensitive) == 0 &&
           from.port(from.scheme() == QLatin1String("http") ? 80 : 443) ==
               to.port(to.scheme() == QLatin1String("http") ? 80 : 443);
}

QByteArray cloudHeader(const CloudResponse& response, const char* name)
{
    for (const auto& [key, value] : response.headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QCoro::Task<CloudResponse> CloudHttp::send(CloudRequest request)
{
    co_return co_await stream(std::move(request), nullptr);
}

QCoro::Task<CloudResponse> CloudHttp::stream(CloudRequest request, Sink sink)
{
    for (int hop = 0;; ++hop) {
        CloudResponse response = co_await sendOnce(request, sink ? &sink : nullptr);
        const bool redirect = response.status == 301 || response.status == 302 || response.status == 303 ||
                              response.status == 307 || response.status == 308;
        if (!redirect || hop >= request.maxRedirects)
            co_return response;
        const QByteArray location = cloudHeader(response, "location");
        if (location.isEmpty())
            co_return response;
        const QUrl next = request.url.resolved(QUrl::fromEncoded(location));
        if (next.scheme() != QLatin1String("https") && request.url.scheme() == QLatin1String("https"))
            throw NetworkException(QStringLiteral("Redirect to an insecure address refused"));
        if (!sameOrigin(request.url, next))
            request.headers.removeIf([](const auto& h) { return h.first.compare("authorization", Qt::CaseInsensitive) == 0; });
        if (response.status == 303 || ((response.status == 301 || response.status == 302) && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
        }
        request.url = next;
    }
}

QCoro::Task<CloudResponse> CloudHttp::sendOnce(const CloudRequest& request, const Sink* sink)
{
    if (sink || request.body.size() >= directBody)
        co_return co_await sendDirect(request, sink);
    QNetworkRequest req(request.url);
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);
    if (!authorities_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(authorities_);
        req.setSslConfiguration(tls);
    }
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    std::unique_ptr<QNetworkReply> reply(
        manager_.sendCustomRequest(req, request.method, request.method == "GET" ? QByteArray() : request.body));
    bool timedOut = false;
    QTimer limit;
    if (request.limit) {
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, reply.get(), [&timedOut, r = reply.get()] {
            timedOut = true;
            r->abort();
        });
        limit.start(*request.limit);
    }
    auto statusOf = [&reply]() { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute); };
    CloudResponse response;
    bool streaming = false;
    if (sink) {
        // Waits piece by piece: the whole-response timer alone cannot tell a slow server from a
        // silent one.
        bool silent = false;
        const auto sent = std::chrono::steady_clock::now();
        for (;;) {
            if (!streaming && statusOf().isValid()) {
                const int status = statusOf().toInt();
                if (status >= 200 && status <= 299) {
                    streaming = true;
                    response.status = status;
                    response.headers = reply->rawHeaderPairs();
                }
            }
            if (streaming && reply->bytesAvailable() > 0) {
                (*sink)(response, reply->readAll());
                continue;
            }
            if (reply->isFinished() || timedOut)
                break;
            std::optional<std::chrono::milliseconds> wait;
            if (statusOf().isValid()) {
                wait = request.silenceLimit;
            } else if (request.headerLimit) {
                const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
                wait = std::max(*request.headerLimit - spent, std::chrono::milliseconds(1));
            }
            // One timer wakes the loop: at once on data, headers or the end, else when the wait runs out.
            QTimer wake;
            wake.setSingleShot(true);
            bool woke = false;
            auto rouse = [&wake, &woke] {
                woke = true;
                wake.start(0);
            };
            QObject::connect(reply.get(), &QNetworkReply::readyRead, &wake, rouse);
            QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &wake, rouse);
            QObject::connect(reply.get(), &QNetworkReply::finished, &wake, rouse);
            QObject::connect(reply.get(), &QNetworkReply::errorOccurred, &wake, rouse);
            // waitForTimeout needs a running timer: without a wait of its own, a day stands for
            // "until the reply moves or the whole-response limit ends it".
            wake.start(wait ? *wait : std::chrono::milliseconds(std::chrono::hours(24)));
            co_await qCoro(wake).waitForTimeout();
            if (!woke && !timedOut) {
                silent = true;
                reply->abort();
                break;
            }
        }
        if (silent) {
            limit.stop();
            throw TimeoutException(QStringLiteral("Cloud request timed out"));
        }
    } else if (!reply->isFinished()) {
        co_await qCoro(reply.get()).waitForFinished();
    }
    limit.stop();
    if (timedOut)
        throw TimeoutException(QStringLiteral("Cloud request timed out"));
    const QVariant status = statusOf();
    if (!status.isValid())
        throw NetworkException(reply->errorString());
    if (streaming) {
        // A body cut off by the peer is a failure, not a short file.
        if (reply->error() != QNetworkReply::NoError)
            throw NetworkException(reply->errorString());
        co_return response;
    }
    response.status = status.toInt();
    response.body = reply->readAll();
    response.headers = reply->rawHeaderPairs();
    co_return response;
}

QCoro::Task<CloudResponse> CloudHttp::sendDirect(CloudRequest request, const Sink* sink)
{
    const Clock::time_point start = Clock::now();
    const Clock::time_point whole = request.limit ? start + *request.limit : start + noLimit;
    const Clock::time_point headDeadline = std::min(whole, request.headerLimit ? start + *request.headerLimit : whole);
    const QString origin = originOf(request.url);
    const bool tls = request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;

    // A kept connection serves when the server has neither closed it nor sent anything since, and
    // only for a chunk of an upload: a server may close it just as it is used, and the upload then
    // asks where it stands and goes on, where a download would fail.
    SocketPtr socket;
    if (idle_ && idleOrigin_ == origin && request.method != "GET" && idle_->state() == QAbstractSocket::ConnectedState &&
        idle_->bytesAvailable() == 0)
        socket = std::move(idle_);
    idle_.reset();
    if (!socket) {
        socket.reset(new QSslSocket);
        socket->setReadBufferSize(readBuffer);
        const quint16 port = quint16(request.url.port(tls ? 443 : 80));
        if (tls) {
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            if (!authorities_.isEmpty())
                config.setCaCertificates(authorities_);
            socket->setSslConfiguration(config);
            socket->connectToHostEncrypted(request.url.host(), port);
        } else {
            socket->connectToHost(request.url.host(), port);
        }
        for (;;) {
            if (tls ? socket->isEncrypted() : socket->state() == QAbstractSocket::ConnectedState)
                break;
            if (socket->state() == QAbstractSocket::UnconnectedState || socket->error() != QAbstractSocket::UnknownSocketError)
                throw NetworkException(socket->errorString());
            const detail::SocketWake woke =
                co_await detail::SocketWait(socket.get(), tls ? detail::SocketWaitFor::encrypted : detail::SocketWaitFor::connected,
                                            detail::remaining(headDeadline));
            if (woke == detail::SocketWake::timedOut &&
                !(tls ? socket->isEncrypted() : socket->state() == QAbstractSocket::ConnectedState))
                throw TimeoutException(timedOutText);
        }
    }

    QByteArray target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    QByteArray head = request.method + ' ' + target + " HTTP/1.1\r\nHost: " +
                      request.url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() + "\r\n";
    for (const auto& [name, value] : request.headers) {
        const QByteArray lower = name.toLower();
        if (lower != "content-length" && lower != "host" && lower != "connection" && lower != "accept-encoding")
            head += name + ": " + value + "\r\n";
    }
    const QByteArray& body = request.body;
    if (!body.isEmpty() || request.method != "GET")
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Accept-Encoding: identity\r\n\r\n";
    socket->write(head);
    bool answeredEarly = false;
    for (qint64 sent = 0; sent < body.size();) {
        if (socket->bytesAvailable() > 0) {
            // The server answers before taking the whole body: the connection is not reused.
            answeredEarly = true;
            break;
        }
        if (socket->state() != QAbstractSocket::ConnectedState)
            throw NetworkException(socket->error() != QAbstractSocket::UnknownSocketError ? socket->errorString() : closedEarly);
        if (socket->bytesToWrite() + socket->encryptedBytesToWrite() < writeWindow) {
            const qint64 n = std::min(writePiece, body.size() - sent);
            socket->write(body.constData() + sent, n);
            sent += n;
            continue;
        }
        const detail::SocketWake woke =
            co_await detail::SocketWait(socket.get(), detail::SocketWaitFor::written, detail::remaining(whole));
        if (woke == detail::SocketWake::timedOut && socket->bytesToWrite() + socket->encryptedBytesToWrite() >= writeWindow)
            throw TimeoutException(timedOutText);
    }

    DirectReader reader(socket.get());
    CloudResponse response;
    qint64 length = -1;
    bool chunked = false;
    bool closes = answeredEarly;
    // Interim answers (100 Continue) are skipped.
    do {
        const QByteArray status = co_await reader.line(headDeadline);
        bool ok = false;
        response.status = status.split(' ').value(1).toInt(&ok);
        if (!status.startsWith("HTTP/1.") || !ok)
            throw NetworkException(QStringLiteral("The server did not answer in HTTP."));
        response.headers.clear();
        int lines = 0;
        for (;;) {
            const QByteArray line = co_await reader.line(headDeadline);
            if (line.isEmpty())
                break;
            if (++lines > maxHeaderLines)
                throw NetworkException(QStringLiteral("The server sent too many header lines."));
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                throw NetworkException(QStringLiteral("The server sent a broken header."));
            response.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
    } while (response.status >= 100 && response.status < 200);
    for (const auto& [name, value] : response.headers) {
        const QByteArray lower = name.toLower();
        if (lower == "content-length") {
            bool ok = false;
            length = value.toLongLong(&ok);
            if (!ok || length < 0)
                throw NetworkException(QStringLiteral("The server sent a broken length."));
        } else if (lower == "transfer-encoding" && value.toLower().contains("chunked")) {
            chunked = true;
        } else if (lower == "connection" && value.toLower().contains("close")) {
            closes = true;
        }
    }
    if (chunked)
        length = -1;
    const bool noBody = request.method == "HEAD" || response.status == 204 || response.status == 304;
    if (noBody)
        length = 0;
    const bool streamed = sink && response.status >= 200 && response.status <= 299;
    auto bodyDeadline = [&] {
        return std::min(whole, request.silenceLimit ? Clock::now() + *request.silenceLimit : whole);
    };
    auto take = [&](qint64 most) {
        const QByteArray piece = socket->read(std::min({socket->bytesAvailable(), most, bodyPiece}));
        if (streamed) {
            (*sink)(response, piece);
        } else {
            if (response.body.size() + piece.size() > maxKeptBody)
                throw NetworkException(QStringLiteral("The server's answer is too large."));
            response.body += piece;
        }
        return qint64(piece.size());
    };
    if (chunked) {
        for (;;) {
            bool ok = false;
            const QByteArray sizeLine = co_await reader.line(bodyDeadline());
            qint64 left = sizeLine.split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok || left < 0)
                throw NetworkException(QStringLiteral("The server sent a broken chunk."));
            if (left == 0)
                break;
            while (left > 0) {
                const bool more = co_await reader.more(bodyDeadline());
                if (!more)
                    throw NetworkException(closedEarly);
                left -= take(left);
            }
            const QByteArray end = co_await reader.line(bodyDeadline());
            if (!end.isEmpty())
                throw NetworkException(QStringLiteral("The server sent a broken chunk."));
        }
        // Trailer lines, up to the empty one.
        for (int lines = 0;; ++lines) {
            const QByteArray trailer = co_await reader.line(bodyDeadline());
            if (trailer.isEmpty())
                break;
            if (lines >= maxHeaderLines)
                throw NetworkException(QStringLiteral("The server sent too many header lines."));
        }
    } else if (length >= 0) {
        for (qint64 left = length; left > 0;) {
            const bool more = co_await reader.more(bodyDeadline());
            if (!more)
                throw NetworkException(closedEarly);
            left -= take(left);
        }
    } else {
        // Without a length the body ends with the connection.
        closes = true;
        for (;;) {
            const bool more = co_await reader.more(bodyDeadline());
            if (!more)
                break;
            take(bodyPiece);
        }
    }
    if (!closes && socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0) {
        idle_ = std::move(socket);
        idleOrigin_ = origin;
    }
    co_return response;
}

void checkCloudFull(int status, const QByteArray& body)
{
    if (status == 507 || body.contains("storageQuotaExceeded") || body.contains("quotaLimitReached") ||
        body.contains("insufficient_space"))
        throw CloudStorageFull();
}

Json decodeCloudResponse(const CloudResponse& response)
{
    if (response.status >= 200 && response.status <= 299)
        return parseJsonObject(response.body);
    if (response.status == 401)
        throw CloudUnauthorized();
    checkCloudFull(response.status, response.body);
    QString body = QString::fromUtf8(response.body);
    if (body.size() > 300)
        body.truncate(300);
    throw CloudException(QStringLiteral("Cloud request failed (%1): %2").arg(response.status).arg(body));
}

} // namespace tandelo
