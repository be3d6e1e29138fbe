#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

namespace tandelo {

class DesktopSettings;

// The program's one top-level window. The window itself is the application's root view (it
// watches its own state and holds its own close until its services have stopped); this places
// it in logical pixels on the screen under its origin (Qt scales them to that screen's pixels),
// gives its title bar the desktop's dark or light scheme and follows it where the window system
// lets it, and ends the program when it is closed if asked to. Subclasses provide the window in onCreate() and let go of what they made in onDestroy().
class TopLevelWindow : public QObject {
    Q_OBJECT
public:
    TopLevelWindow();
    ~TopLevelWindow() override;

    // Runs onCreate(), then titles and places the window (hidden); false when there is none.
    bool create(const QString& title, QPoint origin, QSize size);
    // Shows it; whether it was visible before.
    bool show();
    // Runs onDestroy() once and deletes the window.
    void destroy();
    QWidget* window() const { return window_; }
    void setQuitOnClose(bool quit);
    // Where the desktop's colour scheme comes from (the desktop portal unless set before create()).
    void setDesktopSettings(DesktopSettings* settings);

protected:
    virtual bool onCreate() { return true; }
    virtual void onDestroy() {}
    // The window that onCreate() made; owned from now on.
    void setWindow(QWidget* window);

private:
    void updateTitleBarTheme();

    QPointer<QWidget> window_;
    QPointer<DesktopSettings> settings_;
    bool quitOnClose_ = false;
    bool created_ = false;
};

} // namespace tandelo
