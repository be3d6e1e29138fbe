#pragma once

#include "protocol/json_util.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace tandelo {

enum class Capability { lanTransfer, resume, endToEndEncryption, folderTransfer, cloudBridge, pairing };

QString wire(Capability capability);
std::optional<Capability> capabilityFromWire(const QString& text);

// A set of capabilities that keeps the order in which members were first added. Equality
// ignores that order.
class CapabilitySet {
public:
    CapabilitySet() = default;
    CapabilitySet(std::initializer_list<Capability> capabilities);

    void insert(Capability capability);
    bool contains(Capability capability) const { return items_.contains(capability); }
    qsizetype size() const { return items_.size(); }
    bool isEmpty() const { return items_.isEmpty(); }
    const QList<Capability>& values() const { return items_; }
    // Wire names sorted in ascending code-unit order, as descriptors and service records write them.
    QStringList sortedWireNames() const;

    bool operator==(const CapabilitySet& other) const;

private:
    QList<Capability> items_;
};

// Known wire names of the items in order; items that are not strings or not known are dropped.
CapabilitySet parseCapabilities(const Json& list);
CapabilitySet parseCapabilities(const QStringList& list);

} // namespace tandelo
