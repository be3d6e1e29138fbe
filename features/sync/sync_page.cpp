/*
 * Shows the sync profiles and their recent history, and lets the user run, edit and remove
 * profiles or send the clipboard text to a device. The work is done in coroutines, which change
 * the page's state, such as profiles_, error_ or run_, and then ask redraw_ for a drawing; sync()
 * alone carries that state to the widgets. build() makes the lasting parts once, while cards are
 * deleted and made again when what they show has changed. Since a wait can outlast the page, the
 * coroutines test a QPointer to it before they touch it again. One run at a time is allowed, and
 * run_ is both the lock for that and the source of the progress shown.
 */
#include "features/sync/sync_page.h"

#include "app/app_controller.h"
#include "core/theme/material_icons.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/transfer_tile.h"
#include "data/cloud/cloud_service.h"
#include "data/nas/nas_service.h"
#include "data/transfer_picker.h"
#include "features/devices/favorites_dialog.h"
#include "features/storage_common/sync_texts.h"
#include "features/sync/sync_profile_dialog.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"
#include "protocol/exceptions.h"
#include "protocol/session.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace tandelo {

namespace {

// A limit on the cards only: history_ keeps the full list, and its first 20 entries are drawn in
// the order the repository gave them.
constexpr int kHistoryShown = 20;

// The profile's whole JSON as one string. sync() compares these keys to decide whether the cards
// are out of date, so a change to anything toJson() writes leads to a redraw, not only a new or
// missing id.
QString profileKey(const SyncProfile& p)
{
    return QString::fromUtf8(dumpCompact(p.toJson(), QStringLiteral("profile")));
}

// The range is in thousandths, the scale that setFraction() works in.
QProgressBar* thinBar(int height)
{
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setMaximumHeight(height);
    bar->setRange(0, 1000);
    return bar;
}

// Scales to thousandths rather than handing the counts to the bar, because QProgressBar takes int
// and byte counts can be larger: 3,000,000,000 of 4,000,000,000 bytes becomes 750.
void setFraction(QProgressBar* bar, qint64 done, qint64 total)
{
    // With nothing known to divide by, the range 0 to 0 makes Qt draw a busy bar. This also keeps
    // the division below away from zero.
    if (total < 1) {
        bar->setRange(0, 0);
        return;
    }
    // Needed on each call, since an earlier call with an unknown total may have left the range at
    // 0 to 0.
    bar->setRange(0, 1000);
    // The clamp covers counts that pass their total: 5 of 4 gives 1.25, which is cut to 1 and
    // shown as 1000. 1 of 3 gives 333, as the cast drops the rest.
    bar->setValue(int(std::clamp(double(done) / double(total), 0.0, 1.0) * 1000));
}

// Shows the body in a dialog with two buttons and waits for the answer. Both buttons finish the
// dialog's route with a bool inside std::any, the type that open<bool>() is asked for. The context
// is held by reference over the wait, so it has to outlive the dialog.
QCoro::Task<bool> askYesNo(ScreenContext& context, QString title, QWidget* body, QString yes, QString icon)
{
    const AppLocalizations& t = context.texts();
    auto* no = textButton(context, t.cancel());
    auto* ok = filledButton(context, yes);
    ok->setObjectName(QStringLiteral("syncConfirm"));
    auto* dialog = new FormDialog(context, icon, title, {body}, {no, ok});
    QObject::connect(no, &QPushButton::clicked, dialog, [dialog] {
        // The route is looked up at the click, because the dialog is handed to the navigator only
        // after these connections are made.
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(false));
    });
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] {
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(true));
    });
    auto pending = context.navigator().open<bool>(dialog, FormDialog::options(title));
    const std::optional<bool> answer = co_await pending;
    // A dialog that closes without an answer counts as a no, so nothing is removed or sent by
    // dismissing it.
    co_return answer.value_or(false);
}

} // namespace

// Ties the life of a temporary folder to a transfer. The path is captured by value, since the
// clean-up runs long after the caller has returned. The test for an empty path matters because
// QDir takes an empty path as the current directory.
void deleteFolderWhenTransferEnds(TransferEngine& engine, const QString& transferId, const QString& folder)
{
    cleanUpWhenTransferEnds(engine, transferId, [folder] {
        if (!folder.isEmpty() && QFileInfo::exists(folder))
            QDir(folder).removeRecursively();
    });
}

