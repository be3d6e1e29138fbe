#pragma once

#include "core/widgets/dialogs.h"
#include "data/cloud/cloud_types.h"
#include "data/nas/nas_records.h"
#include "data/sync/sync_service.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QProgressBar;
class QPushButton;

namespace tandelo {

class AppLocalizations;
class ScreenContext;
class TextLabel;

// Where a folder of `source` can be copied: a folder on this computer (not for a local source),
// then the top folder of every drive and the start folder of every server that is not the
// source's own account, SMB 2 servers left out.
QList<Choice<SyncEndpoint>> folderCopyDestinations(const AppLocalizations& texts, const SyncEndpoint& source,
                                                   const QList<NasAccount>& servers, const QList<CloudAccount>& drives);

// The name proposed for a copy of a local folder: its last non-empty component ("/" and "\"
// both separate), or "Folder" when it has none.
QString folderCopyProposedName(const QString& path);

// What the user reads when a copy has ended.
QString folderCopyMessage(const AppLocalizations& texts, const SyncHistoryEntry& entry);

// The progress of one copy: a bar of files done, the count with the rate, the file at hand, and
// Cancel. Not closed by a tap outside or the back action; its own close button only hides it.
class FolderCopyProgress final : public FormDialog {
    Q_OBJECT
public:
    FolderCopyProgress(ScreenContext& context, std::shared_ptr<SyncRun> run, QWidget* parent = nullptr);

    // Shows the run's state now; or once in the next turn of the event loop, however often the
    // run changes before it.
    void refresh();
    void requestRefresh();

    QProgressBar* bar() const { return bar_; }
    TextLabel* countLine() const { return count_; }
    TextLabel* fileLine() const { return file_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    struct Parts {
        QProgressBar* bar;
        TextLabel* count;
        TextLabel* file;
        QPushButton* cancel;
    };
    static Parts makeParts(ScreenContext& context);
    FolderCopyProgress(ScreenContext& context, std::shared_ptr<SyncRun> run, Parts parts, QWidget* parent);

    std::shared_ptr<SyncRun> run_;
    QProgressBar* bar_;
    TextLabel* count_;
    TextLabel* file_;
    QPushButton* cancel_;
    bool refreshPending_ = false;
};

struct FolderCopyOptions {
    // The caller's sync engine; a new one over the program's own services when absent.
    std::shared_ptr<SyncService> service;
    // The folder to copy; the user picks a local folder when absent.
    std::optional<SyncEndpoint> source;
    // The proposed name of the new folder.
    QString name;
    // The local folder chooser (the path, or none when cancelled); the platform's when absent.
    std::function<QCoro::Task<std::optional<QString>>()> pickFolder;
};

// Copies a folder once into a new folder that the user places and names: the destination, the
// name, the progress with Cancel, and a closing message. `screen` is the screen that starts it:
// once it is gone, no further question is asked. Never fails.
QCoro::Task<void> copyFolderFlow(ScreenContext& context, QWidget* screen, FolderCopyOptions options = {});

} // namespace tandelo
