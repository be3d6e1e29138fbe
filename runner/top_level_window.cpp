#include "runner/top_level_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace tandelo {

TopLevelWindow::TopLevelWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

TopLevelWindow::~TopLevelWindow()
{
    // A subclass has run its own onDestroy() from its destructor; this only catches the base.
    created_ = false;
}

bool TopLevelWindow::create(const QString& title, QPoint origin, QSize size)
{
    destroyWindow();
    setWindowTitle(title);
    // The screen under the origin, else the nearest one's like: the primary screen.
    QScreen* screen = QGuiApplication::screenAt(origin);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setScreen(screen);
    move(origin);
    resize(size);
    created_ = true;
    if (!onCreate()) {
        destroyWindow();
        return false;
    }
    return true;
}

bool TopLevelWindow::showWindow()
{
    const bool was = isVisible();
    showNormal();
    return was;
}

void TopLevelWindow::destroyWindow()
{
    if (!created_)
        return;
    created_ = false;
    onDestroy();
    hide();
}

void TopLevelWindow::setChildContent(QWidget* content)
{
    if (content_ == content)
        return;
    delete content_;
    content_ = content;
    if (!content)
        return;
    content->setParent(this);
    layout()->addWidget(content);
    content->show();
    content->setFocus();
}

void TopLevelWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    destroyWindow();
    if (quitOnClose_)
        QCoreApplication::quit();
}

void TopLevelWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Back from another window: the keyboard goes to the content again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && content_ && !content_->hasFocus()
        && !content_->isAncestorOf(QApplication::focusWidget()))
        content_->setFocus();
}

} // namespace tandelo
