/*
 * Holds the state of the send screen: the selection with its sizes, the error and the busy flags,
 * with changed() asking the view to read them again. Picked, pasted and shared content ends in
 * addSelection(), which measures the files off the event loop and then sets or merges the
 * selection. send() passes the selection to the engine and, in single mode, remembers it by
 * session id so that its completion can clear it. The coroutines hold a QPointer to the model and
 * check it before they touch members after a wait.
 */
#include "features/send/send_model.h"

#include "app/app_controller.h"
#include "core/widgets/detached.h"
#include "data/transfer_picker.h"
#include "features/send/selection_size.h"
#include "net/transfer_engine.h"
#include "protocol/exceptions.h"
#include "protocol/file_name.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace tandelo {

namespace {

QCoro::Task<std::optional<TransferSelection>> pickWithPicker(SelectionKind kind)
{
    switch (kind) {
    case SelectionKind::media:
        return TransferPicker::pickMedia();
    case SelectionKind::folder:
        return TransferPicker::pickFolder();
    case SelectionKind::appPackage:
        return TransferPicker::pickAppPackage();
    case SelectionKind::files:
    case SelectionKind::message:
        break;
    }
    // Messages have no picker of their own and end here with plain files.
    return TransferPicker::pickFiles();
}

// A null string means the clipboard holds no text and gives nothing. Text that is empty but not
// null is passed on, and pasteText() turns it away as blank.
std::optional<QString> applicationClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QString text = clipboard->text();
    if (text.isNull())
        return std::nullopt;
    return text;
}

bool isBlank(const QString& text)
{
    return trimWhiteSpace(text).isEmpty();
}

} // namespace

QStringList selectionEntries(const TransferSelection& selection)
{
    QStringList entries = selection.directories();
    for (const TransferSource& file : selection.files())
        entries.append(file.relativePath());
    return entries;
}

QString selectionSummary(const TransferSelection& selection)
{
    QStringList entries = selectionEntries(selection);
    // Folders come before files. The folder "a" with the files "a/x", "a/y" and "a/z" gives "a ·
    // a/x · a/y"; a shorter list is joined whole.
    return entries.mid(0, 3).join(QStringLiteral(" · "));
}

SendModel::SendModel(AppController& controller, ShareInbox* inbox, SendModelOptions options, QObject* parent)
    : QObject(parent), controller_(controller), inbox_(inbox), options_(std::move(options))
{
    // Functions left empty in the options are filled in here, so pick() and pasteText() can call
    // them without a check.
    if (!options_.pick)
        options_.pick = pickWithPicker;
    if (!options_.clipboardText)
        options_.clipboardText = applicationClipboardText;
    watchEngine();
    connect(&controller_, &AppController::changed, this, &SendModel::watchEngine);
    if (inbox_) {
        connect(inbox_, &ShareInbox::changed, this, [this] { runDetached(takeShared()); });
    }
    // What waited before the page existed (the command line) is taken once it is shown.
    QTimer::singleShot(0, this, [this] { runDetached(takeShared()); });
}

SendModel::~SendModel() = default;

bool SendModel::engineAvailable() const
{
    return controller_.hasEngine();
}

QString SendModel::summaryLine() const
{
    if (preview_)
        return *preview_;
    return selection_ ? selectionSummary(*selection_) : QString();
}

SendError SendModel::failureOf(const std::exception_ptr& error)
{
    return SendError{SendError::Kind::failure, P3TransferEngine::errorText(error)};
}

void SendModel::setError(std::optional<SendError> error)
{
    error_ = std::move(error);
    emit changed();
}

// Keeps selection_, bytes_ and sizes_ in step, so changes of the selection go through here. It
// emits nothing: the caller first settles preview_ and error_ and then emits changed().
void SendModel::replaceSelection(std::shared_ptr<const TransferSelection> selection, qint64 bytes)
{
    selection_ = std::move(selection);
    bytes_ = selection_ ? bytes : 0;
    // Keep the sizes of what is still selected only.
    QHash<QString, qint64> kept;
    // A path missing from sizes_ would be noted as 0, which is why addSelection() inserts the new
    // sizes before it calls this.
    if (selection_)
        for (const TransferSource& file : selection_->files())
            kept.insert(file.path(), sizes_.value(file.path()));
    sizes_ = std::move(kept);
}

