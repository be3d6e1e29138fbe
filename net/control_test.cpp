/*
 * Runs the control handshake over TLS sockets on the loopback interface and spoils it from either
 * end. The client code is tried against ServerFixture and against scripted servers that send a
 * hello or an auth answer with something changed; ControlServer is tried with raw clients that
 * stop, stall or send bad messages. A full exchange is TLS, a client hello with a nonce, a server
 * hello with a challenge and a signature, the client's auth, and an ok answer, after which the
 * fixture's handler runs. Upper time bounds add lateness to the time-out under test.
 */
#include "net/control.h"

#include "net/handshake_test_support.h"
#include "protocol/exceptions.h"
#include "testing/async.h"

#include <QCoro/QCoroTimer>
#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;
using std::chrono::milliseconds;

namespace {

// A control server of identity 1 on a free port, recording every authenticated peer.
struct ServerFixture {
    LocalIdentity identity = identityFromByte(1);
    // Read through the descriptor callback when the server asks for it, not copied at
    // construction, so a test can change it while the server runs.
    QString alias = QStringLiteral("Server");
    QList<DeviceDescriptor> authenticated;
    // Runs after the peer is recorded; left empty, the handler returns at once and the connection
    // is closed. The function object must stay in place while its coroutine is suspended, because
    // a lambda's captures live in the closure and not in the coroutine frame.
    std::function<QCoro::Task<void>(QSslSocket*, WireReader&)> afterAuth;
    // Declared after the members its callbacks use: members are destroyed in reverse order, so the
    // server goes before the list and the function they reach.
    std::unique_ptr<ControlServer> server;
    int port = 0;

