/*
 * Opens the dialogs in a test window, drives them with keys and clicks, and checks what their
 * tasks deliver. `await` links a dialog's coroutine to plain test code by writing the answer into
 * a `Result` on the test's stack. A dialog test opens its dialog, finds its widgets through the
 * navigator's top route, ends it, then waits for `done` before reading `value`. The drop-down test
 * needs none of this, because its field reports through a callback.
 */
#include "core/widgets/dialogs.h"

#include "core/widgets/buttons.h"
#include "core/widgets/widgets_test_support.h"
#include "testing/async.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::ScreenHarness;
using testing::waitUntil;

// `done` is separate from `value` because an empty `value` is itself an answer: the dialog closed
// without a choice.
template <typename T> struct Result {
    bool done = false;
    std::optional<T> value;
};

// Returns while the dialog is still open. `out` is written later through a pointer, so it must
// outlive the task.
template <typename T> void await(QCoro::Task<std::optional<T>> task, Result<T>& out)
{
    // The lambda captures nothing and takes the task and pointer as parameters: parameters live in
    // the coroutine's frame, whereas captures would vanish with the temporary lambda at the first
    // suspension.
    [](QCoro::Task<std::optional<T>> t, Result<T>* o) -> QCoro::Task<void> {
        o->value = co_await std::move(t);
        // Set last, so that whoever sees `done` also finds `value` filled in.
        o->done = true;
    }(std::move(task), &out);
}

TEST(DialogsTest, NameDialogSelectsTheBaseName)
{
    struct Case {
        const char* initial;
        const char* selected;
    };
    // In "report.final.pdf" the last dot is at index 12, so the first 12 characters are selected.
    // The dot of ".profile" is at index 0, so the whole text is.
    const Case cases[] = {
        {"report.final.pdf", "report.final"}, {".profile", ".profile"}, {"README", "README"},
        {"a.b", "a"},                         {"", ""},                 {"trailing.", "trailing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        ScreenHarness h;
        h.showActive();
        Result<QString> r;
        await(askName(h.ctx(), QString::fromUtf8(c.initial), QStringLiteral("Rename")), r);
        auto* edit = h.ctx().navigator().top()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText().toStdString(), c.selected);
        // Ends the dialog without an answer, so the task completes with none.
        h.ctx().navigator().clear();
        // The answer lands in `r`: wait for it before `r` goes.
        ASSERT_TRUE(waitUntil([&] { return r.done; }));
        EXPECT_EQ(r.value, std::nullopt);
    }
}

TEST(DialogsTest, NameDialogAnswers)
{
    struct Case {
        const char* how;
        std::function<void(QLineEdit*, ScreenHarness&)> act;
        // `QString()` expects a confirmed empty text and `nullopt` expects no answer; the optional
        // keeps the two apart.
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"cleared and confirmed",
         [](QLineEdit* e, ScreenHarness&) {
             e->clear();
             QTest::keyClick(e, Qt::Key_Return);
         },
         QString()},
        {"typed with spaces",
         [](QLineEdit* e, ScreenHarness& h) {
             e->setText(QStringLiteral("  holiday.png  "));
             // Buttons are told apart by their variant property, not their label: "filled"
             // confirms here and "text" cancels.
             for (auto* b : h.ctx().navigator().top()->findChildren<QPushButton*>())
                 if (b->property("tdVariant") == QStringLiteral("filled"))
                     b->click();
         },
         QStringLiteral("holiday.png")},
        {"cancelled",
         [](QLineEdit*, ScreenHarness& h) {
             for (auto* b : h.ctx().navigator().top()->findChildren<QPushButton*>())
                 if (b->property("tdVariant") == QStringLiteral("text"))
                     b->click();
         },
         std::nullopt},
        {"tapped outside",
         [](QLineEdit*, ScreenHarness& h) {
             // The point is in the route's own coordinates, near its top left corner and outside
             // the dialog's content.
             QTest::mouseClick(h.ctx().navigator().top(), Qt::LeftButton, {}, QPoint(2, 2));
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScreenHarness h;
        h.showActive();
        Result<QString> r;
        await(askName(h.ctx(), QStringLiteral("photo.jpg"), QStringLiteral("Rename"), {QStringLiteral("Name"), QStringLiteral("Save")}), r);
        c.act(h.ctx().navigator().top()->findChild<QLineEdit*>(), h);
        ASSERT_TRUE(waitUntil([&] { return r.done; }));
        EXPECT_EQ(r.value, c.expected);
    }
}

// In a phone-wide window the field narrows with the dialog instead of running past its edge.
TEST(DialogsTest, NameDialogFieldStaysInsideANarrowWindow)
{
    for (const int width : {390, 1280}) {
        SCOPED_TRACE(width);
        ScreenHarness h(QStringLiteral("en"), width, 700);
        h.showActive();
        Result<QString> r;
        await(askName(h.ctx(), QStringLiteral("photo.jpg"), QStringLiteral("Rename")), r);
        OverlayRoute* route = h.ctx().navigator().top();
        ASSERT_NE(route, nullptr);
        // Lets the event loop run so that pending layout work settles before sizes are read.
        QTest::qWait(50);
        auto* edit = route->findChild<QLineEdit*>();
        QWidget* content = route->content();
        // The field may sit several widgets deep, so its corner is mapped into the content's
        // coordinates before the two rectangles are compared.
        const QRect field(edit->mapTo(content, QPoint(0, 0)), edit->size());
        EXPECT_TRUE(content->rect().contains(field)) << field.right() << " of " << content->width();
        // The lower bound keeps a field that collapsed to almost nothing from passing the
        // containment check above.
        EXPECT_GE(edit->width(), width == 390 ? 200 : 360);
        h.ctx().navigator().clear();
        ASSERT_TRUE(waitUntil([&] { return r.done; }));
    }
}

TEST(DialogsTest, ChoiceDialogPicksOrCloses)
{
    ScreenHarness h;
    h.showActive();
    Result<QString> picked;
    await(showChoiceDialog<QString>(h.ctx(),
                                    {{QStringLiteral("nas"), QStringLiteral("dns"), QStringLiteral("Office NAS"), QStringLiteral("smb://10.0.0.2")},
                                     {QStringLiteral("cloud"), QStringLiteral("cloud"), QStringLiteral("My drive"), std::nullopt}},
                                    QStringLiteral("Copy to")),
          picked);
    auto rows = h.ctx().navigator().top()->findChildren<ChoiceRow*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->accessibleName(), QStringLiteral("Office NAS"));
    // The key goes straight to the second row, whose value is "cloud" and whose title is "My
    // drive"; the answer must be the value.
    QTest::keyClick(rows[1], Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return picked.done; }));
    EXPECT_EQ(picked.value, QStringLiteral("cloud"));

    // No entries: only the head row; the close button ends it with nothing.
    Result<int> empty;
    // The first dialog has completed, so the top route is now this one.
    await(showChoiceDialog<int>(h.ctx(), {}, QStringLiteral("Nothing here")), empty);
    EXPECT_TRUE(h.ctx().navigator().top()->findChildren<ChoiceRow*>().isEmpty());
    auto* close = h.ctx().navigator().top()->findChild<QToolButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->accessibleName().isEmpty());
    close->click();
    ASSERT_TRUE(waitUntil([&] { return empty.done; }));
    EXPECT_EQ(empty.value, std::nullopt);
}

