/*
 * Runs both probe functions against scripted TLS servers on the local machine and compares the
 * message and identity flag of each failure. A table of answers covers what a connected peer can
 * say: each entry starts its own server, which is probed once with device A's fingerprint expected
 * and once with none. Separate tests cover the returned result, an undecodable key and peers with
 * which no TLS session comes about.
 */
#include "net/control.h"

#include "net/handshake_test_support.h"
#include "protocol/exceptions.h"
#include "testing/async.h"
#include "testing/ports.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;
using std::chrono::milliseconds;

namespace {

// Device A is the peer the probes expect; B is a valid device with another key, so its hello is
// wrong only for a caller that asked for A.
const LocalIdentity deviceA = identityFromByte(1);
const LocalIdentity deviceB = identityFromByte(2);

struct Outcome {
    QString message; // empty on success
    bool identityFailure = false;
    bool operator==(const Outcome&) const = default;
};

// Lets gtest print both fields when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << '"' << o.message.toStdString() << "\" identity=" << o.identityFailure;
}

// Catches ProbeException only, so a failure that guardedProbe leaves untranslated shows up as a
// test error and not as an ordinary outcome.
Outcome outcomeOf(QCoro::Task<ProbeResult> task)
{
    try {
        runTask(std::move(task));
        return {};
    } catch (const ProbeException& e) {
        return {e.message(), e.identityFailure()};
    }
}

// A peer that answers the probe's hello with `answer(nonce, tlsHash)` and then waits.
ScriptedTlsServer answeringPeer(std::function<QByteArray(const QByteArray&, const QString&)> answer,
                                QSsl::SslProtocol protocol = QSsl::TlsV1_3OrLater)
{
    return ScriptedTlsServer(
        [answer](QSslSocket* socket, WireReader& reader, QString tlsHash) -> QCoro::Task<void> {
            const QByteArray nonce = nonceOf(co_await reader.message(1024, milliseconds(15000)));
            const QByteArray bytes = answer(nonce, tlsHash);
            // Silence is chosen by a null array; an empty one that is not null would count as an
            // answer.
            if (bytes.isNull())
                co_await reader.message(1024, milliseconds(15000)); // never answers
            socket->write(bytes);
            co_await flushSocket(socket, milliseconds(15000));
            // The marker is sent along with the rest. As no newline follows it, the probe is still
            // inside the line when the script ends.
            if (bytes.endsWith("#close"))
                co_return;
            // Keeps the connection open after the answer, so that the outcome depends on the
            // answer and not on a close that follows it.
            co_await reader.message(1024, milliseconds(15000));
        },
        protocol);
}

QByteArray helloLine(const HelloParts& parts)
{
    // The encoded message carries no line end of its own, and the probe reads up to one.
    return helloMessage(parts).encode() + '\n';
}

} // namespace

TEST(Probe, ResultsAndIdentityFlags)
{
    using Answer = std::function<QByteArray(const QByteArray&, const QString&)>;
    struct Case {
        const char* name;
        Answer answer;
        Outcome known;   // probePeer expecting A
        Outcome unknown; // probeUnknownPeer
        // Only the silent peer waits for the probe's time-out; every other case ends as soon
        // as the answer arrives, however long a busy machine takes to deliver it.
        milliseconds timeout = milliseconds(15000);
    };
    // Starts from a correct hello signed by A and lets `shape` spoil one thing. The signature
    // already exists by then, so a case that changes a signed value has to sign again to get past
    // the signature check.
    const auto shaped = [](std::function<void(HelloParts&, const QByteArray&)> shape) -> Answer {
        return [shape](const QByteArray& nonce, const QString& tls) {
            HelloParts parts = signedHello(deviceA, nonce, tls);
            shape(parts, nonce);
            return helloLine(parts);
        };
    };
    const Outcome ok;
    // The two expected outcomes differ only for device B's hello, which is false for a caller
    // expecting A and correct for one expecting nobody. The line of 8193 bytes is one longer than
    // the probe's limit of 8192.
    const QList<Case> cases = {
        {"correct hello", shaped([](HelloParts&, const QByteArray&) {}), ok, ok},
        {"hello without challenge", shaped([](HelloParts& p, const QByteArray&) { p.challenge.reset(); }), ok, ok},
        {"valid hello of another device",
         shaped([](HelloParts& p, const QByteArray& nonce) { p = signedHello(deviceB, nonce, p.tls); }),
         {"Public key does not match fingerprint.", true},
         ok},
        {"descriptor id not the fingerprint's start",
         shaped([](HelloParts& p, const QByteArray&) { p.device["id"] = "0123456789abcdef0123456789abcdef"; }),
         {"Public key does not match fingerprint.", true},
         {"Public key does not match fingerprint.", true}},
        {"signed another certificate (machine in the middle)",
         shaped([](HelloParts& p, const QByteArray& nonce) {
             // Has the length of a SHA-256 in hex but belongs to no certificate here. Signing it
             // again keeps the signature valid, which leaves the certificate comparison as the
             // only check that can fail.
             p.tls = QString(64, 'e');
             p.signature = deviceA.sign(handshake::helloSigningInput(nonce, deviceA.fingerprint(), p.tls));
         }),
         {"TLS certificate is not the one the peer signed.", true},
         {"TLS certificate is not the one the peer signed.", true}},
        {"flipped signature byte",
         shaped([](HelloParts& p, const QByteArray&) { p.signature[0] = char(p.signature[0] ^ 0x40); }),
         {"Invalid signature.", true},
         {"Invalid signature.", true}},
        {"missing tls",
         [](const QByteArray&, const QString&) {
             // The one-letter key and signature are never decoded, because the absent member is
             // rejected first.
             return ProtocolMessage(MessageType::hello,
                                    Json{{"device", descriptorFor(deviceA).toJson()}, {"pk", "x"}, {"sig", "y"}})
                        .encode()
                    + '\n';
         },
         {"Malformed hello.", false},
         {"Malformed hello.", false}},
        {"wrong type",
         [](const QByteArray&, const QString&) { return ProtocolMessage(MessageType::auth).encode() + '\n'; },
         {"Malformed hello.", false},
         {"Malformed hello.", false}},
        {"line of 8193 bytes",
         [](const QByteArray&, const QString&) { return QByteArray(8193, 'x') + '\n'; },
         {"Line too long.", false},
         {"Line too long.", false}},
        {"closed inside the line",
         [](const QByteArray&, const QString&) { return QByteArray("{\"v\":#close"); },
         {"Connection closed before end of message.", false},
         {"Connection closed before end of message.", false}},
        {"not an envelope",
         [](const QByteArray&, const QString&) { return QByteArray("[]\n"); },
         {"Message must be a JSON object.", false},
         {"Message must be a JSON object.", false}},
        {"never answers",
         [](const QByteArray&, const QString&) { return QByteArray(); },
         {"Timed out.", false},
         {"Timed out.", false},
         milliseconds(400)},
    };
    for (const Case& c : cases) {
        // One server takes both probes of a case, and its script computes a new answer from the
        // nonce of each.
        ScriptedTlsServer peer = answeringPeer(c.answer);
        EXPECT_EQ(outcomeOf(probePeer("127.0.0.1", peer.port(), deviceA.fingerprint(), c.timeout)), c.known)
            << c.name;
        EXPECT_EQ(outcomeOf(probeUnknownPeer("127.0.0.1", peer.port(), c.timeout)), c.unknown) << c.name;
    }
}

