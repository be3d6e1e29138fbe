/*
 * Sets up both ends of a transfer for one test: full engine sides, a raw peer that the test
 * scripts message by message, and optionally a peer in a child process, along with the fixture
 * files and JSON they exchange. A side must be started first, because start stores the port that
 * asPeer and RawPeer::connect use. Asynchronous calls are driven through runTask and waitUntil, so
 * a test reads as a plain sequence of steps.
 */
#pragma once

// Two real engines on 127.0.0.1 for the tests: each side has its own identity, control server,
// approval controller and temporary folders.

#include "net/approval.h"
#include "net/control.h"
#include "net/identity.h"
#include "net/transfer_engine.h"
#include "net/transfer_engine_files.h"
#include "net/transfer_engine_internal.h"
#include "protocol/device.h"
#include "protocol/discovery.h"
#include "protocol/exceptions.h"
#include "testing/async.h"
#include "testing/relay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <openssl/rand.h>

#include <csignal>
#include <sys/prctl.h>
#include <memory>

namespace tandelo::testing {

inline QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(count));
    return bytes;
}

inline QString freshId()
{
    return engine_detail::newId();
}

inline DeviceDescriptor descriptorFor(const LocalIdentity& identity, const QString& alias)
{
    return DeviceDescriptor(identity.fingerprint().left(32), alias, DevicePlatform::windows, identity.fingerprint(),
                            CapabilitySet{Capability::lanTransfer, Capability::resume, Capability::folderTransfer});
}

// Writes `size` pseudo-random bytes (in pieces, never all in memory) and returns the file's digest.
inline QString writeRandomFile(const QString& path, qint64 size, quint32 seed = 1)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write fixture");
    QRandomGenerator generator(seed);
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 left = size;
    while (left > 0) {
        const qint64 n = std::min<qint64>(left, block.size());
        // The whole block is refilled even for a short last piece: 1,500,000 bytes are written as
        // 1,048,576 and then 451,424. A shorter file is therefore a prefix of a longer one with
        // the same seed.
        generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        file.write(block.constData(), n);
        left -= n;
    }
    file.close();
    return engine_files::hashFileBlocking(path, -1, false).hex();
}

inline QString digestOf(const QString& path)
{
    return engine_files::hashFileBlocking(path, -1, false).hex();
}

// Every regular file below `root`, as paths relative to it.
inline QStringList filesBelow(const QString& root)
{
    QStringList result;
    QDir dir(root);
    if (!dir.exists())
        return result;
    std::function<void(const QString&)> walk = [&](const QString& relative) {
        QDir here(root + (relative.isEmpty() ? QString() : QLatin1Char('/') + relative));
        for (const QFileInfo& info :
             here.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString path = relative.isEmpty() ? info.fileName() : relative + QLatin1Char('/') + info.fileName();
            // A link to a folder is listed, not entered, so a link that points back up cannot make
            // the walk endless. Empty folders leave no entry.
            if (info.isDir() && !info.isSymLink())
                walk(path);
            else
                result.append(path);
        }
    };
    walk(QString());
    result.sort();
    return result;
}

