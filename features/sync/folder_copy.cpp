/*
 * Copies one folder to a place the user chooses, from the first question to the closing message.
 * copyFolderFlow is a coroutine that settles the source, reads the accounts, offers the
 * destinations, asks for a name and then runs the copy while a FolderCopyProgress dialog shows it.
 * The flow and the dialog share one SyncRun: the copy reports through it, the dialog reads it, and
 * Cancel acts on it. The context, the screen, the dialog and its route can vanish while the flow
 * is suspended, so they are held through QPointers and checked after waiting.
 */
#include "features/sync/folder_copy.h"

#include "core/widgets/buttons.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "features/storage_common/sync_texts.h"
#include "features/sync/sync_profile_dialog.h"
#include "l10n/app_localizations.h"
#include "net/logging.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace tandelo {

namespace {

// The platform's folder dialog in the flow's window.
QCoro::Task<std::optional<QString>> chooseLocalFolder(QPointer<ScreenContext> context)
{
    auto picking = pickSyncFolder(context ? context->window() : nullptr);
    const std::optional<SyncFolderPick> picked = co_await picking;
    // An empty path counts as cancelled, so callers have just one case to handle.
    if (!picked || picked->path.isEmpty())
        co_return std::nullopt;
    co_return picked->path;
}

} // namespace

QList<Choice<SyncEndpoint>> folderCopyDestinations(const AppLocalizations& t, const SyncEndpoint& source,
                                                   const QList<NasAccount>& servers, const QList<CloudAccount>& drives)
{
    QList<Choice<SyncEndpoint>> choices;
    // The empty path is a placeholder: copyFolderFlow sees the local kind and has the user pick
    // the real folder. For a local source without accounts the list stays empty.
    if (source.kind() != SyncKind::local)
        choices.append({SyncEndpoint(SyncKind::local, QString()), QStringLiteral("folder"), t.syncLocal(),
                        t.folderCopyDevice()});
    for (const CloudAccount& drive : drives) {
        // The kind is compared along with the id, so a drive is not dropped because a server
        // happens to have the same id.
        if (source.kind() == SyncKind::cloud && source.accountId() == drive.id())
            continue;
        choices.append({SyncEndpoint(SyncKind::cloud, QString(), drive.id()), QStringLiteral("cloud"),
                        cloudProviderDisplayName(drive.provider()), drive.label()});
    }
    for (const NasAccount& server : servers) {
        if (server.protocol() == NasProtocol::smb2)
            continue;
        if (source.kind() == SyncKind::nas && source.accountId() == server.id())
            continue;
        const QString location = server.protocol() == NasProtocol::webdav ? QString() : server.root();
        // The host is added only when it tells more than the name: "Attic" on "nas.local" reads
        // "Attic (nas.local)", while a server named after its host shows it once.
        const QString label = server.name() == server.host()
            ? server.name()
            : server.name() + QStringLiteral(" (") + server.host() + QLatin1Char(')');
        choices.append({SyncEndpoint(SyncKind::nas, location, server.id()), QStringLiteral("dns"), t.syncNas(), label});
    }
    return choices;
}

QString folderCopyProposedName(const QString& path)
{
    // Works on a copy in which both separators are alike. "C:\Data\Photos\" gives "Photos", as the
    // empty part after the last separator is skipped, and "/" has no parts and gives "Folder".
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QStringLiteral("Folder") : parts.last();
}

QString folderCopyMessage(const AppLocalizations& t, const SyncHistoryEntry& entry)
{
    const QString dot = QStringLiteral(" \u00b7 ");
    if (entry.status() == u"completed")
        return t.folderCopyDone() + dot + QString::number(entry.copied()) + u' ' + t.syncCopied();
    if (entry.status() == u"cancelled")
        return t.syncCancelled();
    // Reached for every status except completed and cancelled. With 3 failed files the count comes
    // before the reason; with none the reason stands alone.
    const QString reason = syncMessage(t, entry.message());
    if (entry.failed() == 0)
        return reason;
    return t.syncFailedFiles() + QStringLiteral(": ") + QString::number(entry.failed()) + dot + reason;
}

