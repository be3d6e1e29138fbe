// Transfer benchmark on loopback: one file of 1 GiB and 1000 files of 64 KiB from engine A to
// engine B (each side a process of its own, so that each side's peak memory is its own), beside
// the baseline of the same 1 GiB streamed over one plain TLS 1.3 QSslSocket between two processes.
//
//   transfer_bench [--size-mib N] [--small N] [--folder DIR]
//
// The program runs its sides by starting itself again with --role.

#include "net/approval.h"
#include "net/control.h"
#include "net/identity.h"
#include "net/tls.h"
#include "net/transfer_engine.h"
#include "net/transfer_engine_files.h"
#include "protocol/device.h"
#include "protocol/discovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <openssl/rand.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>

using namespace tandelo;

namespace {

QString argument(const QStringList& args, const QString& name, const QString& fallback = QString())
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

LocalIdentity freshIdentity()
{
    QByteArray seed(32, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(seed.data()), 32);
    return LocalIdentity::fromSeed(seed);
}

DeviceDescriptor descriptorOf(const LocalIdentity& identity, const QString& alias)
{
    return DeviceDescriptor(identity.fingerprint().left(32), alias, DevicePlatform::windows, identity.fingerprint(),
                            CapabilitySet{Capability::lanTransfer, Capability::resume, Capability::folderTransfer});
}

void writeRandomFile(const QString& path, qint64 size, quint32 seed)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QRandomGenerator generator(seed);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min<qint64>(left, block.size());
        generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        file.write(block.constData(), n);
        left -= n;
    }
}

// --- sides -------------------------------------------------------------------------------------

// Receiving engine: accepts everything, prints READY, exits once `expect` transfers completed.
int receiverRole(const QStringList& args)
{
    const QString folder = argument(args, QStringLiteral("--folder"));
    const int expect = argument(args, QStringLiteral("--expect"), QStringLiteral("1")).toInt();
    const LocalIdentity identity = freshIdentity();
    const DeviceDescriptor self = descriptorOf(identity, QStringLiteral("Receiver"));
    auto approvals =
        std::make_shared<ApprovalController>([](const QString&) { return true; }, ApprovalPolicy::autoAcceptTrusted);
    P3TransferEngine engine(approvals, identity, folder + QStringLiteral("/outgoing"),
                            folder + QStringLiteral("/received"), self);
    engine.saveDirectory = folder + QStringLiteral("/save");
    ControlServer server([self] { return self; }, identity, engine.handler());
    int completed = 0;
    QSet<QString> seen;
    QObject::connect(&engine, &TransferEngine::sessions, qApp, [&](const QList<TransferSession>& table) {
        for (const TransferSession& s : table)
            if (s.state() == TransferState::completed && !seen.contains(s.id())) {
                seen.insert(s.id());
                if (++completed == expect)
                    QTimer::singleShot(200, qApp, [] {
                        say(QStringLiteral("RSS %1").arg(peakKiB()));
                        qApp->exit(0);
                    });
            } else if (s.state() == TransferState::failed) {
                say(QStringLiteral("FAILED %1").arg(s.error().value_or(QString())));
                qApp->exit(1);
            }
    });
    auto run = [&]() -> QCoro::Task<void> {
        co_await engine.loadHistory();
        const int port = co_await server.start(0);
        say(QStringLiteral("READY %1 %2").arg(port).arg(QString::fromLatin1(identity.publicKey().toHex())));
    };
    auto task = run();
    return qApp->exec();
}

