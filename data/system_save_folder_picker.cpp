/*
 * Offers a folder chooser and checks a remembered token; the chosen path fills both fields of the
 * choice, so restore() needs no stored state.
 */
#include "data/system_save_folder_picker.h"

#include "data/transfer_picker.h"

#include <QDir>
#include <QFileInfo>

namespace tandelo {

SystemSaveFolderPicker::SystemSaveFolderPicker(FolderDialog dialog) : dialog_(std::move(dialog)) {}

QCoro::Task<std::optional<SaveFolderChoice>> SystemSaveFolderPicker::choose() const
{
    std::optional<QString> chosen;
    if (dialog_) {
        // The coroutine frame keeps this copy, so the callable outlives a picker destroyed while
        // its dialog is open.
        const FolderDialog dialog = dialog_;
        chosen = co_await dialog();
    } else {
        const auto chooser = TransferPicker::chooser();
        chosen = co_await chooser->chooseFolder();
    }
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    co_return SaveFolderChoice{*chosen, *chosen};
}

std::optional<QString> SystemSaveFolderPicker::restore(const QString& token) const
{
    // A relative token would depend on the working folder of the moment: not a folder of ours.
    if (token.isEmpty() || !QDir::isAbsolutePath(token))
        return std::nullopt;
    // False for a missing path, so a folder deleted since gives none.
    if (!QFileInfo(token).isDir())
        return std::nullopt;
    return token;
}

} // namespace tandelo
