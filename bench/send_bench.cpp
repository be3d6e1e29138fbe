// Send screen benchmark.
//
//   send_bench [-n FILES] [-g GIB] [-r ROUNDS]
//
// 1. Time from pressing send on the screen to the first byte of file data at the receiver, for
//    a selection of FILES small files (1000 by default), sent by the screen's model over real TLS
//    on 127.0.0.1 to a receiver that accepts at once; beside it the same files handed to the
//    engine's send directly (no screen). Medians of ROUNDS alternating rounds.
// 2. Event-loop stalls longer than 50 ms while a selection of GIB gibibytes (20 by default,
//    sparse files) is measured by the screen and then hashed by the engine as the send is
//    prepared; beside it the same selection measured on the event loop, one file after another.
// Beside them, the same watch over an idle event loop for as long. The machine's load is printed
// with the figures.

#include "app/app_controller.h"
#include "core/widgets/widgets_test_support.h"
#include "data/transfer_picker.h"
#include "features/send/selection_size.h"
#include "features/send/send_model.h"
#include "net/transfer_engine_test_support.h"
#include "core/widgets/detached.h"
#include "testing/async.h"
#include "testing/files.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2) : QStringLiteral("?");
}

// Counts the gaps between ticks of a 10 ms timer that are longer than 50 ms, and the longest.
struct StallWatch {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    int stalls = 0;
    qint64 longest = 0;
    StallWatch()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        stalls = 0;
        longest = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    void tick()
    {
        const qint64 now = clock.elapsed();
        const qint64 gap = now - last;
        last = now;
        longest = std::max(longest, gap);
        if (gap > 50)
            ++stalls;
    }
    void stop()
    {
        tick();
        timer.stop();
    }
};

// The first moment the receiver has any byte of file data of a new incoming session.
bool waitFirstByte(EngineSide& receiver, const QSet<QString>& before, std::chrono::milliseconds limit)
{
    return waitUntil(
        [&] {
            for (const TransferSession& s : receiver.engine->currentSessions())
                if (s.direction() == TransferDirection::receive && !before.contains(s.id())
                    && (s.bytesTransferred() > 0 || s.state() == TransferState::completed))
                    return true;
            return false;
        },
        limit);
}