TEST(DialogsTest, FormCloseButtonClosesEvenWhenBackIsBlocked)
{
    ScreenHarness h(QStringLiteral("en"), 390);
    h.showActive();
    auto* form = new FormDialog(h.ctx(), QStringLiteral("dns"), QStringLiteral("Add a server"),
                                {new FormNote(h.ctx(), QStringLiteral("The password is kept in the keyring."))},
                                {textButton(h.ctx(), QStringLiteral("Test the connection")),
                                 filledButton(h.ctx(), QStringLiteral("Save and connect now"))});
    Result<int> r;
    // The `false` makes the route not dismissible, which is why `back()` below returns false and
    // leaves the form open.
    await(h.ctx().navigator().open<int>(form, FormDialog::options(QStringLiteral("Add a server"), false)), r);
    EXPECT_TRUE(form->actionsStacked()); // two long buttons do not fit 358 pixels in a row
    EXPECT_FALSE(h.ctx().navigator().back());
    // The close button still ends the route, and the task completes with none as for a dismissed
    // dialog.
    form->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return r.done; }));
    EXPECT_EQ(r.value, std::nullopt);
}

TEST(DialogsTest, SelectFieldShowsListsAndReports)
{
    ScreenHarness h;
    QList<int> chosen;
    // Declared after `h`, so it is destroyed before the window that is its parent; in the reverse
    // order the window would delete an object on the stack.
    SelectField<int> field(h.ctx(), QStringLiteral("Theme"), 9,
                           {{0, QStringLiteral("System")}, {1, QStringLiteral("Light")}, {2, QStringLiteral("Dark")}},
                           [&](const int& v) { chosen << v; }, QString(), h.window.get());
    EXPECT_EQ(field.shownText(), QString()); // the value is not among the options
    EXPECT_EQ(field.combo()->count(), 3);
    EXPECT_TRUE(field.combo()->isEnabled());
    field.combo()->setCurrentIndex(2);
    // `setCurrentIndex` does not emit `activated`, which Qt keeps for the user's own choice, so
    // the test emits it. The single entry in `chosen` shows that only this signal was reported.
    emit field.combo()->activated(2);
    EXPECT_EQ(chosen, QList<int>{2});

    // The caller's rebuild with the same value and label keeps the user's choice shown.
    field.rebuild(9, {{0, QStringLiteral("System")}, {1, QStringLiteral("Light")}, {2, QStringLiteral("Dark")}});
    // The caller's value is still 9, with no label before or after, so nothing replaces "Dark".
    EXPECT_EQ(field.shownText(), QStringLiteral("Dark"));
    // Now the caller's value goes from 9 to 1, which overrides the user's choice of 2.
    field.rebuild(1, {{0, QStringLiteral("System")}, {1, QStringLiteral("Light")}, {2, QStringLiteral("Dark")}});
    EXPECT_EQ(field.shownText(), QStringLiteral("Light"));

    // The `{}` is an empty callback, which `SelectField` passes on as empty instead of wrapping it
    // in a lambda; that is how the base can tell to disable the field.
    SelectField<int> fixed(h.ctx(), QStringLiteral("Theme"), 1, {{1, QStringLiteral("Light")}}, {}, QString(),
                           h.window.get());
    EXPECT_FALSE(fixed.combo()->isEnabled());
    EXPECT_EQ(fixed.shownText(), QStringLiteral("Light"));
}

} // namespace
} // namespace tandelo
