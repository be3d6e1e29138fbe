// Grabs of the window as people see it: the splash, the start-up error with its retry, and the
// shell with its bottom bar (390) and its rail (800, 1280), in both themes and right to left.

#include "app/app.h"
#include "app/app_test_support.h"
#include "app/bootstrap_gate.h"
#include "protocol/exceptions.h"
#include "testing/async.h"

#include <QCoro/QCoroTimer>

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::waitUntil;

namespace {

// The directory is created on each call because QImage::save does not create missing folders.
// TANDELO_SCREENSHOTS must be a string literal, since it is joined to "/shell" at compile time.
QString shotPath(const QString& name)
{
    const QString dir = QStringLiteral(TANDELO_SCREENSHOTS "/shell");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/%1.png").arg(name);
}

// How many distinct colours a grab holds: a blank grab has a handful.
int distinctColours(const QImage& image)
{
    // Only every fifth pixel on each axis is read: a 390 by 760 image costs 78 × 152 = 11,856
    // reads instead of 296,400. A colour that lies wholly between the samples is missed, so the
    // result is a lower bound.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

QImage grab(QWidget& w)
{
    // Running the event loop for 30 ms lets pending layout, resize and page changes take effect;
    // without it the image could show the state before them.
    QTest::qWait(30);
    QCoreApplication::processEvents();
    return w.grab().toImage();
}

} // namespace

TEST(ShellScreenshotTest, TheShellAtEveryWidthInBothThemesAndRightToLeft)
{
    for (const char* language : {"en", "ar"}) {
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
            for (int width : {390, 800, 1280}) {
                // The first arg call fills %1 and %2 together and the second fills %3, giving for
                // example "shell-ar-dark-390".
                const QString name = QStringLiteral("shell-%1-%2-%3")
                                         .arg(QString::fromLatin1(language), mode == ThemeMode::light ? "light" : "dark")
                                         .arg(width);
                SCOPED_TRACE(name.toStdString());
                AppControllerOptions o;
                // The theme arrives through the initial settings, while the language goes in
                // through the root options below.
                o.initial = AppSettings().withThemeMode(mode);
                tandelo::testing::RootOptions root;
                // Each combination builds its own application, so no page or theme carries over
                // from the previous pass.
                TandeloApp app(std::make_unique<AppController>(std::move(o)),
                               root.make({}, QString::fromLatin1(language)));
                app.resize(width, 760);
                app.show();
                // One step away from home, so that the back control shows.
                app.shell()->go(AppDestination::history);
                const QImage image = grab(app);
                // A failed expectation does not stop the pass, so the image is still saved for
                // inspection.
                EXPECT_GT(distinctColours(image), 20);
                EXPECT_EQ(app.layoutDirection(), QString::fromLatin1(language) == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
                image.save(shotPath(name));
                app.shell()->go(AppDestination::home);
                grab(app).save(shotPath(name + QStringLiteral("-home")));
            }
        }
    }
}

TEST(ShellScreenshotTest, TheSplashAndTheStartUpErrorWithItsRetry)
{
    for (const char* language : {"en", "ar"}) {
        // Both flags are captured by reference, so they are declared before the gate and outlive
        // it.
        bool fail = true;
        bool release = false;
        BootstrapGate gate(
            [&](std::function<void()>) -> QCoro::Task<StartupResult> {
                // Start-up is held here until the test sets `release`; each sleep returns to the
                // event loop, which lets the splash paint.
                while (!release)
                    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
                if (fail)
                    throw ProtocolException(QStringLiteral("The documents folder cannot be read."));
                co_return StartupResult{};
            },
            [](std::unique_ptr<AppController>, bool) -> QWidget* { return nullptr; }, {},
            [language] { return QStringList{QString::fromLatin1(language)}; });
        gate.resize(800, 600);
        gate.show();
        gate.start();
        // `start()` may return before the first paint, so the grab waits for one.
        ASSERT_TRUE(waitUntil([&] { return gate.splash()->paints() > 0; }));
        const QImage splash = grab(gate);
        EXPECT_GT(distinctColours(splash), 5);
        splash.save(shotPath(QStringLiteral("splash-%1").arg(QString::fromLatin1(language))));
        // Set only once the splash is saved: the next poll leaves the loop and throws, which ends
        // the splash.
        release = true;
        ASSERT_TRUE(waitUntil([&] { return gate.showingError(); }));
        const QImage error = grab(gate);
        error.save(shotPath(QStringLiteral("startup-error-%1").arg(QString::fromLatin1(language))));
        // The same gate is narrowed while it shows the error, so the second image needs no new
        // start-up.
        gate.resize(390, 700);
        grab(gate).save(shotPath(QStringLiteral("startup-error-%1-390").arg(QString::fromLatin1(language))));
    }
}
