/*
 * Holds the rules by which a transfer moves from state to state, and works out its progress and
 * time left. canTransitionTo is the table of allowed moves; copyWith consults it before it builds
 * a changed copy and leaves the session it was called on as it was. The constructor checks
 * nothing, so a session may begin in any state. progress and remaining derive their figures from
 * the manifest's total and the bytes counted so far.
 */
#include "protocol/session.h"

#include "protocol/exceptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tandelo {

namespace {
// The names stand in the order of the enumerators in session.h; both lists must be kept in step.
constexpr std::array<const char*, 2> kDirectionNames = {"send", "receive"};
constexpr std::array<const char*, 8> kStateNames = {"queued",    "pending", "transferring", "paused",
                                                    "completed", "failed",  "cancelled",    "rejected"};
} // namespace

QString memberName(TransferDirection direction)
{
    return enumName(kDirectionNames, direction);
}

QString memberName(TransferState state)
{
    return enumName(kStateNames, state);
}

std::optional<TransferDirection> transferDirectionFromName(const QString& name)
{
    return enumFromName<TransferDirection>(kDirectionNames, name);
}

std::optional<TransferState> transferStateFromName(const QString& name)
{
    return enumFromName<TransferState>(kStateNames, name);
}

bool canTransitionTo(TransferState from, TransferState next)
{
    using S = TransferState;
    switch (from) {
    case S::queued:
        return next == S::pending || next == S::paused || next == S::cancelled || next == S::failed;
    case S::pending:
        return next == S::transferring || next == S::paused || next == S::rejected || next == S::cancelled
               || next == S::failed;
    case S::transferring:
        return next == S::paused || next == S::completed || next == S::failed || next == S::cancelled;
    // paused may go back to any of the three active states, but it cannot reach completed without
    // transferring first.
    case S::paused:
        return next == S::queued || next == S::pending || next == S::transferring || next == S::cancelled
               || next == S::failed || next == S::rejected;
    case S::completed:
    case S::failed:
    case S::cancelled:
    case S::rejected:
        return false;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

bool isTerminalState(TransferState state)
{
    return state == TransferState::completed || state == TransferState::failed || state == TransferState::cancelled
           || state == TransferState::rejected;
}

TransferSession::TransferSession(const QString& id, TransferDirection direction, const DeviceDescriptor& peer,
                                 const TransferManifest& manifest, TransferState state, qint64 bytesTransferred,
                                 double bytesPerSecond, const std::optional<QString>& error,
                                 const QStringList& savedPaths, const QDateTime& at)
    : id_(id), direction_(direction), peer_(peer), manifest_(manifest), state_(state),
      bytesTransferred_(bytesTransferred), bytesPerSecond_(bytesPerSecond), error_(error), savedPaths_(savedPaths),
      at_(at)
{
}

TransferSession TransferSession::copyWith(const SessionChanges& changes) const
{
    // Giving the current state again is no change: failed -> failed passes here although
    // canTransitionTo refuses it, and the old error stays.
    const bool stateChanges = changes.state && *changes.state != state_;
    if (stateChanges && !canTransitionTo(state_, *changes.state)) {
        throw StateError(QStringLiteral("Illegal transition ") + memberName(state_) + QStringLiteral(" -> ")
                         + memberName(*changes.state));
    }
    TransferSession next = *this;
    if (changes.state)
        next.state_ = *changes.state;
    if (changes.bytesTransferred)
        next.bytesTransferred_ = *changes.bytesTransferred;
    if (changes.bytesPerSecond)
        next.bytesPerSecond_ = *changes.bytesPerSecond;
    if (changes.savedPaths)
        next.savedPaths_ = *changes.savedPaths;
    // An empty error means "keep", so a copy cannot clear the error by itself; only a move to
    // another state does.
    if (changes.error) {
        next.error_ = changes.error;
    } else if (stateChanges) {
        next.error_.reset();
    }
    return next;
}

double TransferSession::progress() const
{
    // A total of zero cannot be divided by, so the state alone decides between 0.0 and 1.0.
    const qint64 total = manifest_.totalBytes();
    if (total == 0)
        return state_ == TransferState::completed ? 1.0 : 0.0;
    const double fraction = static_cast<double>(bytesTransferred_) / static_cast<double>(total);
    // Counts outside the total are held to the range: 2000 of 1024 bytes gives 1.0, and -5 gives
    // 0.0.
    return std::clamp(fraction, 0.0, 1.0);
}

std::optional<qint64> TransferSession::remaining() const
{
    // A zero, negative or NaN rate gives no estimate, which also keeps a zero out of the division
    // below.
    if (state_ != TransferState::transferring || std::isnan(bytesPerSecond_) || !(bytesPerSecond_ > 0)) {
        return std::nullopt;
    }
    // More done than announced counts as nothing left; absurdly slow rates saturate.
    const double left =
        std::max(0.0, static_cast<double>(manifest_.totalBytes()) - static_cast<double>(bytesTransferred_));
    // 250 bytes left at 100 a second are 2.5 seconds, given as 3.
    const double seconds = std::ceil(left / bytesPerSecond_);
    // The largest qint64 is about 9.22e18 and converting a greater double is undefined, so the cut
    // lies just below it.
    if (seconds >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(seconds);
}

} // namespace tandelo
