/*
 * Runs the life cycle of a window widget that a subclass supplies. create() clears any earlier
 * window, lets onCreate() hand one over through setWindow(), then places it and connects the
 * theme; destroy() undoes this. The created_ flag pairs each onCreate() with one onDestroy(). The
 * window pointer clears itself if the widget is deleted elsewhere, so it can be null at any later
 * call.
 */
#include "runner/top_level_window.h"

#include "core/theme/desktop_settings.h"
#include "plugins/window_to_front/x11_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace tandelo {

TopLevelWindow::TopLevelWindow() = default;

TopLevelWindow::~TopLevelWindow() = default;

bool TopLevelWindow::create(const QString& title, QPoint origin, QSize size)
{
    destroy();
    // Set before onCreate() so that the destroy() below also cleans up after a creation that
    // failed halfway.
    created_ = true;
    if (!onCreate() || !window_) {
        destroy();
        return false;
    }
    window_->setWindowTitle(title);
    // The screen under the origin, else the primary one.
    QScreen* screen = QGuiApplication::screenAt(origin);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        window_->setScreen(screen);
    window_->move(origin);
    window_->resize(size);
    if (!settings_)
        settings_ = new PortalDesktopSettings(QDBusConnection::sessionBus(), this);
    // Creating again with the same settings object must not add a second connection.
    connect(settings_, &DesktopSettings::changed, this, &TopLevelWindow::updateTitleBarTheme, Qt::UniqueConnection);
    updateTitleBarTheme();
    return true;
}

void TopLevelWindow::setDesktopSettings(DesktopSettings* settings)
{
    settings_ = settings;
}

void TopLevelWindow::updateTitleBarTheme()
{
    // No preference (or no answer yet): the title bar stays as the window manager draws it.
    if (!window_ || !settings_ || !settings_->preferredBrightness())
        return;
    x11::setThemeVariant(window_, *settings_->preferredBrightness() == Brightness::dark ? "dark" : "light");
}

bool TopLevelWindow::show()
{
    if (!window_)
        return false;
    const bool was = window_->isVisible();
    window_->showNormal();
    return was;
}

void TopLevelWindow::destroy()
{
    if (!created_)
        return;
    // Cleared first, so a destroy() called from within onDestroy() returns at once.
    created_ = false;
    onDestroy();
    delete window_.data();
}

void TopLevelWindow::setWindow(QWidget* window)
{
    window_ = window;
    if (window)
        window->setAttribute(Qt::WA_QuitOnClose, quitOnClose_);
}

void TopLevelWindow::setQuitOnClose(bool quit)
{
    quitOnClose_ = quit;
    if (window_)
        window_->setAttribute(Qt::WA_QuitOnClose, quit);
}

} // namespace tandelo
