#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tandelo::testing {

// The Unix account that the test file servers log in: made once (root only), with the test
// password set on every start. It owns the servers' data folders.
struct NasTestUser {
    static QString name();
    static QString password();
    // Makes the account when it is missing and sets its password; an error text or "".
    static QString ensure();
};

// A TCP port on 127.0.0.1 kept for this test process (see ReservedPort in testing/ports.h):
// free for a daemon of the test to bind, refused until one listens, and handed to nobody else.
quint16 freeLoopbackPort();

// One daemon started by a test from a private configuration, stopped (by its own pid) when
// the object goes. Every server lives in its own temporary folder.
class TestDaemon {
public:
    TestDaemon();
    virtual ~TestDaemon();
    TestDaemon(const TestDaemon&) = delete;
    TestDaemon& operator=(const TestDaemon&) = delete;

    quint16 port() const { return port_; }
    QString dir() const { return dir_.path(); }
    // The daemon's log file (verbose), read by tests that check what a client tried.
    QString logPath() const { return logPath_; }
    QByteArray log() const;
    bool running() const;
    void stop();

protected:
    // Starts `program` and waits until it accepts connections on the port; "" or the error.
    QString launch(const QString& program, const QStringList& arguments);

    QTemporaryDir dir_;
    quint16 port_ = 0;
    QString logPath_;
    std::unique_ptr<QProcess> process_;
    int stdinRead_ = -1;
    int stdinWrite_ = -1;
};

// sshd on 127.0.0.1 with an ed25519 host key and the test user, who may log in with the
// password or with a key of its own; sftp runs in the daemon (internal-sftp) and starts in
// `home()`. Needs root (sshd's privilege separation, /run/sshd).
class SshTestServer : public TestDaemon {
public:
    QString start();
    // The host key in OpenSSH's "SHA256:" form, as ssh-keygen prints it.
    QString fingerprint() const { return fingerprint_; }
    // The user's private key (OpenSSH PEM text) that the server accepts, and one it does not.
    QByteArray userKey() const { return userKey_; }
    QByteArray strangerKey() const { return strangerKey_; }
    // The sftp start folder (the login folder), owned by the test user.
    QString home() const;

private:
    QString fingerprint_;
    QByteArray userKey_;
    QByteArray strangerKey_;
};

// smbd on 127.0.0.1 with a private configuration and state (tdbsam), serving the share
// "data" (the folder `sharePath()`, owned by the test user) to the test user.
class SmbTestServer : public TestDaemon {
public:
    enum class Kind {
        // SMB 3 only, encryption required, no guest access of any kind.
        encrypted,
        // At most SMB 2.1, no encryption, unknown users mapped to the guest.
        smb2Guest,
    };
    explicit SmbTestServer(Kind kind) : kind_(kind) {}
    QString start();
    QString share() const { return QStringLiteral("data"); }
    QString sharePath() const;

private:
    Kind kind_;
};

// Runs a program to its end; its output on failure, "" on success.
QString runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                int timeoutMs = 30000);

} // namespace tandelo::testing