qint64 SendModel::knownBytes(const TransferSelection& selection) const
{
    qint64 total = 0;
    for (const TransferSource& file : selection.files()) {
        const auto found = sizes_.constFind(file.path());
        // Only a file that has not been measured yet costs a look at the file system here.
        total += found != sizes_.constEnd() ? *found : fileSize(file.path());
    }
    return total;
}

QCoro::Task<void> SendModel::pick(SelectionKind kind)
{
    QPointer<SendModel> self(this);
    picking_ = true;
    error_.reset();
    // Emitted before the wait, so the view can show that a pick is under way and that the old
    // error is gone.
    emit changed();
    // The copy lives in the coroutine's frame, so the function and what it captured outlive the
    // model if the screen closes during the pick.
    auto picker = options_.pick;
    try {
        QCoro::Task<std::optional<TransferSelection>> picking = picker(kind);
        std::optional<TransferSelection> result = co_await std::move(picking);
        if (!self)
            co_return;
        // A cancelled or empty pick leaves the selection as it was.
        if (result && !result->isEmpty()) {
            QCoro::Task<bool> adding = addSelection(std::move(*result));
            co_await std::move(adding);
        }
    } catch (...) {
        // Set without setError(), as the changed() at the end reports it together with picking_.
        if (self)
            error_ = failureOf(std::current_exception());
    }
    if (!self)
        co_return;
    picking_ = false;
    emit changed();
}

QCoro::Task<void> SendModel::pasteText()
{
    const std::optional<QString> text = options_.clipboardText();
    if (!text || isBlank(*text)) {
        setError(SendError{SendError::Kind::pasteEmpty, {}});
        co_return;
    }
    QCoro::Task<void> adding = addMessage(*text);
    co_await std::move(adding);
}

QCoro::Task<void> SendModel::addMessage(QString text)
{
    QPointer<SendModel> self(this);
    // Blank text is dropped without an error here; pasteText() reports it before it comes this
    // far.
    if (isBlank(text))
        co_return;
    const QString trimmed = trimWhiteSpace(text);
    try {
        // The message is made from the text as given, while the trimmed form serves as its
        // preview.
        QCoro::Task<TransferSelection> creating = TransferPicker::createMessage(text);
        TransferSelection message = co_await std::move(creating);
        if (!self)
            co_return;
        QCoro::Task<bool> adding = addSelection(std::move(message), trimmed);
        co_await std::move(adding);
    } catch (...) {
        if (self)
            setError(failureOf(std::current_exception()));
    }
}

QCoro::Task<bool> SendModel::addSelection(TransferSelection s, std::optional<QString> preview)
{
    QPointer<SendModel> self(this);
    QCoro::Task<QHash<QString, qint64>> measuring = measureFiles(s.files());
    const QHash<QString, qint64> sizes = co_await std::move(measuring);
    if (!self)
        co_return false;
    qint64 added = 0;
    // Runs over the list and not the table, so a path that is listed twice counts twice.
    for (const TransferSource& file : s.files())
        added += sizes.value(file.path());
    // Whatever selection exists now, which may have changed while the files were measured.
    if (!selection_) {
        sizes_.insert(sizes);
        replaceSelection(std::make_shared<const TransferSelection>(std::move(s)), added);
        preview_ = std::move(preview);
        error_.reset();
        emit changed();
        co_return true;
    }
    TransferSelection merged = selection_->merge(s);
    const qint64 total = bytes_ + added;
    // Exactly maxFiles files or maxBytes bytes still pass. Beyond that the existing selection
    // stays whole and nothing of the new one is added.
    if (merged.files().size() > maxFiles || total > maxBytes) {
        setError(SendError{SendError::Kind::tooLarge, {}});
        co_return false;
    }
    sizes_.insert(sizes);
    replaceSelection(std::make_shared<const TransferSelection>(std::move(merged)), total);
    // A preview describes a single message, so a merged selection goes back to the summary of its
    // entries.
    preview_.reset();
    error_.reset();
    emit changed();
    co_return true;
}

