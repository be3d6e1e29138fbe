// The television interface in a real X window (Xvfb), shown by the gate over a real start-up
// (identity, engine, control server) and worked with the remote's keys alone, sent by xdotool
// (no pointer): the tabs, an offer from a second device accepted with Select and received
// whole, an offer that closes its dialog by itself when the sender cancels it, and a photo
// from the desktop program in another network namespace.

#include "app/app_entry.h"
#include "app/app_peer_process.h"
#include "app/bootstrap.h"
#include "app/bootstrap_gate.h"
#include "data/preferences.h"
#include "net/secret_store.h"
#include "net/transfer_engine_test_support.h"
#include "core/widgets/navigator.h"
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

#include <cstdio>
#include <functional>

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

// The television as the gate shows it over a real start-up (identity, engine, control server
// and discovery over whatever system bus the process has) in `home`, in a window on the display.
// The native side of its channels answers nothing, so their fallbacks apply.
struct Television {
    explicit Television(const QString& home) : native(QStringLiteral("tandelo/tv_files"))
    {
        QDir().mkpath(home + QStringLiteral("/Documents"));
        QDir().mkpath(home + QStringLiteral("/Downloads"));
        BootstrapOptions options;
        auto prefs = Preferences::open(home + QStringLiteral("/config/preferences.json"));
        options.preferences = [prefs] { return prefs; };
        auto secrets = std::make_shared<InMemorySecretStore>();
        options.secretStore = [secrets] { return secrets; };
        options.hostName = [] { return QStringLiteral("Living room"); };
        options.documentsFolder = [home] { return std::optional<QString>(home + QStringLiteral("/Documents")); };
        options.supportFolder = [home] { return std::optional<QString>(home + QStringLiteral("/support")); };
        options.downloadsFolder = [home] { return std::optional<QString>(home + QStringLiteral("/Downloads")); };
        options.controlPort = 0;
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
        gate = std::make_unique<BootstrapGate>(startup, makeRoot, controllerOfAppRoot,
                                               [] { return QStringList{QStringLiteral("en")}; });
    }

    // Shows the window, runs the start-up and waits for the television's root.
    void start()
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        gate->resize(1280, 720);
        gate->move(0, 0);
        gate->show();
        gate->raise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gate.get(), 5000));
        gate->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(gate.get(), 3000));
        gate->start();
        ASSERT_TRUE(waitUntil([&] { return (tv = qobject_cast<TvApp*>(gate->root())) != nullptr; },
                              std::chrono::seconds(20)));
        EXPECT_EQ(gate->windowTitle(), QStringLiteral("Tandelo TV"));
        AppController& controller = tv->controller();
        ASSERT_TRUE(controller.self().has_value()) << controller.identityError().value_or(QString()).toStdString();
        ASSERT_TRUE(controller.hasEngine());
        ASSERT_TRUE(controller.controlPort().has_value());
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == tv->shell()->tab(TvSection::receive); }));
    }

    // Waits for the next offer's dialog, focused on Reject, and accepts it with Right and Select.
    void acceptNextOffer(const char* screenshot)
    {
        TvOfferDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = tv->shell()->offerDialog()) && dialog->isVisible(); },
                              std::chrono::seconds(20)));
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == dialog->rejectButton(); }));
        QTest::qWait(250); // the dialog's entrance has finished
        grab(gate.get(), screenshot);
        press("Right");
        EXPECT_EQ(QApplication::focusWidget(), dialog->acceptButton());
        press("Return");
    }

    FakeTvNative native;
    std::unique_ptr<BootstrapGate> gate;
    TvApp* tv = nullptr;
};

