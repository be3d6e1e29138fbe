/*
 * The constructor does the setup in a fixed order: it makes the certificates in a temporary
 * folder, starts the Python process with them, and reads the listeners' ports from the first line
 * the process prints. settings() then hands the resulting addresses, the client ids and the test
 * authority to the service under test, so both sides agree on them. Later exchanges with the
 * process go through control(), on which log(), faults(), seed() and sessions() are thin calls.
 * The destructor ends the process before the temporary folder is removed.
 */
#pragma once

// Runs the cloud drives' stand-in (testing/cloud_standin/standin.py) for one test: a fresh test
// certificate authority and server certificate, one HTTPS listener per host kind, and the
// control listener for faults, seeds and the request log.

#include "data/cloud/cloud_service.h"
#include "testing/ports.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tandelo::testing {

inline const QString python = QStringLiteral("/usr/bin/python3");
// The macro must expand to a string literal, because QStringLiteral takes nothing else.
inline const QString standinDir = QStringLiteral(TANDELO_CLOUD_STANDIN_DIR);

class CloudStandin {
public:
    // These ids reach the process on its command line and the service through settings(), so a
    // change here applies to both sides.
    static inline const QString googleClient = QStringLiteral("123456789012-abcdefghijklmnopqrstuvwxyz012345.apps.test");
    static inline const QString googleSecret = QStringLiteral("TEST-SECRET-abcdefghijklmnopqrstuvwx");
    static inline const QString onedriveClient = QStringLiteral("0b8a4c6e-1f2d-4a3b-9c8d-7e6f5a4b3c2d");
    static inline const QString dropboxClient = QStringLiteral("a1b2c3d4e5f6g7h");

    CloudStandin() : redirectPort_(reserved_.port())
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        // With -nodes the keys have no passphrase, so openssl does not stop to ask for one.
        run(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                                        "-keyout", path("ca.key"), "-out", path("ca.pem"), "-days", "2", "-subj",
                                        "/CN=Tandelo test authority", "-addext", "basicConstraints=critical,CA:TRUE",
                                        "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
        run(QStringLiteral("openssl"), {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                                        path("server.key"), "-out", path("server.csr"), "-subj", "/CN=127.0.0.1"});
        QFile ext(path("ext.cnf"));
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        // Closing writes the buffered text out before the next openssl call reads the file.
        ext.close();
        run(QStringLiteral("openssl"), {"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey",
                                        path("ca.key"), "-CAcreateserial", "-out", path("server.pem"), "-days", "2",
                                        "-extfile", path("ext.cnf")});
        process_.setProgram(python);
        process_.setArguments({standinDir + QStringLiteral("/standin.py"), "--cert", path("server.pem"), "--key",
                               path("server.key"), "--redirect", redirectUri(), "--client", "google=" + googleClient,
                               "--client", "onedrive=" + onedriveClient, "--client", "dropbox=" + dropboxClient,
                               "--google-secret", googleSecret, "--store", path("store")});
        // Error output goes straight to the test's own, which keeps it apart from the JSON line
        // read below.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        // A throw here skips this class's destructor, but the members already built are still
        // destroyed, and ~QProcess kills a running process.
        if (!process_.waitForStarted(10'000) || !process_.waitForReadyRead(20'000))
            throw std::runtime_error("the cloud stand-in did not start");
        const auto ports = nlohmann::json::parse(process_.readLine().toStdString());
        for (auto host : allCloudHosts)
            hosts_[host] = QUrl(QStringLiteral("https://127.0.0.1:%1")
                                    .arg(ports.at("hosts").at(cloudHostName(host).toStdString()).get<int>()));
        controlPort_ = quint16(ports.at("control").get<int>());
        const auto ca = QSslCertificate::fromPath(path("ca.pem"));
        authority_ = ca.value(0);
    }

