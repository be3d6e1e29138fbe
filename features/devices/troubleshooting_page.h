#pragma once

#include <QWidget>

namespace tandelo {

class ScreenContext;
class TextLabel;

// The help page for devices that do not meet: two cards, each a title and what to do.
class TroubleshootingPage : public QWidget {
    Q_OBJECT
public:
    explicit TroubleshootingPage(ScreenContext& context, QWidget* parent = nullptr);
    // The cards' titles and bodies, in order.
    QList<QPair<QString, QString>> entries() const;

private:
    QList<QPair<TextLabel*, TextLabel*>> cards_;
};

// Pushes the page as a full page over the window.
void showTroubleshooting(ScreenContext& context);

} // namespace tandelo
