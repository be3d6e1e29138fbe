// Transfer benchmark on loopback, engine A to engine B (each side a process of its own, so that each
// side's peak memory is its own), in alternating rounds beside scp to a private sshd started on a
// free 127.0.0.1 port: one file of each size in --sizes-mib, then --small files of 64 KiB. Also
// the raw streams that bound the transfer phase: the same bytes over one plain TLS 1.3
// connection through QSslSocket, and through OpenSSL on blocking sockets. Medians of the rounds.
//
//   transfer_bench [--sizes-mib 1024,4096] [--small 1000] [--rounds 5] [--folder DIR]
//
// The folder must be disk-backed (the default is the temporary folder; the program says when it
// is a tmpfs). The program runs its sides by starting itself again with --role.

#include "bench/bench_sshd.h"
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

#include <QTcpServer>
#include <QTcpSocket>

#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <cstdio>
#include <memory>

using namespace tandelo;

namespace {

// Times transfers between two engine processes beside scp and two raw TLS streams, all on
// 127.0.0.1. Without a role, main calls orchestrate, which starts this same program through Side
// for each end of a connection. The listening end prints READY with its port, and only then is the
// other end started. Results come back as text lines tagged DONE, RSS or FAILED, which engineRun
// and baselineRun turn into numbers for Figures and median. The tags and the order of the fields
// behind them must therefore change on both sides together.
QString argument(const QStringList& args, const QString& name, const QString& fallback = QString())
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // The roles write into a pipe, where stdout is fully buffered. Without the flush READY would
    // stay in the buffer while the parent waits for it.
    std::fflush(stdout);
}

// On Linux ru_maxrss is in KiB and is the highest value since the process began; it never falls.
// The roles therefore report it last, when their work is done.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each process draws a new seed, so the sender cannot know the receiver's key in advance and gets
// it from the READY line.
LocalIdentity freshIdentity()
{
    QByteArray seed(32, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(seed.data()), 32);
    return LocalIdentity::fromSeed(seed);
}

// The device id is the first 32 characters of the fingerprint. senderRole cuts the receiver's id
// in the same way from the hash of its public key, so the two must stay alike.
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
    // The same seed gives the same contents, so a file of a given size is identical from one
    // benchmark run to the next.
    QRandomGenerator generator(seed);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min<qint64>(left, block.size());
        // Fills the whole block as 262,144 values of 32 bits, even if less is written: a 64 KiB
        // file uses only the first sixteenth of it.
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
    // Counts sessions, not files. engineRun leaves it at 1, since the sender offers all its files
    // in a single call.
    const int expect = argument(args, QStringLiteral("--expect"), QStringLiteral("1")).toInt();
    const LocalIdentity identity = freshIdentity();
    const DeviceDescriptor self = descriptorOf(identity, QStringLiteral("Receiver"));
    // The callback answers yes for whoever asks, which together with this policy lets offers
    // through with nobody there to confirm them.
    auto approvals =
        std::make_shared<ApprovalController>([](const QString&) { return true; }, ApprovalPolicy::autoAcceptTrusted);
    P3TransferEngine engine(approvals, identity, folder + QStringLiteral("/outgoing"),
                            folder + QStringLiteral("/received"), self);
    engine.saveDirectory = folder + QStringLiteral("/save");
    ControlServer server([self] { return self; }, identity, engine.handler());
    int completed = 0;
    // The signal delivers the whole table each time, so a completed session can show up again.
    // Remembering its id keeps it from being counted twice.
    QSet<QString> seen;
    QObject::connect(&engine, &TransferEngine::sessions, qApp, [&](const QList<TransferSession>& table) {
        for (const TransferSession& s : table)
            if (s.state() == TransferState::completed && !seen.contains(s.id())) {
                seen.insert(s.id());
                // The comparison is for equality, so the timer is set once even if more sessions
                // complete. The event loop goes on for 200 ms before the peak is read and the
                // process leaves, which gives closing work of the connection time to run.
                if (++completed == expect)
                    QTimer::singleShot(200, qApp, [] {
                        say(QStringLiteral("RSS %1").arg(peakKiB()));
                        qApp->exit(0);
                    });
            } else if (s.state() == TransferState::failed) {
                // The line on standard output makes the waiting parent abort; the one on standard
                // error is passed on to the terminal.
                say(QStringLiteral("FAILED %1").arg(s.error().value_or(QString())));
                std::fprintf(stderr, "receiver failed: %s\n", qPrintable(s.error().value_or(QString())));
                qApp->exit(1);
            }
    });
    // The coroutine reaches its variables through this lambda object, so the lambda needs a name
    // and must live as long as the coroutine does. It stays in scope until exec returns.
    auto run = [&]() -> QCoro::Task<void> {
        co_await engine.loadHistory();
        // Port 0 lets the system choose a free port, and the result is the one really in use.
        const int port = co_await server.start(0);
        // The fields are the port and the public key in hex; engineRun passes them on as --to-port
        // and --to-key.
        say(QStringLiteral("READY %1 %2").arg(port).arg(QString::fromLatin1(identity.publicKey().toHex())));
    };
    auto task = run();
    return qApp->exec();
}

