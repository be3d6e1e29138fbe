// Time from a connection cut in the middle of a transfer to the first byte of the resumed
// transfer: two engines on loopback with the product's time limits, a relay between them that
// cuts the first connection at half of the file. Ways of cutting, each for --rounds rounds:
//   reset      both sides of the connection are reset (the baseline: both ends notice at once);
//   half-open  the sender's side is reset, the receiver's side stays open and silent, as when a
//              link drops without a reset and only the sender learns of it;
//   dead       nothing passes either way and no side is told (--dead-rounds, default 1): the
//              sender notices when its 30-second write time-out passes.
// Prints the median, the fastest and the slowest of each, and whether any job was held.
//
//   resume_bench [--rounds 10] [--dead-rounds 1] [--size-mib 32]

#include "net/approval.h"
#include "net/control.h"
#include "net/identity.h"
#include "net/transfer_engine.h"
#include "protocol/device.h"
#include "protocol/discovery.h"
#include "testing/async.h"
#include "testing/relay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tandelo;
using tandelo::testing::Relay;
using tandelo::testing::runTask;
using tandelo::testing::waitUntil;

namespace {

QString argument(const QStringList& args, const QString& name, const QString& fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

QByteArray newSeed()
{
    QByteArray seed(32, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(seed.data()), 32);
    return seed;
}

struct Side {
    Side(const QString& root, const QString& alias)
        : identity(LocalIdentity::fromSeed(newSeed())),
          descriptor(identity.fingerprint().left(32), alias, DevicePlatform::windows, identity.fingerprint(),
                     CapabilitySet{Capability::lanTransfer, Capability::resume})
    {
        approvals = std::make_shared<ApprovalController>([](const QString&) { return true; },
                                                         ApprovalPolicy::autoAcceptTrusted);
        engine = std::make_unique<P3TransferEngine>(approvals, identity, root + QStringLiteral("/outgoing"),
                                                    root + QStringLiteral("/received"), descriptor);
        engine->saveDirectory = root + QStringLiteral("/save");
        server = std::make_unique<ControlServer>([d = descriptor] { return d; }, identity, engine->handler());
        runTask(engine->loadHistory());
        port = runTask(server->start(0));
    }
    ~Side()
    {
        runTask(server->stop());
        runTask(engine->dispose(), std::chrono::seconds(60));
    }
    DiscoveredPeer peer(int through) const
    {
        return DiscoveredPeer(QStringLiteral("bench"), descriptor, QStringLiteral("127.0.0.1"), through,
                              QDateTime::currentDateTime(), PeerStatus::reachable, identity.publicKey());
    }
    std::optional<TransferState> stateOf(const QString& id) const
    {
        for (const TransferSession& s : engine->currentSessions())
            if (s.id() == id)
                return s.state();
        return std::nullopt;
    }

    LocalIdentity identity;
    DeviceDescriptor descriptor;
    std::shared_ptr<ApprovalController> approvals;
    std::unique_ptr<P3TransferEngine> engine;
    std::unique_ptr<ControlServer> server;
    int port = 0;
};

struct Round {
    qint64 millis = -1;
    bool held = false;
};

Round round(Relay::Mode mode, const QString& source, qint64 size)
{
    QTemporaryDir folder;
    Side a(folder.path() + QStringLiteral("/a"), QStringLiteral("Alpha"));
    Side b(folder.path() + QStringLiteral("/b"), QStringLiteral("Bravo"));
    Relay relay(b.port, size / 2, mode);
    const TransferSession sent =
        runTask(a.engine->sendItems(b.peer(relay.port()), {TransferSource(source, QStringLiteral("big.bin"))}));
    Round result;
    waitUntil(
        [&] {
            result.held = result.held || a.engine->isHeld(sent.id());
            return result.held || a.stateOf(sent.id()) == TransferState::completed;
        },
        std::chrono::minutes(3));
    if (relay.cutAt >= 0 && relay.resumedAt >= 0 && a.stateOf(sent.id()) == TransferState::completed)
        result.millis = relay.resumedAt - relay.cutAt;
    return result;
}

void report(const char* name, std::vector<Round> rounds)
{
    std::vector<qint64> times;
    bool held = false;
    for (const Round& r : rounds) {
        held = held || r.held;
        if (r.millis >= 0)
            times.push_back(r.millis);
    }
    std::sort(times.begin(), times.end());
    if (times.empty()) {
        std::printf("%-10s no round resumed (%zu rounds, held: %s)\n", name, rounds.size(), held ? "yes" : "no");
        return;
    }
    std::printf("%-10s cut to first resumed byte: median %lld ms, fastest %lld ms, slowest %lld ms "
                "(%zu of %zu rounds resumed, held: %s)\n",
                name, static_cast<long long>(times[times.size() / 2]), static_cast<long long>(times.front()),
                static_cast<long long>(times.back()), times.size(), rounds.size(), held ? "yes" : "no");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = argument(args, QStringLiteral("--rounds"), QStringLiteral("10")).toInt();
    const int deadRounds = argument(args, QStringLiteral("--dead-rounds"), QStringLiteral("1")).toInt();
    const qint64 size = argument(args, QStringLiteral("--size-mib"), QStringLiteral("32")).toLongLong() << 20;

    QTemporaryDir files;
    const QString source = files.path() + QStringLiteral("/big.bin");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 left = size; left > 0; left -= block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            file.write(block.constData(), std::min<qint64>(left, block.size()));
        }
    }
    std::printf("file of %lld MiB, cut at its half; product time limits (1 s first retry, 30 s write time-out)\n",
                static_cast<long long>(size >> 20));
    const std::pair<const char*, Relay::Mode> ways[] = {{"reset", Relay::Mode::cut},
                                                        {"half-open", Relay::Mode::resetSender},
                                                        {"dead", Relay::Mode::halfOpen}};
    for (const auto& [name, mode] : ways) {
        std::vector<Round> results;
        const int count = mode == Relay::Mode::halfOpen ? deadRounds : rounds;
        for (int i = 0; i < count; ++i)
            results.push_back(round(mode, source, size));
        report(name, results);
    }
    return 0;
}