QCoro::Task<void> SendModel::takeShared()
{
    QPointer<SendModel> self(this);
    // While the selection page is open, shared items stay in the inbox; finishEditing() calls this
    // again to fetch them.
    if (editing_)
        co_return;
    if (inbox_)
        sharedQueue_.append(inbox_->drain());
    if (takingShared_)
        co_return; // the run under way takes these after its own
    // Only one run works through the queue, so items are handled one after another in the order
    // they arrived.
    takingShared_ = true;
    // editing_ is checked again for each item, because the page may open during a wait. What is
    // left then stays queued for finishEditing().
    while (!editing_ && !sharedQueue_.isEmpty()) {
        SharedContent item = sharedQueue_.takeFirst();
        QCoro::Task<void> handling = handleShared(std::move(item));
        co_await std::move(handling);
        if (!self)
            co_return; // the rest is dropped with the screen
    }
    takingShared_ = false;
}

QCoro::Task<void> SendModel::handleShared(SharedContent item)
{
    QPointer<SendModel> self(this);
    if (const auto& failure = item.error()) {
        // Exceeding the number of files or bytes is reported as too large, any other failure as a
        // failed share.
        const bool limit = failure->limit == SelectionLimit::files || failure->limit == SelectionLimit::bytes;
        setError(SendError{limit ? SendError::Kind::tooLarge : SendError::Kind::shareFailed, {}});
        co_return;
    }
    if (const auto& text = item.text()) {
        const QString trimmed = trimWhiteSpace(*text);
        // The limit counts UTF-8 bytes, not characters: "é" counts 2. White space at the ends is
        // not counted.
        if (trimmed.toUtf8().size() > maxTextBytes) {
            setError(SendError{SendError::Kind::tooLarge, {}});
            co_return;
        }
        std::optional<TransferSelection> message;
        try {
            QCoro::Task<TransferSelection> creating = TransferPicker::createMessage(*text);
            message = co_await std::move(creating);
        } catch (...) {
            if (self)
                setError(SendError{SendError::Kind::shareFailed, {}});
            co_return;
        }
        if (!self)
            co_return;
        QCoro::Task<bool> adding = addSelection(std::move(*message), trimmed);
        co_await std::move(adding);
        co_return;
    }
    if (const auto& selection = item.selection()) {
        if (selection->isEmpty())
            co_return;
        QCoro::Task<bool> adding = addSelection(*selection);
        co_await std::move(adding);
    }
}

void SendModel::beginEditing()
{
    editing_ = true;
    emit changed();
}

QCoro::Task<void> SendModel::finishEditing(TransferSelection result)
{
    // Has to be cleared before takeShared() below, which returns at once while editing_ is set.
    editing_ = false;
    if (result.isEmpty()) {
        clearSelection();
    } else {
        // The page can only remove entries, so an equal number of files means the same files, and
        // the preview of a message survives a visit to the page.
        const bool countChanged = !selection_ || selection_->files().size() != result.files().size();
        // Worked out before the next statement moves result away and drops the sizes that are no
        // longer needed.
        const qint64 bytes = knownBytes(result);
        replaceSelection(std::make_shared<const TransferSelection>(std::move(result)), bytes);
        if (countChanged)
            preview_.reset();
        emit changed();
    }
    // What arrived while the page was open.
    QCoro::Task<void> taking = takeShared();
    co_await std::move(taking);
}

void SendModel::clearSelection()
{
    replaceSelection(nullptr, 0);
    preview_.reset();
    error_.reset();
    emit changed();
}

