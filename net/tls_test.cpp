/*
 * Checks the DER writer byte by byte, then the generated certificate and key by parsing them with
 * OpenSSL, and last the client connection against local servers. The certificate tests read the
 * output through an independent parser, so a mistake in the writer cannot hide behind the same
 * code. The connection tests run the coroutine to its end with runTask() and tell failures apart
 * by exception type: TlsException, TimeoutException or SocketException. Time limits are checked
 * with a clock and a tolerance.
 */
#include "net/tls.h"

#include "net/handshake_test_support.h"
#include "testing/async.h"
#include "testing/ports.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

// Returns null for unreadable input and for input with bytes left over. d2i_X509 moves `p` past
// what it has read, which is what makes the check for trailing bytes possible.
std::unique_ptr<X509, X509Free> parseCertificate(const QByteArray& der)
{
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<X509, X509Free> x(d2i_X509(nullptr, &p, long(der.size())));
    // The whole input is one certificate, nothing trailing.
    if (x && p != reinterpret_cast<const unsigned char*>(der.constData()) + der.size())
        return nullptr;
    return x;
}

QString commonName(X509_NAME* name)
{
    // Zeroed first, so a name without a common name reads as an empty string. Longer names are cut
    // to 63 characters and a terminator.
    char text[64] = {};
    X509_NAME_get_text_by_NID(name, NID_commonName, text, sizeof text);
    return QString::fromUtf8(text);
}

// Runs the task and keeps its exception, or returns null when it succeeds. The caller can then
// assert that there was a failure before sorting it by type.
template <typename T> std::exception_ptr failureOf(QCoro::Task<T> task)
{
    try {
        runTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

TEST(DerWriter, LengthForms)
{
    struct Case {
        int size;
        QByteArray header;
    };
    // The sizes sit on both sides of each change of length form: 127 and 128, then 255 and 256,
    // with 65535 as the largest that fits. The next size up has to throw.
    for (const Case& c : {Case{0, QByteArray::fromHex("0400")}, Case{127, QByteArray::fromHex("047f")},
                          Case{128, QByteArray::fromHex("048180")}, Case{255, QByteArray::fromHex("0481ff")},
                          Case{256, QByteArray::fromHex("04820100")}, Case{65535, QByteArray::fromHex("0482ffff")}}) {
        const QByteArray out = der::tlv(0x04, QByteArray(c.size, 'x'));
        EXPECT_EQ(out.left(c.header.size()).toHex(), c.header.toHex()) << c.size;
        EXPECT_EQ(out.size(), c.header.size() + c.size);
    }
    EXPECT_THROW(der::tlv(0x04, QByteArray(65536, 'x')), std::length_error);
}

TEST(DerWriter, IntegersAndTimes)
{
    EXPECT_EQ(der::integer(0).toHex(), QByteArray("020100"));
    EXPECT_EQ(der::integer(2).toHex(), QByteArray("020102"));
    EXPECT_EQ(der::integer(0x7f).toHex(), QByteArray("02017f"));
    EXPECT_EQ(der::integer(0x80).toHex(), QByteArray("02020080"));
    // Both leading zeros go, and one comes back because ff has its top bit set: three content
    // bytes, 00 ff 01.
    EXPECT_EQ(der::integer(QByteArray::fromHex("0000ff01")).toHex(), QByteArray("020300ff01"));
    EXPECT_EQ(der::unsignedBytes(QByteArray::fromHex("0001"), 32).size(), 32);
    EXPECT_EQ(der::unsignedBytes(QByteArray::fromHex("00")).toHex(), QByteArray("00"));
    const QDateTime t(QDate(2031, 1, 5), QTime(7, 8, 9), QTimeZone::utc());
    // The literal is split because a hex escape takes in as many hex digits as follow; joined up,
    // the 3 and the digits after it would become part of \x0d.
    EXPECT_EQ(der::utcTime(t), QByteArray("\x17\x0d") + "310105070809Z");
    // The larger integer stays first, which pins down that set() does not sort.
    EXPECT_EQ(der::set({der::integer(2), der::integer(1)}).toHex(), QByteArray("3106020102020101"));
}

// Two identities made for the same moment must still differ, since key and serial are drawn anew
// for each.
TEST(TlsServerIdentity, CertificateParsesAndVerifiesWithItsOwnKey)
{
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0, 0), QTimeZone::utc());
    const TlsServerIdentity a = TlsServerIdentity::generate(now);
    const TlsServerIdentity b = TlsServerIdentity::generate(now);
    EXPECT_NE(a.certificateDer(), b.certificateDer());
    EXPECT_NE(a.certificateHash(), b.certificateHash());

    for (const TlsServerIdentity* identity : {&a, &b}) {
        auto x = parseCertificate(identity->certificateDer());
        ASSERT_TRUE(x);
        EXPECT_EQ(X509_get_version(x.get()), 2); // v3
        std::unique_ptr<EVP_PKEY, PkeyFree> key(X509_get_pubkey(x.get()));
        ASSERT_TRUE(key);
        // Compared with 1 because OpenSSL can also return a negative value for an error, which
        // would pass as true.
        EXPECT_EQ(X509_verify(x.get(), key.get()), 1);
        EXPECT_EQ(commonName(X509_get_subject_name(x.get())), QStringLiteral("Tandelo"));
        EXPECT_EQ(commonName(X509_get_issuer_name(x.get())), QStringLiteral("Tandelo"));
        EXPECT_EQ(X509_get_signature_nid(x.get()), NID_ecdsa_with_SHA256);
        EXPECT_EQ(X509_get_ext_count(x.get()), 0);

        const ASN1_INTEGER* serial = X509_get0_serialNumber(x.get());
        // An ASSERT, so that the first byte is not read from a serial of the wrong length.
        ASSERT_EQ(serial->length, 16);
        EXPECT_GE(serial->data[0], 0x40);
        EXPECT_LE(serial->data[0], 0x7F);

        int days = 0, seconds = 0;
        ASN1_TIME_diff(&days, &seconds, X509_get0_notBefore(x.get()), X509_get0_notAfter(x.get()));
        // One day before `now` plus 3650 days after it, 3651 days in all. ASN1_TIME_diff splits
        // the span into days and seconds, so the two are joined again.
        EXPECT_EQ(qint64(days) * 86400 + seconds, 86400 + 315360000);
        // One day before 1 March 2026 is 28 February, as 2026 is not a leap year.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(X509_get0_notBefore(x.get())))),
                  QByteArray("260228120000Z"));

        // The PKCS#8 key is the certificate's key.
        const auto* p = reinterpret_cast<const unsigned char*>(identity->privateKeyDer().constData());
        std::unique_ptr<EVP_PKEY, PkeyFree> priv(
            d2i_AutoPrivateKey(nullptr, &p, long(identity->privateKeyDer().size())));
        ASSERT_TRUE(priv);
        EXPECT_EQ(EVP_PKEY_eq(priv.get(), key.get()), 1);
        EXPECT_EQ(identity->certificateHash(), certificateSha256(identity->certificateDer()));
        EXPECT_EQ(identity->certificateHash().size(), 64);
    }
}

