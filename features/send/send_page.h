#pragma once

#include "core/layout/layout_class.h"
#include "core/widgets/sync.h"
#include "features/send/send_model.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class DevicesList;
class NearbyHeader;
class PageFrame;
class RecentSends;
class ScreenContext;
class SendModeMenu;
class SoftCard;
class SourceGrid;
class TextLabel;

// The thumbnails of a selection in one row, 56 high and 8 apart: pictures drawn from their
// files, other files and folders as badges. Only the thumbnails in view are drawn and decoded.
class ThumbStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 56;
    static constexpr int gap = 8;
    explicit ThumbStrip(ScreenContext& context, QWidget* parent = nullptr);
    // One per file, or the first folder's when there are no files.
    void setSelection(const TransferSelection& selection);
    int count() const { return int(items_.size()); }
    int decodedCount() const { return int(pictures_.size()); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Item {
        std::optional<QString> path;
        QString name;
    };
    void request(const QString& path);

    ScreenContext& context_;
    QList<Item> items_;
    QHash<QString, QImage> pictures_;
    QSet<QString> asked_;
    quint64 generation_ = 0;
};

// The error box of the selection card.
class SendErrorBox : public QFrame {
    Q_OBJECT
public:
    explicit SendErrorBox(ScreenContext& context, QWidget* parent = nullptr);
    void setText(const QString& text);
    TextLabel* label() const { return label_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ScreenContext& context_;
    TextLabel* label_;
};

struct SendPageOptions {
    SendModelOptions model;
    // The discovery helpers the nearby header and the page link to; nothing when left empty.
    std::function<void()> openAddress;
    std::function<void()> openFavorites;
    std::function<void()> openTroubleshooting;
};

// The message of an error box in the current language.
QString sendErrorText(const SendError& error, const ScreenContext& context);

// The send destination: the selection card (the sources, or the selection with its summary),
// the nearby devices to send to, and the recent sends. It keeps one selection as long as it
// lives; the shell keeps the page once visited.
class SendPage : public QWidget {
    Q_OBJECT
public:
    // Side by side from this window width on.
    static constexpr int sideBySideWidth = 780;

    SendPage(ScreenContext& context, ShareInbox* inbox, SendPageOptions options = {}, QWidget* parent = nullptr);
    ~SendPage() override;

    SendModel& model() const { return *model_; }
    PageFrame* frame() const { return frame_; }
    SourceGrid* sourceGrid() const { return grid_; }
    TextLabel* heading() const { return heading_; }
    TextLabel* filesLine() const { return filesLine_; }
    TextLabel* sizeLine() const { return sizeLine_; }
    TextLabel* summary() const { return summary_; }
    ThumbStrip* strip() const { return strip_; }
    QToolButton* clearButton() const { return clear_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* addButton() const { return add_; }
    SendErrorBox* errorBox() const { return errorBox_; }
    NearbyHeader* nearby() const { return nearby_; }
    SendModeMenu* modeMenu() const { return modeMenu_; }
    QProgressBar* preparingBar() const { return preparingBar_; }
    DevicesList* devices() const { return devices_; }
    QPushButton* troubleButton() const { return trouble_; }
    RecentSends* recent() const { return recent_; }
    bool sideBySide() const { return sideBySide_; }

    // The screen's actions, as the tiles, buttons and menus run them.
    void runSource(int action);
    QCoro::Task<void> showAddSheet();
    QCoro::Task<void> editSelection();
    QCoro::Task<void> shareByLink();
    // Applies the model now (tests).
    void syncNow();

private:
    void build();
    void sync();
    void arrange();

    ScreenContext& context_;
    SendPageOptions options_;
    SendModel* model_;
    SyncCoalescer redraw_;
    PageFrame* frame_ = nullptr;
    SoftCard* card_ = nullptr;
    QWidget* sourcesView_ = nullptr;
    QWidget* selectionView_ = nullptr;
    TextLabel* heading_ = nullptr;
    TextLabel* selectedHeading_ = nullptr;
    SourceGrid* grid_ = nullptr;
    TextLabel* filesLine_ = nullptr;
    TextLabel* sizeLine_ = nullptr;
    ThumbStrip* strip_ = nullptr;
    QScrollArea* stripBox_ = nullptr;
    TextLabel* summary_ = nullptr;
    QToolButton* clear_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* add_ = nullptr;
    SendErrorBox* errorBox_ = nullptr;
    QWidget* lower_ = nullptr;
    QBoxLayout* lowerLayout_ = nullptr;
    QWidget* nearbyColumn_ = nullptr;
    NearbyHeader* nearby_ = nullptr;
    SendModeMenu* modeMenu_ = nullptr;
    QProgressBar* preparingBar_ = nullptr;
    DevicesList* devices_ = nullptr;
    QPushButton* trouble_ = nullptr;
    RecentSends* recent_ = nullptr;
    bool sideBySide_ = false;
    bool sendOffered_ = false;
    const TransferSelection* shownSelection_ = nullptr;
};

} // namespace tandelo
