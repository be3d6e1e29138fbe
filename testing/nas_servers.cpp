/*
 * Starts real sshd and smbd processes on loopback ports for tests and shuts them down again. Setup
 * steps return an error text, empty on success, and start() passes on the first failure it checks
 * for. Both start() methods make sure of the test user first, because folders are handed to that
 * user, then write a configuration into dir_, set port_ and logPath_, and end in launch().
 * Creating the user and changing owners needs root.
 */
#include "testing/nas_servers.h"

#include "testing/ports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tandelo::testing {

namespace {

QString writeText(const QString& path, const QByteArray& text, QFile::Permissions mode = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return QStringLiteral("cannot write ") + path;
    file.close();
    if (mode && !file.setPermissions(mode))
        return QStringLiteral("cannot set the mode of ") + path;
    return {};
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kernel completes a loopback connect as soon as the port is listening, so true does not mean
// the daemon has accepted yet. The daemon sees a connection that closes at once.
bool accepts(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// A folder the test user can reach and write (the temporary folders are private to root).
QString makeUserFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return QStringLiteral("cannot make ") + path;
    return runTool(QStringLiteral("chown"), {NasTestUser::name(), path});
}

constexpr QFile::Permissions kOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

// Blocks until the program ends. timeoutMs applies to the start and again to the finish, so 5000
// allows nearly 10 s, plus 1 s after a kill. Merging the channels puts the tool's own error
// message into the returned text.
QString runTool(const QString& program, const QStringList& arguments, const QByteArray& input, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return program + QStringLiteral(": cannot start");
    if (!input.isEmpty())
        process.write(input);
    // End of file lets tools that read standard input to its end, such as chpasswd, finish.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return program + QStringLiteral(": did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
    return {};
}

QString NasTestUser::name()
{
    return QStringLiteral("tandelo-nas");
}

QString NasTestUser::password()
{
    return QStringLiteral("Nas-test-pw-7");
}

QString NasTestUser::ensure()
{
    if (::geteuid() != 0)
        return QStringLiteral("root");
    if (!runTool(QStringLiteral("id"), {name()}).isEmpty()) {
        const QString error = runTool(QStringLiteral("useradd"),
                                      {QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"),
                                       QStringLiteral("/nonexistent"), QStringLiteral("--shell"),
                                       QStringLiteral("/usr/sbin/nologin"), name()});
        // Another test program may have made it meanwhile.
        if (!error.isEmpty() && !runTool(QStringLiteral("id"), {name()}).isEmpty())
            return error;
    }
    // Runs for an existing account too, so one left from an earlier run gets the expected
    // password. chpasswd reads name:password lines.
    return runTool(QStringLiteral("chpasswd"), {}, (name() + QLatin1Char(':') + password() + QLatin1Char('\n')).toUtf8());
}

quint16 freeLoopbackPort()
{
    // Kept for the rest of this test process, which is one test under ctest.
    static std::vector<std::unique_ptr<ReservedPort>> kept;
    kept.push_back(std::make_unique<ReservedPort>());
    return kept.back()->port();
}

TestDaemon::TestDaemon()
{
    // The test user has to pass through this folder to reach its home or share below it; kOpen is
    // mode 0755.
    QFile::setPermissions(dir_.path(), kOpen);
}

TestDaemon::~TestDaemon()
{
    stop();
}

QByteArray TestDaemon::log() const
{
    return readAll(logPath_);
}

bool TestDaemon::running() const
{
    return process_ && process_->state() == QProcess::Running;
}

// Does nothing before launch() or after an earlier stop(). The group gets 5 s to end on SIGTERM,
// then SIGKILL and up to 2 s more.
void TestDaemon::stop()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        const pid_t pid = static_cast<pid_t>(process_->processId());
        // The daemon leads a process group of its own (see launch): its per-connection
        // children go with it.
        ::kill(-pid, SIGTERM);
        if (!process_->waitForFinished(5000)) {
            ::kill(-pid, SIGKILL);
            process_->waitForFinished(2000);
        }
    }
    process_.reset();
    // Closed after the waits above, because end of file on this pipe would itself end smbd. The -1
    // keeps a second stop() from closing a number that has since been reused.
    for (int* fd : {&stdinRead_, &stdinWrite_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

// port_ must be set before, since it is polled here. process_ and both pipe ends are overwritten,
// so a second launch needs stop() first. After an error, stop() clears what is left.
QString TestDaemon::launch(const QString& program, const QStringList& arguments)
{
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardOutputFile(dir_.filePath(QStringLiteral("stdout.log")));
    // Its own process group, so that its per-connection children go with it; and it goes when
    // the test program dies, even by a crash.
    // smbd in the foreground ends at the first end of file on its standard input: it reads a
    // pipe of ours that stays open, silent, for as long as the daemon should run.
    int quiet[2] = {-1, -1};
    // O_CLOEXEC keeps both ends out of programs started from here, while the copy that dup2()
    // makes at 0 lacks the flag and survives into the daemon. If pipe2() fails, both ends stay -1
    // and the daemon keeps the input QProcess gave it.
    if (::pipe2(quiet, O_CLOEXEC) == 0) {
        stdinRead_ = quiet[0];
        stdinWrite_ = quiet[1];
    }
    const int input = stdinRead_;
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed, so
    // it captures a plain int. setsid() makes the group id equal to the pid, which kill(-pid) in
    // stop() relies on. The kernel sends the death signal when the thread that forked ends, so
    // that thread must outlive the daemon.
    process_->setChildProcessModifier([input] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (input >= 0)
            ::dup2(input, 0);
    });
    process_->start(program, arguments);
    if (!process_->waitForStarted(10000))
        return program + QStringLiteral(": cannot start");
    QElapsedTimer clock;
    clock.start();
    // Tried every 20 ms for up to 20 s, so that a caller can connect as soon as this returns an
    // empty string.
    while (!accepts(port_)) {
        if (process_->state() != QProcess::Running)
            return program + QStringLiteral(" ended: ") + QString::fromLocal8Bit(readAll(dir_.filePath("stdout.log")))
                + QString::fromLocal8Bit(log());
        if (clock.elapsed() > 20000)
            return program + QStringLiteral(" does not listen");
        QThread::msleep(20);
    }
    return {};
}

QString SshTestServer::home() const
{
    return dir_.filePath(QStringLiteral("home"));
}

QString SshTestServer::start()
{
    if (QString error = NasTestUser::ensure(); !error.isEmpty())
        return error;
    // sshd does not start without its privilege separation folder, which is /run/sshd on
    // Debian-like systems.
    QDir().mkpath(QStringLiteral("/run/sshd"));
    const QString keygen = QStringLiteral("ssh-keygen");
    const QString hostKey = dir_.filePath(QStringLiteral("host_ed25519"));
    const QString userKey = dir_.filePath(QStringLiteral("user_ed25519"));
    const QString strangerKey = dir_.filePath(QStringLiteral("stranger_ed25519"));
    // These are the server's host key, the key that goes into authorized_keys, and one that is
    // left out of it and so gets no login.
    for (const QString& key : {hostKey, userKey, strangerKey}) {
        if (QString error = runTool(keygen, {"-q", "-t", "ed25519", "-N", "", "-C", "test", "-f", key});
            !error.isEmpty())
            return error;
    }
    {
        QProcess process;
        process.start(keygen, {QStringLiteral("-l"), QStringLiteral("-f"), hostKey + QStringLiteral(".pub")});
        process.waitForFinished(10000);
        // "256 SHA256:... test (ED25519)"
        fingerprint_ = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' ')).value(1);
        // value(1) is empty when the output has fewer than two fields, so a failed ssh-keygen also
        // ends here.
        if (!fingerprint_.startsWith(QStringLiteral("SHA256:")))
            return QStringLiteral("no host key fingerprint");
    }
    userKey_ = readAll(userKey);
    strangerKey_ = readAll(strangerKey);
    const QString authorized = dir_.filePath(QStringLiteral("authorized_keys"));
    // kOpen without its execute bits is 0644. sshd reads this file with the test user's rights, so
    // others need read access.
    if (QString error = writeText(authorized, readAll(userKey + QStringLiteral(".pub")), kOpen & ~QFile::ExeUser
                                      & ~QFile::ExeOwner & ~QFile::ExeGroup & ~QFile::ExeOther);
        !error.isEmpty())
        return error;
    if (QString error = makeUserFolder(home()); !error.isEmpty())
        return error;

