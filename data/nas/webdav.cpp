#include "data/nas/webdav.h"

#include "data/nas/wake.h"
#include "net/errors.h"
#include "net/socket_wait.h"
#include "net/tls.h"
#include "protocol/exceptions.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QStringDecoder>

namespace tandelo {

namespace {

// Received bytes a transfer's socket holds, and the largest piece handed on at once. The TLS
// socket decrypts what it holds through buffers of that size: a buffer that stays in the
// processor's cache costs a third less processor time per byte than one of 4 MiB.
constexpr qint64 kBodyBuffer = qint64(1) << 20;
constexpr qint64 kReadChunk = qint64(1) << 20;
constexpr qint64 kMinPiece = qint64(256) << 10;
// Encrypted request bytes queued on a transfer's socket before the next piece is taken, and the
// plain bytes encrypted at a time. The TLS socket encrypts all it holds into one memory buffer
// before it writes any of it: pieces this small keep that buffer and its copies in the processor's
// cache, where a whole chunk of a MiB or more went through memory several times over.
constexpr qint64 kSendWindow = qint64(1) << 20;
constexpr qint64 kSendSlice = qint64(64) << 10;

const QByteArray kGet = QByteArrayLiteral("GET");
const QByteArray kPut = QByteArrayLiteral("PUT");
const QByteArray kPropfind = QByteArrayLiteral("PROPFIND");
const QByteArray kMkcol = QByteArrayLiteral("MKCOL");
const QByteArray kMove = QByteArrayLiteral("MOVE");
const QByteArray kDelete = QByteArrayLiteral("DELETE");
const QByteArray kIdentity = QByteArrayLiteral("Accept-Encoding: identity\r\n");
const QByteArray kDepth = QByteArrayLiteral("Depth");
const QByteArray kOne = QByteArrayLiteral("1");
const QByteArray kDestination = QByteArrayLiteral("Destination");
const QByteArray kOverwrite = QByteArrayLiteral("Overwrite");
const QByteArray kNo = QByteArrayLiteral("F");
// GCC 12 cannot build coroutines whose awaited calls hold a QStringLiteral: texts used there are here.
const QString kMoved = QStringLiteral("(301)");
const QString kNotUtf8 = QStringLiteral("The folder listing is not UTF-8.");
const QString kTooLarge = QStringLiteral("The folder listing is too large.");

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

QUrl withFolderSlash(QUrl address)
{
    const QString path = address.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        address.setPath(path + u'/', QUrl::StrictMode);
    return address;
}

} // namespace

WebDavHttpError::WebDavHttpError(const QString& method, int status, QUrl address)
    : message_(QStringLiteral("WebDAV %1 failed (%2)").arg(method).arg(status)), status_(status),
      address_(std::move(address)), utf8_(message_.toStdString())
{
}

bool webDavPinAccepts(const NasAccount& account, const QSslCertificate& certificate, const QString& host, int port)
{
    return !account.certificate().isEmpty() && host.toLower() == account.host().trimmed().toLower()
           && port == account.port() && certificateFingerprint(certificate) == account.certificate();
}

void WebDavConnection::ReplyDeleter::operator()(QNetworkReply* reply) const
{
    if (!reply)
        return;
    reply->disconnect();
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

WebDavConnection::WebDavConnection(NasAccount account, QString password, Options options)
    : account_(std::move(account)), password_(std::move(password)), options_(options),
      manager_(std::make_unique<QNetworkAccessManager>())
{
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QObject::connect(manager_.get(), &QNetworkAccessManager::sslErrors, manager_.get(),
                     [this](QNetworkReply* reply, const QList<QSslError>&) {
                         const QUrl address = reply->url();
                         if (pinAccepts(reply->sslConfiguration().peerCertificate(), address.host(), address.port()))
                             reply->ignoreSslErrors();
                     });
}

bool WebDavConnection::pinAccepts(const QSslCertificate& peer, const QString& host, int port)
{
    if (account_.certificate().isEmpty() || host.toLower() != account_.host().trimmed().toLower()
        || port != account_.port())
        return false;
    if (webDavPinAccepts(account_, peer, host, port))
        return true;
    certificateMismatch_ = true;
    return false;
}

WebDavConnection::~WebDavConnection()
{
    close();
}

QUrl WebDavConnection::uri(const QString& path) const
{
    return webDavUri(account_.host(), account_.port(), account_.root(), path);
}

void WebDavConnection::throwIfClosed() const
{
    if (closed_)
        throw SocketException(QStringLiteral("The connection was closed."));
}

void WebDavConnection::close()
{
    closed_ = true;
    for (const QPointer<QSslSocket>& socket : std::exchange(liveSockets_, {})) {
        if (socket)
            socket->abort();
    }
    const QList<QPointer<QNetworkReply>> live = std::exchange(live_, {});
    for (const QPointer<QNetworkReply>& reply : live) {
        if (reply && reply->isRunning())
            reply->abort();
    }
    if (manager_)
        manager_->clearConnectionCache();
}

QNetworkRequest WebDavConnection::makeRequest(const QUrl& address, qint64 timeoutMs) const
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(int(timeoutMs));
    request.setRawHeader(QByteArrayLiteral("authorization"),
                         QByteArrayLiteral("Basic ") + (account_.username() + u':' + password_).toUtf8().toBase64());
    return request;
}

WebDavConnection::ReplyPtr WebDavConnection::start(const QByteArray& method, const QUrl& address,
                                                   const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    throwIfClosed();
    QNetworkRequest request = makeRequest(address, options_.connectTimeout.count());
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    ReplyPtr reply(manager_->sendCustomRequest(request, method));
    live_.removeAll(nullptr);
    live_.append(reply.get());
    return reply;
}

void WebDavConnection::raiseFailure(QNetworkReply* reply, const QByteArray& method, const QUrl& address) const
{
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (statusValue.isValid())
        raiseStatus(statusValue.toInt(), method, address);
    if (reply->error() == QNetworkReply::NoError)
        return;
    if (closed_)
        throw SocketException(QStringLiteral("The connection was closed."));
    if (reply->error() == QNetworkReply::SslHandshakeFailedError) {
        if (certificateMismatch_)
            throw NasException(NasFailure::certificateChanged);
        throw TlsException(reply->errorString());
    }
    if (reply->error() == QNetworkReply::TimeoutError)
        throw TimeoutException(reply->errorString());
    throw SocketException(reply->errorString());
}

void WebDavConnection::raiseStatus(int status, const QByteArray& method, const QUrl& address)
{
    switch (status) {
    case 401:
        throw NasException(NasFailure::auth);
    case 403:
        throw NasException(NasFailure::denied);
    case 412:
        throw NasException(NasFailure::nameTaken);
    case 507:
        throw NasException(NasFailure::full);
    default:
        if (!isSuccess(status))
            throw WebDavHttpError(QString::fromLatin1(method), status, address);
    }
}

QCoro::Task<QByteArray> WebDavConnection::simple(const QByteArray& method, const QString& path, bool folder,
                                                 QList<std::pair<QByteArray, QByteArray>> headers, qint64 maxBody)
{
    const QUrl address = uri(path);
    ReplyPtr reply = start(method, folder ? withFolderSlash(address) : address, headers);
    detail::Wake wake;
    wake.on(reply.get(), &QNetworkReply::readyRead);
    wake.on(reply.get(), &QNetworkReply::finished);
    QByteArray body;
    for (;;) {
        const bool finished = reply->isFinished();
        if (maxBody > 0 && reply->bytesAvailable() > 0) {
            if (body.size() + reply->bytesAvailable() > maxBody
                && isSuccess(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
                throw FormatException(kTooLarge);
            body += reply->readAll();
        } else if (reply->bytesAvailable() > 0) {
            reply->readAll();
        }
        if (finished)
            break;
        co_await wake.wait();
    }
    raiseFailure(reply.get(), method, address);
    co_return body;
}

QCoro::Task<QList<NasItem>> WebDavConnection::list(QString path)
{
    QList<std::pair<QByteArray, QByteArray>> headers;
    headers.append({kDepth, kOne});
    const QByteArray body = co_await simple(kPropfind, path, true, headers, options_.maxListingBytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(body);
    if (decoder.hasError())
        throw FormatException(kNotUtf8);
    co_return parseWebDavList(text, uri(path), path);
}

// One request of a transfer on a TLS socket of its own, on this thread. The HTTP client hands
// bodies over from its own thread in pieces of a few KiB, which halves the speed of a transfer
// either way; a transfer is simple enough to speak here: one request with "Connection: close",
// a request body of a known length, and a response body with a length, in chunks, or up to the
// close. Certificates are checked as the HTTP client checks them, and nothing is redirected.
class WebDavExchange {
public:
    WebDavExchange(WebDavConnection* connection, QUrl address) : connection_(connection), address_(std::move(address))
    {
    }

    const QUrl& address() const { return address_; }

    // Connects, proves the server and sends the request head with `headers` (each ended by CRLF).
    QCoro::Task<void> begin(const QByteArray& method, const QByteArray& headers)
    {
        connection_->throwIfClosed();
        socket_.reset(new QSslSocket);
        QSslSocket* socket = socket_.get();
        connection_->liveSockets_.removeAll(nullptr);
        connection_->liveSockets_.append(socket);
        socket->setReadBufferSize(kBodyBuffer);
        const QString host = address_.host();
        const int port = address_.port();
        QObject::connect(socket, &QSslSocket::sslErrors, socket, [this, socket, host, port] {
            if (connection_->pinAccepts(socket->peerCertificate(), host, port))
                socket->ignoreSslErrors();
        });
        wake_.on(socket, &QSslSocket::encrypted);
        wake_.on(socket, &QSslSocket::handshakeInterruptedOnError);
        wake_.on(socket, &QIODevice::readyRead);
        wake_.on(socket, &QIODevice::bytesWritten);
        wake_.on(socket, &QSslSocket::encryptedBytesWritten);
        wake_.on(socket, &QAbstractSocket::stateChanged);
        wake_.on(socket, &QAbstractSocket::errorOccurred);
        socket->connectToHostEncrypted(host, quint16(port));
        const auto deadline = std::chrono::steady_clock::now() + connection_->options_.connectTimeout;
        while (!socket->isEncrypted()) {
            if (socket->state() == QAbstractSocket::UnconnectedState
                || socket->error() != QAbstractSocket::UnknownSocketError) {
                connection_->throwIfClosed();
                if (socket->error() == QAbstractSocket::SslHandshakeFailedError) {
                    if (connection_->certificateMismatch_)
                        throw NasException(NasFailure::certificateChanged);
                    throw TlsException(socket->errorString());
                }
                throw SocketException::fromSocket(*socket);
            }
            const std::chrono::milliseconds left = detail::remaining(deadline);
            if (left.count() == 0 || !co_await wake_.wait(left)) {
                if (!socket->isEncrypted())
                    throw TimeoutException();
            }
        }
        const NasAccount& account = connection_->account_;
        const QByteArray head = method + ' ' + address_.path(QUrl::FullyEncoded).toUtf8() + " HTTP/1.1\r\nHost: "
                                + address_.authority(QUrl::FullyEncoded).toUtf8() + "\r\nAuthorization: Basic "
                                + (account.username() + u':' + connection_->password_).toUtf8().toBase64()
                                + "\r\nConnection: close\r\n" + headers + "\r\n";
        co_await send(head);
    }

    // Sends bytes of the request, a slice at a time, each encrypted and handed to the system at
    // once; waits while more than the send window is unsent. False once the server has begun
    // its answer: it will take no more.
    QCoro::Task<bool> send(QByteArray bytes)
    {
        for (qint64 offset = 0; offset < bytes.size();) {
            while (unsent() > kSendWindow) {
                if (answered())
                    co_return false;
                if (socket_->state() != QAbstractSocket::ConnectedState) {
                    connection_->throwIfClosed();
                    throw SocketException(QStringLiteral("The server closed the connection early."));
                }
                co_await waitForProgress();
            }
            if (answered())
                co_return false;
            const qint64 slice = std::min(kSendSlice, bytes.size() - offset);
            socket_->write(bytes.constData() + offset, slice);
            socket_->flush();
            offset += slice;
        }
        co_return true;
    }

    // Reads the response head and fails as its status says.
    // Interim answers (1xx), which a server may send unasked, are dropped.
    QCoro::Task<void> readHead(const QByteArray& method)
    {
        int status = 0;
        int headerLines = 0;
        do {
            status = co_await readHeadOnce(headerLines);
        } while (status >= 100 && status <= 199 && status != 101);
        WebDavConnection::raiseStatus(status, method, address_);
    }

    // One response head; returns its status.
    QCoro::Task<int> readHeadOnce(int& headerLines)
    {
        length_ = -1;
        chunked_ = false;
        if (++headerLines > 200)
            throw SocketException(QStringLiteral("The server sent too many header lines."));
        const QByteArray statusLine = co_await readLine();
        const QList<QByteArray> parts = statusLine.split(' ');
        bool ok = false;
        const int status = parts.value(1).toInt(&ok);
        if (!statusLine.startsWith("HTTP/1.") || !ok)
            throw SocketException(QStringLiteral("The server did not answer in HTTP."));
        for (QByteArray line = co_await readLine(); !line.isEmpty(); line = co_await readLine()) {
            if (++headerLines > 200)
                throw SocketException(QStringLiteral("The server sent too many header lines."));
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                length_ = value.toLongLong(&ok);
                if (!ok || length_ < 0)
                    throw SocketException(QStringLiteral("The server sent a broken length."));
            } else if (name == "transfer-encoding" && value.toLower().contains("chunked")) {
                chunked_ = true;
            }
        }
        co_return status;
    }

    // The next piece of the response body, or none at its end.
    QCoro::Task<std::optional<QByteArray>> nextPiece()
    {
        for (;;) {
            connection_->throwIfClosed();
            if (chunked_ && chunkLeft_ == 0 && !co_await nextChunkSize())
                co_return std::nullopt;
            const qint64 left = chunked_ ? chunkLeft_ : (length_ >= 0 ? length_ - received_ : kReadChunk);
            if (left == 0)
                co_return std::nullopt;
            const qint64 available = socket_->bytesAvailable();
            // Small pieces cost the reader as much as large ones: wait for a fair share while more comes.
            const bool more = socket_->state() == QAbstractSocket::ConnectedState;
            if (available > 0 && (available >= std::min(left, kMinPiece) || !more)) {
                QByteArray piece = socket_->read(std::min({available, kReadChunk, left}));
                received_ += piece.size();
                if (chunked_)
                    chunkLeft_ -= piece.size();
                co_return piece;
            }
            if (!more) {
                connection_->throwIfClosed();
                if (!chunked_ && length_ < 0)
                    co_return std::nullopt;
                throw SocketException(QStringLiteral("The server closed the connection early."));
            }
            co_await waitForProgress();
        }
    }

    void abort() { socket_.reset(); }

private:
    // Whether the server has begun its final answer. An interim answer (1xx), which a server may
    // send unasked, is dropped once it is whole; until then it is no answer.
    bool answered()
    {
        static const QByteArray interim = QByteArrayLiteral("HTTP/1.1 1");
        while (socket_->bytesAvailable() > 0) {
            const QByteArray start = socket_->peek(kMaxLine);
            if (start.size() < interim.size())
                return !interim.startsWith(start);
            // 101 ends the exchange as readHead sees it: a final answer here as well.
            if (!start.startsWith(interim) || start.startsWith("HTTP/1.1 101"))
                return true;
            const qsizetype end = start.indexOf("\r\n\r\n");
            if (end < 0)
                return false;
            socket_->skip(end + 4);
        }
        return false;
    }
    qint64 unsent() const { return socket_->bytesToWrite() + socket_->encryptedBytesToWrite(); }

    QCoro::Task<void> waitForProgress()
    {
        // A TLS socket whose read buffer was full decrypts nothing more of what has arrived until
        // a read asks it for more than it holds, which a read of what is buffered never does: it
        // is asked here, so the wait is not for data that is already in.
        if (socket_ && socket_->encryptedBytesAvailable() > 0)
            QMetaObject::invokeMethod(socket_.get(), "_q_flushReadBuffer", Qt::QueuedConnection);
        const bool woken = co_await wake_.wait(connection_->options_.connectTimeout);
        connection_->throwIfClosed();
        if (!woken)
            throw TimeoutException(QStringLiteral("The server stopped answering."));
    }

    // One line of the head or of the chunk framing, without its line end.
    QCoro::Task<QByteArray> readLine()
    {
        for (;;) {
            if (socket_->canReadLine()) {
                QByteArray line = socket_->readLine(kMaxLine);
                if (!line.endsWith('\n'))
                    throw SocketException(QStringLiteral("The server sent a line that is too long."));
                co_return line.trimmed();
            }
            if (socket_->bytesAvailable() > kMaxLine)
                throw SocketException(QStringLiteral("The server sent a line that is too long."));
            if (socket_->state() != QAbstractSocket::ConnectedState) {
                connection_->throwIfClosed();
                throw SocketException(QStringLiteral("The server closed the connection early."));
            }
            co_await waitForProgress();
        }
    }

    // Reads the next chunk's size; false at the last (empty) chunk.
    QCoro::Task<bool> nextChunkSize()
    {
        if (chunkSeen_)
            co_await readLine(); // the line end after the previous chunk's data
        chunkSeen_ = true;
        const QByteArray line = co_await readLine();
        bool ok = false;
        chunkLeft_ = line.split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (!ok || chunkLeft_ < 0)
            throw SocketException(QStringLiteral("The server sent a broken chunk."));
        co_return chunkLeft_ > 0;
    }

    static constexpr qint64 kMaxLine = 64 * 1024;

    WebDavConnection* connection_;
    QUrl address_;
    // Declared before the socket, whose signals it follows.
    detail::Wake wake_;
    SocketPtr socket_;
    qint64 length_ = -1;
    qint64 received_ = 0;
    bool chunked_ = false;
    bool chunkSeen_ = false;
    qint64 chunkLeft_ = 0;
};

namespace {

// A GET's body as it arrives.
class WebDavGet final : public NasChunks {
public:
    WebDavGet(WebDavConnection* connection, QUrl address, NasOperation& operation)
        : exchange_(connection, std::move(address)), operation_(operation)
    {
    }

    QCoro::Task<std::optional<QByteArray>> next() override
    {
        if (ended_)
            co_return std::nullopt;
        if (!started_) {
            if (operation_.cancelled())
                throw NasCancelled();
            started_ = true;
            co_await exchange_.begin(kGet, kIdentity);
            co_await exchange_.readHead(kGet);
        }
        std::optional<QByteArray> piece = co_await exchange_.nextPiece();
        if (operation_.cancelled()) {
            ended_ = true;
            exchange_.abort();
            throw NasCancelled();
        }
        if (!piece)
            ended_ = true;
        co_return piece;
    }

private:
    WebDavExchange exchange_;
    NasOperation& operation_;
    bool started_ = false;
    bool ended_ = false;
};

} // namespace

std::unique_ptr<NasChunks> WebDavConnection::read(QString path, NasOperation& operation)
{
    return std::make_unique<WebDavGet>(this, uri(path), operation);
}

QCoro::Task<std::optional<qint64>> WebDavConnection::write(QString path, NasChunks& chunks, qint64 length)
{
    WebDavExchange put(this, uri(path));
    co_await put.begin(kPut, "Content-Length: " + QByteArray::number(length) + "\r\n");
    qint64 pulled = 0;
    bool refused = false;
    for (;;) {
        std::optional<QByteArray> chunk = co_await chunks.next();
        if (!chunk) {
            if (pulled != length)
                throw NasException(NasFailure::incomplete);
            break;
        }
        pulled += chunk->size();
        if (pulled > length)
            throw NasException(NasFailure::incomplete);
        // A server that answers before the whole body is sent has refused it.
        if (!co_await put.send(std::move(*chunk))) {
            refused = true;
            break;
        }
    }
    co_await put.readHead(kPut);
    if (refused)
        throw NasException(NasFailure::incomplete);
    while (co_await put.nextPiece()) {
    }
    co_return std::nullopt;
}

QCoro::Task<void> WebDavConnection::mkdir(QString path)
{
    co_await simple(kMkcol, path, false);
}

QCoro::Task<void> WebDavConnection::move(const QUrl& from, const QUrl& to)
{
    const QByteArray method = kMove;
    ReplyPtr reply = start(method, from, {{kDestination, to.toString(QUrl::FullyEncoded).toUtf8()}, {kOverwrite, kNo}});
    detail::Wake wake;
    wake.on(reply.get(), &QNetworkReply::finished);
    wake.on(reply.get(), &QNetworkReply::readyRead);
    while (!reply->isFinished()) {
        reply->readAll();
        co_await wake.wait();
    }
    raiseFailure(reply.get(), method, from);
}

QCoro::Task<void> WebDavConnection::rename(QString from, QString to)
{
    try {
        co_await move(uri(from), uri(to));
        co_return;
    } catch (const WebDavHttpError& error) {
        if (!error.message().contains(kMoved))
            throw;
    }
    // A folder answered at its address without the slash.
    co_await move(withFolderSlash(uri(from)), withFolderSlash(uri(to)));
}

QCoro::Task<void> WebDavConnection::discardPartial(QString path)
{
    checkOwnPartial(path);
    co_await simple(kDelete, path, false);
}

} // namespace tandelo
