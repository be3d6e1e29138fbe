#pragma once

#include "net/errors.h"
#include "net/identity.h"
#include "net/tls.h"
#include "net/wire_reader.h"
#include "protocol/device.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslServer>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace tandelo {

// The two signing inputs of the handshake. Both ends of every deployment share the labels.
namespace handshake {
inline constexpr char helloLabel[] = "tandelo-hello-v01";            // 17 characters
inline constexpr char clientAuthLabel[] = "tandelo-client-auth-v01"; // 23 characters
inline constexpr qsizetype nonceBytes = 24;
inline constexpr qsizetype minNonceBytes = 16;
inline constexpr qsizetype maxNonceBytes = 48;
inline constexpr qsizetype serverHelloMaxBytes = 8192;
inline constexpr qsizetype authAnswerMaxBytes = 1024;
inline constexpr qsizetype clientHelloMaxBytes = 1024;
inline constexpr qsizetype clientAuthMaxBytes = 8192;

// label LF nonce LF fingerprint LF certificateHash
QByteArray helloSigningInput(const QByteArray& nonce, const QString& fingerprint, const QString& certificateHash);
// label LF nonce LF challenge LF fingerprint LF certificateHash
QByteArray clientAuthSigningInput(const QByteArray& nonce, const QByteArray& challenge, const QString& fingerprint,
                                  const QString& certificateHash);

// Byte values in messages: base64url without padding on the way out; either alphabet, padded or
// not, on the way in (FormatException for anything else).
QString encodeBytes(const QByteArray& bytes);
QByteArray decodeBytes(const QString& text);
// Bytes from the secure random source.
QByteArray randomBytes(qsizetype count);
} // namespace handshake

// An authenticated outgoing connection. The owner's destruction (or close()) closes the reader and
// aborts the socket; the reader may already hold bytes that followed the last handshake message.
struct TransferConnection {
    SocketPtr socket; // declared first: destroyed after the reader
    std::unique_ptr<WireReader> reader;

    TransferConnection() = default;
    TransferConnection(TransferConnection&&) = default;
    TransferConnection& operator=(TransferConnection&&) = default;
    ~TransferConnection() { close(); }
    void close();
};

// Opens a connection to the peer that must prove `expectedFingerprint`, and proves this device in
// turn. `timeout` bounds the TCP connection, the TLS handshake, each flush and each read.
// Fails with SocketException/TlsException/TimeoutException, ProbeException ("Peer certificate
// missing.", "Malformed transfer hello.", "Transfer peer identity mismatch.", "Mutual
// authentication failed."; all identity failures), ProtocolException, ConnectionClosedException or
// FormatException. Nothing is sent to the peer after a failure; the socket is destroyed.
QCoro::Task<TransferConnection> connectTransferPeer(QString host, int port, QString expectedFingerprint,
                                                    LocalIdentity identity, DeviceDescriptor descriptor,
                                                    std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Called for every connection whose client proved its identity; the connection is closed when the
// returned task ends. The socket and reader stay valid until then (the socket may be aborted by
// stop()). Whatever the task throws ends the connection the same way.
using AuthenticatedHandler =
    std::function<QCoro::Task<void>(QSslSocket* socket, WireReader& reader, DeviceDescriptor peer)>;

// The TLS control port: runs the server side of the signed handshake and hands each authenticated
// connection to the handler. At most `maxConnections` connections are handled at once; a further
// one is closed at once. Every read, flush and the TLS handshake are bounded by `stepTimeout`.
class ControlServer : public QObject {
public:
    static constexpr int defaultMaxConnections = 8;
    static constexpr std::chrono::milliseconds defaultStepTimeout{3000};

    ControlServer(std::function<DeviceDescriptor()> descriptor, LocalIdentity identity,
                  AuthenticatedHandler onAuthenticated, QObject* parent = nullptr);
    ~ControlServer() override;

    // Binds the dual-stack any-address (IPv4 any when that fails with a socket error) with a new
    // certificate; returns the bound port. On a running server returns its port, changing nothing.
    // SocketException when binding fails, TlsException when the TLS configuration is refused.
    QCoro::Task<int> start(int port = 0);
    // Aborts every handled connection and closes the listener.
    QCoro::Task<void> stop();

    bool isListening() const { return listener_ != nullptr; }
    int port() const;
    // Hash of the current certificate; empty before the first start.
    const QString& certificateHash() const { return certificateHash_; }
    int active() const { return active_; }

    int maxConnections() const { return maxConnections_; }
    std::chrono::milliseconds stepTimeout() const { return stepTimeout_; }
    // For tests: smaller limits keep them quick.
    void setMaxConnections(int value) { maxConnections_ = value; }
    void setStepTimeout(std::chrono::milliseconds value);

private:
    void takePending();
    QCoro::Task<void> handle(QSslSocket* socket);
    static QCoro::Task<std::optional<DeviceDescriptor>> authenticate(QSslSocket* socket, WireReader& reader,
                                                                     std::function<DeviceDescriptor()> descriptor,
                                                                     LocalIdentity identity, QString certificateHash,
                                                                     std::chrono::milliseconds stepTimeout);

    std::function<DeviceDescriptor()> descriptor_;
    LocalIdentity identity_;
    AuthenticatedHandler onAuthenticated_;
    QSslServer* listener_ = nullptr;
    QString certificateHash_;
    int maxConnections_ = defaultMaxConnections;
    std::chrono::milliseconds stepTimeout_ = defaultStepTimeout;
    int active_ = 0;
    QSet<QSslSocket*> sockets_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What a probed peer proved.
struct ProbeResult {
    DeviceDescriptor device;
    QByteArray publicKey;
};

// Checks that the device at host:port holds the key behind `fingerprint` and owns the TLS
// certificate it presented, by the first half of the handshake (no auth is sent). Throws
// ProbeException; `identityFailure` tells an impostor from an unreachable or broken peer.
QCoro::Task<ProbeResult> probePeer(QString host, int port, QString fingerprint,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(3));
// The same, expecting the fingerprint the peer's own descriptor names (an address typed by the user).
QCoro::Task<ProbeResult> probeUnknownPeer(QString host, int port,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(3));

} // namespace tandelo
