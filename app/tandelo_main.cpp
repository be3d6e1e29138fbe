// The program without its screens: starts the whole core, says who this device is, and runs
// until SIGINT or SIGTERM, then stops every service within a few seconds so that the engine's
// last job and history writes reach the disk.

#include "app/app_controller.h"
#include "app/bootstrap.h"
#include "app/native_licenses.h"
#include "protocol/pairing.h"

#include <QCoreApplication>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>

using namespace tandelo;

namespace {

constexpr std::chrono::milliseconds shutdownLimit{5000};

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Runs start-ups one after the other: the first, and one for every retry.
class Runner {
public:
    void start()
    {
        const int generation = ++generation_;
        // A retry may be asked from inside the controller's own calls: begin on the next turn.
        auto retry = [this, generation] {
            QTimer::singleShot(0, [this, generation] {
                if (generation == generation_ && !stopping_)
                    restart();
            });
        };
        run(bootstrap(retry));
    }

    // Stops the services of the current controller within the limit, then ends the loop.
    QCoro::Task<void> stop()
    {
        if (stopping_)
            co_return;
        stopping_ = true;
        say(QStringLiteral("Stopping..."));
        bool complete = true;
        if (controller_)
            complete = co_await controller_->shutdownWithin(shutdownLimit);
        say(complete ? QStringLiteral("Stopped.")
                     : QStringLiteral("Stopped; some services did not finish within %1 s.")
                           .arg(shutdownLimit.count() / 1000));
        QCoreApplication::exit(0);
    }

    // Lets go of the controller and its services.
    void release() { controller_.reset(); }

private:
    QCoro::Task<void> restart()
    {
        say(QStringLiteral("Starting again..."));
        if (controller_) {
            co_await controller_->shutdownWithin(shutdownLimit);
            controller_.reset();
        }
        if (!stopping_)
            start();
    }

    QCoro::Task<void> run(QCoro::Task<std::unique_ptr<AppController>> startup)
    {
        try {
            controller_ = co_await std::move(startup);
        } catch (const std::exception& e) {
            say(QStringLiteral("Start-up failed: %1").arg(QString::fromLocal8Bit(e.what())));
            QCoreApplication::exit(1);
            co_return;
        }
        if (stopping_) {
            co_await controller_->shutdownWithin(shutdownLimit);
            co_return;
        }
        report();
    }

    void report()
    {
        const AppController& c = *controller_;
        if (!c.self()) {
            say(QStringLiteral("Device identity unavailable: %1").arg(c.identityError().value_or(QString())));
            return;
        }
        say(QStringLiteral("Device name: %1").arg(c.self()->device().alias()));
        say(QStringLiteral("Fingerprint: %1").arg(formatFingerprint(c.self()->device().fingerprint())));
        say(QStringLiteral("Control port: %1").arg(c.controlPort().value_or(0)));
        QObject::connect(&c.discovery(), &DiscoveryService::peers, controller_.get(),
                         [this](const QList<DiscoveredPeer>& peers) { reportPeers(peers); });
    }

    void reportPeers(const QList<DiscoveredPeer>& peers)
    {
        for (const DiscoveredPeer& peer : peers) {
            const bool reachable = peer.status() == PeerStatus::reachable;
            if (reachable == reachable_.contains(peer.key()))
                continue;
            if (reachable)
                reachable_.insert(peer.key());
            else
                reachable_.remove(peer.key());
            say(QStringLiteral("Peer %1: %2 (%3:%4)")
                    .arg(reachable ? QStringLiteral("reachable") : QStringLiteral("not reachable"),
                         peer.device().alias(), peer.address())
                    .arg(peer.port()));
        }
    }

    int generation_ = 0;
    bool stopping_ = false;
    std::unique_ptr<AppController> controller_;
    QSet<QString> reachable_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo"));

    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe2");
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    registerNativeLicenses();

    Runner runner;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&runner] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        runner.stop();
    });
    QTimer::singleShot(0, [&runner] { runner.start(); });
    const int code = app.exec();
    // What the stop handed to later turns of the loop (the services' release) runs now, while
    // the application object still exists: destroyed with it, it could wait on its locks.
    runner.release();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
