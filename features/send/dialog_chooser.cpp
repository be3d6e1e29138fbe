/*
 * Turns Qt's file dialogs into awaitable choosers. Both public methods configure a dialog and hand
 * it to ask(), which opens it and suspends until it finishes or is destroyed. Cancelling therefore
 * comes back as an empty list, or as nullopt for a folder, not as an exception.
 */
#include "features/send/dialog_chooser.h"

#include "engine/completion.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace tandelo {

namespace {

// Opens `dialog` and waits for its answer: the chosen paths, or none when it was cancelled or
// went away with its parent.
QCoro::Task<QStringList> ask(QFileDialog* dialog)
{
    Completion<QStringList> answer;
    // The selection is read before deleteLater(), while the dialog is certainly alive.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
        answer.complete(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
        dialog->deleteLater();
    });
    // Covers a dialog deleted with its parent before it finished, which would otherwise leave the
    // caller waiting forever. It also fires after a normal finish, once deleteLater() takes
    // effect, so the first answer has to be the one that counts.
    QObject::connect(dialog, &QObject::destroyed, [answer] { answer.complete({}); });
    dialog->open();
    QStringList chosen = co_await answer;
    co_return chosen;
}

QString startFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

} // namespace

QString DialogFileChooser::nameFilter(const FileTypeGroup& types)
{
    // Extensions are expected without a dot: label "Images" with jpg and png gives "Images (*.jpg
    // *.png)".
    QStringList patterns;
    for (const QString& extension : types.extensions)
        patterns << QStringLiteral("*.") + extension;
    return types.label + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QCoro::Task<QStringList> DialogFileChooser::chooseFiles(std::optional<FileTypeGroup> types)
{
    // parent_ becomes null if its widget is gone, and the dialog then opens without a parent.
    // After the await only locals are used, so the chooser need not outlive the dialog.
    auto* dialog = new QFileDialog(parent_ ? parent_->window() : nullptr, QString(), startFolder());
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::WindowModal);
    if (types)
        dialog->setNameFilter(nameFilter(*types));
    QCoro::Task<QStringList> asking = ask(dialog);
    QStringList chosen = co_await std::move(asking);
    co_return chosen;
}

QCoro::Task<std::optional<QString>> DialogFileChooser::chooseFolder()
{
    auto* dialog = new QFileDialog(parent_ ? parent_->window() : nullptr, QString(), startFolder());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::WindowModal);
    QCoro::Task<QStringList> asking = ask(dialog);
    const QStringList chosen = co_await std::move(asking);
    // An empty list means no folder was chosen; first() must not be called on it.
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.first();
}

} // namespace tandelo
