// The gate shows the television's root when the start-up asks for it: the root owns the
// controller and follows the application's lifecycle.

#include "app/app.h"
#include "app/app_entry.h"
#include "app/app_test_support.h"
#include "app/bootstrap_gate.h"
#include "tv/tv_shell.h"
#include "testing/async.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::waitUntil;

// Lets a test report lifecycle states by hand, at the moment it chooses.
class ScriptedLifecycle final : public AppLifecycle {
public:
    void set(AppLifecycleState state) { report(state); }
};

// A gate whose start-ups finish at once with a controller over recording services.
struct Gate {
    bool television;
    // Shared by every root this gate builds, so a root made after a retry listens to the same
    // source as the one before it.
    std::shared_ptr<ScriptedLifecycle> lifecycle = std::make_shared<ScriptedLifecycle>();
    // Filled by the discovery service through a pointer; the transfer engine keeps a list of its
    // own, read by engineCalls().
    QStringList calls;
    // One counter for each start-up, in start-up order. Shared ownership keeps a counter readable
    // after its controller is gone.
    QList<std::shared_ptr<int>> shutdowns;
    // Declared last and therefore destroyed first: the functions it is given capture this struct,
    // and the discovery service holds a pointer to calls.
    std::unique_ptr<BootstrapGate> gate;

    explicit Gate(bool tv = true) : television(tv)
    {
        auto startup = [this](std::function<void()> retry) -> QCoro::Task<StartupResult> {
            AppControllerOptions o;
            o.transfers = std::make_shared<testing::LifecycleEngine>();
            o.discovery = std::make_shared<testing::CountingDiscovery>(&calls);
            auto count = std::make_shared<int>(0);
            shutdowns << count;
            o.shutdown = [count]() -> QCoro::Task<void> {
                ++*count;
                co_return;
            };
            // Passing the gate's retry to the controller is what lets a test start over through
            // retryIdentity().
            o.retryIdentity = std::move(retry);
            StartupResult result;
            result.controller = std::make_unique<AppController>(std::move(o));
            result.television = television;
            co_return result;
        };
        auto makeRoot = [this](std::unique_ptr<AppController> controller, bool tv) -> QWidget* {
            return makeAppRoot(std::move(controller), tv, {lifecycle, nullptr});
        };
        gate = std::make_unique<BootstrapGate>(startup, makeRoot, controllerOfAppRoot,
                                               [] { return QStringList{QStringLiteral("en")}; });
        gate->setWindowTitle(QStringLiteral("Tandelo"));
        gate->resize(1280, 720);
        gate->show();
        gate->start();
    }
    // Asks the controller the gate holds now, so after a retry this is the new engine's list,
    // without the calls made to the old one.
    QStringList engineCalls() const
    {
        auto* engine = dynamic_cast<testing::LifecycleEngine*>(&gate->controller()->transfers());
        return engine ? engine->calls : QStringList{};
    }
};

TEST(TvAppRootTest, TheTelevisionFlagChoosesTheRootAndTheWindowTakesItsTitle)
{
    const std::pair<bool, const char*> cases[] = {{true, "Tandelo TV"}, {false, "Tandelo"}};
    for (const auto& [television, title] : cases) {
        SCOPED_TRACE(title);
        Gate g(television);
        ASSERT_TRUE(waitUntil([&] { return g.gate->root() != nullptr; }));
        auto* tv = qobject_cast<TvApp*>(g.gate->root());
        // The two casts are checked against opposite values, so exactly one kind of root must be
        // there in each case.
        EXPECT_EQ(tv != nullptr, television);
        EXPECT_EQ(qobject_cast<TandeloApp*>(g.gate->root()) != nullptr, !television);
        // The gate begins with the title "Tandelo", so it is the television case in which the
        // title has to change.
        EXPECT_EQ(g.gate->windowTitle(), QString::fromLatin1(title));
        ASSERT_NE(g.gate->controller(), nullptr);
        if (tv) {
            EXPECT_EQ(&tv->controller(), g.gate->controller());
            ASSERT_TRUE(waitUntil([&] { return tv->shell()->isVisible(); }));
        }
    }
}

TEST(TvAppRootTest, TheTelevisionFollowsTheLifecycleTheHostGivesIt)
{
    Gate g;
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<TvApp*>(g.gate->root()) != nullptr; }));
    g.lifecycle->set(AppLifecycleState::paused);
    g.lifecycle->set(AppLifecycleState::resumed);
    g.lifecycle->set(AppLifecycleState::detached);
    EXPECT_EQ(g.engineCalls(), (QStringList{QStringLiteral("suspend"), QStringLiteral("resumeNetwork"),
                                            QStringLiteral("suspend")}));
    // One refresh over the whole test, start-up included, though three states were reported.
    EXPECT_EQ(g.calls, QStringList{QStringLiteral("refresh")});
}

TEST(TvAppRootTest, ARetryReplacesTheTelevisionAndDisposesItsControllerOnce)
{
    Gate g;
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<TvApp*>(g.gate->root()) != nullptr; }));
    // A QPointer turns null when its widget is destroyed, which shows that the old root was
    // deleted and not merely hidden.
    QPointer<QWidget> first = g.gate->root();
    // The first call fetches the stored function, the second runs it.
    g.gate->controller()->retryIdentity()();
    // Waits for both conditions, as the old root's end and the new root's arrival need not come
    // together.
    ASSERT_TRUE(waitUntil([&] { return first.isNull() && g.gate->root() != nullptr; }));
    EXPECT_NE(qobject_cast<TvApp*>(g.gate->root()), nullptr);
    ASSERT_EQ(g.shutdowns.size(), 2);
    EXPECT_EQ(*g.shutdowns[0], 1);
    EXPECT_EQ(*g.shutdowns[1], 0);
    // The old root no longer follows the lifecycle; the new one does.
    g.lifecycle->set(AppLifecycleState::paused);
    // This is the second controller's engine, whose list must hold this one suspend and nothing
    // from before.
    EXPECT_EQ(g.engineCalls(), QStringList{QStringLiteral("suspend")});
    // Destroying the gate has to shut down the controller it still holds; the counter outlives it
    // and can be read afterwards.
    g.gate.reset();
    EXPECT_EQ(*g.shutdowns[1], 1);
}

} // namespace
} // namespace tandelo
