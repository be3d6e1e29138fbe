#pragma once

#include "core/widgets/text_label.h"

#include <QPushButton>
#include <QString>
#include <QToolButton>

namespace tandelo {

class ScreenContext;

// The theme's buttons. Each shows the pointing hand while enabled, keeps its icon in the
// theme's colour and is reachable with Tab.
QPushButton* filledButton(ScreenContext& context, const QString& text, const QString& icon = {},
                          QWidget* parent = nullptr);
QPushButton* tonalButton(ScreenContext& context, const QString& text, const QString& icon = {},
                         QWidget* parent = nullptr);
QPushButton* textButton(ScreenContext& context, const QString& text, const QString& icon = {},
                        QWidget* parent = nullptr);
QPushButton* outlinedButton(ScreenContext& context, const QString& text, const QString& icon = {},
                            QWidget* parent = nullptr);
// A filter or action chip: checkable when `checkable` (shown selected while checked).
QPushButton* chipButton(ScreenContext& context, const QString& text, const QString& icon = {}, bool checkable = false,
                        QWidget* parent = nullptr);
// An icon-only button; the tooltip is also its accessible name.
QToolButton* iconButton(ScreenContext& context, const QString& icon, const QString& tooltip,
                        ColorPick color = colors::onSurfaceVariant, QWidget* parent = nullptr);

// A decorative icon in the picked colour: painted, not announced by screen readers (the text
// beside it says what it means).
class IconGlyph : public QWidget {
    Q_OBJECT
public:
    IconGlyph(ScreenContext& context, QString icon, int size, ColorPick color = colors::onSurfaceVariant,
              QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ScreenContext& context_;
    QString icon_;
    ColorPick color_;
};

// Keeps a button's icon drawn in the picked colour of the active theme.
void setThemedIcon(ScreenContext& context, QAbstractButton* button, const QString& icon, ColorPick color);

} // namespace tandelo
