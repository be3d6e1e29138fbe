/*
 * Builds the byte strings that both ends of the handshake sign, and runs the connecting end. The
 * TLS connection by itself vouches for nobody: connectTransferPeer() sends a nonce, checks the
 * peer's signed hello against the expected fingerprint, and only then signs the peer's challenge
 * and waits for its answer. Both signatures cover the hash of the TLS certificate, which ties them
 * to the connection they travel on.
 */
#include "net/control.h"

#include "protocol/pairing.h"
#include "protocol/exceptions.h"
#include "protocol/json_util.h"
#include "protocol/message.h"

#include <openssl/rand.h>

namespace tandelo {

namespace handshake {

namespace {

QByteArray linesOf(std::initializer_list<QByteArray> parts)
{
    QByteArray input;
    // A flag, not a test for empty `input`: an empty first part still needs its separator, so an
    // empty part and `b` give LF and `b`.
    bool first = true;
    for (const QByteArray& part : parts) {
        if (!first)
            input += '\n';
        input += part;
        first = false;
    }
    return input;
}

} // namespace

// `nonce` is the decoded bytes, not the base64 text of the message. Both ends must build identical
// bytes, so a different order, label or letter case makes the signature fail.
QByteArray helloSigningInput(const QByteArray& nonce, const QString& fingerprint, const QString& certificateHash)
{
    return linesOf({QByteArray(helloLabel), nonce, fingerprint.toUtf8(), certificateHash.toUtf8()});
}

// The separate label keeps a hello signature from passing as a client's, and the server's
// challenge keeps one from an earlier connection from passing again.
QByteArray clientAuthSigningInput(const QByteArray& nonce, const QByteArray& challenge, const QString& fingerprint,
                                  const QString& certificateHash)
{
    return linesOf({QByteArray(clientAuthLabel), nonce, challenge, fingerprint.toUtf8(), certificateHash.toUtf8()});
}

QString encodeBytes(const QByteArray& bytes)
{
    return encodeBase64Url(bytes, false);
}

QByteArray decodeBytes(const QString& text)
{
    std::optional<QByteArray> bytes = decodeBase64Any(text);
    if (!bytes)
        throw FormatException(QStringLiteral("Invalid base64 text."));
    return *bytes;
}

QByteArray randomBytes(qsizetype count)
{
    // The buffer holds no defined content until RAND_bytes returns 1, so a failure has to throw
    // and not return it.
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(count)) != 1)
        throw std::runtime_error("secure random source failed");
    return bytes;
}

} // namespace handshake

// The reader goes first because it works on the raw socket pointer. After a move both pointers are
// null, so the destructor's call then does nothing.
void TransferConnection::close()
{
    if (reader)
        reader->close();
    reader.reset();
    socket.reset();
}

QCoro::Task<TransferConnection> connectTransferPeer(QString host, int port, QString expectedFingerprint,
                                                    LocalIdentity identity, DeviceDescriptor descriptor,
                                                    std::chrono::milliseconds timeout)
{
    using namespace handshake;
    TransferConnection connection;
    connection.socket = co_await connectUnauthenticatedTls(host, port, timeout);
    // From here on, leaving by an exception destroys the connection: the reader is closed and the
    // socket aborted before the failure passes out.
    QSslSocket* socket = connection.socket.get();
    connection.reader = std::make_unique<WireReader>(socket);

    const QSslCertificate certificate = socket->peerCertificate();
    if (certificate.isNull())
        throw ProbeException(QStringLiteral("Peer certificate missing."), true);
    // Taken from the certificate this connection really presented. A relay with a certificate of
    // its own gives another hash than the one the peer signed.
    const QString tlsHash = certificateSha256(certificate.toDer());

    const QByteArray nonce = randomBytes(nonceBytes);
    sendControlMessage(socket, ProtocolMessage(MessageType::hello, Json{{"nonce", toStd(encodeBytes(nonce))}}));
    co_await flushSocket(socket, timeout);

    const ProtocolMessage hello = co_await connection.reader->message(serverHelloMaxBytes, timeout);
    const Json& payload = hello.payload();
    const Json* device = findMember(payload, "device");
    const auto pk = stringMember(payload, "pk");
    const auto sig = stringMember(payload, "sig");
    const auto tls = stringMember(payload, "tls");
    const auto challengeText = stringMember(payload, "challenge");
    if (hello.type() != MessageType::hello || !device || !device->is_object() || !pk || !sig || !tls || !challengeText)
        throw ProbeException(QStringLiteral("Malformed transfer hello."), true);

    const DeviceDescriptor peer = DeviceDescriptor::fromJson(*device);
    const QByteArray publicKey = decodeBytes(*pk);
    const QByteArray challenge = decodeBytes(*challengeText);
    const QByteArray signature = decodeBytes(*sig);
    // The checks form a chain: the expected fingerprint must be the hash of the public key, that
    // key must have signed our nonce, and the signed certificate hash must be the one seen here.
    // The signature comes last, and && skips it when an earlier comparison fails.
    const bool proven = challenge.size() >= minNonceBytes && challenge.size() <= maxNonceBytes
                        && peer.id() == peer.fingerprint().left(32)
                        && fingerprintsEqual(peer.fingerprint(), expectedFingerprint)
                        && fingerprintsEqual(sha256Hex(publicKey), expectedFingerprint) && *tls == tlsHash
                        && verifySignature(publicKey, helloSigningInput(nonce, peer.fingerprint(), *tls), signature);
    if (!proven)
        throw ProbeException(QStringLiteral("Transfer peer identity mismatch."), true);

    const QByteArray authSignature =
        identity.sign(clientAuthSigningInput(nonce, challenge, identity.fingerprint(), tlsHash));
    sendControlMessage(socket, ProtocolMessage(MessageType::auth, Json{
                                                                      {"device", descriptor.toJson()},
                                                                      {"pk", toStd(encodeBytes(identity.publicKey()))},
                                                                      {"sig", toStd(encodeBytes(authSignature))},
                                                                  }));
    co_await flushSocket(socket, timeout);

    const ProtocolMessage answer = co_await connection.reader->message(authAnswerMaxBytes, timeout);
    const Json* ok = findMember(answer.payload(), "ok");
    // Only a JSON true counts; 1 or the text "true" is refused like a missing field.
    if (answer.type() != MessageType::auth || !ok || !ok->is_boolean() || !ok->get<bool>())
        throw ProbeException(QStringLiteral("Mutual authentication failed."), true);
    co_return std::move(connection);
}

} // namespace tandelo
