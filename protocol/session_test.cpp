/*
 * Checks the state table, the copying rules and the figures of TransferSession. The tests build
 * their sessions through session(), which fixes the id, peer, direction and time and leaves state,
 * total, bytes done, rate and error to the case. Since the constructor accepts any state, a test
 * can begin directly in a terminal or paused state without walking there.
 */
#include "protocol/exceptions.h"
#include "protocol/session.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tandelo {
namespace {

using S = TransferState;

// 64 characters for the fingerprint argument; its first 32 serve as the peer's id.
const QString kFp = QString(64, QLatin1Char('e'));

// A total of 0 builds a manifest without file entries, which is how the tests reach the zero-total
// branch of progress(). With a total above 0 a single entry carries all the bytes.
TransferSession session(S state, qint64 total, qint64 done = 0, double rate = 0,
                        std::optional<QString> error = std::nullopt)
{
    const DeviceDescriptor peer(kFp.left(32), QStringLiteral("Peer"), DevicePlatform::macos, kFp, {});
    const TransferManifest manifest =
        total > 0 ? TransferManifest({FileEntry(QStringLiteral("1"), QStringLiteral("a"), std::nullopt, total)}, {})
                  : TransferManifest({}, {QStringLiteral("empty")});
    return TransferSession(QStringLiteral("0123456789abcdef0123456789abcdef"), TransferDirection::send, peer, manifest,
                           state, done, rate, error, {}, QDateTime::fromMSecsSinceEpoch(1700000000000));
}

TEST(TransferStateTest, TransitionTable)
{
    // Written out a second time rather than derived from the code, so a change to canTransitionTo
    // must be made here as well before the test passes.
    const std::map<S, std::set<S>> allowed = {
        {S::queued, {S::pending, S::paused, S::cancelled, S::failed}},
        {S::pending, {S::transferring, S::paused, S::rejected, S::cancelled, S::failed}},
        {S::transferring, {S::paused, S::completed, S::failed, S::cancelled}},
        {S::paused, {S::queued, S::pending, S::transferring, S::cancelled, S::failed, S::rejected}},
        {S::completed, {}},
        {S::failed, {}},
        {S::cancelled, {}},
        {S::rejected, {}},
    };
    for (const auto& [from, targets] : allowed) {
        // Tries all 8 x 8 pairs, a state to itself included. The bound is the number of
        // enumerators and must grow with them, or a new state is not tried as a target.
        for (int n = 0; n < 8; ++n) {
            const S next = static_cast<S>(n);
            EXPECT_EQ(canTransitionTo(from, next), targets.count(next) == 1)
                << memberName(from).toStdString() << " -> " << memberName(next).toStdString();
        }
        // Ties the two functions together: a state is terminal exactly when nothing may follow it.
        EXPECT_EQ(isTerminalState(from), targets.empty());
    }
}

TEST(TransferSessionTest, RefusedChangeNamesBothStates)
{
    // The try block is needed to read the message; EXPECT_THROW below checks the type alone.
    const TransferSession done = session(S::completed, 10);
    try {
        done.copyWith({.state = S::transferring});
        FAIL() << "no exception";
    } catch (const StateError& e) {
        EXPECT_EQ(e.message(), u"Illegal transition completed -> transferring");
    }
    EXPECT_THROW(session(S::queued, 10).copyWith({.state = S::transferring}), StateError);
    // queued has to pass through pending and transferring before it can complete.
    EXPECT_THROW(session(S::queued, 10).copyWith({.state = S::completed}), StateError);
    EXPECT_THROW(session(S::transferring, 10).copyWith({.state = S::pending}), StateError);
    EXPECT_EQ(session(S::paused, 10).copyWith({.state = S::rejected}).state(), S::rejected);
    EXPECT_EQ(session(S::paused, 10).copyWith({.state = S::queued}).state(), S::queued);
}

TEST(TransferSessionTest, CopyWithErrorRules)
{
    const QString old = QStringLiteral("old");
    // Same terminal state: no check, error kept.
    const TransferSession failed = session(S::failed, 10, 0, 0, old);
    // The state is given but equal, so neither the table nor the clearing of the error applies.
    EXPECT_EQ(failed.copyWith({.state = S::failed}).error(), old);
    EXPECT_EQ(failed.copyWith({.bytesTransferred = 7}).error(), old);
    EXPECT_EQ(failed.copyWith({.bytesTransferred = 7}).bytesTransferred(), 7);
    const TransferSession paused = session(S::paused, 10, 0, 0, old);
    // A real change without a new error drops "old".
    EXPECT_EQ(paused.copyWith({.state = S::queued}).error(), std::nullopt);
    // With both given, the new error wins over the clearing.
    EXPECT_EQ(paused.copyWith({.state = S::failed, .error = QStringLiteral("new")}).error(), u"new");
    // An error can also be set while the state stays.
    EXPECT_EQ(paused.copyWith({.error = QStringLiteral("set")}).error(), u"set");

    // Changes several fields at once and then checks that the others came over unchanged.
    const TransferSession changed = paused.copyWith({.state = S::transferring,
                                                     .bytesTransferred = 3,
                                                     .bytesPerSecond = 9.5,
                                                     .savedPaths = QStringList{QStringLiteral("/x")}});
    EXPECT_EQ(changed.id(), paused.id());
    EXPECT_EQ(changed.peer(), paused.peer());
    EXPECT_EQ(changed.manifest(), paused.manifest());
    EXPECT_EQ(changed.at(), paused.at());
    EXPECT_EQ(changed.direction(), paused.direction());
    EXPECT_EQ(changed.bytesPerSecond(), 9.5);
    EXPECT_EQ(changed.savedPaths(), QStringList{QStringLiteral("/x")});
    EXPECT_EQ(paused.state(), S::paused); // the original is untouched
}

TEST(TransferSessionTest, ProgressAndRemaining)
{
    EXPECT_EQ(session(S::transferring, 0).progress(), 0.0);
    // The same empty transfer as above; only the state makes it 1.0.
    EXPECT_EQ(session(S::completed, 0).progress(), 1.0);
    EXPECT_EQ(session(S::transferring, 1024, 512).progress(), 0.5);
    // More done than announced is capped, and a negative count below is raised to 0.
    EXPECT_EQ(session(S::transferring, 1024, 2000).progress(), 1.0);
    EXPECT_EQ(session(S::transferring, 1024, -5).progress(), 0.0);

    // 250 bytes left at 100 a second are 2.5 seconds, rounded up to 3; the next line has 300 left
    // and hits 3 exactly.
    EXPECT_EQ(session(S::transferring, 1000, 750, 100).remaining(), 3);
    EXPECT_EQ(session(S::transferring, 1000, 700, 100).remaining(), 3);
    EXPECT_EQ(session(S::transferring, 1000, 750, 0).remaining(), std::nullopt);
    EXPECT_EQ(session(S::transferring, 1000, 750, std::nan("")).remaining(), std::nullopt);
    EXPECT_EQ(session(S::paused, 1000, 750, 100).remaining(), std::nullopt);
    // 200 bytes beyond the total leave 0 seconds, not a negative time.
    EXPECT_EQ(session(S::transferring, 1000, 1200, 100).remaining(), 0);
    // 1000 / 1e-300 is about 1e303 seconds, far past qint64, so the result saturates.
    EXPECT_EQ(session(S::transferring, 1000, 0, 1e-300).remaining(), std::numeric_limits<qint64>::max());
}

} // namespace
} // namespace tandelo