// Sending engine: sends the files in --files (comma-separated) and reports end-to-end time (from
// the send call, hashing included) and the transfer phase (accepted to completed).
int senderRole(const QStringList& args)
{
    const QString folder = argument(args, QStringLiteral("--folder"));
    const QStringList files = argument(args, QStringLiteral("--files")).split(QLatin1Char(','));
    const QByteArray key = QByteArray::fromHex(argument(args, QStringLiteral("--to-key")).toLatin1());
    const LocalIdentity identity = freshIdentity();
    const DeviceDescriptor self = descriptorOf(identity, QStringLiteral("Sender"));
    auto approvals =
        std::make_shared<ApprovalController>([](const QString&) { return true; }, ApprovalPolicy::askAlways);
    P3TransferEngine engine(approvals, identity, folder + QStringLiteral("/outgoing"),
                            folder + QStringLiteral("/received"), self);
    const QString fingerprint = sha256Hex(key);
    const DeviceDescriptor receiver(fingerprint.left(32), QStringLiteral("Receiver"), DevicePlatform::windows,
                                    fingerprint, CapabilitySet{Capability::lanTransfer});
    const DiscoveredPeer peer(QStringLiteral("bench"), receiver, QStringLiteral("127.0.0.1"),
                              argument(args, QStringLiteral("--to-port")).toInt(), QDateTime::currentDateTime(),
                              PeerStatus::reachable, key);
    QElapsedTimer clock;
    qint64 acceptedAt = -1;
    QObject::connect(&engine, &TransferEngine::sessions, qApp, [&](const QList<TransferSession>& table) {
        for (const TransferSession& s : table) {
            if (s.state() == TransferState::transferring && acceptedAt < 0)
                acceptedAt = clock.nsecsElapsed();
            if (s.state() == TransferState::completed) {
                const qint64 done = clock.nsecsElapsed();
                say(QStringLiteral("DONE %1 %2").arg(done).arg(done - acceptedAt));
                QTimer::singleShot(0, qApp, [] {
                    say(QStringLiteral("RSS %1").arg(peakKiB()));
                    qApp->exit(0);
                });
            } else if (s.state() == TransferState::failed || s.state() == TransferState::paused
                       || s.state() == TransferState::rejected) {
                say(QStringLiteral("FAILED %1").arg(s.error().value_or(memberName(s.state()))));
                qApp->exit(1);
            }
        }
    });
    auto run = [&]() -> QCoro::Task<void> {
        co_await engine.loadHistory();
        QList<TransferSource> sources;
        for (const QString& path : files)
            sources.append(TransferSource(path, QFileInfo(path).fileName()));
        clock.start();
        try {
            co_await engine.sendItems(peer, sources);
        } catch (const std::exception& e) {
            say(QStringLiteral("FAILED %1").arg(QString::fromLocal8Bit(e.what())));
            qApp->exit(1);
        }
    };
    auto task = run();
    return qApp->exec();
}

// Baseline receiver: a TLS 1.3 server that reads and discards --bytes bytes.
int tlsServerRole(const QStringList& args)
{
    const qint64 total = argument(args, QStringLiteral("--bytes")).toLongLong();
    const TlsServerIdentity tls = TlsServerIdentity::generate();
    QSslServer server;
    server.setSslConfiguration(tls.serverContext());
    server.listen(QHostAddress::LocalHost, 0);
    qint64 received = 0;
    QElapsedTimer clock;
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, qApp, [&] {
        auto* socket = static_cast<QSslSocket*>(server.nextPendingConnection());
        socket->setReadBufferSize(256 * 1024);
        QObject::connect(socket, &QSslSocket::readyRead, qApp, [&, socket] {
            if (!clock.isValid())
                clock.start();
            received += socket->read(socket->bytesAvailable()).size();
            if (received >= total) {
                say(QStringLiteral("DONE %1").arg(clock.nsecsElapsed()));
                say(QStringLiteral("RSS %1").arg(peakKiB()));
                qApp->exit(0);
            }
        });
    });
    say(QStringLiteral("READY %1").arg(server.serverPort()));
    return qApp->exec();
}

