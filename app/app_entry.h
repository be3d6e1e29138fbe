#pragma once

#include "engine/binary_messenger.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace tandelo {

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

} // namespace tandelo