// Progress dialog

FolderCopyProgress::Parts FolderCopyProgress::makeParts(ScreenContext& context)
{
    // Static, because it runs before the dialog exists: FormDialog takes the finished widgets in
    // its constructor. The public constructor calls it once and delegates, so the base class and
    // the members get the same pointers.
    const AppLocalizations& t = context.texts();
    Parts parts{};
    parts.bar = new QProgressBar;
    parts.bar->setTextVisible(false);
    parts.bar->setMaximumHeight(6);
    parts.bar->setAccessibleName(t.folderCopy());
    parts.count = new TextLabel(context, QString(), TextRole::bodyMedium);
    parts.count->setObjectName(QStringLiteral("folderCopyCount"));
    parts.count->setNaturalDirection(true);
    parts.file = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    parts.file->setObjectName(QStringLiteral("folderCopyFile"));
    parts.file->setNaturalDirection(true);
    parts.file->setMaxLines(1);
    parts.cancel = textButton(context, t.cancel());
    parts.cancel->setObjectName(QStringLiteral("folderCopyCancel"));
    return parts;
}

FolderCopyProgress::FolderCopyProgress(ScreenContext& context, std::shared_ptr<SyncRun> run, QWidget* parent)
    : FolderCopyProgress(context, std::move(run), makeParts(context), parent)
{
}

FolderCopyProgress::FolderCopyProgress(ScreenContext& context, std::shared_ptr<SyncRun> run, Parts parts,
                                       QWidget* parent)
    : FormDialog(context, QStringLiteral("drive_folder_upload"), context.texts().folderCopy(),
                 {parts.bar, parts.count, parts.file}, {parts.cancel}, parent),
      run_(std::move(run)), bar_(parts.bar), count_(parts.count), file_(parts.file), cancel_(parts.cancel)
{
    // The run outlives neither this dialog's button nor the copy: both hold it.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Disabled first, so that cancel is requested only once. The dialog stays open until the
        // copy has ended and the flow closes it.
        cancel_->setEnabled(false);
        run_->cancel();
    });
    // Fills the bar and the labels at once, as the run may not report a change for a while.
    refresh();
}

void FolderCopyProgress::requestRefresh()
{
    // Many changes in one turn of the event loop lead to a single repaint: the first starts the
    // timer and the rest return here.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a change that arrives during it can ask for another one.
        // The timer is bound to this dialog and does not fire after it is destroyed.
        refreshPending_ = false;
        refresh();
    });
}

void FolderCopyProgress::refresh()
{
    const SyncRun& r = *run_;
    if (r.filesTotal <= 0) {
        // A range of 0 to 0 makes the bar show a busy animation while the total is not known.
        bar_->setRange(0, 0);
    } else {
        bar_->setRange(0, r.filesTotal);
        // QProgressBar ignores values outside its range, so the value is clamped: 7 of 5 fills the
        // bar, while the count line still shows the raw "7/5".
        bar_->setValue(std::clamp(r.filesDone, 0, r.filesTotal));
    }
    count_->setText(QString::number(r.filesDone) + u'/' + QString::number(r.filesTotal) + QStringLiteral(" \u00b7 ")
                    + formatBytesPerSecond(r.bytesPerSecond()));
    file_->setText(r.currentFile);
}

// The flow

