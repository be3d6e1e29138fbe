// The application's lifecycle as the engine and discovery see it: what each state asks of
// them, where the states come from on this desktop (focus, a minimised window, logind's sleep
// signal on a private system bus, quit), and that losing focus changes nothing.

#include "app/app.h"
#include "app/app_test_support.h"
#include "app/lifecycle.h"
#include "testing/async.h"
#include "testing/logind_standin.h"
#include "testing/require.h"
#include "testing/session_bus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTest>
#include <QVBoxLayout>
#include <QUuid>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::waitUntil;

namespace {

// A lifecycle the test sets by hand.
class ManualLifecycle final : public AppLifecycle {
public:
    void set(AppLifecycleState s) { report(s); }
};

struct Root {
    QStringList calls;
    std::shared_ptr<tandelo::testing::LifecycleEngine> engine = std::make_shared<tandelo::testing::LifecycleEngine>();
    tandelo::testing::RootOptions options;
    std::unique_ptr<TandeloApp> app;

    explicit Root(std::shared_ptr<AppLifecycle> lifecycle, bool workingEngine = true)
    {
        AppControllerOptions o;
        if (workingEngine)
            o.transfers = engine;
        o.discovery = std::make_shared<tandelo::testing::CountingDiscovery>(&calls);
        app = std::make_unique<TandeloApp>(std::make_unique<AppController>(std::move(o)), options.make(lifecycle));
    }
    // Puts the root in `window` (which then owns it), shown and active.
    bool showIn(QWidget& window)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(app.release());
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window, 3000);
    }
    // The engine's lifecycle calls and discovery's refreshes, in order, since the last look.
    QStringList take()
    {
        QStringList all;
        for (const QString& c : engine->calls)
            if (c == u"suspend" || c == u"resumeNetwork")
                all << c;
        engine->calls.clear();
        all << calls;
        calls.clear();
        return all;
    }
};

} // namespace

TEST(AppLifecycleTest, EachStateAsksTheEngineAndDiscoveryForWhatItNeeds)
{
    struct Case {
        AppLifecycleState from;
        AppLifecycleState to;
        QStringList working;
        QStringList inert;
    };
    const Case cases[] = {
        {AppLifecycleState::inactive, AppLifecycleState::resumed, {"resumeNetwork", "refresh"}, {"refresh"}},
        {AppLifecycleState::resumed, AppLifecycleState::paused, {"suspend"}, {}},
        {AppLifecycleState::resumed, AppLifecycleState::detached, {"suspend"}, {}},
        {AppLifecycleState::resumed, AppLifecycleState::inactive, {}, {}},
        {AppLifecycleState::resumed, AppLifecycleState::hidden, {}, {}},
    };
    for (const Case& c : cases) {
        for (const bool working : {true, false}) {
            auto lifecycle = std::make_shared<ManualLifecycle>();
            lifecycle->set(c.from);
            Root root(lifecycle, working);
            root.take();
            lifecycle->set(c.to);
            EXPECT_EQ(root.take(), working ? c.working : c.inert)
                << lifecycleStateName(c.from) << " -> " << lifecycleStateName(c.to) << (working ? "" : ", inert engine");
            EXPECT_EQ(root.app->shell()->syncAllowed(), AppShell::syncMayRun(c.to));
        }
    }
}

TEST(AppLifecycleTest, ARootThatIsGoneHearsNoMoreAndDisposesItsController)
{
    auto lifecycle = std::make_shared<ManualLifecycle>();
    auto shutdowns = std::make_shared<int>(0);
    AppControllerOptions o;
    auto engine = std::make_shared<tandelo::testing::LifecycleEngine>();
    o.transfers = engine;
    o.shutdown = [shutdowns]() -> QCoro::Task<void> {
        ++*shutdowns;
        co_return;
    };
    tandelo::testing::RootOptions options;
    auto app = std::make_unique<TandeloApp>(std::make_unique<AppController>(std::move(o)), options.make(lifecycle));
    app.reset();
    EXPECT_EQ(*shutdowns, 1);
    lifecycle->set(AppLifecycleState::paused);
    EXPECT_FALSE(engine->calls.contains(QStringLiteral("suspend")));
}

