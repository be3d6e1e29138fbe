// 1 GiB down and up over SFTP (our connection beside OpenSSH's sftp client) and over SMB 3
// with encryption (ours beside smbclient's get and put), in one run against the same private
// sshd and smbd on 127.0.0.1. Needs root (the servers). Prints MB/s, the ratio to the tool and
// the peak memory that each of our transfers added to this process.
//
//   nas_bench [MiB]     (default 1024)

#include "data/nas/sftp_connection.h"
#include "data/nas/smb_connection.h"
#include "bench/bench_memory.h"
#include "testing/async.h"
#include "testing/nas_servers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>

using namespace tandelo;
using tandelo::testing::runTask;
using namespace tandelo::bench;

namespace {

// Feeds a local file to a connection's write in pieces of kMiB. Only one piece is read per call,
// so the source adds little to the memory measured during an upload.
class FileChunks : public NasChunks {
public:
    explicit FileChunks(const QString& path) : file_(path) { file_.open(QIODevice::ReadOnly); }
    QCoro::Task<std::optional<QByteArray>> next() override
    {
        QByteArray chunk = file_.read(kMiB);
        // An empty read means the end of the file, or that it could not be opened or read; either
        // way the stream ends here. A last piece shorter than kMiB is passed on as it is.
        if (chunk.isEmpty())
            co_return std::nullopt;
        co_return chunk;
    }

private:
    QFile file_;
};

// Pulls the remote file piece by piece and writes each to disk, as the tools do, so both sides pay
// for the local write. The ten-minute limit applies to each piece, not to the whole file.
qint64 download(NasConnection& connection, const QString& remote, const QString& local)
{
    QFile out(local);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    NasOperation operation;
    auto chunks = connection.read(remote, operation);
    qint64 total = 0;
    while (std::optional<QByteArray> chunk = runTask(chunks->next(), std::chrono::minutes(10))) {
        out.write(*chunk);
        total += chunk->size();
    }
    return total;
}

struct Result {
    double seconds = 0;
    qint64 peakKiB = 0;
};

// Measures how far work raises this process's memory above where it stood: 60000 KiB before and a
// peak of 68000 give 8000. The peak is reset just before the work so that earlier transfers do not
// count, and the time is taken before the status file is read.
Result timed(const std::function<void()>& work)
{
    const qint64 before = statusKiB("VmRSS:");
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    work();
    Result result;
    result.seconds = clock.nsecsElapsed() / 1e9;
    result.peakKiB = statusKiB("VmHWM:") - before;
    return result;
}

// Runs the external program with a limit of ten minutes. An error is printed and the time is still
// returned. The peak in this result belongs to this process, not to the tool, which is why
// report() prints only ours.
Result tool(const QString& program, const QStringList& arguments)
{
    return timed([&] {
        if (const QString error = tandelo::testing::runTool(program, arguments, {}, 600000); !error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });
}

// Speeds use decimal megabytes although the size is given in MiB: 1073741824 bytes in 2 seconds is
// 536.9 MB/s. A ratio above 1 means that our connection was faster.
void report(const char* what, qint64 size, const Result& ours, const Result& baseline)
{
    const double mine = size / ours.seconds / 1e6;
    const double theirs = size / baseline.seconds / 1e6;
    std::printf("%-14s ours %7.1f MB/s   tool %7.1f MB/s   ratio %.2f   our peak +%lld KiB\n", what, mine, theirs,
                mine / theirs, static_cast<long long>(ours.peakKiB));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 size = (argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024) * kMiB;
    tandelo::testing::SshTestServer ssh;
    tandelo::testing::SmbTestServer smb(tandelo::testing::SmbTestServer::Kind::encrypted);
    // Both servers are started while the list is built, before the first error is looked at.
    for (const QString& error : {ssh.start(), smb.start()}) {
        if (!error.isEmpty()) {
            std::fprintf(stderr, "cannot start the servers: %s\n", qPrintable(error));
            return 1;
        }
    }
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("source.bin"));
    const QString target = local.filePath(QStringLiteral("target.bin"));
    makeFile(source, size);
    const QString user = tandelo::testing::NasTestUser::name();
    const QString password = tandelo::testing::NasTestUser::password();
    for (const QString& remote : {ssh.home() + QStringLiteral("/big.bin"), smb.sharePath() + QStringLiteral("/big.bin")}) {
        QFile::copy(source, remote);
        // The copy is made by root, so it is handed to the user that both servers log in.
        tandelo::testing::runTool(QStringLiteral("chown"), {user, remote});
    }
    std::printf("%lld MiB over 127.0.0.1, best of 2 alternating rounds\n", static_cast<long long>(size / kMiB));

    // SFTP: OpenSSH's client with the same key.
    const QString key = local.filePath(QStringLiteral("key"));
    {
        // The block closes the file, so the whole key is on disk before sftp reads it. OpenSSH
        // refuses a private key that others may read, hence the owner-only permissions.
        QFile file(key);
        file.open(QIODevice::WriteOnly);
        file.write(ssh.userKey());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString batch = local.filePath(QStringLiteral("batch"));
    // Each call rewrites the batch file with one command and closes it before the tool starts.
    // BatchMode makes the client fail instead of waiting at a prompt, and /dev/null keeps the test
    // server's key out of the user's own list of hosts.
    auto sftp = [&](const QString& command) {
        QFile file(batch);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(command.toUtf8() + '\n');
        file.close();
        return tool(QStringLiteral("sftp"),
                    {QStringLiteral("-q"), QStringLiteral("-b"), batch, QStringLiteral("-i"), key, QStringLiteral("-P"),
                     QString::number(ssh.port()), QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"),
                     QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=/dev/null"), QStringLiteral("-o"),
                     QStringLiteral("BatchMode=yes"), user + QStringLiteral("@127.0.0.1")});
    };
    const NasAccount account(newId(), QStringLiteral("bench"), NasProtocol::sftp, QStringLiteral("127.0.0.1"), ssh.port(),
                             user, {}, {}, ssh.fingerprint());
    // Opened once, outside timed(), and used in both rounds. Our times therefore cover the
    // transfer, while a tool's time covers its whole run with start and login.
    auto sftpConnection = runTask(SftpConnection::open(account, std::nullopt, SshIdentities::read(ssh.userKey(), {})));

    SmbParameters parameters;
    parameters.host = QStringLiteral("127.0.0.1");
    parameters.port = smb.port();
    parameters.share = smb.share();
    parameters.username = user;
    parameters.password = password;
    parameters.smb3 = true;
    auto smbConnection = runTask(SmbConnection::open(parameters), std::chrono::minutes(1));
    // The tool is made to encrypt as well, so both sides carry the same kind of load.
    auto smbclient = [&](const QString& command) {
        return tool(QStringLiteral("smbclient"),
                    {QStringLiteral("//127.0.0.1/") + smb.share(), QStringLiteral("-p"), QString::number(smb.port()),
                     QStringLiteral("-U"), user + QLatin1Char('%') + password, QStringLiteral("-m"), QStringLiteral("SMB3"),
                     QStringLiteral("--client-protection=encrypt"), QStringLiteral("-c"), command});
    };

    // Keeps the whole result of the faster round, so the peak reported is the one from that round
    // and not the highest of both.
    auto best = [](Result a, const Result& b) { return b.seconds < a.seconds ? b : a; };
    Result sd, sdT, su, suT, md, mdT, mu, muT;
    // A start value of 1e9 seconds lets the first real round win.
    sd.seconds = sdT.seconds = su.seconds = suT.seconds = md.seconds = mdT.seconds = mu.seconds = muT.seconds = 1e9;
    for (int round = 0; round < 2; ++round) {
        // Tool and our connection take turns in each round, so a change in the machine's load
        // touches both. Downloads share one target, which is truncated each time; uploads go to
        // separate names.
        sdT = best(sdT, sftp(QStringLiteral("get big.bin ") + target));
        sd = best(sd, timed([&] { download(*sftpConnection, QStringLiteral("big.bin"), target); }));
        suT = best(suT, sftp(QStringLiteral("put ") + source + QStringLiteral(" up-tool.bin")));
        // A FileChunks can be read through only once, so each upload builds its own.
        su = best(su, timed([&] {
                      FileChunks chunks(source);
                      runTask(sftpConnection->write(QStringLiteral("up-ours.bin"), chunks, size), std::chrono::minutes(10));
                  }));
        mdT = best(mdT, smbclient(QStringLiteral("get big.bin ") + target));
        md = best(md, timed([&] { download(*smbConnection, QStringLiteral("/big.bin"), target); }));
        muT = best(muT, smbclient(QStringLiteral("put ") + source + QStringLiteral(" up-tool.bin")));
        mu = best(mu, timed([&] {
                      FileChunks chunks(source);
                      runTask(smbConnection->write(QStringLiteral("/up-ours.bin"), chunks, size), std::chrono::minutes(10));
                  }));
    }
    report("SFTP download", size, sd, sdT);
    report("SFTP upload", size, su, suT);
    report("SMB3 download", size, md, mdT);
    report("SMB3 upload", size, mu, muT);
    // Takes the largest of the four peaks kept by best().
    std::printf("largest peak that one of our transfers added: %lld KiB\n",
                static_cast<long long>(std::max({sd.peakKiB, su.peakKiB, md.peakKiB, mu.peakKiB})));
    // Closed while the servers still run; those were declared earlier and are destroyed when main
    // returns.
    sftpConnection->close();
    smbConnection->close();
    return 0;
}
