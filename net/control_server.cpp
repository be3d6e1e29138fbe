/*
 * Accepts TLS connections and hands a client over only after it has proved its key. start()
 * listens, takePending() releases each accepted socket to a handle() coroutine, and that runs
 * authenticate() and then the handler. `sockets_` and `active_` record the running ones for stop()
 * and the connection limit. A coroutine can outlive the server, so after a wait handle() looks at
 * the shared `alive_` flag before it touches a member.
 */
#include "net/control.h"
#include "net/logging.h"

#include "protocol/pairing.h"
#include "protocol/exceptions.h"
#include "protocol/json_util.h"
#include "protocol/message.h"

#include <QHostAddress>
#include <QSslServer>

namespace tandelo {

ControlServer::ControlServer(std::function<DeviceDescriptor()> descriptor, LocalIdentity identity,
                             AuthenticatedHandler onAuthenticated, QObject* parent)
    : QObject(parent), descriptor_(std::move(descriptor)), identity_(std::move(identity)),
      onAuthenticated_(std::move(onAuthenticated))
{
}

// The flag is cleared before the first abort(), which may resume a handler at once; that handler
// must no longer touch `sockets_` or `active_`.
ControlServer::~ControlServer()
{
    // Handlers still running own their sockets; aborting wakes them, and they find this server
    // gone and only clean up after themselves.
    *alive_ = false;
    const QSet<QSslSocket*> snapshot = sockets_;
    sockets_.clear();
    for (QSslSocket* socket : snapshot)
        socket->abort();
    delete listener_;
}

// Connections already being handled keep the value they started with; the listener uses the new
// one for later TLS handshakes.
void ControlServer::setStepTimeout(std::chrono::milliseconds value)
{
    stepTimeout_ = value;
    if (listener_)
        listener_->setHandshakeTimeout(int(value.count()));
}

int ControlServer::port() const
{
    return listener_ ? int(listener_->serverPort()) : 0;
}

QCoro::Task<int> ControlServer::start(int port)
{
    if (listener_)
        co_return int(listener_->serverPort());
    // Tested before the cast to quint16, where 65536 would become 0 and bind any free port.
    if (port < 0 || port > 65535)
        throw SocketException(QStringLiteral("Invalid port %1").arg(port));
    TlsServerIdentity tls = TlsServerIdentity::generate();
    const QSslConfiguration config = tls.serverContext();

    auto* listener = new QSslServer(this);
    listener->setSslConfiguration(config);
    // The TLS handshake of an accepted connection is bounded too: a client that opens TCP and then
    // stalls is dropped after one step time-out.
    listener->setHandshakeTimeout(int(stepTimeout_.count()));
    // Dual-stack any-address first; IPv4 alone where the system has no IPv6.
    if (!listener->listen(QHostAddress::Any, quint16(port))) {
        if (!listener->listen(QHostAddress::AnyIPv4, quint16(port))) {
            const SocketException error(listener->errorString(), listener->serverError());
            delete listener;
            throw error;
        }
    }
    connect(listener, &QSslServer::pendingConnectionAvailable, this, &ControlServer::takePending);
    // Set only once listening works: after a failed start isListening() stays false and the old
    // hash remains.
    listener_ = listener;
    certificateHash_ = tls.certificateHash();
    co_return int(listener->serverPort());
}

QCoro::Task<void> ControlServer::stop()
{
    QSslServer* listener = listener_;
    listener_ = nullptr;
    const QSet<QSslSocket*> snapshot = sockets_;
    for (QSslSocket* socket : snapshot) {
        // Aborting a socket can end handlers, which remove and destroy their sockets. contains()
        // is asked first so that a pointer from the snapshot is not followed after that.
        if (sockets_.contains(socket) && socket->state() != QAbstractSocket::UnconnectedState)
            socket->abort();
    }
    if (listener) {
        listener->close();
        // Deleted later because a handler started from takePending() may be the caller, and the
        // loop there still uses the listener.
        listener->deleteLater();
    }
    co_return;
}

void ControlServer::takePending()
{
    QSslServer* listener = listener_;
    if (!listener)
        return;
    while (listener->hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(listener->nextPendingConnection());
        if (!socket)
            continue;
        // The connection's task owns the socket from here on, not the listener.
        socket->setParent(nullptr);
        // Runs up to its first suspension before the loop goes on. The task is not kept; failures
        // of authentication or the handler are caught inside.
        handle(socket);
    }
}

QCoro::Task<void> ControlServer::handle(QSslSocket* raw)
{
    SocketPtr socket(raw);
    if (active_ >= maxConnections_)
        co_return; // closed at once, nothing read
    const std::shared_ptr<bool> alive = alive_;
    ++active_;
    sockets_.insert(raw);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    WireReader reader(raw);
    try {
        // authenticate() is static and gets copies of the members, so it can go on when the server
        // is destroyed while it waits.
        std::optional<DeviceDescriptor> peer =
            co_await authenticate(raw, reader, descriptor_, identity_, certificateHash_, stepTimeout_);
        if (peer && *alive) {
            // The local copy keeps the callable and its captures alive while its task is
            // suspended, even if the server goes.
            AuthenticatedHandler handler = onAuthenticated_;
            if (handler)
                co_await handler(raw, reader, *peer);
        }
    } catch (...) {
        // Whatever ends a connection ends it silently; the peer sees the close.
        qCWarning(lcNet) << "control connection ended:" << describeError();
    }
    reader.close();
    if (*alive) {
        sockets_.remove(raw);
        --active_;
    }
}

QCoro::Task<std::optional<DeviceDescriptor>>
ControlServer::authenticate(QSslSocket* socket, WireReader& reader, std::function<DeviceDescriptor()> descriptorOf,
                            LocalIdentity identity, QString certificateHash, std::chrono::milliseconds stepTimeout)
{
    using namespace handshake;
    const ProtocolMessage hello = co_await reader.message(clientHelloMaxBytes, stepTimeout);
    const auto nonceText = stringMember(hello.payload(), "nonce");
    // 64 characters of base64 are 48 bytes, the most a nonce may have, so longer text is refused
    // before decoding.
    if (hello.type() != MessageType::hello || !nonceText || nonceText->size() > 64)
        co_return std::nullopt;
    const std::optional<QByteArray> nonce = decodeBase64Any(*nonceText);
    if (!nonce || nonce->size() < minNonceBytes || nonce->size() > maxNonceBytes)
        co_return std::nullopt;

    const DeviceDescriptor own = descriptorOf();
    const QByteArray challenge = randomBytes(nonceBytes);
    const QByteArray signature = identity.sign(helloSigningInput(*nonce, identity.fingerprint(), certificateHash));
    sendControlMessage(socket, ProtocolMessage(MessageType::hello, Json{
                                                                       {"device", own.toJson()},
                                                                       {"pk", toStd(encodeBytes(identity.publicKey()))},
                                                                       {"sig", toStd(encodeBytes(signature))},
                                                                       {"tls", toStd(certificateHash)},
                                                                       {"challenge", toStd(encodeBytes(challenge))},
                                                                   }));
    co_await flushSocket(socket, stepTimeout);

    const ProtocolMessage auth = co_await reader.message(clientAuthMaxBytes, stepTimeout);
    const Json* device = findMember(auth.payload(), "device");
    const auto pk = stringMember(auth.payload(), "pk");
    const auto sig = stringMember(auth.payload(), "sig");
    if (auth.type() != MessageType::auth || !device || !device->is_object() || !pk || !sig)
        co_return std::nullopt;
    const DeviceDescriptor client = DeviceDescriptor::fromJson(*device);
    const QByteArray publicKey = decodeBytes(*pk);
    const QByteArray clientSignature = decodeBytes(*sig);
    // This shows that the client holds the key behind the fingerprint it names, for this challenge
    // and certificate. No list of known devices is consulted here, so whether the client is
    // welcome is left to the handler.
    const bool proven =
        client.id() == client.fingerprint().left(32) && fingerprintsEqual(sha256Hex(publicKey), client.fingerprint())
        && verifySignature(publicKey, clientAuthSigningInput(*nonce, challenge, client.fingerprint(), certificateHash),
                           clientSignature);
    if (!proven)
        co_return std::nullopt;

    sendControlMessage(socket, ProtocolMessage(MessageType::auth, Json{{"ok", true}}));
    // Flushed before the handler gets the socket, so the answer the client waits for goes out
    // first.
    co_await flushSocket(socket, stepTimeout);
    co_return client;
}

} // namespace tandelo
