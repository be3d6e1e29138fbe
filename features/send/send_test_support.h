#pragma once

#include "data/transfer_picker.h"

namespace tandelo::testing {

// Answers the pickers' choosers for the user: these files, this folder (none: cancelled).
class ScriptedChooser final : public FileChooser {
public:
    QCoro::Task<QStringList> chooseFiles(std::optional<FileTypeGroup>) override
    {
        QStringList chosen = files; // g++ 12 would move from a member named in co_return
        co_return chosen;
    }
    QCoro::Task<std::optional<QString>> chooseFolder() override
    {
        std::optional<QString> chosen = folder;
        co_return chosen;
    }
    QStringList files;
    std::optional<QString> folder;
};

} // namespace tandelo::testing
