/*
 * Builds a self-signed P-256 certificate and its private key directly as DER, and opens client TLS
 * connections that accept whatever certificate the peer shows. generate() draws the key, assembles
 * the part to be signed from the small der writers, signs it with OpenSSL and stores certificate,
 * key and hash. serverContext() later hands those bytes to Qt as PEM. On the client side,
 * connectUnauthenticatedTls() completes TCP first and the handshake second, and returns the socket
 * once it is encrypted. Both configurations set the same TLS 1.3 floor and key-exchange groups, so
 * a change to one end has to suit the other.
 */
#include "net/tls.h"

#include "net/identity.h"
#include "net/openssl_ptr.h"
#include "net/socket_wait.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QTimeZone>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace tandelo {

void SocketDisposer::operator()(QAbstractSocket* socket) const
{
    if (!socket)
        return;
    socket->abort();
    // Deletion waits for the event loop of the socket's thread; until that runs, the object stays
    // allocated.
    socket->deleteLater();
}

namespace der {

// The length takes the shortest form: below 128 it is the byte itself, below 256 it follows 0x81,
// and up to 65535 it follows 0x82 as two bytes, high one first. So 127 gives 7f, 200 gives 81 c8
// and 300 gives 82 01 2c. Longer content throws before anything is written.
QByteArray tlv(quint8 tag, const QByteArray& content)
{
    const qsizetype n = content.size();
    if (n > 65535)
        throw std::length_error("DER content longer than 65535 bytes");
    QByteArray out;
    // One tag byte and at most three length bytes come before the content.
    out.reserve(n + 4);
    out.append(char(tag));
    if (n < 128) {
        out.append(char(n));
    } else if (n < 256) {
        out.append(char(0x81));
        out.append(char(n));
    } else {
        out.append(char(0x82));
        out.append(char(n >> 8));
        out.append(char(n & 0xFF));
    }
    out.append(content);
    return out;
}

static QByteArray joined(std::initializer_list<QByteArray> parts)
{
    QByteArray all;
    for (const QByteArray& part : parts)
        all.append(part);
    return all;
}

QByteArray seq(std::initializer_list<QByteArray> parts)
{
    return tlv(0x30, joined(parts));
}
// The parts stay in the order given, while DER wants the elements of a SET OF sorted, so a caller
// with several must order them first. The certificate name passes just one.
QByteArray set(std::initializer_list<QByteArray> parts)
{
    return tlv(0x31, joined(parts));
}
// `encoded` must already be in OID byte form; dotted text is not converted.
QByteArray oid(const QByteArray& encoded)
{
    return tlv(0x06, encoded);
}

// Padding only lengthens: a 31-byte value with minLength 32 gains one zero byte, while a 33-byte
// value stays as it is. Empty input comes out as one zero byte, so the result is never empty and
// integer() may read its first byte.
QByteArray unsignedBytes(const QByteArray& bigEndian, int minLength)
{
    qsizetype first = 0;
    while (first < bigEndian.size() && bigEndian[first] == 0)
        ++first;
    QByteArray value = bigEndian.mid(first);
    if (value.isEmpty())
        value = QByteArray(1, '\0');
    if (value.size() < minLength)
        value.prepend(QByteArray(minLength - value.size(), '\0'));
    return value;
}

QByteArray integer(const QByteArray& bigEndian)
{
    QByteArray value = unsignedBytes(bigEndian);
    // DER integers are signed, so a first byte of 0x80 or more would read as negative. A zero byte
    // in front keeps the value positive: 80 becomes 02 02 00 80, while 7f stays 02 01 7f.
    if (quint8(value[0]) & 0x80)
        value.prepend('\0');
    return tlv(0x02, value);
}

QByteArray integer(quint64 value)
{
    QByteArray bytes(8, '\0');
    // Fills from the last byte backwards, low bits first. The zeros left in front are dropped by
    // the other overload, so 2 ends as 02 01 02.
    for (int i = 7; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return integer(bytes);
}

QByteArray utcTime(const QDateTime& time)
{
    // The text ends in Z, so the time must be moved to UTC before it is split into fields. Noon
    // UTC on 1 March 2026 becomes 260301120000Z.
    const QDateTime utc = time.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    const QString text = QString::asprintf("%02d%02d%02d%02d%02d%02dZ", d.year() % 100, d.month(), d.day(), t.hour(),
                                           t.minute(), t.second());
    return tlv(0x17, text.toLatin1());
}

// The leading zero byte says that the last byte has no unused bits, which holds because the input
// is whole bytes.
QByteArray bitString(const QByteArray& bytes)
{
    return tlv(0x03, QByteArray(1, '\0') + bytes);
}
QByteArray octetString(const QByteArray& bytes)
{
    return tlv(0x04, bytes);
}

} // namespace der

namespace {

// Used for the private scalar, so the number's memory is wiped before it is released.
struct BnFree {
    void operator()(BIGNUM* n) const { BN_clear_free(n); }
};
struct SigFree {
    void operator()(ECDSA_SIG* sig) const { ECDSA_SIG_free(sig); }
};

// OpenSSL keeps errors in a per-thread queue. Emptying it stops an entry from this failure being
// taken for the cause of a later TLS error on the same thread.
[[noreturn]] void fail(const char* what)
{
    ERR_clear_error();
    throw std::runtime_error(what);
}

const QByteArray oidEcdsaSha256 = QByteArray::fromHex("2a8648ce3d040302"); // 1.2.840.10045.4.3.2
const QByteArray oidEcPublicKey = QByteArray::fromHex("2a8648ce3d0201");   // 1.2.840.10045.2.1
const QByteArray oidPrime256v1 = QByteArray::fromHex("2a8648ce3d030107");  // 1.2.840.10045.3.1.7
const QByteArray oidCommonName = QByteArray::fromHex("550403");            // 2.5.4.3

// Gives the shortest form: a small scalar may take 31 bytes, and zero gives an empty array.
// Callers pass the result through integer() or unsignedBytes(), which supply the sign byte or the
// fixed width.
QByteArray bignumBytes(const BIGNUM* n)
{
    QByteArray bytes(BN_num_bytes(n), Qt::Uninitialized);
    BN_bn2bin(n, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // The buffer starts uninitialized, so a failed draw has to throw rather than return it.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        fail("secure random source failed");
    return bytes;
}

} // namespace

TlsServerIdentity TlsServerIdentity::generate()
{
    return generate(QDateTime::currentDateTimeUtc());
}

TlsServerIdentity TlsServerIdentity::generate(const QDateTime& now)
{
    // OpenSSL's DRBG, seeded from the system's secure source, draws the key and the per-signature
    // nonce.
    detail::PkeyPtr key(EVP_EC_gen("P-256"));
    if (!key)
        fail("P-256 key generation failed");

    // Given a null pointer, OpenSSL allocates the number and the caller owns it, hence the
    // unique_ptr straight after the check.
    BIGNUM* scalarRaw = nullptr;
    if (EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_PRIV_KEY, &scalarRaw) != 1)
        fail("P-256 private scalar unavailable");
    std::unique_ptr<BIGNUM, BnFree> scalar(scalarRaw);
    // An uncompressed P-256 point is 0x04 followed by two 32-byte coordinates, 65 bytes in all.
    // Length and first byte are checked because these bytes go unchanged into both the certificate
    // and the private key.
    QByteArray point(65, Qt::Uninitialized);
    size_t pointLength = 0;
    if (EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY,
                                        reinterpret_cast<unsigned char*>(point.data()), size_t(point.size()),
                                        &pointLength)
            != 1
        || pointLength != 65 || point[0] != 0x04)
        fail("P-256 public point unavailable");

