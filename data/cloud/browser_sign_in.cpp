/*
 * Waits on the loopback addresses for one browser redirect and hands its full address to a
 * coroutine. authenticate ends an earlier wait, creates a Session that listens, arms the time
 * limit and then opens the browser, so the listeners are up before a redirect can come. In the
 * Session a connection goes from accept to read, which gathers the request head and answers it.
 * The redirect, the time limit and a cancellation all end in finish, where an empty address stands
 * for the last two.
 */
#include "data/cloud/browser_sign_in.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QCoro/QCoroSignal>

namespace tandelo {

namespace {
// Counts everything received on a connection before its head is seen to be complete: 16384 bytes
// still pass, 16385 are refused.
constexpr qsizetype maxRequestHead = 16 * 1024;
}

BrowserOpener systemBrowser()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void raiseProgramWindow()
{
    // Hidden windows are left alone, so signing in does not bring up one the user had closed.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) {
            window->raise();
            window->requestActivate();
        }
}

// One wait for the redirect: its listeners, its time limit and its result.
class BrowserSignIn::Session : public QObject {
    Q_OBJECT
public:
    Session(quint16 port, QUrl callbackBase) : callbackBase_(std::move(callbackBase))
    {
        for (const auto& address : {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
            auto* server = new QTcpServer(this);
            if (!server->listen(address, port)) {
                // Without IPv4 loopback nothing works; a host without IPv6 only lacks that path.
                if (address.protocol() == QAbstractSocket::IPv4Protocol)
                    listenError_ = server->errorString();
                delete server;
                continue;
            }
            connect(server, &QTcpServer::newConnection, this, [this, server] { accept(server); });
            servers_.append(server);
        }
    }

    QString listenError() const { return listenError_; }
    bool finished() const { return finished_; }
    const QUrl& result() const { return result_; }

    // The first call wins: a time limit that fires after the redirect returns here and cannot
    // replace the address. The listeners close before ended is emitted, which frees the port for
    // the next wait.
    void finish(QUrl result)
    {
        if (finished_)
            return;
        finished_ = true;
        result_ = std::move(result);
        for (auto* server : servers_)
            server->close();
        emit ended();
    }

signals:
    void ended();

private:
    void accept(QTcpServer* server)
    {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            // Makes the Session the owner in place of the listener, so the connection is deleted
            // with the Session at the latest.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket* socket)
    {
        QByteArray& head = heads_[socket];
        head += socket->readAll();
        if (head.size() > maxRequestHead) {
            reply(socket, "431 Request Header Fields Too Large", "text/plain", "Request too large.");
            return;
        }
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // The parts are copied out before the entry is removed, because head refers to the entry
        // itself. A usable line has three parts, such as "GET /cb?code=x HTTP/1.1".
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        heads_.remove(socket);
        if (requestLine.size() != 3 || requestLine[0] != "GET" || !requestLine[1].startsWith('/')) {
            reply(socket, "400 Bad Request", "text/plain", "Bad request.");
            return;
        }
        const QUrl url = QUrl(callbackBase_.toString(QUrl::RemovePath | QUrl::RemoveQuery) + QString::fromLatin1(requestLine[1]));
        const QUrlQuery query(url);
        // Only the provider's answer ends the wait: a favicon request or a port scan that
        // arrives first must not take its place.
        if (finished_ || !(query.hasQueryItem(QStringLiteral("state")) || query.hasQueryItem(QStringLiteral("code")) ||
                           query.hasQueryItem(QStringLiteral("error")))) {
            reply(socket, "404 Not Found", "text/plain", "Not found.");
            return;
        }
        // The answer is written first, because finish lets authenticate go on and schedule this
        // Session, the socket's owner, for deletion.
        reply(socket, "200 OK", "text/html; charset=utf-8", landingPage());
        finish(url);
    }

    static void reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& type, const QByteArray& body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QUrl callbackBase_;
    QList<QTcpServer*> servers_;
    QHash<QTcpSocket*, QByteArray> heads_;
    QString listenError_;
    bool finished_ = false;
    QUrl result_;
};

BrowserSignIn::BrowserSignIn(BrowserOpener opener, std::function<void()> raiseWindow, TimerFactory timers)
    : opener_(std::move(opener)), raiseWindow_(std::move(raiseWindow)), timers_(std::move(timers))
{
}

BrowserSignIn::~BrowserSignIn()
{
    if (session_)
        session_->finish({});
    delete session_.data();
}

QByteArray BrowserSignIn::landingPage()
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Access Granted</title></head>"
           "<body onload=\"setTimeout(function(){window.close();},1)\">"
           "<p>This page should automatically close.</p><p>You may also close this page manually now.</p>"
           "</body></html>\n";
}

void BrowserSignIn::cancelAll()
{
    if (session_)
        session_->finish({});
}

QCoro::Task<QUrl> BrowserSignIn::authenticate(QUrl url, QUrl callback, Options options)
{
    // The earlier Session must close its listeners before the new one binds, as both may use the
    // same port.
    cancelAll();
    auto* session = new Session(quint16(callback.port(80)), callback);
    session_ = session;
    QPointer<Session> guard(session);
    if (!session->listenError().isEmpty()) {
        const QString error = session->listenError();
        delete session;
        throw BrowserSignInError(QStringLiteral("LISTEN"), QStringLiteral("Cannot listen for the sign-in: ") + error);
    }
    auto limit = timers_(options.limit, [guard] {
        if (guard)
            guard->finish({});
    });
    if (!opener_(url)) {
        delete session;
        throw BrowserSignInError(QStringLiteral("BROWSER"), QStringLiteral("No browser could be opened."));
    }
    // If the wait ended while the opener ran, ended has already been emitted and awaiting it now
    // would not return.
    if (!session->finished())
        co_await qCoro(session, &Session::ended);
    limit.reset();
    // The destructor deletes the Session while this coroutine may still be suspended, so the guard
    // is checked before the result is read.
    if (!guard)
        throw BrowserSignInError(QStringLiteral("CANCELED"), QStringLiteral("Sign-in was abandoned."));
    const QUrl result = guard->result();
    guard->deleteLater();
    if (result.isEmpty())
        throw BrowserSignInError(QStringLiteral("CANCELED"), QStringLiteral("Sign-in was cancelled."));
    if (raiseWindow_)
        raiseWindow_();
    co_return result;
}

} // namespace tandelo

#include "browser_sign_in.moc"