TEST(Probe, UnknownPeerResultIsWhatThePeerProved)
{
    // With no fingerprint expected, B's hello is accepted, so the result must carry B's descriptor
    // and key as taken from the answer.
    ScriptedTlsServer peer = answeringPeer(
        [](const QByteArray& nonce, const QString& tls) { return helloLine(signedHello(deviceB, nonce, tls)); });
    const ProbeResult result = runTask(probeUnknownPeer("127.0.0.1", peer.port(), milliseconds(15000)));
    EXPECT_EQ(result.device, descriptorFor(deviceB));
    EXPECT_EQ(result.publicKey, deviceB.publicKey());
}

TEST(Probe, KeyThatIsNotBase64IsABrokenAnswer)
{
    ScriptedTlsServer peer = answeringPeer([](const QByteArray& nonce, const QString& tls) {
        HelloParts parts = signedHello(deviceA, nonce, tls);
        Json payload = helloMessage(parts).payload();
        // Replaced in the finished payload, since the helper encodes the key itself. The value is
        // still a string, so it passes the shape check and fails in decoding, before the identity
        // checks are reached.
        payload["pk"] = "***";
        return ProtocolMessage(MessageType::hello, payload).encode() + '\n';
    });
    const Outcome outcome = outcomeOf(probePeer("127.0.0.1", peer.port(), deviceA.fingerprint(), milliseconds(15000)));
    // The text comes from the decoder, so only its presence is checked.
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_FALSE(outcome.identityFailure);
}

TEST(Probe, UnreachablePeersAreNotIdentityFailures)
{
    const RefusingPort closed;
    const Outcome refused =
        outcomeOf(probePeer("127.0.0.1", closed.port(), deviceA.fingerprint(), milliseconds(15000)));
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_FALSE(refused.identityFailure);

    // The handshake fails before any hello is exchanged, so the scripted answer plays no part.
    ScriptedTlsServer tls12 =
        answeringPeer([](const QByteArray&, const QString&) { return QByteArray(); }, QSsl::TlsV1_2);
    const Outcome old = outcomeOf(probePeer("127.0.0.1", tls12.port(), deviceA.fingerprint(), milliseconds(15000)));
    // What follows the prefix comes from the TLS error and is left open.
    EXPECT_TRUE(old.message.startsWith("TLS handshake failed: ")) << old;
    EXPECT_FALSE(old.identityFailure);

    FullListener full;
    const Outcome dropped = outcomeOf(probePeer("127.0.0.1", full.port, deviceA.fingerprint(), milliseconds(300)));
    EXPECT_FALSE(dropped.message.isEmpty());
    // A failure at this stage must read differently from the plain time-out that the silent server
    // below produces.
    EXPECT_NE(dropped.message, QStringLiteral("Timed out."));
    EXPECT_FALSE(dropped.identityFailure);

    // Accepts TCP, never speaks TLS.
    QTcpServer silent;
    // Port 0 lets the system pick a free port. The TCP connection succeeds, but no handshake reply
    // comes, so the probe runs into its 300 ms limit.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    EXPECT_EQ(outcomeOf(probePeer("127.0.0.1", silent.serverPort(), deviceA.fingerprint(), milliseconds(300))),
              (Outcome{"Timed out.", false}));
}
