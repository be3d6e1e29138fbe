// The sync screen and its profile dialog in a window of their own, over sample profiles and
// history in a private folder, for looking at them and for the accessibility test. Not shipped.
//
//   tandelo_sync_demo [--language CODE] [--theme light|dark] [--width N] [--height N]
//                     [--screen page|dialog] [--copy]
//
// "--copy" gives the screen a folder copy that does nothing, so that its button shows.

#include "core/widgets/detached.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "data/sync/sync_test_support.h"
#include "features/sync/sync_page.h"
#include "features/sync/sync_profile_dialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QVBoxLayout>

#include <sys/signalfd.h>

#include <csignal>

using namespace tandelo;
using namespace tandelo::testing;

int main(int argc, char** argv)
{
    // The test ends the program with SIGTERM: quit the event loop then, so that the sample
    // folder is removed. Blocked before any thread starts, so that every thread keeps it blocked.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    const int termFd = signalfd(-1, &term, SFD_CLOEXEC);
    QApplication app(argc, argv);
    QSocketNotifier termNotifier(termFd, QSocketNotifier::Read);
    QObject::connect(&termNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo_sync_demo"));
    QCommandLineParser cli;
    cli.addOptions({{"language", "interface language", "code", "en"},
                    {"theme", "light or dark", "mode", "light"},
                    {"width", "window width", "pixels", "800"},
                    {"height", "window height", "pixels", "900"},
                    {"screen", "page or dialog", "name", "page"},
                    {"copy", "show the folder copy button"}});
    cli.addHelpOption();
    cli.process(app);

    SyncFixture fixture;
    SyncRepository& repo = fixture.service->repository();
    const SyncProfile pictures = fixture.localProfile().withName(QStringLiteral("Pictures"));
    const SyncProfile documents(QStringLiteral("p2"), QStringLiteral("Documents"),
                                SyncEndpoint(SyncKind::local, fixture.path(QStringLiteral("docs"))),
                                SyncEndpoint(SyncKind::cloud, {}, QStringLiteral("c1")), true);
    runTask(repo.saveProfile(pictures));
    runTask(repo.saveProfile(documents));
    const QDateTime now(QDate(2026, 12, 30), QTime(18, 5));
    runTask(repo.addHistory(SyncHistoryEntry(QStringLiteral("p2"), now.addDays(-1), QStringLiteral("completed"), 12, 1,
                                             {}, 0, 3000000, 4)));
    const QList<CloudAccount> clouds{
        CloudAccount(QStringLiteral("c1"), CloudProvider::dropbox, QStringLiteral("ann@example.org"))};

    AppControllerOptions o;
    o.initial = AppSettings()
                    .withThemeMode(cli.value("theme") == "dark" ? ThemeMode::dark : ThemeMode::light)
                    .withAnimations(false);
    ScreenHarness h(std::move(o), cli.value("language"), cli.value("width").toInt(), cli.value("height").toInt());
    h.window->setWindowTitle(QStringLiteral("Tandelo sync"));
    auto* layout = new QVBoxLayout(h.window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    const QString screen = cli.value("screen");
    // The dialog opens over an empty backdrop, so that Tab has only it to go through.
    if (screen == "page") {
        SyncPageOptions options;
        options.service = std::shared_ptr<SyncService>(fixture.service.get(), [](SyncService*) {});
        options.nasAccounts = []() -> QCoro::Task<QList<NasAccount>> { co_return {}; };
        options.cloudAccounts = [clouds]() -> QCoro::Task<QList<CloudAccount>> { co_return clouds; };
        if (cli.isSet("copy"))
            options.copyFolder = [](QWidget*, std::shared_ptr<SyncService>) {};
        layout->addWidget(new Backdrop(h.ctx(), new SyncPage(h.ctx(), std::move(options))));
    } else {
        layout->addWidget(new Backdrop(h.ctx()));
    }
    h.window->show();
    h.window->activateWindow();
    if (screen == "dialog")
        runDetached([](ScreenContext* c, SyncProfile p, QList<CloudAccount> clouds) -> QCoro::Task<void> {
            auto showing = showSyncProfileDialog(*c, p, {}, clouds);
            co_await showing;
        }(&h.ctx(), pictures, clouds));
    const int status = app.exec();
    // A dialog still open when the program is told to end closes first, so that what waits on
    // it finishes before the program does.
    h.ctx().navigator().clear();
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return status;
}
