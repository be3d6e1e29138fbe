/*
 * Turns each list of transfer sessions into dialogs. A model without widgets decides which
 * sessions open a progress dialog and which offer is asked next, and the object around it carries
 * those decisions out from zero-length timers, after the code that delivered the list has
 * returned. An offer goes from checkOffers through a timer to showOffer, where beginOffer confirms
 * it against the engine's present list. The coroutine then waits for the dialog's answer, frees
 * the slot with endOffer, passes the answer to the engine and looks at the list again.
 */
#include "features/transfer/live_transfers.h"

#include "app/app_controller.h"
#include "core/widgets/detached.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "features/transfer/offer_dialog.h"
#include "features/transfer/transfer_progress.h"
#include "net/transfer_engine.h"

#include <QTimer>

namespace tandelo {

// LiveTransfersModel

void LiveTransfersModel::seed(const QList<TransferSession>& sessions)
{
    // An incoming session that is paused or failed is marked too, so it opens nothing even if it
    // moves to transferring later.
    for (const TransferSession& s : sessions)
        if (s.direction() == TransferDirection::send || s.state() != TransferState::pending)
            seen_.insert(s.id());
}

QStringList LiveTransfersModel::progressToOpen(const QList<TransferSession>& sessions)
{
    QStringList open;
    for (const TransferSession& s : sessions) {
        // This skip comes before the id is marked, so an incoming session passed over now is
        // looked at again: pending, pending, transferring opens on the third list.
        if (s.direction() == TransferDirection::receive && s.state() != TransferState::transferring
            && s.state() != TransferState::completed)
            continue;
        if (seen_.contains(s.id()))
            continue;
        // Ids are never taken out of this set here, so a session that leaves the list and comes
        // back opens nothing.
        seen_.insert(s.id());
        open << s.id();
    }
    return open;
}

LiveTransfersModel::OfferStep LiveTransfersModel::checkOffers(const QList<TransferSession>& sessions)
{
    OfferStep step;
    QList<TransferSession> offers;
    QSet<QString> ids;
    for (const TransferSession& s : sessions)
        if (isIncomingOffer(s)) {
            offers << s;
            ids.insert(s.id());
        }
    // Forgetting an offer that no longer waits lets the same id be asked again if it returns.
    // After an erase the iterator already stands on the next id.
    for (auto it = shown_.begin(); it != shown_.end();)
        it = ids.contains(*it) ? std::next(it) : shown_.erase(it);
    if (open_ && !ids.contains(*open_)) {
        open_.reset();
        step.closeOpen = true;
    }
    // One offer dialog at a time, counting the one that is about to open.
    if (open_ || scheduled_)
        return step;
    // The pick is marked as shown and scheduled at once, so a pass that runs before its timer
    // fires picks neither it nor another offer.
    for (const TransferSession& s : offers) {
        if (shown_.contains(s.id()))
            continue;
        shown_.insert(s.id());
        scheduled_ = s.id();
        step.show = s;
        break;
    }
    return step;
}

bool LiveTransfersModel::beginOffer(const QString& id, const QList<TransferSession>& current)
{
    if (scheduled_ == id)
        scheduled_.reset();
    // The offer may have gone between being scheduled and its timer firing, so its state is read
    // again from the current list.
    bool waiting = false;
    for (const TransferSession& s : current)
        if (s.id() == id && s.state() == TransferState::pending)
            waiting = true;
    if (open_ || !waiting) {
        // Not asked now: if it still waits, the next pass asks it.
        shown_.remove(id);
        return false;
    }
    open_ = id;
    return true;
}

void LiveTransfersModel::endOffer()
{
    // The id stays in the shown set, so an offer just answered but still listed as pending is not
    // asked a second time.
    open_.reset();
}

// LiveTransfers

LiveTransfers::LiveTransfers(ScreenContext& context, std::function<void()> openHistory,
                             std::optional<QString> historyLabel, LiveTransfersMode mode, QObject* parent)
    : QObject(parent ? parent : &context), context_(context), openHistory_(std::move(openHistory)),
      historyLabel_(std::move(historyLabel)), mode_(mode)
{
    // No engine is watched in this mode: sessions come in only through the host's calls.
    if (mode_ == LiveTransfersMode::progressOnly)
        return;
    connect(&context_.controller(), &AppController::changed, this, &LiveTransfers::follow);
    follow();
}

void LiveTransfers::seed(const QList<TransferSession>& sessions)
{
    model_.seed(sessions);
}

void LiveTransfers::check(const QList<TransferSession>& sessions, std::function<void()> openHistory)
{
    if (openHistory)
        openHistory_ = std::move(openHistory);
    checkProgress(sessions);
}

LiveTransfers::~LiveTransfers() = default;

OfferDialog* LiveTransfers::offerDialog() const
{
    return offerRoute_ ? qobject_cast<OfferDialog*>(offerRoute_->content()) : nullptr;
}

TransferProgress* LiveTransfers::progressDialog() const
{
    return progressRoute_ ? qobject_cast<TransferProgress*>(progressRoute_->content()) : nullptr;
}

void LiveTransfers::follow()
{
    TransferEngine* engine = &context_.controller().transfers();
    if (engine == engine_)
        return;
    // The old connection is cut first, so lists from a replaced engine no longer reach the model.
    // On the first call the handle is empty and this does nothing.
    disconnect(sessionsConnection_);
    engine_ = engine;
    // Transfers that exist already open no progress dialog.
    model_.seed(engine->currentSessions());
    sessionsConnection_ = connect(engine, &TransferEngine::sessions, this, &LiveTransfers::checkOffers);
    // The connection brings later lists only, so offers already waiting are picked up by this one
    // pass.
    QTimer::singleShot(0, this, [this] {
        if (engine_)
            checkOffers(engine_->currentSessions());
    });
}

void LiveTransfers::checkOffers(const QList<TransferSession>& sessions)
{
    checkProgress(sessions);
    const LiveTransfersModel::OfferStep step = model_.checkOffers(sessions);
    if (step.closeOpen && offerRoute_) {
        // The offer went (withdrawn, timed out, cancelled): its dialog closes by itself.
        offerRoute_->finish();
    }
    // The session is copied into the lambda, because the list is only borrowed for this call.
    if (step.show) {
        const TransferSession session = *step.show;
        QTimer::singleShot(0, this, [this, session] { showOffer(session); });
    }
}

void LiveTransfers::checkProgress(const QList<TransferSession>& sessions)
{
    // Timers fire in list order and each dialog replaces the one before, so for the ids b, a the
    // dialog of a stays.
    for (const QString& id : model_.progressToOpen(sessions))
        QTimer::singleShot(0, this, [this, id] { showProgress(id); });
}

void LiveTransfers::showProgress(const QString& id)
{
    // Only the latest progress dialog stays open.
    if (progressRoute_)
        progressRoute_->finish();
    auto* dialog = new TransferProgress(context_, id, openHistory_, historyLabel_);
    progressRoute_ = context_.navigator().push(dialog, TransferProgress::options(context_));
    emit progressShown(id);
}

QCoro::Task<void> LiveTransfers::showOffer(TransferSession session)
{
    // This object may be destroyed while the coroutine waits for the answer, so no member is
    // touched afterwards until the pointer has been tested.
    QPointer<LiveTransfers> self(this);
    const QString id = session.id();
    if (!engine_ || !model_.beginOffer(id, engine_->currentSessions())) {
        // It may have been refused only because another dialog is open: look again.
        if (engine_ && !model_.openOffer())
            checkOffers(engine_->currentSessions());
        co_return;
    }
    // The latest snapshot of the offer, as the engine holds it now.
    for (const TransferSession& s : engine_->currentSessions())
        if (s.id() == id)
            session = s;
    auto* dialog = new OfferDialog(context_, session);
    OverlayRoute* route = context_.navigator().push(dialog, OfferDialog::options(context_));
    offerRoute_ = route;
    emit offerShown(id);
    const auto completion = route->completion();
    const std::optional<std::any> result = co_await RouteCompletion::wait(completion);
    if (!self)
        co_return;
    model_.endOffer();
    offerRoute_ = nullptr;
    if (result) {
        // The pointer form of any_cast gives null for another type instead of throwing, so only a
        // bool answer reaches the engine.
        if (const bool* accept = std::any_cast<bool>(&*result)) {
            // The dialog is closed before the engine is asked, so the progress dialog of an
            // accepted transfer never meets it. Failures come back through the session stream.
            if (FileTransferEngine* engine = context_.controller().fileTransfers()) {
                runDetached(*accept ? engine->accept(id) : engine->reject(id));
            }
        }
    }
    // The next waiting offer is asked from here, without needing a new list from the engine.
    if (self && engine_)
        checkOffers(engine_->currentSessions());
}

} // namespace tandelo
