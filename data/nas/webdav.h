#pragma once

#include "data/nas/nas_connection.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

class QNetworkReply;
class QSslSocket;
class QNetworkRequest;

namespace tandelo {

// A WebDAV request answered with a status that has no failure kind of its own.
class WebDavHttpError : public std::exception {
public:
    WebDavHttpError(const QString& method, int status, QUrl address);
    // "WebDAV <method> failed (<status>)".
    const QString& message() const { return message_; }
    QString toString() const { return message_; }
    int status() const { return status_; }
    const QUrl& address() const { return address_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    int status_;
    QUrl address_;
    std::string utf8_;
};

// https://host:port/ followed by the non-empty segments of `root` and then of `path`, each
// percent-encoded as one path segment.
QUrl webDavUri(const QString& host, int port, const QString& root, const QString& path);

// The entries of a PROPFIND multistatus reply for the folder at `requestAddress`, in document
// order: responses whose href (absolute or relative, percent-decoded) names a valid entry
// directly inside that folder (letter case counts). Element names are matched by local name, so
// any namespace prefix reads the same. Item paths are nasJoin(listedPath, name). Throws
// FormatException for text that is not well-formed XML.
QList<NasItem> parseWebDavList(const QString& xml, const QUrl& requestAddress, const QString& listedPath);

// Whether a certificate that the platform rejected is the one pinned for this account: the
// account pins exactly this certificate and the connection goes to the account's host and port.
bool webDavPinAccepts(const NasAccount& account, const QSslCertificate& certificate, const QString& host, int port);

// WebDAV over HTTPS with Basic authorization, for accounts of the protocol webdav, on the
// platform's HTTP client; a GET or PUT carries its body over a TLS socket of its own. Redirects
// are never followed. Bodies stream both ways with bounded buffers.
class WebDavConnection final : public NasConnection {
public:
    struct Options {
        // Longest wait for a connection to open or for a request without a body to progress.
        std::chrono::milliseconds connectTimeout{30'000};
        // Most bytes of a listing read before it is refused.
        qint64 maxListingBytes = qint64(128) << 20;
    };

    WebDavConnection(NasAccount account, QString password, Options options);
    WebDavConnection(NasAccount account, QString password) : WebDavConnection(account, password, Options{}) {}
    ~WebDavConnection() override;

    QCoro::Task<QList<NasItem>> list(QString path) override;
    std::unique_ptr<NasChunks> read(QString path, NasOperation& operation) override;
    QCoro::Task<std::optional<qint64>> write(QString path, NasChunks& chunks, qint64 length) override;
    QCoro::Task<void> mkdir(QString path) override;
    QCoro::Task<void> rename(QString from, QString to) override;
    QCoro::Task<void> discardPartial(QString path) override;
    void close() override;

    QUrl uri(const QString& path) const;

    // Internal to the connection's requests.
    struct Reply;

private:
    friend class WebDavExchange;
    struct ReplyDeleter {
        void operator()(QNetworkReply* reply) const;
    };
    using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

    QNetworkRequest makeRequest(const QUrl& address, qint64 timeoutMs) const;
    ReplyPtr start(const QByteArray& method, const QUrl& address,
                   const QList<std::pair<QByteArray, QByteArray>>& headers);
    // Sends a request without a body, waits for it to finish and raises its failure.
    QCoro::Task<QByteArray> simple(const QByteArray& method, const QString& path, bool folder,
                                   QList<std::pair<QByteArray, QByteArray>> headers = {}, qint64 maxBody = 0);
    QCoro::Task<void> move(const QUrl& from, const QUrl& to);
    void raiseFailure(QNetworkReply* reply, const QByteArray& method, const QUrl& address) const;
    static void raiseStatus(int status, const QByteArray& method, const QUrl& address);
    void throwIfClosed() const;
    // The certificate check for a certificate that the platform rejected (see webDavPinAccepts);
    // a pin that no longer matches marks the connection.
    bool pinAccepts(const QSslCertificate& peer, const QString& host, int port);

    NasAccount account_;
    QString password_;
    Options options_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    bool certificateMismatch_ = false;
    bool closed_ = false;
    QList<QPointer<QNetworkReply>> live_;
    // Sockets of the GETs and PUTs, which carry their bodies straight over TLS.
    QList<QPointer<QSslSocket>> liveSockets_;
};

} // namespace tandelo
