// Start-up figures: the time from the start to a ready controller (median of 10 starts,
// against a real gnome-keyring, beside the same start-up on secrets in memory as the
// baseline), and the time from one device's start to the other device seeing it reachable
// (two start-ups in two network namespaces; the multicast DNS record alone as the baseline).

#include "app/bootstrap.h"
#include "data/preferences.h"
#include "data/secure_storage_secret_store.h"
#include "testing/keyring.h"
#include "testing/netns.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace tandelo;
using tandelo::testing::MdnsHostPair;
using tandelo::testing::SessionKeyring;

namespace {

// Runs the event loop until `done` holds, or returns false after about `ms` milliseconds. The
// condition is tested first, so one that already holds costs no event processing. It is called
// again on every pass and should be cheap.
bool spin(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// With an even count this averages the two middle values: 10, 20, 30 and 40 give 25. An empty list
// gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Ten start-ups of one device, each stopped before the next; milliseconds to the controller.
std::vector<double> startTimes(const std::function<std::shared_ptr<SecretStore>()>& secrets)
{
    // One folder serves all the starts, so the later ones find what the first one wrote.
    QTemporaryDir dir;
    const QString base = dir.path();
    QDir().mkpath(base + QStringLiteral("/Documents"));
    QDir().mkpath(base + QStringLiteral("/Downloads"));
    BootstrapOptions o;
    // Opened once and shared, so reading the preferences file is not part of the measured time.
    auto prefs = Preferences::open(base + QStringLiteral("/preferences.json"));
    o.preferences = [prefs] { return prefs; };
    // The store is made once, outside the loop. With secrets in memory a new store per start would
    // be empty, and each start would have to create an identity instead of loading it.
    auto store = secrets();
    o.secretStore = [store] { return store; };
    o.documentsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Documents")); };
    o.supportFolder = [base] { return std::optional<QString>(base + QStringLiteral("/support")); };
    o.downloadsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Downloads")); };
    o.controlPort = 0;
    std::vector<double> times;
    // Eleven rounds give ten figures, as the first is not recorded.
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<AppController> controller;
        bool done = false;
        // The coroutine reaches `controller` and `done` through this lambda's captures, so the
        // lambda has to be a named object that outlives it; a temporary would be gone at the first
        // suspension.
        auto run = [&]() -> QCoro::Task<void> {
            controller = co_await bootstrap([] {}, o);
            done = true;
        };
        auto task = run();
        // After 30 s the series ends with the times gathered so far; the caller prints how many
        // there are.
        if (!spin([&] { return done; }, 30000))
            break;
        const double ms = clock.nsecsElapsed() / 1e6;
        // A start without an identity has skipped part of the work, so its time would not compare
        // with the others, and the series stops here.
        if (!controller->self()) {
            std::printf("start-up without identity: %s\n",
                        controller->identityError().value_or(QString()).toUtf8().constData());
            break;
        }
        if (i > 0) // the first creates the identity; the others load it, as every later start does
            times.push_back(ms);
        bool stopped = false;
        auto stop = [&]() -> QCoro::Task<void> {
            co_await controller->shutdownWithin(std::chrono::seconds(5));
            stopped = true;
        };
        auto stopping = stop();
        // Gives the shutdown time to finish before the controller is destroyed at the end of this
        // round, so that the next start does not overlap with it.
        spin([&] { return stopped; }, 10000);
    }
    return times;
}

// The peer program in a namespace; lines are timestamped when they arrive.
struct Child {
    QProcess process;
    // Milliseconds on the shared clock and the trimmed line, in order of arrival.
    QList<QPair<qint64, QString>> lines;
    // Not owned; it must outlive the child, because each arriving line reads it.
    QElapsedTimer* clock = nullptr;

