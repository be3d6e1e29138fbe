#pragma once

#include "net/errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace tandelo {

// Sockets are aborted (both directions closed, unsent output dropped) and deleted later, so a
// socket may be disposed from inside one of its own signals.
struct SocketDisposer {
    void operator()(QAbstractSocket* socket) const;
};
using SocketPtr = std::unique_ptr<QSslSocket, SocketDisposer>;

// A control server's TLS identity: a fresh P-256 key and self-signed X.509 v3 certificate.
// The certificate only carries the key; what binds it to a device is the signed hello.
class TlsServerIdentity {
public:
    static TlsServerIdentity generate();
    // Generation at a given time, for tests of the validity dates.
    static TlsServerIdentity generate(const QDateTime& now);

    const QByteArray& certificateDer() const { return certificateDer_; }
    // PKCS#8 PrivateKeyInfo wrapping an ECPrivateKey, DER.
    const QByteArray& privateKeyDer() const { return privateKeyDer_; }
    const QString& certificateHash() const { return certificateHash_; }

    // A server configuration with this certificate and key: TLS 1.3 only, no trusted roots,
    // no client certificates asked for. Throws TlsException when the platform refuses them.
    QSslConfiguration serverContext() const;

private:
    TlsServerIdentity() = default;
    QByteArray certificateDer_;
    QByteArray privateKeyDer_;
    QString certificateHash_;
};

// SHA-256 of DER bytes as 64 lowercase hexadecimal digits.
QString certificateSha256(const QByteArray& der);

// PEM text (RFC 7468) of DER bytes under `label`: 64-character lines, each ended by a line feed.
QByteArray pemEncode(const QByteArray& der, const char* label);

// A TLS 1.3 client configuration that accepts any certificate: the caller proves the peer's
// certificate with the signed hello.
QSslConfiguration unauthenticatedClientConfiguration();

// Opens a TLS 1.3 connection and accepts whatever certificate the server presents.
// `timeout` bounds the TCP connection (SocketException "Connection timed out") and, separately,
// the TLS handshake (TimeoutException), so a peer that accepts TCP and then stalls cannot hold the
// caller. Other failures: SocketException or TlsException with the platform's text.
QCoro::Task<SocketPtr> connectUnauthenticatedTls(QString host, int port, std::chrono::milliseconds timeout);

// The DER writer the certificate is built with; exposed for tests.
namespace der {
QByteArray tlv(quint8 tag, const QByteArray& content);
QByteArray seq(std::initializer_list<QByteArray> parts);
QByteArray set(std::initializer_list<QByteArray> parts);
QByteArray oid(const QByteArray& encoded);
// Big-endian bytes of a non-negative integer given big-endian (leading zero bytes dropped; 0 is
// one zero byte), left-padded with zero bytes to `minLength`.
QByteArray unsignedBytes(const QByteArray& bigEndian, int minLength = 0);
QByteArray integer(const QByteArray& bigEndian);
QByteArray integer(quint64 value);
QByteArray utcTime(const QDateTime& time);
QByteArray bitString(const QByteArray& bytes);
QByteArray octetString(const QByteArray& bytes);
} // namespace der

} // namespace tandelo