    ~CloudStandin()
    {
        // Closing the write channel gives the process end of file on its standard input. If it is
        // still running after five seconds it is killed, and the second wait collects it.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QString redirectUri() const { return QStringLiteral("http://localhost:%1").arg(redirectPort_); }
    quint16 redirectPort() const { return redirectPort_; }
    QString caPath() const { return path("ca.pem"); }
    QUrl host(CloudHost kind) const { return hosts_.at(kind); }

    CloudSettings settings() const
    {
        CloudSettings s;
        s.clientIds = {{CloudProvider::google, googleClient},
                       {CloudProvider::onedrive, onedriveClient},
                       {CloudProvider::dropbox, dropboxClient}};
        s.googleClientSecret = googleSecret;
        s.hosts = hosts_;
        s.authorities = {authority_};
        s.redirectPort = redirectPort_;
        return s;
    }

    // POSTs a JSON body to the control listener and returns its JSON answer.
    nlohmann::json control(const QString& path, const nlohmann::json& body = nlohmann::json::object()) const
    {
        // The waitFor calls block and need no event loop, so this also works from plain test code.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, controlPort_);
        if (!socket.waitForConnected(5000))
            throw std::runtime_error("control listener unreachable");
        const QByteArray payload = QByteArray::fromStdString(body.dump());
        // Content-Length counts the encoded bytes of the payload. "Connection: close" asks the
        // listener to hang up after its answer, which is how the loop below learns that the answer
        // is complete.
        socket.write("POST " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(payload.size()) + "\r\n\r\n" + payload);
        QByteArray answer;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10'000))
            answer += socket.readAll();
        // Bytes that came in together with the close are still buffered once the loop ends.
        answer += socket.readAll();
        const qsizetype split = answer.indexOf("\r\n\r\n");
        if (split < 0)
            throw std::runtime_error("control listener gave no answer");
        // Skips the four bytes of the blank line: after "HTTP/1.1 200 OK" with no headers, split
        // is 15 and the body starts at 19.
        return nlohmann::json::parse(answer.mid(split + 4).toStdString());
    }

    nlohmann::json log() const { return control(QStringLiteral("/log")); }
    // Logged requests to one host kind whose path starts with `prefix`.
    std::vector<nlohmann::json> requests(CloudHost kind, const std::string& prefix = "/") const
    {
        std::vector<nlohmann::json> out;
        // Fetches the log anew on each call. rfind from position 0 matches only at the start, so
        // "/token" finds "/token?a=1" but not "/oauth2/token".
        for (const auto& r : log())
            if (r.at("host") == cloudHostName(kind).toStdString() && r.at("path").get<std::string>().rfind(prefix, 0) == 0)
                out.push_back(r);
        return out;
    }
    void faults(const nlohmann::json& settings) const { control(QStringLiteral("/faults"), settings); }
    nlohmann::json seed(const nlohmann::json& request) const { return control(QStringLiteral("/seed"), request); }
    // The upload sessions still open: [{"provider", "held", "total"}].
    nlohmann::json sessions() const { return control(QStringLiteral("/sessions")); }
    // The folder where the stand-in keeps file contents and open sessions.
    QString storePath() const { return path("store"); }

private:
    // Only builds the name and creates nothing.
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    static void run(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        // Merged channels put openssl's error text into the exception message below.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(20'000) || p.exitCode() != 0)
            throw std::runtime_error(("failed: " + program + " " + arguments.join(' ') + "\n" + p.readAll()).toStdString());
    }

    // Must stay above redirectPort_: members are initialised in declaration order, and the
    // constructor reads the port from this one.
    ReservedPort reserved_;
    QTemporaryDir dir_;
    quint16 redirectPort_;
    // Declared after dir_, so it is destroyed first and the folder outlives the process that uses
    // it.
    QProcess process_;
    std::map<CloudHost, QUrl> hosts_;
    quint16 controlPort_ = 0;
    QSslCertificate authority_;
};

} // namespace tandelo::testing