    void start(const MdnsHostPair::Host& host, const QString& home, QElapsedTimer* c)
    {
        clock = c;
        process.setProcessEnvironment(MdnsHostPair::deviceEnvironment(host, home));
        // One signal can bring several lines, hence the loop; an unfinished line stays in the
        // process's buffer until its end arrives. The handler runs while events are processed,
        // which spin does during the waits. It is connected before the start so that no early line
        // is missed.
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            while (process.canReadLine())
                lines.append({clock->elapsed(), QString::fromUtf8(process.readLine()).trimmed()});
        });
        process.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), host.netns,
                                             QStringLiteral(TANDELO_APP_PEER), QStringLiteral("--keyring")});
    }
    // The time of the first matching line, or nothing if none has come yet. All lines since the
    // child's start are searched, so a match must be narrow enough not to hit an older one.
    std::optional<qint64> at(const std::function<bool(const QString&)>& match) const
    {
        for (const auto& [t, line] : lines) {
            if (match(line))
                return t;
        }
        return std::nullopt;
    }
    QString fingerprint() const
    {
        for (const auto& [t, line] : lines) {
            // The searched text is 15 characters long, so the value begins at `at` + 15; the
            // fingerprint is the 64 characters from there. Until the READY line has arrived the
            // result is empty, which main uses as its waiting condition.
            const qsizetype at = line.indexOf(QStringLiteral("\"fingerprint\":\""));
            if (line.startsWith(QStringLiteral("READY")) && at >= 0)
                return line.mid(at + 15, 64);
        }
        return {};
    }
    void stop()
    {
        // Asks the peer to leave by itself, and kills it if it has not done so within 10 s.
        process.write("quit\n");
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(2000);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo"));

    QString why;
    std::unique_ptr<MdnsHostPair> hosts = MdnsHostPair::create(&why);
    // Without namespaces the first part still runs, and main ends before the second. With them,
    // this process uses the bus of host a, chosen before any start-up is timed.
    if (hosts)
        MdnsHostPair::useBusOf(hosts->a());
    else
        std::printf("no namespaces (%s): discovery runs without a daemon\n", why.toUtf8().constData());

    // The keyring is required here: without it the main figure of the first part cannot be
    // measured.
    if (!SessionKeyring::instance()) {
        std::printf("no keyring: %s\n", SessionKeyring::error().toUtf8().constData());
        return 1;
    }
    const std::vector<double> keyring = startTimes([] { return std::make_shared<SecureStorageSecretStore>(); });
    const std::vector<double> memory = startTimes([] { return std::make_shared<InMemorySecretStore>(); });
    std::printf("start to ready controller, median of %zu starts: %.1f ms (gnome-keyring); baseline, secrets in "
                "memory: %.1f ms\n",
                keyring.size(), median(keyring), median(memory));

    if (!hosts)
        return 0;
    QTemporaryDir dir;
    QElapsedTimer clock;
    // Both peers stamp their lines from this one clock, so a time from B can be subtracted from a
    // time from A.
    clock.start();
    Child b;
    // B starts once and stays up through all the rounds, so its own start-up is not in the
    // figures.
    b.start(hosts->b(), dir.path() + QStringLiteral("/b"), &clock);
    if (!spin([&] { return b.at([](const QString& l) { return l.startsWith(QStringLiteral("READY")); }).has_value(); },
              30000)) {
        std::printf("B did not start\n");
        return 1;
    }
    std::vector<double> reachable, record;
    for (int i = 0; i < 5; ++i) {
        Child a;
        // Each round gives A a home of its own, from a0 to a4.
        a.start(hosts->a(), dir.path() + QStringLiteral("/a") + QString::number(i), &clock);
        if (!spin([&] { return !a.fingerprint().isEmpty(); }, 30000))
            break;
        const QString fp = a.fingerprint();
        // The peer has to print STARTING before READY; the value is taken without a check because
        // READY has already been seen.
        const qint64 started = *a.at([](const QString& l) { return l == QStringLiteral("STARTING"); });
        // B's list still holds the lines of earlier rounds. The fingerprint in the match is what
        // ties a line to this round's A.
        auto seen = [&](const char* status) {
            return b.at([&](const QString& l) {
                return l.startsWith(QStringLiteral("PEER")) && l.contains(fp)
                       && l.contains(QStringLiteral("\"status\":\"%1\"").arg(QLatin1String(status)));
            });
        };
        if (!spin([&] { return seen("reachable").has_value(); }, 30000))
            break;
        // If A printed STARTING at 12,400 ms and B reported it reachable at 13,150 ms, this round
        // gives 750 ms.
        reachable.push_back(double(*seen("reachable") - started));
        // B may go to reachable without a line for this state, so the baseline can have fewer
        // values than the figure beside it.
        if (auto checking = seen("checking"))
            record.push_back(double(*checking - started));
        a.stop();
    }
    b.stop();
    // The count printed is that of the reachable times; it is below 5 if a round timed out and
    // ended the loop.
    std::printf(
        "start of A to A reachable on B, median of %zu: %.0f ms; baseline, A's record first seen on B: %.0f ms\n",
        reachable.size(), median(reachable), median(record));
    return 0;
}
