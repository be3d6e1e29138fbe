// The gate between the start-up and the application: splash first, the root only once the
// start-up has finished, retries that replace the root, failures that offer a retry.

#include "app/app.h"
#include "app/app_test_support.h"
#include "app/bootstrap_gate.h"
#include "protocol/exceptions.h"
#include "testing/async.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <coroutine>
#include <utility>

using namespace tandelo;
using tandelo::testing::waitUntil;

namespace {

// Start-ups that the test finishes by hand, in the order they began.
class Startups {
public:
    // The coroutine frame and `runs` share ownership of a run, so a test can keep reading its
    // counters after the start-up has ended. `released` covers a release that comes before the
    // coroutine waits, `waiter` one that comes after.
    struct Run {
        bool released = false;
        std::coroutine_handle<> waiter;
        std::optional<QString> failure;
        std::function<void()> retry;
        // The counter has an owner of its own, so the controller's shutdown callback can hold it
        // without keeping the whole run alive.
        std::shared_ptr<int> shutdowns = std::make_shared<int>(0);
    };

    BootstrapGate::Startup function()
    {
        // A QCoro task starts running when it is called, so the run is in `runs` before the gate
        // gets its task back. After the wait the body uses its own locals and parameter, not the
        // captured `this`, since captures live in the lambda object and not in the coroutine
        // frame.
        return [this](std::function<void()> retry) -> QCoro::Task<StartupResult> {
            auto run = std::make_shared<Run>();
            run->retry = retry;
            runs.push_back(run);
            // The raw pointer stays valid because the local `run` in the suspended frame holds a
            // reference. If the run is already released, `await_ready` returns true and nothing
            // suspends.
            struct Released {
                Run* run;
                bool await_ready() const noexcept { return run->released; }
                void await_suspend(std::coroutine_handle<> h) noexcept { run->waiter = h; }
                void await_resume() const noexcept {}
            };
            co_await Released{run.get()};
            if (run->failure)
                throw ProtocolException(*run->failure);
            AppControllerOptions o;
            std::shared_ptr<int> shutdowns = run->shutdowns;
            o.shutdown = [shutdowns]() -> QCoro::Task<void> {
                ++*shutdowns;
                co_return;
            };
            // The controller gets the same callback as the run, which is how a test can press
            // retry through the controller.
            o.retryIdentity = retry;
            StartupResult result;
            result.controller = std::make_unique<AppController>(std::move(o));
            co_return result;
        };
    }

    // Ends the run at `index` with a controller, or with a ProtocolException when `failure` is
    // set. Both fields must be set before the resume, because the coroutine reads `failure` inside
    // that call. Taking the handle out with `exchange` keeps a second release from resuming a
    // coroutine that has moved on.
    void release(size_t index, std::optional<QString> failure = std::nullopt)
    {
        runs.at(index)->failure = std::move(failure);
        runs.at(index)->released = true;
        if (auto waiter = std::exchange(runs.at(index)->waiter, {}))
            waiter.resume();
    }

    std::vector<std::shared_ptr<Run>> runs;
};

class BootstrapGateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gate = std::make_unique<BootstrapGate>(
            startups.function(),
            [this](std::unique_ptr<AppController> controller, bool) -> QWidget* {
                ++rootsMade;
                return new TandeloApp(std::move(controller), root.make());
            },
            [](QWidget* r) -> AppController* {
                // The cast yields null for a widget that is not a TandeloApp, and the gate is then
                // told there is no controller.
                auto* app = qobject_cast<TandeloApp*>(r);
                return app ? &app->controller() : nullptr;
            },
            [] { return QStringList{QStringLiteral("en")}; });
        gate->resize(800, 600);
        gate->show();
    }

    AppShell* shell() const { return gate->findChild<AppShell*>(); }

    // Members are destroyed in reverse order, so the gate goes first. Its callbacks refer to
    // `startups`, `root` and `rootsMade`, which therefore have to be declared above it.
    Startups startups;
    tandelo::testing::RootOptions root;
    int rootsMade = 0;
    std::unique_ptr<BootstrapGate> gate;
};

} // namespace

TEST_F(BootstrapGateTest, TheSplashShowsFirstAndTheShellIsBuiltOnlyOnceTheStartUpHasFinished)
{
    gate->start();
    gate->start(); // once only
    ASSERT_EQ(startups.runs.size(), 1u);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gate.get()));
    ASSERT_TRUE(waitUntil([&] { return gate->splash()->paints() > 0; }));
    // A gate that built the root too early would get time to do so here; the run is still held, so
    // nothing may change.
    QTest::qWait(50);
    EXPECT_TRUE(gate->showingSplash());
    EXPECT_TRUE(gate->splash()->isVisible());
    EXPECT_EQ(rootsMade, 0);
    EXPECT_EQ(shell(), nullptr);

    startups.release(0);
    ASSERT_TRUE(waitUntil([&] { return gate->root() != nullptr; }));
    EXPECT_FALSE(gate->showingSplash());
    EXPECT_FALSE(gate->splash()->isVisible());
    ASSERT_NE(shell(), nullptr);
    EXPECT_TRUE(shell()->isVisible());
    EXPECT_EQ(gate->controller(), &qobject_cast<TandeloApp*>(gate->root())->controller());
}

