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

DeviceDescriptor descriptorOf(const LocalIdentity& identity, const char* alias)
{
    return DeviceDescriptor(DeviceDescriptor::idFromFingerprint(identity.fingerprint()), alias,
                            DevicePlatform::windows, identity.fingerprint(), CapabilitySet{});
}

// A TLS 1.3 server that completes the handshake and nothing else.
struct BareTlsServer {
    TlsServerIdentity tls = TlsServerIdentity::generate();
    QSslServer server;
    std::vector<SocketPtr> accepted;
    BareTlsServer()
    {
        server.setSslConfiguration(tls.serverContext());
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [this] {
            while (server.hasPendingConnections()) {
                auto* s = qobject_cast<QSslSocket*>(server.nextPendingConnection());
                s->setParent(nullptr);
                accepted.emplace_back(s);
                if (accepted.size() > 64)
                    accepted.erase(accepted.begin());
            }
        });
    }
    int port() const { return server.serverPort(); }
};

using Attempt = std::function<QCoro::Task<void>()>;

double medianMs(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return (values[values.size() / 2] + values[(values.size() - 1) / 2]) / 2;
}

double sequentialMedian(const Attempt& attempt)
{
    std::vector<double> times;
    tandelo::testing::runTask(attempt()); // warm-up
    for (int i = 0; i < samples; ++i) {
        QElapsedTimer clock;
        clock.start();
        tandelo::testing::runTask(attempt());
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return medianMs(times);
}

double concurrentRate(const Attempt& attempt)
{
    int completed = 0;
    int failed = 0;
    QElapsedTimer clock;
    clock.start();
    auto loop = [&]() -> QCoro::Task<void> {
        while (clock.elapsed() < concurrentRunMs) {
            try {
                co_await attempt();
                ++completed;
            } catch (...) {
                ++failed;
            }
        }
    };
    std::vector<QCoro::Task<void>> loops;
    for (int i = 0; i < concurrency; ++i)
        loops.push_back(loop());
    int done = 0;
    auto all = [&]() -> QCoro::Task<void> {
        for (auto& l : loops) {
            co_await l;
            ++done;
        }
    };
    tandelo::testing::runTask(all(), milliseconds(concurrentRunMs + 30000));
    if (failed)
        std::printf("  (%d attempts failed)\n", failed);
    return completed * 1000.0 / double(clock.elapsed());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const LocalIdentity serverIdentity = LocalIdentity::fromSeed(QByteArray(32, '\x01'));
    const LocalIdentity clientIdentity = LocalIdentity::fromSeed(QByteArray(32, '\x02'));
    const DeviceDescriptor clientDescriptor = descriptorOf(clientIdentity, "Client");

    BareTlsServer bare;
    ControlServer control([&] { return descriptorOf(serverIdentity, "Server"); }, serverIdentity,
                          [](QSslSocket*, WireReader&, DeviceDescriptor) -> QCoro::Task<void> { co_return; });
    const int controlPort = tandelo::testing::runTask(control.start());

    const Attempt bareTls = [&]() -> QCoro::Task<void> {
        SocketPtr socket = co_await connectUnauthenticatedTls("127.0.0.1", bare.port(), milliseconds(5000));
    };
    const Attempt signedHandshake = [&]() -> QCoro::Task<void> {
        TransferConnection connection = co_await connectTransferPeer(
            "127.0.0.1", controlPort, serverIdentity.fingerprint(), clientIdentity, clientDescriptor, milliseconds(5000));
    };
    const Attempt probe = [&]() -> QCoro::Task<void> {
        co_await probePeer("127.0.0.1", controlPort, serverIdentity.fingerprint(), milliseconds(5000));
    };

    std::printf("Loopback handshakes, client and server in one process (median of %d, one at a time)\n", samples);
    const double bareMedian = sequentialMedian(bareTls);
    const double signedMedian = sequentialMedian(signedHandshake);
    const double probeMedian = sequentialMedian(probe);
    std::printf("  baseline: bare TLS 1.3 handshake          %7.3f ms\n", bareMedian);
    std::printf("  connectTransferPeer (TLS + hello + auth)  %7.3f ms  (%.2fx baseline)\n", signedMedian,
                signedMedian / bareMedian);
    std::printf("  probePeer (TLS + hello)                   %7.3f ms  (%.2fx baseline)\n", probeMedian,
                probeMedian / bareMedian);

    std::printf("Completed handshakes per second, %d clients at a time for %lld ms\n", concurrency,
                static_cast<long long>(concurrentRunMs));
    const double bareRate = concurrentRate(bareTls);
    const double signedRate = concurrentRate(signedHandshake);
    std::printf("  baseline: bare TLS 1.3 handshakes         %7.0f /s\n", bareRate);
    std::printf("  control server, signed handshakes         %7.0f /s  (%.0f%% of baseline)\n", signedRate,
                100.0 * signedRate / bareRate);
    tandelo::testing::runTask(control.stop());
    return 0;
}
