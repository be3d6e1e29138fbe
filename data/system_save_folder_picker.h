#pragma once

#include "app/save_folder.h"

#include <functional>

namespace tandelo {

// The platform's save-folder chooser. On this platform the token is the folder's path.
class SystemSaveFolderPicker final : public SaveFolderPicker {
public:
    // Opens a folder chooser and gives the chosen folder's path, or none when cancelled.
    using FolderDialog = std::function<QCoro::Task<std::optional<QString>>()>;

    // Without a dialog, the choosers that the screens install for the transfer picker are used.
    explicit SystemSaveFolderPicker(FolderDialog dialog = {});

    QCoro::Task<std::optional<SaveFolderChoice>> choose() const override;
    // The token when it is an absolute path to an existing folder.
    std::optional<QString> restore(const QString& token) const override;

private:
    FolderDialog dialog_;
};

} // namespace tandelo