// Baseline sender: streams --bytes bytes in 64 KiB writes, keeping at most 512 KiB queued.
int tlsClientRole(const QStringList& args)
{
    const qint64 total = argument(args, QStringLiteral("--bytes")).toLongLong();
    QSslSocket socket;
    socket.setSslConfiguration(unauthenticatedClientConfiguration());
    QByteArray chunk(65536, 'x');
    qint64 sent = 0;
    auto pump = [&] {
        while (sent < total && socket.bytesToWrite() + socket.encryptedBytesToWrite() < 512 * 1024) {
            socket.write(chunk.constData(), std::min<qint64>(chunk.size(), total - sent));
            sent += std::min<qint64>(chunk.size(), total - sent);
        }
    };
    QObject::connect(&socket, &QSslSocket::encrypted, qApp, pump);
    QObject::connect(&socket, &QSslSocket::encryptedBytesWritten, qApp, pump);
    QObject::connect(&socket, &QSslSocket::disconnected, qApp, [] {
        say(QStringLiteral("RSS %1").arg(peakKiB()));
        qApp->exit(0);
    });
    QObject::connect(&socket, &QSslSocket::sslErrors, &socket, [&] { socket.ignoreSslErrors(); });
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"),
                                  quint16(argument(args, QStringLiteral("--port")).toInt()));
    return qApp->exec();
}

// --- orchestration ------------------------------------------------------------------------------

struct Side {
    QProcess process;
    QStringList lines;

    void start(const QStringList& args)
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments(args);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        process.waitForStarted();
    }
    // The first line starting with `tag`, split at spaces (waits for it).
    QStringList wait(const QString& tag, int timeoutMs = 600000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                lines.append(line);
            }
            for (const QString& line : std::as_const(lines)) {
                if (line.startsWith(QStringLiteral("FAILED")))
                    qFatal("%s", qPrintable(line));
                if (line.startsWith(tag + QLatin1Char(' ')))
                    return line.split(QLatin1Char(' '));
            }
            if (process.state() == QProcess::NotRunning && !process.canReadLine())
                break;
            process.waitForReadyRead(100);
        }
        qFatal("no %s from %s", qPrintable(tag), qPrintable(process.arguments().join(QLatin1Char(' '))));
        return {};
    }
    ~Side()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

struct EngineRun {
    double endToEnd = 0; // seconds
    double transfer = 0; // seconds
    long senderKiB = 0;
    long receiverKiB = 0;
};

EngineRun engineRun(const QString& root, const QStringList& files)
{
    const QString receiveFolder = root + QStringLiteral("/B");
    const QString sendFolder = root + QStringLiteral("/A");
    QDir(receiveFolder).removeRecursively();
    QDir(sendFolder).removeRecursively();
    Side receiver;
    receiver.start({QStringLiteral("--role"), QStringLiteral("receiver"), QStringLiteral("--folder"), receiveFolder});
    const QStringList ready = receiver.wait(QStringLiteral("READY"));
    Side sender;
    sender.start({QStringLiteral("--role"), QStringLiteral("sender"), QStringLiteral("--folder"), sendFolder,
                  QStringLiteral("--files"), files.join(QLatin1Char(',')), QStringLiteral("--to-port"), ready[1],
                  QStringLiteral("--to-key"), ready[2]});
    const QStringList done = sender.wait(QStringLiteral("DONE"));
    EngineRun run;
    run.endToEnd = done[1].toLongLong() / 1e9;
    run.transfer = done[2].toLongLong() / 1e9;
    run.senderKiB = sender.wait(QStringLiteral("RSS"))[1].toLong();
    run.receiverKiB = receiver.wait(QStringLiteral("RSS"))[1].toLong();
    sender.process.waitForFinished();
    receiver.process.waitForFinished();
    return run;
}

struct BaselineRun {
    double seconds = 0;
    long senderKiB = 0;
    long receiverKiB = 0;
};

