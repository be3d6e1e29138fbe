// The gallery of shared screen parts: a tool for looking at them, for the screenshot and
// accessibility tests and for the start-up and memory figures. Not shipped.
//
//   tandelo_gallery [--language CODE] [--theme light|dark|system] [--width N] [--height N]
//                   [--thumbnails N] [--overlay] [--screenshot FILE] [--exit-after-first-frame]
//                   [--exit-after-thumbnails] [--empty] [--full-size-pictures N] [--system]

#include "core/widgets/file_visuals.h"
#include "testing/gallery/gallery.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tandelo;

namespace {

// Takes the process's peak resident memory from the kernel's status text. For a line "VmHWM:
// 51234 kB", mid(6) drops the label, trimming leaves "51234 kB", and the first word gives 51234.
// Returns -1 where the file or the line is absent. The value is a high-water mark and doesn't fall
// when memory is freed.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Reports the first paint of a widget once that frame is done.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(std::function<void()> done) : done_(std::move(done)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter runs before the widget gets its paint event, so the callback is put off to a
        // later turn of the event loop. Emptying done_ at once makes it fire a single time,
        // however many widgets paint in that frame.
        if (e->type() == QEvent::Paint && done_) {
            auto done = std::exchange(done_, {});
            QTimer::singleShot(0, this, done);
        }
        // False lets the event go on to its receiver; this filter only watches.
        return false;
    }

private:
    std::function<void()> done_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo_gallery"));
    QCommandLineParser cli;
    cli.addOptions({{"language", "interface language", "code", "en"},
                    {"theme", "light, dark or system", "mode", "dark"},
                    {"width", "window width", "pixels", "800"},
                    {"height", "window height", "pixels", "900"},
                    {"thumbnails", "extra thumbnails of distinct pictures", "count", "0"},
                    {"pictures", "folder for the sample pictures", "path"},
                    {"overlay", "open the form dialog and a snack bar"},
                    {"screenshot", "grab the window into a PNG and quit", "file"},
                    {"exit-after-first-frame", "print the time to the first painted frame and quit"},
                    {"exit-after-thumbnails", "quit once every thumbnail is decoded, printing the peak memory"},
                    {"empty", "an empty window instead of the gallery (a baseline)"},
                    {"full-size-pictures", "hold this many pictures at full size (a baseline)", "count", "0"},
                    {"system", "use the desktop's own services (portal, network state)"}});
    cli.addHelpOption();
    cli.process(app);
    // Starts after QApplication and the option parsing, so the printed time covers building the
    // window and its first paint, not the start-up of Qt.
    QElapsedTimer clock;
    clock.start();

    const QString theme = cli.value("theme");
    // Anything other than "light" or "system" gives dark, misspelt values included.
    const ThemeMode mode = theme == "light" ? ThemeMode::light : theme == "system" ? ThemeMode::system : ThemeMode::dark;
    const int width = cli.value("width").toInt();
    const int height = cli.value("height").toInt();

    std::unique_ptr<QWidget> empty;
    std::unique_ptr<GalleryWindow> gallery;
    QList<QPixmap> held;
    QTemporaryDir scratch;
    QWidget* window = nullptr;
    // A positive picture count takes this branch even without --empty, and it prints its figure
    // and returns before a window is shown.
    if (cli.isSet("empty") || cli.value("full-size-pictures").toInt() > 0) {
        empty = std::make_unique<QWidget>();
        empty->resize(width, height);
        window = empty.get();
        const int n = cli.value("full-size-pictures").toInt();
        if (n > 0) {
            const QString folder = cli.isSet("pictures") ? cli.value("pictures") : scratch.path();
            // The pixmaps stay in held until the peak is read. At four bytes a pixel one takes
            // 1600 * 1200 * 4 = 7,680,000 bytes, or 7500 KiB, so ten come to about 75,000 KiB.
            // Pictures missing from the folder are painted in this same process first.
            for (const QString& path : Gallery::writePictures(folder, n))
                held << QPixmap(path);
            std::printf("peak-kib %ld\n", peakKiB());
            return 0;
        }
    } else {
        GalleryOptions options;
        options.thumbnails = cli.value("thumbnails").toInt();
        options.pictures = cli.value("pictures");
        gallery = std::make_unique<GalleryWindow>(cli.value("language"), mode, width, options, cli.isSet("system"));
        gallery->window->resize(width, height);
        window = gallery->window.get();
    }

    // Captures locals of main by reference, which holds because they outlive app.exec(). The exit
    // takes effect since the callback comes from the running event loop; a call before exec()
    // would be lost.
    FirstFrame first([&] {
        if (cli.isSet("exit-after-first-frame")) {
            std::printf("first-frame-ms %.1f peak-kib %ld\n", clock.nsecsElapsed() / 1e6, peakKiB());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    // Any widget's paint: opaque parts cover the window, which then gets none of its own.
    app.installEventFilter(&first);
    window->show();
    if (gallery && cli.isSet("overlay"))
        gallery->gallery->openSampleOverlay();
    window->activateWindow();

    if (cli.isSet("exit-after-thumbnails") && gallery) {
        auto* poll = new QTimer(&app);
        // Looks the thumbnails up again on each tick and so keeps no pointers to widgets that a
        // rebuild could delete. With a count of 0 the condition already holds on the first tick.
        QObject::connect(poll, &QTimer::timeout, &app, [&] {
            int shown = 0;
            const auto thumbs = gallery->gallery->findChildren<FileThumb*>();
            for (FileThumb* t : thumbs)
                shown += t->showsPreview() ? 1 : 0;
            if (shown >= cli.value("thumbnails").toInt()) {
                std::printf("thumbnails %d peak-kib %ld\n", shown, peakKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
        });
        poll->start(20);
    }
    if (cli.isSet("screenshot")) {
        // The delay lets the event loop lay out, paint and decode before the grab. It is a fixed
        // wait of 300 ms and not tied to the pictures being ready.
        QTimer::singleShot(300, &app, [&] {
            window->grab().save(cli.value("screenshot"), "PNG");
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
