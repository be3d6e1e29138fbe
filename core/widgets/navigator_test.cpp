/*
 * Drives the navigator and the snack bars through a real window with clicks, keys and resizes.
 * Most tests open the two-button dialog from twoButtons(); those about results pass the task from
 * open() to await(), which records the value and how often the wait completed. Because results and
 * the next message arrive on a later turn of the event loop, the tests wait for them with
 * waitUntil(), while depth, focus and geometry are read directly.
 */
#include "core/widgets/navigator.h"

#include "core/widgets/buttons.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/widgets_test_support.h"
#include "testing/async.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::ScreenHarness;
using testing::waitUntil;

// A dialog with two buttons that finish with 1 and 2.
QWidget* twoButtons(ScreenContext& ctx)
{
    auto* w = new DialogSurface(ctx);
    auto* col = new QVBoxLayout(w);
    for (int v : {1, 2}) {
        auto* b = filledButton(ctx, QString::number(v));
        // The route is looked up at the click, because the surface has no route around it until it
        // is pushed.
        QObject::connect(b, &QPushButton::clicked, w, [w, v] { OverlayRoute::of(w)->finish(std::any(v)); });
        col->addWidget(b);
    }
    return w;
}

template <typename T> struct Awaited {
    bool done = false;
    int completions = 0;
    std::optional<T> value;
};

// Runs a detached coroutine that writes through a pointer, so the Awaited must live until the task
// completes. The lambda captures nothing and takes what it needs as parameters, which are kept in
// the coroutine frame after the lambda object is gone.
template <typename T> void await(QCoro::Task<std::optional<T>> task, Awaited<T>& into)
{
    [](QCoro::Task<std::optional<T>> t, Awaited<T>* out) -> QCoro::Task<void> {
        out->value = co_await std::move(t);
        out->done = true;
        ++out->completions;
    }(std::move(task), &into);
}

TEST(NavigatorTest, ADialogCompletesOnceWithItsValue)
{
    ScreenHarness h;
    h.showActive();
    Awaited<int> result;
    await(h.ctx().navigator().open<int>(twoButtons(h.ctx())), result);
    ASSERT_EQ(h.ctx().navigator().depth(), 1);
    auto buttons = h.ctx().navigator().top()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();
    // The closed route is hidden but not yet deleted, so this button still exists and its click
    // reaches finish() a second time.
    buttons[0]->click(); // a second press after the first choice changes nothing
    ASSERT_TRUE(waitUntil([&] { return result.done; }));
    // Leaves time for a wrong second completion to show up in the counter.
    waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(result.value, 2);
    EXPECT_EQ(result.completions, 1);
    EXPECT_EQ(h.ctx().navigator().depth(), 0);
}