TEST_F(BootstrapGateTest, ARetryShowsTheSplashAgainAndDisposesTheOldControllerExactlyOnce)
{
    gate->start();
    startups.release(0);
    ASSERT_TRUE(waitUntil([&] { return gate->root() != nullptr; }));
    // The guarded pointer turns null when the old root is deleted, which makes the deletion
    // visible without touching a dead widget.
    QPointer<QWidget> first = gate->root();
    const auto firstRun = startups.runs[0];

    // The retry the controller was given (the identity retry), pressed twice in one turn.
    gate->controller()->retryIdentity()();
    gate->controller()->retryIdentity()();
    ASSERT_TRUE(waitUntil([&] { return startups.runs.size() == 2; }));
    EXPECT_EQ(gate->generation(), 1);
    EXPECT_TRUE(gate->showingSplash());
    EXPECT_EQ(gate->root(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }));
    EXPECT_EQ(*firstRun->shutdowns, 1);
    // The second press came from the replaced generation and started nothing.
    QTest::qWait(30);
    EXPECT_EQ(startups.runs.size(), 2u);

    startups.release(1);
    ASSERT_TRUE(waitUntil([&] { return gate->root() != nullptr; }));
    EXPECT_NE(shell(), nullptr);
    EXPECT_EQ(rootsMade, 2);
    EXPECT_EQ(*firstRun->shutdowns, 1);
    EXPECT_EQ(*startups.runs[1]->shutdowns, 0);

    // Destroying the gate has to stop the controller on show, so the second count goes from 0 to 1
    // while the first stays at 1.
    gate.reset();
    EXPECT_EQ(*firstRun->shutdowns, 1);
    EXPECT_EQ(*startups.runs[1]->shutdowns, 1);
}

TEST_F(BootstrapGateTest, AFailedStartUpShowsItsErrorAndARetryThatStartsAgain)
{
    gate->start();
    startups.release(0, QStringLiteral("The documents folder is unavailable."));
    ASSERT_TRUE(waitUntil([&] { return gate->showingError(); }));
    // The text joins the exception's type name and its message.
    EXPECT_EQ(gate->errorText(), QStringLiteral("ProtocolException: The documents folder is unavailable."));
    EXPECT_EQ(rootsMade, 0);
    QPushButton* retry = gate->retryButton();
    ASSERT_TRUE(retry->isVisible());
    EXPECT_EQ(retry->text(), QStringLiteral("Try again"));

    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(gate->showingSplash());
    // The click starts the second run within the same call, so no wait is needed before counting.
    ASSERT_EQ(startups.runs.size(), 2u);
    startups.release(1);
    ASSERT_TRUE(waitUntil([&] { return gate->root() != nullptr; }));
    EXPECT_FALSE(gate->showingError());
    EXPECT_NE(shell(), nullptr);
}

TEST_F(BootstrapGateTest, AStartUpThatARetryReplacedIsStoppedWithoutBeingShown)
{
    gate->start();
    // The first run is still held here, so the retry replaces a start-up that has produced nothing
    // yet.
    gate->retry();
    ASSERT_EQ(startups.runs.size(), 2u);
    startups.release(0);
    QTest::qWait(30);
    EXPECT_EQ(rootsMade, 0);
    EXPECT_TRUE(gate->showingSplash());
    // The late result still carries a controller. The gate has to shut it down although no root
    // was ever made for it, or whatever it had started would keep running.
    EXPECT_EQ(*startups.runs[0]->shutdowns, 1);

    startups.release(1);
    ASSERT_TRUE(waitUntil([&] { return gate->root() != nullptr; }));
    EXPECT_EQ(rootsMade, 1);
    EXPECT_EQ(*startups.runs[1]->shutdowns, 0);
}

TEST_F(BootstrapGateTest, TheStopAtTheEndStopsTheShownControllerAndStartsNothingMore)
{
    gate->start();
    startups.release(0);
    ASSERT_TRUE(waitUntil([&] { return gate->root() != nullptr; }));
    EXPECT_TRUE(tandelo::testing::runTask(gate->shutdownWithin(std::chrono::seconds(2))));
    EXPECT_EQ(*startups.runs[0]->shutdowns, 1);
    // Once stopped, the gate ignores a retry: the number of runs stays at 1.
    gate->retry();
    EXPECT_EQ(startups.runs.size(), 1u);
}