struct EngineSide {
    // Passing the folder and seed of an earlier side builds the same device again, with the same
    // fingerprint and directories, as after a restart. Without them the side gets a new temporary
    // folder and 32 random bytes as its seed.
    explicit EngineSide(const QString& alias, ApprovalPolicy policy = ApprovalPolicy::askAlways,
                        std::shared_ptr<QTemporaryDir> folder = nullptr, std::optional<QByteArray> seed = std::nullopt,
                        TimerFactory approvalTimers = systemTimers())
        : root(folder ? std::move(folder) : std::make_shared<QTemporaryDir>()), seed(seed.value_or(randomBytes(32))),
          identity(LocalIdentity::fromSeed(this->seed)), descriptor(descriptorFor(identity, alias))
    {
        approvals = std::make_shared<ApprovalController>([](const QString&) { return true; }, policy,
                                                         std::move(approvalTimers));
        engine = std::make_unique<P3TransferEngine>(approvals, identity, outgoing(), received(), descriptor);
        engine->saveDirectory = save();
        // The limits set here run up to 10 seconds, below the 20 seconds that waitFor allows by
        // default, so one that expires can still show up as a state change within the wait.
        TransferEngineTimings timings;
        timings.retryUnit = std::chrono::milliseconds(20);
        timings.firstMessage = std::chrono::milliseconds(3000);
        timings.decision = std::chrono::milliseconds(10000);
        timings.chunk = std::chrono::milliseconds(5000);
        timings.completion = std::chrono::milliseconds(10000);
        engine->setTimings(timings);
        server = std::make_unique<ControlServer>([d = descriptor] { return d; }, identity, engine->handler());
    }

    ~EngineSide()
    {
        // Destructors are noexcept by default, so an exception that left stop here would end the
        // whole test process.
        try {
            stop();
        } catch (...) {
        }
    }

    void start()
    {
        // History is loaded before the server listens, so no connection can reach an engine that
        // has not yet loaded its earlier transfers. Port 0 lets the system choose a free one,
        // which keeps parallel tests apart.
        runTask(engine->loadHistory());
        port = runTask(server->start(0));
    }

    void stop()
    {
        // The server goes first so that no new connection arrives while the engine is being
        // disposed. The isClosed check below lets the destructor call this again after a test has
        // already stopped the side.
        if (server)
            runTask(server->stop());
        if (engine && !engine->isClosed())
            runTask(engine->dispose(), std::chrono::seconds(30));
    }

    QString received() const { return root->path() + QStringLiteral("/Documents/Tandelo"); }
    QString outgoing() const { return root->path() + QStringLiteral("/support/outgoing"); }
    QString save() const { return root->path() + QStringLiteral("/Downloads"); }
    QString files() const { return root->path() + QStringLiteral("/files"); }

    DiscoveredPeer asPeer(int portOverride = 0) const
    {
        // A port override of 0 means the side's own port, which is known only after start. Another
        // value leads the caller through something in between, such as a relay, while the
        // fingerprint and key stay those of this side.
        return DiscoveredPeer(QStringLiteral("peer-") + descriptor.id(), descriptor, QStringLiteral("127.0.0.1"),
                              portOverride ? portOverride : port, QDateTime::currentDateTime(), PeerStatus::reachable,
                              identity.publicKey());
    }

    const TransferSession* session(const QString& id) const
    {
        // The returned pointer refers to one copy per thread, shared by all sides: a later
        // successful lookup, even for another id or side, replaces what it points to. Read what is
        // needed before looking up the next session.
        static thread_local std::optional<TransferSession> copy;
        for (const TransferSession& s : engine->currentSessions())
            if (s.id() == id) {
                copy.emplace(s);
                return &*copy;
            }
        return nullptr;
    }

    std::optional<TransferState> stateOf(const QString& id) const
    {
        const TransferSession* s = session(id);
        return s ? std::optional<TransferState>(s->state()) : std::nullopt;
    }

    // Watches the session stream as well as the table: with the tests' short retry unit a state
    // such as paused may last only milliseconds, less than one turn of a busy event loop.
    bool waitFor(const QString& id, TransferState state,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) const
    {
        // Once set, seen stays set: a transfer that was paused for 20 ms and is active again still
        // counts. The result thus says that the state occurred, not that it still holds.
        bool seen = stateOf(id) == state;
        const QMetaObject::Connection watch = QObject::connect(engine.get(), &TransferEngine::sessions, engine.get(),
                                                               [&](const QList<TransferSession>& table) {
                                                                   for (const TransferSession& s : table)
                                                                       if (s.id() == id && s.state() == state)
                                                                           seen = true;
                                                               });
        const bool reached = waitUntil([&] { return seen || stateOf(id) == state; }, timeout);
        // The slot refers to local variables of this call, so it must be disconnected before they
        // go out of scope.
        QObject::disconnect(watch);
        return reached;
    }

