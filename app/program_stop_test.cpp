// The program itself in a network namespace with its own avahi-daemon, stopped with SIGTERM the
// way a service manager or a logout stops it.

#include "data/preferences.h"
#include "data/prefs_settings_store.h"
#include "data/secure_storage_secret_store.h"
#include "net/pairing_service.h"
#include "testing/async.h"
#include "testing/keyring.h"
#include "testing/netns.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

using namespace tandelo;
using tandelo::testing::MdnsHostPair;
using tandelo::testing::runTask;
using tandelo::testing::SessionKeyring;
using tandelo::testing::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// A program inside a namespace whose output (its log, for the program) is gathered line by line.
class Lines {
public:
    explicit Lines(QProcess* process) : process_(process)
    {
        process_->setReadChannel(QProcess::StandardOutput);
        QObject::connect(process_, &QProcess::readyReadStandardOutput, &context_, [this] {
            while (process_->canReadLine())
                lines_.append(QString::fromUtf8(process_->readLine()).trimmed());
        });
    }

    // The first line that starts with `prefix` and that no earlier call took.
    std::optional<QString> waitFor(const QString& prefix, std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        std::optional<QString> found;
        waitUntil(
            [&] {
                for (; seen_ < lines_.size(); ++seen_) {
                    if (lines_[seen_].startsWith(prefix)) {
                        found = lines_[seen_++];
                        return true;
                    }
                }
                return process_->state() == QProcess::NotRunning;
            },
            timeout);
        return found;
    }
    QString log() const { return lines_.join(QStringLiteral("\n  ")); }

private:
    QProcess* process_;
    QObject context_; // the process may outlive this
    QStringList lines_;
    qsizetype seen_ = 0;
};

// What avahi-browse in one namespace lists of the service type, as it changes.
class Browse {
public:
    Browse(MdnsHostPair& hosts, const MdnsHostPair::Host& host)
    {
        process_ = hosts.startInHost(host, QStringLiteral("stdbuf"),
                                     {QStringLiteral("-oL"), QStringLiteral("avahi-browse"), QStringLiteral("-p"),
                                      QStringLiteral("-k"), QStringLiteral("_tandelo._tcp")});
        QObject::connect(process_, &QProcess::readyReadStandardOutput, &context_, [this] {
            while (process_->canReadLine()) {
                // "+;interface;protocol;name;type;domain" when found, "-;..." when gone.
                const QStringList fields = QString::fromUtf8(process_->readLine()).trimmed().split(u';');
                if (fields.size() < 4)
                    continue;
                const QString where = fields[1] + u';' + fields[2];
                if (fields[0] == u"+")
                    listed_[fields[3]].insert(where);
                else if (fields[0] == u"-" && listed_.contains(fields[3])) {
                    listed_[fields[3]].remove(where);
                    if (listed_[fields[3]].isEmpty())
                        listed_.remove(fields[3]);
                }
            }
        });
    }
    bool lists(const QString& name) const { return listed_.contains(name); }

private:
    QProcess* process_ = nullptr;
    QObject context_; // the process may outlive this
    QHash<QString, QSet<QString>> listed_;
};

// "tandelo.app: ready: <name> fingerprint <64 hex digits> control port <n>"
QString fingerprintFromLine(const QString& line)
{
    static const QRegularExpression pattern(QStringLiteral("fingerprint ([0-9a-f]{64})"));
    return pattern.match(line).captured(1);
}

class ProgramStopTest : public ::testing::Test {
public:
    // How long the process lived after SIGTERM, and how long the other host still listed it.
    struct Stop {
        qint64 exitMs = -1;
        qint64 withdrawnMs = -1;
    };

protected:
    void SetUp() override
    {
        QString why;
        hosts_ = MdnsHostPair::create(&why);
        if (!hosts_)
            GTEST_SKIP() << "two hosts in network namespaces cannot be made here: " << why.toStdString();
        keyring_ = SessionKeyring::instance();
        if (!keyring_)
            GTEST_SKIP() << "cannot run gnome-keyring here: " << SessionKeyring::error().toStdString();
        ASSERT_TRUE(home_.isValid());
    }

    QString homeOfA() const { return home_.path() + QStringLiteral("/a"); }
    enum class Scenario { alone, peer, transfer };
    void stopAfterTenSeconds(Scenario scenario);