// A real window: minimising hides the application (nothing stops), restoring and taking focus
// resumes it, and the focus going to another program only makes it inactive.
TEST(AppLifecycleTest, MinimiseRestoreAndFocusOfTheWindow)
{
    QWidget window;
    window.resize(400, 300);
    auto lifecycle = std::make_shared<SystemLifecycle>(&window, QDBusConnection(QString()));
    Root root(lifecycle);
    ASSERT_TRUE(root.showIn(window));
    ASSERT_TRUE(waitUntil([&] { return lifecycle->state() == AppLifecycleState::resumed; }));
    root.take();

    window.showMinimized();
    ASSERT_TRUE(waitUntil([&] { return lifecycle->state() == AppLifecycleState::hidden; }));
    EXPECT_EQ(root.take(), QStringList{});

    window.showNormal();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return lifecycle->state() == AppLifecycleState::resumed; }));
    EXPECT_EQ(root.take(), (QStringList{"resumeNetwork", "refresh"}));

    // Another program takes the focus (the window system's word for it; the off-screen
    // platform has no other program).
    lifecycle->setApplicationState(Qt::ApplicationInactive);
    EXPECT_EQ(lifecycle->state(), AppLifecycleState::inactive);
    QTest::qWait(30);
    EXPECT_EQ(root.take(), QStringList{});
}

// logind on a private system bus: the sleep signal suspends the engine after a delay lock has
// been taken, the lock is let go once the engine has suspended, and waking resumes the engine
// and refreshes discovery even with the window minimised. Quit detaches.
TEST(AppLifecycleTest, SleepAndWakeOfLogindSuspendAndResumeTheEngine)
{
    tandelo::testing::PrivateSessionBus systemBus;
    TANDELO_REQUIRE(systemBus.start(), systemBus.error().toStdString());
    tandelo::testing::LogindStandIn logind(systemBus.address());
    ASSERT_TRUE(logind.ok()) << logind.error().toStdString();
    const QString name = QStringLiteral("system-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDBusConnection bus = QDBusConnection::connectToBus(systemBus.address(), name);
    ASSERT_TRUE(bus.isConnected());

    QWidget window;
    window.resize(400, 300);
    auto lifecycle = std::make_shared<SystemLifecycle>(&window, bus);
    ASSERT_TRUE(lifecycle->followsSleep());
    Root root(lifecycle);
    ASSERT_TRUE(root.showIn(window));
    ASSERT_TRUE(waitUntil([&] { return lifecycle->holdsSleepLock() && logind.delayLocksHeld() == 1; }));
    root.take();

    logind.prepareForSleep(true);
    ASSERT_TRUE(waitUntil([&] { return lifecycle->state() == AppLifecycleState::paused; }));
    EXPECT_EQ(root.take(), QStringList{"suspend"});
    EXPECT_FALSE(lifecycle->holdsSleepLock());
    EXPECT_TRUE(waitUntil([&] { return logind.delayLocksHeld() == 0; }));

    // Waking with the window minimised still resumes the transfers.
    window.showMinimized();
    QTest::qWait(30);
    EXPECT_EQ(root.take(), QStringList{});
    logind.prepareForSleep(false);
    ASSERT_TRUE(waitUntil([&] { return lifecycle->state() == AppLifecycleState::hidden; }));
    EXPECT_EQ(root.take(), (QStringList{"resumeNetwork", "refresh"}));
    EXPECT_TRUE(waitUntil([&] { return lifecycle->holdsSleepLock() && logind.delayLocksHeld() == 1; }));
    EXPECT_EQ(logind.inhibitCalls(), 2);

    lifecycle->detach();
    EXPECT_EQ(lifecycle->state(), AppLifecycleState::detached);
    EXPECT_EQ(root.take(), QStringList{"suspend"});
    EXPECT_TRUE(waitUntil([&] { return logind.delayLocksHeld() == 0; }));
    QDBusConnection::disconnectFromBus(name);
}