    explicit ServerFixture(milliseconds step = milliseconds(3000))
    {
        server = std::make_unique<ControlServer>(
            [this] { return descriptorFor(identity, alias); }, identity,
            [this](QSslSocket* socket, WireReader& reader, DeviceDescriptor peer) -> QCoro::Task<void> {
                authenticated.append(peer);
                if (afterAuth)
                    co_await afterAuth(socket, reader);
            });
        server->setStepTimeout(step);
        port = runTask(server->start());
    }
};

const LocalIdentity clientIdentity = identityFromByte(2);

QCoro::Task<TransferConnection> connectAsClient(int port, const QString& expected,
                                                milliseconds timeout = milliseconds(15000))
{
    return connectTransferPeer("127.0.0.1", port, expected, clientIdentity, descriptorFor(clientIdentity, "Client"),
                               timeout);
}

// The message of the ProbeException a handshake ends in, or what else it ended in.
QString handshakeFailure(QCoro::Task<TransferConnection> task)
{
    // Returning text for each ending lets a table compare refusals and successes in one EXPECT_EQ.
    // The ProbeException branch also demands identityFailure(), so a refusal with the right
    // message but the wrong kind still fails the test.
    try {
        runTask(std::move(task));
    } catch (const ProbeException& e) {
        EXPECT_TRUE(e.identityFailure()) << e.message().toStdString();
        return e.message();
    } catch (const std::exception& e) {
        return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("(connected)");
}

// A scripted server that answers the client hello with what `shape` makes of identity 1's
// correct hello, then (when `answerAuth`) the given auth answer.
ScriptedTlsServer helloServer(std::function<void(HelloParts&, const QByteArray& nonce)> shape,
                              std::optional<Json> authAnswer = Json{{"ok", true}})
{
    return ScriptedTlsServer(
        [shape, authAnswer](QSslSocket* socket, WireReader& reader, QString tlsHash) -> QCoro::Task<void> {
            // The nonce is taken from the client's own hello because the signature must cover it;
            // a fixed one would make even the correct case fail.
            const QByteArray nonce = nonceOf(co_await reader.message(1024, milliseconds(15000)));
            HelloParts parts = signedHello(identityFromByte(1), nonce, tlsHash);
            // shape works on a hello that is already signed, so a changed field leaves the old
            // signature behind unless shape signs again.
            shape(parts, nonce);
            sendControlMessage(socket, helloMessage(parts));
            co_await flushSocket(socket, milliseconds(15000));
            co_await reader.message(8192, milliseconds(15000));
            if (authAnswer) {
                // Bytes right behind the answer belong to the transfer that follows.
                socket->write(ProtocolMessage(MessageType::auth, *authAnswer).encode() + "\nTAIL");
                co_await flushSocket(socket, milliseconds(15000));
            }
            co_await reader.message(1024, milliseconds(15000));
        });
}

} // namespace

TEST(ControlHandshake, BothSidesProveEachOtherOverTls13)
{
    ServerFixture fixture;
    QString sessionProtocol;
    fixture.afterAuth = [&](QSslSocket* socket, WireReader& reader) -> QCoro::Task<void> {
        sessionProtocol = socket->sessionProtocol() == QSsl::TlsV1_3 ? "1.3" : "other";
        const ProtocolMessage m = co_await reader.message(1024, milliseconds(15000));
        sendControlMessage(socket, ProtocolMessage(MessageType::complete, m.payload()));
        co_await flushSocket(socket, milliseconds(15000));
    };
    TransferConnection connection = runTask(connectAsClient(fixture.port, fixture.identity.fingerprint()));
    EXPECT_EQ(connection.socket->sessionProtocol(), QSsl::TlsV1_3);
    sendControlMessage(connection.socket.get(), ProtocolMessage(MessageType::offer, Json{{"id", "t1"}}));
    const ProtocolMessage echoed = runTask(connection.reader->message(1024, milliseconds(15000)));
    EXPECT_EQ(echoed.type(), MessageType::complete);
    EXPECT_EQ(echoed.payload()["id"], "t1");

    ASSERT_EQ(fixture.authenticated.size(), 1);
    EXPECT_EQ(fixture.authenticated[0], descriptorFor(clientIdentity, "Client"));
    EXPECT_EQ(sessionProtocol, "1.3");
    // The connection is closed when the handler returns.
    EXPECT_TRUE(waitForClose(connection.socket.get(), milliseconds(15000)).closed);
    EXPECT_TRUE(waitUntil([&] { return fixture.server->active() == 0; }, milliseconds(15000)));
}

TEST(ControlHandshake, ExpectedFingerprintIgnoresCase)
{
    ServerFixture fixture;
    EXPECT_NO_THROW(runTask(connectAsClient(fixture.port, fixture.identity.fingerprint().toUpper())));
    EXPECT_EQ(fixture.authenticated.size(), 1);
}

TEST(ControlHandshake, ClientLimitedToTls12IsRefused)
{
    ServerFixture fixture;
    QSslSocket socket;
    // Only the protocol is changed, so a refusal can be put down to the TLS version. The
    // configuration must be on the socket before connecting starts the handshake.
    QSslConfiguration config = unauthenticatedClientConfiguration();
    config.setProtocol(QSsl::TlsV1_2);
    socket.setSslConfiguration(config);
    socket.connectToHostEncrypted("127.0.0.1", quint16(fixture.port));
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState || socket.isEncrypted(); },
                          milliseconds(15000)));
    EXPECT_FALSE(socket.isEncrypted());
    EXPECT_TRUE(fixture.authenticated.isEmpty());
    // The failed handshake does not stop the listener.
    EXPECT_NO_THROW(runTask(connectAsClient(fixture.port, fixture.identity.fingerprint())));
    EXPECT_EQ(fixture.authenticated.size(), 1);
}

// The relay ends TLS itself, so the client sees the relay's certificate while the server's signed
// hello names the server's own. The client reports this as a general mismatch; the probe says
// which check failed.
TEST(ControlHandshake, RelayInTheMiddleIsRefusedByClientAndProbe)
{
    ServerFixture fixture;
    TlsRelay relay(fixture.port);
    EXPECT_EQ(handshakeFailure(connectAsClient(relay.port(), fixture.identity.fingerprint())),
              QStringLiteral("Transfer peer identity mismatch."));
    try {
        runTask(probePeer("127.0.0.1", relay.port(), fixture.identity.fingerprint(), milliseconds(15000)));
        ADD_FAILURE() << "probe through the relay succeeded";
    } catch (const ProbeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("TLS certificate is not the one the peer signed."));
        EXPECT_TRUE(e.identityFailure());
    }
    // Straight to the server, both succeed.
    EXPECT_NO_THROW(runTask(probePeer("127.0.0.1", fixture.port, fixture.identity.fingerprint(), milliseconds(15000))));
    // A probe stops before the auth step, so even the successful one leaves no authenticated peer.
    EXPECT_TRUE(fixture.authenticated.isEmpty());
}

