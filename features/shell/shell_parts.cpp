/*
 * Fills a ShellParts with callbacks, through which the shell gets its automatic runs, pages,
 * incoming offer dialog and transfer progress. Nothing is built when the table is made: each
 * callback receives the shell when it is called and makes its object from that shell's context.
 * Callbacks that may run later hold the shell through a QPointer and check it first, so a call
 * after the shell is gone does nothing or falls back to null. The backup page and the automatic
 * runs both use the one BackupController instance, and the two progress callbacks share one
 * LiveTransfers object.
 */
#include "features/shell/shell_parts.h"

#include "app/app_controller.h"
#include "core/widgets/detached.h"
#include "core/widgets/screen_context.h"
#include "data/backup/backup_controller.h"
#include "data/transfer_picker.h"
#include "features/clouds/clouds_page.h"
#include "features/devices/devices_page.h"
#include "features/history/history_page.h"
#include "features/home/home_page.h"
#include "features/nas/nas_page.h"
#include "features/receive/receive_page.h"
#include "features/send/dialog_chooser.h"
#include "features/send/send_page.h"
#include "features/settings/backup_page.h"
#include "features/settings/settings_page.h"
#include "features/shell/auto_runs.h"
#include "features/sync/folder_copy.h"
#include "features/sync/sync_page.h"
#include "features/transfer/live_transfers.h"
#include "features/transfer/offer_dialog.h"

#include <QPointer>

#include <memory>

namespace tandelo {

namespace {

// The shell's progress dialogs: one LiveTransfers per shell, made when the shell first asks.
LiveTransfers& progressDialogs(AppShell& shell)
{
    // The object name is the key of this lookup, and only direct children count. The name set
    // below must therefore stay the same word, or each call would make a further LiveTransfers.
    auto* live = shell.findChild<LiveTransfers*>(QStringLiteral("shellProgress"), Qt::FindDirectChildrenOnly);
    if (!live) {
        QPointer<AppShell> guard(&shell);
        live = new LiveTransfers(
            shell.context(),
            [guard] {
                if (guard)
                    guard->go(AppDestination::history);
            },
            std::nullopt, LiveTransfersMode::progressOnly, &shell);
        live->setObjectName(QStringLiteral("shellProgress"));
    }
    return *live;
}

} // namespace

ShellParts defaultShellParts()
{
    ShellParts parts;
    parts.autoRuns = [](AppShell& shell) {
        QPointer<AppShell> guard(&shell);
        // Each call makes a new SyncService and asks for the discovery service only then, not when
        // the shell is set up. With the shell already gone, the environment is built with a null
        // discovery service.
        auto makeSync = [guard] {
            return std::make_shared<SyncService>(
                syncSystemEnvironment(guard ? guard->context().controller().discoveryService() : nullptr));
        };
        return std::make_unique<AutoRuns>(autoRunsRound(makeSync, BackupController::instance()), nullptr);
    };
    parts.page = [](AppDestination destination, AppShell& shell) -> QWidget* {
        QPointer<AppShell> guard(&shell);
        // Copied into the pages that can send the user elsewhere. It captures the guard by value,
        // so it stays valid after this callback has returned.
        auto navigate = [guard](AppDestination to) {
            if (guard)
                guard->go(to);
        };
        switch (destination) {
        case AppDestination::home: {
            HomePageOptions options;
            options.navigate = navigate;
            return new HomePage(shell.context(), std::move(options));
        }
        case AppDestination::receive:
            return new ReceivePage(shell.context(), navigate);
        case AppDestination::history:
            return new HistoryPage(shell.context());
        case AppDestination::devices:
            return new DevicesPage(shell.context());
        case AppDestination::clouds: {
            CloudsPageOptions options;
            options.navigate = navigate;
            return new CloudsPage(shell.context(), std::move(options));
        }
        case AppDestination::servers:
            return new NasPage(shell.context());
        case AppDestination::sync: {
            SyncPageOptions options;
            // The address is taken here because the callback below runs long after this function
            // has returned, when the reference to the shell parameter can no longer be captured.
            ScreenContext* context = &shell.context();
            // The source stays unset, so the flow starts by asking for a local folder. Passing on
            // the page's own service keeps the flow from making a second one.
            options.copyFolder = [context](QWidget* screen, std::shared_ptr<SyncService> service) {
                FolderCopyOptions copy;
                copy.service = std::move(service);
                // The flow is a coroutine and this callback returns nothing, so the task is
                // started detached; the screen goes along so that the flow can stop asking once it
                // is gone.
                runDetached(copyFolderFlow(*context, screen, std::move(copy)));
            };
            return new SyncPage(shell.context(), std::move(options));
        }
        case AppDestination::settings: {
            SettingsPageOptions options;
            options.backupPage = [](ScreenContext& context) -> QWidget* {
                return new BackupPage(context, BackupController::instance());
            };
            return new SettingsPage(shell.context(), std::move(options));
        }
        case AppDestination::send:
            // The chooser is set through a static function, not given to the page, so it must be
            // in place before the page exists. Opening the page again replaces it with a new one
            // for this shell.
            TransferPicker::setChooser(std::make_shared<DialogFileChooser>(&shell));
            return new SendPage(shell.context(), &shell.shareInbox());
        default:
            return nullptr;
        }
    };
    parts.offerDialog = [](AppShell& shell, const TransferSession& session) -> QWidget* {
        return new OfferDialog(shell.context(), session);
    };
    parts.offerRoute = [](AppShell& shell) { return OfferDialog::options(shell.context()); };
    parts.seedProgress = [](AppShell& shell, const QList<TransferSession>& sessions) {
        progressDialogs(shell).seed(sessions);
    };
    // Reaches the same object as seedProgress, whichever of the two is called first, since both go
    // through the lookup by name.
    parts.checkProgress = [](AppShell& shell, const QList<TransferSession>& sessions, std::function<void()> openHistory) {
        progressDialogs(shell).check(sessions, std::move(openHistory));
    };
    return parts;
}

} // namespace tandelo
