// Handshake cost on loopback: the signed control handshake against a bare TLS 1.3 handshake
// measured in the same run, one at a time (median of 100) and eight at a time (completed per second).
// Client and server share this process and its one event loop, as two engines in a test do.

#include "net/control.h"
#include "net/identity.h"
#include "net/tls.h"
#include "testing/async.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslServer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tandelo;
using std::chrono::milliseconds;

namespace {

constexpr int samples = 100;
constexpr int concurrency = 8;
constexpr qint64 concurrentRunMs = 3000;

// The id is computed from the identity's own fingerprint, and that same fingerprint is passed
// along, so the two always agree in a descriptor. The client's descriptor is built once in main,
// while the server's is built whenever ControlServer calls its callback.
DeviceDescriptor descriptorOf(const LocalIdentity& identity, const char* alias)
{
    return DeviceDescriptor(DeviceDescriptor::idFromFingerprint(identity.fingerprint()), alias, DevicePlatform::windows,
                            identity.fingerprint(), CapabilitySet{});
}

// A TLS 1.3 server that completes the handshake and nothing else.
struct BareTlsServer {
    // The constructor body takes its configuration from tls, so the certificate has to exist
    // before the server listens. Members are destroyed in reverse order: the accepted sockets go
    // first, then the server.
    TlsServerIdentity tls = TlsServerIdentity::generate();
    QSslServer server;
    std::vector<SocketPtr> accepted;
    BareTlsServer()
    {
        server.setSslConfiguration(tls.serverContext());
        // Port 0 lets the system pick a free port, so port() gives a useful value only after this
        // call.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [this] {
            // One signal may stand for several waiting connections, so the queue is drained.
            // QSslServer queues a socket only once its handshake is done, so nothing is left to do
            // here but keep it.
            while (server.hasPendingConnections()) {
                auto* s = qobject_cast<QSslSocket*>(server.nextPendingConnection());
                // nextPendingConnection() returns a child of the server. Clearing the parent
                // leaves the SocketPtr in accepted as the one that manages its lifetime.
                s->setParent(nullptr);
                accepted.emplace_back(s);
                // Bounds the open sockets over thousands of handshakes: the 65th connection drops
                // the oldest. That is far above the eight clients that run at a time.
                if (accepted.size() > 64)
                    accepted.erase(accepted.begin());
            }
        });
    }
    int port() const { return server.serverPort(); }
};

using Attempt = std::function<QCoro::Task<void>()>;

// Takes a copy because it sorts. With 100 values it averages indexes 50 and 49; with 5 values both
// indexes are 2, the middle one. The list must not be empty.
double medianMs(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return (values[values.size() / 2] + values[(values.size() - 1) / 2]) / 2;
}

