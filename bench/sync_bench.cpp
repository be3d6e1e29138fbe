// Folder sync of 10,000 files in 200 folders (1 GiB) from a local folder to another local folder
// and to SFTP (a private sshd), first run and unchanged second run, beside rsync -a (locally, and
// over ssh to the same sshd) in the same run. Prints throughputs, their ratios, the unchanged
// run's hashing speed and the peak memory of the runs. Run as root (sshd, which lets root in
// with a shell, as rsync needs); uses a disk-backed folder (/var/tmp by default, or the first
// argument).
//
//   sync_bench [folder] [--local-only | --remote-only]

#include "bench/bench_memory.h"
#include "bench/bench_sshd.h"
#include "data/nas/nas_service.h"
#include "data/sync/sync_service.h"
#include "net/secret_store.h"
#include "testing/async.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

using namespace tandelo;

namespace {

// Times a folder sync service beside rsync on one generated tree, first into local folders and
// then over SSH to a private server. main writes the tree once with makeTree and bases its rates
// on the byte count returned. For each target it runs rsync and the service into new folders, then
// both again with nothing changed, so the first runs must have filled the targets before the
// second ones mean anything. syncOnce and timedTool stop their clocks before they flush the disk,
// and end the program when a run fails.
constexpr int kFolders = 200;
constexpr int kPerFolder = 50;
constexpr qint64 kTotal = qint64(1) << 30;

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // The file reads like "0.52 0.58 0.59 1/389 1234"; fields 0 to 2 are the averages over 1, 5
    // and 15 minutes.
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

bool runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, arguments);
    // The -1 waits without a limit. A program that cannot be started, crashes or returns a nonzero
    // code counts as failed.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", qPrintable(program), p.exitCode());
        return false;
    }
    return true;
}