    QByteArray serial = randomBytes(16);
    // Clearing the top bit keeps the serial positive, and setting the next one keeps the first
    // byte from being zero. The 16 bytes are then already a minimal DER integer and can go
    // straight into tlv(). For example, 0x9c becomes 0x1c and then 0x5c.
    serial[0] = char((quint8(serial[0]) & 0x7F) | 0x40);

    const QByteArray algorithm = der::seq({der::oid(oidEcdsaSha256)});
    const QByteArray name =
        der::seq({der::set({der::seq({der::oid(oidCommonName), der::tlv(0x0C, QByteArrayLiteral("Tandelo"))})})});
    const QByteArray keyAlgorithm = der::seq({der::oid(oidEcPublicKey), der::oid(oidPrime256v1)});
    // These exact bytes are signed and later embedded, so they are built once. `algorithm` must
    // equal the one outside the signed part, and `name` stands as both issuer and subject.
    // Validity runs from one day before `now` to 3650 days after it, which leaves room for a peer
    // clock that is up to a day slow.
    const QByteArray tbs = der::seq({
        der::tlv(0xA0, der::integer(2)),
        der::tlv(0x02, serial),
        algorithm,
        name,
        der::seq({der::utcTime(now.addSecs(-86400)), der::utcTime(now.addSecs(315360000))}),
        name,
        der::seq({keyAlgorithm, der::bitString(point)}),
    });

