/*
 * Sends the cloud requests and returns or streams their answers. stream follows redirects around
 * sendOnce, which gives small exchanges to Qt's network access and streamed answers or large
 * bodies to sendDirect. That one sets the time limits and turns an abort they caused into a
 * time-out, while exchangeDirect speaks HTTP/1.1 on a socket and reads through DirectReader.
 * Between exchanges one finished connection is kept in idle_ for a later upload to the same
 * origin. checkCloudFull and decodeCloudResponse turn a complete answer into JSON or an exception.
 */
#include "data/cloud/cloud_http.h"

#include "data/cloud/cloud_items.h"
#include "net/errors.h"
#include "protocol/exceptions.h"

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

// Qt's network access keeps at most 32 KiB of a request body in the socket and hands answers
// over from its own thread in pieces of a few KiB: file contents go direct instead.
constexpr qint64 directBody = qint64(1) << 20;
// What the socket may hold of an answer before it stops reading from the network.
constexpr qint64 readBuffer = qint64(4) << 20;
// A request body is queued in the socket up to this much at a time.
constexpr qint64 writeWindow = qint64(512) << 10;
// Added when less than writeWindow is queued, so the plain and encrypted bytes waiting stay at
// about 768 KiB at most.
constexpr qint64 writePiece = qint64(256) << 10;
// The largest piece a sink gets in one call.
constexpr qint64 bodyPiece = qint64(1) << 20;
constexpr qint64 maxLine = 64 * 1024;
// Applies to one head or one trailer at a time: the 200th line passes, the 201st fails.
constexpr int maxHeaderLines = 200;
// An answer that is not streamed is kept in memory: error pages and JSON, never files.
constexpr qint64 maxKeptBody = qint64(16) << 20;
// Stands in for a limit on a single wait; the timers in CloudHttp::Limits do the real limiting.
constexpr std::chrono::hours noLimit(24);

const QString timedOutText = QStringLiteral("Cloud request timed out");
const QString closedEarly = QStringLiteral("The server closed the connection early.");

QString originOf(const QUrl& url)
{
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + u':' + QString::number(url.port(tls ? 443 : 80));
}

// Waits on the socket until it moves; the time limits are timers that abort it.
QCoro::Task<void> settle(QSslSocket* socket, detail::SocketWaitFor what)
{
    co_await detail::SocketWait(socket, what, noLimit);
}

// Reads an answer from the socket; every wait re-checks the socket.
class DirectReader {
public:
    explicit DirectReader(QSslSocket* socket) : socket_(socket) {}

    // After each piece handed on, `backlog` is awaited before the next is read, and `resumed`
    // called once it has passed.
    void holdBack(CloudHttp::Backlog backlog, std::function<void()> resumed)
    {
        backlog_ = std::move(backlog);
        resumed_ = std::move(resumed);
    }
    // Just notes that a wait is due. The next more or line performs it, so after the last piece of
    // a body with a known length nobody waits.
    void handedOn() { held_ = bool(backlog_); }

    // Waits for more to read; false when the peer has closed and nothing is left.
    QCoro::Task<bool> more()
    {
        auto wait = caughtUp();
        co_await wait;
        for (;;) {
            // Looked at before the connection state, because bytes that came in before the peer
            // closed can still be read.
            if (socket_->bytesAvailable() > 0)
                co_return true;
            if (socket_->state() != QAbstractSocket::ConnectedState)
                co_return false;
            co_await settle(socket_, detail::SocketWaitFor::readable);
        }
    }