// Runs in the child process that the test below starts on its own X display. No system bus:
// discovery stops at once and the offer comes from a device pointed at the control port.
TEST(TvUnderXTest, DISABLED_Scenario)
{
    QTemporaryDir home;
    Television television(home.path());
    ASSERT_NO_FATAL_FAILURE(television.start());
    BootstrapGate& gate = *television.gate;
    TvApp* tv = television.tv;
    AppController& controller = tv->controller();
    TvShell& shell = *tv->shell();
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
    const DiscoveredPeer tvPeer(QStringLiteral("peer-tv"), self.device(), QStringLiteral("127.0.0.1"),
                                *controller.controlPort(), QDateTime::currentDateTime(), PeerStatus::reachable,
                                self.publicKey());
    const QString photo = laptop.files() + QStringLiteral("/holiday.jpg");
    writeFile(photo, randomBytes(300000));
    const TransferSession sent =
        runTask(laptop.engine->sendItems(tvPeer, {TransferSource(photo, QStringLiteral("holiday.jpg"))}));

    ASSERT_NO_FATAL_FAILURE(television.acceptNextOffer("offer"));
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
        runTask(laptop.engine->sendItems(tvPeer, {TransferSource(second, QStringLiteral("later.mp4"))}));
    ASSERT_TRUE(waitUntil([&] { return shell.offerDialog() && shell.offerDialog()->sessionId() != sent.id(); },
                          std::chrono::seconds(10)));
    runTask(laptop.engine->cancel(withdrawn.id()));
    ASSERT_TRUE(waitUntil([&] { return shell.offerDialog() == nullptr; }, std::chrono::seconds(10)));
    EXPECT_TRUE(findFile(home.path(), QStringLiteral("later.mp4")).isEmpty());
}

// Runs in the child process that the test below starts inside host A's namespace, with A's
// avahi-daemon on its system bus: the desktop program in host B finds the television and
// sends it a photo, which the remote accepts; then the remote picks a folder of the
// television's storage in the file browser and sends it to the desktop.
TEST(TvUnderXTest, DISABLED_FromADesktop)
{
    const QString home = qEnvironmentVariable("TANDELO_TV_HOME");
    ASSERT_FALSE(home.isEmpty());
    Television television(home);
    ASSERT_NO_FATAL_FAILURE(television.start());
    AppController& controller = television.tv->controller();
    // The test's other half sends once it knows who to send to.
    std::printf("TV READY %s\n", controller.self()->device().fingerprint().toUtf8().constData());
    std::fflush(stdout);

    // The desktop shows among the devices nearby once discovery has checked it.
    const QString desk = qEnvironmentVariable("TANDELO_DESK_FINGERPRINT");
    const auto deskReachable = [&] {
        for (const DiscoveredPeer& p : controller.discovery().currentPeers())
            if (p.device().fingerprint() == desk && p.status() == PeerStatus::reachable)
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil(deskReachable, std::chrono::seconds(20)));
    QTest::qWait(300);
    grab(television.gate.get(), "nearby");

    ASSERT_NO_FATAL_FAILURE(television.acceptNextOffer("desktop-offer"));
    const auto completed = [&] {
        for (const TransferSession& s : controller.transfers().currentSessions())
            if (s.direction() == TransferDirection::receive && s.state() == TransferState::completed)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(completed, std::chrono::seconds(20)));
    // The sender still has to hear that the file arrived whole: the process stays until the
    // other half has seen the desktop's side complete.
    std::printf("TV RECEIVED\n");
    std::fflush(stdout);
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(home + QStringLiteral("/../sender-done")); }, std::chrono::seconds(20)));
    QTest::qWait(200);
    grab(television.gate.get(), "desktop-received");

    // Back the other way: a folder of the television's storage, chosen in the file browser and
    // sent to the desktop, all with the remote.
    const QString storage = home + QStringLiteral("/tv");
    writeFile(storage + QStringLiteral("/Holiday/a.jpg"), randomBytes(120000));
    writeFile(storage + QStringLiteral("/Holiday/Sub/b.jpg"), randomBytes(80000));
    television.native.answers.insert(
        QStringLiteral("roots"), MethodResult::success(encodableMap({{"internal", storage}, {"allFiles", "ask"}})));
    TvShell& shell = *television.tv->shell();
    Navigator& navigator = television.tv->context().navigator();
    press("Return"); // closes the finished transfer's dialog
    ASSERT_TRUE(waitUntil([&] { return !navigator.top(); }));
    const auto focusedLabel = [] {
        auto* a = qobject_cast<TvAction*>(QApplication::focusWidget());
        return a ? a->label() : QString();
    };
    // Up to the tabs, along them to Send, and Select.
    for (int i = 0; i < 6 && !qobject_cast<TvAction*>(QApplication::focusWidget()); ++i)
        press("Up");
    for (int i = 0; i < 6 && focusedLabel() != QStringLiteral("Inbox"); ++i)
        press("Up");
    ASSERT_EQ(focusedLabel(), QStringLiteral("Inbox"));
    press("Right");
    press("Return");
    ASSERT_EQ(shell.section(), TvSection::send);
    press("Down");
    press("Right");
    ASSERT_EQ(focusedLabel(), QStringLiteral("Choose files"));
    press("Return");
    ASSERT_TRUE(waitUntil([&] { return focusedLabel() == QStringLiteral("TV storage"); }));
    press("Return");
    ASSERT_TRUE(waitUntil([&] { return focusedLabel() == QStringLiteral("Holiday"); }));
    press("Return");
    ASSERT_TRUE(waitUntil([&] { return focusedLabel() == QStringLiteral("Send this folder"); }));
    QTest::qWait(200);
    grab(television.gate.get(), "browser");
    press("Return");
    ASSERT_TRUE(waitUntil([&] { return shell.selection().size() == 2 && !navigator.top(); }));
    // Down through the section to the desktop's tile, and Select sends the folder to it.
    const QString deskAlias = qEnvironmentVariable("TANDELO_DESK_ALIAS");
    for (int i = 0; i < 8 && focusedLabel() != deskAlias; ++i)
        press("Down");
    ASSERT_EQ(focusedLabel(), deskAlias);
    grab(television.gate.get(), "send-folder");
    press("Return");
    std::printf("TV SENT\n");
    std::fflush(stdout);
    const auto sent = [&] {
        for (const TransferSession& s : controller.transfers().currentSessions())
            if (s.direction() == TransferDirection::send && s.state() == TransferState::completed)
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil(sent, std::chrono::seconds(30)));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(home + QStringLiteral("/../desk-done")); }, std::chrono::seconds(20)));
}

