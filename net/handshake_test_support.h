#pragma once

// Fixtures for the handshake tests: identities, descriptors and scripted TLS peers on 127.0.0.1.

#include "net/control.h"
#include "net/identity.h"
#include "net/tls.h"
#include "net/wire_reader.h"
#include "protocol/device.h"
#include "protocol/json_util.h"
#include "protocol/message.h"
#include "testing/async.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tandelo::testing {

inline LocalIdentity identityFromByte(char value)
{
    return LocalIdentity::fromSeed(QByteArray(32, value));
}

inline DeviceDescriptor descriptorFor(const LocalIdentity& identity, const QString& alias = QStringLiteral("Desk"))
{
    return DeviceDescriptor(DeviceDescriptor::idFromFingerprint(identity.fingerprint()), alias, DevicePlatform::windows,
                            identity.fingerprint(), CapabilitySet{});
}

inline std::chrono::milliseconds ms(int value)
{
    return std::chrono::milliseconds(value);
}

// The server hello `identity` would send for a client nonce, with what a test wants changed.
struct HelloParts {
    Json device;
    QByteArray publicKey;
    QByteArray signature;
    QString tls;
    std::optional<QByteArray> challenge = QByteArray(24, 'c');
};

inline HelloParts signedHello(const LocalIdentity& identity, const QByteArray& nonce, const QString& tlsHash)
{
    HelloParts parts;
    parts.device = descriptorFor(identity).toJson();
    parts.publicKey = identity.publicKey();
    parts.tls = tlsHash;
    parts.signature = identity.sign(handshake::helloSigningInput(nonce, identity.fingerprint(), tlsHash));
    return parts;
}

inline ProtocolMessage helloMessage(const HelloParts& parts)
{
    Json payload{{"device", parts.device},
                 {"pk", toStd(handshake::encodeBytes(parts.publicKey))},
                 {"sig", toStd(handshake::encodeBytes(parts.signature))},
                 {"tls", toStd(parts.tls)}};
    if (parts.challenge)
        payload["challenge"] = toStd(handshake::encodeBytes(*parts.challenge));
    return ProtocolMessage(MessageType::hello, payload);
}

inline QByteArray nonceOf(const ProtocolMessage& clientHello)
{
    return handshake::decodeBytes(*stringMember(clientHello.payload(), "nonce"));
}

// Hands every connection whose TLS handshake completed to `take`, which then owns the socket.
inline void onEachConnection(QSslServer& server, std::function<void(QSslSocket*)> take)
{
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [&server, take] {
        while (server.hasPendingConnections()) {
            auto* socket = qobject_cast<QSslSocket*>(server.nextPendingConnection());
            socket->setParent(nullptr);
            take(socket);
        }
    });
}

// A TLS 1.3 server on 127.0.0.1 that runs `script` for every connection whose TLS handshake
// completes; the socket is aborted when the script ends.
class ScriptedTlsServer {
public:
    using Script = std::function<QCoro::Task<void>(QSslSocket* socket, WireReader& reader, QString tlsHash)>;

    explicit ScriptedTlsServer(Script script, QSsl::SslProtocol protocol = QSsl::TlsV1_3OrLater)
        : tls_(TlsServerIdentity::generate()), script_(std::move(script))
    {
        QSslConfiguration config = tls_.serverContext();
        config.setProtocol(protocol);
        server_.setSslConfiguration(config);
        server_.listen(QHostAddress::LocalHost, 0);
        onEachConnection(server_, [this](QSslSocket* socket) { run(socket); });
    }

    // Scripts still running get a moment to see their client gone, so none is left suspended.
    ~ScriptedTlsServer()
    {
        waitUntil([this] { return *finished_ == connections_; }, std::chrono::seconds(2));
    }

    int port() const { return server_.serverPort(); }
    const QString& certificateHash() const { return tls_.certificateHash(); }
    int connections() const { return connections_; }
    int finished() const { return *finished_; }

private:
    QCoro::Task<void> run(QSslSocket* raw)
    {
        SocketPtr socket(raw);
        ++connections_;
        auto finished = finished_;
        WireReader reader(raw);
        Script script = script_;
        try {
            co_await script(raw, reader, tls_.certificateHash());
        } catch (...) {
        }
        ++*finished;
    }

