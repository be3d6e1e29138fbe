#pragma once

#include "protocol/session.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace tandelo {

class OfferDialog;
class OverlayRoute;
class ScreenContext;
class TransferEngine;
class TransferProgress;

// Which sessions open a progress dialog and which offer is asked next, decided without pixels.
class LiveTransfersModel {
public:
    // Marks the sessions present when an engine is first watched, so they open nothing;
    // incoming offers still waiting are left out and open a dialog once they move.
    void seed(const QList<TransferSession>& sessions);
    // The ids that open a progress dialog now, in list order: outgoing sessions in any state,
    // incoming ones once transferring or completed, each once.
    QStringList progressToOpen(const QList<TransferSession>& sessions);
    bool seen(const QString& id) const { return seen_.contains(id); }

    struct OfferStep {
        bool closeOpen = false;               // the open offer stopped waiting: close its dialog
        std::optional<TransferSession> show;  // the next offer to ask, after the next frame
    };
    // One pass over the engine's list: forgets offers that stopped waiting, closes the open
    // dialog when its offer went, and picks at most one new offer while no dialog is open
    // or about to open.
    OfferStep checkOffers(const QList<TransferSession>& sessions);
    // The scheduled offer is about to be shown (true) or was not (false: it went meanwhile or
    // another dialog is open, and it becomes new again).
    bool beginOffer(const QString& id, const QList<TransferSession>& current);
    void endOffer();
    const std::optional<QString>& openOffer() const { return open_; }
    const std::optional<QString>& scheduledOffer() const { return scheduled_; }
    const QSet<QString>& shownOffers() const { return shown_; }

private:
    QSet<QString> seen_;
    QSet<QString> shown_;
    std::optional<QString> open_;
    std::optional<QString> scheduled_;
};

enum class LiveTransfersMode {
    offersAndProgress, // follows the controller's engine and opens both kinds of dialog
    progressOnly,      // opens progress dialogs for the lists its host gives it
};

// The dialogs that come up by themselves, on whatever screen is shown: the offer dialog for
// every incoming offer (one at a time, newest first, closed by itself when the offer stops
// waiting) and the progress dialog of every new transfer (the latest replaces the one before).
// One per window; it follows the controller's engine, also when the controller swaps it.
class LiveTransfers : public QObject {
    Q_OBJECT
public:
    LiveTransfers(ScreenContext& context, std::function<void()> openHistory,
                  std::optional<QString> historyLabel = std::nullopt,
                  LiveTransfersMode mode = LiveTransfersMode::offersAndProgress, QObject* parent = nullptr);
    ~LiveTransfers() override;

    const LiveTransfersModel& model() const { return model_; }
    // The dialogs on screen, or null.
    OfferDialog* offerDialog() const;
    TransferProgress* progressDialog() const;

    // Runs the checks on a list now (the engine's stream does so by itself).
    void checkOffers(const QList<TransferSession>& sessions);

    // For a host that asks the offers itself (progressOnly): marks the sessions present when it
    // first watches an engine, and opens the progress dialogs a new list asks for; the history
    // action, when given, replaces the one it was built with.
    void seed(const QList<TransferSession>& sessions);
    void check(const QList<TransferSession>& sessions, std::function<void()> openHistory = {});

signals:
    void offerShown(const QString& id);
    void progressShown(const QString& id);

private:
    void follow();
    void checkProgress(const QList<TransferSession>& sessions);
    void showProgress(const QString& id);
    QCoro::Task<void> showOffer(TransferSession session);

    ScreenContext& context_;
    std::function<void()> openHistory_;
    std::optional<QString> historyLabel_;
    LiveTransfersMode mode_;
    LiveTransfersModel model_;
    QPointer<TransferEngine> engine_;
    QMetaObject::Connection sessionsConnection_;
    QPointer<OverlayRoute> progressRoute_;
    QPointer<OverlayRoute> offerRoute_;
};

} // namespace tandelo