    // One line of the head or of the chunk framing, without its line end.
    QCoro::Task<QByteArray> line()
    {
        auto wait = caughtUp();
        co_await wait;
        for (;;) {
            if (socket_->canReadLine()) {
                // Stops at maxLine bytes, so text without a line end here means that the line is
                // longer than allowed.
                const QByteArray text = socket_->readLine(maxLine);
                if (!text.endsWith('\n'))
                    throw NetworkException(QStringLiteral("The server sent a line that is too long."));
                co_return text.trimmed();
            }
            // Without this check a line that never ends would fill the read buffer, and the wait
            // below would find nothing new to read.
            if (socket_->bytesAvailable() > maxLine)
                throw NetworkException(QStringLiteral("The server sent a line that is too long."));
            // Unlike in more, a close is an error here, since a line was still due.
            if (socket_->state() != QAbstractSocket::ConnectedState)
                throw NetworkException(closedEarly);
            co_await settle(socket_, detail::SocketWaitFor::readable);
        }
    }

private:
    QCoro::Task<void> caughtUp()
    {
        // Cleared before the wait, so one piece is paid for by one wait however many reads follow.
        if (std::exchange(held_, false)) {
            auto wait = backlog_();
            co_await wait;
            resumed_();
        }
    }

    QSslSocket* socket_;
    CloudHttp::Backlog backlog_;
    std::function<void()> resumed_;
    bool held_ = false;
};

} // namespace

CloudHttp::CloudHttp(QList<QSslCertificate> authorities, TimerFactory timers)
    : authorities_(std::move(authorities)), timers_(std::move(timers))
{
    // stream follows redirects itself, to count them and to drop the authorization header when the
    // origin changes.
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // sendOnce owns the reply through a unique_ptr; deleting it automatically as well would free
    // it twice.
    manager_.setAutoDeleteReplies(false);
}

CloudHttp::~CloudHttp() = default;

// abort closes at once and drops what is still queued. deleteLater puts off the deletion to the
// event loop, as the socket may be in the middle of emitting a signal.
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

// Returns the first match. A missing header and an empty one look the same to the caller.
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

QCoro::Task<CloudResponse> CloudHttp::stream(CloudRequest request, Sink sink, Backlog backlog)
{
    // Lives in this coroutine's frame across all hops, so the pointer passed down stays valid
    // while an exchange is suspended.
    const Receiver receiver{std::move(sink), std::move(backlog)};
    for (int hop = 0;; ++hop) {
        CloudResponse response = co_await sendOnce(request, receiver.sink ? &receiver : nullptr);
        const bool redirect = response.status == 301 || response.status == 302 || response.status == 303 ||
                              response.status == 307 || response.status == 308;
        // With maxRedirects at 5, hops 0 to 4 are followed. The sixth answer, at hop 5, goes back
        // to the caller even if it is another redirect.
        if (!redirect || hop >= request.maxRedirects)
            co_return response;
        const QByteArray location = cloudHeader(response, "location");
        if (location.isEmpty())
            co_return response;
        // The location may be relative, so it is resolved against the address that was just asked.
        const QUrl next = request.url.resolved(QUrl::fromEncoded(location));
        if (next.scheme() != QLatin1String("https") && request.url.scheme() == QLatin1String("https"))
            throw NetworkException(QStringLiteral("Redirect to an insecure address refused"));
        if (!sameOrigin(request.url, next))
            request.headers.removeIf([](const auto& h) { return h.first.compare("authorization", Qt::CaseInsensitive) == 0; });
        // 303 asks for a GET, and a POST answered with 301 or 302 becomes one as well by custom.
        // 307 and 308 repeat the method and the body.
        if (response.status == 303 || ((response.status == 301 || response.status == 302) && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
        }
        request.url = next;
    }
}

QCoro::Task<CloudResponse> CloudHttp::sendOnce(const CloudRequest& request, const Receiver* receiver)
{
    if (receiver || request.bodyReader || request.body.size() >= directBody)
        co_return co_await sendDirect(request, receiver);
    QNetworkRequest req(request.url);
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);
    if (!authorities_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(authorities_);
        req.setSslConfiguration(tls);
    }
    // Keeps these requests on HTTP/1.1, like the direct path.
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    std::unique_ptr<QNetworkReply> reply(
        manager_.sendCustomRequest(req, request.method, request.method == "GET" ? QByteArray() : request.body));
    // Declared before the timer that writes to it through a reference, so it outlives that timer
    // when an exception leaves the function.
    bool timedOut = false;
    std::unique_ptr<OneShotTimer> limit;
    if (request.limit)
        limit = timers_(*request.limit, [&timedOut, r = QPointer<QNetworkReply>(reply.get())] {
            timedOut = true;
            if (r)
                r->abort();
        });
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();
    limit.reset();
    // Checked first, because the abort also makes the reply fail and would otherwise pass for a
    // network error.
    if (timedOut)
        throw TimeoutException(timedOutText);
    // An answer such as 404 sets an error on the reply too, but it has a status. Only a reply
    // without one counts as a network failure.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw NetworkException(reply->errorString());
    CloudResponse response;
    response.status = status.toInt();
    response.body = reply->readAll();
    response.headers = reply->rawHeaderPairs();
    co_return response;
}

