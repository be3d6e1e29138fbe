#pragma once

#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QScrollArea>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QBoxLayout;
class QComboBox;
class QFileDialog;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class TextLabel;

// Qt's own localized texts of the standard buttons.
QString toolkitCloseText();
QString toolkitCancelText();
QString toolkitOkText();
QString toolkitBackText();

// The surface of dialogs: surface container, radius 20, a 1-pixel outline.
class DialogSurface : public QFrame {
    Q_OBJECT
public:
    explicit DialogSurface(ScreenContext& context, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    ScreenContext& context_;
};

// A scroll area as tall as its content, at most `maxHeight`, that may shrink to nothing when the
// dialog around it has less room (so the dialog's own actions stay in view).
class FittedScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit FittedScroll(int maxHeight = QWIDGETSIZE_MAX, QWidget* body = nullptr, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    int maxHeight_;
};

// Enter and Return in a dialog press its focused button, or `fallback` when the focus is on
// something else; true when the key was taken.
bool pressOnEnter(QWidget* dialog, QKeyEvent* event, QAbstractButton* fallback);

template <typename T> struct Choice {
    T value;
    QString icon;
    QString title;
    std::optional<QString> subtitle;
};

// One row of a choice dialog: badge, title on up to two lines, subtitle on one.
class ChoiceRow : public QAbstractButton {
    Q_OBJECT
public:
    ChoiceRow(ScreenContext& context, const QString& icon, const QString& title, const std::optional<QString>& subtitle,
              QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    ScreenContext& context_;

private:
    QWidget* content_;
};

// The choice dialog's content for untyped values; `showChoiceDialog` wraps it.
QWidget* buildChoiceDialog(ScreenContext& context, const QString& title,
                           const std::vector<std::pair<std::any, Choice<int>>>& entries);
RouteOptions choiceDialogOptions(const QString& title);

// Asks for one of the choices; completes with the chosen value, or none when closed.
template <typename T>
QCoro::Task<std::optional<T>> showChoiceDialog(ScreenContext& context, QList<Choice<T>> choices, QString title)
{
    std::vector<std::pair<std::any, Choice<int>>> entries;
    for (const Choice<T>& c : choices)
        entries.push_back({std::any(c.value), Choice<int>{0, c.icon, c.title, c.subtitle}});
    QWidget* content = buildChoiceDialog(context, title, entries);
    return context.navigator().open<T>(content, choiceDialogOptions(title));
}

// The base name of a file name: the part before the last "." unless that dot is the first
// character (then the whole text). As a selection: start 0, this length.
int baseNameLength(const QString& text);

struct AskNameOptions {
    std::optional<QString> label;
    std::optional<QString> confirm;
};
// Asks for a name, the base name selected; completes with the text trimmed (an empty text is
// a text), or none when cancelled or dismissed.
QCoro::Task<std::optional<QString>> askName(ScreenContext& context, QString initial, QString title,
                                            AskNameOptions options = {});

// A pop-up menu entry: the icon in the primary colour and the label; its data is the value.
QAction* menuAction(ScreenContext& context, const QVariant& value, const QString& icon, const QString& label,
                    QObject* parent);
// Opens a menu below `anchor`; completes with the chosen entry's value, or none when closed.
QCoro::Task<std::optional<QVariant>> showMenu(ScreenContext& context, QWidget* anchor, QList<QAction*> actions);

// Opens a system file dialog set up by the caller, in the window and without a nested event loop;
// completes with the chosen path, or none when the user closes it. The dialog deletes itself.
QCoro::Task<std::optional<QString>> runFileDialog(QFileDialog* dialog);

// The shared form frame: a head with badge, title and close button, a scrolling body, and
// actions at the end that stack when they do not fit in one row.
class FormDialog : public DialogSurface {
    Q_OBJECT
public:
    FormDialog(ScreenContext& context, const QString& icon, const QString& title, QList<QWidget*> body,
               QList<QWidget*> actions, QWidget* parent = nullptr);
    QToolButton* closeButton() const { return close_; }
    bool actionsStacked() const;
    static RouteOptions options(const QString& title, bool dismissible = true);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void arrangeActions(int width);

    QToolButton* close_;
    QWidget* bodyWidget_;
    QWidget* actionsWidget_;
    QBoxLayout* actionsLayout_;
    QList<QWidget*> actions_;
};

// An information note inside forms.
class FormNote : public QFrame {
    Q_OBJECT
public:
    FormNote(ScreenContext& context, const QString& text, QWidget* parent = nullptr);
    TextLabel* label() const { return label_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ScreenContext& context_;
    TextLabel* label_;
};

// A select-only drop-down with a caption; disabled without a change callback.
class SelectFieldBase : public QWidget {
    Q_OBJECT
public:
    using Options = QList<std::pair<QVariant, QString>>;
    SelectFieldBase(ScreenContext& context, const QString& label, const QVariant& current, Options options,
                    std::function<void(const QVariant&)> onChanged, const QString& icon = {}, QWidget* parent = nullptr);
    // The caller's rebuild: a different value, or a different label for it, replaces the shown
    // selection; otherwise the user's choice stays until then.
    void rebuild(const QVariant& current, Options options);
    QComboBox* combo() const { return combo_; }
    QString shownText() const;

private:
    void fill();

    ScreenContext& context_;
    QString label_;
    QVariant current_;
    QString currentLabel_;
    Options options_;
    std::function<void(const QVariant&)> onChanged_;
    QComboBox* combo_;
};

template <typename T> class SelectField : public SelectFieldBase {
public:
    SelectField(ScreenContext& context, const QString& label, const T& current, QList<std::pair<T, QString>> options,
                std::function<void(const T&)> onChanged = {}, const QString& icon = {}, QWidget* parent = nullptr)
        : SelectFieldBase(context, label, QVariant::fromValue(current), wrap(options),
                          onChanged ? std::function<void(const QVariant&)>(
                                          [onChanged](const QVariant& v) { onChanged(v.value<T>()); })
                                    : std::function<void(const QVariant&)>(),
                          icon, parent)
    {
    }
    void rebuild(const T& current, QList<std::pair<T, QString>> options)
    {
        SelectFieldBase::rebuild(QVariant::fromValue(current), wrap(options));
    }

private:
    static Options wrap(const QList<std::pair<T, QString>>& options)
    {
        Options o;
        for (const auto& [v, text] : options)
            o.append({QVariant::fromValue(v), text});
        return o;
    }
};

} // namespace tandelo
