// The television interface in a real X window (Xvfb), shown by the gate over a real start-up
// (identity, engine, control server) and worked with the remote's keys alone, sent by xdotool
// (no pointer): the tabs, an offer from a second device accepted with Select and received
// whole, and an offer that closes its dialog by itself when the sender cancels it.

#include "app/app_entry.h"
#include "app/bootstrap.h"
#include "app/bootstrap_gate.h"
#include "data/preferences.h"
#include "net/secret_store.h"
#include "net/transfer_engine_test_support.h"
#include "tv/tv_action.h"
#include "tv/tv_offer_dialog.h"
#include "tv/tv_shell.h"
#include "tv/tv_test_support.h"
#include "testing/accessible_desktop.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/require.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using namespace testing;

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// One press of a key of the remote, as the X server delivers it to the focused window.
void press(const char* key)
{
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)}));
    // The key reaches Qt's queue; let it through.
    QTest::qWait(80);
}

void grab(QWidget* window, const char* name)
{
    const QString dir = QStringLiteral(TANDELO_BUILD_DIR "/screenshots");
    QDir().mkpath(dir);
    window->grab().save(dir + QStringLiteral("/tv-x-%1.png").arg(QString::fromLatin1(name)));
}

QByteArray sha256Of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString findFile(const QString& folder, const QString& name)
{
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Runs in the child process that the test below starts on its own X display.
TEST(TvUnderXTest, DISABLED_Scenario)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

    // The television's own folders, preferences and secrets; no system bus, so discovery
    // stops at once and the offer comes from a device the test points at the control port.
    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QDir().mkpath(home.filePath(QStringLiteral("Downloads")));
    BootstrapOptions options;
    auto prefs = Preferences::open(home.filePath(QStringLiteral("config/preferences.json")));
    options.preferences = [prefs] { return prefs; };
    auto secrets = std::make_shared<InMemorySecretStore>();
    options.secretStore = [secrets] { return secrets; };
    options.hostName = [] { return QStringLiteral("Living room"); };
    const QString base = home.path();
    options.documentsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Documents")); };
    options.supportFolder = [base] { return std::optional<QString>(base + QStringLiteral("/support")); };
    options.downloadsFolder = [base] { return std::optional<QString>(base + QStringLiteral("/Downloads")); };
    options.controlPort = 0;

    // The native side of the television's channels answers nothing: the fallbacks apply.
    FakeTvNative native(QStringLiteral("tandelo/tv_files"));
    auto startup = [options](std::function<void()> retry) -> QCoro::Task<StartupResult> {
        StartupResult result;
        auto made = bootstrap(std::move(retry), options);
        result.controller = co_await made;
        result.television = true;
        co_return result;
    };
    auto messenger = native.application();
    auto makeRoot = [messenger](std::unique_ptr<AppController> controller, bool television) -> QWidget* {
        return makeAppRoot(std::move(controller), television, {nullptr, messenger});
    };
    BootstrapGate gate(startup, makeRoot, controllerOfAppRoot, [] { return QStringList{QStringLiteral("en")}; });
    gate.resize(1280, 720);
    gate.move(0, 0);
    gate.show();
    gate.raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gate, 5000));
    gate.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gate, 3000));
    gate.start();

    TvApp* tv = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tv = qobject_cast<TvApp*>(gate.root())) != nullptr; }, std::chrono::seconds(20)));
    EXPECT_EQ(gate.windowTitle(), QStringLiteral("Tandelo TV"));
    AppController& controller = tv->controller();
    ASSERT_TRUE(controller.self().has_value()) << controller.identityError().value_or(QString()).toStdString();
    ASSERT_TRUE(controller.hasEngine());
    ASSERT_TRUE(controller.controlPort().has_value());
    TvShell& shell = *tv->shell();
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == shell.tab(TvSection::receive); }));
    QTest::qWait(200); // the focus has faded in
    grab(&gate, "start");

    // The tabs: the arrows move the focus, only Select switches.
    press("Right");
    EXPECT_EQ(QApplication::focusWidget(), shell.tab(TvSection::send));
    EXPECT_EQ(shell.section(), TvSection::receive);
    press("Return");
    EXPECT_EQ(shell.section(), TvSection::send);
    grab(&gate, "send");
    QWidget* sendTab = shell.tab(TvSection::send);
    if (QApplication::focusWidget() != sendTab) {
        // Switching may hand the focus to the section's first tile; Up goes back to the tabs.
        press("Up");
    }
    ASSERT_EQ(QApplication::focusWidget(), sendTab);
    press("Left");
    press("Return");
    EXPECT_EQ(shell.section(), TvSection::receive);

    // A second device on this machine offers a photo over TLS to the television's real port.
    EngineSide laptop(QStringLiteral("Laptop"));
    laptop.start();
    const SelfInfo self = *controller.self();
    const DiscoveredPeer television(QStringLiteral("peer-tv"), self.device(), QStringLiteral("127.0.0.1"),
                                    *controller.controlPort(), QDateTime::currentDateTime(), PeerStatus::reachable,
                                    self.publicKey());
    const QString photo = laptop.files() + QStringLiteral("/holiday.jpg");
    writeFile(photo, randomBytes(300000));
    const TransferSession sent =
        runTask(laptop.engine->sendItems(television, {TransferSource(photo, QStringLiteral("holiday.jpg"))}));

    TvOfferDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = shell.offerDialog()) && dialog->isVisible(); }, std::chrono::seconds(10)));
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == dialog->rejectButton(); }));
    QTest::qWait(250); // the dialog's entrance has finished
    grab(&gate, "offer");
    press("Right");
    EXPECT_EQ(QApplication::focusWidget(), dialog->acceptButton());
    press("Return");
    ASSERT_TRUE(laptop.waitFor(sent.id(), TransferState::completed)) << int(laptop.stateOf(sent.id()).value_or(TransferState::pending));
    const QString received = findFile(home.path(), QStringLiteral("holiday.jpg"));
    ASSERT_FALSE(received.isEmpty());
    EXPECT_EQ(sha256Of(received), sha256Of(photo));
    ASSERT_TRUE(waitUntil([&] { return shell.offerDialog() == nullptr; }));
    QTest::qWait(300);
    grab(&gate, "received");

    // An offer that its sender withdraws closes its dialog by itself, with nothing decided.
    const QString second = laptop.files() + QStringLiteral("/later.mp4");
    writeFile(second, randomBytes(1000));
    const TransferSession withdrawn =
        runTask(laptop.engine->sendItems(television, {TransferSource(second, QStringLiteral("later.mp4"))}));
    ASSERT_TRUE(waitUntil([&] { return shell.offerDialog() && shell.offerDialog()->sessionId() != sent.id(); },
                          std::chrono::seconds(10)));
    runTask(laptop.engine->cancel(withdrawn.id()));
    ASSERT_TRUE(waitUntil([&] { return shell.offerDialog() == nullptr; }, std::chrono::seconds(10)));
    EXPECT_TRUE(findFile(home.path(), QStringLiteral("later.mp4")).isEmpty());
}

TEST(TvUnderXTest, TheRemoteAloneAcceptsAnOfferFromAnotherDevice)
{
    const QString missing = AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    AccessibleDesktop desktop;
    ASSERT_TRUE(desktop.start()) << desktop.error().toStdString();

    QProcess child;
    QProcessEnvironment env = desktop.appEnvironment();
    // English, and no system bus: discovery gives up at once instead of waiting for a daemon.
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/tandelo-no-bus"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TvUnderXTest.DISABLED_Scenario"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(5000));
    const bool ended = waitUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
    if (!ended)
        child.kill();
    child.waitForFinished(5000);
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_TRUE(ended);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] TvUnderXTest.DISABLED_Scenario"))) << output.toStdString();
}

} // namespace
} // namespace tandelo