    port_ = freeLoopbackPort();
    logPath_ = dir_.filePath(QStringLiteral("sshd.log"));
    // The second arg() call fills %2 to %6 in one pass, so a % inside a path is not taken for a
    // mark. internal-sftp runs inside sshd, so sessions work although the account's shell is
    // nologin. StrictModes would refuse a key file below a world-writable folder such as /tmp.
    const QString config = QStringLiteral(
                               "Port %1\n"
                               "ListenAddress 127.0.0.1\n"
                               "HostKey %2\n"
                               "PidFile %3/sshd.pid\n"
                               "UsePAM no\n"
                               "PasswordAuthentication yes\n"
                               "KbdInteractiveAuthentication no\n"
                               "PubkeyAuthentication yes\n"
                               "AuthorizedKeysFile %4\n"
                               "StrictModes no\n"
                               "PermitRootLogin no\n"
                               "AllowUsers %5\n"
                               "LogLevel DEBUG3\n"
                               "MaxStartups 100\n"
                               "MaxSessions 100\n"
                               "Subsystem sftp internal-sftp -d %6\n"
                               "ForceCommand internal-sftp -d %6\n")
                               .arg(port_)
                               .arg(hostKey, dir_.path(), authorized, NasTestUser::name(), home());
    const QString configPath = dir_.filePath(QStringLiteral("sshd_config"));
    if (QString error = writeText(configPath, config.toUtf8()); !error.isEmpty())
        return error;
    // sshd wants an absolute path because it executes itself again. -D keeps it in the foreground,
    // as the process that process_ holds.
    return launch(QStringLiteral("/usr/sbin/sshd"),
                  {QStringLiteral("-D"), QStringLiteral("-f"), configPath, QStringLiteral("-E"), logPath_});
}

