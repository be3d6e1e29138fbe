#pragma once

#include "protocol/pairing.h"

#include <QString>

namespace tandelo {

// Fingerprints compared ignoring case, in time that does not depend on where they differ.
inline bool fingerprintsMatch(const QString& a, const QString& b) { return fingerprintsEqual(a, b); }

} // namespace tandelo
