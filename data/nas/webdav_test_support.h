/*
 * Certificates come from the openssl command line as a pair of file paths, and each server's
 * static start() takes such a pair with a folder and credentials. It writes what the server needs
 * into that folder, launches the process, and hands the object out only after the server has shown
 * it is up: rclone by logging its address, Apache by accepting a connection and writing its pid
 * file. A failed start gives nullptr and a reason in *why, so why must point to a real string.
 * Tests then place files below root() and call adopt() before the server touches them. The object
 * owns the process, so the folder has to outlive it.
 */
#pragma once

// Real WebDAV servers for the tests: rclone's and Apache's mod_dav, each from a private
// configuration in a temporary folder, on a free loopback port, over HTTPS with a certificate
// made for the test.

#include "testing/async.h"
#include "testing/ports.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <pwd.h>
#include <unistd.h>

#if __has_include("testing/require.h")
#include "testing/require.h"
#define NAS_REQUIRE(condition, what) TANDELO_REQUIRE(condition, what)
#else
// The empty if branch with a trailing else lets a caller stream more text after the macro and
// keeps an else in the caller's code from binding to this if. GTEST_SKIP returns from the
// enclosing function, so use it only where a plain return is allowed, such as a test body.
#define NAS_REQUIRE(condition, what)                                                                                   \
    if (condition) {                                                                                                   \
    } else                                                                                                             \
        GTEST_SKIP() << "needs " << what
#endif

namespace tandelo::testing {

inline bool haveProgram(const QString& name)
{
    // findExecutable searches PATH, which for ordinary users often lacks /usr/sbin, where daemons
    // are installed; hence the second look there.
    return !QStandardPaths::findExecutable(name).isEmpty() || QFile::exists(QStringLiteral("/usr/sbin/") + name);
}

inline int runQuietly(const QString& program, const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // False covers both a program that could not be started and one still running after 60
    // seconds. In the second case the QProcess destructor kills it, so nothing is left behind. A
    // crash also ends as -1, which keeps it apart from real exit codes.
    if (!process.waitForFinished(60'000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A certificate and its key as PEM files, self-signed or signed by a test authority.
struct TestCertificate {
    QString certificate;
    QString key;

    // Self-signed, for 127.0.0.1 and localhost.
    static TestCertificate make(const QString& folder, const QString& name)
    {
        TestCertificate result{folder + u'/' + name + QStringLiteral(".crt"),
                               folder + u'/' + name + QStringLiteral(".key")};
        // -nodes leaves the key unencrypted, so a server can load it without asking for a
        // passphrase. The subjectAltName matters because clients check an IP address against that
        // list, not against the CN. The result holds paths only; the files exist only if openssl
        // succeeded.
        runQuietly(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), result.key, QStringLiteral("-out"), result.certificate,
                    QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-addext"),
                    QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        return result;
    }

    // Signed by `authority` (itself made with make()).
    static TestCertificate signedBy(const TestCertificate& authority, const QString& folder, const QString& name)
    {
        TestCertificate result{folder + u'/' + name + QStringLiteral(".crt"),
                               folder + u'/' + name + QStringLiteral(".key")};
        const QString request = folder + u'/' + name + QStringLiteral(".csr");
        const QString extensions = folder + u'/' + name + QStringLiteral(".ext");
        QFile ext(extensions);
        if (ext.open(QIODevice::WriteOnly))
            ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        // Closing flushes the extension file, which the second openssl run below reads by name.
        ext.close();
        // Signing takes two runs: this one makes the new key and a request, the next turns the
        // request into a certificate with the authority's key. The names travel in the extension
        // file because x509 -req does not copy extensions from a request by default.
        runQuietly(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                    QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                    result.key, QStringLiteral("-out"), request, QStringLiteral("-subj"),
                    QStringLiteral("/CN=") + name});
        runQuietly(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                    QStringLiteral("-CA"), authority.certificate, QStringLiteral("-CAkey"), authority.key,
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), result.certificate,
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), extensions});
        return result;
    }

