// One sync run of a profile between two local folders in a process of its own, for the tests
// that kill a run at a random point and run again.
//
//   tandelo_sync_run --prefs FILE --source DIR --target DIR [--two-way] [--private DIR]
//
// Prints "TOTAL <files to handle>" once the sides are scanned, "DONE <files handled>" whenever that count grows and "ENTRY <history entry JSON>" at
// the end, then exits with 0.

#include "data/sync/sync_service.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace tandelo;

namespace {

QString argument(const QStringList& args, const QString& name)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

QCoro::Task<void> runOnce(QStringList args)
{
    SyncEnvironment environment;
    const QString privateFolder = argument(args, QStringLiteral("--private"));
    if (!privateFolder.isEmpty())
        environment.privateFolders = [privateFolder] { return QStringList{privateFolder}; };
    SyncService service(environment, argument(args, QStringLiteral("--prefs")));
    const SyncProfile profile(QStringLiteral("killed"), QStringLiteral("Killed"),
                              SyncEndpoint(SyncKind::local, argument(args, QStringLiteral("--source"))),
                              SyncEndpoint(SyncKind::local, argument(args, QStringLiteral("--target"))),
                              args.contains(QStringLiteral("--two-way")));
    SyncRun run;
    int reported = -1;
    int total = -1;
    run.onChange = [&] {
        if (run.filesTotal != total) {
            total = run.filesTotal;
            std::printf("TOTAL %d\n", total);
            std::fflush(stdout);
        }
        if (run.filesDone != reported) {
            reported = run.filesDone;
            std::printf("DONE %d\n", reported);
            std::fflush(stdout);
        }
    };
    const SyncHistoryEntry entry = co_await service.run(profile, run);
    std::printf("ENTRY %s\n", entry.toJson().dump().c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&] {
        [](QStringList args) -> QCoro::Task<void> {
            try {
                co_await runOnce(args);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "sync run failed: %s\n", e.what());
                QCoreApplication::exit(1);
                co_return;
            }
            QCoreApplication::exit(0);
        }(app.arguments());
    });
    return app.exec();
}
