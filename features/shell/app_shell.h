#pragma once

#include "app/lifecycle.h"
#include "core/widgets/navigator.h"
#include "core/layout/layout_class.h"
#include "protocol/session.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QStackedLayout;
class QVBoxLayout;
class QHBoxLayout;
class QToolButton;
class QScrollArea;

namespace tandelo {

class AppShell;
class AutoRuns;
class BinaryMessenger;
class OverlayRoute;
class ScreenContext;
class ShareInbox;
class TransferEngine;

// What the shell shows and opens, each replaceable on its own so that pages can be swapped in
// as they are built (and stand-ins given in tests).
struct ShellParts {
    // The page of a destination; null (or no function) shows a plain page with its label.
    std::function<QWidget*(AppDestination, AppShell&)> page;
    // The content of the offer dialog for one waiting incoming session, and how its route sits
    // (not dismissible by default). It finishes its route with true for Accept and false for
    // Reject; the shell then asks the engine.
    std::function<QWidget*(AppShell&, const TransferSession&)> offerDialog;
    std::function<RouteOptions(AppShell&)> offerRoute;
    // The progress dialogs: `seed` marks the sessions that exist when an engine is first
    // watched, `check` is given every session list and opens dialogs; `openHistory` is the
    // dialogs' history action.
    std::function<void(AppShell&, const QList<TransferSession>&)> seedProgress;
    std::function<void(AppShell&, const QList<TransferSession>&, std::function<void()> openHistory)> checkProgress;
    // The automatic sync and backup runs, started after the shell's first frame; none: no runs.
    std::function<std::unique_ptr<AutoRuns>(AppShell&)> autoRuns;
};

// The plain page of a destination whose screen is not there yet: its title and nothing else.
QWidget* placeholderPage(ScreenContext& context, AppDestination destination);

// The root screen of the desktop interface: the current destination with a back stack, a
// bottom bar below 600 logical pixels and a navigation rail otherwise, the send and sync pages
// kept once visited, the share inbox (which switches to send), and the offer and progress
// dialogs that the engine's session stream asks for.
class AppShell final : public QWidget {
    Q_OBJECT
public:
    static constexpr AppDestination barDestinations[] = {AppDestination::home, AppDestination::history,
                                                         AppDestination::devices, AppDestination::clouds,
                                                         AppDestination::settings};

    AppShell(ScreenContext& context, ShellParts parts, std::shared_ptr<BinaryMessenger> messenger,
             QWidget* parent = nullptr);
    ~AppShell() override;

    ScreenContext& context() const { return context_; }

    // Navigation.
    void go(AppDestination destination);
    void back();
    AppDestination current() const { return current_; }
    const QList<AppDestination>& backStack() const { return backStack_; }
    // The destination the bottom bar highlights: the last bar destination of the back stack
    // followed by the current one; home if none is.
    AppDestination barSelection() const;
    LayoutClass layoutClass() const { return layoutClass_; }
    // The page shown now, and a kept page (send, sync) whether shown or not.
    QWidget* currentPage() const;
    QWidget* keptPage(AppDestination destination) const;
    // The bar's or the rail's entry of a destination, or null when it has none now.
    QToolButton* navigationEntry(AppDestination destination) const;
    QToolButton* backButton() const { return backButton_; }

    ShareInbox& shareInbox() const { return *inbox_; }

    // Offers: called with every list of the session stream.
    void checkOffers(const QList<TransferSession>& sessions);
    std::optional<QString> openOfferId() const { return openOfferId_; }
    const QSet<QString>& shownOffers() const { return shownOffers_; }

    // Background sync may run in these states (resumed, inactive, hidden).
    static bool syncMayRun(AppLifecycleState state);
    void lifecycleChanged(AppLifecycleState state);
    bool syncAllowed() const { return syncAllowed_; }
    AutoRuns* autoRuns() const { return autoRuns_.get(); }

signals:
    void destinationChanged(AppDestination destination);

protected:
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool event(QEvent* e) override;

private:
    void rebuildChrome();
    void updateBody();
    void updateSelection();
    void watchEngine();
    QWidget* buildPage(AppDestination destination);
    QCoro::Task<void> showOffer(TransferSession session);
    QToolButton* makeEntry(AppDestination destination, bool bar, bool extended);

    ScreenContext& context_;
    ShellParts parts_;
    std::unique_ptr<ShareInbox> inbox_;
    AppDestination current_ = AppDestination::home;
    QList<AppDestination> backStack_;
    QSet<AppDestination> kept_;
    LayoutClass layoutClass_ = LayoutClass::compact;
    bool chromeBuilt_ = false;

    // Chrome.
    QWidget* chrome_ = nullptr;
    QWidget* bodyHost_ = nullptr;
    QStackedLayout* bodyStack_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QWidget* backRow_ = nullptr;
    QHash<AppDestination, QToolButton*> entries_;
    QHash<AppDestination, QPointer<QWidget>> keptPages_;
    QPointer<QWidget> page_;
    AppDestination pageDestination_ = AppDestination::home;

    // Sessions.
    QPointer<TransferEngine> watched_;
    QMetaObject::Connection sessionsConnection_;
    QSet<QString> shownOffers_;
    std::optional<QString> openOfferId_;
    QPointer<OverlayRoute> openOfferRoute_;

    bool syncAllowed_ = true;
    std::unique_ptr<AutoRuns> autoRuns_;
};

} // namespace tandelo
