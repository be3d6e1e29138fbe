// Download speed of a 1 GiB file from the link share with curl on loopback, beside the same file
// served by nginx on loopback in the same run. Prints both speeds, their ratio and the peak
// resident memory of this process (the link share's server) while it served.
//
//   link_share_bench [size in MiB, default 1024] [rounds, default 5]

#include "net/link_share.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoro/QCoroTask>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>
#include <unistd.h>

using namespace tandelo;

namespace {

// Reads one value of this process from Linux's status file. For the field "VmRSS:" and a line
// holding "51200 kB" after it, the rest is trimmed and split at the space, giving 51200. The field
// must include its colon, or the number will not parse. Returns -1 if the file or the field cannot
// be found.
qint64 statusKiB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    return -1;
}

// Waits without blocking the event loop, which has to keep serving while curl downloads; a
// blocking wait on the process would stall the transfer it waits for. processEvents returns when
// nothing is pending, so this polls without sleeping, and it has no time limit of its own.
void spinUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool writeFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The fixed seed gives the same file content on each run.
    std::mt19937_64 random(42);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += block.size()) {
        auto* words = reinterpret_cast<quint64*>(block.data());
        for (int i = 0; i < block.size() / 8; ++i)
            words[i] = random();
        // The last write is cut to what is left, so the file has exactly size bytes even if that
        // is no multiple of the 1 MiB block.
        if (file.write(block.constData(), std::min<qint64>(block.size(), size - written)) < 0)
            return false;
    }
    // Hands buffered bytes to the system before other processes read the file, and reports an
    // error that shows up only then.
    return file.flush();
}

// The port has to be read while the probe still listens. The probe closes on return, which leaves
// the port for nginx to bind.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A failed download keeps the zeros, so the caller's comparison of bytes with the file size
// catches it too.
struct Run {
    double bytesPerSecond = 0;
    qint64 bytes = 0;
    qint64 peakRssKiB = 0; // of this process, sampled while curl ran
};

// One curl download to /dev/null while the event loop keeps serving.
Run download(const QString& url)
{
    Run run;
    QProcess curl;
    // The -w format yields the two numbers parsed below, bytes and bytes per second, separated by
    // one space. No shell is involved, so the asterisk reaches curl as it is and turns off any
    // proxy set in the environment.
    curl.start("curl", {"-s", "--noproxy", "*", "-o", "/dev/null", "-w", "%{size_download} %{speed_download}", url});
    spinUntil([&] {
        // Memory is sampled on each pass of the loop, so the peak is the highest sample seen, not
        // the kernel's own high-water mark.
        run.peakRssKiB = std::max(run.peakRssKiB, statusKiB("VmRSS:"));
        return curl.state() == QProcess::NotRunning;
    });
    const QList<QByteArray> out = curl.readAllStandardOutput().split(' ');
    // If curl cannot be started, its output is empty and splits into one piece, so the size check
    // also covers that case.
    if (curl.exitCode() != 0 || out.size() != 2) {
        std::fprintf(stderr, "curl failed (%d) for %s\n", curl.exitCode(), qPrintable(url));
        return run;
    }
    run.bytes = out[0].toLongLong();
    run.bytesPerSecond = out[1].toDouble();
    return run;
}

// nginx on its own config, logs and temp folders, for a fair baseline on the same machine.
class Nginx {
public:
    bool start(const QString& root, const QString& prefix, quint16 port)
    {
        QDir().mkpath(prefix + "/logs");
        QFile conf(prefix + "/nginx.conf");
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        // Started as root, nginx would switch its workers to an unprivileged user, which cannot
        // enter the temporary folder that only its owner may read.
        const QString user = geteuid() == 0 ? "user root;\n" : "";
        // With "daemon off" nginx stays the direct child of this process, so process_ can tell
        // whether it runs and can stop it. All its paths lie under prefix and go away with the
        // temporary folder.
        conf.write(QString(user
                           + "worker_processes 1;\n"
                             "daemon off;\n"
                             "pid %1/nginx.pid;\n"
                             "error_log %1/logs/error.log;\n"
                             "events { worker_connections 64; }\n"
                             "http {\n"
                             "  access_log off;\n"
                             "  sendfile on;\n"
                             "  tcp_nopush on;\n"
                             "  client_body_temp_path %1/body; proxy_temp_path %1/proxy;\n"
                             "  fastcgi_temp_path %1/fastcgi; uwsgi_temp_path %1/uwsgi; scgi_temp_path %1/scgi;\n"
                             "  types { application/octet-stream bin; }\n"
                             "  server { listen 127.0.0.1:%2; root %3; }\n"
                             "}\n")
                       .arg(prefix)
                       .arg(port)
                       .arg(root)
                       .toUtf8());
        // Closing writes out the buffered text before nginx reads the file.
        conf.close();
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start("nginx", {"-p", prefix, "-c", prefix + "/nginx.conf"});
        if (!process_.waitForStarted(5000))
            return false;
        // Ready once it accepts connections.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(200))
                return true;
            // Gives up early when nginx has exited, for instance over a configuration error,
            // instead of trying for the full five seconds.
            if (process_.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(20);
        }
        return false;
    }
    // Asks nginx to end, kills it after five seconds, and waits again so that the process is gone
    // before its folder is removed.
    ~Nginx()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000))
                process_.kill();
            process_.waitForFinished(2000);
        }
    }

