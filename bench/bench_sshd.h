/*
 * Makes key pairs with ssh-keygen, writes an sshd configuration around them and runs sshd as a
 * child process that ends with its owning object. start() fills in the paths and the port that the
 * accessors hand out, so it has to return true before they are of use. The folder should be a
 * fresh one: ssh-keygen asks before it overwrites a key, and QFile::copy does not replace an
 * existing authorized_keys.
 */
#pragma once

// An sshd of the benchmark's own on a free loopback port, from a private configuration, that
// lets this user in with a key made for the run. Run as root (sshd).

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace tandelo::bench {

class PrivateSshd {
public:
    // Keys, configuration and pid file go into `folder`.
    explicit PrivateSshd(QString folder) : folder_(std::move(folder)) {}
    ~PrivateSshd()
    {
        if (process_.state() != QProcess::NotRunning) {
            // SIGTERM first, with three seconds to exit; only then SIGKILL, whose wait has no
            // limit.
            process_.terminate();
            if (!process_.waitForFinished(3000)) {
                process_.kill();
                process_.waitForFinished();
            }
        }
    }
    PrivateSshd(const PrivateSshd&) = delete;
    PrivateSshd& operator=(const PrivateSshd&) = delete;

    bool start()
    {
        QDir().mkpath(folder_);
        // sshd insists on its privilege separation folder.
        QDir().mkpath(QStringLiteral("/run/sshd"));
        hostKey_ = folder_ + QStringLiteral("/host_ed25519");
        key_ = folder_ + QStringLiteral("/client_ed25519");
        for (const QString& key : {hostKey_, key_})
            if (!quietly(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"),
                                                        QStringLiteral("ed25519"), QStringLiteral("-N"), QString(),
                                                        QStringLiteral("-f"), key}))
                return false;
        QFile::copy(key_ + QStringLiteral(".pub"), folder_ + QStringLiteral("/authorized_keys"));
        {
            // Port 0 lets the system choose a free port. The block ends before sshd starts because
            // the probe has to let go of the port for sshd to bind it.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port_ = probe.serverPort();
        }
        QFile config(folder_ + QStringLiteral("/sshd_config"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        // StrictModes is off because sshd would otherwise refuse authorized_keys below a folder
        // that others can write to, such as a temporary one. The first arg() fills %1; the one
        // with three strings fills %2 to %4 in a single pass, so a percent sign in the folder's
        // path is not taken for a place marker.
        config.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nAuthorizedKeysFile %3\n"
                                    "PidFile %4\nUsePAM no\nStrictModes no\nPasswordAuthentication no\n"
                                    "KbdInteractiveAuthentication no\nPermitRootLogin prohibit-password\n"
                                    "Subsystem sftp internal-sftp\nLogLevel ERROR\n")
                         .arg(port_)
                         .arg(hostKey_, folder_ + QStringLiteral("/authorized_keys"), folder_ + QStringLiteral("/pid"))
                         .toUtf8());
        config.close();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // It goes with the benchmark, however the benchmark ends.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -D keeps sshd in the foreground, so the child held by process_ is the server itself and
        // can be signalled; -e sends its log to the error channel forwarded above.
        process_.start(QStringLiteral("/usr/sbin/sshd"),
                       {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config.fileName()});
        if (!process_.waitForStarted())
            return false;
        // A started process is not yet listening, so connections are tried until one succeeds. A
        // refused one returns quickly, which makes this about 5 s (100 pauses of 50 ms) and at
        // most about 15 s if each attempt uses its 100 ms.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(port_));
            if (probe.waitForConnected(100))
                return true;
            if (process_.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    int port() const { return port_; }
    // The client's private key.
    const QString& keyPath() const { return key_; }
    // "SHA256:..." of the host key, as ssh-keygen prints it.
    QString fingerprint() const
    {
        QProcess p;
        p.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-l"), QStringLiteral("-f"), hostKey_ + ".pub"});
        p.waitForFinished(-1);
        // ssh-keygen prints the key's length, the fingerprint, then the comment, so field 1,
        // counted from 0, is the fingerprint.
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed().section(QLatin1Char(' '), 1, 1);
    }
    // The options of an ssh client that reaches it with the key and no host checks.
    QStringList clientOptions() const
    {
        // IdentitiesOnly keeps an agent's other keys from being offered. Neither port nor address
        // is included: the caller adds port() and the loopback address.
        return {QStringLiteral("-i"), key_, QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"),
                QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=/dev/null"), QStringLiteral("-o"),
                QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-o"), QStringLiteral("LogLevel=ERROR")};
    }

private:
    static bool quietly(const QString& program, const QStringList& args)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, args);
        // A program that cannot be started, runs over 60 s, crashes or exits with a code other
        // than 0 counts as failed.
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    QString folder_;
    QString hostKey_;
    QString key_;
    int port_ = 0;
    QProcess process_;
};

} // namespace tandelo::bench