QString SmbTestServer::sharePath() const
{
    return dir_.filePath(QStringLiteral("share"));
}

QString SmbTestServer::start()
{
    if (QString error = NasTestUser::ensure(); !error.isEmpty())
        return error;
    if (QString error = makeUserFolder(sharePath()); !error.isEmpty())
        return error;
    // The configuration below points smbd at these folders, which keeps its databases apart from
    // the system's.
    for (const char* sub : {"private", "lock", "state", "cache", "run", "ncalrpc", "logs"})
        QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
    port_ = freeLoopbackPort();
    logPath_ = dir_.filePath(QStringLiteral("logs/log.smbd"));
    const QString d = dir_.path();
    // arg() replaces numbered marks alone, so %m stays for smbd to expand.
    QString config = QStringLiteral(
                         "[global]\n"
                         "server role = standalone server\n"
                         "smb ports = %1\n"
                         "interfaces = lo\n"
                         "bind interfaces only = yes\n"
                         "passdb backend = tdbsam:%2/private/passdb.tdb\n"
                         "private dir = %2/private\n"
                         "lock directory = %2/lock\n"
                         "state directory = %2/state\n"
                         "cache directory = %2/cache\n"
                         "pid directory = %2/run\n"
                         "ncalrpc dir = %2/ncalrpc\n"
                         "log file = %2/logs/log.%m\n"
                         "max log size = 0\n"
                         "log level = 2\n"
                         "load printers = no\n"
                         "printing = bsd\n"
                         "printcap name = /dev/null\n"
                         "disable spoolss = yes\n"
                         "disable netbios = yes\n"
                         "dns proxy = no\n"
                         "kernel oplocks = no\n"
                         "unix password sync = no\n")
                         .arg(port_)
                         .arg(d);
    // Encryption came with SMB 3, so the other kinds, capped at 2.1, cannot use it. With "bad
    // user" an unknown name becomes a guest, while a wrong password for a known name is still
    // refused.
    if (kind_ == Kind::encrypted)
        config += QStringLiteral("server min protocol = SMB3\n"
                                 "server smb encrypt = required\n"
                                 "map to guest = never\n"
                                 "restrict anonymous = 2\n");
    else
        config += QStringLiteral("server min protocol = SMB2_02\n"
                                 "server max protocol = SMB2_10\n"
                                 "server smb encrypt = off\n"
                                 "map to guest = bad user\n"
                                 "guest account = nobody\n");
    // A section header ends [global], so the global settings have to be in config by now.
    config += QStringLiteral("[%1]\npath = %2\nread only = no\nvalid users = %3\n")
                  .arg(share(), sharePath(), NasTestUser::name());
    if (kind_ == Kind::smb2Guest)
        config += QStringLiteral("[public]\npath = %1\nread only = yes\nguest ok = yes\n").arg(sharePath());
    const QString configPath = dir_.filePath(QStringLiteral("smb.conf"));
    if (QString error = writeText(configPath, config.toUtf8()); !error.isEmpty())
        return error;
    // With -s, smbpasswd reads the new password and its confirmation from standard input.
    const QByteArray twice = (NasTestUser::password() + QLatin1Char('\n') + NasTestUser::password() + QLatin1Char('\n')).toUtf8();
    // -a adds a Samba account for an existing Unix user, so ensure() must have run. -c selects the
    // passdb named in this configuration, so the file has to be written first.
    if (QString error = runTool(QStringLiteral("smbpasswd"), {QStringLiteral("-c"), configPath, QStringLiteral("-s"),
                                                              QStringLiteral("-a"), NasTestUser::name()},
                                twice);
        !error.isEmpty())
        return error;
    // --no-process-group keeps smbd in the group that launch() made and stop() signals, and
    // --foreground keeps it from detaching.
    return launch(QStringLiteral("/usr/sbin/smbd"),
                  {QStringLiteral("--foreground"), QStringLiteral("--no-process-group"), QStringLiteral("-s"),
                   configPath});
}

} // namespace tandelo::testing
