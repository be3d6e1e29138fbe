#pragma once

#include "testing/private_bus.h"
#include "testing/session_bus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tandelo::testing {

// A process of the test's own, ended when the test ends.
struct ChildProcess {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~ChildProcess();
};

// A desktop for screen tests under a real display: Xvfb, a private session bus and the
// accessibility bus on it. Programs started with `appEnvironment()` show their windows there
// with Qt's accessibility bridge on; `walk` reads a program's tree with atspi_walk.py.
class AccessibleDesktop {
public:
    // The first tool this needs that is missing, or an empty string.
    static QString missingTool();

    // False (with the reason in error()) when the display or a bus does not come up.
    bool start();
    const QString& error() const { return error_; }

    // For tools (dbus-send, the walker, xdotool).
    QProcessEnvironment environment() const { return env_; }
    // For the program under test.
    QProcessEnvironment appEnvironment() const;

    // Runs the walker against the application named `appName`; its exit code and report.
    struct Walk {
        int exitCode = -1;
        QString report;
    };
    Walk walk(const QString& walker, const QString& appName, const QStringList& extra = {}) const;

private:
    ChildProcess xvfb_;
    ChildProcess launcher_;
    PrivateSessionBus bus_;
    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    QString error_;
};

} // namespace tandelo::testing
