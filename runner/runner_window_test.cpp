/*
 * Plays the application's side of a linked messenger pair against a real RunnerWindow. The fixture
 * owns the application's channel, counts "shared" calls and asks for "take", while the tests feed
 * paths in by command line, hand-off or simulated drop. The files exist on disk because the window
 * ignores paths with nothing behind them. Calls are answered through the event loop, so an
 * expected count is awaited and an unchanged one is checked after settle.
 */
#include "runner/runner_window.h"

#include "testing/async.h"
#include "testing/files.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;
using tandelo::testing::waitUntil;
using tandelo::testing::writeFile;

namespace {

// The application's end of the share channel, as the share inbox uses it.
class ShareChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            writeFile(dir_.filePath(QString::fromLatin1(name)), "x");
        QDir().mkpath(dir_.filePath(QStringLiteral("folder")));
        app_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method == QLatin1String("shared"))
                ++shared_;
            co_return MethodResult::success();
        });
    }

    // With withView false the view maker returns null, and onCreate gives up before plug-ins and
    // channel. The lambdas capture the fixture, so the window must not outlive it.
    std::unique_ptr<RunnerWindow> makeWindow(QStringList arguments, bool withView = true)
    {
        RunnerProject project;
        project.arguments = std::move(arguments);
        project.messenger = link_.native();
        project.createView = [this, withView]() -> QWidget* {
            if (!withView)
                return nullptr;
            auto* view = new QWidget;
            auto* layout = new QVBoxLayout(view);
            // Its parent owns the field, so field_ is good only as long as the view lives.
            field_ = new QLineEdit(view);
            layout->addWidget(field_);
            return view;
        };
        project.registerPlugins = [this](const std::shared_ptr<BinaryMessenger>&, QWidget*) { ++registrations_; };
        auto window = std::make_unique<RunnerWindow>(std::move(project));
        window->setQuitOnClose(false);
        return window;
    }

    EncodableValue take() { return runTask(app_.invokeMethod(QStringLiteral("take"))); }

    // An answer without a list under "paths" gives an empty list, so the tests check for an empty
    // queue with isNull instead.
    static QStringList paths(const EncodableValue& answer)
    {
        QStringList out;
        const auto list = answer.find(QStringLiteral("paths"));
        if (list && list->isList())
            for (const EncodableValue& v : list->toList())
                out.append(v.toString());
        return out;
    }

    // A drop of `files` as a file manager makes it, delivered to `target`.
    static void drop(QWidget* target, const QStringList& files)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls.append(QUrl::fromLocalFile(f));
        mime.setUrls(urls);
        const QPoint at(5, 5);
        // sendEvent delivers before it returns, so the mime data can live on the stack. A failed
        // ASSERT leaves only this helper, and the calling test runs on.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        ASSERT_TRUE(dropped.isAccepted());
    }

    // The condition never holds, so this waits out the full 50 ms, time for an unwanted call to
    // arrive.
    void settle() { waitUntil([] { return false; }, std::chrono::milliseconds(50)); }

    QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    MessengerLink link_;
    // Built from link_, which therefore has to be declared above it: members are initialised in
    // order of declaration.
    MethodChannel app_{RunnerWindow::shareChannel, link_.application()};
    QLineEdit* field_ = nullptr;
    int shared_ = 0;
    int registrations_ = 0;
};

TEST_F(ShareChannelTest, CommandLinePathsAsTypedThenNothing)
{
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    // a.txt is found only because the current folder is the temporary one. missing.txt and the
    // empty argument fall out, which leaves two of four.
    auto window = makeWindow({QStringLiteral("a.txt"), QStringLiteral("missing.txt"), file("b.txt"), QString()});
    ASSERT_TRUE(window->create(QStringLiteral("tandelo"), {10, 10}, {1000, 640}));
    // The old folder may return only after create, since onCreate is where the relative path is
    // looked up.
    QDir::setCurrent(old);
    EXPECT_EQ(registrations_, 1);
    EXPECT_EQ(paths(take()), (QStringList{QStringLiteral("a.txt"), file("b.txt")}));
    EXPECT_TRUE(take().isNull());
    settle();
    EXPECT_EQ(shared_, 0); // the application takes the command line on its own
    EXPECT_THROW(runTask(app_.invokeMethod(QStringLiteral("give"))), MethodNotImplementedException);
}

TEST_F(ShareChannelTest, HandOffQueuesExistingPathsAndTellsOnce)
{
    auto window = makeWindow({});
    ASSERT_TRUE(window->create(QStringLiteral("tandelo"), {10, 10}, {1000, 640}));
    // Five paths go in and three are queued: one does not exist, one is not absolute, and the
    // repeated a.txt is kept.
    window->handOff({file("a.txt"), file("missing"), file("folder"), QStringLiteral("relative.txt"), file("a.txt")}, {});
    EXPECT_TRUE(waitUntil([&] { return shared_ == 1; }));
    EXPECT_EQ(paths(take()), (QStringList{file("a.txt"), file("folder"), file("a.txt")}));
    // Nothing that exists: no word to the application.
    window->handOff({file("gone")}, {});
    // The "take" above emptied the queue, so neither this call nor the one before it finds
    // anything to announce.
    window->handOff({}, {});
    settle();
    EXPECT_EQ(shared_, 1);
    EXPECT_TRUE(take().isNull());
}

TEST_F(ShareChannelTest, FilesDroppedOnTheWindowOrATextField)
{
    auto window = makeWindow({});
    ASSERT_TRUE(window->create(QStringLiteral("tandelo"), {10, 10}, {1000, 640}));
    window->show();
    // The order c, a, b shows that the queue keeps the drop's order and does not sort.
    drop(field_, {file("c.txt"), file("a.txt"), file("b.txt")});
    EXPECT_TRUE(waitUntil([&] { return shared_ == 1; }));
    settle();
    EXPECT_EQ(shared_, 1);
    EXPECT_EQ(paths(take()), (QStringList{file("c.txt"), file("a.txt"), file("b.txt")}));
    EXPECT_TRUE(field_->text().isEmpty());

    // Files gone before the drop was handled: no "shared".
    drop(window->window(), {file("vanished1"), file("vanished2")});
    // Addresses of vanished files are still local, so the drop is accepted; addPath is what turns
    // them away.
    settle();
    EXPECT_EQ(shared_, 1);
    EXPECT_TRUE(take().isNull());
}

TEST_F(ShareChannelTest, NoViewNoWindow)
{
    auto window = makeWindow({}, false);
    EXPECT_FALSE(window->create(QStringLiteral("tandelo"), {10, 10}, {1000, 640}));
    EXPECT_EQ(registrations_, 0);
    // The channel is not served.
    EXPECT_THROW(take(), MissingHandlerException);
}

TEST_F(ShareChannelTest, PlacedInLogicalPixels)
{
    auto window = makeWindow({});
    ASSERT_TRUE(window->create(QStringLiteral("tandelo"), {10, 10}, {1000, 640}));
    // Title, place and size are set when create returns, whereas show waits for a zero timer and
    // so for the event loop.
    QWidget* top = window->window();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->isWindow());
    EXPECT_EQ(top->windowTitle(), QStringLiteral("tandelo"));
    EXPECT_EQ(top->pos(), QPoint(10, 10));
    EXPECT_EQ(top->size(), QSize(1000, 640));
    // Shown on the next turn, with its view.
    EXPECT_TRUE(waitUntil([&] { return top->isVisible(); }));
    // Destroyed, it lets go of the channel.
    window->destroy();
    EXPECT_FALSE(window->window());
    EXPECT_THROW(take(), MissingHandlerException);
}

} // namespace