    // `tandelo` in host A, with the keyring of this test process, its window drawn off screen
    // and its log (where it says when it is ready and when it has stopped) on its output.
    QProcess* startProgram()
    {
        auto* program = new QProcess;
        programs_.emplace_back(program);
        QProcessEnvironment env = MdnsHostPair::deviceEnvironment(hosts_->a(), homeOfA());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), keyring_->busAddress());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tandelo.app.info=true"));
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), hosts_->a().netns,
                                              QStringLiteral(TANDELO_PROGRAM)});
        return program;
    }

    // The peer program in host B with a keyring and a home of its own: what it keeps (the send
    // left paused by the stop, for one) goes with the test.
    QProcess* startPeer()
    {
        const QProcessEnvironment env = MdnsHostPair::deviceEnvironment(hosts_->b(), home_.path() + QStringLiteral("/b"));
        return hosts_->startInHost(hosts_->b(), QStringLiteral(TANDELO_APP_PEER), {QStringLiteral("--keyring")}, &env);
    }

    // Sends SIGTERM once the program has run `alone` in all.
    Stop stopAfter(QProcess* program, Lines& out, const Browse& browse, const QString& instance,
                   const QElapsedTimer& running, std::chrono::milliseconds alone)
    {
        waitUntil([&] { return running.elapsed() >= alone.count(); }, alone + std::chrono::seconds(1));
        EXPECT_TRUE(browse.lists(instance));
        Stop stop;
        QElapsedTimer clock;
        clock.start();
        program->terminate();
        waitUntil(
            [&] {
                if (stop.withdrawnMs < 0 && !browse.lists(instance))
                    stop.withdrawnMs = clock.elapsed();
                if (stop.exitMs < 0 && program->state() == QProcess::NotRunning)
                    stop.exitMs = clock.elapsed();
                return stop.exitMs >= 0 && stop.withdrawnMs >= 0;
            },
            std::chrono::seconds(40));
        // Every service stopped within the limit.
        EXPECT_EQ(out.waitFor(QStringLiteral("tandelo.app: stopped"), std::chrono::seconds(1)).value_or(QString()),
                  QStringLiteral("tandelo.app: stopped"))
            << out.log().toStdString();
        if (program->state() == QProcess::NotRunning) {
            EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program->exitCode(), 0);
        }
        return stop;
    }

    std::unique_ptr<MdnsHostPair> hosts_;
    SessionKeyring* keyring_ = nullptr;
    QTemporaryDir home_;
    std::vector<std::unique_ptr<QProcess>> programs_;
};

void expectQuickStop(const char* what, const ProgramStopTest::Stop& stop)
{
    std::cout << "[ figure ] " << what << ": process ended " << stop.exitMs << " ms after SIGTERM, service gone from "
              << "the other host after " << stop.withdrawnMs << " ms\n";
    EXPECT_GE(stop.exitMs, 0) << what << ": the process did not end";
    EXPECT_LT(stop.exitMs, 2000) << what;
    EXPECT_GE(stop.withdrawnMs, 0) << what << ": the other host still lists the service";
    EXPECT_LT(stop.withdrawnMs, 2000) << what;
}

} // namespace

