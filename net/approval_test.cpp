/*
 * Checks which decision the approval queue gives an offer and when, and the timers behind it. A
 * test builds a controller with a policy, submits offers through small coroutines and looks at the
 * slots in `decisions`, where an empty slot means that the offer still waits. QCoro tasks run at
 * once up to their first suspension, so an immediate decision is in its slot when submit()
 * returns. The controller's time moves only by timers.advance().
 */
#include "net/approval.h"

#include "net/timer.h"
#include "testing/async.h"

#include <QSet>
#include <deque>
#include <gtest/gtest.h>

namespace tandelo {
namespace {

const QString trustedSender = QString(64, u'a');
const QString strangerA = QString(64, u'b');
const QString strangerB = QString(64, u'c');

// The id depends on `number` alone: 10 becomes 31 zeros and an `a`. Two senders with the same
// number therefore collide, and a test can rebuild an id by calling this again.
TransferOffer offerFrom(const QString& sender, int number)
{
    const TransferManifest manifest({FileEntry(u"0"_qs, u"a.txt"_qs, std::nullopt, 1)}, {});
    return TransferOffer(QStringLiteral("%1").arg(number, 32, 16, QChar(u'0')), sender, manifest);
}

// Collects the decisions of submitted offers as they complete.
class ApprovalTest : public ::testing::Test {
protected:
    // The trust test reads `trusted` at the time of the call, so a test can pair a sender after
    // the controller exists. A second call destroys the earlier controller, which declines what
    // still waits there.
    ApprovalController& controller(ApprovalPolicy policy = ApprovalPolicy::askAlways)
    {
        controller_ = std::make_unique<ApprovalController>(
            [this](const QString& fingerprint) { return trusted.contains(fingerprint); }, policy, timers.factory());
        return *controller_;
    }

    // Submits and returns the index under which the decision will appear in `decisions`.
    int submit(const TransferOffer& offer)
    {
        const int index = int(decisions.size());
        decisions.emplace_back();
        // The lambda captures nothing and takes all it needs as parameters, because captures live
        // in the lambda object and that is gone after this statement. `o` is a copy; `c` and `out`
        // are references and must outlive the wait.
        tasks.push_back(
            [](ApprovalController& c, TransferOffer o, std::optional<TransferDecision>& out) -> QCoro::Task<void> {
                out = co_await c.submit(o);
            }(*controller_, offer, decisions[index]));
        return index;
    }

    QStringList pendingIds() const
    {
        QStringList ids;
        for (const TransferOffer& offer : controller_->current())
            ids.append(offer.id());
        return ids;
    }