// Each case starts from identity 1's correct hello and applies its own change, and the client
// expects identity 1 throughout. The first case changes nothing and shows that the script itself
// can connect.
TEST(ControlHandshake, ServerHelloChecks)
{
    const LocalIdentity other = identityFromByte(9);
    struct Case {
        const char* name;
        std::function<void(HelloParts&, const QByteArray&)> shape;
        QString result;
    };
    const QString mismatch = QStringLiteral("Transfer peer identity mismatch.");
    // Challenge lengths are tested on both sides of each limit: 15 and 49 bytes are refused, 16
    // and 48 connect. Those two connect although the challenge is replaced after signing, because
    // the hello signature covers the nonce, the fingerprint and the certificate hash but not the
    // challenge. A missing challenge is a malformed message and not a mismatch.
    const QList<Case> cases = {
        {"correct", [](HelloParts&, const QByteArray&) {}, QStringLiteral("(connected)")},
        {"another device's valid descriptor, key and signature",
         [other](HelloParts& p, const QByteArray& nonce) { p = signedHello(other, nonce, p.tls); }, mismatch},
        {"descriptor id not the fingerprint's start",
         [](HelloParts& p, const QByteArray&) { p.device["id"] = "0123456789abcdef0123456789abcdef"; }, mismatch},
        {"key of another device", [other](HelloParts& p, const QByteArray&) { p.publicKey = other.publicKey(); },
         mismatch},
        {"signed over another certificate hash",
         [](HelloParts& p, const QByteArray& nonce) {
             // The false hash is both sent and signed, so the signature itself holds. What refuses
             // it is the comparison with the certificate the client saw on the connection.
             p.tls = QString(64, 'a');
             p.signature = identityFromByte(1).sign(
                 handshake::helloSigningInput(nonce, identityFromByte(1).fingerprint(), p.tls));
         },
         mismatch},
        {"flipped signature byte", [](HelloParts& p, const QByteArray&) { p.signature[3] = char(p.signature[3] ^ 1); },
         mismatch},
        {"challenge of 15 bytes", [](HelloParts& p, const QByteArray&) { p.challenge = QByteArray(15, 'c'); },
         mismatch},
        {"challenge of 49 bytes", [](HelloParts& p, const QByteArray&) { p.challenge = QByteArray(49, 'c'); },
         mismatch},
        {"challenge of 16 bytes", [](HelloParts& p, const QByteArray&) { p.challenge = QByteArray(16, 'c'); },
         QStringLiteral("(connected)")},
        {"challenge of 48 bytes", [](HelloParts& p, const QByteArray&) { p.challenge = QByteArray(48, 'c'); },
         QStringLiteral("(connected)")},
        {"no challenge", [](HelloParts& p, const QByteArray&) { p.challenge.reset(); },
         QStringLiteral("Malformed transfer hello.")},
    };
    for (const Case& c : cases) {
        ScriptedTlsServer server = helloServer(c.shape);
        EXPECT_EQ(handshakeFailure(connectAsClient(server.port(), identityFromByte(1).fingerprint())), c.result)
            << c.name;
    }
}

TEST(ControlHandshake, AuthAnswerMustBeTrueAndBytesAfterItStayInTheReader)
{
    // Only the JSON value true counts as consent: the text "true", the value false and an object
    // without ok end in the same refusal.
    for (const Json& answer : {Json{{"ok", "true"}}, Json{{"ok", false}}, Json::object()}) {
        ScriptedTlsServer server = helloServer([](HelloParts&, const QByteArray&) {}, answer);
        EXPECT_EQ(handshakeFailure(connectAsClient(server.port(), identityFromByte(1).fingerprint())),
                  QStringLiteral("Mutual authentication failed."))
            << answer.dump();
    }
    ScriptedTlsServer server = helloServer([](HelloParts&, const QByteArray&) {});
    TransferConnection connection = runTask(connectAsClient(server.port(), identityFromByte(1).fingerprint()));
    // The tail was written in one call with the answer and may arrive in the same read, so the
    // connection must hand over the reader that took the answer in; a new reader on the socket
    // could miss the four bytes.
    EXPECT_EQ(runTask(connection.reader->bytes(4, milliseconds(15000))), QByteArray("TAIL"));
}