QString output(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // The result is not checked: if the program fails, the caller gets whatever it printed,
    // perhaps an empty string. That is enough for the heading line, its one use.
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The tree: sizes spread around the mean, contents cut from one random block at varying
// offsets, so no two files are alike.
qint64 makeTree(const QString& root)
{
    // The fixed seed makes the same sizes and contents on each run with the same standard library,
    // so results can be compared.
    std::mt19937_64 random(7);
    QByteArray block(4 << 20, Qt::Uninitialized);
    auto* words = reinterpret_cast<quint64*>(block.data());
    for (qsizetype i = 0; i < block.size() / 8; ++i)
        words[i] = random();
    const qint64 mean = kTotal / (kFolders * kPerFolder);
    // With 1,073,741,824 bytes over 10,000 files the mean is 107,374, so sizes run from 53,687 to
    // 161,061 bytes.
    std::uniform_int_distribution<qint64> size(mean / 2, mean + mean / 2);
    qint64 total = 0;
    for (int d = 0; d < kFolders; ++d) {
        const QString folder = root + QStringLiteral("/folder-%1").arg(d, 3, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        for (int i = 0; i < kPerFolder; ++i) {
            qint64 n = size(random);
            // The last file takes what is missing from kTotal. If the others already add up to
            // more, it gets one byte, which is why the real sum is returned instead of the
            // constant.
            if (d == kFolders - 1 && i == kPerFolder - 1)
                n = std::max<qint64>(1, kTotal - total);
            QFile file(folder + QStringLiteral("/file-%1.bin").arg(i, 2, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
            // The offset stays below 2 MiB and a piece is at most 2 MiB, so a read never passes
            // the end of the 4 MiB block. Pieces are needed because the last file can be larger
            // than 2 MiB.
            const qint64 offset = qint64(random() % quint64(block.size() - (2 << 20)));
            for (qint64 done = 0; done < n;) {
                const qint64 piece = std::min<qint64>(n - done, 2 << 20);
                file.write(block.constData() + offset, piece);
                done += piece;
            }
            total += n;
        }
    }
    ::sync();
    return total;
}

struct Timed {
    double seconds = 0;
    // Processor time of the thread that runs the event loop (this one) during the run.
    double loopSeconds = 0;
    qint64 peakKiB = 0;
    // Holds empty values until syncOnce assigns the result of the run.
    SyncHistoryEntry entry{QString(), QDateTime(), QString(), 0, 0, QString()};
};

// Adds user and system time of the calling thread alone. The value counts from the thread's start,
// so only the difference of two calls is useful.
double threadSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Timed syncOnce(SyncService& service, const SyncProfile& profile)
{
    // Must come before the run: the kernel's high-water mark would otherwise still hold the peak
    // of an earlier run.
    bench::resetPeak();
    SyncRun run;
    QElapsedTimer clock;
    clock.start();
    const double loopBefore = threadSeconds();
    Timed t;
    t.entry = testing::runTask(service.run(profile, run), std::chrono::hours(2));
    // Both times and the peak are taken before the flush below, so writing back dirty pages is not
    // charged to this run. The flush then keeps that work out of the next timed run.
    t.seconds = clock.nsecsElapsed() / 1e9;
    t.loopSeconds = threadSeconds() - loopBefore;
    t.peakKiB = bench::statusKiB("VmHWM:");
    ::sync();
    // A partial run would give a meaningless throughput, so anything but "completed" ends the
    // benchmark.
    if (t.entry.status() != QLatin1String("completed"))
        qFatal("the sync run ended %s: %s", qPrintable(t.entry.status()), qPrintable(t.entry.message()));
    return t;
}

double timedTool(const QString& program, const QStringList& arguments)
{
    QElapsedTimer clock;
    clock.start();
    if (!runQuietly(program, arguments))
        qFatal("%s failed", qPrintable(program));
    // Read before the flush, as in syncOnce, so that rsync and the service are timed by the same
    // rule.
    const double seconds = clock.nsecsElapsed() / 1e9;
    ::sync();
    return seconds;
}

// The caller chooses the byte count, which need not be what was copied: an unchanged run passes
// the bytes it hashed, or for rsync the size of the tree.
void line(const char* what, double seconds, qint64 bytes)
{
    std::printf("  %-34s %7.2f s  %7.1f MiB/s\n", what, seconds, bytes / seconds / bench::kMiB);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering shows each result as soon as it is printed, even into a pipe, and keeps it if
    // qFatal aborts later.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments().mid(1);
    const bool localOnly = args.contains(QStringLiteral("--local-only"));
    const bool remoteOnly = args.contains(QStringLiteral("--remote-only"));
    // Arguments that do not begin with a dash are folders; the first one is used and further ones
    // are ignored.
    const QStringList folders = args.filter(QRegularExpression(QStringLiteral("^[^-]")));
    const QString base = folders.isEmpty() ? QStringLiteral("/var/tmp") : folders.first();
    // mkdtemp overwrites the six X characters in this array, so the final path can be read only
    // after the call.
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("/tandelo-sync-bench-XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        qFatal("cannot make a folder in %s", qPrintable(base));
    const QString root = QFile::decodeName(pattern);
    const QString source = root + QStringLiteral("/source");
    std::printf("sync_bench: %d cores, load %s, folder %s (%s)\n", QThread::idealThreadCount(),
                qPrintable(loadAverage()), qPrintable(root),
                qPrintable(output(QStringLiteral("stat"), {QStringLiteral("-f"), QStringLiteral("-c"), "%T", root})));
    const qint64 bytes = makeTree(source);
    const qint64 files = kFolders * kPerFolder;
    std::printf("tree: %lld files in %d folders, %.2f GiB\n", files, kFolders, bytes / double(1 << 30));

    bench::PrivateSshd sshd(root + QStringLiteral("/sshd"));
    if (!sshd.start())
        qFatal("the private sshd did not start (run as root, openssh-server installed)");

    SyncEnvironment environment;
    // The lambda holds its own copy of root and lies beside the NAS temporary folder set below,
    // which is inside the same private folder.
    environment.privateFolders = [root] { return QStringList{root + QStringLiteral("/private")}; };
    NasService::Options nasOptions;
    nasOptions.temporaryFolder = root + QStringLiteral("/private/nas");
    auto nas = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), nasOptions);
    QFile key(sshd.keyPath());
    key.open(QIODevice::ReadOnly);
    // The account carries the server's port and fingerprint, and the text of the key file is
    // handed over with it. The SFTP profile later refers to the saved account by its id.
    const NasAccount account = testing::runTask(
        nas->save(NasAccount(newId(), QStringLiteral("bench"), NasProtocol::sftp, QStringLiteral("127.0.0.1"),
                             sshd.port(), QStringLiteral("root"), {}, {}, sshd.fingerprint()),
                  std::nullopt, QString::fromUtf8(key.readAll())));
    environment.nas = nas;
    SyncService service(environment, root + QStringLiteral("/prefs/preferences.json"));

    // Local to local.
    if (!remoteOnly) {
        const QString oursLocal = root + QStringLiteral("/local-ours");
        const QString rsyncLocal = root + QStringLiteral("/local-rsync");
        QDir().mkpath(oursLocal);
        const SyncProfile local(QStringLiteral("local"), QStringLiteral("local"), SyncEndpoint(SyncKind::local, source),
                                SyncEndpoint(SyncKind::local, oursLocal));
        // The slash after the source makes rsync copy the folder's contents and not the folder
        // itself, so both targets get the same layout.
        const double rsyncFirst =
            timedTool(QStringLiteral("rsync"), {QStringLiteral("-a"), source + "/", rsyncLocal + "/"});
        const Timed first = syncOnce(service, local);
        const double rsyncSecond =
            timedTool(QStringLiteral("rsync"), {QStringLiteral("-a"), source + "/", rsyncLocal + "/"});
        const Timed second = syncOnce(service, local);
        // Proves that the two runs measured what their labels say: all 10,000 files copied, then
        // none.
        if (first.entry.copied() != files || second.entry.copied() != 0)
            qFatal("unexpected copies: %d then %d", first.entry.copied(), second.entry.copied());
        std::printf("local to local:\n");
        line("rsync -a, first run", rsyncFirst, bytes);
        line("sync, first run", first.seconds, bytes);
        // Both sides moved the same bytes, so the throughput ratio is the inverse ratio of the
        // times: rsync in 4 s and sync in 5 s give 0.80.
        std::printf("  first run throughput, sync/rsync: %.2f (target >= 0.8)\n", rsyncFirst / first.seconds);
        line("rsync -a, unchanged", rsyncSecond, bytes);
        // Doubled because the source and the target are both read. The rsync line above has no
        // such work in it, since rsync -a skips files whose size and time match.
        line("sync, unchanged (hashes both sides)", second.seconds, 2 * bytes);
        // Uses decimal gigabytes: twice 1 GiB is about 2.15 GB, so 2 s would print about 1.07
        // GB/s.
        std::printf("  unchanged run hashing: %.2f GB/s over %.2f GB (target >= 1)\n", 2 * bytes / second.seconds / 1e9,
                    2 * bytes / 1e9);
        std::printf("  peak memory: first %.1f MiB, unchanged %.1f MiB (target < 128)\n", first.peakKiB / 1024.0,
                    second.peakKiB / 1024.0);
    }
    if (localOnly) {
        QDir(root).removeRecursively();
        return 0;
    }

    // Local to SFTP.
    const QString oursRemote = root + QStringLiteral("/sftp-ours");
    const QString rsyncRemote = root + QStringLiteral("/sftp-rsync");
    QDir().mkpath(oursRemote);
    const SyncProfile remote(QStringLiteral("sftp"), QStringLiteral("sftp"), SyncEndpoint(SyncKind::local, source),
                             SyncEndpoint(SyncKind::nas, oursRemote, account.id()));
    // rsync takes the remote shell as one string and splits it at spaces itself, so the port and
    // the client options are joined here.
    const QString sshCommand =
        (QStringList{QStringLiteral("ssh"), QStringLiteral("-p"), QString::number(sshd.port())} + sshd.clientOptions())
            .join(QLatin1Char(' '));
    const QStringList overSsh{QStringLiteral("-a"), QStringLiteral("-e"), sshCommand, source + "/",
                              QStringLiteral("root@127.0.0.1:") + rsyncRemote + "/"};
    const double rsyncSshFirst = timedTool(QStringLiteral("rsync"), overSsh);
    const Timed sftpFirst = syncOnce(service, remote);
    const double rsyncSshSecond = timedTool(QStringLiteral("rsync"), overSsh);
    const Timed sftpSecond = syncOnce(service, remote);
    if (sftpFirst.entry.copied() != files || sftpSecond.entry.copied() != 0)
        qFatal("unexpected copies over SFTP: %d then %d", sftpFirst.entry.copied(), sftpSecond.entry.copied());
    std::printf("local to SFTP (same sshd):\n");
    line("rsync -a over ssh, first run", rsyncSshFirst, bytes);
    line("sync, first run", sftpFirst.seconds, bytes);
    std::printf("  first run throughput, sync/rsync: %.2f (target >= 0.8)\n", rsyncSshFirst / sftpFirst.seconds);
    // A processor time close to the whole duration would mean that the event loop thread is the
    // bottleneck.
    std::printf("  event loop busy during the first run: %.2f s of %.2f s\n", sftpFirst.loopSeconds, sftpFirst.seconds);
    line("rsync -a over ssh, unchanged", rsyncSshSecond, bytes);
    // Counted once, unlike the local case, as only the source is hashed here.
    line("sync, unchanged (hashes the source)", sftpSecond.seconds, bytes);
    std::printf("  unchanged run hashing: %.2f GB/s (target >= 1)\n", bytes / sftpSecond.seconds / 1e9);
    std::printf("  peak memory: first %.1f MiB, unchanged %.1f MiB (target < 128)\n", sftpFirst.peakKiB / 1024.0,
                sftpSecond.peakKiB / 1024.0);
    std::printf("load afterwards %s\n", qPrintable(loadAverage()));

    // Reached only when all runs succeeded. The targets are printed for the reader and do not
    // affect the exit code.
    QDir(root).removeRecursively();
    return 0;
}
