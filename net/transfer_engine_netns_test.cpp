// Two devices in two network namespaces joined by a veth pair, a link that goes dead: every
// packet between them is dropped for 40 seconds in the middle of a transfer, then flows again.

#include "net/transfer_engine_test_support.h"

#include "testing/netns.h"

#include <QStandardPaths>

using namespace tandelo;
using namespace tandelo::testing;
using namespace std::chrono_literals;

namespace {

// Runs a program without a shell, so arguments need no quoting. False covers a failed start, a
// crash, a non-zero exit code and a run longer than 15 seconds; `output` gets standard output and
// errors mixed, for use in the failure message.
bool run(const QStringList& command, QString* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.first(), command.mid(1));
    const bool ok = p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

// The line `word <id> ...` of a child, split at spaces.
std::optional<QStringList> lineOf(Child& child, const QString& word, const QString& id = {})
{
    // Fetches what the child has printed since the last look. The search starts at the oldest
    // line, so the result is the first match, not the latest; an empty `id` matches any session.
    child.poll();
    for (const QString& line : child.lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.first() == word && (id.isEmpty() || parts.value(1) == id))
            return parts;
    }
    return std::nullopt;
}

// Slows the link, waits until a quarter of the file has arrived, drops all packets for 40 seconds,
// then expects the same session to finish on both sides with the content intact.
TEST(DeadLink, FortySecondsOfDroppedPacketsEndInAResumedTransferThatIsNeverHeld)
{
    QString why;
    auto a = NetworkNamespace::create(QStringLiteral("cuta"), &why);
    // The second namespace is tried only if the first was made, so the one test of `b` covers
    // both.
    auto b = a ? NetworkNamespace::create(QStringLiteral("cutb"), &why) : nullptr;
    if (!b)
        GTEST_SKIP() << "network namespaces cannot be made here: " << why.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("nft")).isEmpty())
        GTEST_SKIP() << "nft (Debian's nftables) is not installed";
    // The peer end is created directly inside the other namespace, so it needs no separate move.
    ASSERT_TRUE(a->ip({"link", "add", "cuta", "type", "veth", "peer", "name", "cutb", "netns", b->name()}, &why))
        << why.toStdString();
    // Both addresses lie in one /24, so each side reaches the other without a route being added.
    ASSERT_TRUE(a->ip({"addr", "add", "10.214.0.1/24", "dev", "cuta"}, &why)) << why.toStdString();
    ASSERT_TRUE(b->ip({"addr", "add", "10.214.0.2/24", "dev", "cutb"}, &why)) << why.toStdString();
    ASSERT_TRUE(a->ip({"link", "set", "cuta", "up"}, &why)) << why.toStdString();
    ASSERT_TRUE(b->ip({"link", "set", "cutb", "up"}, &why)) << why.toStdString();
    // About 20 MB/s, so the transfer is surely in its middle when the link dies.
    ASSERT_TRUE(run({"ip", "netns", "exec", a->name(), "tc", "qdisc", "add", "dev", "cuta", "root", "tbf", "rate",
                     "160mbit", "burst", "256kb", "latency", "100ms"},
                    &why))
        << why.toStdString();

    QTemporaryDir folders;
    const QString sendFolder = folders.path() + QStringLiteral("/a");
    const QString receiveFolder = folders.path() + QStringLiteral("/b");
    // At 20 MB/s, 64 MB takes about 3.2 seconds. The quarter mark of 16 MB comes after about 0.8
    // seconds, which leaves some 2.4 seconds to cut the link.
    const qint64 size = 64 * 1000 * 1000;
    const QString path = sendFolder + QStringLiteral("/files/big.bin");
    const QString digest = writeRandomFile(path, size, 51);

    // The receiver has to start first: its port and public key go into the sender's command line.
    Child receiver;
    receiver.start(receiveFolder, {QStringLiteral("--progress")}, b->name());
    Child sender;
    sender.start(sendFolder,
                 {QStringLiteral("--send"), path, QStringLiteral("--to-host"), QStringLiteral("10.214.0.2"),
                  QStringLiteral("--to-port"), QString::number(receiver.port), QStringLiteral("--to-key"),
                  QString::fromLatin1(receiver.publicKey.toHex())},
                 a->name());

    QString id;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The session id is made by the sending process, so the test learns it from the
            // receiver's first progress line.
            const auto progress = lineOf(receiver, QStringLiteral("PROGRESS"));
            if (progress)
                id = progress->value(1);
            receiver.poll();
            // Goes through all lines because lineOf would keep returning the first, smallest
            // count. Field 2 of `PROGRESS <id> <bytes>` is the count.
            for (const QString& line : receiver.lines)
                if (line.startsWith(QStringLiteral("PROGRESS ")) && line.section(u' ', 2).toLongLong() >= size / 4)
                    return true;
            return false;
        },
        30s))
        << receiver.lines.join(u'\n').toStdString();
    ASSERT_FALSE(lineOf(receiver, QStringLiteral("SESSION"), id).value_or(QStringList()).contains("completed"));

    // Dropping in both hooks silences both directions while the interface stays up, so neither
    // side is told of a broken link and each has to notice the silence itself.
    const QString rules = QStringLiteral("table inet tdlcut {"
                                         " chain in { type filter hook input priority 0; iifname \"cuta\" drop; };"
                                         " chain out { type filter hook output priority 0; oifname \"cuta\" drop; }; }");
    ASSERT_TRUE(run({"ip", "netns", "exec", a->name(), "nft", rules}, &why)) << why.toStdString();
    QElapsedTimer dead;
    dead.start();
    // The condition is always false, so this lasts the full 40 seconds while it keeps reading both
    // children's output.
    waitUntil([&] { return sender.poll(), receiver.poll(), false; }, 40s);
    // Deleting the table removes both chains together, so traffic returns in both directions at
    // once.
    ASSERT_TRUE(run({"ip", "netns", "exec", a->name(), "nft", "delete", "table", "inet", "tdlcut"}, &why))
        << why.toStdString();
    std::cout << "[ figure ] link dead for " << dead.elapsed() << " ms\n";

    auto completed = [&](Child& child, const char* direction) {
        return waitUntil(
            [&] {
                child.poll();
                // The whole line has to match, so a completion with another byte count or with an
                // error text after it does not pass.
                return child.lines.contains(QStringLiteral("SESSION %1 %2 completed %3").arg(id, direction).arg(size));
            },
            120s);
    };
    QElapsedTimer back;
    back.start();
    ASSERT_TRUE(completed(receiver, "receive")) << receiver.lines.join(u'\n').toStdString();
    ASSERT_TRUE(completed(sender, "send")) << sender.lines.join(u'\n').toStdString();
    std::cout << "[ figure ] completed " << back.elapsed() << " ms after the link came back\n";
    // The dead link did cut the transfer: both sides paused on it before the retry finished it.
    EXPECT_TRUE(sender.saw(QStringLiteral("SESSION %1 send paused").arg(id)));
    EXPECT_TRUE(receiver.saw(QStringLiteral("SESSION %1 receive paused").arg(id)));
    EXPECT_FALSE(lineOf(sender, QStringLiteral("HELD"), id).has_value());
    // The peer program saves into `Downloads` below its folder. An equal digest shows that the
    // parts from before and after the cut were joined correctly.
    EXPECT_EQ(digestOf(receiveFolder + QStringLiteral("/Downloads/big.bin")), digest);
}

} // namespace
