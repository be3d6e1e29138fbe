#pragma once

#include "core/widgets/dialogs.h"
#include "features/send/send_model.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>

class QAction;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class ScreenContext;
class TextLabel;

// What a send modes menu entry does.
enum class SendModeChoice { single, multi, link, help };

// The tuning button with the menu of send modes: one recipient, several, share by link, and
// the explanation. Choosing a mode (also the one set) calls `onChanged`; "Share by link" calls
// `onLink` and leaves the mode alone.
class SendModeMenu : public QWidget {
    Q_OBJECT
public:
    SendModeMenu(ScreenContext& context, SendMode mode, std::function<void(SendMode)> onChanged,
                 std::function<void()> onLink, QWidget* parent = nullptr);
    void setMode(SendMode mode) { mode_ = mode; }
    SendMode mode() const { return mode_; }
    QToolButton* button() const { return button_; }
    // The menu's entries for the current mode, in order (a separator before the help).
    QList<QAction*> entries(QObject* parent) const;
    // Runs a chosen entry.
    void choose(SendModeChoice choice);
    QCoro::Task<void> open();

private:
    ScreenContext& context_;
    SendMode mode_;
    std::function<void(SendMode)> onChanged_;
    std::function<void()> onLink_;
    QToolButton* button_;
};

// The explanation of the three ways of sending.
class SendModesHelp : public DialogSurface {
    Q_OBJECT
public:
    explicit SendModesHelp(ScreenContext& context, QWidget* parent = nullptr);
    QPushButton* closeButton() const { return close_; }
    static RouteOptions options(const ScreenContext& context);

private:
    QPushButton* close_;
};
void showSendModesHelp(ScreenContext& context);

// The row of a scrollable dialog that closes it: one button with the platform's close label at
// the end, which takes the first focus. The dialog sizes itself by its width.
QPushButton* addCloseRow(ScreenContext& context, QVBoxLayout& column, DialogSurface& dialog);

// What the header's discovery buttons open; nothing when left empty.
struct NearbyHeaderOptions {
    std::function<void()> onAddress;
    std::function<void()> onFavorites;
};

// The heading of the nearby devices with refresh, connect by address and favourites, then the
// extra actions.
class NearbyHeader : public QWidget {
    Q_OBJECT
public:
    NearbyHeader(ScreenContext& context, QList<QWidget*> actions, NearbyHeaderOptions options = {},
                 QWidget* parent = nullptr);
    TextLabel* heading() const { return heading_; }
    QToolButton* refreshButton() const { return refresh_; }
    QToolButton* addressButton() const { return address_; }
    QToolButton* favoritesButton() const { return favorites_; }

private:
    TextLabel* heading_;
    QToolButton* refresh_;
    QToolButton* address_;
    QToolButton* favorites_;
};

} // namespace tandelo
