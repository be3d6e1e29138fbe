/*
 * Converts capabilities to and from their wire names and implements the set that holds them.
 * Parsing skips whatever it cannot recognise, so a peer announcing newer capabilities still yields
 * a usable set.
 */
#include "protocol/capability.h"

#include <array>

namespace tandelo {

namespace {
// Entries follow the order of the Capability enumerators: "e2ee" at index 2 belongs to
// endToEndEncryption. A new enumerator needs its name at the same position.
constexpr std::array<const char*, 6> kWireNames = {"lan-transfer",    "resume",       "e2ee",
                                                   "folder-transfer", "cloud-bridge", "pairing"};
}

QString wire(Capability capability)
{
    return enumName(kWireNames, capability);
}

std::optional<Capability> capabilityFromWire(const QString& text)
{
    return enumFromName<Capability>(kWireNames, text);
}

CapabilitySet::CapabilitySet(std::initializer_list<Capability> capabilities)
{
    for (const Capability c : capabilities)
        insert(c);
}

void CapabilitySet::insert(Capability capability)
{
    // Keeps items_ free of duplicates, which operator== depends on.
    if (!items_.contains(capability))
        items_.append(capability);
}

QStringList CapabilitySet::sortedWireNames() const
{
    QStringList names;
    for (const Capability c : items_)
        names.append(wire(c));
    names.sort(Qt::CaseSensitive);
    return names;
}

bool CapabilitySet::operator==(const CapabilitySet& other) const
{
    if (items_.size() != other.items_.size())
        return false;
    // With equal sizes and no duplicates, one-way containment is enough: {pairing, resume} equals
    // {resume, pairing}.
    for (const Capability c : items_) {
        if (!other.contains(c))
            return false;
    }
    return true;
}

CapabilitySet parseCapabilities(const Json& list)
{
    CapabilitySet result;
    // Anything but an array, such as a bare string, counts as no capabilities rather than an
    // error.
    if (!list.is_array())
        return result;
    for (const Json& item : list) {
        if (!item.is_string())
            continue;
        if (const auto c = capabilityFromWire(fromStd(item.get_ref<const std::string&>()))) {
            result.insert(*c);
        }
    }
    return result;
}

CapabilitySet parseCapabilities(const QStringList& list)
{
    CapabilitySet result;
    for (const QString& item : list) {
        if (const auto c = capabilityFromWire(item))
            result.insert(*c);
    }
    return result;
}

} // namespace tandelo
