// One engine in a process of its own, for tests that kill a side with SIGKILL and start it again
// from its folders, and for the benchmark's per-side memory figures.
//
//   tandelo_transfer_peer --folder DIR [--port N]
//                         [--send FILE --to-port P --to-key HEX [--to-host ADDRESS]]
//                         [--exit-when-idle] [--progress]
//
// The identity seed lives in DIR/seed.bin, so a restarted process is the same device. Offers from
// any device are accepted at once. Prints "READY <port> <fingerprint> <public key hex>", then
// "SESSION <id> <direction> <state> <bytes> [<error>]" after every change of a session's state, "HELD <id>"
// when an outgoing job is held after failures, with --progress "PROGRESS <id> <bytes>" whenever
// a session's byte count changes, and "RSS <peak KiB>" when it exits by itself.

#include "net/approval.h"
#include "net/control.h"
#include "net/identity.h"
#include "net/transfer_engine.h"
#include "protocol/device.h"
#include "protocol/discovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <openssl/rand.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>

using namespace tandelo;

namespace {

// Returns the word after the first occurrence of `name`, or the fallback when the option is absent
// or is the last word.
QString argument(const QStringList& args, const QString& name, const QString& fallback = QString())
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

QByteArray loadSeed(const QString& folder)
{
    QFile file(folder + QStringLiteral("/seed.bin"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray seed = file.readAll();
        // Only a file of exactly 32 bytes is taken as the stored seed.
        if (seed.size() == 32)
            return seed;
    }
    QByteArray seed(32, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(seed.data()), 32);
    // On a first run the folder does not exist yet, and opening the file for writing would fail
    // without it.
    QDir().mkpath(folder);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(seed);
        file.close();
    }
    return seed;
}

// Each line is flushed at once: standard output into a pipe is buffered in blocks, so a waiting
// parent would not see READY, and a SIGKILL would lose the lines still in the buffer.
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
    // Linux gives this figure in KiB, so it needs no conversion.
    return usage.ru_maxrss;
}

} // namespace

