/*
 * Downloads one cloud file, either into a private temporary file or piece by piece into a caller's
 * target. download creates the file, wraps it in a CloudStreamTarget and leaves the transfer to
 * downloadTo, which builds the provider's request and streams the answer through http_. Each piece
 * passes the cancel check, is written and is then counted as progress. A failure on this path
 * reaches download as an exception, which removes the file before passing it on.
 */
#include "data/cloud/cloud_service.h"

#include "data/private_file.h"
#include "protocol/exceptions.h"

#include <QStandardPaths>

namespace tandelo {

QString cloudTemporaryName(const QString& downloadName, qint64 microseconds)
{
    return privateFileName(QStringLiteral("tandelo-cloud-"), downloadName, microseconds);
}

QByteArray CloudService::headerJson(const Json& map)
{
    const QString json = QString::fromStdString(map.dump());
    QByteArray out;
    out.reserve(json.size());
    for (QChar unit : json) {
        const char16_t c = unit.unicode();
        if (c >= 32 && c <= 126)
            out += char(c);
        else
            out += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
    }
    return out;
}

QString CloudService::temporaryFolder() const
{
    if (!settings_.temporaryFolder.isEmpty())
        return settings_.temporaryFolder;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/transfers");
}

QCoro::Task<QString> CloudService::download(CloudAccount account, CloudItem item, CloudOperation& operation)
{
    if (item.isFolder())
        throw CloudException(QStringLiteral("Select a file."));
    QFile file;
    const QString path = createPrivateFile(
        temporaryFolder(), [&](qint64 microseconds) { return cloudTemporaryName(item.downloadName(), microseconds); }, file);
    // Kept beyond the handler so that the file is closed and removed first and the caller still
    // gets the original exception.
    std::exception_ptr failure;
    try {
        CloudStreamTarget target;
        target.write = [&file](const QByteArray& piece) {
            if (file.write(piece) != piece.size())
                throw StateError(QStringLiteral("Cannot write the downloaded file: ") + file.errorString());
        };
        co_await downloadTo(account, item, std::move(target), operation);
        // Written bytes may still sit in QFile's buffer; flushing here brings out a late error,
        // such as a full disk, while it can still fail the download.
        if (!file.flush())
            throw StateError(QStringLiteral("Cannot write the downloaded file: ") + file.errorString());
        file.close();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        file.close();
        QFile::remove(path);
        std::rethrow_exception(failure);
    }
    co_return path;
}

QCoro::Task<void> CloudService::downloadTo(CloudAccount account, CloudItem item, CloudStreamTarget target,
                                           CloudOperation& operation)
{
    if (item.isFolder())
        throw CloudException(QStringLiteral("Select a file."));
    const QString token = co_await access(account);
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(item.id()));
    CloudRequest request;
    request.headers = {{"Authorization", "Bearer " + token.toUtf8()}};
    switch (account.provider()) {
    case CloudProvider::dropbox:
        request.method = "POST";
        request.url = hostUrl(CloudHost::dropboxContent, QStringLiteral("/2/files/download"));
        request.headers.append({"Dropbox-API-Arg", headerJson(Json{{"path", item.id().toStdString()}})});
        break;
    case CloudProvider::onedrive:
        // Graph answers with a redirect to a pre-authenticated address on another host, which the
        // token must not reach.
        request.url = hostUrl(CloudHost::microsoftGraph, QStringLiteral("/v1.0/me/drive/items/") + id + QStringLiteral("/content"));
        break;
    case CloudProvider::google:
        request.url = hostUrl(CloudHost::googleApi,
                              QStringLiteral("/drive/v3/files/") + id +
                                  (item.isGoogleDocument() ? QStringLiteral("/export?mimeType=application%2Fpdf")
                                                           : QStringLiteral("?alt=media")));
        break;
    }
    request.headerLimit = settings_.downloadHeaderLimit;
    request.silenceLimit = settings_.downloadSilenceLimit;
    // A sixth redirect is not followed but returned as the response, and the status check below
    // reports it as a failed download.
    request.maxRedirects = 5;

    qint64 received = 0;
    // Unset until the first piece, then the announced length, or -1 when the header is missing or
    // unreadable.
    std::optional<qint64> contentLength;
    CloudHttp::Backlog backlog;
    if (target.drained)
        backlog = target.drained;
    const CloudResponse response = co_await http_.stream(
        request,
        [&](const CloudResponse& head, const QByteArray& piece) {
            // Cancelling takes effect when a piece arrives; the exception leaves through the
            // transport and ends the exchange.
            if (operation.cancelled())
                throw CloudCancelled();
            if (!contentLength) {
                bool ok = false;
                const qint64 length = cloudHeader(head, "content-length").toLongLong(&ok);
                contentLength = ok ? length : -1;
            }
            target.write(piece);
            received += piece.size();
            operation.update(received, *contentLength >= 0 ? *contentLength : item.size());
        },
        std::move(backlog));
    if (response.status == 401)
        throw CloudSessionExpired();
    if (response.status < 200 || response.status > 299)
        throw CloudException(QStringLiteral("Download failed (%1).").arg(response.status));
    bool ok = false;
    const qint64 length = cloudHeader(response, "content-length").toLongLong(&ok);
    // A Google document's export has a size of its own, so nothing is expected of it. Otherwise
    // the listed size counts before the announced one: 600 bytes received of a listed 1000 is a
    // cut-off download. With neither known, 0 lets the download pass.
    const qint64 expected = item.isGoogleDocument() ? 0 : item.size() > 0 ? item.size() : ok ? length : 0;
    if (received < expected)
        throw CloudException(QStringLiteral("Download was cut off."));
}

} // namespace tandelo
