#pragma once

#include "engine/binary_messenger.h"
#include "app/lifecycle.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace tandelo {

class AppController;

// What the program that hosts the application gives it.
struct AppHost {
    // The application's end of the embedding's message link (the share inbox talks on it).
    std::shared_ptr<BinaryMessenger> messenger;
};

// Builds the application's root view: the bootstrap gate, which shows the splash at once, runs
// the start-up on the next turn of the event loop and then shows the application. The caller
// shows the view (it is a top-level window of its own) and runs the event loop.
//
// Closing the view (its window's close button, or close() from the host, e.g. on SIGTERM)
// first stops every service within a few seconds, so that the engine's last job and history
// writes reach the disk; then it accepts the close and quits the application.
QWidget* createAppRootView(const AppHost& host, const QStringList& arguments);

// What the roots that the gate shows are given besides their controller.
struct AppRootParts {
    // The lifecycle both roots follow (none: no lifecycle events).
    std::shared_ptr<AppLifecycle> lifecycle;
    // The desktop's share inbox and the television's native side talk on it.
    std::shared_ptr<BinaryMessenger> messenger;
};

// The root for a finished start-up: the television interface when the start-up asks for it,
// otherwise the desktop application. Either owns the controller.
QWidget* makeAppRoot(std::unique_ptr<AppController> controller, bool television, const AppRootParts& parts);
// The controller that a root made by makeAppRoot shows.
AppController* controllerOfAppRoot(QWidget* root);

} // namespace tandelo
