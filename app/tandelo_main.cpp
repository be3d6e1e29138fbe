// The desktop program: opens the application's window, which shows the splash while the core
// starts and then the application. SIGINT and SIGTERM close the window, which stops every
// service within a few seconds (the engine's last job and history writes reach the disk).

#include "app/app_entry.h"
#include "app/native_licenses.h"
#include "engine/binary_messenger.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QPointer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace tandelo;

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tandelo"));

    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe2");
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    registerNativeLicenses();

    QPointer<QWidget> view =
        createAppRootView(AppHost{processMessengerLink().application()}, QCoreApplication::arguments().mid(1));
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&view] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        if (view)
            view->close();
        else
            QCoreApplication::quit();
    });
    view->show();
    const int code = app.exec();
    // What the stop handed to later turns of the loop (the services' release) runs now, while
    // the application object still exists: destroyed with it, it could wait on its locks.
    delete view.data();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
