#pragma once

#include "core/layout/layout_class.h"
#include "core/widgets/sync.h"
#include "protocol/discovery.h"
#include "protocol/session.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tandelo {

class DevicesList;
class EmptyState;
class PageFrame;
class QuickAccess;
class ScreenContext;
class SectionHeader;
class SoftCard;
class TextLabel;
class TransferTile;

// The hero's height: 150 on a compact window, 200 otherwise, times the text scale held
// between 1.0 and 1.6.
double homeHeroHeight(bool compact, double textScale);

// The banner that greets the user: a painted wave faded out at both sides behind the welcome
// and the tagline.
class HomeHero : public QWidget {
    Q_OBJECT
public:
    HomeHero(ScreenContext& context, bool compact, QWidget* parent = nullptr);
    void setCompact(bool compact);
    TextLabel* welcome() const { return welcome_; }
    TextLabel* tagline() const { return tagline_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    // Its height follows the text scale alone, never the width.
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void restyle();

    ScreenContext& context_;
    bool compact_;
    TextLabel* welcome_;
    TextLabel* tagline_;
};

// This device's card: logo, alias, whether discovery announces it, and its fingerprint; or
// why there is no identity.
class ThisDeviceCard : public QWidget {
    Q_OBJECT
public:
    explicit ThisDeviceCard(ScreenContext& context, QWidget* parent = nullptr);
    TextLabel* aliasLabel() const { return alias_; }
    TextLabel* visibilityLabel() const { return visible_; }
    TextLabel* fingerprintLabel() const { return fingerprint_; }
    bool identityUnavailable() const { return unavailable_; }

private:
    void followDiscovery();

    ScreenContext& context_;
    TextLabel* alias_ = nullptr;
    TextLabel* visible_ = nullptr;
    TextLabel* fingerprint_ = nullptr;
    bool unavailable_ = false;
};

// The three newest transfers, or the empty state.
class RecentTransfers : public QWidget {
    Q_OBJECT
public:
    static constexpr int shownCount = 3;
    explicit RecentTransfers(ScreenContext& context, QWidget* parent = nullptr);
    QList<TransferTile*> tiles() const;
    EmptyState* emptyState() const { return empty_; }
    void syncNow() { sync(); }

private:
    void sync();

    ScreenContext& context_;
    QList<TransferSession> sessions_;
    SyncCoalescer redraw_;
    QVBoxLayout* rows_;
    EmptyState* empty_;
    void* keyed_;
};

struct HomePageOptions {
    // The shell's navigation.
    std::function<void(AppDestination)> navigate;
    // A send action on the device cards (none by default: the cards offer none here).
    std::function<void(const DiscoveredPeer&)> onSend;
};

// The first screen: hero, the main actions as cards, nearby devices, this device, quick access
// on wide windows, and the newest transfers. It changes nothing itself: actions navigate.
class HomePage : public QWidget {
    Q_OBJECT
public:
    HomePage(ScreenContext& context, HomePageOptions options, QWidget* parent = nullptr);

    LayoutClass layoutClass() const { return class_; }
    PageFrame* frame() const { return frame_; }
    HomeHero* hero() const { return hero_; }
    // The action surfaces in reading order: the hero button or send card, receive, upload.
    QList<QWidget*> actions() const { return actions_; }
    DevicesList* devices() const { return devices_; }
    ThisDeviceCard* thisDevice() const { return thisDevice_; }
    QuickAccess* quickAccess() const { return quickAccess_; }
    RecentTransfers* recent() const { return recent_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void build();
    void applyMargins();

    ScreenContext& context_;
    HomePageOptions options_;
    LayoutClass class_;
    PageFrame* frame_ = nullptr;
    HomeHero* hero_ = nullptr;
    QList<QWidget*> actions_;
    DevicesList* devices_ = nullptr;
    ThisDeviceCard* thisDevice_ = nullptr;
    QuickAccess* quickAccess_ = nullptr;
    RecentTransfers* recent_ = nullptr;
};

} // namespace tandelo
