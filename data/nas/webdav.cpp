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

#include <cstring>
#include <deque>

namespace tandelo {

namespace {

// Chunks handed to the HTTP client at a time; enough to keep a fast link busy.
constexpr qint64 kBodyBuffer = qint64(4) << 20;
constexpr qint64 kReadChunk = qint64(1) << 20;

const QByteArray kGet = QByteArrayLiteral("GET");
const QByteArray kPut = QByteArrayLiteral("PUT");
const QByteArray kPropfind = QByteArrayLiteral("PROPFIND");
const QByteArray kMkcol = QByteArrayLiteral("MKCOL");
const QByteArray kMove = QByteArrayLiteral("MOVE");
const QByteArray kDelete = QByteArrayLiteral("DELETE");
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

// The body of a PUT, fed from a chunk stream: a sequential device that hands out what it was
// given, so the HTTP client never holds more than the caller's buffer.
class ChunkDevice final : public QIODevice {
public:
    explicit ChunkDevice(std::function<void()> onTaken) : onTaken_(std::move(onTaken))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return buffered_ + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return ended_ && buffered_ == 0; }
    qint64 buffered() const { return buffered_; }

    void append(QByteArray chunk)
    {
        buffered_ += chunk.size();
        chunks_.push_back(std::move(chunk));
        Q_EMIT readyRead();
    }
    void finish()
    {
        ended_ = true;
        Q_EMIT readChannelFinished();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 copied = 0;
        while (copied < maxSize && !chunks_.empty()) {
            const QByteArray& front = chunks_.front();
            const qint64 n = std::min<qint64>(maxSize - copied, front.size() - offset_);
            std::memcpy(data + copied, front.constData() + offset_, size_t(n));
            copied += n;
            offset_ += n;
            if (offset_ == front.size()) {
                chunks_.pop_front();
                offset_ = 0;
            }
        }
        buffered_ -= copied;
        if (copied > 0 && onTaken_)
            onTaken_();
        if (copied == 0 && ended_)
            return -1;
        return copied;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::deque<QByteArray> chunks_;
    qint64 offset_ = 0;
    qint64 buffered_ = 0;
    bool ended_ = false;
    std::function<void()> onTaken_;
};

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
                         const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
                         const QUrl address = reply->url();
                         if (account_.certificate().isEmpty()
                             || address.host().toLower() != account_.host().trimmed().toLower()
                             || address.port() != account_.port())
                             return;
                         if (webDavPinAccepts(account_, peer, address.host(), address.port()))
                             reply->ignoreSslErrors();
                         else
                             certificateMismatch_ = true;
                     });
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

