#include "data/cloud/cloud_http.h"

#include "data/cloud/cloud_items.h"
#include "net/errors.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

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
