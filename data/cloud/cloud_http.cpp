#include "data/cloud/cloud_http.h"

#include "data/cloud/cloud_items.h"
#include "net/errors.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QCoro/QCoroNetworkReply>

namespace tandelo {

CloudHttp::CloudHttp(QList<QSslCertificate> authorities) : authorities_(std::move(authorities))
{
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager_.setAutoDeleteReplies(false);
}

bool CloudHttp::sameOrigin(const QUrl& from, const QUrl& to)
{
    return from.scheme().compare(to.scheme(), Qt::CaseInsensitive) == 0 &&
           from.host().compare(to.host(), Qt::CaseInsensitive) == 0 &&
           from.port(from.scheme() == QLatin1String("http") ? 80 : 443) ==
               to.port(to.scheme() == QLatin1String("http") ? 80 : 443);
}

QCoro::Task<CloudResponse> CloudHttp::send(CloudRequest request)
{
    for (int hop = 0;; ++hop) {
        CloudResponse response = co_await sendOnce(request);
        const bool redirect = response.status == 301 || response.status == 302 || response.status == 303 ||
                              response.status == 307 || response.status == 308;
        if (!redirect || hop >= request.maxRedirects)
            co_return response;
        QByteArray location;
        for (const auto& [name, value] : response.headers)
            if (name.compare("location", Qt::CaseInsensitive) == 0)
                location = value;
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

QCoro::Task<CloudResponse> CloudHttp::sendOnce(const CloudRequest& request)
{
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
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();
    limit.stop();
    if (timedOut)
        throw TimeoutException(QStringLiteral("Cloud request timed out"));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw NetworkException(reply->errorString());
    CloudResponse response;
    response.status = status.toInt();
    response.body = reply->readAll();
    response.headers = reply->rawHeaderPairs();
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