// A alone; or with B, a device of its own, that A finds; or with B sending A a large file that A
// accepts because it trusts B, and A stopped while that transfer runs.
void ProgramStopTest::stopAfterTenSeconds(Scenario scenario)
{
    QProcess* peer = nullptr;
    std::unique_ptr<Lines> peerOut;
    if (scenario != Scenario::alone) {
        peer = startPeer();
        peerOut = std::make_unique<Lines>(peer);
        const auto ready = peerOut->waitFor(QStringLiteral("READY "));
        ASSERT_TRUE(ready) << peerOut->log().toStdString();
        const Json readyB = Json::parse(ready->mid(6).toStdString());
        const QString fingerprintB = QString::fromStdString(readyB.value("fingerprint", ""));
        const QByteArray keyB = QByteArray::fromBase64(QByteArray::fromStdString(readyB.value("publicKey", "")));
        ASSERT_EQ(keyB.size(), 32) << peerOut->log().toStdString();

        auto secrets = std::make_shared<SecureStorageSecretStore>();
        SecretTrustStore trust(secrets);
        runTask(trust.save({TrustedDevice(fingerprintB, keyB, QStringLiteral("B"), DevicePlatform::windows,
                                          QDateTime::currentDateTimeUtc())}));
        auto prefs = Preferences::open(homeOfA() + QStringLiteral("/.config/tandelo/preferences.json"));
        runTask(prefs->setString(QStringLiteral("approvalPolicy"),
                                 PrefsSettingsStore::approvalPolicyName(ApprovalPolicy::autoAcceptTrusted)));
    }

    Browse browse(*hosts_, hosts_->b());
    QElapsedTimer running;
    running.start();
    QProcess* program = startProgram();
    Lines out(program);
    const auto fingerprint = out.waitFor(QStringLiteral("tandelo.app: ready: "));
    ASSERT_TRUE(fingerprint) << out.log().toStdString();
    const QString fingerprintA = fingerprintFromLine(*fingerprint);
    ASSERT_EQ(fingerprintA.size(), 64) << fingerprint->toStdString();
    const QString instance = QStringLiteral("td-") + fingerprintA.left(32);
    ASSERT_TRUE(waitUntil([&] { return browse.lists(instance); }, std::chrono::seconds(15)));
    if (scenario == Scenario::alone) {
        expectQuickStop("alone", stopAfter(program, out, browse, instance, running, std::chrono::seconds(10)));
        return;
    }
    ASSERT_TRUE(out.waitFor(QStringLiteral("tandelo.app: peer reachable: "), std::chrono::seconds(20))) << out.log().toStdString();
    ASSERT_TRUE(peerOut->waitFor(QStringLiteral("PEER {\"fingerprint\":\"") + fingerprintA, std::chrono::seconds(20)));
    if (scenario == Scenario::peer) {
        expectQuickStop("with a peer", stopAfter(program, out, browse, instance, running, std::chrono::seconds(10)));
        peer->write("quit\n");
        return;
    }

    // First the peer alone for a while, then a transfer that is still running at the stop: B's
    // side of the link carries 10 MB/s.
    QProcess shape;
    shape.start(QStringLiteral("ip"),
                {QStringLiteral("netns"), QStringLiteral("exec"), hosts_->b().netns, QStringLiteral("tc"),
                 QStringLiteral("qdisc"), QStringLiteral("add"), QStringLiteral("dev"), hosts_->b().interface,
                 QStringLiteral("root"), QStringLiteral("tbf"), QStringLiteral("rate"), QStringLiteral("80mbit"),
                 QStringLiteral("burst"), QStringLiteral("64kb"), QStringLiteral("latency"), QStringLiteral("200ms")});
    ASSERT_TRUE(shape.waitForFinished(10000));
    ASSERT_EQ(shape.exitCode(), 0) << shape.readAllStandardError().toStdString();
    const QString big = home_.path() + QStringLiteral("/big.bin");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        std::mt19937_64 random(3);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i) {
            for (qsizetype w = 0; w < block.size() / 8; ++w)
                reinterpret_cast<quint64*>(block.data())[w] = random();
            ASSERT_EQ(file.write(block), block.size());
        }
    }
    waitUntil([&] { return running.elapsed() >= 6000; }, std::chrono::seconds(10));
    const QString partial = homeOfA() + QStringLiteral("/Documents/Tandelo/.partial");
    bool sent = false;
    for (int attempt = 0; attempt < 5 && !sent; ++attempt) {
        peer->write(QStringLiteral("send %1 %2\n").arg(fingerprintA, big).toUtf8());
        const auto answer = peerOut->waitFor(QStringLiteral("OK send"), std::chrono::seconds(5));
        sent = answer.has_value();
    }
    ASSERT_TRUE(sent) << peerOut->log().toStdString();
    ASSERT_TRUE(peerOut->waitFor(QStringLiteral("SESSION "), std::chrono::seconds(10)));
    // Bytes are arriving at A.
    auto stagedBytes = [&] {
        qint64 total = 0;
        for (QDirIterator it(partial, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            it.next();
            if (!it.fileName().endsWith(QStringLiteral(".json")))
                total += it.fileInfo().size();
        }
        return total;
    };
    ASSERT_TRUE(waitUntil([&] { return stagedBytes() > (8 << 20); }, std::chrono::seconds(30)))
        << out.log().toStdString();

    expectQuickStop("with a peer, during a transfer",
                    stopAfter(program, out, browse, instance, running, std::chrono::seconds(10)));
    // The receive paused with its checkpoint beside what had arrived.
    bool checkpoint = false;
    for (QDirIterator it(partial, {QStringLiteral("*.json")}, QDir::Files | QDir::Hidden); it.hasNext();) {
        it.next();
        checkpoint = true;
    }
    EXPECT_TRUE(checkpoint);
    EXPECT_GT(stagedBytes(), 8 << 20);
    EXPECT_LT(stagedBytes(), qint64(256) << 20);
    peer->write("quit\n");
}

TEST_F(ProgramStopTest, AloneOnItsNetworkItEndsAndLeavesTheNetworkAtOnce)
{
    stopAfterTenSeconds(Scenario::alone);
}

TEST_F(ProgramStopTest, WithAPeerItEndsAndLeavesTheNetworkAtOnce)
{
    stopAfterTenSeconds(Scenario::peer);
}

TEST_F(ProgramStopTest, DuringATransferItEndsAtOnceAndTheTransferPausesWithItsCheckpoint)
{
    stopAfterTenSeconds(Scenario::transfer);
}