QCoro::Task<void> SendModel::send(DiscoveredPeer peer)
{
    QPointer<SendModel> self(this);
    FileTransferEngine* engine = controller_.fileTransfers();
    // preparing_ keeps a second tap from sending the same selection again while the first call has
    // not answered.
    if (!selection_ || preparing_ || !engine)
        co_return;
    preparing_ = true;
    emit changed();
    // Keeps this selection alive while selection_ may be replaced during the wait. finished()
    // later compares this very pointer.
    const std::shared_ptr<const TransferSelection> sent = selection_;
    // The engine lives as long as the controller; the page may not.
    QPointer<TransferEngine> watched(&controller_.transfers());
    try {
        QCoro::Task<TransferSession> sending = engine->sendItems(std::move(peer), sent->files(), sent->directories());
        const TransferSession session = co_await std::move(sending);
        if (!self)
            co_return;
        if (mode_ == SendMode::single) {
            pending_.insert(session.id(), sent);
            // A quick transfer can complete before its id is in pending_; sessionsChanged() then
            // found nothing to clear, so the current sessions are searched once here.
            if (watched)
                for (const TransferSession& s : watched->currentSessions())
                    if (s.id() == session.id() && s.state() == TransferState::completed)
                        finished(session.id());
        }
        error_.reset();
    } catch (...) {
        if (self)
            error_ = failureOf(std::current_exception());
    }
    if (!self)
        co_return;
    preparing_ = false;
    emit changed();
}

void SendModel::finished(const QString& id)
{
    const std::shared_ptr<const TransferSelection> sent = pending_.take(id);
    // Compares pointers, not contents. Adding content or closing the selection page makes a new
    // object, so a selection touched since the send is not cleared. take() removes the entry, so a
    // completion acts once.
    if (sent && sent == selection_) {
        replaceSelection(nullptr, 0);
        preview_.reset();
        emit changed();
    }
}

void SendModel::setMode(SendMode mode)
{
    mode_ = mode;
    // Forgets the sends under way, so their completion no longer clears the selection, whichever
    // mode is set.
    pending_.clear();
    emit changed();
}

std::optional<QList<TransferSource>> SendModel::linkFiles() const
{
    // A selection of folders alone has no files to offer and gives nothing, just like no
    // selection.
    if (!selection_ || selection_->files().isEmpty())
        return std::nullopt;
    return selection_->files();
}

void SendModel::watchEngine()
{
    TransferEngine* engine = &controller_.transfers();
    // Runs on each change of the controller, so an unchanged engine must return here; otherwise
    // the known states would be reset each time.
    if (engine == engine_)
        return;
    disconnect(subscription_);
    engine_ = engine;
    // Starts from the states the new engine already has, so a session that had failed before
    // raises no notice.
    states_.clear();
    for (const TransferSession& s : engine->currentSessions())
        states_.insert(s.id(), s.state());
    subscription_ = connect(engine, &TransferEngine::sessions, this, &SendModel::sessionsChanged);
}

void SendModel::sessionsChanged(const QList<TransferSession>& sessions)
{
    bool cleared = false;
    for (const TransferSession& s : sessions) {
        if (s.direction() != TransferDirection::send)
            continue;
        const auto previous = states_.constFind(s.id());
        // Copied out before the insert below, which overwrites the stored state.
        const std::optional<TransferState> before =
            previous != states_.constEnd() ? std::optional<TransferState>(*previous) : std::nullopt;
        states_.insert(s.id(), s.state());
        if (s.state() == TransferState::completed) {
            const std::shared_ptr<const TransferSelection> sent = pending_.take(s.id());
            if (sent && sent == selection_) {
                replaceSelection(nullptr, 0);
                preview_.reset();
                cleared = true;
            }
        }
        // Needs a state seen earlier: transferring to failed gives one notice, the same failed
        // session in the next list gives none, and neither does a session first seen as failed.
        if (before && *before != s.state()
            && (s.state() == TransferState::rejected || s.state() == TransferState::failed)) {
            SendNotice n{s.peer().alias(), s.state()};
            // Sent from the event loop after this pass has ended, so a receiver cannot change the
            // model in the middle of it. The notice is captured by value.
            QTimer::singleShot(0, this, [this, n] { emit notice(n); });
        }
    }
    // One signal after the loop, however many sessions were looked at.
    if (cleared)
        emit changed();
}

} // namespace tandelo