// The child's output and how it ended.
struct ChildRun {
    bool ended = false;
    int exitCode = -1;
    QString output;
};

// Runs one of the scenarios above in a process of its own: `program` and `arguments` start it
// (the test program itself, or `ip netns exec` in front of it).
ChildRun runScenario(QProcess& child, const QString& program, const QStringList& arguments,
                     const std::function<void(const QString&)>& onLine = {})
{
    child.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    QObject::connect(&child, &QProcess::readyRead, [&] {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine());
            output += line;
            if (onLine)
                onLine(line.trimmed());
        }
    });
    child.start(program, arguments);
    ChildRun run;
    if (!child.waitForStarted(5000))
        return run;
    run.ended = waitUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
    if (!run.ended)
        child.kill();
    child.waitForFinished(5000);
    run.output = output + QString::fromUtf8(child.readAll());
    run.exitCode = child.exitCode();
    return run;
}

QStringList scenario(const char* name)
{
    return {QStringLiteral("--gtest_filter=TvUnderXTest.DISABLED_") + QString::fromLatin1(name),
            QStringLiteral("--gtest_also_run_disabled_tests")};
}

void expectPassed(const ChildRun& run, const char* name)
{
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[       OK ] TvUnderXTest.DISABLED_") + QString::fromLatin1(name)))
        << run.output.toStdString();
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
    expectPassed(runScenario(child, QCoreApplication::applicationFilePath(), scenario("Scenario")), "Scenario");
}

