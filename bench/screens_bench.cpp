// Figures of the shared screen parts, each beside a baseline measured in the same run:
//  - the gallery's cold start to its first painted frame, beside an empty window's;
//  - event-loop time per progress tick of a list of 200 transfer tiles with 8 moving, beside
//    the same list rebuilt on every tick;
//  - the gallery's peak memory with 200 thumbnails of 1600 x 1200 photos, beside the gallery
//    without them and beside 20 of those photos held at full size.

#include "app/app_controller.h"
#include "core/widgets/keyed_rows.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/thumbnails.h"
#include "core/widgets/transfer_tile.h"
#include "l10n/localization_scope.h"
#include "net/transfer_engine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tandelo;

namespace {

// Takes its own copy, so the caller's order of runs survives the sort. With an even count it gives
// the upper of the two middle values; with the 5 runs used here it gives the third smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs the gallery program and returns its standard output; the wall time goes to `ms`.
QString runGallery(const QStringList& args, double* ms = nullptr)
{
    // Each call is a process of its own, so neither start-up time nor peak memory carries over
    // from one run to the next.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    // Started before the process is, so that the figure includes loading the program and its
    // libraries.
    clock.start();
    p.start(QStringLiteral(TANDELO_GALLERY), args);
    p.waitForFinished(120000);
    if (ms)
        *ms = clock.nsecsElapsed() / 1e6;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Returns the number that follows the word `name`, or -1 if the name is missing or is the last
// word. Line breaks count as spaces, so "first-frame-ms 41.5" gives 41.5 wherever it stands in the
// output. A word that is no number gives 0.
double field(const QString& out, const QString& name)
{
    const QStringList words = out.simplified().split(QLatin1Char(' '));
    const qsizetype i = words.indexOf(name);
    return i >= 0 && i + 1 < words.size() ? words[i + 1].toDouble() : -1;
}

// One fixed device for every row: the fingerprint is 64 characters long, and its first 32 serve as
// the id.
DeviceDescriptor peer()
{
    const QString fp = QStringLiteral("5c").repeated(32);
    return DeviceDescriptor(fp.left(32), QStringLiteral("Bench peer"), DevicePlatform::windows, fp, {});
}

// The times cover the ticks alone; the two row counts are read once at the end and so take in the
// first fill as well.
struct TickFigures {
    double meanMs;
    double worstMs;
    int created;
    int destroyed;
};

// 200 tiles, 8 of them moving 20 times a second for `ticks` ticks; with `rebuild` every tick
// replaces every row (what a list without keys does).
TickFigures tickList(bool rebuild, int ticks)
{
    QWidget window;
    window.resize(900, 900);
    auto* controller = new AppController({}, &window);
    LocalizationScope::Options lo;
    lo.systemLanguages = [] { return QStringList{QStringLiteral("en")}; };
    lo.applyToApplication = false;
    auto* texts = new LocalizationScope(&window, lo);
    PlatformServices platform;
    platform.desktop = std::make_shared<FixedDesktopSettings>();
    auto* context = new ScreenContext(&window, controller, texts, platform);
    UnavailableTransferEngine engine;
    auto* column = new QWidget(&window);
    auto* layout = new QVBoxLayout(column);
    // The callbacks give a row's key, build a tile, and hand a new session to a tile that already
    // exists. The ids must stay the same from tick to tick for a tile to be kept.
    KeyedRows<TransferSession, TransferTile> rows(
        layout, {[&](const TransferSession& s) { return s.id(); },
                 [&](const TransferSession& s) { return new TransferTile(*context, s, &engine, true, column); },
                 [](TransferTile* t, const TransferSession& s) { t->setSession(s); }});
    QList<TransferSession> table;
    // Ids s0 to s199 are distinct, as keys have to be. Rows 0 to 7 are the moving ones, and each
    // session holds one file of 67,108,864 bytes.
    for (int i = 0; i < 200; ++i) {
        const TransferManifest m({FileEntry(QStringLiteral("f%1").arg(i), QStringLiteral("file-%1.bin").arg(i), std::nullopt, 1 << 26)}, {});
        table << TransferSession(QStringLiteral("s%1").arg(i), TransferDirection::send, peer(), m,
                                 i < 8 ? TransferState::transferring : TransferState::completed, 0, 0, std::nullopt, {},
                                 QDateTime::currentDateTime());
    }
    // The first fill, the first layout and the first paint happen before any clock starts, so the
    // ticks measure updates alone.
    rows.reconcile(table);
    column->resize(880, 200 * 140);
    window.show();
    QCoreApplication::processEvents();
    std::vector<double> times;
    for (int tick = 1; tick <= ticks; ++tick) {
        // Progress grows by 100,000 a tick: at tick 100 it stands at 10,000,000, still well under
        // the file size, so no row reaches its end during the run. The other 192 entries stay as
        // they were.
        for (int i = 0; i < 8; ++i)
            table[i] = table[i].copyWith({std::nullopt, qint64(tick) * 100000, 2000000.0});
        QElapsedTimer clock;
        clock.start();
        // An empty table drops all rows, so the call below has to build 200 new tiles. Both halves
        // are inside the timed span. Over 100 ticks that makes 20,000 tiles on top of the first
        // 200.
        if (rebuild)
            rows.reconcile({});
        rows.reconcile(table);
        // Runs the layout and paint events that the new table posted; without this their cost
        // would fall into the pause and be missed.
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
        // The pause is not timed, but it keeps the event loop turning. The tick's own work comes
        // on top of the 50 ms, so the real rate is a little under 20 a second.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    double sum = 0;
    for (double t : times)
        sum += t;
    // Needs at least one tick: the mean divides by the number of times, and the maximum is read
    // through an iterator.
    return {sum / times.size(), *std::max_element(times.begin(), times.end()), rows.created(), rows.destroyed()};
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Writes out each line as it ends, so that a heading shows before its long measurement even
    // when the output goes to a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);

    std::printf("== cold start to the first painted frame (offscreen, median of 5, wall time incl. process start)\n");
    std::vector<double> gallery, empty, galleryInner, emptyInner;
    // The two programs take turns, so a change in the machine's load during the run touches both
    // medians alike.
    for (int i = 0; i < 5; ++i) {
        double ms = 0;
        const QString a = runGallery({QStringLiteral("--exit-after-first-frame")}, &ms);
        gallery.push_back(ms);
        galleryInner.push_back(field(a, QStringLiteral("first-frame-ms")));
        const QString b = runGallery({QStringLiteral("--empty"), QStringLiteral("--exit-after-first-frame")}, &ms);
        empty.push_back(ms);
        emptyInner.push_back(field(b, QStringLiteral("first-frame-ms")));
    }
    std::printf("gallery      %7.1f ms  (%.1f ms after main starts)\n", median(gallery), median(galleryInner));
    std::printf("empty window %7.1f ms  (%.1f ms after main starts)  <- baseline\n", median(empty), median(emptyInner));

    std::printf("\n== event-loop time per progress tick, 200 tiles, 8 moving at 20 Hz, 100 ticks\n");
    const TickFigures keyed = tickList(false, 100);
    const TickFigures rebuilt = tickList(true, 100);
    std::printf("rows by key      mean %6.2f ms  worst %6.2f ms  rows made %d, removed %d\n", keyed.meanMs, keyed.worstMs,
                keyed.created, keyed.destroyed);
    std::printf("rebuilt per tick mean %6.2f ms  worst %6.2f ms  rows made %d, removed %d  <- baseline\n",
                rebuilt.meanMs, rebuilt.worstMs, rebuilt.created, rebuilt.destroyed);

    std::printf("\n== peak memory (VmHWM) of the gallery\n");
    // Holds the photos for all the runs below and is deleted when main returns.
    QTemporaryDir pictures;
    const QString dir = pictures.path();
    runGallery({QStringLiteral("--pictures"), dir, QStringLiteral("--thumbnails"), QStringLiteral("200"),
                QStringLiteral("--exit-after-first-frame")}); // writes the photos once
    // VmHWM is a process's high-water mark and does not fall when memory is freed. The photos are
    // therefore written by a separate run before this one, and each variant has its own process.
    const QString with = runGallery({QStringLiteral("--pictures"), dir, QStringLiteral("--thumbnails"), QStringLiteral("200"),
                                     QStringLiteral("--exit-after-thumbnails")});
    const QString without = runGallery({QStringLiteral("--pictures"), dir, QStringLiteral("--exit-after-first-frame"),
                                        QStringLiteral("--thumbnails"), QStringLiteral("0")});
    const QString full = runGallery({QStringLiteral("--pictures"), dir, QStringLiteral("--full-size-pictures"), QStringLiteral("20")});
    std::printf("gallery with 200 thumbnails  %8.0f KiB (%s)\n", field(with, QStringLiteral("peak-kib")),
                qPrintable(with.trimmed()));
    std::printf("gallery without thumbnails   %8.0f KiB  <- baseline\n", field(without, QStringLiteral("peak-kib")));
    std::printf("20 photos held at full size  %8.0f KiB  <- baseline (an empty window and 20 decoded photos)\n",
                field(full, QStringLiteral("peak-kib")));
    return 0;
}