private:
    QProcess process_;
};

QCoro::Task<int> bench(qint64 size, int rounds)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        co_return 1;
    const QString path = dir.filePath("big.bin");
    std::printf("writing %lld MiB test file...\n", size >> 20);
    if (!writeFile(path, size))
        co_return 1;

    // Declared after dir, so it is destroyed first and nginx stops before its files are deleted.
    Nginx nginx;
    const quint16 nginxPort = freeLoopbackPort();
    if (!nginx.start(dir.path(), dir.filePath("nginx"), nginxPort)) {
        std::fprintf(stderr, "nginx did not start\n");
        co_return 1;
    }

    QList<LinkShare::File> files;
    files.append({path, QStringLiteral("big.bin")});
    auto share = co_await LinkShare::start(std::move(files));
    // The final 0 is the index of the only file in the list.
    const QString ours = QString("http://127.0.0.1:%1/%2/0").arg(share->port()).arg(share->token());
    const QString theirs = QString("http://127.0.0.1:%1/big.bin").arg(nginxPort);
    const qint64 rssBefore = statusKiB("VmRSS:");

    // Warm the page cache, then alternate so both see the same machine state.
    download(theirs);
    std::vector<double> oursAll, theirsAll;
    qint64 peak = 0;
    for (int i = 0; i < rounds; ++i) {
        const Run n = download(theirs);
        const Run l = download(ours);
        if (n.bytes != size || l.bytes != size) {
            std::fprintf(stderr, "short download: nginx %lld, link share %lld\n", n.bytes, l.bytes);
            co_return 1;
        }
        std::printf("round %d: nginx %.2f GB/s, link share %.2f GB/s\n", i + 1, n.bytesPerSecond / 1e9,
                    l.bytesPerSecond / 1e9);
        theirsAll.push_back(n.bytesPerSecond);
        oursAll.push_back(l.bytesPerSecond);
        // Only the link share's rounds count towards the peak, since nginx serves from a process
        // of its own.
        peak = std::max(peak, l.peakRssKiB);
    }
    co_await share->stop();

    // Takes the upper middle value for an even count: index 2 of 4. The list is never empty,
    // because main asks for at least one round.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double ourMedian = median(oursAll), theirMedian = median(theirsAll);
    std::printf("\nfile: %lld MiB, %d rounds, median (best)\n", size >> 20, rounds);
    std::printf("baseline nginx (sendfile):  %.2f GB/s (%.2f)\n", theirMedian / 1e9,
                *std::max_element(theirsAll.begin(), theirsAll.end()) / 1e9);
    std::printf("link share:                 %.2f GB/s (%.2f)  %.2f of nginx; target 0.70\n", ourMedian / 1e9,
                *std::max_element(oursAll.begin(), oursAll.end()) / 1e9, ourMedian / theirMedian);
    std::printf("server peak RSS while serving: %.1f MiB (before serving %.1f MiB; target < 64)\n", peak / 1024.0,
                rssBefore / 1024.0);
    std::printf("process high-water mark (VmHWM, includes writing the test file): %.1f MiB\n",
                statusKiB("VmHWM:") / 1024.0);
    co_return 0;
}

// The status is stored before quit(), so main finds it once exec() returns.
QCoro::Task<void> run(qint64 size, int rounds, int* status)
{
    *status = co_await bench(size, rounds);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    int status = 1;
    std::optional<QCoro::Task<void>> running;
    // Starts inside exec(), because bench can fail before it first suspends and a quit() before
    // the loop runs has no effect. The optional holds the task until main returns.
    QTimer::singleShot(0, [&] { running.emplace(run(mib << 20, std::max(1, rounds), &status)); });
    app.exec();
    return status;
}