// Samples of the attempts are interleaved, so a change in the machine's load touches all alike.
std::vector<double> sequentialMedians(const std::vector<Attempt>& attempts)
{
    std::vector<std::vector<double>> times(attempts.size());
    for (const Attempt& attempt : attempts)
        tandelo::testing::runTask(attempt()); // warm-up
    for (int i = 0; i < samples; ++i) {
        for (size_t a = 0; a < attempts.size(); ++a) {
            QElapsedTimer clock;
            clock.start();
            // runTask drives the shared event loop until the attempt ends, so the time covers the
            // work of both client and server, and the closing of the attempt's local socket.
            tandelo::testing::runTask(attempts[a]());
            times[a].push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    std::vector<double> medians;
    for (auto& t : times)
        medians.push_back(medianMs(t));
    return medians;
}

struct Rate {
    int completed = 0;
    int failed = 0;
    qint64 elapsedMs = 0;
    // Only completed attempts count: 2400 in 3000 ms gives 800 per second. The lower bound of 1 ms
    // avoids a division by zero when nothing has run.
    double perSecond() const { return completed * 1000.0 / double(std::max<qint64>(elapsedMs, 1)); }
};

// Adds to rate instead of replacing it, so the rounds of one attempt sum up in a single Rate.
void concurrentRun(const Attempt& attempt, qint64 runMs, Rate& rate)
{
    int& completed = rate.completed;
    int& failed = rate.failed;
    QElapsedTimer clock;
    clock.start();
    auto loop = [&]() -> QCoro::Task<void> {
        // The deadline is checked only between attempts, so the last one may end after runMs. The
        // clock is read after all loops finish, so that extra time is counted along with the extra
        // handshake.
        while (clock.elapsed() < runMs) {
            // A failure is counted and the loop goes on. An exception that escaped would end this
            // client and leave fewer than eight running for the rest of the round.
            try {
                co_await attempt();
                ++completed;
            } catch (...) {
                ++failed;
            }
        }
    };
    std::vector<QCoro::Task<void>> loops;
    // A QCoro task runs as soon as it is called, up to its first suspension, so all eight clients
    // are under way before the first is awaited below. They share one thread, so the counters need
    // no lock.
    for (int i = 0; i < concurrency; ++i)
        loops.push_back(loop());
    int done = 0;
    auto all = [&]() -> QCoro::Task<void> {
        for (auto& l : loops) {
            co_await l;
            ++done;
        }
    };
    // The limit leaves 30 seconds for attempts still open at the deadline: 31 seconds for a round
    // of 1000 ms.
    tandelo::testing::runTask(all(), milliseconds(runMs + 30000));
    rate.elapsedMs += clock.elapsed();
}

// Alternating rounds of each attempt, for the same reason.
std::vector<Rate> concurrentRates(const std::vector<Attempt>& attempts)
{
    constexpr int rounds = 3;
    std::vector<Rate> rates(attempts.size());
    for (int r = 0; r < rounds; ++r)
        for (size_t a = 0; a < attempts.size(); ++a)
            concurrentRun(attempts[a], concurrentRunMs / rounds, rates[a]);
    return rates;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const LocalIdentity serverIdentity = LocalIdentity::fromSeed(QByteArray(32, '\x01'));
    const LocalIdentity clientIdentity = LocalIdentity::fromSeed(QByteArray(32, '\x02'));
    const DeviceDescriptor clientDescriptor = descriptorOf(clientIdentity, "Client");

    BareTlsServer bare;
    // The handler returns at once, so a connection costs the server its handshake and no transfer
    // work.
    ControlServer control([&] { return descriptorOf(serverIdentity, "Server"); }, serverIdentity,
                          [](QSslSocket*, WireReader&, DeviceDescriptor) -> QCoro::Task<void> { co_return; });
    const int controlPort = tandelo::testing::runTask(control.start());

    // A coroutine lambda keeps its captures in the closure, not in the coroutine, so these objects
    // and what they refer to must outlive each task they start.
    const Attempt bareTls = [&]() -> QCoro::Task<void> {
        SocketPtr socket = co_await connectUnauthenticatedTls("127.0.0.1", bare.port(), milliseconds(5000));
    };
    const Attempt signedHandshake = [&]() -> QCoro::Task<void> {
        TransferConnection connection =
            co_await connectTransferPeer("127.0.0.1", controlPort, serverIdentity.fingerprint(), clientIdentity,
                                         clientDescriptor, milliseconds(5000));
    };
    const Attempt probe = [&]() -> QCoro::Task<void> {
        co_await probePeer("127.0.0.1", controlPort, serverIdentity.fingerprint(), milliseconds(5000));
    };

    std::printf("Loopback handshakes, client and server in one process (median of %d, one at a time)\n", samples);
    const std::vector<double> medians = sequentialMedians({bareTls, signedHandshake, probe});
    // Results come back in the order of the attempts passed in, so these indexes must follow any
    // change to that list.
    const double bareMedian = medians[0];
    const double signedMedian = medians[1];
    const double probeMedian = medians[2];
    std::printf("  baseline: bare TLS 1.3 handshake          %7.3f ms\n", bareMedian);
    std::printf("  connectTransferPeer (TLS + hello + auth)  %7.3f ms  (%.2fx baseline)\n", signedMedian,
                signedMedian / bareMedian);
    std::printf("  probePeer (TLS + hello)                   %7.3f ms  (%.2fx baseline)\n", probeMedian,
                probeMedian / bareMedian);

    std::printf("Completed handshakes per second, %d clients at a time, %lld ms each\n", concurrency,
                static_cast<long long>(concurrentRunMs));
    // The probe is left out here and is measured only one at a time.
    const std::vector<Rate> rates = concurrentRates({bareTls, signedHandshake});
    for (const Rate& rate : rates)
        if (rate.failed)
            std::printf("  (%d attempts failed)\n", rate.failed);
    const double bareRate = rates[0].perSecond();
    const double signedRate = rates[1].perSecond();
    std::printf("  baseline: bare TLS 1.3 handshakes         %7.0f /s\n", bareRate);
    std::printf("  control server, signed handshakes         %7.0f /s  (%.0f%% of baseline)\n", signedRate,
                100.0 * signedRate / bareRate);
    // Stopping needs the event loop, so it is run to its end while app and the identities still
    // exist.
    tandelo::testing::runTask(control.stop());
    return 0;
}