QCoro::Task<void> copyFolderFlow(ScreenContext& context, QWidget* screen, FolderCopyOptions options)
{
    QPointer<ScreenContext> ctx(&context);
    QPointer<QWidget> shown(screen);
    // Remembered at the start, because an empty QPointer later looks the same whether no screen
    // was given or the screen was destroyed. present() treats only the second as a reason to stop.
    const bool hasScreen = screen != nullptr;
    auto present = [&] { return ctx && (!hasScreen || shown); };
    if (!options.pickFolder)
        options.pickFolder = [ctx] { return chooseLocalFolder(ctx); };
    try {
        SyncEndpoint source = options.source.value_or(SyncEndpoint(SyncKind::local, QString()));
        QString name = options.name;
        // The proposed name from the options holds only for a given source; a folder picked here
        // brings its own.
        if (!options.source) {
            auto picking = options.pickFolder();
            const std::optional<QString> picked = co_await picking;
            if (!picked)
                co_return;
            source = SyncEndpoint(SyncKind::local, *picked);
            name = folderCopyProposedName(*picked);
        }
        std::shared_ptr<SyncService> service = options.service;
        if (!service)
            service = std::make_shared<SyncService>(syncSystemEnvironment());

        QList<NasAccount> servers;
        QList<CloudAccount> drives;
        try {
            const SyncEnvironment& environment = service->engine().environment();
            if (environment.cloud) {
                auto reading = environment.cloud->accounts();
                drives = co_await reading;
            }
            if (environment.nas) {
                auto reading = environment.nas->accounts();
                servers = co_await reading;
            }
        } catch (...) {
            // One failed read drops both lists, even if the drives had already arrived, and the
            // flow goes on with the destinations that need no account.
            servers.clear();
            drives.clear();
        }

        if (!present())
            co_return;
        const QList<Choice<SyncEndpoint>> choices = folderCopyDestinations(ctx->texts(), source, servers, drives);
        auto choosing = showChoiceDialog(*ctx, choices, ctx->texts().folderCopyTo());
        const std::optional<SyncEndpoint> chosen = co_await choosing;
        if (!chosen)
            co_return;
        SyncEndpoint destination = *chosen;
        // The local choice carries no path yet and is replaced by the picked folder. It is not
        // offered for a local source, so the user never meets the folder chooser twice in one
        // flow.
        if (destination.kind() == SyncKind::local) {
            auto picking = options.pickFolder();
            const std::optional<QString> picked = co_await picking;
            if (!picked)
                co_return;
            destination = SyncEndpoint(SyncKind::local, *picked);
        }

        if (!present())
            co_return;
        AskNameOptions ask;
        ask.confirm = ctx->texts().folderCopy();
        auto asking = askName(*ctx, name, ctx->texts().folderCopy(), ask);
        const std::optional<QString> answer = co_await asking;
        // The answer is tested before it is used. A name of spaces only ends the flow like a
        // cancelled question.
        if (!answer || answer->trimmed().isEmpty() || !present())
            co_return;
        const QString folderName = answer->trimmed();

        auto run = std::make_shared<SyncRun>();
        auto* dialog = new FolderCopyProgress(*ctx, run);
        QPointer<FolderCopyProgress> progress(dialog);
        // Holds the dialog weakly, so hiding it, which may destroy it, does not disturb the
        // running copy. It is set before the copy starts so that no early change is missed.
        run->onChange = [progress] {
            if (progress)
                progress->requestRefresh();
        };
        QPointer<OverlayRoute> route =
            ctx->navigator().push(dialog, FormDialog::options(ctx->texts().folderCopy(), false));
        // Taken while the route is certain to exist. It is shared, so it can still be waited for
        // after the route is gone.
        const std::shared_ptr<RouteCompletion> closed = route->completion();

        // The run is passed by reference, and the shared pointer in this coroutine keeps it alive
        // until the copy ends, even if the dialog has gone. Closing the dialog does not cancel the
        // copy.
        auto copying = service->copyFolder(source, destination, folderName, *run);
        const SyncHistoryEntry entry = co_await copying;
        run->onChange = nullptr;

        // The user may have closed the dialog already, and a route that is done must not be
        // finished again.
        if (route && !closed->done())
            route->finish();
        // Waits until the dialog has closed, so the closing message does not appear while it is
        // still open.
        co_await RouteCompletion::wait(closed);
        // Checks only the context and not the screen: the result is shown even if the user has
        // left the screen that started the copy.
        if (ctx)
            ctx->snackBars().show(folderCopyMessage(ctx->texts(), entry));
    } catch (...) {
        // A chooser or dialog that failed: its own text, as for any unexpected error.
        if (ctx)
            ctx->snackBars().show(describeError(std::current_exception()));
    }
}

} // namespace tandelo
