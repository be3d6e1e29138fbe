#pragma once

#include "data/backup/backup_settings.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <optional>

class QProgressBar;
class QVBoxLayout;

namespace tandelo {

class BackupController;
class PageFrame;
class ScreenContext;
class TextLabel;
class ToggleSwitch;

// A place backups can go: a cloud account or a network storage account.
struct BackupDestination {
    QString id;
    SyncKind kind = SyncKind::nas;
    QString label;
    bool operator==(const BackupDestination&) const = default;
};

// "<kind>:<account id>" ("cloud:…", "nas:…"); empty without a kind.
QString backupDestinationKey(std::optional<SyncKind> kind, const QString& accountId);
// Every cloud account in stored order, then every network storage account that does not speak
// SMB 2, in stored order. Accounts that cannot be listed give an empty list.
QCoro::Task<QList<BackupDestination>> backupDestinations(BackupController& backup);
// The time of day of a minute of the day in the language's own short time format; 1440 is
// midnight, like 0.
QString backupTimeText(int minute, const QString& language);
// The language's abbreviated date followed by its 24-hour time ("Dec 31, 2026 18:05").
QString backupMomentText(const QDateTime& at, const QString& language);

// A local folder the user chose: the platform's grant for it (none here, always empty) and its
// absolute path.
struct BackupFolderChoice {
    QString access;
    QString path;
};
// The system's folder dialog, opened without a nested event loop; none when it is closed.
QCoro::Task<std::optional<BackupFolderChoice>> pickBackupFolder(QWidget* parent);
// The time picker: hours and minutes, starting at `initial`; none when cancelled.
QCoro::Task<std::optional<QTime>> pickBackupTime(ScreenContext& context, QTime initial);

// The automatic photo and video backup: on and off, how the last run went, the live run with
// pause, resume and run now, and what is backed up, where to, how often, when and on which
// network. Every value is the controller's; the page is built again on each of its changes
// (only the progress moves in place while a run goes on).
class BackupPage final : public QWidget {
    Q_OBJECT
public:
    BackupPage(ScreenContext& context, BackupController& backup, QWidget* parent = nullptr);

    PageFrame* frame() const { return frame_; }
    // Whether the destinations are listed yet.
    bool destinationsLoaded() const { return destinations_.has_value(); }
    // The parts by name (tests): the switches "enabled", "photos", "videos", "wifi"; the lines
    // "lastLine", "addedLine", "pausedLine", "errorLine", "runningLine", "progressLine"; the bar
    // "progress"; the buttons "pauseResume", "runNow", "startChip", "endChip", "anyTimeChip";
    // the rows "source", "timeWindow"; the fields "destination", "frequency"; the card
    // "noDestination".
    template <typename T = QWidget> T* part(const QString& name) const
    {
        return content_ ? content_->findChild<T*>(name) : nullptr;
    }
    ToggleSwitch* toggle(const QString& name) const;

signals:
    void rebuilt();
    void loaded();

private:
    struct Shown {
        BackupSettings settings;
        bool running = false;
        bool configured = false;
        bool listed = false;
        bool operator==(const Shown&) const = default;
    };
    Shown now() const;
    void refresh();
    void rebuild();
    QWidget* build();
    void showProgress();
    QCoro::Task<void> load();
    void change(const BackupSettings& settings);
    QCoro::Task<void> pickSource();
    QCoro::Task<void> pickTime(bool start);

    ScreenContext& context_;
    BackupController& backup_;
    TextLabel* title_;
    PageFrame* frame_;
    QVBoxLayout* host_;
    QPointer<QWidget> content_;
    std::optional<QList<BackupDestination>> destinations_;
    std::optional<Shown> shown_;
};

} // namespace tandelo