    detail::MdCtxPtr ctx(EVP_MD_CTX_new());
    size_t sigLength = 0;
    const auto* tbsBytes = reinterpret_cast<const unsigned char*>(tbs.constData());
    // Without an output buffer, EVP_DigestSign gives just the largest possible size. The second
    // call signs and sets sigLength to the real size, which may be smaller, so the parse below
    // relies on sigLength and not on the buffer's size.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &sigLength, tbsBytes, size_t(tbs.size())) != 1)
        fail("ECDSA signing failed");
    QByteArray openSslSig(qsizetype(sigLength), Qt::Uninitialized);
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(openSslSig.data()), &sigLength, tbsBytes,
                       size_t(tbs.size()))
        != 1)
        fail("ECDSA signing failed");
    const auto* sigBytes = reinterpret_cast<const unsigned char*>(openSslSig.constData());
    std::unique_ptr<ECDSA_SIG, SigFree> sig(d2i_ECDSA_SIG(nullptr, &sigBytes, long(sigLength)));
    if (!sig)
        fail("ECDSA signature unreadable");
    // r and s still belong to `sig`. They are written again with integer(), which adds a sign byte
    // where the top bit is set.
    const QByteArray signatureValue = der::seq({der::integer(bignumBytes(ECDSA_SIG_get0_r(sig.get()))),
                                                der::integer(bignumBytes(ECDSA_SIG_get0_s(sig.get())))});

    TlsServerIdentity identity;
    identity.certificateDer_ = der::seq({tbs, algorithm, der::bitString(signatureValue)});
    // The scalar has to fill 32 bytes here, so leading zeros that bignumBytes() dropped are put
    // back.
    const QByteArray ecPrivateKey = der::seq({
        der::integer(1),
        der::octetString(der::unsignedBytes(bignumBytes(scalar.get()), 32)),
        der::tlv(0xA1, der::bitString(point)),
    });
    identity.privateKeyDer_ = der::seq({der::integer(0), keyAlgorithm, der::octetString(ecPrivateKey)});
    // Hashes the finished certificate, so it must come after certificateDer_ is assigned.
    identity.certificateHash_ = certificateSha256(identity.certificateDer_);
    return identity;
}

QByteArray pemEncode(const QByteArray& derBytes, const char* label)
{
    const QByteArray base64 = derBytes.toBase64();
    QByteArray pem = QByteArray("-----BEGIN ") + label + "-----\n";
    // 48 input bytes make exactly one full line. Empty input skips the loop and leaves the two
    // boundary lines alone.
    for (qsizetype i = 0; i < base64.size(); i += 64)
        pem += base64.mid(i, 64) + '\n';
    pem += QByteArray("-----END ") + label + "-----\n";
    return pem;
}

namespace {

// Our own key-exchange groups, so the handshake does not follow a system policy that puts the
// slow generic curves first (X25519 costs a fraction of P-384 here); both ends offer the same list.
void setKeyExchangeGroups(QSslConfiguration& config)
{
    config.setBackendConfigurationOption(QByteArrayLiteral("Groups"), QByteArrayLiteral("X25519:P-256:P-384"));
}

} // namespace

QSslConfiguration TlsServerIdentity::serverContext() const
{
    const QSslCertificate certificate(pemEncode(certificateDer_, "CERTIFICATE"), QSsl::Pem);
    const QSslKey key(pemEncode(privateKeyDer_, "PRIVATE KEY"), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    // Qt reports unreadable input as a null object and not by an exception, so certificate and key
    // are both checked before they enter the configuration.
    if (certificate.isNull())
        throw TlsException(QStringLiteral("The TLS certificate could not be read"));
    if (key.isNull())
        throw TlsException(QStringLiteral("The TLS private key could not be read"));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({});
    config.setProtocol(QSsl::TlsV1_3OrLater);
    config.setLocalCertificateChain({certificate});
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    setKeyExchangeGroups(config);
    return config;
}

QString certificateSha256(const QByteArray& derBytes)
{
    return sha256Hex(derBytes);
}

QSslConfiguration unauthenticatedClientConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({});
    config.setProtocol(QSsl::TlsV1_3OrLater);
    // The certificate is proven by the signed hello, not by a chain.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    setKeyExchangeGroups(config);
    return config;
}

