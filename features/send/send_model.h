#pragma once

#include "data/share_inbox.h"
#include "net/transfer_source.h"
#include "protocol/discovery.h"
#include "protocol/session.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

class AppController;
class TransferEngine;

// How a send treats the selection afterwards: `single` clears it once the transfer completes,
// `multi` keeps it for the next device.
enum class SendMode { single, multi };

// What the error box of the selection card says: a failure's text form, or one of the
// screen's own messages.
struct SendError {
    enum class Kind {
        failure,     // `text` is the failure's text form ("ProtocolException: Too many files.")
        tooLarge,    // the selection or a shared text is over a limit
        pasteEmpty,  // the clipboard holds no text
        shareFailed, // what the native side handed over could not be added
    };
    Kind kind = Kind::failure;
    QString text;
    bool operator==(const SendError&) const = default;
};

// A send that ended as rejected or failed, for the snack bar.
struct SendNotice {
    QString alias; // the peer's own text
    TransferState state;
};

// The selection's summary: the directories, then every file's relative path.
QStringList selectionEntries(const TransferSelection& selection);
// The first three entries joined with " · ".
QString selectionSummary(const TransferSelection& selection);

struct SendModelOptions {
    // The pickers by kind; TransferPicker's by default.
    std::function<QCoro::Task<std::optional<TransferSelection>>(SelectionKind)> pick;
    // Plain text on the clipboard, none when it holds none; the application clipboard by
    // default.
    std::function<std::optional<QString>()> clipboardText;
};

// The send screen without its pixels: one selection collected from the pickers, the clipboard,
// typed messages and the share inbox; the sends made from it to one device or to several in
// turn; and the last seen state of every outgoing session. Every asynchronous step checks that
// the model still exists before it changes anything; `changed` fires after every change.
class SendModel : public QObject {
    Q_OBJECT
public:
    static constexpr int maxFiles = 1000;
    static constexpr qint64 maxBytes = 21474836480; // 20 GiB
    static constexpr int maxTextBytes = 65536;

    SendModel(AppController& controller, ShareInbox* inbox, SendModelOptions options = {}, QObject* parent = nullptr);
    ~SendModel() override;

    // The selection shown now; the same object until it is merged, edited, replaced or cleared.
    const std::shared_ptr<const TransferSelection>& selection() const { return selection_; }
    // The selection's bytes as measured off the event loop when its files were added.
    qint64 selectionBytes() const { return bytes_; }
    const std::optional<QString>& preview() const { return preview_; }
    // The summary line: the preview when set, else the first three entries.
    QString summaryLine() const;
    const std::optional<SendError>& error() const { return error_; }
    SendMode mode() const { return mode_; }
    bool picking() const { return picking_; }
    bool editing() const { return editing_; }
    bool preparing() const { return preparing_; }
    int pendingCount() const { return int(pending_.size()); }
    const QHash<QString, TransferState>& states() const { return states_; }

    // The working engine is there (not the inert one of a failed start-up).
    bool engineAvailable() const;
    // The source grid and the Add button react.
    bool canAdd() const { return engineAvailable() && !picking_; }
    // Peer cards offer their send action.
    bool canSend() const { return engineAvailable() && selection_ && !preparing_; }

    // Operations. Each completes when its work is done; the screen starts them without
    // waiting, tests await them.
    QCoro::Task<void> pick(SelectionKind kind);
    QCoro::Task<void> pasteText();
    // The message dialog's text as written (the model trims it); a blank one does nothing.
    QCoro::Task<void> addMessage(QString text);
    // Drains the inbox and adds what it held, in order; held back while editing.
    QCoro::Task<void> takeShared();
    // Adds `s` to the selection (merged into an existing one, within the limits); false when
    // the merge was refused.
    QCoro::Task<bool> addSelection(TransferSelection s, std::optional<QString> preview = std::nullopt);
    // The selection page opens and closes with its result.
    void beginEditing();
    QCoro::Task<void> finishEditing(TransferSelection result);
    void clearSelection();
    QCoro::Task<void> send(DiscoveredPeer peer);
    // A single-mode send completed: its selection is cleared if it is still the one shown.
    void finished(const QString& id);
    // A mode chosen in the menu (also the one already set): forgets the pending sends.
    void setMode(SendMode mode);
    // The files to share by link, or none when the selection holds no file.
    std::optional<QList<TransferSource>> linkFiles() const;

signals:
    void changed();
    // A send went from another state to rejected or failed; emitted after the current frame.
    void notice(const SendNotice& notice);

private:
    void watchEngine();
    void sessionsChanged(const QList<TransferSession>& sessions);
    void setError(std::optional<SendError> error);
    void replaceSelection(std::shared_ptr<const TransferSelection> selection, qint64 bytes);
    qint64 knownBytes(const TransferSelection& selection) const;
    QCoro::Task<void> handleShared(SharedContent item);
    static SendError failureOf(const std::exception_ptr& error);

    AppController& controller_;
    QPointer<ShareInbox> inbox_;
    SendModelOptions options_;
    std::shared_ptr<const TransferSelection> selection_;
    qint64 bytes_ = 0;
    QHash<QString, qint64> sizes_; // by source path, measured when added
    std::optional<QString> preview_;
    std::optional<SendError> error_;
    SendMode mode_ = SendMode::single;
    QHash<QString, std::shared_ptr<const TransferSelection>> pending_;
    bool picking_ = false;
    bool editing_ = false;
    bool preparing_ = false;
    QHash<QString, TransferState> states_;
    QPointer<TransferEngine> engine_;
    QMetaObject::Connection subscription_;
    // Shared items wait here so that they are added in the order they arrived, even while one
    // of them is still being copied or measured.
    QList<SharedContent> sharedQueue_;
    bool takingShared_ = false;
};

} // namespace tandelo
