#pragma once

#include "engine/binary_messenger.h"
#include "engine/method_channel.h"
#include "runner/top_level_window.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;

namespace tandelo {

class HandOffServer;

// What the window is made from: the folder of the program's data, the arguments the program was
// started with, the host's end of the messenger, the maker of the application's root view (a
// top-level widget; null when the application cannot be made), and the registration of the
// plug-ins.
struct RunnerProject {
    QString dataFolder;
    QStringList arguments;
    std::shared_ptr<BinaryMessenger> messenger;
    std::function<QWidget*()> createView;
    std::function<void(const std::shared_ptr<BinaryMessenger>&, QWidget*)> registerPlugins;
    // The private runtime folder where a second start finds this window; empty for none.
    QString handOffFolder;
};

// The program's main window: the application's view, the plug-ins, and the host's end of the
// "tandelo/share" channel. Paths reach it from its command line, from a second start and from
// files dropped on it (also over the application's text fields); they wait in order until the
// application takes them ("take"), and after a hand-off or a drop the application is told
// ("shared").
class RunnerWindow : public TopLevelWindow {
    Q_OBJECT
public:
    static inline const QString shareChannel = QStringLiteral("tandelo/share");

    explicit RunnerWindow(RunnerProject project);
    ~RunnerWindow() override;

    // Queues `path` when something is there (a file or a folder).
    void addPath(const QString& path);
    // A second start's paths: raises the window, queues them and tells the application.
    void handOff(const QStringList& paths, const QString& activationToken);
    const QStringList& pendingPaths() const { return pending_; }

protected:
    bool onCreate() override;
    void onDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<MethodResult> handleShareCall(MethodCall call);
    void tellShared();

    RunnerProject project_;
    std::optional<MethodChannel> channel_;
    HandOffServer* server_ = nullptr;
    QStringList pending_;
};

// Local files among dropped addresses, in drop order; none when the drop is not of local files.
QStringList droppedLocalFiles(const QMimeData* mime);

} // namespace tandelo
