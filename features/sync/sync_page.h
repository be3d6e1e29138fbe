#pragma once

#include "core/widgets/sync.h"
#include "data/cloud/cloud_types.h"
#include "data/nas/nas_records.h"
#include "data/sync/sync_service.h"
#include "protocol/discovery.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class EmptyState;
class PageFrame;
class ScreenContext;
class TextLabel;
class TransferEngine;

// The questions of the sync screen; the window's dialogs answer those left empty.
struct SyncPageQuestions {
    // The profile dialog: the profile to store, or none.
    std::function<QCoro::Task<std::optional<SyncProfile>>(std::optional<SyncProfile>, QList<NasAccount>,
                                                          QList<CloudAccount>)>
        profile;
    std::function<QCoro::Task<bool>(SyncProfile)> confirmRemove;
    // Shows the clipboard's whole text and asks whether to send it.
    std::function<QCoro::Task<bool>(QString)> confirmShare;
    std::function<QCoro::Task<std::optional<DiscoveredPeer>>()> device;
    // Plain text on the clipboard, none when it holds none.
    std::function<std::optional<QString>()> clipboardText;
};

struct SyncPageOptions {
    // The screen's own sync engine; made over the program's services with the app's discovery
    // when absent.
    std::shared_ptr<SyncService> service;
    // The accounts the profile dialog offers; a new NAS service's and cloud service's when absent.
    std::function<QCoro::Task<QList<NasAccount>>()> nasAccounts;
    std::function<QCoro::Task<QList<CloudAccount>>()> cloudAccounts;
    // What every run by hand is given besides the profile (a gate awaited before every file).
    SyncRunOptions runOptions;
    // Starts the one-shot folder copy from this screen with its sync engine, without waiting for
    // it; the button shows only when it is given.
    std::function<void(QWidget* screen, std::shared_ptr<SyncService> service)> copyFolder;
    SyncPageQuestions questions;
};

// Deletes a folder handed to a transfer (a message's batch folder) once the transfer has ended
// in any way or the engine is gone.
void deleteFolderWhenTransferEnds(TransferEngine& engine, const QString& transferId, const QString& folder);

// The shell's sync destination: the stored profiles with a run by hand (progress, pause and
// cancel), the profile dialog, the recent results of sync and backup runs, and the clipboard
// sent to a nearby device as a message.
class SyncPage : public QWidget {
    Q_OBJECT
public:
    SyncPage(ScreenContext& context, SyncPageOptions options = {}, QWidget* parent = nullptr);
    ~SyncPage() override;

    // State, for tests.
    const QList<SyncProfile>& profiles() const { return profiles_; }
    const QList<SyncHistoryEntry>& history() const { return history_; }
    SyncRun* activeRun() const { return run_.get(); }
    const std::optional<QString>& runningProfile() const { return runningId_; }
    const std::optional<QString>& errorText() const { return error_; }
    const std::optional<QString>& noticeText() const { return notice_; }
    bool loading() const { return loading_; }
    SyncService& service() const { return *service_; }

    // Parts, for tests.
    PageFrame* frame() const { return frame_; }
    QPushButton* newButton() const { return new_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* clipboardButton() const { return clipboard_; }
    QToolButton* refreshButton() const { return refresh_; }
    EmptyState* emptyState() const { return empty_; }
    QList<QWidget*> profileCards() const { return profileCards_; }
    QList<QWidget*> historyCards() const { return historyCards_; }
    // Every text the page shows now.
    QStringList shownTexts() const;
    void syncNow() { sync(); }

    // What the controls run.
    QCoro::Task<void> load();
    QCoro::Task<void> runProfile(SyncProfile profile);
    QCoro::Task<void> edit(std::optional<SyncProfile> profile);
    QCoro::Task<void> remove(SyncProfile profile);
    QCoro::Task<void> shareClipboard();

private:
    void build();
    void sync();
    void rebuildProfiles();
    void rebuildHistory();
    void updateProgress();
    QWidget* profileCard(const SyncProfile& profile);
    QWidget* historyCard(const SyncHistoryEntry& entry);
    void profileMenu(const SyncProfile& profile, QWidget* anchor);
    QString historyTitle(const SyncHistoryEntry& entry) const;

    ScreenContext& context_;
    SyncPageOptions options_;
    std::shared_ptr<SyncService> service_;
    SyncCoalescer redraw_;
    QList<SyncProfile> profiles_;
    QList<SyncHistoryEntry> history_;
    std::shared_ptr<SyncRun> run_;
    std::optional<QString> runningId_;
    std::optional<QString> error_;
    std::optional<QString> notice_;
    bool loading_ = true;

    PageFrame* frame_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* clipboard_ = nullptr;
    QToolButton* refresh_ = nullptr;
    QWidget* errorCard_ = nullptr;
    TextLabel* errorLabel_ = nullptr;
    QWidget* noticeCard_ = nullptr;
    TextLabel* noticeLabel_ = nullptr;
    QProgressBar* loadingBar_ = nullptr;
    EmptyState* empty_ = nullptr;
    QVBoxLayout* profileRows_ = nullptr;
    QWidget* historySection_ = nullptr;
    QVBoxLayout* historyRows_ = nullptr;
    QList<QWidget*> profileCards_;
    QList<QWidget*> historyCards_;

    // The running card's progress parts (null when no card shows a run).
    QProgressBar* filesBar_ = nullptr;
    TextLabel* filesLine_ = nullptr;
    QProgressBar* bytesBar_ = nullptr;
    TextLabel* bytesLine_ = nullptr;
    QPushButton* pause_ = nullptr;

    // What the lists were last built from.
    std::optional<QList<QString>> builtProfiles_;
    std::optional<QString> builtRunning_;
    bool builtActive_ = false;
    std::optional<QList<SyncHistoryEntry>> builtHistory_;
};

} // namespace tandelo
