// Runs killed with SIGKILL at a random point: the next run finishes the work, the trees
// converge, and no file a user wrote is lost or changed.

#include "data/sync/sync_test_support.h"
#include "testing/seed.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/prctl.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

struct Helper {
    QProcess process;
    QStringList lines;
    int done = -1;
    int total = -1;

    void start(const SyncFixture& f)
    {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process.setProgram(QStringLiteral(TANDELO_SYNC_RUN));
        process.setArguments({QStringLiteral("--prefs"), f.prefsPath(), QStringLiteral("--source"), f.source(),
                              QStringLiteral("--target"), f.target(), QStringLiteral("--two-way"),
                              QStringLiteral("--private"), f.privateFolder()});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    void poll()
    {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            lines << line;
            if (line.startsWith(QLatin1String("DONE ")))
                done = line.mid(5).toInt();
            if (line.startsWith(QLatin1String("TOTAL ")))
                total = line.mid(6).toInt();
        }
    }
    std::optional<SyncHistoryEntry> entry()
    {
        poll();
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("ENTRY ")))
                return SyncHistoryEntry::fromJson(Json::parse(line.mid(6).toStdString()));
        return std::nullopt;
    }
};

// What the test last wrote on one side, path -> content.
struct Writes {
    QMap<QString, QByteArray> current;
};

QByteArray content(std::mt19937& random, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; i += 4096)
        bytes[i] = char(random());
    std::uniform_int_distribution<int> letter('a', 'z');
    for (qsizetype i = 0; i < size && i < 64; ++i)
        bytes[i] = char(letter(random));
    return bytes;
}

void write(Writes& writes, const QString& root, const QString& path, const QByteArray& bytes)
{
    writeFile(root + QLatin1Char('/') + path, bytes);
    writes.current.insert(path, bytes);
}

// Every file a user last wrote on one side is on the other side too: under its path, or as one
// of its conflict copies.
::testing::AssertionResult reached(const Writes& writes, const QMap<QString, QByteArray>& to)
{
    for (auto it = writes.current.begin(); it != writes.current.end(); ++it) {
        const QString& path = it.key();
        if (to.value(path) == it.value())
            continue;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QString base = dot > slash + 1 ? path.left(dot) : path;
        const QString extension = dot > slash + 1 ? path.mid(dot) : QString();
        bool found = false;
        for (const QString& copy : versionsIn(to, base, extension))
            found = found || to.value(copy) == it.value();
        if (!found)
            return ::testing::AssertionFailure() << path.toStdString() << " did not reach the other side";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(SyncKilled, RunsKilledAtRandomPointsLoseNothingAndTheNextRunConverges)
{
    std::mt19937 random(testSeed());
    SyncFixture f;
    Writes source;
    Writes target;
    // Small files and a few large ones, so a kill lands between files and inside a copy.
    for (int i = 0; i < 60; ++i) {
        const qsizetype size = i % 15 == 0 ? (8 << 20) + i : 1000 + 97 * i;
        write(source, f.source(), QStringLiteral("d%1/f%2.bin").arg(i % 6).arg(i), content(random, size));
    }
    for (int round = 0; round < 10; ++round) {
        // Users edit files of the source, some also on the target (a file changed on both sides),
        // and make new files on both.
        for (int e = 0; e < 4; ++e) {
            const int i = int(random() % 60);
            const QString path = QStringLiteral("d%1/f%2.bin").arg(i % 6).arg(i);
            write(source, f.source(), path, content(random, 5000 + qsizetype(random() % 3'000'000)));
            if (random() % 2 == 0)
                write(target, f.target(), path, content(random, 5000 + qsizetype(random() % 3'000'000)));
        }
        write(target, f.target(), QStringLiteral("made-on-target/round%1.txt").arg(round), content(random, 3000));
        write(source, f.source(), QStringLiteral("new/round%1.bin").arg(round), content(random, 70'000));

        Helper killed;
        killed.start(f);
        // The point: after a random number of the run's files, a few milliseconds into the next.
        ASSERT_TRUE(waitUntil(
            [&] {
                killed.poll();
                return killed.total >= 0 || killed.process.state() == QProcess::NotRunning;
            },
            std::chrono::seconds(60)));
        const int at = int(random() % unsigned(std::max(killed.total, 1)));
        const int extraMs = int(random() % 6);
        ASSERT_TRUE(waitUntil(
            [&] {
                killed.poll();
                return killed.done >= at || killed.process.state() == QProcess::NotRunning;
            },
            std::chrono::seconds(60)));
        QThread::msleep(extraMs);
        // (A process that has ended has no id: kill(0) would hit this test's own group.)
        const qint64 pid = killed.process.processId();
        if (pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        killed.process.waitForFinished(5000);
        std::cout << "round " << round << ": killed after " << killed.done << " files (+" << extraMs << " ms)"
                  << (killed.entry() ? ", the run had ended: " + describe(*killed.entry()) : std::string()) << std::endl;

        Helper normal;
        normal.start(f);
        ASSERT_TRUE(normal.process.waitForFinished(120'000));
        const auto entry = normal.entry();
        ASSERT_TRUE(entry) << "round " << round;
        EXPECT_EQ(entry->status(), QStringLiteral("completed")) << describe(*entry);
        std::cout << "round " << round << ": next run " << describe(*entry) << std::endl;

        const auto sourceTree = treeOf(f.source());
        const auto targetTree = treeOf(f.target());
        EXPECT_EQ(partFilesIn(f.source()), QStringList()) << "round " << round;
        EXPECT_EQ(partFilesIn(f.target()), QStringList()) << "round " << round;
        // Nothing a user wrote was changed where it stands...
        for (auto* side : {&source, &target}) {
            const auto& tree = side == &source ? sourceTree : targetTree;
            for (auto it = side->current.begin(); it != side->current.end(); ++it)
                EXPECT_EQ(tree.value(it.key()), it.value()) << "round " << round << " " << it.key().toStdString();
        }
        // ...and both sides hold everything.
        EXPECT_TRUE(reached(source, targetTree)) << "round " << round;
        EXPECT_TRUE(reached(target, sourceTree)) << "round " << round;
        if (::testing::Test::HasFailure())
            return;
    }
}