TEST(TlsServerIdentity, SerialFirstByteStaysInRange)
{
    // A single certificate could pass by luck, as at least a quarter of unmasked random bytes fall
    // into this range. With 64 draws, a missing mask is practically certain to show.
    for (int i = 0; i < 64; ++i) {
        const QByteArray der = TlsServerIdentity::generate().certificateDer();
        auto x = parseCertificate(der);
        ASSERT_TRUE(x);
        const ASN1_INTEGER* serial = X509_get0_serialNumber(x.get());
        ASSERT_EQ(serial->length, 16);
        ASSERT_GE(serial->data[0], 0x40);
        ASSERT_LE(serial->data[0], 0x7F);
    }
}

TEST(Pem, LinesOf64AndLabels)
{
    const QByteArray pem = pemEncode(QByteArray(100, 'z'), "CERTIFICATE");
    const QList<QByteArray> lines = pem.split('\n');
    // 100 bytes are 136 base64 characters: 64, 64 and 8; "" after the last line feed.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QByteArray("-----BEGIN CERTIFICATE-----"));
    EXPECT_EQ(lines[1].size(), 64);
    EXPECT_EQ(lines[2].size(), 64);
    // Decoding and encoding again gives the same 136 characters, and those from position 128 on
    // are the 8 of the short last line.
    EXPECT_EQ(lines[3], QByteArray::fromBase64(QByteArray(100, 'z').toBase64()).toBase64().mid(128));
    EXPECT_EQ(lines[4], QByteArray("-----END CERTIFICATE-----"));
    EXPECT_TRUE(lines[5].isEmpty());
}