TEST(NavigatorTest, EscapeScrimAndDestructionGiveNone)
{
    struct Case {
        const char* how;
        bool dismissible;
        std::function<void(ScreenHarness&)> act;
        bool closes;
    };
    // The point (3, 3) is on the scrim, since a dialog stays at least 16 from the window's edges.
    // The last case cannot be dismissed by the user, yet destroying the window must still end the
    // wait.
    const Case cases[] = {
        {"escape", true, [](ScreenHarness& h) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, true},
        {"scrim", true, [](ScreenHarness& h) { QTest::mouseClick(h.ctx().navigator().top(), Qt::LeftButton, {}, QPoint(3, 3)); }, true},
        {"escape, blocking", false, [](ScreenHarness& h) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {"scrim, blocking", false, [](ScreenHarness& h) { QTest::mouseClick(h.ctx().navigator().top(), Qt::LeftButton, {}, QPoint(3, 3)); }, false},
        {"back", true, [](ScreenHarness& h) { h.ctx().navigator().back(); }, true},
        {"window gone", false, [](ScreenHarness& h) { h.window.reset(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScreenHarness h;
        h.showActive();
        Awaited<int> result;
        RouteOptions o;
        o.dismissible = c.dismissible;
        await(h.ctx().navigator().open<int>(twoButtons(h.ctx()), o), result);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        c.act(h);
        if (c.closes) {
            ASSERT_TRUE(waitUntil([&] { return result.done; }));
            EXPECT_EQ(result.value, std::nullopt);
        } else {
            waitUntil([] { return false; }, std::chrono::milliseconds(50));
            EXPECT_FALSE(result.done);
            EXPECT_EQ(h.ctx().navigator().depth(), 1);
            // Closes the blocking dialog while result still exists: it is destroyed before the
            // harness, and the waiting coroutine writes into it.
            h.ctx().navigator().clear();
            ASSERT_TRUE(waitUntil([&] { return result.done; }));
        }
        EXPECT_EQ(result.completions, 1);
    }
}

TEST(NavigatorTest, TabStaysInsideTheTopRouteAndFocusReturns)
{
    ScreenHarness h;
    auto* col = new QVBoxLayout(h.window.get());
    auto* below = new QLineEdit;
    col->addWidget(below);
    h.showActive();
    below->setFocus();
    ASSERT_TRUE(waitUntil([&] { return below->hasFocus(); }));
    OverlayRoute* route = h.ctx().navigator().push(twoButtons(h.ctx()));
    const auto buttons = route->findChildren<QPushButton*>();
    EXPECT_TRUE(buttons[0]->hasFocus());
    QList<QWidget*> seen;
    // Focus starts on the first of two buttons, so five Tabs visit 1, 0, 1, 0, 1 and end on the
    // second. Wrapping is thus tested more than once, and the Backtabs below then go to 0 and
    // round to 1.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
    }
    for (QWidget* w : seen)
        EXPECT_TRUE(route->isAncestorOf(w));
    EXPECT_EQ(seen[0], buttons[1]);
    EXPECT_EQ(seen[1], buttons[0]);
    ASSERT_EQ(QApplication::focusWidget(), buttons[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), buttons[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), buttons[1]);
    // No route remains after this, so the focus goes back to the field that had it before push().
    route->finish();
    EXPECT_TRUE(waitUntil([&] { return below->hasFocus(); }));
}

// A content that asks for far more room than any dialog has.
class Greedy final : public DialogSurface {
public:
    using DialogSurface::DialogSurface;
    // The hint is larger than the limits in the table, so the size that results is the limit
    // itself.
    QSize sizeHint() const override { return {2000, 2000}; }
};

TEST(NavigatorTest, DialogsKeepTheirMaximumSizesAndWindowMargins)
{
    struct Case {
        int window;
        RouteOptions options;
        int maxWidth;
        int maxHeight;
    };
    // The expected size is the smaller of the options' limit and the window less 16 on both sides.
    // The form in the window of 390 gets 390 - 32 = 358 by 700 - 32 = 668.
    const Case cases[] = {
        {1280, choiceDialogOptions(QStringLiteral("Pick")), 480, 560},
        {1280, FormDialog::options(QStringLiteral("Form")), 520, 700 - 32},
        {390, FormDialog::options(QStringLiteral("Form")), 390 - 32, 700 - 32},
        {390, choiceDialogOptions(QStringLiteral("Pick")), 390 - 32, 560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ScreenHarness h(QStringLiteral("en"), c.window, 700);
        h.showActive();
        OverlayRoute* route = h.ctx().navigator().push(new Greedy(h.ctx()), c.options);
        const QRect g = route->contentGeometry();
        EXPECT_EQ(g.width(), c.maxWidth);
        EXPECT_EQ(g.height(), c.maxHeight);
        EXPECT_GE(g.left(), 16);
        // QRect::right() is the last column inside: a width of 358 from 16 ends at 373, within 390
        // - 16 = 374.
        EXPECT_LE(g.right(), c.window - 16);
        // A smaller window keeps its margins.
        h.window->resize(c.window / 2, 300);
        // The visible window passes its resize on at once through the navigator's event filter, so
        // no waiting is needed. From 390 the window shrinks to 195, which leaves at most 163 for
        // the content.
        EXPECT_LE(route->contentGeometry().width(), c.window / 2 - 32);
        EXPECT_LE(route->contentGeometry().height(), 300 - 32);
    }
}

TEST(NavigatorTest, SnackBarsShowAboveRoutesOneAtATime)
{
    ScreenHarness h;
    h.showActive();
    h.ctx().navigator().push(twoButtons(h.ctx()));
    h.ctx().snackBars().show(QStringLiteral("<b>first</b>"));
    h.ctx().snackBars().show(QStringLiteral("second"));
    ASSERT_NE(h.ctx().snackBars().current(), nullptr);
    EXPECT_EQ(h.ctx().snackBars().currentText(), QStringLiteral("<b>first</b>")); // shown as it is, not as markup
    EXPECT_EQ(qobject_cast<QLabel*>(h.ctx().snackBars().current())->textFormat(), Qt::PlainText);
    // The first message has left the queue for the screen; the second is still waiting.
    EXPECT_EQ(h.ctx().snackBars().queued(), 1);
    // Above the route in stacking order.
    const auto children = h.window->children();
    // Qt keeps sibling widgets in stacking order among the children, so a higher index means
    // nearer the front.
    EXPECT_GT(children.indexOf(h.ctx().snackBars().current()), children.indexOf(h.ctx().navigator().top()));
    h.ctx().snackBars().dismissCurrent();
    ASSERT_TRUE(waitUntil([&] { return h.ctx().snackBars().currentText() == QStringLiteral("second"); }));
}

} // namespace
} // namespace tandelo