namespace {

// Qt reports TLS failures through the same enum as network ones. This picks out those that
// connectUnauthenticatedTls() throws as TlsException.
bool isTlsError(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::SslInternalError
           || error == QAbstractSocket::SslInvalidUserDataError;
}

} // namespace

// The host is taken by value because the coroutine frame must keep it across suspensions. `socket`
// owns the connection until the end, so a throw on the way aborts it.
QCoro::Task<SocketPtr> connectUnauthenticatedTls(QString host, int port, std::chrono::milliseconds timeout)
{
    using detail::SocketWait;
    using detail::SocketWaitFor;
    using detail::SocketWake;

    SocketPtr socket(new QSslSocket());
    // Tested before the cast to quint16, which would wrap 65616 to port 80.
    if (port <= 0 || port > 65535)
        throw SocketException(QStringLiteral("Invalid port %1").arg(port), QAbstractSocket::UnknownSocketError);
    socket->setSslConfiguration(unauthenticatedClientConfiguration());
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);

    auto deadline = std::chrono::steady_clock::now() + timeout;
    socket->connectToHost(host, quint16(port));
    // The socket's state decides, not the kind of wake. Once connectToHost() has been called, an
    // unconnected state means that the attempt has failed.
    while (socket->state() != QAbstractSocket::ConnectedState) {
        if (socket->state() == QAbstractSocket::UnconnectedState)
            throw SocketException::fromSocket(*socket);
        const SocketWake wake =
            co_await SocketWait(socket.get(), SocketWaitFor::connected, detail::remaining(deadline));
        if (wake == SocketWake::gone)
            throw SocketException(QStringLiteral("Connection closed"), QAbstractSocket::RemoteHostClosedError);
        // A connection made just as the time ran out still counts, so a timeout throws only when
        // the state confirms it.
        if (wake == SocketWake::timedOut && socket->state() != QAbstractSocket::ConnectedState)
            throw SocketException(QStringLiteral("Connection timed out"), QAbstractSocket::SocketTimeoutError);
    }
    // Turns off Nagle's algorithm so that small messages leave at once. It is set after
    // connecting, when there is a system socket to apply it to.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    // The handshake gets a window of its own: a peer that accepts TCP and then stalls must not
    // hold the caller.
    deadline = std::chrono::steady_clock::now() + timeout;
    socket->startClientEncryption();
    while (!socket->isEncrypted()) {
        // A failed handshake may also close the connection, so the TLS error is looked for first;
        // otherwise a refused handshake would surface as a plain socket error.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            if (isTlsError(socket->error()))
                throw TlsException(socket->errorString());
            throw SocketException::fromSocket(*socket);
        }
        // A TLS error can be set while TCP is still up. Without this test the loop could go on
        // waiting until the deadline.
        if (isTlsError(socket->error()))
            throw TlsException(socket->errorString());
        const SocketWake wake =
            co_await SocketWait(socket.get(), SocketWaitFor::encrypted, detail::remaining(deadline));
        if (wake == SocketWake::gone)
            throw SocketException(QStringLiteral("Connection closed"), QAbstractSocket::RemoteHostClosedError);
        if (wake == SocketWake::timedOut && !socket->isEncrypted())
            throw TimeoutException(QStringLiteral("TLS handshake timed out"));
    }
    co_return socket;
}

SocketException SocketException::fromSocket(const QAbstractSocket& socket)
{
    const QAbstractSocket::SocketError error = socket.error();
    // An unconnected socket with no specific error was simply closed, and its error text would not
    // say so.
    if (error == QAbstractSocket::UnknownSocketError && socket.state() == QAbstractSocket::UnconnectedState)
        return SocketException(QStringLiteral("Connection closed"), QAbstractSocket::RemoteHostClosedError);
    return SocketException(socket.errorString(), error);
}

} // namespace tandelo