BaselineRun baselineRun(qint64 bytes)
{
    Side server;
    server.start(
        {QStringLiteral("--role"), QStringLiteral("tls-server"), QStringLiteral("--bytes"), QString::number(bytes)});
    const QStringList ready = server.wait(QStringLiteral("READY"));
    Side client;
    client.start({QStringLiteral("--role"), QStringLiteral("tls-client"), QStringLiteral("--bytes"),
                  QString::number(bytes), QStringLiteral("--port"), ready[1]});
    BaselineRun run;
    run.seconds = server.wait(QStringLiteral("DONE"))[1].toLongLong() / 1e9;
    run.receiverKiB = server.wait(QStringLiteral("RSS"))[1].toLong();
    server.process.waitForFinished();
    client.process.kill();
    client.process.waitForFinished();
    return run;
}

int orchestrate(const QStringList& args)
{
    const qint64 sizeMiB = argument(args, QStringLiteral("--size-mib"), QStringLiteral("1024")).toLongLong();
    const int small = argument(args, QStringLiteral("--small"), QStringLiteral("1000")).toInt();
    const int repeats = argument(args, QStringLiteral("--repeat"), QStringLiteral("3")).toInt();
    QTemporaryDir temporary(argument(args, QStringLiteral("--folder"), QDir::tempPath())
                            + QStringLiteral("/transfer-bench-XXXXXX"));
    const QString root = temporary.path();
    const qint64 bytes = sizeMiB << 20;
    std::printf("transfer_bench: %d cores, %lld MiB file, %d files of 64 KiB, best of %d runs\n",
                QThread::idealThreadCount(), sizeMiB, small, repeats);
    const QString big = root + QStringLiteral("/src/big.bin");
    writeRandomFile(big, bytes, 1);
    QStringList smallFiles;
    for (int i = 0; i < small; ++i) {
        smallFiles.append(root + QStringLiteral("/src/small/f%1.bin").arg(i, 4, 10, QLatin1Char('0')));
        writeRandomFile(smallFiles.last(), 65536, 1000 + i);
    }

    BaselineRun baseline;
    EngineRun large;
    EngineRun many;
    for (int i = 0; i < repeats; ++i) {
        const BaselineRun b = baselineRun(bytes);
        if (i == 0 || b.seconds < baseline.seconds)
            baseline = b;
        const EngineRun l = engineRun(root, {big});
        if (i == 0 || l.endToEnd < large.endToEnd)
            large = l;
        const EngineRun m = engineRun(root, smallFiles);
        if (i == 0 || m.endToEnd < many.endToEnd)
            many = m;
    }
    const double gib = double(bytes) / double(1 << 30);
    const double baseRate = gib / baseline.seconds;
    std::printf("baseline, plain TLS 1.3 QSslSocket, %lld MiB:  %.3f s  %.2f GiB/s\n", sizeMiB, baseline.seconds,
                baseRate);
    std::printf("engine, transfer phase (accept to complete): %.3f s  %.2f GiB/s  = %.2f of baseline (target 0.8)\n",
                large.transfer, gib / large.transfer, (gib / large.transfer) / baseRate);
    std::printf(
        "engine, end to end (send call, hashing included): %.3f s  %.2f GiB/s  = %.2f of baseline (target 0.6)\n",
        large.endToEnd, gib / large.endToEnd, (gib / large.endToEnd) / baseRate);
    std::printf("engine, %d files of 64 KiB end to end: %.3f s (target < 2 s)\n", small, many.endToEnd);
    std::printf("peak RSS, large file: sender %.1f MiB, receiver %.1f MiB (target < 64 MiB each)\n",
                large.senderKiB / 1024.0, large.receiverKiB / 1024.0);
    std::printf("peak RSS, small files: sender %.1f MiB, receiver %.1f MiB\n", many.senderKiB / 1024.0,
                many.receiverKiB / 1024.0);
    std::printf("peak RSS, baseline receiver: %.1f MiB\n", baseline.receiverKiB / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString role = argument(args, QStringLiteral("--role"));
    if (role == QLatin1String("receiver"))
        return receiverRole(args);
    if (role == QLatin1String("sender"))
        return senderRole(args);
    if (role == QLatin1String("tls-server"))
        return tlsServerRole(args);
    if (role == QLatin1String("tls-client"))
        return tlsClientRole(args);
    return orchestrate(args);
}
