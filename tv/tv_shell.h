#pragma once

#include "app/lifecycle_state.h"
#include "core/widgets/screen_context.h"
#include "features/transfer/live_transfers.h"
#include "tv/tv_channels.h"
#include "l10n/localization_scope.h"
#include "net/transfer_engine.h"
#include "protocol/session.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace tandelo {

class AppController;
class BinaryMessenger;
class OverlayRoute;
class ScreenContext;
class TextLabel;
class TvAction;
class TvFocusNavigator;
class TvOfferDialog;
class TvShell;
struct TvFile;

// The sections of the television's one screen, in the order of its tabs.
enum class TvSection { receive, send, library, settings };
// "_TvSection.receive" and so on.
QString tvSectionText(TvSection section);

// What fills the body for a section; the shell gives it the session list it shows. Swapped in
// as the sections are built (and by tests).
struct TvShellParts {
    std::function<QWidget*(TvSection, TvShell&, const QList<TransferSession>&)> section;
};

// The television's one screen: a dark backdrop, a header with the logo, the name and this
// device's alias, a row of four section tabs and the current section below them. It raises the
// offer dialog for every incoming offer (newest first, one at a time) and the progress dialog
// of every new transfer. Remote keys move the focus between its tiles by geometry.
class TvShell final : public QWidget {
    Q_OBJECT
public:
    TvShell(ScreenContext& context, std::shared_ptr<BinaryMessenger> messenger, TvShellParts parts = {},
            QWidget* parent = nullptr);
    ~TvShell() override;

    ScreenContext& context() const { return context_; }
    TvSection section() const { return section_; }
    void setSection(TvSection section);
    TvAction* tab(TvSection section) const { return tabs_.value(section); }
    QWidget* sectionPage() const { return page_; }
    TextLabel* aliasLabel() const { return alias_; }
    TvFocusNavigator& focusNavigator() const { return *focus_; }

    // What the send section will send; replaced whole, never edited in place.
    const QList<TransferSource>& selection() const { return selection_; }
    void setSelection(QList<TransferSource> selection);

    // A short message at the bottom of the screen.
    void notice(const QString& text);
    // The Media tab's name, also the progress dialogs' history label.
    QString mediaLabel() const;

    const TvFilesChannel& filesChannel() const { return files_; }
    const TvMediaChannel& mediaChannel() const { return media_; }

    // Opens a received file: a photo in the viewer, a video or a song in the television's
    // player; a file that is gone, moved or replaced gets a notice.
    QCoro::Task<void> openMedia(TvFile file);

    // Opens the file browser over the television's roots and the received folder; the chosen
    // files, or none when the user went back.
    QCoro::Task<std::optional<QList<TransferSource>>> chooseFiles();
    // The application came back to the foreground (pages that follow it read their state again).
    void appResumed() { emit resumed(); }

    // The listener of the engine's session list.
    void checkOffers(const QList<TransferSession>& sessions);
    const LiveTransfersModel& offers() const { return offers_; }
    TvOfferDialog* offerDialog() const;
    LiveTransfers& liveTransfers() const { return *live_; }

signals:
    void sectionChanged(TvSection section);
    void selectionChanged();
    void resumed();
    void offerShown(const QString& id);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void followEngine();
    void updateHeader();
    void rebuildSection();
    QCoro::Task<void> showOffer(TransferSession session);

    ScreenContext& context_;
    TvShellParts parts_;
    TvFilesChannel files_;
    TvMediaChannel media_;
    TvSection section_ = TvSection::receive;
    QList<TransferSource> selection_;

    TvFocusNavigator* focus_;
    TextLabel* alias_ = nullptr;
    QHash<TvSection, TvAction*> tabs_;
    QVBoxLayout* bodyLayout_ = nullptr;
    QPointer<QWidget> page_;

    QPointer<TransferEngine> engine_;
    QMetaObject::Connection sessionsConnection_;
    LiveTransfersModel offers_;
    QPointer<OverlayRoute> offerRoute_;
    LiveTransfers* live_;
};

struct TvAppOptions {
    // The desktop's services; the system's when none are given (no desktop settings).
    PlatformServices platform;
    // How the language is resolved (the system's languages by default).
    LocalizationScope::Options texts;
    // The link to the television's native side (storage, media library, player).
    std::shared_ptr<BinaryMessenger> messenger;
    TvShellParts parts;
};

// The root of the television interface over the running controller: the shell, the window's
// theme and language from the controller, and the engine's network following the lifecycle.
// It owns the controller: destroying it ends the application's services.
class TvApp final : public QWidget {
    Q_OBJECT
public:
    static constexpr char title[] = "Tandelo TV";

    // The root the start-up shows: builds the themed, localized window over the controller.
    explicit TvApp(std::unique_ptr<AppController> controller, TvAppOptions options = {}, QWidget* parent = nullptr);
    // Over a window that a host has already built around the controller.
    TvApp(ScreenContext& context, std::shared_ptr<BinaryMessenger> messenger, TvShellParts parts = {},
          QWidget* parent = nullptr);
    ~TvApp() override;

    AppController& controller() const { return context_->controller(); }
    ScreenContext& context() const { return *context_; }
    TvShell* shell() const { return shell_; }
    // The host connects its lifecycle here: resumed wakes the engine's network and looks for
    // devices again, paused and detached suspend the engine.
    void lifecycleChanged(AppLifecycleState state);

private:
    void build(std::shared_ptr<BinaryMessenger> messenger, TvShellParts parts);

    std::unique_ptr<AppController> owned_;
    LocalizationScope* texts_ = nullptr;
    ScreenContext* context_ = nullptr;
    QPointer<AppController> controller_;
    QPointer<TvShell> shell_;
};

} // namespace tandelo
