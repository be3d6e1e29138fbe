#pragma once

#include "core/layout/layout_class.h"

#include <algorithm>

namespace tandelo {

// What a screen part needs to know about the window it is shown in.
struct WindowMetrics {
    double width = 0;            // logical pixels
    double textScale = 1.0;      // the desktop's text scaling factor
    double devicePixelRatio = 1.0;

    LayoutClass layoutClass() const { return layoutClassFor(width); }
    bool operator==(const WindowMetrics&) const = default;
};

// A text size in logical pixels under the user's text scale, the scale limited to `maxScale`
// where a part caps it (the wordmark at 1.3).
inline double scaledTextSize(double logical, double textScale, double maxScale = 1e9)
{
    return logical * std::min(std::max(textScale, 0.0), maxScale);
}

// A height that grows with the text scale by a factor kept within [minFactor, maxFactor].
inline double scaledHeight(double base, double textScale, double minFactor, double maxFactor)
{
    return base * std::clamp(textScale, minFactor, maxFactor);
}

// A square drawn from the room there is (a QR code, a badge, the hero circle): the width less
// its insets, at most `largest`, and never below 0 however small the room.
inline double squareSideFor(double available, double insets, double largest)
{
    return std::clamp(available - insets, 0.0, std::max(largest, 0.0));
}

} // namespace tandelo