    // Accepts every offer that waits for this side's user.
    void acceptAll()
    {
        QObject::connect(engine.get(), &TransferEngine::sessions, engine.get(),
                         [e = engine.get()](const QList<TransferSession>& table) {
                             // The accept is put off to a later turn of the event loop, because
                             // this slot runs inside the announcement of a table that accept may
                             // change. An offer already pending when acceptAll is called is picked
                             // up only at the next announcement.
                             for (const TransferSession& s : table)
                                 if (s.direction() == TransferDirection::receive && s.state() == TransferState::pending)
                                     QTimer::singleShot(0, e, [e, id = s.id()] { e->accept(id); });
                         });
    }

    // The order of these members matters. The identity is made from the seed and the descriptor
    // from the identity; on destruction the server goes before the engine whose handler it uses,
    // and this side's hold on the folder goes last.
    std::shared_ptr<QTemporaryDir> root;
    QByteArray seed;
    LocalIdentity identity;
    DeviceDescriptor descriptor;
    std::shared_ptr<ApprovalController> approvals;
    std::unique_ptr<P3TransferEngine> engine;
    std::unique_ptr<ControlServer> server;
    int port = 0;
};

// Sources for every regular file below `folder`, with relative paths under the folder's name.
inline QList<TransferSource> sourcesOf(const QString& folder, const QStringList& relativePaths)
{
    QList<TransferSource> sources;
    // A folder /tmp/x/photos with a/1.jpg gives the relative path photos/a/1.jpg. The folder must
    // not end in a slash, since QFileInfo then returns an empty file name.
    const QString base = QFileInfo(folder).fileName();
    for (const QString& relative : relativePaths)
        sources.append(TransferSource(folder + QLatin1Char('/') + relative, base + QLatin1Char('/') + relative));
    return sources;
}

// A hand-written peer over the real handshake: it says and sends exactly what a test tells it.
struct RawPeer {
    QByteArray seed = randomBytes(32);
    LocalIdentity identity = LocalIdentity::fromSeed(seed);
    DeviceDescriptor descriptor = descriptorFor(identity, QStringLiteral("Raw"));
    TransferConnection connection;

    void connect(const EngineSide& to)
    {
        // Needs a started side, since its port is 0 until then. Connecting again reuses this
        // peer's identity and so appears as the same device.
        connection = runTask(connectTransferPeer(QStringLiteral("127.0.0.1"), to.port, to.descriptor.fingerprint(),
                                                 identity, descriptor));
    }
    void send(MessageType type, Json payload)
    {
        sendControlMessage(connection.socket.get(), ProtocolMessage(type, std::move(payload)));
        runTask(flushSocket(connection.socket.get(), std::chrono::seconds(5)));
    }
    void sendBytes(const QByteArray& bytes)
    {
        connection.socket->write(bytes);
        // Flushing before returning matters to offerAndCut, which closes the connection right
        // after this call.
        runTask(flushSocket(connection.socket.get(), std::chrono::seconds(5)));
    }
    // The next message, or none when the receiver closed the connection.
    std::optional<ProtocolMessage> next(std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        try {
            return runTask(connection.reader->message(WireReader::defaultMaxBytes, timeout));
        } catch (const ConnectionClosedException&) {
            return std::nullopt;
        }
    }
};

inline Json fileJson(const QString& id, const QString& name, std::optional<QString> relativePath, qint64 size,
              std::optional<QString> sha256)
{
    Json entry = Json::object();
    entry["id"] = toStd(id);
    entry["name"] = toStd(name);
    entry["size"] = size;
    if (sha256)
        entry["sha256"] = toStd(*sha256);
    if (relativePath)
        entry["relativePath"] = toStd(*relativePath);
    return entry;
}