TEST(ControlHandshake, ServerThatNeverAnswersTimesOutAndTheSocketIsDestroyed)
{
    bool peerSawClose = false;
    ScriptedTlsServer server([&](QSslSocket*, WireReader& reader, QString) -> QCoro::Task<void> {
        co_await reader.message(1024, milliseconds(20000));
        try {
            // The 20 second limit is far beyond the client's 300 ms, so what ends this read is the
            // client closing the connection and not the script's own time-out.
            co_await reader.message(1024, milliseconds(20000));
        } catch (const ConnectionClosedException&) {
            peerSawClose = true;
        }
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(connectAsClient(server.port(), identityFromByte(1).fingerprint(), milliseconds(300))),
                 TimeoutException);
    // The window around 300 ms leaves 10 ms below it for timer rounding and lateness above it. The
    // lower bound shows that the client did wait and did not fail early for another reason.
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_LT(clock.elapsed(), 300 + lateness.count());
    // The exception leaves the caller no connection to close, so the client code must destroy the
    // socket itself; the script seeing the close shows that it did.
    EXPECT_TRUE(waitUntil([&] { return peerSawClose; }, milliseconds(10000)));
}

TEST(ControlServer, SilentClientIsDroppedAfterTheDefaultThreeSeconds)
{
    ServerFixture fixture; // default step time-out
    EXPECT_EQ(fixture.server->stepTimeout(), milliseconds(3000));
    SocketPtr socket = runTask(connectUnauthenticatedTls("127.0.0.1", fixture.port, milliseconds(15000)));
    const Closure closure = waitForClose(socket.get(), milliseconds(3000) + lateness + milliseconds(5000));
    EXPECT_TRUE(closure.closed);
    // 200 ms under the step time-out, because the measurement starts only after TLS is up on the
    // client's side, when the server's step may already be running.
    EXPECT_GE(closure.elapsedMs, 2800);
    EXPECT_LE(closure.elapsedMs, 3000 + lateness.count());
    EXPECT_TRUE(closure.received.isEmpty());
}

TEST(ControlServer, ClientThatStopsAfterTheServerHelloIsDroppedAfterTheStepTimeOut)
{
    // What a probe leaves behind when it keeps its connection open: the slot is held for one
    // step time-out, then freed.
    ServerFixture fixture(milliseconds(500));
    SocketPtr socket = runTask(connectUnauthenticatedTls("127.0.0.1", fixture.port, milliseconds(15000)));
    sendRaw(socket.get(), clientHello(QByteArray(24, 'n')));
    WireReader reader(socket.get());
    EXPECT_EQ(runTask(reader.message(8192, milliseconds(15000))).type(), MessageType::hello);
    EXPECT_EQ(fixture.server->active(), 1);
    QElapsedTimer clock;
    // Started after the hello has been read, by which time the server's 500 ms may have begun;
    // hence the lower bound of 400.
    clock.start();
    EXPECT_THROW(runTask(reader.message(1024, milliseconds(15000))), ConnectionClosedException);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_LT(clock.elapsed(), 500 + lateness.count());
    EXPECT_TRUE(waitUntil([&] { return fixture.server->active() == 0; }, milliseconds(10000)));
    EXPECT_TRUE(fixture.authenticated.isEmpty());
}

TEST(ControlServer, BadHellosAreDroppedWithoutAnAnswer)
{
    // Good hellos end in a close too: this client never sends its auth, so the server hangs up
    // after 500 ms. The short step keeps that wait small, and the answered flag tells the two
    // groups apart.
    ServerFixture fixture(milliseconds(500));
    struct Case {
        const char* name;
        QByteArray bytes;
        bool answered;
    };
    // Puts the text in as it is, without encoding, so that a case can send something no encoder
    // would produce. encode() leaves out the newline that ends a message, so it is added here.
    const auto helloWithNonceText = [](const QString& text) {
        return ProtocolMessage(MessageType::hello, Json{{"nonce", toStd(text)}}).encode() + '\n';
    };
    const auto helloWithNonce = [](int size) { return clientHello(QByteArray(size, 'n')).encode() + '\n'; };
    // Nonces of 16 to 48 bytes are accepted. Three bytes of 0xfb encode to +/v7, so 48 of them
    // give 64 characters with both + and /: the standard alphabet is accepted as well, at that
    // length, while 65 characters are refused. The oversized and wrong-type cases carry a good
    // nonce, so only the size or the type can refuse them.
    const QList<Case> cases = {
        {"nonce of 16 bytes", helloWithNonce(16), true},
        {"nonce of 48 bytes", helloWithNonce(48), true},
        {"nonce of 48 bytes, padded standard alphabet",
         helloWithNonceText(QString::fromLatin1(QByteArray(48, '\xfb').toBase64())), true},
        {"nonce of 15 bytes", helloWithNonce(15), false},
        {"nonce of 49 bytes", helloWithNonce(49), false},
        {"nonce text of 65 characters", helloWithNonceText(QString(65, 'A')), false},
        {"nonce not base64", helloWithNonceText(QStringLiteral("!!!!!!!!!!!!!!!!!!!!!!!!")), false},
        {"oversized hello",
         ProtocolMessage(MessageType::hello, Json{{"nonce", toStd(handshake::encodeBytes(QByteArray(24, 'n')))},
                                                  {"pad", std::string(1100, 'p')}})
                 .encode()
             + '\n',
         false},
        {"wrong type",
         ProtocolMessage(MessageType::auth, Json{{"nonce", toStd(handshake::encodeBytes(QByteArray(24, 'n')))}})
                 .encode()
             + '\n',
         false},
        {"not an envelope", QByteArray("hello\n"), false},
    };
    for (const Case& c : cases) {
        SocketPtr socket = runTask(connectUnauthenticatedTls("127.0.0.1", fixture.port, milliseconds(15000)));
        socket->write(c.bytes);
        const Closure closure = waitForClose(socket.get(), milliseconds(15000));
        EXPECT_TRUE(closure.closed) << c.name;
        EXPECT_EQ(!closure.received.isEmpty(), c.answered) << c.name;
        if (c.answered) {
            EXPECT_EQ(ProtocolMessage::decode(closure.received.left(closure.received.indexOf('\n'))).type(),
                      MessageType::hello)
                << c.name;
        }
    }
    EXPECT_TRUE(fixture.authenticated.isEmpty());
}

TEST(ControlServer, BadAuthsAreDroppedWithoutAnAnswerAndNeverReachTheHandler)
{
    ServerFixture fixture(milliseconds(1000));
    const LocalIdentity other = identityFromByte(7);
    struct Case {
        const char* name;
        std::function<Json(const QByteArray& nonce, const QByteArray& challenge, const QString& tls)> auth;
        bool accepted;
    };
    // The signature covers the nonce, the challenge, the fingerprint and the certificate hash.
    // That ties it to this exchange, to the signing key and to this TLS connection, so it does not
    // hold for another one.
    const auto signedAuth = [](const LocalIdentity& who, const QByteArray& nonce, const QByteArray& challenge,
                               const QString& tls) {
        return Json{{"device", descriptorFor(who).toJson()},
                    {"pk", toStd(handshake::encodeBytes(who.publicKey()))},
                    {"sig", toStd(handshake::encodeBytes(who.sign(
                                handshake::clientAuthSigningInput(nonce, challenge, who.fingerprint(), tls))))}};
    };
    const QList<Case> cases = {
        {"correct", [&](auto& n, auto& c, auto& t) { return signedAuth(clientIdentity, n, c, t); }, true},
        {"signature over another challenge",
         [&](auto& n, auto&, auto& t) { return signedAuth(clientIdentity, n, QByteArray(24, 'x'), t); }, false},
        {"signature over another certificate",
         [&](auto& n, auto& c, auto&) { return signedAuth(clientIdentity, n, c, QString(64, 'b')); }, false},
        {"descriptor id not the fingerprint's start",
         [&](auto& n, auto& c, auto& t) {
             Json j = signedAuth(clientIdentity, n, c, t);
             // The id is no part of the signing input, so the signature still holds and the
             // refusal must come from comparing the id with the fingerprint.
             j["device"]["id"] = "ffffffffffffffffffffffffffffffff";
             return j;
         },
         false},
        {"key that does not hash to the fingerprint",
         [&](auto& n, auto& c, auto& t) {
             Json j = signedAuth(clientIdentity, n, c, t);
             j["pk"] = toStd(handshake::encodeBytes(other.publicKey()));
             return j;
         },
         false},
        {"descriptor missing",
         [&](auto& n, auto& c, auto& t) {
             Json j = signedAuth(clientIdentity, n, c, t);
             j.erase("device");
             return j;
         },
         false},
    };
    int expectedAuthenticated = 0;
    for (const Case& c : cases) {
        SocketPtr socket = runTask(connectUnauthenticatedTls("127.0.0.1", fixture.port, milliseconds(15000)));
        // Taken from the certificate this client saw, and compared below with the hash in the
        // server's hello. On a direct connection the two are equal; behind a relay they would
        // differ.
        const QString tls = certificateSha256(socket->peerCertificate().toDer());
        const QByteArray nonce(24, 'n');
        sendRaw(socket.get(), clientHello(nonce));
        WireReader reader(socket.get());
        const ProtocolMessage hello = runTask(reader.message(8192, milliseconds(15000)));
        const QByteArray challenge = handshake::decodeBytes(*stringMember(hello.payload(), "challenge"));
        EXPECT_EQ(*stringMember(hello.payload(), "tls"), tls);
        sendRaw(socket.get(), ProtocolMessage(MessageType::auth, c.auth(nonce, challenge, tls)));
        if (c.accepted) {
            ++expectedAuthenticated;
            const ProtocolMessage ok = runTask(reader.message(1024, milliseconds(15000)));
            EXPECT_EQ(ok.type(), MessageType::auth);
            EXPECT_EQ(ok.payload(), (Json{{"ok", true}}));
        } else {
            EXPECT_THROW(runTask(reader.message(1024, milliseconds(15000))), ConnectionClosedException) << c.name;
        }
        // A running count: the first case brings it to 1, and it must stay at 1 through the
        // refused cases after it.
        EXPECT_EQ(fixture.authenticated.size(), expectedAuthenticated) << c.name;
    }
}

TEST(ControlServer, NinthConnectionIsClosedAtOnceWhileEightKeepWorking)
{
    // A step time-out far beyond the ninth connection's bound, so "at once" cannot be the step.
    ServerFixture fixture(milliseconds(30000));
    bool release = false;
    fixture.afterAuth = [&](QSslSocket* socket, WireReader& reader) -> QCoro::Task<void> {
        // A running transfer: holds its slot until released, then still talks.
        const ProtocolMessage m = co_await reader.message(1024, milliseconds(10000));
        // The sleep is awaited, so the event loop keeps running and the test can get on to set
        // release. A plain busy loop would block it.
        while (!release)
            co_await QCoro::sleepFor(milliseconds(10));
        sendControlMessage(socket, ProtocolMessage(MessageType::complete, m.payload()));
        co_await flushSocket(socket, milliseconds(15000));
    };
    std::vector<TransferConnection> running;
    for (int i = 0; i < 8; ++i) {
        running.push_back(runTask(connectAsClient(fixture.port, fixture.identity.fingerprint())));
        sendControlMessage(running.back().socket.get(), ProtocolMessage(MessageType::offer, Json{{"n", i}}));
    }
    // The ninth must not connect until the eight slots are taken, or it could get one itself.
    EXPECT_TRUE(waitUntil([&] { return fixture.server->active() == 8; }, milliseconds(15000)));

    SocketPtr ninth = runTask(connectUnauthenticatedTls("127.0.0.1", fixture.port, milliseconds(15000)));
    sendRaw(ninth.get(), clientHello(QByteArray(24, 'n')));
    const Closure closure = waitForClose(ninth.get(), milliseconds(15000));
    EXPECT_TRUE(closure.closed);
    EXPECT_LT(closure.elapsedMs, lateness.count());
    EXPECT_TRUE(closure.received.isEmpty());
    try {
        runTask(probePeer("127.0.0.1", fixture.port, fixture.identity.fingerprint(), milliseconds(15000)));
        ADD_FAILURE() << "a probe got a ninth slot";
    } catch (const ProbeException& e) {
        // A full server must not look like an impostor: probeEntry() in discovery marks an
        // identity failure as identityMismatch and other failures as unreachable.
        EXPECT_FALSE(e.identityFailure());
    }

    release = true;
    for (int i = 0; i < 8; ++i) {
        const ProtocolMessage answer = runTask(running[i].reader->message(1024, milliseconds(15000)));
        EXPECT_EQ(answer.payload()["n"], i);
    }
    EXPECT_TRUE(waitUntil([&] { return fixture.server->active() == 0; }, milliseconds(15000)));
    EXPECT_NO_THROW(runTask(probePeer("127.0.0.1", fixture.port, fixture.identity.fingerprint(), milliseconds(15000))));
}

TEST(ControlServer, StalledTlsHandshakeIsDroppedAfterTheStepTimeOut)
{
    // A plain TCP client that sends nothing leaves the server waiting for the start of TLS. The
    // step time-out must cover that wait too, not only the messages that come after it.
    ServerFixture fixture(milliseconds(300));
    QTcpSocket tcp;
    tcp.connectToHost(QHostAddress::LocalHost, quint16(fixture.port));
    ASSERT_TRUE(waitUntil([&] { return tcp.state() == QAbstractSocket::ConnectedState; }, milliseconds(15000)));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(waitUntil([&] { return tcp.state() == QAbstractSocket::UnconnectedState; },
                          milliseconds(300) + lateness + milliseconds(5000)));
    EXPECT_LT(clock.elapsed(), 300 + lateness.count());
}

TEST(ControlServer, AliasChangeShowsInTheNextHello)
{
    ServerFixture fixture;
    EXPECT_EQ(runTask(probePeer("127.0.0.1", fixture.port, fixture.identity.fingerprint())).device.alias(), "Server");
    fixture.alias = QStringLiteral("Renamed");
    EXPECT_EQ(runTask(probePeer("127.0.0.1", fixture.port, fixture.identity.fingerprint())).device.alias(), "Renamed");
}

TEST(ControlServer, StartIsIdempotentAndARestartMakesANewCertificate)
{
    ServerFixture fixture;
    const QString firstHash = fixture.server->certificateHash();
    EXPECT_EQ(firstHash.size(), 64);
    // A second start() while listening gives back the port in use and leaves the certificate
    // alone; a new one would change the hash that signed hellos name.
    EXPECT_EQ(runTask(fixture.server->start()), fixture.port);
    EXPECT_EQ(fixture.server->certificateHash(), firstHash);

    // stop() ends a connection that is being handled.
    bool handlerEnded = false;
    fixture.afterAuth = [&](QSslSocket*, WireReader& reader) -> QCoro::Task<void> {
        try {
            co_await reader.message(1024, milliseconds(10000));
        } catch (...) {
        }
        handlerEnded = true;
    };
    TransferConnection connection = runTask(connectAsClient(fixture.port, fixture.identity.fingerprint()));
    runTask(fixture.server->stop());
    EXPECT_FALSE(fixture.server->isListening());
    EXPECT_TRUE(waitUntil([&] { return handlerEnded && fixture.server->active() == 0; }, milliseconds(15000)));
    EXPECT_TRUE(waitForClose(connection.socket.get(), milliseconds(15000)).closed);

    // The port is read again, since a restart may be given another one. The certificate is new but
    // the identity is not, so the old fingerprint still passes the probe.
    const int port = runTask(fixture.server->start());
    EXPECT_NE(fixture.server->certificateHash(), firstHash);
    EXPECT_NO_THROW(runTask(probePeer("127.0.0.1", port, fixture.identity.fingerprint())));
}

TEST(ControlServer, BindingATakenPortIsASocketError)
{
    ServerFixture fixture;
    ControlServer second([&] { return descriptorFor(fixture.identity); }, fixture.identity, {});
    EXPECT_THROW(runTask(second.start(fixture.port)), SocketException);
    EXPECT_FALSE(second.isListening());
}