// Gives every question and account loader that the options leave unset a default, then builds,
// draws and loads, in that order. build() reads options_, and sync() needs the widgets that
// build() makes. The first sync() comes before load(), so the page has a consistent look while the
// data is still being read.
SyncPage::SyncPage(ScreenContext& context, SyncPageOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(std::move(options)), redraw_(this, [this] { sync(); })
{
    service_ = options_.service;
    if (!service_)
        service_ = std::make_shared<SyncService>(syncSystemEnvironment(context_.controller().discoveryService()));
    SyncPageQuestions& q = options_.questions;
    // The defaults capture the context and not the page, so a coroutine that holds a copy of them
    // can still use them after the page is gone.
    ScreenContext* c = &context_;
    if (!q.profile)
        q.profile = [c](std::optional<SyncProfile> p, QList<NasAccount> nas, QList<CloudAccount> cloud) {
            return showSyncProfileDialog(*c, std::move(p), std::move(nas), std::move(cloud));
        };
    if (!q.confirmRemove)
        q.confirmRemove = [c](SyncProfile p) {
            auto* text = new TextLabel(*c, c->texts().syncRemoveConfirm(), TextRole::bodyMedium);
            return askYesNo(*c, p.name(), text, c->texts().nasRemove(), QStringLiteral("delete"));
        };
    if (!q.confirmShare)
        q.confirmShare = [c](QString text) {
            auto* box = new QPlainTextEdit(text);
            box->setReadOnly(true);
            box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            box->setAccessibleName(c->texts().sendMessage());
            box->setMinimumHeight(120);
            box->setMaximumHeight(260);
            return askYesNo(*c, c->texts().sendMessage(), box, c->texts().cloudSendToDevice(), QStringLiteral("content_paste"));
        };
    if (!q.device)
        q.device = [c] { return showDevicePicker(*c); };
    if (!q.clipboardText)
        q.clipboardText = []() -> std::optional<QString> {
            const QString text = QGuiApplication::clipboard()->text();
            // A null string means that the clipboard holds no text. An empty but non-null one is
            // passed on, and shareClipboard() treats both alike.
            if (text.isNull())
                return std::nullopt;
            return text;
        };
    if (!options_.nasAccounts)
        options_.nasAccounts = []() -> QCoro::Task<QList<NasAccount>> {
            // Held in the coroutine's own frame, so that the service lives until its accounts have
            // been read.
            auto nas = std::make_shared<NasService>();
            auto loading = nas->accounts();
            co_return co_await loading;
        };
    if (!options_.cloudAccounts)
        options_.cloudAccounts = []() -> QCoro::Task<QList<CloudAccount>> {
            auto cloud = std::make_shared<CloudService>();
            auto loading = cloud->accounts();
            co_return co_await loading;
        };
    build();
    sync();
    runDetached(load());
}

// The runProfile() coroutine has its own hold on the run and can outlive the page, so the run is
// told to stop here. The callback goes first: the QPointer inside it is not yet null while this
// body runs, and a change reported from cancel() would otherwise ask a page under destruction to
// redraw.
SyncPage::~SyncPage()
{
    if (run_) {
        run_->onChange = nullptr;
        run_->cancel();
    }
}

// Called once, from the constructor. It makes the parts that stay for the life of the page, in
// their order from top to bottom, and leaves to sync() what depends on state: which parts are
// visible, which buttons are enabled and which cards exist.
void SyncPage::build()
{
    const AppLocalizations& t = context_.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(context_, t.navSync());
    outer->addWidget(frame_);

    auto* controls = new FlowBox({}, 8, 8);
    new_ = filledButton(context_, t.syncNew(), QStringLiteral("add"));
    new_->setObjectName(QStringLiteral("syncNew"));
    controls->flow()->addWidget(new_);
    connect(new_, &QPushButton::clicked, this, [this] { runDetached(edit(std::nullopt)); });
    // Without a folder copy there is no button at all, which is why sync() tests copy_ before
    // using it.
    if (options_.copyFolder) {
        copy_ = outlinedButton(context_, t.folderCopy(), QStringLiteral("drive_folder_upload"));
        copy_->setObjectName(QStringLiteral("syncFolderCopy"));
        controls->flow()->addWidget(copy_);
        connect(copy_, &QPushButton::clicked, this, [this] { options_.copyFolder(this, service_); });
    }
    clipboard_ = outlinedButton(context_, t.syncClipboard(), QStringLiteral("content_paste"));
    clipboard_->setObjectName(QStringLiteral("syncClipboard"));
    controls->flow()->addWidget(clipboard_);
    connect(clipboard_, &QPushButton::clicked, this, [this] { runDetached(shareClipboard()); });
    refresh_ = iconButton(context_, QStringLiteral("refresh"), t.cloudRefresh(), colors::primary);
    refresh_->setObjectName(QStringLiteral("syncRefresh"));
    controls->flow()->addWidget(refresh_);
    connect(refresh_, &QToolButton::clicked, this, [this] { runDetached(load()); });
    frame_->addPart(controls);

    auto* noteHost = new QWidget;
    auto* noteBox = new QVBoxLayout(noteHost);
    noteBox->setContentsMargins(0, 4, 0, 8);
    noteBox->addWidget(new TextLabel(context_, t.syncAutoNote(), TextRole::bodySmall, -1, colors::onSurfaceVariant));
    frame_->addPart(noteHost);

    errorCard_ = statusCard(context_, QStringLiteral("error"), colors::error, &errorLabel_);
    errorLabel_->setObjectName(QStringLiteral("syncError"));
    frame_->addPart(errorCard_);
    noticeCard_ = statusCard(context_, QStringLiteral("check_circle"),
                             [](const AppTheme&) { return QColor(0x2e, 0x9d, 0x5a); }, &noticeLabel_);
    noticeLabel_->setObjectName(QStringLiteral("syncNotice"));
    frame_->addPart(noticeCard_);

    loadingBar_ = new QProgressBar;
    // The range 0 to 0 makes this a busy bar; sync() only shows or hides it.
    loadingBar_->setRange(0, 0);
    loadingBar_->setTextVisible(false);
    loadingBar_->setMaximumHeight(4);
    frame_->addPart(loadingBar_);

    EmptyState::Options emptyOptions;
    emptyOptions.body = t.syncEmptyHint();
    empty_ = new EmptyState(context_, QStringLiteral("sync"), t.syncEmpty(), emptyOptions);
    frame_->addPart(empty_);

    auto* profiles = new QWidget;
    profileRows_ = new QVBoxLayout(profiles);
    profileRows_->setContentsMargins(0, 4, 0, 0);
    profileRows_->setSpacing(8);
    frame_->addPart(profiles);

    // The heading and the rows share one widget, so that sync() can hide both together when there
    // is no history.
    historySection_ = new QWidget;
    auto* history = new QVBoxLayout(historySection_);
    history->setContentsMargins(0, 8, 0, 0);
    history->setSpacing(8);
    history->addWidget(new SectionHeader(context_, t.syncRecent()));
    historyRows_ = new QVBoxLayout;
    historyRows_->setSpacing(8);
    history->addLayout(historyRows_);
    frame_->addPart(historySection_);
}

// Reads profiles and history into locals and stores them only when both have arrived, so a failure
// in the second read leaves the old pair on screen instead of a mix. error_ is not cleared here:
// runProfile() ends with a load, and the message it has just set must stay visible.
QCoro::Task<void> SyncPage::load()
{
    QPointer<SyncPage> self(this);
    // The coroutine's own hold on the service keeps the repository alive if the page goes during a
    // read.
    std::shared_ptr<SyncService> service = service_;
    try {
        auto reading = service->repository().profiles();
        QList<SyncProfile> profiles = co_await reading;
        auto readingHistory = service->repository().history();
        QList<SyncHistoryEntry> history = co_await readingHistory;
        if (!self)
            co_return;
        profiles_ = std::move(profiles);
        history_ = std::move(history);
    } catch (...) {
        if (!self)
            co_return;
        error_ = syncErrorText(std::current_exception());
    }
    // Reached after success and failure alike, so the busy bar does not stay on after an error.
    loading_ = false;
    redraw_.request();
}

// Runs one profile from start to end and turns the outcome into error_ or notice_. The profile is
// taken by value because the card that offered it is deleted while the run goes on. A call during
// another run returns at once and changes nothing.
QCoro::Task<void> SyncPage::runProfile(SyncProfile profile)
{
    if (run_)
        co_return;
    QPointer<SyncPage> self(this);
    std::shared_ptr<SyncService> service = service_;
    // service->run() gets this object by reference, so the local pointer has to hold it until the
    // run has ended, even if the page and its run_ are gone by then.
    auto run = std::make_shared<SyncRun>();
    // Progress only asks for a redraw; the numbers are read from the run later, in
    // updateProgress().
    run->onChange = [self] {
        if (self)
            self->redraw_.request();
    };
    // Set before the first wait, so that a second click already finds run_ taken.
    run_ = run;
    runningId_ = profile.id();
    // Messages of an earlier action go, so that what shows afterwards belongs to this run.
    error_.reset();
    notice_.reset();
    // Drawn on the next turn: the card whose button started the run is replaced.
    redraw_.request();
    try {
        auto running = service->run(profile, *run, options_.runOptions);
        const SyncHistoryEntry entry = co_await running;
        if (self) {
            const AppLocalizations& t = context_.texts();
            // A failure can arrive in two ways: as an entry with this status, or as an exception
            // caught below. Both end in error_; other statuses become a notice.
            if (entry.status() == u"failed") {
                error_ = syncMessage(t, entry.message());
            } else {
                // For the profile "Pictures" with 12 files copied this gives "Pictures: ", the
                // status label, " · 12 " and the word for copied. The entry's message follows
                // after another dot if it has one.
                QString text = profile.name() + QStringLiteral(": ") + syncStatusLabel(t, entry.status())
                    + QStringLiteral(" \u00b7 ") + QString::number(entry.copied()) + u' ' + t.syncCopied();
                const QString message = syncMessage(t, entry.message());
                if (!message.isEmpty())
                    text += QStringLiteral(" \u00b7 ") + message;
                notice_ = text;
            }
        }
    } catch (...) {
        if (self)
            error_ = syncMessage(context_.texts(), syncFailureCode(std::current_exception()));
    }
    // Done on both paths, after an exception too, so that a late change cannot ask for another
    // redraw on behalf of a finished run.
    run->onChange = nullptr;
    if (!self)
        co_return;
    // Cleared together and before the reload, so that the next drawing puts the Run buttons back
    // without waiting for the repository.
    run_.reset();
    runningId_.reset();
    redraw_.request();
    co_await load();
}

// Serves new and existing profiles: nullopt opens an empty question, a profile opens it for
// editing, and both results go through saveProfile(). Accounts are read afresh each time, so the
// choice reflects those that exist now. A failure at any step, a failed account read included,
// becomes error_.
QCoro::Task<void> SyncPage::edit(std::optional<SyncProfile> profile)
{
    QPointer<SyncPage> self(this);
    std::shared_ptr<SyncService> service = service_;
    // A copy, so that the callable asked below still exists if the page and its options go while
    // the dialog is open.
    SyncPageQuestions questions = options_.questions;
    try {
        auto nasLoading = options_.nasAccounts();
        QList<NasAccount> nas = co_await nasLoading;
        // Accounts with the smb2 protocol are taken out before the dialog gets the list.
        nas.removeIf([](const NasAccount& a) { return a.protocol() == NasProtocol::smb2; });
        if (!self)
            co_return;
        auto cloudLoading = options_.cloudAccounts();
        const QList<CloudAccount> cloud = co_await cloudLoading;
        if (!self)
            co_return;
        auto asking = questions.profile(profile, nas, cloud);
        const std::optional<SyncProfile> saved = co_await asking;
        // No profile means that the dialog was left without saving: nothing is written and no
        // message is shown.
        if (!self || !saved)
            co_return;
        auto saving = service->repository().saveProfile(*saved);
        co_await saving;
        if (!self)
            co_return;
        co_await load();
    } catch (...) {
        if (self) {
            error_ = syncErrorText(std::current_exception());
            redraw_.request();
        }
    }
}

// Asks first, then deletes by id and reloads, which takes the card away. A no, or a page that
// closed during the question, leaves the repository untouched.
QCoro::Task<void> SyncPage::remove(SyncProfile profile)
{
    QPointer<SyncPage> self(this);
    std::shared_ptr<SyncService> service = service_;
    try {
        auto asking = options_.questions.confirmRemove(profile);
        const bool yes = co_await asking;
        if (!self || !yes)
            co_return;
        auto removing = service->repository().removeProfile(profile.id());
        co_await removing;
        if (!self)
            co_return;
        co_await load();
    } catch (...) {
        if (self) {
            error_ = syncErrorText(std::current_exception());
            redraw_.request();
        }
    }
}

// Checks the engine, reads the clipboard, asks for consent and a device, writes the text to a
// message file and sends that file. From createMessage() on, the file's folder belongs to this
// method, so each later way out has to delete the folder or hand it to
// deleteFolderWhenTransferEnds(). A new early return below that point must do the same.
QCoro::Task<void> SyncPage::shareClipboard()
{
    QPointer<SyncPage> self(this);
    const AppLocalizations& t = context_.texts();
    TransferEngine& engine = context_.controller().transfers();
    // sendItems() is called through FileTransferEngine. Another kind of engine, or the unavailable
    // one, ends here with a message, before the clipboard is read.
    auto* working = dynamic_cast<FileTransferEngine*>(&engine);
    if (!working || dynamic_cast<UnavailableTransferEngine*>(&engine)) {
        error_ = t.cloudLocalUnavailable();
        redraw_.request();
        co_return;
    }
    // The engine may be destroyed while a dialog is open. "working" points to the same object, so
    // it may be used only after this guard has been tested.
    QPointer<TransferEngine> engineGuard(&engine);
    SyncPageQuestions questions = options_.questions;
    try {
        const std::optional<QString> text = questions.clipboardText();
        // Text made only of blanks, such as two spaces and a line break, counts as empty. The
        // trimming is for this test only; the text is sent as it was copied.
        if (!text || text->trimmed().isEmpty()) {
            error_ = t.pasteEmpty();
            redraw_.request();
            co_return;
        }
        auto confirming = questions.confirmShare(*text);
        const bool yes = co_await confirming;
        if (!self || !yes)
            co_return;
        auto picking = questions.device();
        const std::optional<DiscoveredPeer> peer = co_await picking;
        // The last point where a closed page stops the sending. After it only the engine matters,
        // and the page is tested again just to show the result.
        if (!self || !peer || !engineGuard)
            co_return;
        auto writing = TransferPicker::createMessage(*text);
        const TransferSelection selection = co_await writing;
        // Taken from the first file, so the selection must not be empty. All the clean-up below
        // relies on this path.
        const QString folder = QFileInfo(selection.files().first().path()).absolutePath();
        // Nothing can be sent without the engine, and no transfer will end to trigger the
        // clean-up, so the folder goes at once.
        if (!engineGuard) {
            QDir(folder).removeRecursively();
            co_return;
        }
        // Declared outside the inner try because the session's id is needed after it; the optional
        // lets it start without a value.
        std::optional<TransferSession> session;
        try {
            auto sending = working->sendItems(*peer, selection.files(), {});
            session.emplace(co_await sending);
        } catch (...) {
            // The send failed, so there is no transfer to wait for. The folder is removed here if
            // the message file is still there, and the exception goes on to the outer handler,
            // which shows it.
            if (QFileInfo::exists(selection.files().first().path()))
                QDir(folder).removeRecursively();
            throw;
        }
        // The folder has to stay while the transfer may still read from it. If the engine vanished
        // during the wait, there is no end to listen for and the folder is removed now.
        if (engineGuard)
            deleteFolderWhenTransferEnds(*engineGuard, session->id(), folder);
        else
            QDir(folder).removeRecursively();
        if (self) {
            notice_ = context_.texts().transferQueued();
            redraw_.request();
        }
    } catch (...) {
        if (self) {
            error_ = syncErrorText(std::current_exception());
            redraw_.request();
        }
    }
}

// Backups are recognised by the prefix of their id before the profiles are searched. An entry
// whose profile is no longer in the list falls back to the bare id, so the title still says
// something.
QString SyncPage::historyTitle(const SyncHistoryEntry& entry) const
{
    if (entry.profileId().startsWith(QStringLiteral("auto-backup-")))
        return context_.texts().backupTitle();
    for (const SyncProfile& p : profiles_)
        if (p.id() == entry.profileId())
            return p.name();
    return entry.profileId();
}

// Builds a card from scratch in one of two forms: with a progress block for the running profile,
// or with a Run button for the others. The running form stores its bars, lines and pause button in
// members for updateProgress(), so no more than one card may take that form at a time. The new
// card has no parent yet; rebuildProfiles() puts it into the layout.
QWidget* SyncPage::profileCard(const SyncProfile& profile)
{
    const AppLocalizations& t = context_.texts();
    auto* card = new SoftCard(context_, QMargins(16, 12, 8, 12));
    card->setObjectName(QStringLiteral("syncProfileCard"));
    card->setAccessibleName(profile.name());
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    const bool photos = profile.source().kind() == SyncKind::photos;
    row->addWidget(new IconBadge(photos ? QStringLiteral("photo_library") : QStringLiteral("sync"),
                                 context_.theme().colors().primary, 40),
                   0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new TextLabel(context_, profile.name(), TextRole::titleSmall);
    name->setNaturalDirection(true);
    name->setMaxLines(2);
    texts->addWidget(name);
    // The arrow points from the source to the target in the reading direction.
    QString subtitle = syncKindLabel(t, profile.source().kind())
        + (isRightToLeft() ? QStringLiteral(" \u2190 ") : QStringLiteral(" \u2192 ")) + syncKindLabel(t, profile.target().kind());
    // A two-way profile keeps the arrow between source and target and gets the double arrow after
    // them.
    if (profile.twoWay())
        subtitle += QStringLiteral(" \u2194");
    texts->addWidget(new TextLabel(context_, subtitle, TextRole::bodySmall, -1, colors::onSurfaceVariant));

    const bool running = run_ && runningId_ == profile.id();
    // The progress block spans the card below its head, so that its buttons have room.
    QVBoxLayout* block = nullptr;
    if (running) {
        block = new QVBoxLayout;
        block->setContentsMargins(0, 10, 8, 0);
        block->setSpacing(4);
        filesBar_ = thinBar(6);
        filesBar_->setObjectName(QStringLiteral("syncFilesBar"));
        filesLine_ = new TextLabel(context_, {}, TextRole::bodySmall, -1, colors::onSurfaceVariant);
        filesLine_->setObjectName(QStringLiteral("syncFilesLine"));
        filesLine_->setMaxLines(1);
        bytesBar_ = thinBar(4);
        bytesBar_->setObjectName(QStringLiteral("syncBytesBar"));
        bytesLine_ = new TextLabel(context_, {}, TextRole::bodySmall, -1, colors::onSurfaceVariant);
        bytesLine_->setLeftToRightText();
        block->addWidget(filesBar_);
        block->addWidget(filesLine_);
        block->addWidget(bytesBar_);
        block->addWidget(bytesLine_);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        pause_ = outlinedButton(context_, t.syncPause(), QStringLiteral("pause"));
        pause_->setObjectName(QStringLiteral("syncPause"));
        QPushButton* cancel = textButton(context_, t.cancel(), QStringLiteral("close"));
        cancel->setObjectName(QStringLiteral("syncCancel"));
        // A weak pointer, so that the buttons do not keep a finished run alive. A click after the
        // run has gone does nothing.
        std::weak_ptr<SyncRun> weak = run_;
        connect(pause_, &QPushButton::clicked, this, [weak] {
            if (auto run = weak.lock())
                run->togglePause();
        });
        connect(cancel, &QPushButton::clicked, this, [weak] {
            if (auto run = weak.lock())
                run->cancel();
        });
        buttons->addWidget(pause_);
        buttons->addWidget(cancel);
        buttons->addStretch(1);
        block->addLayout(buttons);
    } else {
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, 6, 0, 0);
        QPushButton* runButton = tonalButton(context_, t.syncRun(), QStringLiteral("play_arrow"));
        runButton->setObjectName(QStringLiteral("syncRun"));
        runButton->setAccessibleName(t.syncRun() + QStringLiteral(": ") + profile.name());
        // Off on every card while any run is active, which is why sync() rebuilds the cards when a
        // run starts or ends.
        runButton->setEnabled(!run_);
        // The profile is captured by value, because load() replaces profiles_ while the card is
        // still on screen.
        connect(runButton, &QPushButton::clicked, this, [this, profile] { runDetached(runProfile(profile)); });
        buttons->addWidget(runButton);
        buttons->addStretch(1);
        texts->addLayout(buttons);
    }
    // The name and its subtitle stay together when the menu button makes the row taller.
    texts->addStretch(1);
    row->addLayout(texts, 1);
    QToolButton* menu = iconButton(context_, QStringLiteral("more_vert"), t.nasEdit());
    menu->setObjectName(QStringLiteral("syncProfileMenu"));
    menu->setAccessibleName(profile.name() + QStringLiteral(" \u2026"));
    connect(menu, &QToolButton::clicked, this, [this, profile, menu] { profileMenu(profile, menu); });
    row->addWidget(menu, 0, Qt::AlignTop);
    card->body()->addLayout(row);
    if (block)
        card->body()->addLayout(block);
    return card;
}

// Offers edit and delete for one profile and passes the choice to edit() or remove(). A menu
// closed without a choice ends quietly.
void SyncPage::profileMenu(const SyncProfile& profile, QWidget* anchor)
{
    const AppLocalizations& t = context_.texts();
    QList<QAction*> actions{menuAction(context_, QStringLiteral("edit"), QStringLiteral("edit"), t.nasEdit(), anchor),
                            menuAction(context_, QStringLiteral("delete"), QStringLiteral("delete"), t.nasRemove(), anchor)};
    QPointer<SyncPage> self(this);
    // The lambda captures nothing and takes all it needs as parameters. Captures would live in the
    // temporary lambda object, which is gone after this statement, while parameters are copied
    // into the coroutine's frame and survive the wait for the menu.
    runDetached([](QPointer<SyncPage> self, ScreenContext* c, QWidget* anchor, QList<QAction*> actions,
                   SyncProfile profile) -> QCoro::Task<void> {
        auto showing = showMenu(*c, anchor, actions);
        const std::optional<QVariant> choice = co_await showing;
        if (!self || !choice)
            co_return;
        if (choice->toString() == u"edit")
            co_await self->edit(profile);
        else if (choice->toString() == u"delete")
            co_await self->remove(profile);
    }(self, &context_, anchor, actions, profile));
}

QWidget* SyncPage::historyCard(const SyncHistoryEntry& entry)
{
    auto* card = new SoftCard(context_, QMargins(16, 12, 16, 12));
    card->setObjectName(QStringLiteral("syncHistoryCard"));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Icon and tint follow the same three cases and must change together: completed, failed, and a
    // neutral look for any other status.
    const QString icon = entry.status() == u"completed" ? QStringLiteral("check_circle")
        : entry.status() == u"failed"                   ? QStringLiteral("error")
                                                        : QStringLiteral("info");
    const QColor tint = entry.status() == u"completed" ? QColor(0x2e, 0x9d, 0x5a)
        : entry.status() == u"failed"                  ? context_.theme().colors().error
                                                       : context_.theme().colors().primary;
    row->addWidget(new IconBadge(icon, tint, 36), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString title = historyTitle(entry);
    auto* name = new TextLabel(context_, title, TextRole::titleSmall);
    name->setNaturalDirection(true);
    name->setMaxLines(1);
    texts->addWidget(name);
    // The summary, and the message of the entry's code on a line of its own.
    const QString line = syncHistoryLine(context_.texts(), entry);
    // Each line of the summary gets a label of its own; a summary without a line break gives just
    // one.
    for (const QString& part : line.split(u'\n'))
        texts->addWidget(new TextLabel(context_, part, TextRole::bodySmall, -1, colors::onSurfaceVariant));
    row->addLayout(texts, 1);
    // Day and month without leading zeros or year: 29 December reads "29.12" and 5 March reads
    // "5.3".
    const QDate day = entry.startedAt().date();
    auto* date = new TextLabel(context_, QString::number(day.day()) + u'.' + QString::number(day.month()),
                               TextRole::labelMedium, -1, colors::onSurfaceVariant);
    date->setObjectName(QStringLiteral("syncHistoryDate"));
    date->setLeftToRightText();
    row->addWidget(date, 0, Qt::AlignTop);
    card->body()->addLayout(row);
    // replace() changes the string it is called on, so it works on a copy. A screen reader hears
    // the lines joined with commas.
    card->setAccessibleName(title + QStringLiteral(", ") + QString(line).replace(u'\n', QStringLiteral(", ")));
    return card;
}

// Deletes all profile cards and makes them anew from profiles_. The deletion is immediate, so this
// must not be reached straight from a click on a card's own button; the actions go through redraw_
// for that reason.
void SyncPage::rebuildProfiles()
{
    // These point into the running card, which is about to be deleted. profileCard() sets them
    // again if a running card is built; otherwise the null filesBar_ tells updateProgress() to
    // stop.
    filesBar_ = nullptr;
    filesLine_ = nullptr;
    bytesBar_ = nullptr;
    bytesLine_ = nullptr;
    pause_ = nullptr;
    // The exchange empties the member list first, so it holds no pointer to a deleted card.
    // Deleting a widget also takes it out of its layout.
    for (QWidget* card : std::exchange(profileCards_, {}))
        delete card;
    for (const SyncProfile& profile : profiles_) {
        QWidget* card = profileCard(profile);
        profileRows_->addWidget(card);
        profileCards_.append(card);
    }
}

void SyncPage::rebuildHistory()
{
    for (QWidget* card : std::exchange(historyCards_, {}))
        delete card;
    // With fewer than 20 entries, mid() returns all of them.
    for (const SyncHistoryEntry& entry : history_.mid(0, kHistoryShown)) {
        QWidget* card = historyCard(entry);
        historyRows_->addWidget(card);
        historyCards_.append(card);
    }
}

// Writes the run's numbers into the existing widgets, so that the card and its buttons are not
// rebuilt at each step of progress. Does nothing without a run, or when no card was built for it,
// as when its profile is no longer in the list.
void SyncPage::updateProgress()
{
    if (!run_ || !filesBar_)
        return;
    const AppLocalizations& t = context_.texts();
    const SyncRun& run = *run_;
    // 3 of 12 files puts the bar at 250 of 1000.
    setFraction(filesBar_, run.filesDone, run.filesTotal);
    // The count and the rate read left to right in every language; the file keeps its own direction.
    QString line = leftToRightIsolate(QString::number(run.filesDone) + u'/' + QString::number(run.filesTotal))
        + QStringLiteral(" \u00b7 ") + leftToRightIsolate(formatBytesPerSecond(run.bytesPerSecond()));
    // Only the last part of the path is shown: "a/b/c.jpg" gives "c.jpg", and a name without a
    // slash stays whole.
    const QString file = run.currentFile.section(u'/', -1);
    if (!file.isEmpty())
        line += QStringLiteral(" \u00b7 ") + peerDisplayText(file);
    filesLine_->setText(line);
    // A file of unknown or zero size hides the byte bar and its line, so this bar does not go into
    // the busy state of setFraction().
    const bool bytes = run.fileBytesTotal > 0;
    bytesBar_->setVisible(bytes);
    bytesLine_->setVisible(bytes);
    if (bytes) {
        setFraction(bytesBar_, run.fileBytesDone, run.fileBytesTotal);
        bytesLine_->setText(QString::number(run.fileBytesDone) + QStringLiteral(" / ") + QString::number(run.fileBytesTotal)
                            + u' ' + t.nasBytes());
    }
    // Text and icon are read from the run each time and not switched in the click, so the button
    // shows the state the run is really in.
    pause_->setText(run.paused ? t.syncResume() : t.syncPause());
    setThemedIcon(context_, pause_, run.paused ? QStringLiteral("play_arrow") : QStringLiteral("pause"), colors::primary);
}

// Brings the widgets in line with the state and may be called at any time after build(). The built
// members remember what the cards were last made from, and a difference from them triggers a
// rebuild. A plain progress step finds none and changes only the numbers. updateProgress() has to
// come last, since it fills the bars that a rebuild has just made.
void SyncPage::sync()
{
    const bool active = run_ != nullptr;
    new_->setEnabled(!active);
    if (copy_)
        copy_->setEnabled(!active);
    errorCard_->setVisible(error_.has_value());
    errorLabel_->setText(error_.value_or(QString()));
    noticeCard_->setVisible(notice_.has_value());
    noticeLabel_->setText(notice_.value_or(QString()));
    loadingBar_->setVisible(loading_);
    // Held back during the first load, so that the page does not claim to be empty before the
    // profiles have been read.
    empty_->setVisible(profiles_.isEmpty() && !loading_);
    QList<QString> keys;
    for (const SyncProfile& p : profiles_)
        keys.append(profileKey(p));
    const bool profilesChanged = builtProfiles_ != keys;
    // Besides the profiles themselves, the running id decides which card has the progress block,
    // and the active flag decides whether the Run buttons are enabled.
    if (profilesChanged || builtRunning_ != runningId_ || builtActive_ != active) {
        builtProfiles_ = keys;
        builtRunning_ = runningId_;
        builtActive_ = active;
        rebuildProfiles();
    }
    historySection_->setVisible(!history_.isEmpty());
    // A history card's title is its profile's name.
    if (builtHistory_ != history_ || profilesChanged) {
        builtHistory_ = history_;
        rebuildHistory();
    }
    updateProgress();
}

// Gathers the texts of the labels that show or would show. isVisibleTo() judges visibility
// relative to the page, so this also works while the page itself is hidden, and labels in a hidden
// part such as the error card are left out.
QStringList SyncPage::shownTexts() const
{
    QStringList texts;
    for (TextLabel* label : findChildren<TextLabel*>()) {
        if (label->isVisibleTo(const_cast<SyncPage*>(this)) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

} // namespace tandelo
