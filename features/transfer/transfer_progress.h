#pragma once

#include "core/widgets/dialogs.h"
#include "core/widgets/sync.h"
#include "core/widgets/text_label.h"
#include "protocol/session.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class QProgressBar;
class QPushButton;

namespace tandelo {

class AppLocalizations;
class FileThumb;
class FlowBox;
class IconBadge;
class PauseButton;
class ScreenContext;
class TransferEngine;

inline const QColor kSuccessGreen(0x14, 0x9E, 0x73);
inline const QColor kFailureRed(0xD2, 0x3F, 0x4A);
inline const QColor kActiveBlue(0x25, 0x63, 0xEB);

// The folders a finished receive may have landed in, most specific first.
struct ReceiveFolders {
    std::optional<QString> save;
    std::optional<QString> downloads;
    std::optional<QString> received;
    bool canOpen = false; // the desktop has a folder picker (and so a file manager)
};

// The folder to show for a session's saved files: the first known folder that holds the first
// saved path, else that path's parent; none without saved paths.
std::optional<QString> savedFolder(const TransferSession& session, const ReceiveFolders& folders);

enum class ProgressVisual { successMark, doneBadge, failedBadge, activeBadge };

// Everything the progress dialog shows for a session, decided without pixels.
struct ProgressView {
    ProgressVisual visual = ProgressVisual::activeBadge;
    QString badgeIcon;
    QColor tint;
    QString stateText;
    QString peer;
    QString name;                       // the representative name, "  +N" for more files
    QString representative;             // the name alone (its badge)
    std::optional<QString> previewPath; // a received picture shown as a preview
    bool finalFailure = false;
    std::optional<QString> error;
    bool completed = false;
    double progress = 0;
    std::optional<QString> percent;
    QString amount;
    std::optional<QString> rate;
    std::optional<QString> remaining;
    std::optional<QString> folder; // shown with "Open folder"
    bool pause = false;
    bool cancel = false;
    bool history = false;
};
ProgressView describeProgress(const TransferSession& session, const TransferEngine* engine,
                              const ReceiveFolders& folders, bool animations, const AppLocalizations& texts);

// The short completion animation: a ring that closes and a check that draws itself, painted
// frame by frame at the screen's pixel ratio; plays once per mark from its first frame.
class SuccessMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int frameWidth = 240;
    static constexpr int frameHeight = 216;
    static constexpr int durationMs = 900;
    explicit SuccessMark(int size, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {size_, size_}; }
    // 0 to 1 over the animation.
    double phase() const { return phase_; }
    bool finished() const { return phase_ >= 1.0; }
    // Paints one frame of the animation, 240 x 216, at `phase`.
    static void paintFrame(QPainter& painter, double phase);

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    int size_;
    double phase_ = 0;
    bool started_ = false;
    QVariantAnimation animation_;
};

// The dialog that follows one transfer to its end, looking its session up by id in every list
// the engine publishes; parts change in place.
class TransferProgress : public DialogSurface {
    Q_OBJECT
public:
    static constexpr int maxWidth = 420;
    static constexpr int placeholderHeight = 80;

    TransferProgress(ScreenContext& context, QString id, std::function<void()> historyAction,
                     std::optional<QString> historyLabel = std::nullopt, QWidget* parent = nullptr);
    static RouteOptions options(const ScreenContext& context);
    // As wide as the dialog may be; as tall as its parts at that width.
    QSize sizeHint() const override { return {maxWidth, heightForWidth(maxWidth)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    const QString& sessionId() const { return id_; }
    const std::optional<ProgressView>& view() const { return view_; }
    void setSessions(const QList<TransferSession>& sessions);
    int syncs() const { return syncs_; }

    // The parts, for tests and the accessibility walk.
    TextLabel* stateLabel() const { return state_; }
    TextLabel* nameLabel() const { return name_; }
    TextLabel* folderLabel() const { return folder_; }
    TextLabel* errorLabel() const { return error_; }
    QProgressBar* bar() const { return bar_; }
    SuccessMark* successMark() const { return mark_; }
    FileThumb* thumb() const { return thumb_; }
    PauseButton* pauseButton() const { return pause_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* openFolderButton() const { return openFolder_; }
    QPushButton* historyButton() const { return history_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void sync();
    ReceiveFolders folders() const;

    ScreenContext& context_;
    QString id_;
    std::function<void()> historyAction_;
    std::optional<QString> historyLabel_;
    QList<TransferSession> sessions_;
    std::optional<TransferSession> session_;
    std::optional<ProgressView> view_;
    SyncCoalescer redraw_;
    int syncs_ = 0;

    QWidget* placeholder_;
    QWidget* scroll_;
    QWidget* content_;
    QWidget* visualBox_;
    SuccessMark* mark_ = nullptr;
    IconBadge* badge_;
    TextLabel* state_;
    TextLabel* peer_;
    FileThumb* thumb_;
    TextLabel* name_;
    TextLabel* error_;
    QWidget* progressBox_;
    QProgressBar* bar_;
    TextLabel* percent_;
    TextLabel* amount_;
    TextLabel* rate_;
    TextLabel* remaining_;
    QWidget* folderBox_;
    TextLabel* folder_;
    QWidget* pauseSlot_;
    PauseButton* pause_ = nullptr;
    QPushButton* cancel_;
    QPushButton* openFolder_;
    QPushButton* history_;
    QPushButton* close_;
    FlowBox* actions_;
    FlowBox* figures_;
};

} // namespace tandelo
