#pragma once

#include "net/transfer_source.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace tandelo {

class LinkShareHttp;
class LinkSharePump;

// Serves a fixed list of files to browsers on the local network over plain HTTP/1.1. Access rests
// on a random token in the path: "/<token>/" is the index page, "/<token>/<n>" file n. Every
// other request is 404. File bodies go straight from the file to the socket, only as fast as the
// socket takes them, so memory stays flat whatever the file size.
class LinkShare final : public QObject {
public:
    struct File {
        QString path;         // local file to serve
        QString relativePath; // shown on the index page; its last segment names the download
    };

    static constexpr const char* title = "Tandelo";

    // Binds the IPv4 any-address on a port the system picks. Bind failures throw
    // SocketException with the socket's error text.
    static QCoro::Task<std::unique_ptr<LinkShare>> start(QList<File> files);
    // File n is the n-th source of the selection.
    static QCoro::Task<std::unique_ptr<LinkShare>> start(const QList<TransferSource>& files);

    ~LinkShare() override;

    quint16 port() const { return port_; }
    const QString& token() const { return token_; }
    const QList<File>& files() const { return files_; }

    // Closes the listening socket at once and cuts every open connection, downloads included.
    QCoro::Task<void> stop();

    // The index page for `token` and `files`, exactly as served.
    static QByteArray indexPage(const QString& token, const QList<File>& files);
    // Escapes text for HTML element content and attribute values.
    static QString escapeHtml(const QString& text);
    // The content-disposition value announcing `relativePath`'s last segment.
    static QByteArray contentDisposition(const QString& relativePath);

private:
    LinkShare(QList<File> files, QString token);
    void stopNow();

    friend class LinkShareHttp;
    friend class LinkSharePump;

    QList<File> files_;
    QString token_;
    QByteArray indexPage_;
    quint16 port_ = 0;
    LinkShareHttp* http_ = nullptr;
    QTcpServer* listener_ = nullptr;
    QHash<QTcpSocket*, QPointer<LinkSharePump>> pumps_;
};

} // namespace tandelo
