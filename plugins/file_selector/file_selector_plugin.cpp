/*
 * Turns three channel methods into Qt file dialogs without running a nested event loop. The
 * handler picks a file mode and an accept mode for the method and awaits one shared coroutine,
 * which resumes when the dialog finishes or is destroyed. The paths then become a list for
 * "openFiles", or a single path or null for the other two methods.
 */
#include "plugins/file_selector/file_selector_plugin.h"

#include "engine/completion.h"

#include <QFileDialog>
#include <QPointer>

namespace tandelo {

namespace {

// The chosen paths, empty when the dialog was cancelled or its parent went.
QCoro::Task<QStringList> choose(QPointer<QWidget> parent, QFileDialog::FileMode mode,
                                QFileDialog::AcceptMode accept, QString suggestedName)
{
    Completion<QStringList> done;
    auto* dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    if (mode == QFileDialog::Directory)
        dialog->setOption(QFileDialog::ShowDirsOnly);
    if (!suggestedName.isEmpty())
        dialog->selectFile(suggestedName);
    // Reads the selection while the dialog still exists, since the dialog itself emits this
    // signal.
    QObject::connect(dialog, &QFileDialog::finished, [dialog, done](int result) {
        done.complete(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    // Covers a dialog deleted with its parent before it finished, which would otherwise leave the
    // coroutine waiting. It also fires after an ordinary finish, because WA_DeleteOnClose deletes
    // the dialog, so the result completed first has to be the one that stands.
    QObject::connect(dialog, &QObject::destroyed, [done] { done.complete({}); });
    // Returns at once, unlike exec(); the wait happens in the co_await below.
    dialog->open();
    co_return co_await done;
}

EncodableValue firstOrNull(const QStringList& paths)
{
    return paths.isEmpty() ? EncodableValue() : EncodableValue(paths.constFirst());
}

} // namespace

void registerFileSelectorPlugin(const PluginRegistrar& registrar)
{
    QPointer<QWidget> window = registrar.window();
    MethodChannel(QStringLiteral("tandelo/file_selector"), registrar.messenger())
        .setMethodCallHandler([window](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method == QLatin1String("openFiles")) {
                const auto multiple = call.arguments.find(QStringLiteral("multiple"));
                // Only an explicit false limits the dialog to one file: a "multiple" holding a
                // text counts as true, just like an absent one.
                const bool many = !multiple || !multiple->isBool() || multiple->toBool();
                EncodableList list;
                for (const QString& path : co_await choose(window, many ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile,
                                                           QFileDialog::AcceptOpen, {}))
                    list.emplace_back(path);
                co_return MethodResult::success(std::move(list));
            }
            if (call.method == QLatin1String("getDirectoryPath"))
                co_return MethodResult::success(
                    firstOrNull(co_await choose(window, QFileDialog::Directory, QFileDialog::AcceptOpen, {})));
            if (call.method == QLatin1String("getSavePath")) {
                const auto name = call.arguments.find(QStringLiteral("suggestedName"));
                co_return MethodResult::success(firstOrNull(co_await choose(
                    window, QFileDialog::AnyFile, QFileDialog::AcceptSave, name && name->isString() ? name->toString() : QString())));
            }
            co_return MethodResult::notImplemented();
        });
}

} // namespace tandelo