    QSet<QString> trusted{trustedSender};
    ManualTimers timers;
    // A deque, since growing at the end leaves references to its elements valid. Waiting
    // coroutines hold such references; a vector would move the slots when it grows.
    std::deque<std::optional<TransferDecision>> decisions;
    std::vector<QCoro::Task<void>> tasks;
    // Last, so it goes first: its destructor still declines into `decisions`.
    std::unique_ptr<ApprovalController> controller_;
};

TEST_F(ApprovalTest, PolicyDecidesAtOnceOrQueues)
{
    struct Case {
        ApprovalPolicy policy;
        QString sender;
        std::optional<TransferDecision> immediate; // none: queued
    };
    const QString id = offerFrom(trustedSender, 1).id();
    const Case cases[] = {
        {ApprovalPolicy::rejectAll, trustedSender, TransferDecision::reject(id, RejectReason::policy)},
        {ApprovalPolicy::rejectAll, strangerA, TransferDecision::reject(id, RejectReason::policy)},
        {ApprovalPolicy::autoAcceptTrusted, trustedSender, TransferDecision::accept(id)},
        {ApprovalPolicy::autoAcceptTrusted, strangerA, std::nullopt},
        {ApprovalPolicy::askAlways, trustedSender, std::nullopt},
        {ApprovalPolicy::askAlways, strangerA, std::nullopt},
    };
    for (const Case& c : cases) {
        controller(c.policy);
        decisions.clear();
        const int index = submit(offerFrom(c.sender, 1));
        EXPECT_EQ(decisions[index], c.immediate);
        EXPECT_EQ(controller_->current().size(), c.immediate ? 0 : 1);
        EXPECT_EQ(timers.pending(), c.immediate ? 0 : 1);
        // Destroying the controller completes a queued offer into its slot, so it comes before the
        // next round clears `decisions`.
        controller_.reset();
    }
}

TEST_F(ApprovalTest, AtMostEightWaitAndAtMostThreeFromStrangers)
{
    controller();
    // Sender B gets two places and sender A one. A's next offer is only its second but the fourth
    // from strangers, so the refusal shows that the limit counts all strangers together.
    for (int i = 0; i < 3; ++i)
        submit(offerFrom(i % 2 ? strangerA : strangerB, i));
    const int fourthStranger = submit(offerFrom(strangerA, 3));
    EXPECT_EQ(decisions[fourthStranger], TransferDecision::reject(offerFrom(strangerA, 3).id(), RejectReason::busy));
    for (int i = 4; i < 9; ++i)
        submit(offerFrom(trustedSender, i));
    EXPECT_EQ(controller_->current().size(), 8);
    const int ninth = submit(offerFrom(trustedSender, 9));
    EXPECT_EQ(decisions[ninth], TransferDecision::reject(offerFrom(trustedSender, 9).id(), RejectReason::busy));
    // Slot and offer number agree here, as the refused fourth offer took slot 3. The ninth is in
    // slot 9 and lies outside the loop.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(decisions[i].has_value(), i == 3) << i;
}

TEST_F(ApprovalTest, DuplicateIdIsBusyAndTheFirstKeepsWaiting)
{
    controller();
    const int first = submit(offerFrom(strangerA, 7));
    // One stranger waits and the second sender is trusted, so neither limit is reached; the shared
    // id alone makes it busy.
    const int second = submit(offerFrom(trustedSender, 7));
    EXPECT_FALSE(decisions[first]);
    EXPECT_EQ(decisions[second], TransferDecision::reject(offerFrom(strangerA, 7).id(), RejectReason::busy));
    EXPECT_EQ(controller_->current(), QList<TransferOffer>{offerFrom(strangerA, 7)});
}

TEST_F(ApprovalTest, SilenceTimesOutAfterExactlySixtySeconds)
{
    controller();
    const int index = submit(offerFrom(strangerA, 1));
    // 59,999 ms plus 1 ms is exactly timeLimit: the timer fires when its due time is reached, not
    // after it.
    timers.advance(std::chrono::milliseconds(59'999));
    EXPECT_FALSE(decisions[index]);
    timers.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(decisions[index], TransferDecision::reject(offerFrom(strangerA, 1).id(), RejectReason::timeout));
    EXPECT_TRUE(controller_->current().isEmpty());
    EXPECT_FALSE(controller_->respond(offerFrom(strangerA, 1).id(), true));
}

TEST_F(ApprovalTest, AnswersCompleteExactlyOnce)
{
    controller();
    const TransferOffer a = offerFrom(strangerA, 1), b = offerFrom(strangerA, 2), c = offerFrom(strangerA, 3);
    submit(a);
    submit(b);
    submit(c);
    EXPECT_EQ(pendingIds(), (QStringList{a.id(), b.id(), c.id()}));
    EXPECT_TRUE(controller_->respond(b.id(), true));
    EXPECT_TRUE(controller_->respond(a.id(), false));
    EXPECT_TRUE(controller_->withdraw(c.id()));
    EXPECT_EQ(decisions[0], TransferDecision::reject(a.id(), RejectReason::declined));
    EXPECT_EQ(decisions[1], TransferDecision::accept(b.id()));
    EXPECT_EQ(decisions[2], TransferDecision::reject(c.id(), RejectReason::declined));
    // Later answers, an unknown id and the cancelled timers change nothing.
    EXPECT_FALSE(controller_->respond(b.id(), false));
    EXPECT_FALSE(controller_->withdraw(a.id()));
    EXPECT_FALSE(controller_->respond(QString(32, u'f'), true));
    EXPECT_EQ(timers.pending(), 0);
    timers.advance(std::chrono::minutes(2));
    EXPECT_EQ(decisions[1], TransferDecision::accept(b.id()));
}

TEST_F(ApprovalTest, AnswerGivenWhileTheDecisionIsBeingHandledFindsNothing)
{
    controller();
    const TransferOffer offer = offerFrom(strangerA, 1);
    std::optional<bool> lateAnswer;
    auto task = [](ApprovalController& c, TransferOffer o, std::optional<bool>& late) -> QCoro::Task<void> {
        co_await c.submit(o);
        late = c.respond(o.id(), false);
    }(*controller_, offer, lateAnswer);
    // The coroutine resumes inside this respond() call and asks again about the same id. The inner
    // call must find the entry gone, so an offer has to be removed before its waiter is resumed.
    // An unset `lateAnswer` would not equal false, so the check below also shows that the
    // coroutine ran.
    EXPECT_TRUE(controller_->respond(offer.id(), true));
    EXPECT_EQ(lateAnswer, false);
}

TEST_F(ApprovalTest, PairingWhileWaitingFreesAStrangerPlace)
{
    controller(ApprovalPolicy::autoAcceptTrusted);
    const int waiting = submit(offerFrom(strangerA, 1));
    submit(offerFrom(strangerB, 2));
    submit(offerFrom(strangerB, 3));
    // Three strangers fill the limit of 3. Trusting A leaves two of them, so the next offer from B
    // finds a place and four wait. This works only if trust is asked again at submission, not
    // stored with the waiting offer.
    trusted.insert(strangerA);
    EXPECT_FALSE(decisions[waiting]); // still waits for the user
    const int next = submit(offerFrom(strangerB, 4));
    EXPECT_FALSE(decisions[next]);
    EXPECT_EQ(controller_->current().size(), 4);
    // Offers submitted after pairing are accepted at once.
    const int paired = submit(offerFrom(strangerA, 5));
    EXPECT_EQ(decisions[paired], TransferDecision::accept(offerFrom(strangerA, 5).id()));
}

TEST_F(ApprovalTest, PolicyChangeAppliesToLaterOffersOnly)
{
    controller();
    const int waiting = submit(offerFrom(strangerA, 1));
    controller_->setPolicy(ApprovalPolicy::rejectAll);
    const int later = submit(offerFrom(strangerA, 2));
    EXPECT_FALSE(decisions[waiting]);
    EXPECT_EQ(decisions[later], TransferDecision::reject(offerFrom(strangerA, 2).id(), RejectReason::policy));
    EXPECT_EQ(controller_->current().size(), 1);
}

TEST_F(ApprovalTest, DisposeDeclinesEverythingAndLaterOffers)
{
    controller();
    submit(offerFrom(strangerA, 1));
    submit(offerFrom(trustedSender, 2));
    controller_->dispose();
    EXPECT_EQ(decisions[0], TransferDecision::reject(offerFrom(strangerA, 1).id(), RejectReason::declined));
    EXPECT_EQ(decisions[1], TransferDecision::reject(offerFrom(trustedSender, 2).id(), RejectReason::declined));
    // The policy is still askAlways, which would queue this offer; disposal takes precedence.
    const int after = submit(offerFrom(trustedSender, 3));
    EXPECT_EQ(decisions[after], TransferDecision::reject(offerFrom(trustedSender, 3).id(), RejectReason::declined));
    EXPECT_TRUE(controller_->current().isEmpty());
    EXPECT_EQ(timers.pending(), 0);
}

TEST(TimerTest, SystemTimersFireOnceAndCancelWhenDropped)
{
    const TimerFactory timers = systemTimers();
    int fired = 0, dropped = 0;
    std::unique_ptr<OneShotTimer> keep;
    keep = timers(std::chrono::milliseconds(5), [&] {
        ++fired;
        keep.reset(); // an owner may drop its timer from inside the callback
    });
    auto cancelled = timers(std::chrono::milliseconds(5), [&] { ++dropped; });
    cancelled.reset();
    ASSERT_TRUE(testing::waitUntil([&] { return fired == 1; }, std::chrono::seconds(5)));
    // The condition never holds, so this just waits 30 ms, six times the timer delay, to let a
    // repeated or cancelled timer show itself.
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(30));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(dropped, 0);
}

TEST(TimerTest, ManualTimersFireInDueOrder)
{
    ManualTimers manual;
    QStringList order;
    auto late = manual.factory()(std::chrono::seconds(2), [&] { order.append(u"late"_qs); });
    std::unique_ptr<OneShotTimer> chained;
    // The chained timer counts from the moment this one fires, 1 s, and is due at 1.5 s, before
    // `late` at 2 s. Counted from the end of the 3 s step it would be due at 3.5 s and would not
    // run.
    auto early = manual.factory()(std::chrono::seconds(1), [&] {
        order.append(u"early"_qs);
        chained = manual.factory()(std::chrono::milliseconds(500), [&] { order.append(u"chained"_qs); });
    });
    manual.advance(std::chrono::seconds(3));
    EXPECT_EQ(order, (QStringList{u"early"_qs, u"chained"_qs, u"late"_qs}));
    EXPECT_EQ(manual.now(), std::chrono::seconds(3));
}

} // namespace
} // namespace tandelo
