#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace tandelo {

class PageFrame;
class ScreenContext;
class TextLabel;

// An on/off switch: a rounded track with a sliding knob, in the theme's accent while on.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(ScreenContext& context, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {52, 32}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ScreenContext& context_;
};

// One row of a settings card: a leading icon, a title (bold when asked) with an optional
// subtitle, and whatever trails it. Pressable when `onTap` is set (click, Space or Enter), with
// its texts as its accessible name.
class SettingsRow final : public QAbstractButton {
    Q_OBJECT
public:
    SettingsRow(ScreenContext& context, const QString& icon, const QString& title, const QString& subtitle = {},
                bool boldTitle = false, QWidget* parent = nullptr);

    // Adds a part at the end of the row (a switch, an icon, a button, a text).
    void addTrailing(QWidget* part);
    // The subtitle on at most `lines` lines (0: any); addresses and codes take their own direction.
    void setSubtitleLines(int lines);
    void setSubtitleNatural();
    void setSubtitleSelectable();
    TextLabel* titleLabel() const { return title_; }
    TextLabel* subtitleLabel() const { return subtitle_; }
    void setPressable(bool pressable);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    ScreenContext& context_;
    QHBoxLayout* row_;
    TextLabel* title_;
    TextLabel* subtitle_ = nullptr;
    bool pressable_ = false;
    bool hovered_ = false;
};

// Lays out a page pushed over the settings: the backdrop, a title bar with a back button that
// closes the page and the title as a heading, and the scrolling frame it returns below them.
PageFrame* pushedPageFrame(ScreenContext& context, QWidget* page, const QString& title, TextLabel** titleOut = nullptr);

// Puts `fresh` in the place of a page's content in `host`; the part of the same name as the one
// that had the focus takes it.
void replaceContent(QWidget* page, QVBoxLayout* host, QPointer<QWidget>& content, QWidget* fresh);

// A row that carries a switch: clicking the row or the switch flips it.
SettingsRow* switchRow(ScreenContext& context, const QString& icon, const QString& title, const QString& subtitle,
                       bool on, bool enabled, ToggleSwitch** switchOut = nullptr);

} // namespace tandelo
