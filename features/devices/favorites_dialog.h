#pragma once

#include "core/widgets/dialogs.h"
#include "protocol/discovery.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QProgressBar;
class QPushButton;
class QToolButton;

namespace tandelo {

class DevicesList;
class ScreenContext;
class SyncCoalescer;

// The peers offered as new favourites: proven, reachable and not yet favourites, in
// discovery's order.
QList<DiscoveredPeer> favoriteCandidates(const QList<DiscoveredPeer>& peers, const QList<FavoritePeer>& favorites);

// The favourite devices, to remove, and the nearby devices, to add; and adding by address.
class FavoritesDialog : public DialogSurface {
    Q_OBJECT
public:
    explicit FavoritesDialog(ScreenContext& context, QWidget* parent = nullptr);
    ~FavoritesDialog() override;

    // The aliases shown as favourites and as candidates (tests).
    QStringList favoriteNames() const;
    QStringList candidateNames() const;
    QList<QToolButton*> removeButtons() const;
    QList<QToolButton*> addButtons() const;
    QPushButton* addByAddressButton() const { return addByAddress_; }
    QPushButton* cancelButton() const { return cancel_; }
    void syncNow();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    void sync();
    QCoro::Task<void> addByAddress();

    std::unique_ptr<SyncCoalescer> coalescer_;
    QList<DiscoveredPeer> candidates_;
    QWidget* list_;
    QWidget* rows_ = nullptr;
    QString shownKey_;
    QPushButton* cancel_;
    QPushButton* addByAddress_;
};

QCoro::Task<void> showFavoritesDialog(ScreenContext& context);

struct DevicePickerOptions {
    std::optional<QString> title;
    std::optional<QString> actionLabel;
};

// A dialog that returns one reachable, proven device, chosen from the device list.
class DevicePicker : public DialogSurface {
    Q_OBJECT
public:
    static constexpr int refreshMs = 2000;
    DevicePicker(ScreenContext& context, DevicePickerOptions options, QWidget* parent = nullptr);
    ~DevicePicker() override;

    DevicesList* list() const { return list_; }
    QToolButton* refreshButton() const { return refresh_; }
    QToolButton* closeButton() const { return close_; }
    bool refreshing() const { return refreshing_; }
    // How long the progress bar still shows, in milliseconds (-1 when it does not).
    int refreshRemaining() const { return timer_.isActive() ? timer_.remainingTime() : -1; }
    void refresh();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    std::shared_ptr<DiscoveryService> discovery_;
    DevicesList* list_;
    QToolButton* refresh_;
    QToolButton* close_;
    QProgressBar* progress_;
    QWidget* column_;
    QTimer timer_;
    bool refreshing_ = false;
};

// Shows the picker; completes with the chosen device, or none when it is closed.
QCoro::Task<std::optional<DiscoveredPeer>> showDevicePicker(ScreenContext& context, DevicePickerOptions options = {});

} // namespace tandelo
