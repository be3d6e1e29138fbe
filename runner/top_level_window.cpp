#include "runner/top_level_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace tandelo {

TopLevelWindow::TopLevelWindow() = default;

TopLevelWindow::~TopLevelWindow() = default;

bool TopLevelWindow::create(const QString& title, QPoint origin, QSize size)
{
    destroy();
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
    return true;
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
