// Two complete start-ups in two network namespaces, each with its own avahi-daemon, keyring and
// folders, driven through their controllers.

#include "app/app_peer_process.h"
#include "net/identity.h"
#include "testing/async.h"
#include "testing/netns.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using namespace tandelo;
using tandelo::testing::DeviceProcess;
using tandelo::testing::MdnsHostPair;
using tandelo::testing::peerIs;
using tandelo::testing::sessionIs;
using tandelo::testing::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

QByteArray randomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(random() & 0xff);
    return bytes;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(EndToEnd, TwoDevicesInTwoNamespacesFindEachOtherAndMoveAFile)
{
    QString why;
    std::unique_ptr<MdnsHostPair> hosts = MdnsHostPair::create(&why);
    if (!hosts)
        GTEST_SKIP() << "two hosts in network namespaces cannot be made here: " << why.toStdString();

    // B's usual control port is taken on B's host: B listens where the system puts it, and
    // that is the port A finds in B's announcement.
    QTcpServer taken;
    {
        tandelo::testing::ScopedNetns inB(hosts->b().netns);
        ASSERT_TRUE(inB.entered());
        ASSERT_TRUE(taken.listen(QHostAddress::Any, 53319)) << taken.errorString().toStdString();
    }
    DeviceProcess b(hosts->b(), QStringLiteral("B"), QStringLiteral(TANDELO_APP_PEER));
    const auto readyB = b.waitFor(
        QStringLiteral("READY"), [](const Json&) { return true; }, std::chrono::seconds(30));
    ASSERT_TRUE(readyB) << b.log().toStdString();
    ASSERT_EQ(readyB->value("identityError", ""), "") << b.log().toStdString();

    DeviceProcess a(hosts->a(), QStringLiteral("A"), QStringLiteral(TANDELO_APP_PEER));
    const auto readyA = a.waitFor(
        QStringLiteral("READY"), [](const Json&) { return true; }, std::chrono::seconds(30));
    ASSERT_TRUE(readyA) << a.log().toStdString();
    ASSERT_EQ(readyA->value("identityError", ""), "") << a.log().toStdString();
    EXPECT_NE(readyB->value("port", 0), 53319);
    EXPECT_GT(readyB->value("port", 0), 0);
    EXPECT_EQ(readyA->value("port", 0), 53319);
    const std::string fpA = readyA->value("fingerprint", "");
    const std::string fpB = readyB->value("fingerprint", "");
    ASSERT_NE(fpA, fpB);

    // Each sees the other as reachable (a signed probe proved it) within seconds.
    QElapsedTimer clock;
    clock.start();
    const auto seenByA = a.waitFor(QStringLiteral("PEER"), peerIs(fpB, "reachable"), std::chrono::seconds(15));
    ASSERT_TRUE(seenByA) << a.log().toStdString();
    EXPECT_EQ(seenByA->value("address", ""), hosts->b().address.toStdString());
    EXPECT_EQ(seenByA->value("port", 0), readyB->value("port", -1));
    ASSERT_TRUE(b.waitFor(QStringLiteral("PEER"), peerIs(fpA, "reachable"), std::chrono::seconds(15)))
        << b.log().toStdString();
    std::cout << "[ figure ] both reachable " << clock.elapsed() << " ms after the second start-up was ready\n";

    // A sends; B accepts paired devices without a question, but A is not paired: B's user
    // still decides, and accepts through B's controller. The file lands verified in B's save
    // folder (the downloads folder: none was chosen).
    EXPECT_EQ(b.command(QStringLiteral("policy autoAcceptTrusted")), QStringLiteral("OK policy"));
    const QByteArray first = randomBytes(3 * 1024 * 1024 + 17, 1);
    const QString firstPath = writeFile(a.home() + QStringLiteral("/report.bin"), first);
    EXPECT_TRUE(a.command(QStringLiteral("send %1 %2").arg(QString::fromStdString(fpB), firstPath))
                    .startsWith(QStringLiteral("OK send")));
    const auto offered = b.waitFor(QStringLiteral("SESSION"), sessionIs("receive", "pending"));
    ASSERT_TRUE(offered) << b.log().toStdString();
    EXPECT_FALSE(b.waitFor(QStringLiteral("SESSION"), sessionIs("receive", "transferring"), std::chrono::seconds(2)))
        << "an unpaired device's offer was accepted without the user";
    EXPECT_EQ(b.command(QStringLiteral("accept %1").arg(QString::fromStdString(offered->value("id", "")))),
              QStringLiteral("OK accept"));
    const auto received = b.waitFor(QStringLiteral("SESSION"), sessionIs("receive", "completed"));
    ASSERT_TRUE(received) << b.log().toStdString();
    ASSERT_TRUE(a.waitFor(QStringLiteral("SESSION"), sessionIs("send", "completed"))) << a.log().toStdString();
    const QString landed =
        QDir(b.home() + QStringLiteral("/Downloads")).canonicalPath() + QStringLiteral("/report.bin");
    ASSERT_EQ((*received)["saved"].size(), 1u);
    EXPECT_EQ((*received)["saved"][0].get<std::string>(), landed.toStdString());
    QFile landedFile(landed);
    ASSERT_TRUE(landedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(landedFile.readAll(), QCryptographicHash::Sha256),
              QCryptographicHash::hash(first, QCryptographicHash::Sha256));

    // B takes a new name. A first meets it in B's new announcement (a fresh record is checked
    // before it is trusted), then in the descriptor B presents in its handshakes.
    EXPECT_EQ(b.command(QStringLiteral("alias Living room")), QStringLiteral("OK alias"));
    auto renamedAs = [&](const std::string& status) {
        return [&fpB, status](const Json& j) {
            return j.value("fingerprint", "") == fpB && j.value("alias", "") == "Living room"
                   && j.value("status", "") == status;
        };
    };
    EXPECT_TRUE(a.waitFor(QStringLiteral("PEER"), renamedAs("checking"), std::chrono::seconds(15)))
        << a.log().toStdString();
    EXPECT_TRUE(a.waitFor(QStringLiteral("PEER"), renamedAs("reachable"), std::chrono::seconds(15)))
        << a.log().toStdString();
    // B's own browsing started again with it: B finds A once more.
    ASSERT_TRUE(b.waitFor(QStringLiteral("PEER"), peerIs(fpA, "reachable"), std::chrono::seconds(15)))
        << b.log().toStdString();

    // B pairs with A and accepts paired devices: the next file arrives without a question.
    EXPECT_EQ(b.command(QStringLiteral("pair %1").arg(QString::fromStdString(fpA))), QStringLiteral("OK pair"));
    const QByteArray second = randomBytes(200 * 1024, 2);
    const QString secondPath = writeFile(a.home() + QStringLiteral("/photo.jpg"), second);
    EXPECT_TRUE(a.command(QStringLiteral("send %1 %2").arg(QString::fromStdString(fpB), secondPath))
                    .startsWith(QStringLiteral("OK send")));
    // Nobody answers on B: an offer that waited for a decision would not end for 60 s.
    const auto receivedSecond =
        b.waitFor(QStringLiteral("SESSION"), sessionIs("receive", "completed"), std::chrono::seconds(15));
    ASSERT_TRUE(receivedSecond) << b.log().toStdString();
    QFile secondFile(QDir(b.home() + QStringLiteral("/Downloads")).canonicalPath() + QStringLiteral("/photo.jpg"));
    ASSERT_TRUE(secondFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(secondFile.readAll(), second);

    // B stops as soon as the file is in: the shutdown, bounded, lets the engine's last writes
    // finish. A stops once its side has completed too.
    EXPECT_EQ(b.command(QStringLiteral("quit"), std::chrono::seconds(10)), QStringLiteral("OK quit complete"));
    EXPECT_TRUE(b.finished(std::chrono::seconds(5))) << b.log().toStdString();
    ASSERT_TRUE(a.waitFor(QStringLiteral("SESSION"), sessionIs("send", "completed"))) << a.log().toStdString();
    EXPECT_EQ(a.command(QStringLiteral("quit"), std::chrono::seconds(10)), QStringLiteral("OK quit complete"));
    EXPECT_TRUE(a.finished(std::chrono::seconds(5)));

    // What B's engine last wrote reached the disk before its process ended: its history holds
    // both received transfers as completed.
    QFile history(QString::fromStdString(readyB->value("received", "")) + QStringLiteral("/.history.json"));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly)) << history.fileName().toStdString();
    const Json stored = Json::parse(history.readAll().toStdString(), nullptr, false);
    ASSERT_TRUE(stored.is_array());
    for (const std::string& id : {offered->value("id", ""), receivedSecond->value("id", "")}) {
        const bool kept = std::any_of(stored.begin(), stored.end(), [&](const Json& item) {
            return item.value("id", "") == id && item.value("direction", "") == "receive"
                   && item.value("state", "") == "completed";
        });
        EXPECT_TRUE(kept) << id;
    }
}
