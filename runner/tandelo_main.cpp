// The desktop program: one instance per user. A second start hands its files to the running one,
// raises its window and ends; the first loads the application library from the "data" folder
// beside the program, opens its window with the plug-ins registered, and runs until the window is
// closed. SIGINT and SIGTERM close the window, which stops every service within a few seconds
// (the engine's last job and history writes reach the disk).

#include "app/app_entry.h"
#include "engine/binary_messenger.h"
#include "plugins/plugin_registrant.h"
#include "runner/app_library.h"
#include "runner/logging.h"
#include "runner/runner_window.h"
#include "runner/single_instance.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>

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

void say(const QString& line)
{
    std::fprintf(stderr, "tandelo: %s\n", line.toLocal8Bit().constData());
}

// A running instance that cannot be reached ends the start this way (a second full instance
// would share its folders and its identity).
constexpr int notAnsweringExit = 2;

} // namespace

int main(int argc, char** argv)
{
    // Before any window work: is another instance running?
    QString why;
    const std::optional<QString> runtime = privateRuntimeFolder(&why);
    std::unique_ptr<InstanceLock> lock;
    if (runtime) {
        InstanceClaim claim = claimInstance(*runtime, absoluteArgumentPaths(argc, argv, QDir::currentPath()),
                                            activationTokenFromEnvironment());
        switch (claim.kind) {
        case InstanceClaim::Kind::handedOver:
            return 0;
        case InstanceClaim::Kind::notAnswering:
            say(QStringLiteral("another instance is running but not answering"));
            return notAnsweringExit;
        case InstanceClaim::Kind::first:
            lock = std::move(claim.lock);
            break;
        }
    } else {
        say(QStringLiteral("no private runtime folder, so no single instance: %1").arg(why));
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tandelo"));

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

    const QString data = programDataFolder();
    const std::unique_ptr<AppLibrary> library = AppLibrary::load(data, &why);
    if (!library) {
        say(QStringLiteral("cannot load the application: %1").arg(why));
        return 1;
    }

    MessengerLink& link = processMessengerLink();
    const AppHost host{link.application()};
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    RunnerProject project;
    project.dataFolder = data;
    project.arguments = arguments;
    project.messenger = link.native();
    project.createView = [&] { return library->createRootView(host, arguments); };
    project.registerPlugins = [](const std::shared_ptr<BinaryMessenger>& messenger, QWidget* window) {
        qCInfo(lcRunner).noquote() << "plug-ins:" << registerPlugins(messenger, window).join(u' ');
    };
    project.handOffFolder = runtime.value_or(QString());
    RunnerWindow window(std::move(project));
    if (!window.create(QStringLiteral("tandelo"), {10, 10}, {1000, 640})) {
        say(QStringLiteral("the application made no window"));
        return 1;
    }
    window.setQuitOnClose(true);

    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&window] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        if (window.window())
            window.window()->close();
        else
            QCoreApplication::quit();
    });
    const int code = app.exec();
    // What the stop handed to later turns of the loop (the services' release) runs now, while
    // the application object still exists: destroyed with it, it could wait on its locks.
    window.destroy();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