TEST(TvUnderXTest, TheRemoteAcceptsAPhotoFromADesktopInAnotherNamespace)
{
    const QString missing = AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    QString why;
    std::unique_ptr<MdnsHostPair> hosts = MdnsHostPair::create(&why);
    TANDELO_REQUIRE(hosts != nullptr, "two hosts in network namespaces: " << why.toStdString());
    AccessibleDesktop desktop;
    ASSERT_TRUE(desktop.start()) << desktop.error().toStdString();

    // The desktop in host B.
    DeviceProcess desk(hosts->b(), QStringLiteral("Desk"), QStringLiteral(TANDELO_APP_PEER));
    const auto ready = desk.waitFor(QStringLiteral("READY"), [](const Json&) { return true; }, std::chrono::seconds(30));
    ASSERT_TRUE(ready) << desk.log().toStdString();
    const std::string deskFingerprint = ready->value("fingerprint", "");
    const QByteArray photo = randomBytes(2 * 1024 * 1024 + 5);
    const QString photoPath = desk.home() + QStringLiteral("/holiday.jpg");
    writeFile(photoPath, photo);

    // The television in host A, on the test's display.
    QTemporaryDir tvDir;
    const QString tvHome = tvDir.filePath(QStringLiteral("home"));
    QProcessEnvironment env = MdnsHostPair::deviceEnvironment(hosts->a(), tvHome);
    env.insert(QStringLiteral("DISPLAY"), desktop.environment().value(QStringLiteral("DISPLAY")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("TANDELO_TV_HOME"), tvHome);
    env.insert(QStringLiteral("TANDELO_DESK_FINGERPRINT"), QString::fromStdString(deskFingerprint));
    env.insert(QStringLiteral("TANDELO_DESK_ALIAS"), QString::fromStdString(ready->value("alias", "")));
    QProcess child;
    child.setProcessEnvironment(env);
    // Once the television is up, the desktop finds it and sends it the photo.
    std::string sendAnswer;
    bool senderCompleted = false;
    std::optional<Json> folderReceived;
    auto onLine = [&](const QString& line) {
        if (line == QStringLiteral("TV RECEIVED")) {
            senderCompleted = desk.waitFor(QStringLiteral("SESSION"), sessionIs("send", "completed")).has_value();
            writeFile(tvDir.filePath(QStringLiteral("sender-done")), {});
            return;
        }
        if (line == QStringLiteral("TV SENT")) {
            // The desktop's user accepts the folder.
            const auto offered = desk.waitFor(QStringLiteral("SESSION"), sessionIs("receive", "pending"));
            if (offered)
                desk.command(QStringLiteral("accept %1").arg(QString::fromStdString(offered->value("id", ""))));
            folderReceived = desk.waitFor(QStringLiteral("SESSION"), sessionIs("receive", "completed"));
            writeFile(tvDir.filePath(QStringLiteral("desk-done")), {});
            return;
        }
        if (!line.startsWith(QStringLiteral("TV READY ")))
            return;
        const std::string tv = line.mid(9).toStdString();
        if (!desk.waitFor(QStringLiteral("PEER"), peerIs(tv, "reachable"), std::chrono::seconds(20))) {
            sendAnswer = "the desktop did not find the television";
            return;
        }
        sendAnswer = desk.command(QStringLiteral("send %1 %2").arg(QString::fromStdString(tv), photoPath)).toStdString();
    };
    const ChildRun run = runScenario(
        child, QStringLiteral("ip"),
        QStringList{QStringLiteral("netns"), QStringLiteral("exec"), hosts->a().netns, QCoreApplication::applicationFilePath()}
            + scenario("FromADesktop"),
        onLine);
    EXPECT_EQ(sendAnswer.rfind("OK send", 0), 0u) << sendAnswer << "\n" << desk.log().toStdString();
    expectPassed(run, "FromADesktop");
    EXPECT_TRUE(senderCompleted) << desk.log().toStdString();
    EXPECT_EQ(sha256Of(findFile(tvHome, QStringLiteral("holiday.jpg"))),
              QCryptographicHash::hash(photo, QCryptographicHash::Sha256));
    // The folder arrived whole at the desktop, its files in the order the browser chose them.
    ASSERT_TRUE(folderReceived) << desk.log().toStdString();
    ASSERT_EQ((*folderReceived)["saved"].size(), 2u) << desk.log().toStdString();
    EXPECT_TRUE(QString::fromStdString((*folderReceived)["saved"][0].get<std::string>()).endsWith(QStringLiteral("Holiday/a.jpg")));
    EXPECT_TRUE(QString::fromStdString((*folderReceived)["saved"][1].get<std::string>()).endsWith(QStringLiteral("Holiday/Sub/b.jpg")));
    for (const char* relative : {"Holiday/a.jpg", "Holiday/Sub/b.jpg"})
        EXPECT_EQ(sha256Of(findFile(desk.home(), QString::fromLatin1(relative).section(u'/', -1))),
                  sha256Of(tvHome + QStringLiteral("/tv/") + QString::fromLatin1(relative)))
            << relative;
}

} // namespace
} // namespace tandelo