QSet<QString> sessionIds(EngineSide& side)
{
    QSet<QString> ids;
    for (const TransferSession& s : side.engine->currentSessions())
        ids.insert(s.id());
    return ids;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int files = 1000;
    int gib = 20;
    int rounds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "-n")
            files = value;
        else if (flag == "-g")
            gib = value;
        else if (flag == "-r")
            rounds = value;
    }

    QTemporaryDir dir;
    TransferPicker::setOutgoingDirectory(dir.filePath(QStringLiteral("outgoing")));
    EngineSide sender(QStringLiteral("Sender"));
    EngineSide receiver(QStringLiteral("Receiver"));
    sender.start();
    receiver.start();
    receiver.acceptAll();
    AppControllerOptions options;
    options.transfers = std::shared_ptr<TransferEngine>(sender.engine.get(), [](TransferEngine*) {});
    ScreenHarness harness(std::move(options));
    SendModel model(*harness.controller, nullptr);
    model.setMode(SendMode::multi);

    // 1. Press send to first byte.
    const QString small = dir.filePath(QStringLiteral("small"));
    QList<TransferSource> sources;
    for (int i = 0; i < files; ++i) {
        const QString path = small + QStringLiteral("/f%1.bin").arg(i, 4, 10, QLatin1Char('0'));
        writeFile(path, randomBytes(4096));
        sources << TransferSource(path, QStringLiteral("f%1.bin").arg(i, 4, 10, QLatin1Char('0')));
    }
    runTask(model.addSelection(TransferSelection(sources, {}, SelectionKind::files)));
    std::vector<double> screen, direct;
    for (int round = 0; round < rounds; ++round) {
        for (bool viaScreen : {true, false}) {
            const QSet<QString> before = sessionIds(receiver);
            QElapsedTimer clock;
            clock.start();
            if (viaScreen)
                runDetached(model.send(receiver.asPeer()));
            else
                runDetached([](EngineSide& s, DiscoveredPeer peer, QList<TransferSource> list) -> QCoro::Task<void> {
                    QCoro::Task<TransferSession> sending = s.engine->sendItems(std::move(peer), std::move(list), {});
                    co_await std::move(sending);
                }(sender, receiver.asPeer(), sources));
            if (!waitFirstByte(receiver, before, std::chrono::seconds(60))) {
                std::fprintf(stderr, "no byte arrived\n");
                return 1;
            }
            (viaScreen ? screen : direct).push_back(clock.nsecsElapsed() / 1e6);
            waitUntil([&] {
                for (const TransferSession& s : sender.engine->currentSessions())
                    if (s.direction() == TransferDirection::send && !isTerminalState(s.state()))
                        return false;
                return true;
            }, std::chrono::seconds(120));
        }
    }
    std::printf("press send -> first byte, %d files of 4 KiB: screen %.1f ms, engine alone %.1f ms (medians of %d)\n",
                files, median(screen), median(direct), rounds);

    // 2. Stalls while a large selection is measured and hashed.
    const QString large = dir.filePath(QStringLiteral("large"));
    QList<TransferSource> big;
    for (int i = 0; i < gib; ++i) {
        const QString path = large + QStringLiteral("/part%1.bin").arg(i);
        writeFile(path, {});
        if (::truncate(QFile::encodeName(path).constData(), 1LL << 30) != 0)
            return 1;
        big << TransferSource(path, QStringLiteral("part%1.bin").arg(i));
    }
    model.clearSelection();
    StallWatch watch;
    watch.start();
    QElapsedTimer measuring;
    measuring.start();
    runTask(model.addSelection(TransferSelection(big, {}, SelectionKind::files)));
    const double measured = measuring.nsecsElapsed() / 1e6;
    // Hashing: the engine prepares the send (digests of every file) before it offers it.
    EngineSide silent(QStringLiteral("Silent"));
    silent.start(); // never accepts: the offer waits after the hashing
    QElapsedTimer hashing;
    hashing.start();
    runTask(model.send(silent.asPeer()), std::chrono::minutes(10));
    const double hashed = hashing.nsecsElapsed() / 1e6;
    watch.stop();
    const int screenStalls = watch.stalls;
    const qint64 screenLongest = watch.longest;
    for (const TransferSession& s : sender.engine->currentSessions())
        if (!isTerminalState(s.state()))
            runTask(sender.engine->cancel(s.id()));

    // Baseline: the same selection's sizes read on the event loop.
    watch.start();
    QElapsedTimer onLoop;
    onLoop.start();
    const qint64 total = selectionBytes(TransferSelection(big, {}, SelectionKind::files));
    QTimer::singleShot(0, [] {});
    QCoreApplication::processEvents();
    const double onLoopMs = onLoop.nsecsElapsed() / 1e6;
    watch.stop();
    // Baseline: the same watch over an idle event loop for as long, which shows what the
    // machine's own scheduling costs.
    watch.start();
    QTimer idle;
    idle.setSingleShot(true);
    idle.start(int(measured + hashed));
    waitUntil([&] { return !idle.isActive(); }, std::chrono::minutes(10));
    watch.stop();
    const int idleStalls = watch.stalls;
    const qint64 idleLongest = watch.longest;
    std::printf("idle event loop for %.0f ms: %d stalls over 50 ms (longest gap %lld ms)\n", measured + hashed, idleStalls,
                static_cast<long long>(idleLongest));
    std::printf("%d GiB selection (%lld bytes): measured in %.1f ms and hashed in %.1f ms with %d event-loop stalls "
                "over 50 ms (longest gap %lld ms); measured on the event loop instead: %.1f ms, %d stalls (longest %lld ms)\n",
                gib, static_cast<long long>(total), measured, hashed, screenStalls, static_cast<long long>(screenLongest),
                onLoopMs, watch.stalls, static_cast<long long>(watch.longest));
    std::printf("load average: %s\n", qPrintable(loadAverage()));
    return 0;
}