WebDavConnection::ReplyPtr WebDavConnection::start(const QByteArray& method, const QUrl& address, QIODevice* body,
                                                   const QList<std::pair<QByteArray, QByteArray>>& headers,
                                                   std::optional<qint64> length, bool streaming)
{
    throwIfClosed();
    QNetworkRequest request = makeRequest(address, options_.connectTimeout.count());
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    if (length)
        request.setHeader(QNetworkRequest::ContentLengthHeader, *length);
    if (body)
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    ReplyPtr reply(manager_->sendCustomRequest(request, method, body));
    if (streaming)
        reply->setReadBufferSize(kBodyBuffer);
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
    ReplyPtr reply = start(method, folder ? withFolderSlash(address) : address, nullptr, headers, std::nullopt, false);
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

// The body of a GET read straight from its own TLS socket on this thread. The HTTP client
// hands a body over from its own thread in pieces of a few KiB, which halves the speed of a
// download; the GET is simple enough to speak here: one request, "Connection: close", a body
// with a length, in chunks, or up to the close.
class WebDavDirectGet final : public NasChunks {
public:
    WebDavDirectGet(WebDavConnection* connection, QString path, NasOperation& operation)
        : connection_(connection), address_(connection->uri(path)), operation_(operation)
    {
    }

    QCoro::Task<std::optional<QByteArray>> next() override
    {
        if (ended_)
            co_return std::nullopt;
        if (!socket_) {
            if (operation_.cancelled())
                throw NasCancelled();
            co_await open();
        }
        for (;;) {
            if (operation_.cancelled()) {
                ended_ = true;
                socket_.reset();
                throw NasCancelled();
            }
            connection_->throwIfClosed();
            if (chunked_ && chunkLeft_ == 0 && !co_await nextChunkSize()) {
                ended_ = true;
                co_return std::nullopt;
            }
            const qint64 left = chunked_ ? chunkLeft_ : (length_ >= 0 ? length_ - received_ : kReadChunk);
            if (left == 0) {
                ended_ = true;
                co_return std::nullopt;
            }
            if (socket_->bytesAvailable() > 0) {
                QByteArray chunk = socket_->read(std::min({socket_->bytesAvailable(), kReadChunk, left}));
                received_ += chunk.size();
                if (chunked_)
                    chunkLeft_ -= chunk.size();
                co_return chunk;
            }
            if (socket_->state() != QAbstractSocket::ConnectedState) {
                ended_ = true;
                connection_->throwIfClosed();
                if (!chunked_ && length_ < 0)
                    co_return std::nullopt;
                throw SocketException(QStringLiteral("The server closed the connection early."));
            }
            co_await waitReadable();
        }
    }

private:
    QCoro::Task<void> waitReadable()
    {
        const detail::SocketWake wake = co_await detail::SocketWait(socket_.get(), detail::SocketWaitFor::readable,
                                                                    connection_->options_.connectTimeout);
        connection_->throwIfClosed();
        if (wake == detail::SocketWake::timedOut)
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
            co_await waitReadable();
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

    QCoro::Task<void> open()
    {
        socket_.reset(new QSslSocket);
        QSslSocket* socket = socket_.get();
        connection_->liveSockets_.removeAll(nullptr);
        connection_->liveSockets_.append(socket);
        socket->setReadBufferSize(kBodyBuffer);
        const NasAccount& account = connection_->account_;
        const QString host = address_.host();
        const int port = address_.port();
        QObject::connect(socket, &QSslSocket::sslErrors, socket, [this, socket, host, port, &account] {
            const QSslCertificate peer = socket->peerCertificate();
            if (account.certificate().isEmpty() || host.toLower() != account.host().trimmed().toLower()
                || port != account.port())
                return;
            if (webDavPinAccepts(account, peer, host, port))
                socket->ignoreSslErrors();
            else
                connection_->certificateMismatch_ = true;
        });
        socket->connectToHostEncrypted(host, quint16(port));
        const auto deadline = std::chrono::steady_clock::now() + connection_->options_.connectTimeout;
        while (!socket->isEncrypted()) {
            const bool broken = socket->state() == QAbstractSocket::UnconnectedState
                                || socket->error() != QAbstractSocket::UnknownSocketError;
            if (broken) {
                connection_->throwIfClosed();
                if (socket->error() == QAbstractSocket::SslHandshakeFailedError) {
                    if (connection_->certificateMismatch_)
                        throw NasException(NasFailure::certificateChanged);
                    throw TlsException(socket->errorString());
                }
                throw SocketException::fromSocket(*socket);
            }
            if (co_await detail::SocketWait(socket, detail::SocketWaitFor::encrypted, detail::remaining(deadline))
                    == detail::SocketWake::timedOut
                && !socket->isEncrypted())
                throw TimeoutException();
        }
        QByteArray path = address_.path(QUrl::FullyEncoded).toUtf8();
        QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: " + address_.authority(QUrl::FullyEncoded).toUtf8()
                             + "\r\nAuthorization: Basic "
                             + (account.username() + u':' + connection_->password_).toUtf8().toBase64()
                             + "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
        socket->write(request);
        const QByteArray statusLine = co_await readLine();
        const QList<QByteArray> parts = statusLine.split(' ');
        bool ok = false;
        const int status = parts.value(1).toInt(&ok);
        if (!statusLine.startsWith("HTTP/1.") || !ok)
            throw SocketException(QStringLiteral("The server did not answer in HTTP."));
        int headerLines = 0;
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
        WebDavConnection::raiseStatus(status, kGet, address_);
    }

    static constexpr qint64 kMaxLine = 64 * 1024;

    WebDavConnection* connection_;
    QUrl address_;
    NasOperation& operation_;
    SocketPtr socket_;
    qint64 length_ = -1;
    qint64 received_ = 0;
    bool chunked_ = false;
    bool chunkSeen_ = false;
    qint64 chunkLeft_ = 0;
    bool ended_ = false;
};

std::unique_ptr<NasChunks> WebDavConnection::read(QString path, NasOperation& operation)
{
    return std::make_unique<WebDavDirectGet>(this, path, operation);
}

QCoro::Task<void> WebDavConnection::write(QString path, NasChunks& chunks, qint64 length)
{
    const QUrl address = uri(path);
    detail::Wake wake;
    auto* device = new ChunkDevice([&wake] { wake.post(); });
    ReplyPtr reply;
    try {
        reply = start(kPut, address, device, {}, length, true);
    } catch (...) {
        delete device;
        throw;
    }
    // The reply may read the device until it is deleted itself.
    device->setParent(reply.get());
    wake.on(reply.get(), &QNetworkReply::finished);
    qint64 pulled = 0;
    bool ended = false;
    while (!reply->isFinished()) {
        if (!ended && device->buffered() < kBodyBuffer) {
            std::optional<QByteArray> chunk = co_await chunks.next();
            if (!chunk) {
                ended = true;
                if (pulled != length)
                    throw NasException(NasFailure::incomplete);
                device->finish();
            } else {
                pulled += chunk->size();
                if (pulled > length)
                    throw NasException(NasFailure::incomplete);
                device->append(std::move(*chunk));
            }
            continue;
        }
        co_await wake.wait();
    }
    raiseFailure(reply.get(), kPut, address);
}

QCoro::Task<void> WebDavConnection::mkdir(QString path)
{
    co_await simple(kMkcol, path, false);
}

QCoro::Task<void> WebDavConnection::move(const QUrl& from, const QUrl& to)
{
    const QByteArray method = kMove;
    ReplyPtr reply =
        start(method, from, nullptr, {{kDestination, to.toString(QUrl::FullyEncoded).toUtf8()}, {kOverwrite, kNo}},
              std::nullopt, false);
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