// Sending engine: sends the files in --files (comma-separated) and reports end-to-end time (from
// the send call, hashing included), the transfer phase (accepted to completed) and the hashing
// (send call to the session's first appearance).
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
    // The sender knows only the key, so it derives the receiver's fingerprint and id from it.
    const QString fingerprint = sha256Hex(key);
    const DeviceDescriptor receiver(fingerprint.left(32), QStringLiteral("Receiver"), DevicePlatform::windows,
                                    fingerprint, CapabilitySet{Capability::lanTransfer});
    // The peer is put together by hand from the command line, so no discovery has to run and none
    // of its delay is measured.
    const DiscoveredPeer peer(QStringLiteral("bench"), receiver, QStringLiteral("127.0.0.1"),
                              argument(args, QStringLiteral("--to-port")).toInt(), QDateTime::currentDateTime(),
                              PeerStatus::reachable, key);
    QElapsedTimer clock;
    // -1 means not seen yet. Each of the two marks is set once, at the first table that shows the
    // event, and later tables leave it alone.
    qint64 acceptedAt = -1;
    qint64 hashedAt = -1;
    QObject::connect(&engine, &TransferEngine::sessions, qApp, [&](const QList<TransferSession>& table) {
        for (const TransferSession& s : table) {
            // The session appears once every file is hashed and the manifest built.
            if (hashedAt < 0)
                hashedAt = clock.nsecsElapsed();
            if (s.state() == TransferState::transferring && acceptedAt < 0)
                acceptedAt = clock.nsecsElapsed();
            if (s.state() == TransferState::completed) {
                const qint64 done = clock.nsecsElapsed();
                // Nanoseconds in the order total, transfer phase, hashing. With hashing finished
                // at 2.0 s, acceptance at 2.1 s and completion at 5.0 s the line is "DONE
                // 5000000000 2900000000 2000000000".
                say(QStringLiteral("DONE %1 %2 %3").arg(done).arg(done - acceptedAt).arg(hashedAt));
                // Leaves through the event loop, after the handlers of this signal have returned.
                QTimer::singleShot(0, qApp, [] {
                    say(QStringLiteral("RSS %1").arg(peakKiB()));
                    qApp->exit(0);
                });
            } else if (s.state() == TransferState::failed || s.state() == TransferState::paused
                       || s.state() == TransferState::rejected) {
                // A paused session counts as a failure too, since nobody here would resume it.
                // Without an error text the name of the state is reported.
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
        // Started after the history is loaded and the list is built, and right before the send
        // call, so hashing is part of the total but the preparation is not.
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
        // Caps what the socket holds in memory. When the buffer is full the socket stops reading,
        // and TCP flow control slows the client down.
        socket->setReadBufferSize(256 * 1024);
        QObject::connect(socket, &QSslSocket::readyRead, qApp, [&, socket] {
            // The clock starts with the first data, so connecting and the handshake are left out
            // of the stream's time.
            if (!clock.isValid())
                clock.start();
            received += socket->read(socket->bytesAvailable()).size();
            // Leaving the process closes the connection, and that is the client's signal to finish
            // as well.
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
    // The contents do not influence the result, because TLS 1.3 has no compression.
    QByteArray chunk(65536, 'x');
    qint64 sent = 0;
    // Counts both the plain bytes still to be encrypted and the encrypted bytes still to be sent.
    // Without a limit the loop would queue the whole stream in memory, since write on this socket
    // does not block.
    auto pump = [&] {
        while (sent < total && socket.bytesToWrite() + socket.encryptedBytesToWrite() < 512 * 1024) {
            socket.write(chunk.constData(), std::min<qint64>(chunk.size(), total - sent));
            // Counts bytes as they are queued. The last piece is shorter: a total of 100,000 goes
            // out as 65,536 and then 34,464.
            sent += std::min<qint64>(chunk.size(), total - sent);
        }
    };
    QObject::connect(&socket, &QSslSocket::encrypted, qApp, pump);
    // Refills the queue whenever some of it has gone out. The encrypted signal fires only once, so
    // without this connection the stream would stop after the first filling.
    QObject::connect(&socket, &QSslSocket::encryptedBytesWritten, qApp, pump);
    // Waits for the server to hang up instead of leaving after the last write, when bytes could
    // still be queued here.
    QObject::connect(&socket, &QSslSocket::disconnected, qApp, [] {
        say(QStringLiteral("RSS %1").arg(peakKiB()));
        qApp->exit(0);
    });
    // The server makes its certificate at start, so no authority vouches for it, and QSslSocket
    // drops a connection whose certificate errors are not ignored.
    QObject::connect(&socket, &QSslSocket::sslErrors, &socket, [&] { socket.ignoreSslErrors(); });
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"),
                                  quint16(argument(args, QStringLiteral("--port")).toInt()));
    return qApp->exec();
}

// Baseline over OpenSSL directly: the same TLS 1.3 stream on blocking sockets, 1 MiB per call,
// without Qt's buffers. Server side: reads and discards --bytes bytes.
int opensslServerRole(const QStringList& args)
{
    const qint64 total = argument(args, QStringLiteral("--bytes")).toLongLong();
    const TlsServerIdentity tls = TlsServerIdentity::generate();
    const unsigned char* certData = reinterpret_cast<const unsigned char*>(tls.certificateDer().constData());
    const unsigned char* keyData = reinterpret_cast<const unsigned char*>(tls.privateKeyDer().constData());
    X509* certificate = d2i_X509(nullptr, &certData, tls.certificateDer().size());
    EVP_PKEY* key = d2i_AutoPrivateKey(nullptr, &keyData, tls.privateKeyDer().size());
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    // Pins the lower bound to TLS 1.3, so that this stream uses the same protocol version as the
    // Qt one.
    SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION);
    if (!certificate || !key || SSL_CTX_use_certificate(context, certificate) != 1
        || SSL_CTX_use_PrivateKey(context, key) != 1)
        qFatal("openssl server: certificate refused");
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero at bind, so the system picks one and getsockname writes it back into
    // address. Listening begins before READY is printed, so a client that connects at once is
    // queued until accept.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        qFatal("openssl server: cannot listen");
    say(QStringLiteral("READY %1").arg(ntohs(address.sin_port)));
    const int fd = ::accept(listener, nullptr, nullptr);
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1)
        qFatal("openssl server: handshake failed");
    std::vector<char> buffer(size_t(1) << 20);
    qint64 received = 0;
    QElapsedTimer clock;
    while (received < total) {
        // A call may return less than the buffer holds, so the loop goes by the bytes received.
        // Zero or less before the total is reached means the client left early or the stream
        // broke.
        const int n = SSL_read(ssl, buffer.data(), int(buffer.size()));
        if (n <= 0)
            qFatal("openssl server: read failed");
        // Starts after the first read has returned, which leaves the handshake out, as in the Qt
        // server.
        if (!clock.isValid())
            clock.start();
        received += n;
    }
    say(QStringLiteral("DONE %1").arg(clock.nsecsElapsed()));
    say(QStringLiteral("RSS %1").arg(peakKiB()));
    SSL_free(ssl);
    ::close(fd);
    ::close(listener);
    return 0;
}

// Counterpart of opensslServerRole. It prints only its peak memory, because the time is taken on
// the receiving side.
int opensslClientRole(const QStringList& args)
{
    const qint64 total = argument(args, QStringLiteral("--bytes")).toLongLong();
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION);
    // The server's certificate is made new for each run, so there is nothing to check it against.
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(argument(args, QStringLiteral("--port")).toInt()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        qFatal("openssl client: cannot connect");
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    if (SSL_connect(ssl) != 1)
        qFatal("openssl client: handshake failed");
    std::vector<char> chunk(size_t(1) << 20, 'x');
    for (qint64 sent = 0; sent < total;) {
        // The socket blocks, so each call of up to 1 MiB returns once its data is handed to the
        // kernel, and the loop needs no queue limit like the one in tlsClientRole.
        const int n = SSL_write(ssl, chunk.data(), int(std::min<qint64>(qint64(chunk.size()), total - sent)));
        if (n <= 0)
            qFatal("openssl client: write failed");
        sent += n;
    }
    say(QStringLiteral("RSS %1").arg(peakKiB()));
    // Waits for the server to hang up, so the last bytes are not cut off.
    char sink[256];
    while (SSL_read(ssl, sink, sizeof sink) > 0) {
    }
    SSL_free(ssl);
    ::close(fd);
    return 0;
}

// --- orchestration ------------------------------------------------------------------------------

struct Side {
    QProcess process;
    // Keeps each line read so far, so a tag that arrives before it is asked for is still found. If
    // a tag comes twice, wait returns the first line with it.
    QStringList lines;

    void start(const QStringList& args)
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments(args);
        // Only standard output carries the tagged lines; error messages of the child go straight
        // to the terminal.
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
                // Tested without a space after the word, because trimming leaves a bare "FAILED"
                // when there is no error text.
                if (line.startsWith(QStringLiteral("FAILED")))
                    qFatal("%s", qPrintable(line));
                // The space makes the tag match as a whole word. The tag itself becomes element 0
                // of the result, so the values start at 1.
                if (line.startsWith(tag + QLatin1Char(' ')))
                    return line.split(QLatin1Char(' '));
            }
            // A child that has ended may still have unread lines, so the loop gives up only when
            // those are used up too.
            if (process.state() == QProcess::NotRunning && !process.canReadLine())
                break;
            // Waits in short slices so that the end of the child and the time limit are noticed
            // within about 100 ms.
            process.waitForReadyRead(100);
        }
        qFatal("no %s from %s", qPrintable(tag), qPrintable(process.arguments().join(QLatin1Char(' '))));
        return {};
    }
    ~Side()
    {
        // Ends a child that has not left by itself, for example a client that outlived the ten
        // seconds baselineRun grants it.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// One transfer as the two processes reported it. All times come from the sender's clock; what
// endToEnd has beyond hashing and transfer is mostly the time between the offer and its
// acceptance.
struct EngineRun {
    double endToEnd = 0; // seconds
    double transfer = 0; // seconds
    double hashing = 0;  // seconds
    long senderKiB = 0;
    long receiverKiB = 0;
};

EngineRun engineRun(const QString& root, const QStringList& files)
{
    const QString receiveFolder = root + QStringLiteral("/B");
    const QString sendFolder = root + QStringLiteral("/A");
    // Both folders are removed first, so neither engine finds anything left over from an earlier
    // round.
    QDir(receiveFolder).removeRecursively();
    QDir(sendFolder).removeRecursively();
    EngineRun run;
    {
        // The inner block ends both processes before their folders are removed below.
        Side receiver;
        receiver.start(
            {QStringLiteral("--role"), QStringLiteral("receiver"), QStringLiteral("--folder"), receiveFolder});
        const QStringList ready = receiver.wait(QStringLiteral("READY"));
        Side sender;
        // senderRole splits the file list at commas, so a path must not contain one.
        sender.start({QStringLiteral("--role"), QStringLiteral("sender"), QStringLiteral("--folder"), sendFolder,
                      QStringLiteral("--files"), files.join(QLatin1Char(',')), QStringLiteral("--to-port"), ready[1],
                      QStringLiteral("--to-key"), ready[2]});
        const QStringList done = sender.wait(QStringLiteral("DONE"));
        run.endToEnd = done[1].toLongLong() / 1e9;
        run.transfer = done[2].toLongLong() / 1e9;
        run.hashing = done[3].toLongLong() / 1e9;
        // The memory lines come after DONE, so asking for them also waits until each side is about
        // to leave.
        run.senderKiB = sender.wait(QStringLiteral("RSS"))[1].toLong();
        run.receiverKiB = receiver.wait(QStringLiteral("RSS"))[1].toLong();
        sender.process.waitForFinished();
        receiver.process.waitForFinished();
    }
    QDir(receiveFolder).removeRecursively();
    QDir(sendFolder).removeRecursively();
    return run;
}

// Memory is kept for the receiving end only; the client's RSS line is read by nobody.
struct BaselineRun {
    double seconds = 0;
    long receiverKiB = 0;
};

// One raw TLS stream of `bytes`: `roles` names the server and the client role.
BaselineRun baselineRun(qint64 bytes, const QString& serverRole, const QString& clientRole)
{
    Side server;
    server.start({QStringLiteral("--role"), serverRole, QStringLiteral("--bytes"), QString::number(bytes)});
    const QStringList ready = server.wait(QStringLiteral("READY"));
    Side client;
    client.start({QStringLiteral("--role"), clientRole, QStringLiteral("--bytes"), QString::number(bytes),
                  QStringLiteral("--port"), ready[1]});
    BaselineRun run;
    // The server's time counts, since the client can have written everything while bytes are still
    // on their way.
    run.seconds = server.wait(QStringLiteral("DONE"))[1].toLongLong() / 1e9;
    run.receiverKiB = server.wait(QStringLiteral("RSS"))[1].toLong();
    server.process.waitForFinished();
    // The client leaves once the server has hung up, so a short limit is enough.
    client.process.waitForFinished(10000);
    return run;
}

bool runQuietly(const QString& program, const QStringList& args, int timeoutMs = 600000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Keeps the program's normal output out of the printed results, while its errors still appear.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, args);
    // False covers a program that could not be started, ran past the limit, crashed or returned a
    // nonzero code.
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// scp to the benchmark's own sshd is the baseline.
class ScpSshd : public bench::PrivateSshd {
public:
    explicit ScpSshd(const QString& root) : PrivateSshd(root + QStringLiteral("/sshd")) {}

    // Seconds for scp of `sources` into `target` (a folder), or a negative value on failure.
    double copy(const QStringList& sources, const QString& target, bool recursive) const
    {
        // The login uses the account that runs the benchmark.
        const passwd* user = ::getpwuid(::getuid());
        // -B forbids password prompts, so a refused key makes scp fail instead of waiting for
        // input. The cipher is fixed so that the baseline does not depend on what the two ends
        // would negotiate.
        QStringList args{QStringLiteral("-q"), QStringLiteral("-B"), QStringLiteral("-P"), QString::number(port()),
                         QStringLiteral("-c"), QStringLiteral("aes128-gcm@openssh.com")};
        args.append(clientOptions());
        if (recursive)
            args.append(QStringLiteral("-r"));
        args.append(sources);
        args.append(QStringLiteral("%1@127.0.0.1:%2/").arg(QString::fromLocal8Bit(user->pw_name), target));
        // The time covers starting scp and its SSH login besides the copying. The engine's clock,
        // by contrast, starts in a process that is already running.
        QElapsedTimer clock;
        clock.start();
        if (!runQuietly(QStringLiteral("scp"), args))
            return -1;
        return clock.nsecsElapsed() / 1e9;
    }
};

// Takes a copy because it sorts, and orchestrate later prints the values in the order of the
// rounds. {3, 1, 2} gives 2, {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5, and an empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // Keeps the averages over 1, 5 and 15 minutes and drops the process figures behind them.
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// One scp into a fresh folder below `root`, removed again afterwards.
double scpRun(const ScpSshd& sshd, const QString& root, const QStringList& sources, bool recursive)
{
    const QString target = root + QStringLiteral("/scp-target");
    // Starts from an empty folder, so that scp creates its files in each round instead of
    // overwriting old ones.
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    const double seconds = sshd.copy(sources, target, recursive);
    // Removed before the result is checked, so a failed copy does not stay behind either.
    QDir(target).removeRecursively();
    if (seconds < 0)
        qFatal("scp failed");
    return seconds;
}

// The results of all rounds for one file size. Entry i of each filled list belongs to round i,
// which the printout of the rounds relies on.
struct Figures {
    std::vector<double> scp, endToEnd, transfer, hashing, qtTls, opensslTls;
    long senderKiB = 0;
    long receiverKiB = 0;

    void add(const EngineRun& run)
    {
        endToEnd.push_back(run.endToEnd);
        transfer.push_back(run.transfer);
        hashing.push_back(run.hashing);
        // Memory is kept as the highest value of all rounds, not as a median, because the target
        // is an upper limit.
        senderKiB = std::max(senderKiB, run.senderKiB);
        receiverKiB = std::max(receiverKiB, run.receiverKiB);
    }
};

int orchestrate(const QStringList& args)
{
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::printf("usage: transfer_bench [--sizes-mib 1024,4096] [--small 1000] [--rounds 5] [--folder DIR]\n"
                    "  --sizes-mib  one file of each size (MiB), comma-separated; empty for none\n"
                    "  --small      how many 64 KiB files to send in one offer; 0 for none\n"
                    "  --rounds     alternating rounds of scp and Tandelo; medians are printed\n"
                    "  --folder     a disk-backed folder for the files (default: the temporary folder)\n"
                    "Starts a private sshd on a free 127.0.0.1 port for the scp baseline (run as root).\n");
        return 0;
    }
    // Empty parts are skipped, so an empty --sizes-mib gives no sizes at all and the big file
    // section is left out.
    QStringList sizes = argument(args, QStringLiteral("--sizes-mib"), QStringLiteral("1024,4096"))
                            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int small = argument(args, QStringLiteral("--small"), QStringLiteral("1000")).toInt();
    // At least one round is run, also for text that is not a number, which toInt turns into 0.
    const int rounds = std::max(1, argument(args, QStringLiteral("--rounds"), QStringLiteral("5")).toInt());
    const QString base = argument(args, QStringLiteral("--folder"), QDir::tempPath());
    struct statfs fs {};
    // Only a warning: the run goes on, but its files then live in memory and the times say nothing
    // about a disk. If statfs fails, the check is skipped.
    if (::statfs(QFile::encodeName(base).constData(), &fs) == 0 && fs.f_type == 0x01021994)
        std::printf("warning: %s is a tmpfs, not a disk; pass --folder on a disk\n", qPrintable(base));
    // The destructor removes the folder with all its contents. It is declared before sshd and so
    // destroyed after it, which keeps the server's folder in place until the server object is
    // gone.
    QTemporaryDir temporary(base + QStringLiteral("/transfer-bench-XXXXXX"));
    // Everything the runs write and remove lies below this folder: without it, nothing runs.
    if (!temporary.isValid()) {
        std::fprintf(stderr, "transfer_bench: cannot make a folder in %s: %s\n", qPrintable(base),
                     qPrintable(temporary.errorString()));
        return 1;
    }
    const QString root = temporary.path();
    ScpSshd sshd(root);
    if (!sshd.start())
        qFatal("the private sshd did not start (openssh-server installed? run as root or with /run/sshd)");
    std::printf("transfer_bench: %d cores, load %s, folder %s, %d rounds (medians), scp -c aes128-gcm\n",
                QThread::idealThreadCount(), qPrintable(loadAverage()), qPrintable(root), rounds);

    for (const QString& size : std::as_const(sizes)) {
        const qint64 mib = size.toLongLong();
        // Shifting by 20 turns MiB into bytes: 1024 becomes 1,073,741,824.
        const qint64 bytes = mib << 20;
        const QString big = root + QStringLiteral("/src/big.bin");
        writeRandomFile(big, bytes, 1);
        Figures f;
        for (int i = 0; i < rounds; ++i) {
            // Alternating order, so neither side always runs on a cache the other warmed.
            if (i % 2 == 0) {
                f.scp.push_back(scpRun(sshd, root, {big}, false));
                f.add(engineRun(root, {big}));
            } else {
                f.add(engineRun(root, {big}));
                f.scp.push_back(scpRun(sshd, root, {big}, false));
            }
            // The raw streams run in the same round as the copies, so a change in the machine's
            // load touches all the compared figures.
            f.qtTls.push_back(baselineRun(bytes, QStringLiteral("tls-server"), QStringLiteral("tls-client")).seconds);
            f.opensslTls.push_back(
                baselineRun(bytes, QStringLiteral("openssl-server"), QStringLiteral("openssl-client")).seconds);
        }
        // Removed before the next size is written, so the disk holds only one source file at a
        // time.
        QFile::remove(big);
        const double gib = double(bytes) / double(1 << 30);
        const double scp = median(f.scp);
        const double total = median(f.endToEnd);
        const double transfer = median(f.transfer);
        std::printf("\n%lld MiB, one file (load now %s):\n", mib, qPrintable(loadAverage()));
        std::printf("  scp:                 %.3f s  %.2f GiB/s\n", scp, gib / scp);
        // A ratio above 1 means the engine was faster: scp in 6 s and the engine in 4 s print
        // 1.50.
        std::printf("  Tandelo end to end:  %.3f s  %.2f GiB/s   ratio scp/Tandelo %.2f (target >= 1.0)\n", total,
                    gib / total, scp / total);
        std::printf("  sender hashing:      %.3f s  %.2f GiB/s\n", median(f.hashing), gib / median(f.hashing));
        std::printf("  transfer phase:      %.3f s  %.2f GiB/s\n", transfer, gib / transfer);
        // Here both values are times, so 1.25 means the transfer phase took a quarter longer than
        // the bare stream of the same bytes.
        std::printf("  raw TLS, QSslSocket: %.3f s  %.2f GiB/s   transfer phase / raw = %.2f\n", median(f.qtTls),
                    gib / median(f.qtTls), transfer / median(f.qtTls));
        std::printf("  raw TLS, OpenSSL:    %.3f s  %.2f GiB/s   transfer phase / raw = %.2f\n",
                    median(f.opensslTls), gib / median(f.opensslTls), transfer / median(f.opensslTls));
        std::printf("  peak memory:         sender %.1f MiB, receiver %.1f MiB (target < 64 MiB each)\n",
                    f.senderKiB / 1024.0, f.receiverKiB / 1024.0);
        // Shows the spread that the medians hide. The pairs match even though odd rounds ran the
        // engine first, because each round adds one value to each list.
        std::printf("  rounds, scp / Tandelo:");
        for (size_t i = 0; i < f.scp.size(); ++i)
            std::printf(" %.2f/%.2f", f.scp[i], f.endToEnd[i]);
        std::printf("\n");
        std::fflush(stdout);
    }

    if (small > 0) {
        const QString folder = root + QStringLiteral("/src/small");
        QStringList smallFiles;
        for (int i = 0; i < small; ++i) {
            smallFiles.append(folder + QStringLiteral("/f%1.bin").arg(i, 4, 10, QLatin1Char('0')));
            // Each file has its own seed, so no two share their contents. The set is written once
            // and used in all rounds.
            writeRandomFile(smallFiles.last(), 65536, 1000 + i);
        }
        Figures f;
        for (int i = 0; i < rounds; ++i) {
            if (i % 2 == 0) {
                // scp gets the folder and walks it recursively, while the engine gets the list of
                // files as one offer.
                f.scp.push_back(scpRun(sshd, root, {folder}, true));
                f.add(engineRun(root, smallFiles));
            } else {
                f.add(engineRun(root, smallFiles));
                f.scp.push_back(scpRun(sshd, root, {folder}, true));
            }
        }
        const double scp = median(f.scp);
        const double total = median(f.endToEnd);
        std::printf("\n%d files of 64 KiB (load now %s):\n", small, qPrintable(loadAverage()));
        std::printf("  scp -r:              %.3f s\n", scp);
        std::printf("  Tandelo end to end:  %.3f s   ratio scp/Tandelo %.2f (target >= 3.0)\n", total, scp / total);
        std::printf("  sender hashing:      %.3f s\n", median(f.hashing));
        std::printf("  transfer phase:      %.3f s (accepted to completed: data, flush, placement)\n",
                    median(f.transfer));
        std::printf("  peak memory:         sender %.1f MiB, receiver %.1f MiB\n", f.senderKiB / 1024.0,
                    f.receiverKiB / 1024.0);
    }
    // The targets appear only in the output; missing them does not change the exit code.
    return 0;
}

} // namespace

// The allocator setting comes before anything else, so it holds for the parent and for each role.
int main(int argc, char** argv)
{
    // The raw streams get the allocator setting that the engine makes for itself.
    engine_files::keepLargeBuffersInHeap();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Empty when the option is absent. An empty or unknown role matches none of the names below
    // and ends in orchestrate.
    const QString role = argument(args, QStringLiteral("--role"));
    if (role == QLatin1String("receiver"))
        return receiverRole(args);
    if (role == QLatin1String("sender"))
        return senderRole(args);
    if (role == QLatin1String("tls-server"))
        return tlsServerRole(args);
    if (role == QLatin1String("tls-client"))
        return tlsClientRole(args);
    if (role == QLatin1String("openssl-server"))
        return opensslServerRole(args);
    if (role == QLatin1String("openssl-client"))
        return opensslClientRole(args);
    return orchestrate(args);
}