// Sets up identity, engine and server in that order, since each needs the one before, then prints
// from the sessions signal while a coroutine starts the server and sends. Exit code 2 means no
// folder was given, 3 that the send threw.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = argument(args, QStringLiteral("--folder"));
    if (folder.isEmpty())
        return 2;
    const LocalIdentity identity = LocalIdentity::fromSeed(loadSeed(folder));
    // The device id is the first 32 characters of the fingerprint. The sending branch below
    // derives its peer's id from the key in the same way, so the two agree.
    const DeviceDescriptor self(identity.fingerprint().left(32), QStringLiteral("Peer"), DevicePlatform::windows,
                                identity.fingerprint(),
                                CapabilitySet{Capability::lanTransfer, Capability::resume, Capability::folderTransfer});
    // The callback answers true for whatever id it gets, which is how the auto-accept policy comes
    // to cover every device.
    auto approvals =
        std::make_shared<ApprovalController>([](const QString&) { return true; }, ApprovalPolicy::autoAcceptTrusted);
    P3TransferEngine engine(approvals, identity, folder + QStringLiteral("/support/outgoing"),
                            folder + QStringLiteral("/Documents/Tandelo"), self);
    engine.saveDirectory = folder + QStringLiteral("/Downloads");
    TransferEngineTimings timings;
    timings.retryUnit = std::chrono::milliseconds(50);
    engine.setTimings(timings);
    ControlServer server([self] { return self; }, identity, engine.handler());

    const bool exitWhenIdle = args.contains(QStringLiteral("--exit-when-idle"));
    const bool showProgress = args.contains(QStringLiteral("--progress"));
    // What has been printed so far. The signal brings the whole table each time, so lines are
    // printed only for differences from these.
    QHash<QString, TransferState> states;
    QHash<QString, qint64> counted;
    QSet<QString> held;
    // Stays false until the send call has returned, so finished sessions from the history cannot
    // make a sending process look idle before its own transfer exists.
    bool sent = !args.contains(QStringLiteral("--send"));
    QObject::connect(&engine, &TransferEngine::sessions, &app, [&](const QList<TransferSession>& table) {
        bool idle = sent;
        for (const TransferSession& s : table) {
            const auto known = states.constFind(s.id());
            if (known == states.constEnd() || *known != s.state()) {
                states.insert(s.id(), s.state());
                // The error text goes in with the last arg() call, so a percent sign followed by a
                // digit inside it is not replaced.
                say(QStringLiteral("SESSION %1 %2 %3 %4%5")
                        .arg(s.id(), memberName(s.direction()), memberName(s.state()))
                        .arg(s.bytesTransferred())
                        .arg(s.error() ? QLatin1Char(' ') + *s.error() : QString()));
            }
            // The default of -1 differs from any real count, so a session first seen at 0 bytes
            // still gets its line.
            if (showProgress && counted.value(s.id(), -1) != s.bytesTransferred()) {
                counted.insert(s.id(), s.bytesTransferred());
                say(QStringLiteral("PROGRESS %1 %2").arg(s.id()).arg(s.bytesTransferred()));
            }
            if (engine.isHeld(s.id()) && !held.contains(s.id())) {
                held.insert(s.id());
                say(QStringLiteral("HELD %1").arg(s.id()));
            }
            // A paused send counts as unfinished because this side still has to retry it; a paused
            // receive does not keep the process alive.
            if (s.state() == TransferState::queued || s.state() == TransferState::pending
                || s.state() == TransferState::transferring
                || (s.state() == TransferState::paused && s.direction() == TransferDirection::send))
                idle = false;
        }
        // An empty table is not idle, or a receiver would quit before its first offer. The zero
        // timer lets this signal finish first, and it runs inside the event loop, where exit()
        // takes effect.
        if (exitWhenIdle && idle && !table.isEmpty())
            QTimer::singleShot(0, &app, [&] {
                say(QStringLiteral("RSS %1").arg(peakKiB()));
                app.exit(0);
            });
    });

    // The coroutine uses the lambda's captures after it suspends, so the lambda has to stay a
    // named object that lives until exec() returns.
    auto run = [&]() -> QCoro::Task<void> {
        // History is loaded before the port opens, so an offer that arrives after a restart finds
        // the earlier sessions in place.
        co_await engine.loadHistory();
        // Port 0 lets the system choose, so the real port is known only from the result and READY
        // has to wait for it.
        const int port = co_await server.start(argument(args, QStringLiteral("--port"), QStringLiteral("0")).toInt());
        say(QStringLiteral("READY %1 %2 %3")
                .arg(port)
                .arg(identity.fingerprint(), QString::fromLatin1(identity.publicKey().toHex())));
        if (!sent) {
            const QString file = argument(args, QStringLiteral("--send"));
            const QByteArray key = QByteArray::fromHex(argument(args, QStringLiteral("--to-key")).toLatin1());
            // The expected fingerprint is computed from the given key, so the caller passes the
            // key alone.
            const QString fingerprint = sha256Hex(key);
            const DeviceDescriptor peer(fingerprint.left(32), QStringLiteral("Receiver"), DevicePlatform::windows,
                                        fingerprint, CapabilitySet{Capability::lanTransfer, Capability::resume});
            const DiscoveredPeer record(QStringLiteral("cli"), peer,
                                        argument(args, QStringLiteral("--to-host"), QStringLiteral("127.0.0.1")),
                                        argument(args, QStringLiteral("--to-port")).toInt(),
                                        QDateTime::currentDateTime(), PeerStatus::reachable, key);
            QList<TransferSource> sources;
            // `--send a,b` offers two files, each under its bare name; a path that itself contains
            // a comma cannot be given.
            for (const QString& path : file.split(QLatin1Char(',')))
                sources.append(TransferSource(path, QFileInfo(path).fileName()));
            try {
                const TransferSession session = co_await engine.sendItems(record, sources);
                say(QStringLiteral("SENT %1").arg(session.id()));
            } catch (const std::exception& e) {
                say(QStringLiteral("ERROR %1").arg(QString::fromLocal8Bit(e.what())));
                app.exit(3);
            }
            sent = true;
        }
    };
    auto task = run();
    return app.exec();
}
