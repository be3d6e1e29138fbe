#pragma once

#include "net/transfer_source.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QTcpServer;

namespace tandelo {

class LinkShareConnection;

// What one link share allows its clients (see LinkShare).
struct LinkShareLimits {
    int headBytes = 8 * 1024; // request line and headers
    int connections = 256;
    std::chrono::milliseconds headTimeout{10'000};
    std::chrono::milliseconds stallTimeout{60'000};
};

// Serves a fixed list of files to browsers on the local network over plain HTTP/1.1. Access rests
// on a random token in the path: "/<token>/" is the index page, "/<token>/<n>" file n. Every
// other request is 404. File bodies go straight from the file to the socket, only as fast as the
// socket takes them, so memory stays flat whatever the file size.
//
// Anyone on the network can reach the server, so what a client sends is bounded: a request head
// over `Limits::headBytes` is answered 431, a request that announces a body 413 (404 for a method
// other than GET and HEAD) and the connection closed without the body being read; a connection
// reads its next request only once its answer is out, holds at most `headBytes` of unparsed
// input, and gives up when its head is not complete within `headTimeout` or its answer makes no
// progress for `stallTimeout`. Past `connections` open connections the oldest one still waiting
// for its request head makes room.
class LinkShare final : public QObject {
public:
    struct File {
        QString path;         // local file to serve
        QString relativePath; // shown on the index page; its last segment names the download
    };

    using Limits = LinkShareLimits;

    static constexpr const char* title = "Tandelo";

    // Binds the IPv4 any-address on a port the system picks. Bind failures throw
    // SocketException with the socket's error text.
    static QCoro::Task<std::unique_ptr<LinkShare>> start(QList<File> files, Limits limits = {});
    // File n is the n-th source of the selection.
    static QCoro::Task<std::unique_ptr<LinkShare>> start(const QList<TransferSource>& files);

    ~LinkShare() override;

    quint16 port() const { return port_; }
    const QString& token() const { return token_; }
    const QList<File>& files() const { return files_; }
    // Open connections, and those of them that stream a file body.
    qsizetype connectionCount() const { return connections_.size(); }
    qsizetype downloadCount() const;

    // Closes the listening socket at once and cuts every open connection, downloads included.
    QCoro::Task<void> stop();

    // The index page for `token` and `files`, exactly as served.
    static QByteArray indexPage(const QString& token, const QList<File>& files);
    // Escapes text for HTML element content and attribute values.
    static QString escapeHtml(const QString& text);
    // The content-disposition value announcing `relativePath`'s last segment.
    static QByteArray contentDisposition(const QString& relativePath);

private:
    LinkShare(QList<File> files, QString token, Limits limits);
    void stopNow();
    void accept();
    void forget(LinkShareConnection* connection);

    friend class LinkShareConnection;

    QList<File> files_;
    QString token_;
    QByteArray indexPage_;
    Limits limits_;
    quint16 port_ = 0;
    QTcpServer* listener_ = nullptr;
    QList<LinkShareConnection*> connections_; // oldest first
};

} // namespace tandelo
