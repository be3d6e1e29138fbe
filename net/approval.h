#pragma once

#include "net/timer.h"
#include "protocol/approval.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace tandelo {

// Turns every incoming offer that passed the engine's checks into exactly one decision: at once
// by the policy, or later by the user's answer, the time-out, a withdrawal or disposal. Limits how
// many offers may wait. Runs on the event loop only.
class ApprovalController {
public:
    static constexpr std::chrono::milliseconds timeLimit{60'000};
    static constexpr int pendingLimit = 8;
    static constexpr int untrustedLimit = 3;

    using TrustTest = std::function<bool(const QString& fingerprint)>;

    // `timers` drives the time-out; tests pass ManualTimers.
    ApprovalController(TrustTest isTrusted, ApprovalPolicy policy, TimerFactory timers = systemTimers());
    // Declines whatever still waits.
    ~ApprovalController();
    ApprovalController(const ApprovalController&) = delete;
    ApprovalController& operator=(const ApprovalController&) = delete;

    ApprovalPolicy policy() const { return policy_; }
    // Applies from the next submitted offer on; waiting offers stay queued.
    void setPolicy(ApprovalPolicy policy) { policy_ = policy; }

    // The decision for `offer`. Never fails: overload gives busy, the policy rejectAll gives
    // policy, silence for 60 s gives timeout, withdrawal and disposal give declined.
    QCoro::Task<TransferDecision> submit(TransferOffer offer);
    // Answers a waiting offer (accept, or reject declined); false when `id` is not waiting.
    bool respond(const QString& id, bool accept);
    // Rejects a waiting offer with declined; false when `id` is not waiting.
    bool withdraw(const QString& id);
    // The waiting offers in the order they were submitted.
    QList<TransferOffer> current() const;
    // Declines every waiting offer; afterwards every offer is declined at once.
    void dispose();
    bool isDisposed() const { return disposed_; }

private:
    struct Decision;
    struct Entry {
        TransferOffer offer;
        std::shared_ptr<Decision> decision;
        std::unique_ptr<OneShotTimer> timer;
    };

    static QCoro::Task<TransferDecision> await(std::shared_ptr<Decision> decision);
    bool resolve(const QString& id, const TransferDecision& decision);

    TrustTest isTrusted_;
    ApprovalPolicy policy_;
    TimerFactory timers_;
    std::vector<Entry> pending_; // insertion order; at most pendingLimit entries
    bool disposed_ = false;
};

} // namespace tandelo
