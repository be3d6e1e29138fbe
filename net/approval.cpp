/*
 * Decides on offered transfers, either at once by policy and trust or later by an answer, a
 * withdrawal or a timeout. submit() returns a task that awaits a shared Decision, and undecided
 * offers wait in pending_. Later outcomes all pass through resolve(), which completes the Decision
 * and runs the awaiting coroutine inside that call, so callers must expect re-entry.
 */
#include "net/approval.h"

#include <algorithm>
#include <coroutine>
#include <optional>

namespace tandelo {

// The one-shot completion of an offer's decision. Completing resumes the awaiting coroutine at
// once, as a Qt signal would.
struct ApprovalController::Decision {
    std::optional<TransferDecision> value;
    std::coroutine_handle<> waiter;

    void complete(const TransferDecision& decision)
    {
        // The first decision wins; a later one is ignored.
        if (value)
            return;
        // Stored before resuming, because await_resume() dereferences it.
        value = decision;
        if (auto next = std::exchange(waiter, nullptr))
            next.resume();
    }

    struct Awaiter {
        Decision& decision;
        bool await_ready() const noexcept { return decision.value.has_value(); }
        // There is one slot for a waiter, so only one coroutine may await a Decision.
        void await_suspend(std::coroutine_handle<> handle) noexcept { decision.waiter = handle; }
        TransferDecision await_resume() const { return *decision.value; }
    };
};

ApprovalController::ApprovalController(TrustTest isTrusted, ApprovalPolicy policy, TimerFactory timers)
    : isTrusted_(std::move(isTrusted)), policy_(policy), timers_(timers ? std::move(timers) : systemTimers())
{
}

ApprovalController::~ApprovalController()
{
    dispose();
}

// The pointer is taken by value and lives in the coroutine frame, which keeps the Decision alive
// after its entry has left pending_.
QCoro::Task<TransferDecision> ApprovalController::await(std::shared_ptr<Decision> decision)
{
    TransferDecision result = co_await Decision::Awaiter{*decision};
    co_return result;
}

QCoro::Task<TransferDecision> ApprovalController::submit(TransferOffer offer)
{
    auto decision = std::make_shared<Decision>();
    const QString id = offer.id();
    // Without a trust test every sender counts as untrusted.
    const bool trusted = isTrusted_ && isTrusted_(offer.senderFingerprint());
    if (disposed_) {
        decision->complete(TransferDecision::reject(id, RejectReason::declined));
    } else if (policy_ == ApprovalPolicy::rejectAll) {
        decision->complete(TransferDecision::reject(id, RejectReason::policy));
    } else if (policy_ == ApprovalPolicy::autoAcceptTrusted && trusted) {
        decision->complete(TransferDecision::accept(id));
    } else {
        // Offers are looked up by id, so a second one with the same id is refused as busy while
        // the first keeps waiting.
        const bool duplicate =
            std::any_of(pending_.begin(), pending_.end(), [&](const Entry& entry) { return entry.offer.id() == id; });
        // Trust is asked again now: a sender paired while its offer waits no longer counts.
        const auto untrusted = std::count_if(pending_.begin(), pending_.end(), [&](const Entry& entry) {
            return !(isTrusted_ && isTrusted_(entry.offer.senderFingerprint()));
        });
        // The total limit binds everyone, the untrusted limit only untrusted senders: when that
        // one is reached, a trusted sender still gets in while the total allows it.
        if (!duplicate && int(pending_.size()) < pendingLimit && (trusted || untrusted < untrustedLimit)) {
            pending_.push_back(Entry{offer, decision, nullptr});
            // Started once the entry is queued, so the timeout can find it. The callback holds the
            // id, not a position that removals would shift.
            pending_.back().timer =
                timers_(timeLimit, [this, id] { resolve(id, TransferDecision::reject(id, RejectReason::timeout)); });
        } else {
            decision->complete(TransferDecision::reject(id, RejectReason::busy));
        }
    }
    return await(std::move(decision));
}

bool ApprovalController::resolve(const QString& id, const TransferDecision& decision)
{
    const auto found =
        std::find_if(pending_.begin(), pending_.end(), [&](const Entry& entry) { return entry.offer.id() == id; });
    // An answer that arrives after the timeout or a withdrawal ends here without effect.
    if (found == pending_.end())
        return false;
    // Removed before completing: whatever the completion runs finds the offer already decided.
    Entry entry = std::move(*found);
    pending_.erase(found);
    // `id` may be the timer callback's own copy, so it is not read after this.
    entry.timer.reset();
    entry.decision->complete(decision);
    return true;
}

bool ApprovalController::respond(const QString& id, bool accept)
{
    return resolve(id, accept ? TransferDecision::accept(id) : TransferDecision::reject(id, RejectReason::declined));
}

bool ApprovalController::withdraw(const QString& id)
{
    return resolve(id, TransferDecision::reject(id, RejectReason::declined));
}

QList<TransferOffer> ApprovalController::current() const
{
    QList<TransferOffer> offers;
    for (const Entry& entry : pending_)
        offers.append(entry.offer);
    return offers;
}

void ApprovalController::dispose()
{
    // Set first, so that a coroutine resumed below which submits again is declined and not queued.
    disposed_ = true;
    // The ids are copied because resolve() erases from pending_. An offer settled meanwhile by a
    // resumed coroutine is simply not found.
    QStringList ids;
    for (const Entry& entry : pending_)
        ids.append(entry.offer.id());
    for (const QString& id : ids)
        resolve(id, TransferDecision::reject(id, RejectReason::declined));
}

} // namespace tandelo
