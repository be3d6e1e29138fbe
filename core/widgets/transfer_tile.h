#pragma once

#include "core/widgets/sync.h"
#include "core/widgets/text_label.h"
#include "protocol/session.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QAbstractButton;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace tandelo {

class AppLocalizations;
class FileThumb;
class IconBadge;
class ScreenContext;
class TransferEngine;

inline constexpr char kMessageMediaType[] = "application/vnd.tandelo.message+text";
inline constexpr qint64 kMaxTextMessageBytes = 65536;

// Whether the pause control is offered: a working engine, an outgoing session, and a state of
// queued, transferring or paused.
bool canPause(const TransferEngine* engine, const TransferSession& session);
// Whether the working engine holds the session (paused by the user or after failures).
bool isHeld(const TransferEngine* engine, const TransferSession& session);

// The pause or resume control of an outgoing transfer; icon-only in tiles, a tonal button with
// its label in the progress dialog.
class PauseButton : public QWidget {
    Q_OBJECT
public:
    PauseButton(ScreenContext& context, TransferSession session, TransferEngine* engine, bool iconOnly,
                QWidget* parent = nullptr);
    void setSession(const TransferSession& session);
    bool held() const { return held_; }
    QAbstractButton* button() const { return button_; }

private:
    void sync();

    ScreenContext& context_;
    TransferSession session_;
    QPointer<TransferEngine> engine_;
    bool iconOnly_;
    bool held_ = false;
    QAbstractButton* button_;
};

enum class StatusTone { active, completed, failed, rejected };

// Everything a transfer tile shows for a session, decided without pixels.
struct TransferTileView {
    QString title;
    QString subtitle;
    bool folderBadge = false;         // only folders: a folder badge instead of a thumbnail
    QString thumbName;                // the file the thumbnail shows
    std::optional<QString> thumbPath; // the picture source of a completed receive
    bool pause = false;
    bool cancel = false;
    QString stateLabel;
    StatusTone tone = StatusTone::active;
    QString statusIcon;
    bool progressShown = false;
    double progress = 0;
    QString figures; // "42% · 1.0 MiB / 2.0 MiB"
    std::optional<QString> rate;
    std::optional<QString> remaining;
    std::optional<QString> savedPath;
    bool readMessage = false;
    std::optional<QString> error;
};
TransferTileView describeTransfer(const TransferSession& session, const TransferEngine* engine, bool showSavedPath,
                                  const AppLocalizations& texts, const QString& language);

// The card of one transfer. Updating it with a new snapshot changes its parts in place.
class TransferTile : public QWidget {
    Q_OBJECT
public:
    TransferTile(ScreenContext& context, const TransferSession& session, TransferEngine* engine, bool showSavedPath,
                 QWidget* parent = nullptr);
    // A new snapshot: the parts change in place, once per event-loop turn however many
    // snapshots arrive in it.
    void setSession(const TransferSession& session);
    const TransferSession& session() const { return session_; }
    const TransferTileView& view() const { return view_; }
    int syncs() const { return syncs_; }

    // The parts, for tests and the accessibility walk.
    QToolButton* cancelButton() const { return cancel_; }
    PauseButton* pauseButton() const { return pause_; }
    QPushButton* readMessageButton() const { return read_; }

    // Shows a received text message; a missing, changed or unreadable file gives a notice.
    QCoro::Task<void> showMessage(QString path);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void sync();

    ScreenContext& context_;
    TransferSession session_;
    QPointer<TransferEngine> engine_;
    bool showSavedPath_;
    TransferTileView view_;
    SyncCoalescer redraw_;
    int syncs_ = 0;

    FileThumb* thumb_;
    IconBadge* folder_;
    TextLabel* title_;
    TextLabel* subtitle_;
    PauseButton* pause_;
    QToolButton* cancel_;
    QWidget* chip_;
    QWidget* progressBox_;
    QProgressBar* bar_;
    TextLabel* figures_;
    TextLabel* rate_;
    QWidget* clock_;
    TextLabel* remaining_;
    TextLabel* saved_;
    QPushButton* read_;
    TextLabel* error_;
};

// Runs `cleanUp` once, when the transfer `transferId` has ended in any state, the engine's
// stream has ended, or the engine goes; at once when the stream is already closed. For the
// temporary files and folders a transfer reads from.
void cleanUpWhenTransferEnds(TransferEngine& engine, const QString& transferId, std::function<void()> cleanUp);

// Reads a message file: a regular file (links not followed) of at most 65536 bytes of valid
// UTF-8; none otherwise.
std::optional<QString> readMessageFile(const QString& path);

} // namespace tandelo
