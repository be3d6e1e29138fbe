#pragma once

#include "core/widgets/sync.h"
#include "protocol/session.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QPushButton;
class QVBoxLayout;

namespace tandelo {

class EmptyState;
class PageFrame;
class ScreenContext;
class TransferTile;

// Which states the history's status chips keep.
enum class HistoryStatus { all, completed, active, failed };

bool matchesStatus(TransferState state, HistoryStatus status);
// The sessions the page lists: newest first, those that pass both filters.
QList<TransferSession> historyEntries(const QList<TransferSession>& sessions,
                                      std::optional<TransferDirection> direction, HistoryStatus status);
// The folder received files land in: the save folder, else downloads, else the received folder.
std::optional<QString> receivedFolderOf(const std::optional<QString>& save, const std::optional<QString>& downloads,
                                        const std::optional<QString>& received);

// Every transfer the engine knows, newest first, narrowed by direction and status chips, under
// a card with the received files' folder.
class HistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit HistoryPage(ScreenContext& context, QWidget* parent = nullptr);

    std::optional<TransferDirection> directionFilter() const { return direction_; }
    HistoryStatus statusFilter() const { return status_; }
    void setDirectionFilter(std::optional<TransferDirection> direction);
    void setStatusFilter(HistoryStatus status);

    const QList<TransferSession>& shown() const { return shown_; }
    QList<TransferTile*> tiles() const;
    EmptyState* emptyState() const { return empty_; }
    QWidget* folderCard() const { return folderCard_; }
    QPushButton* openFolderButton() const { return openFolder_; }
    QList<QPushButton*> directionChips() const { return directionChips_; }
    QList<QPushButton*> statusChips() const { return statusChips_; }
    PageFrame* frame() const { return frame_; }
    void syncNow() { sync(); }

private:
    void sync();
    void openFolder();

    ScreenContext& context_;
    std::optional<TransferDirection> direction_;
    HistoryStatus status_ = HistoryStatus::all;
    QList<TransferSession> sessions_;
    QList<TransferSession> shown_;
    SyncCoalescer redraw_;
    PageFrame* frame_;
    QWidget* folderCard_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    std::optional<QString> folder_;
    QList<QPushButton*> directionChips_;
    QList<QPushButton*> statusChips_;
    QWidget* list_;
    QVBoxLayout* rows_;
    EmptyState* empty_;
    void* keyed_ = nullptr;
};

} // namespace tandelo