TEST(ConnectUnauthenticatedTls, NegotiatesTls13AndAcceptsTheSelfSignedCertificate)
{
    // The handler waits for a message that this client does not send, so it does not finish as
    // soon as the handshake is done.
    ScriptedTlsServer server(
        [](QSslSocket*, WireReader& reader, QString) -> QCoro::Task<void> { co_await reader.message(1024, ms(15000)); });
    SocketPtr socket = runTask(connectUnauthenticatedTls("127.0.0.1", server.port(), ms(15000)));
    EXPECT_TRUE(socket->isEncrypted());
    EXPECT_EQ(socket->sessionProtocol(), QSsl::TlsV1_3);
    // Matching hashes show that the certificate Qt received is byte for byte the one the server
    // was given.
    EXPECT_EQ(certificateSha256(socket->peerCertificate().toDer()), server.certificateHash());
}

TEST(ConnectUnauthenticatedTls, AcceptsAnExpiredCertificate)
{
    // Valid from 1999-12-31 to 2009-12-28: long expired, and still accepted, since the signed
    // hello, not the dates, proves the certificate.
    const TlsServerIdentity expired =
        TlsServerIdentity::generate(QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc()));
    // Guards the premise: if the certificate were still valid, the test would pass without proving
    // anything.
    ASSERT_LT(QSslCertificate(expired.certificateDer(), QSsl::Der).expiryDate(), QDateTime::currentDateTimeUtc());
    QSslServer server;
    server.setSslConfiguration(expired.serverContext());
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // Owns the server-side sockets, so they stay open during the handshake. Declared after
    // `server`, it is destroyed first, while the server that created them still exists.
    std::vector<SocketPtr> accepted;
    onEachConnection(server, [&](QSslSocket* socket) { accepted.emplace_back(socket); });

    SocketPtr socket = runTask(connectUnauthenticatedTls("127.0.0.1", server.serverPort(), ms(15000)));
    EXPECT_TRUE(socket->isEncrypted());
    EXPECT_EQ(certificateSha256(socket->peerCertificate().toDer()), expired.certificateHash());
}

TEST(ConnectUnauthenticatedTls, RefusesAServerLimitedToTls12)
{
    // The client's floor is TLS 1.3, so the two ends share no version and the handshake must fail
    // after TCP has connected.
    ScriptedTlsServer server([](QSslSocket*, WireReader&, QString) -> QCoro::Task<void> { co_return; }, QSsl::TlsV1_2);
    const auto error = failureOf(connectUnauthenticatedTls("127.0.0.1", server.port(), ms(15000)));
    // Has to stop the test here, because rethrowing a null exception pointer is undefined.
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const TlsException& e) {
        EXPECT_FALSE(e.message().isEmpty());
    } catch (const SocketException& e) {
        ADD_FAILURE() << "socket error instead of TLS error: " << e.message().toStdString();
    }
}

TEST(ConnectUnauthenticatedTls, PeerThatAcceptsTcpAndStallsTheHandshakeTimesOut)
{
    // The system completes the TCP connection for a listening socket, but nothing here answers the
    // handshake. The first window therefore passes and the second one runs out.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(connectUnauthenticatedTls("127.0.0.1", silent.serverPort(), ms(300))), TimeoutException);
    EXPECT_LT(clock.elapsed(), 300 + lateness.count());
    // The lower bound allows a timer to fire up to 50 ms early, and still shows that the call
    // waited and did not fail at once.
    EXPECT_GE(clock.elapsed(), 250);
}

TEST(ConnectUnauthenticatedTls, RefusedPortIsASocketError)
{
    const RefusingPort closed;
    try {
        runTask(connectUnauthenticatedTls("127.0.0.1", closed.port(), ms(1000)));
        FAIL() << "connected to a closed port";
    } catch (const SocketException& e) {
        // The refusal leaves the socket unconnected with an error of its own, which fromSocket()
        // must pass on and not replace with the closed-connection text.
        EXPECT_EQ(e.error(), QAbstractSocket::ConnectionRefusedError) << e.message().toStdString();
        EXPECT_FALSE(e.message().isEmpty());
    }
}

TEST(ConnectUnauthenticatedTls, HostThatDoesNotAcceptWithinTheTimeOutIsASocketError)
{
    FullListener listener;
    QElapsedTimer clock;
    clock.start();
    try {
        runTask(connectUnauthenticatedTls("127.0.0.1", listener.port, ms(300)));
        FAIL() << "connected";
    } catch (const SocketException& e) {
        // Running out of time during TCP is a SocketException with this code; only the handshake
        // window throws TimeoutException, which would escape this catch and fail the test.
        EXPECT_EQ(e.error(), QAbstractSocket::SocketTimeoutError) << e.message().toStdString();
    }
    EXPECT_LT(clock.elapsed(), 300 + lateness.count());
}
