#pragma once

// Helpers of the tests that go through the folder copy's dialogs as a person does: the answers of
// the folder chooser, the pop-up menus that start a copy, the destination list, the name and the
// closing message.

#include "core/widgets/dialogs.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "l10n/app_localizations.h"
#include "testing/async.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tandelo::testing {

inline QCoro::Task<std::optional<QString>> answerWith(std::optional<QString> answer)
{
    co_return answer;
}

// The folder chooser as the user answers it: the given folders in turn, then nothing; `asked`
// counts the questions.
inline std::function<QCoro::Task<std::optional<QString>>()> choosingFolders(QStringList folders,
                                                                             std::shared_ptr<int> asked = {})
{
    auto left = std::make_shared<QStringList>(std::move(folders));
    return [left, asked]() {
        if (asked)
            ++*asked;
        return answerWith(left->isEmpty() ? std::nullopt : std::optional<QString>(left->takeFirst()));
    };
}

// Presses a menu button and gives the menu that pops up (left open).
inline QMenu* popUpMenu(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu* menu = nullptr;
    waitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
    return menu;
}

inline QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

// Chooses the entry of that text with the keyboard.
inline void chooseInMenu(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "no menu entry " << text.toStdString();
}

inline void closeMenu(QMenu* menu)
{
    QPointer<QMenu> m(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    waitUntil([&] { return !m || !m->isVisible(); });
}

// The rows of the choice dialog on top of the window, once one is shown.
inline QList<ChoiceRow*> choiceRows(ScreenContext& context)
{
    QList<ChoiceRow*> rows;
    waitUntil([&] {
        OverlayRoute* top = context.navigator().top();
        rows = top ? top->findChildren<ChoiceRow*>() : QList<ChoiceRow*>();
        return top && !top->findChild<QLineEdit*>() && !rows.isEmpty();
    });
    return rows;
}

// "title | subtitle" of each row.
inline QStringList choiceTexts(ScreenContext& context)
{
    QStringList texts;
    for (ChoiceRow* r : choiceRows(context))
        texts << r->accessibleName() + QStringLiteral(" | ") + r->accessibleDescription();
    return texts;
}

inline void chooseRow(ScreenContext& context, const QString& title)
{
    for (ChoiceRow* r : choiceRows(context)) {
        if (r->accessibleName() == title) {
            QTest::mouseClick(r, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no choice " << title.toStdString();
}

// The field of the name dialog on top, once it is shown.
inline QLineEdit* nameField(ScreenContext& context)
{
    QLineEdit* edit = nullptr;
    waitUntil([&] {
        OverlayRoute* top = context.navigator().top();
        return top && (edit = top->findChild<QLineEdit*>()) != nullptr;
    });
    return edit;
}

// Types the name over what the field holds and confirms it with Return.
inline void answerName(ScreenContext& context, const QString& name)
{
    QLineEdit* edit = nameField(context);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Waits for the snack bar to read `text`; a failure names what it reads.
inline bool snackSays(ScreenContext& context, const QString& text,
                      std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    const bool shown = waitUntil([&] { return context.snackBars().currentText() == text; }, limit);
    if (!shown)
        ADD_FAILURE() << "the message reads \"" << context.snackBars().currentText().toStdString() << "\"";
    return shown;
}

// A copy that can only go to this device: the list holds that one choice; the name proposed is
// kept; the closing message counts the files. The folder chooser answers for the folder.
inline void copyToThisDeviceOnly(ScreenContext& context, const QString& proposed, int files)
{
    const AppLocalizations& t = context.texts();
    EXPECT_EQ(choiceTexts(context), QStringList{t.syncLocal() + QStringLiteral(" | ") + t.folderCopyDevice()});
    chooseRow(context, t.syncLocal());
    QLineEdit* name = nameField(context);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), proposed);
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(snackSays(context, t.folderCopyDone() + QStringLiteral(" \u00b7 ") + QString::number(files) + u' '
                                       + t.syncCopied()));
}

} // namespace tandelo::testing
