/*
 * Supplies names for peer statuses and discovery phases, and makes changed copies of discovery
 * table entries. An entry has no setters; an update produces a new value.
 */
#include "protocol/discovery.h"

#include <array>

namespace tandelo {

namespace {
// Both name tables follow the order of their enumerators, so reorder them together.
constexpr std::array<const char*, 4> kStatusNames = {"checking", "reachable", "unreachable", "identityMismatch"};
constexpr std::array<const char*, 4> kPhaseNames = {"idle", "starting", "running", "failed"};
} // namespace

QString memberName(PeerStatus status)
{
    return enumName(kStatusNames, status);
}

QString memberName(DiscoveryPhase phase)
{
    return enumName(kPhaseNames, phase);
}

DiscoveredPeer::DiscoveredPeer(const QString& key, const DeviceDescriptor& device, const QString& address, int port,
                               const QDateTime& lastSeen, PeerStatus status, const std::optional<QByteArray>& publicKey)
    : key_(key), device_(device), address_(address), port_(port), lastSeen_(lastSeen), status_(status),
      publicKey_(publicKey)
{
}

DiscoveredPeer DiscoveredPeer::copyWith(const PeerChanges& changes) const
{
    DiscoveredPeer next = *this;
    if (changes.address)
        next.address_ = *changes.address;
    if (changes.port)
        next.port_ = *changes.port;
    if (changes.lastSeen)
        next.lastSeen_ = *changes.lastSeen;
    if (changes.status)
        next.status_ = *changes.status;
    // An empty publicKey in the changes means keep the old key, so removal needs its own flag.
    // That flag is tested first and wins over a new key.
    if (changes.clearKey) {
        next.publicKey_.reset();
    } else if (changes.publicKey) {
        next.publicKey_ = changes.publicKey;
    }
    return next;
}

} // namespace tandelo