    // What `openssl x509 -fingerprint -sha256` prints, as 64 lower-case hex digits.
    QString opensslFingerprint() const
    {
        QProcess process;
        process.start(QStringLiteral("openssl"),
                      {QStringLiteral("x509"), QStringLiteral("-in"), certificate, QStringLiteral("-noout"),
                       QStringLiteral("-fingerprint"), QStringLiteral("-sha256")});
        process.waitForFinished();
        // For example "sha256 Fingerprint=AB:0F:...\n" is cut after the equals sign, loses its
        // newline and colons, and becomes "ab0f...". If openssl fails, standard output is empty
        // and so is the result.
        return QString::fromLatin1(process.readAllStandardOutput()).section(u'=', 1).trimmed().remove(u':').toLower();
    }
};

// A port that was free a moment ago (for servers that cannot report the port they took).
inline int freeLoopbackPort(const QString& address = QStringLiteral("127.0.0.1"))
{
    QTcpServer server;
    // Port 0 lets the system choose. The listener closes on return, so nothing holds the number
    // afterwards, and a failed listen yields 0.
    server.listen(QHostAddress(address), 0);
    return server.serverPort();
}

// A WebDAV server process serving `root()` over HTTPS on 127.0.0.1:port().
class WebDavTestServer {
public:
    virtual ~WebDavTestServer() { stop(); }
    int port() const { return port_; }
    QString root() const { return root_; }
    QString error() const { return error_; }
    virtual QString dialect() const = 0;
    // Gives what the test wrote below root() to the server's own user.
    virtual void adopt() {}
    void stop()
    {
        // Asks politely first, so the server can shut down by itself, and kills it after five
        // seconds. The last wait collects a killed process before the object goes. Resetting the
        // pointer makes a second call, such as the destructor's after an explicit stop(), skip
        // this part.
        if (process_) {
            process_->terminate();
            if (!process_->waitForFinished(5'000))
                process_->kill();
            process_->waitForFinished(5'000);
            process_.reset();
        }
        stopDaemon();
    }

protected:
    // Runs on every stop(), even with no process. In the base destructor the derived part is
    // already gone, so that call reaches only this empty version; an override that must run needs
    // stop() called earlier, for instance from the derived destructor.
    virtual void stopDaemon() {}
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString root_;
    QString error_;
};

// `rclone serve webdav` of a local folder.
class RcloneWebDav final : public WebDavTestServer {
public:
    QString dialect() const override { return QStringLiteral("rclone"); }

    // nullptr (with the reason in *why) when rclone is missing or does not start.
    static std::unique_ptr<RcloneWebDav> start(const QString& folder, const TestCertificate& certificate,
                                               const QString& user, const QString& password, QString* why, int port = 0)
    {
        auto server = std::unique_ptr<RcloneWebDav>(new RcloneWebDav);
        if (!haveProgram(QStringLiteral("rclone"))) {
            *why = QStringLiteral("rclone (Debian package rclone)");
            return nullptr;
        }
        server->root_ = folder + QStringLiteral("/data");
        QDir().mkpath(server->root_);
        server->process_ = std::make_unique<QProcess>();
        server->process_->setProcessChannelMode(QProcess::MergedChannels);
        // With port 0 rclone picks a free port itself and the real one is read from its log, so
        // the log level must stay high enough to show the address. The config path inside the
        // folder keeps the user's own rclone settings out.
        server->process_->start(QStringLiteral("rclone"),
                                {QStringLiteral("serve"), QStringLiteral("webdav"), server->root_,
                                 QStringLiteral("--addr"), QStringLiteral("127.0.0.1:%1").arg(port),
                                 QStringLiteral("--cert"), certificate.certificate, QStringLiteral("--key"),
                                 certificate.key, QStringLiteral("--user"), user, QStringLiteral("--pass"), password,
                                 QStringLiteral("--config"), folder + QStringLiteral("/rclone.conf"),
                                 QStringLiteral("--log-level"), QStringLiteral("NOTICE"),
                                 // Files the tests write beside the server are seen at once.
                                 QStringLiteral("--dir-cache-time"), QStringLiteral("0s")});
        static const QRegularExpression started(QStringLiteral("https://127\\.0\\.0\\.1:(\\d+)/"));
        QByteArray log;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20'000 && server->process_->state() != QProcess::NotRunning) {
            // The blocking wait also updates the process state without a running event loop.
            // Output is gathered in log because the address may be split over several reads, and
            // the whole text becomes the reason on failure.
            server->process_->waitForReadyRead(200);
            log += server->process_->readAll();
            const QRegularExpressionMatch match = started.match(QString::fromUtf8(log));
            if (match.hasMatch()) {
                server->port_ = match.captured(1).toInt();
                return server;
            }
        }
        *why = QStringLiteral("rclone serving WebDAV: ") + QString::fromUtf8(log);
        return nullptr;
    }
};

// Apache httpd with mod_dav on 127.0.0.1, with a second address (127.0.0.2, redirectPort())
// whose requests are logged with their Authorization header, and /moved redirecting there.
class ApacheWebDav final : public WebDavTestServer {
public:
    QString dialect() const override { return QStringLiteral("apache"); }
    void adopt() override
    {
        // Only when started by root does Apache switch to www-data; otherwise it runs as the
        // test's user and can already reach the files.
        if (::geteuid() == 0)
            runQuietly(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("www-data:www-data"), root_});
    }
    int redirectPort() const { return redirectPort_; }
    // The access log: one line per request, "<local address>:<port> <request line> <status>
    // auth=<Authorization header>".
    QString accessLog() const
    {
        QFile file(base_ + QStringLiteral("/access.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static std::unique_ptr<ApacheWebDav> start(const QString& folder, const TestCertificate& certificate,
                                               const QString& user, const QString& password, QString* why)
    {
        const QString binary = QStringLiteral("/usr/sbin/apache2");
        if (!QFile::exists(binary)) {
            *why = QStringLiteral("Apache httpd (Debian package apache2)");
            return nullptr;
        }
        auto server = std::unique_ptr<ApacheWebDav>(new ApacheWebDav);
        server->base_ = folder + QStringLiteral("/apache");
        server->root_ = server->base_ + QStringLiteral("/dav");
        QDir().mkpath(server->root_);
        QDir().mkpath(server->base_ + QStringLiteral("/run"));
        // Apache drops root for a user of its own, which must reach the files.
        const bool root = ::geteuid() == 0;
        if (root) {
            const passwd* www = ::getpwnam("www-data");
            if (!www) {
                *why = QStringLiteral("the user www-data for Apache");
                return nullptr;
            }
            // Execute permission lets www-data pass through these folders to the ones below. The
            // data and run folders are handed over entirely, since Apache writes uploads and DAV
            // locks there after dropping root.
            for (const QString& dir : {folder, server->base_})
                QFile::setPermissions(dir, QFile::permissions(dir) | QFileDevice::ExeOther | QFileDevice::ReadOther);
            for (const QString& dir : {server->root_, server->base_ + QStringLiteral("/run")})
                [[maybe_unused]] int ignored = ::chown(QFile::encodeName(dir).constData(), www->pw_uid, www->pw_gid);
        }
        QFile users(server->base_ + QStringLiteral("/htpasswd"));
        users.open(QIODevice::WriteOnly);
        // This is the {SHA} form Apache's password files accept: the base64 of the raw 20-byte
        // digest, 28 characters, so no htpasswd tool is needed. The user name must not contain a
        // colon, which ends the name in this format.
        users.write(user.toUtf8() + ":{SHA}"
                    + QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toBase64() + "\n");
        users.close();
        QFile::setPermissions(users.fileName(), QFile::permissions(users.fileName()) | QFileDevice::ReadOther);
        QFile::setPermissions(certificate.key, QFile::permissions(certificate.key) | QFileDevice::ReadOther);

        // Each attempt takes new ports and rewrites the configuration. *why keeps the text of the
        // last failed attempt even if a later one succeeds, so callers must judge by the returned
        // pointer.
        for (int attempt = 0; attempt < 5; ++attempt) {
            // Kept bound until Apache takes it, so no test beside this one is handed it.
            server->reserved_ = std::make_unique<ReservedPort>();
            server->port_ = server->reserved_->port();
            // Unlike the main port, this one is not held until Apache binds it; if another process
            // gets it first, Apache exits and the next attempt chooses again.
            server->redirectPort_ = freeLoopbackPort(QStringLiteral("127.0.0.2"));
            const QString m = QStringLiteral("/usr/lib/apache2/modules/");
            QStringList modules = {
                QStringLiteral("mpm_event"),  QStringLiteral("authz_core"), QStringLiteral("authn_core"),
                QStringLiteral("authn_file"), QStringLiteral("auth_basic"), QStringLiteral("authz_user"),
                QStringLiteral("dav"),        QStringLiteral("dav_fs"),     QStringLiteral("ssl"),
                QStringLiteral("alias"),      QStringLiteral("dir"),        QStringLiteral("mime")};
            QString config;
            const QString b = server->base_;
            config += QStringLiteral("ServerRoot %1\nServerName 127.0.0.1\n").arg(b);
            config += QStringLiteral("Listen 127.0.0.1:%1\nListen 127.0.0.2:%2\n")
                          .arg(server->port_)
                          .arg(server->redirectPort_);
            config += QStringLiteral("PidFile %1/run/httpd.pid\nErrorLog %1/error.log\nMutex file:%1/run\n").arg(b);
            config += QStringLiteral("LogFormat \"%A:%p \\\"%r\\\" %>s auth=\\\"%{Authorization}i\\\"\" plain\n");
            config += QStringLiteral("CustomLog %1/access.log plain\n").arg(b);
            if (root)
                config += QStringLiteral("User www-data\nGroup www-data\n");
            // Modules must be loaded before the directives they provide, such as DavLockDB or
            // SSLEngine below. For "dav" the line reads "LoadModule dav_module
            // /usr/lib/apache2/modules/mod_dav.so".
            for (const QString& module : modules)
                config += QStringLiteral("LoadModule %1_module %2mod_%1.so\n").arg(module, m);
            config += QStringLiteral("TypesConfig /dev/null\nDavLockDB %1/run/davlock\n").arg(b);
            // Set outside any virtual host, so both listening addresses speak TLS with the same
            // certificate.
            config += QStringLiteral("SSLEngine on\nSSLCertificateFile %1\nSSLCertificateKeyFile %2\n")
                          .arg(certificate.certificate, certificate.key);
            config += QStringLiteral("DocumentRoot %1\n").arg(server->root_);
            // Redirect matches a path prefix and appends the rest, so /moved/a.txt leads to
            // /elsewhere/a.txt on the second address.
            config += QStringLiteral("Redirect 302 /moved https://127.0.0.2:%1/elsewhere\n").arg(server->redirectPort_);
            config += QStringLiteral("<Directory %1>\n  Dav On\n  AuthType Basic\n  AuthName dav\n"
                                     "  AuthUserFile %2/htpasswd\n  Require valid-user\n</Directory>\n")
                          .arg(server->root_, b);
            QFile file(b + QStringLiteral("/httpd.conf"));
            file.open(QIODevice::WriteOnly);
            file.write(config.toUtf8());
            file.close();
            // A pid file left by an earlier attempt would make the readiness check below pass too
            // early.
            QFile::remove(b + QStringLiteral("/run/httpd.pid"));
            server->process_ = std::make_unique<QProcess>();
            server->process_->setProcessChannelMode(QProcess::MergedChannels);
            // In the foreground, so the test owns the process and stops it.
            server->process_->start(binary, {QStringLiteral("-f"), file.fileName(), QStringLiteral("-DFOREGROUND")});
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 10'000 && server->process_->state() != QProcess::NotRunning) {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, quint16(server->port_));
                // Apache writes its pid file once it holds its ports.
                if (probe.waitForConnected(200) && QFile::exists(b + QStringLiteral("/run/httpd.pid")))
                    return server;
                // Doubles as the pause between probes and as the check for an early exit, which
                // ends the wait at once instead of after ten seconds.
                if (server->process_->waitForFinished(50))
                    break;
            }
            // Errors found before Apache opens its log go to the process output, later ones to
            // error.log, so the reason joins both.
            QFile errors(b + QStringLiteral("/error.log"));
            *why = QStringLiteral("Apache httpd with mod_dav: ") + QString::fromUtf8(server->process_->readAll())
                   + (errors.open(QIODevice::ReadOnly) ? QString::fromUtf8(errors.readAll()) : QString());
            server->process_->kill();
            server->process_->waitForFinished();
            server->process_.reset();
        }
        return nullptr;
    }

private:
    QString base_;
    int redirectPort_ = 0;
    std::unique_ptr<ReservedPort> reserved_;
};

} // namespace tandelo::testing
