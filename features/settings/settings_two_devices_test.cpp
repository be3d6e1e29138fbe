// The settings page of a real start-up in one network namespace, used with the mouse and the
// keyboard, against the peer program in another: its approval switch decides how the engine
// answers that device's offers, and a new name reaches the other device's list.

#include "app/app_peer_process.h"
#include "app/bootstrap.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "data/preferences.h"
#include "features/settings/settings_page.h"
#include "features/settings/settings_parts.h"
#include "features/transfer/transfer_test_support.h"
#include "net/secret_store.h"
#include "net/transfer_engine.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/netns.h"
#include "testing/require.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// This device's folders, preferences and secrets in a temporary folder.
BootstrapOptions deviceOptions(const QString& root)
{
    QDir().mkpath(root + QStringLiteral("/Documents"));
    QDir().mkpath(root + QStringLiteral("/Downloads"));
    BootstrapOptions o;
    auto prefs = Preferences::open(root + QStringLiteral("/config/preferences.json"));
    o.preferences = [prefs] { return prefs; };
    auto secrets = std::make_shared<InMemorySecretStore>();
    o.secretStore = [secrets] { return secrets; };
    o.hostName = [] { return QStringLiteral("Studio B"); };
    o.documentsFolder = [root] { return std::optional<QString>(root + QStringLiteral("/Documents")); };
    o.supportFolder = [root] { return std::optional<QString>(root + QStringLiteral("/support")); };
    o.downloadsFolder = [root] { return std::optional<QString>(root + QStringLiteral("/Downloads")); };
    o.controlPort = 0;
    return o;
}

std::optional<DiscoveredPeer> reachable(const AppController& c, const std::string& fingerprint)
{
    for (const DiscoveredPeer& p : c.discovery().currentPeers())
        if (p.device().fingerprint().toStdString() == fingerprint && p.status() == PeerStatus::reachable)
            return p;
    return std::nullopt;
}

// The received session of that file name, as B's engine has it now.
std::optional<TransferSession> received(const AppController& c, const QString& name)
{
    for (const TransferSession& s : c.transfers().currentSessions())
        if (s.direction() == TransferDirection::receive)
            for (const FileEntry& f : s.manifest().files())
                if (f.name() == name)
                    return s;
    return std::nullopt;
}

TEST(SettingsTwoDevices, AcceptFromPairedDevicesAndANewNameReachTheOtherDevice)
{
    QString why;
    std::unique_ptr<MdnsHostPair> hosts = MdnsHostPair::create(&why);
    TANDELO_REQUIRE(hosts, "two hosts in network namespaces: " << why.toStdString());
    TANDELO_REQUIRE(MdnsHostPair::useBusOf(hosts->b()), "this process already used another system bus");

    // A: the peer program in its namespace.
    DeviceProcess a(hosts->a(), QStringLiteral("A"), QStringLiteral(TANDELO_APP_PEER));
    const auto readyA = a.waitFor(
        QStringLiteral("READY"), [](const Json&) { return true; }, std::chrono::seconds(30));
    ASSERT_TRUE(readyA) << a.log().toStdString();
    const std::string fpA = readyA->value("fingerprint", "");
    ASSERT_FALSE(fpA.empty()) << a.log().toStdString();

    // B: this process, in B's namespace, with its settings page on screen.
    ScopedNetns inB(hosts->b().netns);
    ASSERT_TRUE(inB.entered());
    QTemporaryDir home;
    std::unique_ptr<AppController> started =
        runTask(bootstrap([] {}, deviceOptions(home.path())), std::chrono::seconds(60));
    ASSERT_TRUE(started->self());
    const std::string fpB = started->self()->device().fingerprint().toStdString();
    ScreenHarness h(std::move(started));
    AppController& b = *h.controller;
    auto* page = new SettingsPage(h.ctx(), {}, h.window.get());
    page->resize(800, 900);
    h.showActive();
    page->show();

    ASSERT_TRUE(waitUntil([&] { return reachable(b, fpA).has_value(); }, std::chrono::seconds(20)));
    ASSERT_TRUE(a.waitFor(QStringLiteral("PEER"), peerIs(fpB, "reachable"), std::chrono::seconds(20)))
        << a.log().toStdString();
    runTask(b.pair(*reachable(b, fpA)));

    // Asking for every offer: A's file waits for B's answer although A is paired.
    ASSERT_EQ(b.approvalPolicy(), ApprovalPolicy::askAlways);
    const QString asked = a.home() + QStringLiteral("/asked.bin");
    writeFile(asked, QByteArray(64 * 1024, 'a'));
    EXPECT_TRUE(a.command(QStringLiteral("send %1 %2").arg(QString::fromStdString(fpB), asked)).startsWith("OK send"));
    ASSERT_TRUE(waitUntil([&] { return received(b, QStringLiteral("asked.bin")).has_value(); }));
    QTest::qWait(1500);
    EXPECT_EQ(received(b, QStringLiteral("asked.bin"))->state(), TransferState::pending);
    runTask(b.fileTransfers()->reject(received(b, QStringLiteral("asked.bin"))->id()));

    // The switch on the page: the next file from A lands without anybody answering.
    ToggleSwitch* autoAccept = page->toggle(QStringLiteral("autoAccept"));
    ASSERT_NE(autoAccept, nullptr);
    QTest::mouseClick(autoAccept, Qt::LeftButton);
    EXPECT_EQ(b.approvalPolicy(), ApprovalPolicy::autoAcceptTrusted);
    EXPECT_TRUE(page->toggle(QStringLiteral("autoAccept"))->isChecked());
    const QByteArray photo(300 * 1024, 'p');
    const QString sent = a.home() + QStringLiteral("/photo.jpg");
    writeFile(sent, photo);
    EXPECT_TRUE(a.command(QStringLiteral("send %1 %2").arg(QString::fromStdString(fpB), sent)).startsWith("OK send"));
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto s = received(b, QStringLiteral("photo.jpg"));
            return s && s->state() == TransferState::completed;
        },
        std::chrono::seconds(20)));
    EXPECT_EQ(readFile(home.path() + QStringLiteral("/Downloads/photo.jpg")), photo);

    // A new name typed into the page's dialog: A's list shows it, from B's new announcement.
    auto* nameRow = page->part<SettingsRow>(QStringLiteral("deviceName"));
    ASSERT_NE(nameRow, nullptr);
    // The offscreen platform lets the window go inactive meanwhile.
    h.showActive();
    QTest::mouseClick(nameRow, Qt::LeftButton);
    QLineEdit* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        OverlayRoute* top = h.ctx().navigator().top();
        field = top ? top->content()->findChild<QLineEdit*>(QStringLiteral("aliasField")) : nullptr;
        return field && field->hasFocus();
    }));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("Living room"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return b.self()->device().alias() == QStringLiteral("Living room"); }));
    EXPECT_TRUE(a.waitFor(
        QStringLiteral("PEER"),
        [&](const Json& j) { return j.value("fingerprint", "") == fpB && j.value("alias", "") == "Living room"; },
        std::chrono::seconds(20)))
        << a.log().toStdString();
    EXPECT_EQ(page->part<SettingsRow>(QStringLiteral("deviceName"))->subtitleLabel()->text(),
              QStringLiteral("Living room"));

    EXPECT_TRUE(runTask(b.shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10)));
    EXPECT_EQ(a.command(QStringLiteral("quit"), std::chrono::seconds(10)), QStringLiteral("OK quit complete"));
}

} // namespace
