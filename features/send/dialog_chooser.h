#pragma once

#include "data/transfer_picker.h"

#include <QPointer>
#include <QWidget>

namespace tandelo {

// The pickers' choosers as the desktop's file dialogs: the portal's chooser where the desktop
// offers one, Qt's own dialog otherwise. Each dialog is opened window-modal and awaited, never
// run in a nested loop.
class DialogFileChooser final : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}
    QCoro::Task<QStringList> chooseFiles(std::optional<FileTypeGroup> types) override;
    QCoro::Task<std::optional<QString>> chooseFolder() override;

    // The name filter of a type group: "Images and videos (*.jpg *.jpeg ...)".
    static QString nameFilter(const FileTypeGroup& types);

private:
    QPointer<QWidget> parent_;
};

} // namespace tandelo