    TlsServerIdentity tls_;
    Script script_;
    QSslServer server_;
    int connections_ = 0;
    std::shared_ptr<int> finished_ = std::make_shared<int>(0);
};

} // namespace tandelo::testing

namespace tandelo::testing {

// A machine in the middle: terminates TLS with its own certificate and passes every byte on, both
// ways, over its own TLS connection to the real server. Every signature it forwards is valid.
class TlsRelay {
public:
    explicit TlsRelay(int upstreamPort) : tls_(TlsServerIdentity::generate()), upstreamPort_(upstreamPort)
    {
        server_.setSslConfiguration(tls_.serverContext());
        server_.listen(QHostAddress::LocalHost, 0);
        onEachConnection(server_, [this](QSslSocket* socket) { relay(socket); });
    }
    int port() const { return server_.serverPort(); }

private:
    QCoro::Task<void> relay(QSslSocket* raw)
    {
        auto downstream = std::shared_ptr<QSslSocket>(raw, [](QSslSocket* s) { SocketDisposer()(s); });
        std::shared_ptr<QSslSocket> upstream;
        try {
            SocketPtr up = co_await connectUnauthenticatedTls("127.0.0.1", upstreamPort_, std::chrono::seconds(2));
            upstream = std::shared_ptr<QSslSocket>(up.release(), [](QSslSocket* s) { SocketDisposer()(s); });
        } catch (...) {
            co_return;
        }
        auto pump = [](QSslSocket* from, QSslSocket* to) {
            if (from->bytesAvailable() > 0)
                to->write(from->readAll());
        };
        QObject::connect(downstream.get(), &QIODevice::readyRead, upstream.get(),
                         [d = downstream.get(), u = upstream.get(), pump] { pump(d, u); });
        QObject::connect(upstream.get(), &QIODevice::readyRead, downstream.get(),
                         [d = downstream.get(), u = upstream.get(), pump] { pump(u, d); });
        pump(downstream.get(), upstream.get());
        pairs_.push_back({downstream, upstream});
    }

    TlsServerIdentity tls_;
    int upstreamPort_;
    QSslServer server_;
    std::vector<std::pair<std::shared_ptr<QSslSocket>, std::shared_ptr<QSslSocket>>> pairs_;
};

// What a raw client saw before the server closed the connection.
struct Closure {
    bool closed = false;
    qint64 elapsedMs = 0;
    QByteArray received;
};

inline Closure waitForClose(QSslSocket* socket, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    Closure result;
    result.closed = waitUntil(
        [&] {
            result.received += socket->readAll();
            return socket->state() == QAbstractSocket::UnconnectedState;
        },
        limit);
    result.received += socket->readAll();
    result.elapsedMs = clock.elapsed();
    return result;
}

inline void sendRaw(QSslSocket* socket, const ProtocolMessage& message)
{
    sendControlMessage(socket, message);
    socket->flush();
}

inline ProtocolMessage clientHello(const QByteArray& nonce)
{
    return ProtocolMessage(MessageType::hello, Json{{"nonce", toStd(handshake::encodeBytes(nonce))}});
}

// A listening socket whose accept queue is full and that never accepts: further connection
// attempts get no answer, like a host that drops them.
struct FullListener {
    int fd = -1;
    int port = 0;
    std::vector<std::unique_ptr<QTcpSocket>> fillers;

    FullListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 0);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        for (int i = 0; i < 2; ++i) {
            fillers.push_back(std::make_unique<QTcpSocket>());
            fillers.back()->connectToHost(QHostAddress::LocalHost, quint16(port));
            waitUntil([&] { return fillers.back()->state() == QAbstractSocket::ConnectedState; }, ms(300));
        }
    }
    ~FullListener() { ::close(fd); }
};

} // namespace tandelo::testing