inline Json offerJson(const QString& id, Json files, bool resume = true)
{
    Json payload = Json::object();
    payload["id"] = toStd(id);
    payload["resume"] = resume;
    payload["files"] = std::move(files);
    return payload;
}

// Offers `files` under `id` with the resume flag, sends `bytes` after the accept and closes the
// connection; succeeds once the receiver has paused the transfer.
inline ::testing::AssertionResult offerAndCut(const EngineSide& b, RawPeer& peer, const QString& id, const Json& files,
                                              const QByteArray& bytes)
{
    peer.connect(b);
    peer.send(MessageType::offer, offerJson(id, files));
    // The receiver has to accept within the 5 seconds that next waits, for example because
    // acceptAll was called on it beforehand.
    const auto accept = peer.next();
    if (!accept || accept->type() != MessageType::accept)
        return ::testing::AssertionFailure() << "the offer was not accepted";
    peer.sendBytes(bytes);
    peer.connection.close();
    if (!b.waitFor(id, TransferState::paused))
        return ::testing::AssertionFailure() << "the cut transfer did not pause";
    return ::testing::AssertionSuccess();
}
#ifdef TANDELO_TRANSFER_PEER
// A side in a child process (tandelo_transfer_peer).
struct Child {
    QProcess process;
    int port = 0;
    QString fingerprint;
    QByteArray publicKey;
    QStringList lines;

    // With a network namespace the process runs inside it.
    void start(const QString& folder, const QStringList& extra = {}, const QString& netns = {})
    {
        // The side ends with the test process, however that ends.
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        const QStringList own = QStringList{QStringLiteral("--folder"), folder} + extra;
        if (netns.isEmpty()) {
            process.setProgram(QStringLiteral(TANDELO_TRANSFER_PEER));
            process.setArguments(own);
        } else {
            // The command ip netns exec replaces itself with the given program, so the process id
            // stays that of the peer and kill reaches it.
            process.setProgram(QStringLiteral("ip"));
            process.setArguments(QStringList{QStringLiteral("netns"), QStringLiteral("exec"), netns,
                                             QStringLiteral(TANDELO_TRANSFER_PEER)}
                                 + own);
        }
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
        // The comma runs poll first and then tests the port, which stays 0 until the READY line
        // has been parsed. A failed ASSERT only returns from start, so the caller goes on unless
        // it checks for the failure.
        ASSERT_TRUE(waitUntil([&] { return poll(), port != 0; }, std::chrono::seconds(10)));
    }
    void poll()
    {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            lines.append(line);
            const QStringList parts = line.split(QLatin1Char(' '));
            // The line has four parts: READY, a port such as 40123, the fingerprint and the public
            // key in hex. Other lines are only kept for saw.
            if (parts.first() == QLatin1String("READY") && parts.size() == 4) {
                port = parts[1].toInt();
                fingerprint = parts[2];
                publicKey = QByteArray::fromHex(parts[3].toLatin1());
            }
        }
    }
    bool saw(const QString& text)
    {
        poll();
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(text); });
    }
    void kill()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(5000);
    }
    DiscoveredPeer record() const
    {
        const DeviceDescriptor device(fingerprint.left(32), QStringLiteral("Child"), DevicePlatform::windows,
                                      fingerprint, CapabilitySet{Capability::lanTransfer, Capability::resume});
        return DiscoveredPeer(QStringLiteral("child"), device, QStringLiteral("127.0.0.1"), port,
                              QDateTime::currentDateTime(), PeerStatus::reachable, publicKey);
    }
    ~Child()
    {
        // The state is checked first because processId is 0 when nothing runs, and a signal sent
        // to process 0 would reach the whole process group of the test.
        if (process.state() != QProcess::NotRunning)
            kill();
    }
};

#endif

} // namespace tandelo::testing
