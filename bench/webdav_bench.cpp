// Downloads and uploads through NasService against rclone's WebDAV server over HTTPS (a private
// server on 127.0.0.1 with a certificate made for the run), beside curl doing the same transfers
// in the same run (both write downloads to a file on the same disk). Prints MB/s, the ratio to curl and the peak memory
// each of our transfers added to this process.
//
//   webdav_bench [MiB...]     (default 1024; e.g. "1024 4096")

#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"
#include "bench/bench_memory.h"
#include "testing/async.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <random>

using namespace tandelo;
using namespace tandelo::testing;
using namespace tandelo::bench;

namespace {

const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench-pass");

double seconds(const std::function<void()>& run)
{
    QElapsedTimer clock;
    clock.start();
    run();
    return double(clock.nsecsElapsed()) / 1e9;
}

bool curl(const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("curl"), QStringList{QStringLiteral("-sSk"), QStringLiteral("--http1.1"),
                                                      QStringLiteral("-u"), kUser + u':' + kPassword}
                                              + args);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toLongLong() * kMiB);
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
    std::printf("WebDAV over HTTPS (rclone serve webdav on 127.0.0.1), curl --http1.1 as the baseline\n");
    std::printf("%-10s %-9s %10s %10s %7s %14s\n", "size", "way", "ours MB/s", "curl MB/s", "ratio", "peak +MiB");
    for (const qint64 size : sizes) {
        const QString local = dir.filePath(QStringLiteral("local.bin"));
        makeFile(local, size);
        const QString name = QStringLiteral("file-%1.bin").arg(size / kMiB);
        // Down: the file is put on the server's disk directly, then fetched.
        QFile::copy(local, server->root() + u'/' + name);
        // Both write what they fetch to a file on the same disk.
        const QString curlFile = dir.filePath(QStringLiteral("curl-download.bin"));
        const double curlDown = seconds([&] { curl({QStringLiteral("-o"), curlFile, base + name}); });
        QFile::remove(curlFile);
        const qint64 before = statusKiB("VmRSS:");
        resetPeak();
        QString downloaded;
        const double oursDown = seconds([&] {
            NasOperation operation;
            downloaded =
                runTask(service.download(account, NasItem(name, u'/' + name, false, size, QString()), operation),
                        std::chrono::hours(1));
        });
        const qint64 peakDown = statusKiB("VmHWM:") - before;
        QFile::remove(downloaded);
        // Up.
        const double curlUp = seconds([&] {
            curl({QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-T"), local,
                  base + QStringLiteral("curl-") + name});
        });
        const qint64 beforeUp = statusKiB("VmRSS:");
        resetPeak();
        const double oursUp = seconds([&] {
            NasOperation operation;
            runTask(service.upload(account, local, QStringLiteral("/ours-") + name, operation), std::chrono::hours(1));
        });
        const qint64 peakUp = statusKiB("VmHWM:") - beforeUp;
        const double mb = double(size) / 1e6;
        std::printf("%-10s %-9s %10.0f %10.0f %7.2f %14.1f\n", qPrintable(QStringLiteral("%1 MiB").arg(size / kMiB)),
                    "download", mb / oursDown, mb / curlDown, curlDown / oursDown, double(peakDown) / 1024.0);
        std::printf("%-10s %-9s %10.0f %10.0f %7.2f %14.1f\n", "", "upload", mb / oursUp, mb / curlUp, curlUp / oursUp,
                    double(peakUp) / 1024.0);
        std::fflush(stdout);
        for (const QString& file : {server->root() + u'/' + name, server->root() + QStringLiteral("/curl-") + name,
                                    server->root() + QStringLiteral("/ours-") + name, local})
            QFile::remove(file);
    }
    return 0;
}
