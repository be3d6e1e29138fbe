/*
 * Probes a peer over a TLS connection that is not yet authenticated: it sends a random nonce and
 * accepts the answer only if one signed hello ties together the peer's public key, its fingerprint
 * and the certificate of this very connection. Both public functions go through guardedProbe,
 * which runs runProbe and translates its failures. The checks go from the shape of the message to
 * the signature, and the first one that fails decides the message and the identity flag.
 */
#include "net/control.h"

#include "protocol/pairing.h"
#include "protocol/exceptions.h"
#include "protocol/json_util.h"
#include "protocol/message.h"

namespace tandelo {

namespace {

constexpr qsizetype probeLineMaxBytes = 8192;

QCoro::Task<ProbeResult> runProbe(QString host, int port, std::optional<QString> expected,
                                  std::chrono::milliseconds timeout)
{
    using namespace handshake;
    const QByteArray nonce = randomBytes(nonceBytes);
    SocketPtr socket = co_await connectUnauthenticatedTls(host, port, timeout);
    const QSslCertificate certificate = socket->peerCertificate();
    // A missing certificate is hashed as empty bytes rather than rejected here, so the comparison
    // with the signed hash below decides.
    const QString tlsHash = certificateSha256(certificate.isNull() ? QByteArray() : certificate.toDer());

    sendControlMessage(socket.get(), ProtocolMessage(MessageType::hello, Json{{"nonce", toStd(encodeBytes(nonce))}}));
    co_await flushSocket(socket.get(), timeout);

    QByteArray line;
    {
        WireReader reader(socket.get());
        try {
            line = co_await reader.line(probeLineMaxBytes, timeout);
        } catch (const ConnectionClosedException&) {
            throw ProtocolException(QStringLiteral("Connection closed before end of message."));
        } catch (const ProtocolException&) {
            // Other protocol errors while reading are reported as an overlong line; a time-out
            // passes both handlers and is translated in guardedProbe.
            throw ProtocolException(QStringLiteral("Line too long."));
        }
        reader.close();
    }
    const ProtocolMessage hello = ProtocolMessage::decode(line);
    const Json& payload = hello.payload();
    const Json* device = findMember(payload, "device");
    const auto pk = stringMember(payload, "pk");
    const auto sig = stringMember(payload, "sig");
    const auto tls = stringMember(payload, "tls");
    if (hello.type() != MessageType::hello || !device || !device->is_object() || !pk || !sig || !tls)
        throw ProbeException(QStringLiteral("Malformed hello."), false);

    const DeviceDescriptor peer = DeviceDescriptor::fromJson(*device);
    const QByteArray publicKey = decodeBytes(*pk);
    // Without an expected fingerprint the peer's own claim stands in, which makes the first
    // comparison trivially true; the key's hash and the id must still agree with it.
    const QString fingerprint = expected.value_or(peer.fingerprint());
    if (!fingerprintsEqual(peer.fingerprint(), fingerprint) || !fingerprintsEqual(sha256Hex(publicKey), fingerprint)
        || peer.id() != fingerprint.left(32))
        throw ProbeException(QStringLiteral("Public key does not match fingerprint."), true);
    // A machine relaying the connection shows its own certificate, whose hash differs from the one
    // the real peer signed.
    if (*tls != tlsHash)
        throw ProbeException(QStringLiteral("TLS certificate is not the one the peer signed."), true);
    // The signed input includes this run's nonce, so an answer recorded from an earlier probe does
    // not verify.
    if (!verifySignature(publicKey, helloSigningInput(nonce, peer.fingerprint(), *tls), decodeBytes(*sig)))
        throw ProbeException(QStringLiteral("Invalid signature."), true);
    co_return ProbeResult{peer, publicKey};
}

// Every failure becomes a ProbeException; only identity checks set the identity flag.
QCoro::Task<ProbeResult> guardedProbe(QString host, int port, std::optional<QString> expected,
                                      std::chrono::milliseconds timeout)
{
    try {
        // Awaited here instead of handing the task on, because the handlers below only see
        // exceptions that surface inside this try block.
        co_return co_await runProbe(std::move(host), port, std::move(expected), timeout);
    } catch (const ProbeException&) {
        // Passed on untouched to keep the identity flag that runProbe chose.
        throw;
    } catch (const TimeoutException&) {
        throw ProbeException(QStringLiteral("Timed out."), false);
    } catch (const TlsException& error) {
        throw ProbeException(QStringLiteral("TLS handshake failed: ") + error.message(), false);
    } catch (const NetworkException& error) {
        throw ProbeException(error.message(), false);
    } catch (const ProtocolException& error) {
        throw ProbeException(error.message(), false);
    } catch (const FormatException& error) {
        throw ProbeException(error.message(), false);
    }
}

} // namespace

QCoro::Task<ProbeResult> probePeer(QString host, int port, QString fingerprint, std::chrono::milliseconds timeout)
{
    // Not a coroutine itself: the arguments move into guardedProbe's by-value parameters, which
    // live in its frame until the probe ends.
    return guardedProbe(std::move(host), port, std::move(fingerprint), timeout);
}

QCoro::Task<ProbeResult> probeUnknownPeer(QString host, int port, std::chrono::milliseconds timeout)
{
    return guardedProbe(std::move(host), port, std::nullopt, timeout);
}

} // namespace tandelo
