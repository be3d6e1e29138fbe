#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

namespace tandelo {

// The program's one top-level window: placed and sized in logical pixels on the screen under its
// origin (Qt scales them to that screen's pixels), holding one content widget that fills it and
// keeps the focus, and ending the program when it is closed if asked to. Subclasses fill it in
// onCreate() and let go of what they made in onDestroy().
class TopLevelWindow : public QWidget {
    Q_OBJECT
public:
    TopLevelWindow();
    ~TopLevelWindow() override;

    // Places the window (hidden) and runs onCreate(); false when that fails.
    bool create(const QString& title, QPoint origin, QSize size);
    // Shows it; whether it was visible before.
    bool showWindow();
    // Runs onDestroy() once and hides the window.
    void destroyWindow();
    void setChildContent(QWidget* content);
    QWidget* childContent() const { return content_; }
    void setQuitOnClose(bool quit) { quitOnClose_ = quit; }

protected:
    virtual bool onCreate() { return true; }
    virtual void onDestroy() {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* content_ = nullptr;
    bool quitOnClose_ = false;
    bool created_ = false;
};

} // namespace tandelo
