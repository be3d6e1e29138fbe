// Figures of the application's window, each beside a baseline measured in the same run:
//  - from starting `tandelo` to its first painted splash and to the first painted application
//    (median of 10 starts, a keyring and a home of their own each), beside this program started
//    the same way to its first painted empty window;
//  - event-loop time per update of the engine's session stream with 200 history entries and 8
//    running transfers, the shell on home and on history, beside the same updates with no
//    window listening.

#include "app/app.h"
#include "features/shell/shell_parts.h"
#include "core/widgets/widgets_test_support.h"
#include "engine/binary_messenger.h"
#include "testing/keyring.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tandelo;

namespace {

// With an even count this is the upper middle value: of 10 starts it takes index 5, the sixth
// smallest. An empty list gives -1, the same mark that Start uses for a time that was not seen.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// The baseline program: an empty window that says when it has painted.
class EmptyWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        // A window may be painted again, but the line must be written once, for the first paint.
        if (!said_) {
            said_ = true;
            // Waits for the next turn of the event loop, so the line is written after this paint
            // event has returned.
            QTimer::singleShot(0, [] {
                std::printf("first frame\n");
                // Under timeStart stdout is a pipe and so fully buffered; without the flush the
                // line would leave the program only as it exits, and the baseline would come out
                // too long.
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
    }

private:
    bool said_ = false;
};

// Milliseconds from just before the process is started. -1 means the line did not appear; a
// baseline run sets both fields to the same time.
struct Start {
    double splashMs = -1;
    double appMs = -1;
};

// Starts `program` in a home of its own and times the lines it writes until `last` appears.
Start timeStart(const QString& program, const QStringList& args, const QString& keyringBus, bool baseline)
{
    // Both folders are new and empty for each start and are removed on return, so no start finds
    // settings left by an earlier one.
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Turns on the info messages of this logging category; the loop below finds its moments by
    // reading the program's output.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tandelo.app.info=true"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    if (!keyringBus.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), keyringBus);
    QProcess p;
    p.setProcessEnvironment(env);
    // Qt's log goes to stderr by default while the empty window writes to stdout; merged, both can
    // be searched in one buffer.
    p.setProcessChannelMode(QProcess::MergedChannels);
    Start s;
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    QByteArray buffer;
    // Ends on the awaited line, on the program's exit or after 60 s. The 100 ms is only an upper
    // limit: the wait returns as soon as output arrives, so it does not round the times.
    while (clock.elapsed() < 60000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        // Output is collected rather than searched piece by piece, because a line can arrive split
        // over two reads.
        buffer += p.readAll();
        const double now = clock.nsecsElapsed() / 1e6;
        if (baseline && buffer.contains("first frame\n")) {
            s.splashMs = s.appMs = now;
            break;
        }
        // The splash line stays in the buffer on later passes, so the check for a negative value
        // keeps the first time. If both lines arrive in one read, both fields get the same time.
        if (s.splashMs < 0 && buffer.contains("first frame: splash"))
            s.splashMs = now;
        if (buffer.contains("first frame: application")) {
            s.appMs = now;
            break;
        }
    }
    if (s.appMs < 0)
        std::fprintf(stderr, "no first frame from %s:\n%s\n", qPrintable(program), buffer.constData());
    // Asks the program to end, and kills it if it is still there after 10 s. The last wait
    // collects the process before its home folders are deleted.
    if (p.state() != QProcess::NotRunning) {
        p.terminate();
        if (!p.waitForFinished(10000))
            p.kill();
        p.waitForFinished(3000);
    }
    return s;
}

// Running transfers come first, then the history. Ids and order are the same for every tick; what
// changes is the progress of the running rows.
QList<TransferSession> table(int history, int running, int tick)
{
    using tandelo::testing::file;
    using tandelo::testing::session;
    QList<TransferSession> t;
    // Each row moves at its own pace, row i by 65,536 * (i + 1) bytes a tick. The fastest of 8 has
    // 104,857,600 bytes at tick 200, about a tenth of its 1,073,741,824, so none is complete
    // before the run ends.
    for (int i = 0; i < running; ++i)
        t << session(QStringLiteral("run%1").arg(i), i % 2 ? TransferDirection::send : TransferDirection::receive,
                     TransferState::transferring, {file(QStringLiteral("movie%1.mkv").arg(i), 1 << 30)}, {},
                     qint64(tick) * 65536 * (i + 1), 40e6);
    // Times are counted back from a fixed moment, not from now, so history entries are equal in
    // every update. They lie a minute apart, newest first: old199 is 11,940 s older than old0.
    for (int i = 0; i < history; ++i)
        t << session(QStringLiteral("old%1").arg(i), i % 2 ? TransferDirection::send : TransferDirection::receive,
                     TransferState::completed, {file(QStringLiteral("photo%1.jpg").arg(i), 2'000'000)}, {}, 2'000'000, 0,
                     {}, std::nullopt, QDateTime(QDate(2026, 12, 1), QTime(10, 0)).addSecs(-60 * i));
    return t;
}

// Event-loop time per update: each update emitted and the loop run until it is idle.
double perUpdate(tandelo::testing::RecordingEngine& engine, int updates)
{
    // Ticks begin at 1 on each call, so a second call on the same engine sets the running
    // transfers back to their first progress.
    std::vector<double> times;
    for (int tick = 1; tick <= updates; ++tick) {
        // The new table is built before the clock starts, so that making 208 sessions is not
        // counted as the window's work.
        engine.table = table(200, 8, tick);
        QElapsedTimer clock;
        clock.start();
        emit engine.sessions(engine.table);
        // Slots connected directly have already run inside the emit. These three calls carry out
        // what they posted, and the later two also take up work posted during the first.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // This program is also its own baseline. The check must come before the measurements, or each
    // child started by timeStart would begin the whole benchmark again.
    if (args.contains(QStringLiteral("--empty-window"))) {
        EmptyWindow w;
        w.resize(1000, 640);
        w.show();
        return app.exec();
    }

    // Start-up: real keyring, a home each.
    auto* keyring = tandelo::testing::SessionKeyring::instance();
    const QString bus = keyring ? keyring->busAddress() : QString();
    if (!keyring)
        std::printf("no keyring (%s): the start-ups run without identity\n", qPrintable(tandelo::testing::SessionKeyring::error()));
    std::vector<double> splash, shell, empty;
    for (int i = 0; i < 10; ++i) {
        // Baseline and application take turns, so that slow phases of the machine fall on both.
        const Start base = timeStart(QCoreApplication::applicationFilePath(), {QStringLiteral("--empty-window")}, {}, true);
        const Start run = timeStart(QStringLiteral(TANDELO_PROGRAM), {}, bus, false);
        empty.push_back(base.appMs);
        splash.push_back(run.splashMs);
        shell.push_back(run.appMs);
    }
    std::printf("start to first painted splash:      %7.1f ms (median of 10)\n", median(splash));
    std::printf("start to first painted application: %7.1f ms (median of 10)\n", median(shell));
    std::printf("baseline, an empty Qt window:       %7.1f ms (median of 10)\n", median(empty));

    // Session-stream updates.
    constexpr int updates = 200;
    double home = 0;
    double history = 0;
    {
        auto engine = std::make_shared<tandelo::testing::RecordingEngine>();
        // Set before the application is built, so that it starts with all 208 sessions in the
        // engine.
        engine->table = table(200, 8, 0);
        AppControllerOptions o;
        o.transfers = engine;
        TandeloAppOptions options;
        auto desktop = std::make_shared<FixedDesktopSettings>();
        options.platform.desktop = desktop;
        auto connectivity = std::make_shared<tandelo::testing::FakeConnectivity>();
        connectivity->answer = ConnectivityReport{ConnectionKind::ethernet};
        options.platform.connectivity = connectivity;
        options.texts.systemLanguages = [] { return QStringList{QStringLiteral("en")}; };
        options.texts.applyToApplication = false;
        // Declared before `root` and so destroyed after it; the application is given one end of
        // this link.
        MessengerLink link;
        options.messenger = link.application();
        options.parts = defaultShellParts();
        TandeloApp root(std::make_unique<AppController>(std::move(o)), std::move(options));
        root.resize(1280, 800);
        root.show();
        QCoreApplication::processEvents();
        perUpdate(*engine, 20); // the dialogs of the running transfers open here
        home = perUpdate(*engine, updates);
        root.shell()->go(AppDestination::history);
        QCoreApplication::processEvents();
        // Lets the history page settle after the switch, so that building it is not counted in the
        // figure below.
        perUpdate(*engine, 20);
        history = perUpdate(*engine, updates);
    }
    double none = 0;
    {
        // By now the application above has been destroyed, and nothing is connected to this
        // engine. What remains is the cost of the emit and of an idle event loop with a plain
        // window open.
        tandelo::testing::RecordingEngine engine;
        QWidget window;
        window.resize(1280, 800);
        window.show();
        none = perUpdate(engine, updates);
    }
    std::printf("session-stream update, 200 history entries and 8 running (median of %d):\n", updates);
    std::printf("  shell on home:          %7.3f ms\n", home);
    std::printf("  shell on history:       %7.3f ms\n", history);
    std::printf("  baseline, no listener:  %7.3f ms\n", none);
    return 0;
}
