// Writes preferences the way the program does, for the tests that end the process under it.
//
//   tandelo_prefs_writer <file> awaited
//     Sets "n" to 0, 1, 2, ... for ever, each after the last one's write ended, and prints the
//     number once its write has ended. The test kills it at some point.
//
//   tandelo_prefs_writer <file> burst <count> <loop turns>
//     Sets "k<i mod 10>" and "last" to i for i below count without waiting for the writes,
//     lets the event loop run the given number of turns (0: not at all) and returns from main.
#include "data/preferences.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <vector>

using namespace tandelo;

namespace {

QCoro::Task<void> awaitedForever(std::shared_ptr<Preferences> prefs)
{
    for (qint64 i = 0;; ++i) {
        QCoro::Task<void> write = prefs->setString(QStringLiteral("n"), QString::number(i));
        co_await std::move(write);
        std::printf("%lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    std::shared_ptr<Preferences> prefs = Preferences::open(args[0]);
    if (args[1] == QLatin1String("awaited")) {
        QCoro::Task<void> running = awaitedForever(prefs);
        return app.exec();
    }
    if (args[1] != QLatin1String("burst") || args.size() < 4)
        return 2;
    const int count = args[2].toInt();
    int turns = args[3].toInt();
    std::vector<QCoro::Task<void>> writes;
    for (int i = 0; i < count; ++i) {
        writes.push_back(prefs->setString(QStringLiteral("k%1").arg(i % 10), QString::number(i)));
        writes.push_back(prefs->setString(QStringLiteral("last"), QString::number(i)));
    }
    if (turns == 0)
        return 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (--turns <= 0)
            app.quit();
    });
    turn.start();
    return app.exec();
}
