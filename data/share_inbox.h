#pragma once

#include "engine/binary_messenger.h"
#include "engine/method_channel.h"
#include "data/transfer_picker.h"
#include "net/transfer_source.h"

#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace tandelo {

// Why a hand-over did not become a selection.
struct ShareFailure {
    // The failure's own message: "Too many files." of the picker, or the native side's message.
    QString message;
    // Its text form, as screens show it ("ProtocolException: Too many files.").
    QString text;
    // The native side answered "take" with an error (and not our reading of its answer).
    bool reportedByNative = false;
    // The selection limit that the hand-over ran into: the picker's own, or the one the native
    // side reported ("Too many files", "Selection too large").
    std::optional<SelectionLimit> limit;
    std::exception_ptr exception;
};

// One hand-over from the native side; exactly one of the three is set.
class SharedContent {
public:
    static SharedContent ofSelection(TransferSelection selection);
    static SharedContent ofText(QString text);
    static SharedContent ofError(ShareFailure failure);

    const std::optional<TransferSelection>& selection() const { return selection_; }
    // Untrimmed, as shared.
    const std::optional<QString>& text() const { return text_; }
    const std::optional<ShareFailure>& error() const { return error_; }

private:
    SharedContent() = default;
    std::optional<TransferSelection> selection_;
    std::optional<QString> text_;
    std::optional<ShareFailure> error_;
};

// What the native program hands to the running application over the "tandelo/share" channel:
// files named on the command line, handed over by a second instance or dropped on the window,
// and on some platforms shared text or prepared file lists. Each hand-over becomes one queued
// SharedContent, and changed() is emitted once per queued item. Items queue in the order the
// hand-overs arrived, however long each one's copies take.
class ShareInbox : public QObject {
    Q_OBJECT
public:
    static inline const QString channelName = QStringLiteral("tandelo/share");

    explicit ShareInbox(std::shared_ptr<BinaryMessenger> messenger = processMessengerLink().application(),
                        QObject* parent = nullptr);
    ~ShareInbox() override;

    // Serves the native side's "shared" calls and takes at once what waits already (the
    // command line), without waiting for it.
    void start();
    // The queued items, oldest first; the queue is empty afterwards.
    QList<SharedContent> drain();
    // Stops serving the channel; a take still under way completes but queues nothing.
    void dispose();
    bool isDisposed() const;

Q_SIGNALS:
    void changed();

private:
    struct State;
    static QCoro::Task<void> take(std::shared_ptr<State> state);
    static QCoro::Task<std::optional<SharedContent>> takeItem(std::shared_ptr<State> state);
    static QCoro::Task<void> takeInBackground(std::shared_ptr<State> state);

    MethodChannel channel_;
    std::shared_ptr<State> state_;
};

} // namespace tandelo
