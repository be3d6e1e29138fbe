/*
 * Checks how remote paths are joined, led back to a parent and recognised as the app's own partial
 * uploads, and how a certificate's fingerprint is written. The path tests are string work on
 * accounts built only to carry a protocol and a root. The last test makes a throwaway certificate
 * with the openssl command line tool and compares that tool's digest with the code's own, so it
 * needs openssl on the search path.
 */
#include "data/nas/nas_connection.h"

#include "protocol/exceptions.h"

#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tandelo;

namespace {

// Building an account checks nothing, so SFTP on port 445 without a fingerprint is accepted here,
// though validateNasAccount would refuse it.
NasAccount account(NasProtocol protocol, const QString& root = {})
{
    return NasAccount(QStringLiteral("id"), QStringLiteral("n"), protocol, QStringLiteral("h"),
                      protocol == NasProtocol::webdav ? 443 : 445, QStringLiteral("u"), QStringLiteral("s"), root);
}

} // namespace

TEST(NasPaths, JoinAddsOneSlashAndRefusesBadNames)
{
    // Joining adds a missing slash and normalises nothing: "x" and "x/" both give "x/a", while
    // "/x//" keeps its double slash. An empty folder acts as the top, and "..." is an ordinary
    // name.
    const struct {
        const char* folder;
        QString name;
        const char* expected;
    } cases[] = {
        {"", QStringLiteral("a"), "/a"},        {"/", QStringLiteral("a"), "/a"},
        {"x", QStringLiteral("a"), "x/a"},      {"x/", QStringLiteral("a"), "x/a"},
        {"/x//", QStringLiteral("a"), "/x//a"}, {"./d", QStringLiteral("a b.txt"), "./d/a b.txt"},
        {"", QStringLiteral("..."), "/..."},    {"", QStringLiteral("é\u00a0ü"), "/é\u00a0ü"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nasJoin(QString::fromUtf8(c.folder), c.name), QString::fromUtf8(c.expected)) << c.folder;

    // An empty name, the two dot names, either kind of slash and control characters up to 0x1f are
    // refused, since the result would no longer name one entry of the folder.
    const QString bad[] = {QString(),
                           QStringLiteral("."),
                           QStringLiteral(".."),
                           QStringLiteral("a/b"),
                           QStringLiteral("a\\b"),
                           QStringLiteral("a\tb"),
                           QString(QChar(0)),
                           QStringLiteral("line\n"),
                           QString(QChar(0x1f))};
    for (const QString& name : bad) {
        // Caught by hand because the message is compared too, which EXPECT_THROW alone would not
        // do.
        try {
            nasJoin(QStringLiteral("/x"), name);
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const InvalidInputError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Invalid remote file name."));
        }
    }
    // DEL lies outside the refused control range, which ends at 0x1f.
    EXPECT_TRUE(validName(QStringLiteral("\u007f")));
}

TEST(NasPaths, JoinForStartsSftpPathsAtTheLoginFolder)
{
    // For SFTP an empty folder is the login folder, hence "./a", and differs from the absolute
    // "/". The other protocols tested here take an empty folder as the top.
    EXPECT_EQ(nasJoinFor(account(NasProtocol::sftp), QString(), QStringLiteral("a")), QStringLiteral("./a"));
    EXPECT_EQ(nasJoinFor(account(NasProtocol::sftp), QStringLiteral("/"), QStringLiteral("a")), QStringLiteral("/a"));
    EXPECT_EQ(nasJoinFor(account(NasProtocol::smb3), QString(), QStringLiteral("a")), QStringLiteral("/a"));
    EXPECT_EQ(nasJoinFor(account(NasProtocol::webdav), QString(), QStringLiteral("a")), QStringLiteral("/a"));
}

TEST(NasPaths, ParentOfAndUpByProtocol)
{
    // A bare name has an empty parent, but a child of the top keeps its slash, so "/a" gives "/"
    // and not "".
    EXPECT_EQ(parentOf(QStringLiteral("a")), QString());
    EXPECT_EQ(parentOf(QStringLiteral("/a")), QStringLiteral("/"));
    EXPECT_EQ(parentOf(QStringLiteral("/x/a")), QStringLiteral("/x"));
    EXPECT_EQ(parentOf(QStringLiteral("./a")), QStringLiteral("."));

    // An empty `up` stands for the start folder: with root "Media", "Media/Photos" leads to "" and
    // not to "Media". Slashes around the root make no difference, so "/Media/" gives the same. The
    // WebDAV root "dav" does not appear in the item paths and so is not cut from them.
    const struct {
        NasProtocol protocol;
        const char* root;
        const char* path;
        const char* up;
    } cases[] = {
        {NasProtocol::smb3, "Media", "Media/Photos", ""},
        {NasProtocol::smb3, "Media", "Media/Photos/2024", "Media/Photos"},
        {NasProtocol::smb3, "/Media/", "Media/Photos", ""},
        {NasProtocol::smb2, "", "a/b", "a"},
        {NasProtocol::smb2, "", "a", ""},
        {NasProtocol::sftp, "", "./a", ""},
        {NasProtocol::sftp, ".", "./d/a", "./d"},
        {NasProtocol::sftp, "/srv", "/srv/a", ""},
        {NasProtocol::sftp, "/srv", "/srv/a/b", "/srv/a"},
        {NasProtocol::sftp, "", "/a", ""},
        {NasProtocol::webdav, "", "/Photos", ""},
        {NasProtocol::webdav, "dav", "/Photos/2024", "/Photos"},
        {NasProtocol::webdav, "", "/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nasParent(account(c.protocol, QString::fromUtf8(c.root)), QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.up))
            << nasProtocolName(c.protocol).toStdString() << " " << c.root << " " << c.path;
}

TEST(NasPaths, OwnPartialNamesOnly)
{
    const QString id = newId();
    const QString partial = newPartialPath(QStringLiteral("/docs/report.txt"));
    EXPECT_TRUE(partial.startsWith(QStringLiteral("/docs/report.txt.tandelo-")));
    EXPECT_TRUE(isOwnPartial(partial));
    // Ids from newId may contain "-" and "_", so the check has to accept these inside the id.
    EXPECT_TRUE(isOwnPartial(QStringLiteral("a.tandelo-") + id + QStringLiteral(".part")));
    // Each path misses one part of the form: the marker, a non-empty id, an id free of slashes, or
    // ".part" at the very end. The one with a line break matters because "$" in a regular
    // expression also matches just before a final newline.
    const QString notOwn[] = {
        QStringLiteral("/docs/report.txt"),
        QStringLiteral("/docs/report.txt.part"),
        QStringLiteral("/docs/x.tandelo-.part"),
        QStringLiteral("/docs/x.tandelo-ab/cd.part"),
        QStringLiteral("/docs/x.tandelo-ab\\cd.part"),
        QStringLiteral("/docs/x.tandelo-abc.part/y"),
        QStringLiteral("/docs/x.tandelo-abc.part\n"),
        QStringLiteral("/docs/x.tandelo-abc.partial"),
    };
    for (const QString& path : notOwn) {
        EXPECT_FALSE(isOwnPartial(path)) << path.toStdString();
        try {
            checkOwnPartial(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const StateError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Only the app's own partial uploads are removed."));
        }
    }
    EXPECT_NO_THROW(checkOwnPartial(partial));
}

TEST(NasPaths, CertificateFingerprintMatchesOpenSsl)
{
    // The directory and the private key in it are deleted when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cert = dir.filePath(QStringLiteral("c.pem"));
    QProcess req;
    req.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    req.setStandardOutputFile(QProcess::nullDevice());
    // -nodes leaves the key unencrypted, so openssl does not wait for a passphrase.
    req.start(QStringLiteral("openssl"),
              {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
               QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
               QStringLiteral("-keyout"), dir.filePath(QStringLiteral("k.pem")), QStringLiteral("-out"), cert,
               QStringLiteral("-subj"), QStringLiteral("/CN=nas"), QStringLiteral("-days"), QStringLiteral("2")});
    ASSERT_TRUE(req.waitForFinished());
    ASSERT_EQ(req.exitCode(), 0);
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("x509"), QStringLiteral("-in"), cert, QStringLiteral("-noout"),
                   QStringLiteral("-fingerprint"), QStringLiteral("-sha256")});
    ASSERT_TRUE(openssl.waitForFinished());
    // "sha256 Fingerprint=AB:CD:..."
    const QString expected =
        QString::fromLatin1(openssl.readAllStandardOutput()).section(u'=', 1).trimmed().remove(u':').toLower();
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(cert);
    // Stops here when nothing was read, as first() needs a non-empty list.
    ASSERT_EQ(certificates.size(), 1);
    // 32 digest bytes make 64 hex digits; this also catches openssl output that was not parsed.
    EXPECT_EQ(expected.size(), 64);
    EXPECT_EQ(certificateFingerprint(certificates.first()), expected);
}
