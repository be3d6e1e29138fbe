/*
 * Gathers paths from the command line, from second starts and from drops into one queue, which the
 * application empties with "take". onCreate sets up the view first, then the plug-ins, the
 * channel, the event filter and the hand-off server; onDestroy undoes the last three. Hand-offs
 * and drops end in tellShared, which announces that something waits but carries no paths.
 * Command-line paths are queued without an announcement.
 */
#include "runner/runner_window.h"

#include "engine/plugin_registrar.h"
#include "plugins/window_to_front/window_to_front_plugin.h"
#include "runner/logging.h"
#include "runner/single_instance.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>


namespace tandelo {

// A mixed drop yields just its local entries, so a web link among files is skipped. Paths are
// cleaned as text: /tmp/a/../b.txt becomes /tmp/b.txt.
QStringList droppedLocalFiles(const QMimeData* mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(QDir::cleanPath(url.toLocalFile()));
    return files;
}

RunnerWindow::RunnerWindow(RunnerProject project) : project_(std::move(project)) {}

RunnerWindow::~RunnerWindow()
{
    // Virtual calls made from here still reach this class's onDestroy; from the base destructor
    // they no longer would.
    destroy();
}

// A relative path is tested against the current folder but stored as given. Duplicates stay, and a
// link whose target is gone counts as missing.
void RunnerWindow::addPath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    pending_.append(path);
}

void RunnerWindow::handOff(const QStringList& paths, const QString& activationToken)
{
    qCInfo(lcRunner) << "hand-off of" << paths.size() << "paths";
    bringWindowToFront(window(), activationToken);
    for (const QString& path : paths) {
        // Made absolute by the sender against its own folder; anything else would be read
        // against this process's folder instead.
        if (QDir::isAbsolutePath(path))
            addPath(path);
    }
    tellShared();
}

void RunnerWindow::tellShared()
{
    // Looks at the whole queue, not at the latest arrivals: while a.txt still waits, even a
    // hand-off that adds nothing announces again. The channel is unset before onCreate and after
    // onDestroy.
    if (channel_ && !pending_.isEmpty()) {
        qCInfo(lcRunner) << "shared:" << pending_.size() << "waiting";
        notifyApplication(*channel_, QStringLiteral("shared"));
    }
}

QCoro::Task<MethodResult> RunnerWindow::handleShareCall(MethodCall call)
{
    if (call.method != QLatin1String("take"))
        co_return MethodResult::notImplemented();
    qCInfo(lcRunner).noquote() << "take:" << (pending_.isEmpty() ? QStringLiteral("nothing") : pending_.join(u'|'));
    if (pending_.isEmpty())
        co_return MethodResult::success();
    EncodableList paths;
    // The exchange empties the queue at once, so a path that arrives later belongs to the next
    // "take".
    for (const QString& path : std::exchange(pending_, {}))
        paths.emplace_back(path);
    co_return MethodResult::success(EncodableMap{{QStringLiteral("paths"), std::move(paths)}});
}

bool RunnerWindow::onCreate()
{
    QWidget* view = project_.createView ? project_.createView() : nullptr;
    if (!view)
        return false;
    setWindow(view);
    if (project_.registerPlugins)
        project_.registerPlugins(project_.messenger, view);

    channel_.emplace(shareChannel, project_.messenger);
    QPointer<RunnerWindow> self(this);
    channel_->setMethodCallHandler([self](MethodCall call) -> QCoro::Task<MethodResult> {
        if (!self)
            co_return MethodResult::notImplemented();
        co_return co_await self->handleShareCall(std::move(call));
    });
    // As typed: the application reads them against this process's folder.
    for (const QString& argument : project_.arguments)
        addPath(argument);

    view->setAcceptDrops(true);
    // Installed on the application object, the filter sees a drop before the text field under the
    // cursor does.
    qApp->installEventFilter(this);

    if (!project_.handOffFolder.isEmpty()) {
        server_ = new HandOffServer(
            [self](const QStringList& paths, const QString& token) {
                if (self)
                    self->handOff(paths, token);
            },
            this);
        QString why;
        // A failed listen costs only the hand-offs; the window is still created.
        if (!server_->listen(project_.handOffFolder, &why))
            qCWarning(lcRunner).noquote() << "a second start cannot reach this one:" << why;
    }
    // Shown once the application's view has laid itself out, with its first picture.
    QTimer::singleShot(0, this, [this] { show(); });
    return true;
}

void RunnerWindow::onDestroy()
{
    qApp->removeEventFilter(this);
    delete server_;
    server_ = nullptr;
    if (channel_) {
        channel_->setMethodCallHandler({});
        channel_.reset();
    }
}

bool RunnerWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched == window() && server_) {
        // The program is ending (its services stop first): a start from now on waits for the
        // lock and becomes the running instance, instead of handing its files to this one.
        qCInfo(lcRunner) << "closing: no more hand-offs";
        delete server_;
        server_ = nullptr;
        return false;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter also sees events of other top-level windows; those pass through untouched.
    if (!widget || !window() || widget->window() != window())
        return false;
    // Drag-enter and drag-move events derive from QDropEvent, so the cast fits all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = droppedLocalFiles(drop->mimeData());
    if (files.isEmpty())
        return false;
    // Files are shared, wherever they land; text fields do not take them as text.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        for (const QString& file : files)
            addPath(file);
        tellShared();
    }
    return true;
}

} // namespace tandelo
