#pragma once

#include <QString>

namespace tandelo {

// Fingerprints compared ignoring case, in time that does not depend on where they differ.
inline bool fingerprintsMatch(const QString& a, const QString& b)
{
    const QString x = a.toLower();
    const QString y = b.toLower();
    if (x.size() != y.size())
        return false;
    ushort difference = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        difference |= ushort(x[i].unicode() ^ y[i].unicode());
    return difference == 0;
}

} // namespace tandelo
