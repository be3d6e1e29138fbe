// Downloads and uploads through NasService against rclone's WebDAV server over HTTPS (a private
// server on 127.0.0.1 with a certificate made for the run), beside curl --http1.1 doing the same
// transfers in the same run (both write downloads to a file on the same disk). Each size runs a
// few rounds in which ours and curl take turns going first; the medians are printed as MB/s with
// the ratio to curl, beside the processor time each side spent per GiB (ours: this process, all
// its threads; curl: the child), the peak memory our transfers added to this process and the
// load average before and after. On a loaded machine the processor time says more than the
// speed: a transfer that needs more of it falls further behind when cores are scarce.
//
//   webdav_bench [--rounds N] [--only download|upload] [MiB...]
//       (default 3 rounds of 1024; e.g. "1024 4096")

#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"
#include "bench/bench_memory.h"
#include "testing/async.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include <sys/resource.h>

using namespace tandelo;
using namespace tandelo::testing;
using namespace tandelo::bench;

namespace {

const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench-pass");

bool curl(const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("curl"), QStringList{QStringLiteral("-sSk"), QStringLiteral("--http1.1"),
                                                      QStringLiteral("-u"), kUser + u':' + kPassword}
                                              + args);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Processor seconds (user and system) of this process, or of its waited-for children.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto secondsOf = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

// How long `run` takes, in seconds; adds the processor seconds that `who` spent meanwhile to `cpu`.
double timed(int who, QList<double>& cpu, const std::function<void()>& run)
{
    const double before = cpuSeconds(who);
    const double elapsed = seconds(run);
    cpu.append(cpuSeconds(who) - before);
    return elapsed;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes;
    int rounds = 3;
    bool downloads = true, uploads = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, QByteArray(argv[++i]).toInt());
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            const QByteArray way = argv[++i];
            downloads = way == "download";
            uploads = way == "upload";
        } else if (QByteArray(argv[i]).toLongLong() > 0) {
            sizes.append(QByteArray(argv[i]).toLongLong() * kMiB);
        } else {
            std::printf("usage: webdav_bench [--rounds N] [--only download|upload] [MiB...]\n"
                        "  Times downloads and uploads of files of the given sizes (default 1024 MiB) through\n"
                        "  NasService against rclone's WebDAV over HTTPS on 127.0.0.1, beside curl --http1.1\n"
                        "  doing the same in the same run; prints medians of N rounds (default 3) in MB/s, the\n"
                        "  ratio to curl, processor seconds per GiB of both, the peak memory our transfers\n"
                        "  added and the load average.\n");
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    if (sizes.isEmpty())
        sizes.append(1024 * kMiB);

    QTemporaryDir dir;
    const TestCertificate certificate = TestCertificate::make(dir.path(), QStringLiteral("bench"));
    QString why;
    std::unique_ptr<RcloneWebDav> server = RcloneWebDav::start(dir.path(), certificate, kUser, kPassword, &why);
    if (!server) {
        std::fprintf(stderr, "needs %s\n", qPrintable(why));
        return 1;
    }
    NasService::Options options;
    options.temporaryFolder = dir.filePath(QStringLiteral("private"));
    NasService service(std::make_unique<InMemorySecretStore>(), options);
    const NasAccount account = runTask(
        service.save(NasAccount(newId(), QStringLiteral("Bench"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                                server->port(), kUser, {}, {}, {}, certificate.opensslFingerprint()),
                     kPassword));
    const QString base = QStringLiteral("https://127.0.0.1:%1/").arg(server->port());
    // A failure returns, so that the server stops and the temporary folder goes.
    try {
        std::printf("WebDAV over HTTPS (rclone serve webdav on 127.0.0.1), curl --http1.1 as the baseline; "
                    "medians of %d rounds\n",
                    rounds);
        std::printf("%-10s %-9s %10s %10s %7s %14s %14s %10s  %s\n", "size", "way", "ours MB/s", "curl MB/s",
                    "ratio", "ours cpu s/GiB", "curl cpu s/GiB", "peak +MiB", "load before -> after");
        for (const qint64 size : sizes) {
            const QString name = QStringLiteral("file-%1.bin").arg(size / kMiB);
            // One file on the server's disk is what both download and what both upload (under
            // other names), so that a large size needs only twice its room on the disk.
            const QString served = server->root() + u'/' + name;
            makeFile(served, size);
            const QString curlFile = dir.filePath(QStringLiteral("curl-download.bin"));
            QList<double> oursDown, curlDown, oursUp, curlUp;
            QList<double> oursDownCpu, curlDownCpu, oursUpCpu, curlUpCpu;
            qint64 peakDown = 0, peakUp = 0;
            const QString loadBefore = loadAverage();
            for (int round = 0; round < rounds; ++round) {
                const auto curlGet = [&] {
                    curlDown.append(timed(RUSAGE_CHILDREN, curlDownCpu,
                                          [&] { curl({QStringLiteral("-o"), curlFile, base + name}); }));
                    QFile::remove(curlFile);
                };
                const auto oursGet = [&] {
                    const qint64 before = statusKiB("VmRSS:");
                    resetPeak();
                    QString downloaded;
                    oursDown.append(timed(RUSAGE_SELF, oursDownCpu, [&] {
                        NasOperation operation;
                        downloaded = runTask(
                            service.download(account, NasItem(name, u'/' + name, false, size, QString()), operation),
                            std::chrono::hours(1));
                    }));
                    peakDown = std::max(peakDown, statusKiB("VmHWM:") - before);
                    QFile::remove(downloaded);
                };
                const auto curlPut = [&] {
                    const QString target = server->root() + QStringLiteral("/curl-") + name;
                    curlUp.append(timed(RUSAGE_CHILDREN, curlUpCpu, [&] {
                        curl({QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-T"), served,
                              base + QStringLiteral("curl-") + name});
                    }));
                    QFile::remove(target);
                };
                const auto oursPut = [&] {
                    const qint64 before = statusKiB("VmRSS:");
                    resetPeak();
                    oursUp.append(timed(RUSAGE_SELF, oursUpCpu, [&] {
                        NasOperation operation;
                        runTask(service.upload(account, served, QStringLiteral("/ours-") + name, operation),
                                std::chrono::hours(1));
                    }));
                    peakUp = std::max(peakUp, statusKiB("VmHWM:") - before);
                    QFile::remove(server->root() + QStringLiteral("/ours-") + name);
                };
                // Whoever goes first meets the other's leftovers (page cache, the server's heap) less.
                const bool curlFirst = round % 2 == 0;
                if (downloads) {
                    curlFirst ? curlGet() : oursGet();
                    curlFirst ? oursGet() : curlGet();
                }
                if (uploads) {
                    curlFirst ? curlPut() : oursPut();
                    curlFirst ? oursPut() : curlPut();
                }
            }
            const double mb = double(size) / 1e6;
            const double gib = double(size) / double(1024 * kMiB);
            const QString load = loadBefore + QStringLiteral(" -> ") + loadAverage();
            const auto row = [&](const char* way, const QList<double>& ours, const QList<double>& theirs,
                                 const QList<double>& oursCpu, const QList<double>& theirsCpu, qint64 peak) {
                std::printf("%-10s %-9s %10.0f %10.0f %7.2f %14.2f %14.2f %10.1f  %s\n",
                            qPrintable(QStringLiteral("%1 MiB").arg(size / kMiB)), way, mb / median(ours),
                            mb / median(theirs), median(theirs) / median(ours), median(oursCpu) / gib,
                            median(theirsCpu) / gib, double(peak) / 1024.0, qPrintable(load));
            };
            if (downloads)
                row("download", oursDown, curlDown, oursDownCpu, curlDownCpu, peakDown);
            if (uploads)
                row("upload", oursUp, curlUp, oursUpCpu, curlUpCpu, peakUp);
            std::fflush(stdout);
            QFile::remove(served);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
