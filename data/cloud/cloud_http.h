#pragma once

#include "data/cloud/cloud_types.h"
#include "net/timer.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QSslCertificate>
#include <QUrl>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QSslSocket;

namespace tandelo {

struct CloudResponse {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

struct CloudRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // A large body read in pieces as it is sent (an upload chunk from its file), in place of
    // `body`: `bodyLength` bytes, `bodyReader(offset, length)` giving each piece.
    std::function<QByteArray(qint64 offset, qint64 length)> bodyReader;
    qint64 bodyLength = 0;
    // The whole response must arrive within this time; none when absent.
    std::optional<std::chrono::milliseconds> limit;
    // For a streamed answer: until the response headers, and between two pieces of the body.
    std::optional<std::chrono::milliseconds> headerLimit;
    std::optional<std::chrono::milliseconds> silenceLimit;
    // Redirects followed by hand; an "Authorization" header never goes to another host.
    int maxRedirects = 0;
};

// The HTTP client of the cloud service. TLS is checked against the system's certificate
// authorities, or against the given ones only (a test's own authority). File contents (streamed
// answers and large request bodies) go over a TLS socket of its own on this thread, with
// back-pressure both ways; the other calls go through Qt's network access. The time limits run
// on the given timers.
class CloudHttp {
public:
    explicit CloudHttp(QList<QSslCertificate> authorities = {}, TimerFactory timers = systemTimers());
    ~CloudHttp();

    // Sends the request and returns whatever status the server answers. A transport failure is a
    // NetworkException with the platform's text; a passed limit a TimeoutException.
    QCoro::Task<CloudResponse> send(CloudRequest request);

    // Receives each piece of a 2xx body as it arrives (the response holds status and headers);
    // such a body is not kept in the response. A sink that throws ends the request.
    using Sink = std::function<void(const CloudResponse& head, const QByteArray& piece)>;
    // Awaited before the next piece is read: a consumer that is behind holds the reading back,
    // and the silence limit waits with it. A backlog that throws ends the request.
    using Backlog = std::function<QCoro::Task<void>()>;
    // As send, but a 2xx body goes piece by piece to the sink, within the request's three limits.
    QCoro::Task<CloudResponse> stream(CloudRequest request, Sink sink, Backlog backlog = {});

    // Whether a header may follow a redirect from `from` to `to` (same scheme, host and port).
    static bool sameOrigin(const QUrl& from, const QUrl& to);

private:
    struct Receiver {
        Sink sink;
        Backlog backlog;
    };
    QCoro::Task<CloudResponse> sendOnce(const CloudRequest& request, const Receiver* receiver);
    // One exchange in HTTP/1.1 on a socket of ours (kept open for the next one to the same origin).
    QCoro::Task<CloudResponse> sendDirect(CloudRequest request, const Receiver* receiver);
    struct Limits;
    QCoro::Task<CloudResponse> exchangeDirect(const CloudRequest& request, const Receiver* receiver, Limits& limits);

    struct SocketDeleter {
        void operator()(QSslSocket* socket) const;
    };
    using SocketPtr = std::unique_ptr<QSslSocket, SocketDeleter>;

    QNetworkAccessManager manager_;
    QList<QSslCertificate> authorities_;
    TimerFactory timers_;
    // The connection left open by the last direct exchange, and its origin.
    SocketPtr idle_;
    QString idleOrigin_;
};

// Status handling of every JSON call: 2xx gives the body as a JSON object; 401 is a
// CloudSessionExpired; a full drive CloudStorageFull; anything else "Cloud request failed".
Json decodeCloudResponse(const CloudResponse& response);
// Raises CloudStorageFull for status 507 or a provider's full-drive marker in the body.
void checkCloudFull(int status, const QByteArray& body);

// The value of a response header (case-insensitive name); empty when absent.
QByteArray cloudHeader(const CloudResponse& response, const char* name);

// True when the failure is a 401 answer (as opposed to a refused refresh).
class CloudUnauthorized : public CloudSessionExpired {
};

} // namespace tandelo
