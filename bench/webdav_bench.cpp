// Downloads and uploads through NasService against rclone's WebDAV server over HTTPS (a private
// server on 127.0.0.1 with a certificate made for the run), beside curl --http1.1 doing the same
// transfers in the same run (both write downloads to a file on the same disk). Each size runs a
// few rounds in which ours and curl take turns going first; the medians are printed as MB/s with
// the ratio to curl, beside the peak memory our transfers added to this process and the load
// average before and after.
//
//   webdav_bench [--rounds N] [MiB...]     (default 3 rounds of 1024; e.g. "1024 4096")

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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, QByteArray(argv[++i]).toInt());
        else
            sizes.append(QByteArray(argv[i]).toLongLong() * kMiB);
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
        std::printf("%-10s %-9s %10s %10s %7s %14s  %s\n", "size", "way", "ours MB/s", "curl MB/s", "ratio",
                    "peak +MiB", "load before -> after");
        for (const qint64 size : sizes) {
            const QString name = QStringLiteral("file-%1.bin").arg(size / kMiB);
            // One file on the server's disk is what both download and what both upload (under
            // other names), so that a large size needs only twice its room on the disk.
            const QString served = server->root() + u'/' + name;
            makeFile(served, size);
            const QString curlFile = dir.filePath(QStringLiteral("curl-download.bin"));
            QList<double> oursDown, curlDown, oursUp, curlUp;
            qint64 peakDown = 0, peakUp = 0;
            const QString loadBefore = loadAverage();
            for (int round = 0; round < rounds; ++round) {
                const auto curlGet = [&] {
                    curlDown.append(seconds([&] { curl({QStringLiteral("-o"), curlFile, base + name}); }));
                    QFile::remove(curlFile);
                };
                const auto oursGet = [&] {
                    const qint64 before = statusKiB("VmRSS:");
                    resetPeak();
                    QString downloaded;
                    oursDown.append(seconds([&] {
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
                    curlUp.append(seconds([&] {
                        curl({QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-T"), served,
                              base + QStringLiteral("curl-") + name});
                    }));
                    QFile::remove(target);
                };
                const auto oursPut = [&] {
                    const qint64 before = statusKiB("VmRSS:");
                    resetPeak();
                    oursUp.append(seconds([&] {
                        NasOperation operation;
                        runTask(service.upload(account, served, QStringLiteral("/ours-") + name, operation),
                                std::chrono::hours(1));
                    }));
                    peakUp = std::max(peakUp, statusKiB("VmHWM:") - before);
                    QFile::remove(server->root() + QStringLiteral("/ours-") + name);
                };
                // Whoever goes first meets the other's leftovers (page cache, the server's heap) less.
                if (round % 2 == 0) {
                    curlGet();
                    oursGet();
                    curlPut();
                    oursPut();
                } else {
                    oursGet();
                    curlGet();
                    oursPut();
                    curlPut();
                }
            }
            const double mb = double(size) / 1e6;
            const QString load = loadBefore + QStringLiteral(" -> ") + loadAverage();
            std::printf("%-10s %-9s %10.0f %10.0f %7.2f %14.1f  %s\n",
                        qPrintable(QStringLiteral("%1 MiB").arg(size / kMiB)), "download", mb / median(oursDown),
                        mb / median(curlDown), median(curlDown) / median(oursDown), double(peakDown) / 1024.0,
                        qPrintable(load));
            std::printf("%-10s %-9s %10.0f %10.0f %7.2f %14.1f\n", "", "upload", mb / median(oursUp),
                        mb / median(curlUp), median(curlUp) / median(oursUp), double(peakUp) / 1024.0);
            std::fflush(stdout);
            QFile::remove(served);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