// The three limits of a direct exchange: each runs on a timer that, when it fires, aborts the
// socket, so whatever the exchange waits for ends and the failure is reported as a time-out.
struct CloudHttp::Limits {
    // Stays set after the abort; sendDirect reads it to tell a time-out from other failures.
    bool fired = false;
    QPointer<QSslSocket> socket;
    std::unique_ptr<OneShotTimer> whole;
    // Until the response head, then between two pieces of the body.
    std::unique_ptr<OneShotTimer> quiet;
    // Kept so that the quiet timer can be made anew after each piece with the same action.
    std::function<void()> expire;
};

QCoro::Task<CloudResponse> CloudHttp::sendDirect(CloudRequest request, const Receiver* receiver)
{
    auto limits = std::make_shared<Limits>();
    // Holds the limits weakly: they own this function, and a shared pointer in it would keep them
    // alive for good.
    limits->expire = [weak = std::weak_ptr<Limits>(limits)] {
        if (const auto l = weak.lock()) {
            l->fired = true;
            if (l->socket)
                l->socket->abort();
        }
    };
    if (request.limit)
        limits->whole = timers_(*request.limit, limits->expire);
    if (request.headerLimit)
        limits->quiet = timers_(*request.headerLimit, limits->expire);
    CloudResponse response;
    std::exception_ptr failure;
    try {
        response = co_await exchangeDirect(request, receiver, *limits);
    } catch (...) {
        failure = std::current_exception();
    }
    // Both timers end before the outcome is looked at, so neither can fire later on a socket that
    // has since been kept for reuse.
    limits->whole.reset();
    limits->quiet.reset();
    if (failure) {
        // The abort shows up in exchangeDirect as a closed connection or a socket error, so that
        // failure is replaced with the real cause.
        if (limits->fired)
            throw TimeoutException(timedOutText);
        std::rethrow_exception(failure);
    }
    co_return response;
}

