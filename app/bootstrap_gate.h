#pragma once

#include "app/app_controller.h"

#include <QPointer>
#include <QStackedLayout>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace tandelo {

class LocalizationScope;

// What one start-up made: the controller, and whether the television interface is wanted.
struct StartupResult {
    std::unique_ptr<AppController> controller;
    bool television = false;
};

// The splash screen while the core starts: the brand logo at 96 on #050B20, nothing else.
class Splash final : public QWidget {
    Q_OBJECT
public:
    static constexpr int logoSize = 96;
    explicit Splash(QWidget* parent = nullptr);
    // How many times it has painted (the start-up figure).
    int paints() const { return paints_; }

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int paints_ = 0;
};

// Runs the start-up, shows the splash until it has finished and then the root made from its
// controller. A retry shows the splash again and runs a new start-up (the next generation);
// the root of the previous generation is destroyed, which disposes its controller. A start-up
// that throws shows its error with a retry button instead of a splash that never ends.
class BootstrapGate final : public QWidget {
    Q_OBJECT
public:
    // The start-up function; it is given the gate's retry callback.
    using Startup = std::function<QCoro::Task<StartupResult>(std::function<void()> retry)>;
    // Builds the root that shows a finished start-up's controller (the root owns it).
    using RootFactory = std::function<QWidget*(std::unique_ptr<AppController> controller, bool television)>;
    // The controller a root shows, for the stop at the end of the program.
    using ControllerOf = std::function<AppController*(QWidget* root)>;

    // `languages` gives the system's languages for the error view (the system's own when empty).
    BootstrapGate(Startup startup, RootFactory makeRoot, ControllerOf controllerOf,
                  std::function<QStringList()> languages = {}, QWidget* parent = nullptr);
    ~BootstrapGate() override;

    // Runs the first start-up (once; later calls do nothing).
    void start();
    // Shows the splash, destroys the current root and runs the start-up again. The start-up of
    // an earlier generation that is still running is dropped: its controller, once made, is
    // disposed without being shown. Safe to call from inside the root's own handlers.
    void retry();

    int generation() const { return generation_; }
    QWidget* root() const { return root_; }
    AppController* controller() const;
    bool showingSplash() const;
    bool showingError() const;
    Splash* splash() const { return splash_; }
    // The failure text on the error view (empty unless it is shown).
    QString errorText() const;
    QPushButton* retryButton() const { return retryButton_; }

    // Stops the controller that is shown (and one still starting), waiting at most `limit`;
    // true when every service stopped in time. Afterwards the gate starts nothing more.
    QCoro::Task<bool> shutdownWithin(std::chrono::milliseconds limit);
    bool stopping() const { return stopping_; }

signals:
    // A root was shown for a finished start-up.
    void rootShown(QWidget* root);
    // A start-up failed; its error is shown.
    void startupFailed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<void> run(int generation);
    void showPage(QWidget* page);
    void showError(const QString& text);
    void dropRoot();
    std::function<void()> retryCallback(int generation);

    Startup startup_;
    RootFactory makeRoot_;
    ControllerOf controllerOf_;
    QStackedLayout* stack_;
    Splash* splash_;
    QWidget* errorView_;
    QLabel* errorLabel_;
    QPushButton* retryButton_;
    LocalizationScope* texts_;
    QPointer<QWidget> root_;
    int generation_ = 0;
    bool started_ = false;
    bool stopping_ = false;
    // A start-up of the current generation is running.
    bool pending_ = false;
    bool splashFrameLogged_ = false;
    bool framePending_ = false;
    QList<QPointer<QWidget>> watchedForFrame_;
    // Set while stopping: the controller of a start-up that finishes during the stop.
    std::function<void(std::unique_ptr<AppController>)> lateController_;
};

} // namespace tandelo