QCoro::Task<CloudResponse> CloudHttp::exchangeDirect(const CloudRequest& request, const Receiver* receiver, Limits& limits)
{
    const QString origin = originOf(request.url);
    const bool tls = request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;

    // A kept connection serves when the server has neither closed it nor sent anything since, and
    // only for a chunk of an upload: a server may close it just as it is used, and the upload then
    // asks where it stands and goes on, where a download would fail.
    SocketPtr socket;
    if (idle_ && idleOrigin_ == origin && request.method != "GET" && idle_->state() == QAbstractSocket::ConnectedState &&
        idle_->bytesAvailable() == 0)
        socket = std::move(idle_);
    // A kept connection that does not fit is closed here. One that does has already moved out, so
    // another exchange cannot pick it up while this one is suspended.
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
    }
    limits.socket = socket.get();
    // A limit that fired before the socket was set had nothing to abort, so it is caught here.
    if (limits.fired)
        throw TimeoutException(timedOutText);
    // A wake-up may mean progress, an error or an abort, so the state is tested again after each
    // wait. A reused connection skips the loop.
    while (!(tls ? socket->isEncrypted() : socket->state() == QAbstractSocket::ConnectedState)) {
        if (socket->state() == QAbstractSocket::UnconnectedState || socket->error() != QAbstractSocket::UnknownSocketError)
            throw NetworkException(socket->errorString());
        co_await settle(socket.get(), tls ? detail::SocketWaitFor::encrypted : detail::SocketWaitFor::connected);
    }

    QByteArray target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    QByteArray head = request.method + ' ' + target + " HTTP/1.1\r\nHost: " +
                      request.url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() + "\r\n";
    for (const auto& [name, value] : request.headers) {
        // These four are left to this function: a second Content-Length or Host would contradict
        // its own, and another encoding would bring a body it does not decode.
        const QByteArray lower = name.toLower();
        if (lower != "content-length" && lower != "host" && lower != "connection" && lower != "accept-encoding")
            head += name + ": " + value + "\r\n";
    }
    const QByteArray& body = request.body;
    const qint64 bodyLength = request.bodyReader ? request.bodyLength : body.size();
    // A GET without a body carries no length. An empty POST sends "Content-Length: 0", so the
    // server does not wait for a body.
    if (bodyLength > 0 || request.method != "GET")
        head += "Content-Length: " + QByteArray::number(bodyLength) + "\r\n";
    // Asks for the body uncompressed, so the bytes passed to the sink are those of the file and
    // can be counted against its size.
    head += "Accept-Encoding: identity\r\n\r\n";
    socket->write(head);
    bool answeredEarly = false;
    for (qint64 sent = 0; sent < bodyLength;) {
        if (socket->bytesAvailable() > 0) {
            // The server answers before taking the whole body: the connection is not reused.
            answeredEarly = true;
            break;
        }
        if (socket->state() != QAbstractSocket::ConnectedState)
            throw NetworkException(socket->error() != QAbstractSocket::UnknownSocketError ? socket->errorString() : closedEarly);
        if (socket->bytesToWrite() + socket->encryptedBytesToWrite() < writeWindow) {
            const qint64 n = std::min(writePiece, bodyLength - sent);
            if (request.bodyReader) {
                const QByteArray piece = request.bodyReader(sent, n);
                // The length has already been announced in the head. A shorter piece would leave
                // the server waiting, and a longer one would run into the next request.
                if (piece.size() != n)
                    throw StateError(QStringLiteral("The body to send ended early."));
                socket->write(piece);
            } else {
                socket->write(body.constData() + sent, n);
            }
            sent += n;
            continue;
        }
        co_await settle(socket.get(), detail::SocketWaitFor::written);
    }

    DirectReader reader(socket.get());
    CloudResponse response;
    // -1 means unknown: the body is then chunked or lasts until the connection closes.
    qint64 length = -1;
    bool chunked = false;
    bool closes = answeredEarly;
    // Interim answers (100 Continue) are skipped.
    do {
        const QByteArray status = co_await reader.line();
        bool ok = false;
        // In "HTTP/1.1 200 OK" the second part is the status. A line without one gives an empty
        // value, which fails the conversion.
        response.status = status.split(' ').value(1).toInt(&ok);
        if (!status.startsWith("HTTP/1.") || !ok)
            throw NetworkException(QStringLiteral("The server did not answer in HTTP."));
        // Drops the headers of an interim answer, so only those of the final one are kept.
        response.headers.clear();
        int lines = 0;
        for (;;) {
            const QByteArray line = co_await reader.line();
            if (line.isEmpty())
                break;
            if (++lines > maxHeaderLines)
                throw NetworkException(QStringLiteral("The server sent too many header lines."));
            const qsizetype colon = line.indexOf(':');
            // Refuses a line without a colon and one with an empty name; later colons belong to
            // the value.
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
    // The chunks mark their own end, so an announced length is ignored.
    if (chunked)
        length = -1;
    // These answers end with their head. A HEAD answer may still announce the length of a body
    // that does not follow, and waiting for it would run into the time limit.
    const bool noBody = request.method == "HEAD" || response.status == 204 || response.status == 304;
    if (noBody)
        length = 0;
    // A redirect or an error page is collected in response.body instead, so the sink sees nothing
    // but the content of a successful answer.
    const bool streamed = receiver && response.status >= 200 && response.status <= 299;
    // From the head on, the quiet limit is the silence between two pieces.
    auto quiet = [&] {
        // Ends the header limit even when no silence limit replaces it; otherwise a long body
        // would be aborted by it.
        limits.quiet.reset();
        if (request.silenceLimit)
            limits.quiet = timers_(*request.silenceLimit, limits.expire);
    };
    quiet();
    // While the consumer is behind, nothing is read and the server's silence is not its own.
    if (streamed)
        reader.holdBack(receiver->backlog, quiet);
    auto take = [&](qint64 most) {
        // Called after more has returned true, so at least one byte is there. most keeps the read
        // from going past the chunk or the body.
        const QByteArray piece = socket->read(std::min({socket->bytesAvailable(), most, bodyPiece}));
        if (streamed) {
            // The time spent in the sink does not count as silence. Without a backlog the timer
            // starts again right after it, with one only when the wait is over.
            limits.quiet.reset();
            receiver->sink(response, piece);
            reader.handedOn();
            if (!receiver->backlog)
                quiet();
        } else {
            quiet();
            if (response.body.size() + piece.size() > maxKeptBody)
                throw NetworkException(QStringLiteral("The server's answer is too large."));
            response.body += piece;
        }
        return qint64(piece.size());
    };
    if (chunked) {
        for (;;) {
            bool ok = false;
            const QByteArray sizeLine = co_await reader.line();
            // The size is hexadecimal and may be followed by an extension: "1a;x=y" announces 26
            // bytes.
            qint64 left = sizeLine.split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok || left < 0)
                throw NetworkException(QStringLiteral("The server sent a broken chunk."));
            if (left == 0)
                break;
            while (left > 0) {
                const bool more = co_await reader.more();
                if (!more)
                    throw NetworkException(closedEarly);
                left -= take(left);
            }
            // The chunk's data is followed by a line end of its own, read here as an empty line;
            // anything else means the sizes are out of step.
            const QByteArray end = co_await reader.line();
            if (!end.isEmpty())
                throw NetworkException(QStringLiteral("The server sent a broken chunk."));
        }
        // Trailer lines, up to the empty one.
        for (int lines = 0;; ++lines) {
            const QByteArray trailer = co_await reader.line();
            if (trailer.isEmpty())
                break;
            if (lines >= maxHeaderLines)
                throw NetworkException(QStringLiteral("The server sent too many header lines."));
        }
    } else if (length >= 0) {
        for (qint64 left = length; left > 0;) {
            const bool more = co_await reader.more();
            if (!more)
                throw NetworkException(closedEarly);
            left -= take(left);
        }
    } else {
        // Without a length the body ends with the connection.
        closes = true;
        // A close is the normal end here and cannot be told from a broken transfer, which is why
        // downloadTo compares the count with the listed size.
        for (;;) {
            const bool more = co_await reader.more();
            if (!more)
                break;
            take(bodyPiece);
        }
    }
    // Detached before the connection may be kept, so a limit of this exchange cannot abort it in a
    // later one.
    limits.socket = nullptr;
    limits.whole.reset();
    limits.quiet.reset();
    // Kept only if the answer was read to its end and nothing follows it. Leftover bytes would be
    // taken for the answer to the next request.
    if (!closes && !limits.fired && socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0) {
        idle_ = std::move(socket);
        idleOrigin_ = origin;
    }
    co_return response;
}

// Looks at the body as well as at status 507, because the providers also report a full storage by
// an error name in the body.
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
    // Tested before the general failure, so callers can tell a refused token from other errors.
    if (response.status == 401)
        throw CloudUnauthorized();
    checkCloudFull(response.status, response.body);
    QString body = QString::fromUtf8(response.body);
    // Bounds the text that goes into the message, as an error page can be long.
    if (body.size() > 300)
        body.truncate(300);
    // The body is filled in last, so a "%1" inside it is not taken for a place to fill.
    throw CloudException(QStringLiteral("Cloud request failed (%1): %2").arg(response.status).arg(body));
}

} // namespace tandelo
