#pragma once

#include "protocol/device.h"

#include <QString>

namespace tandelo {

class AppLocalizations;

// How screens show a device platform: a fixed label (the unknown platform's is localized)
// and the Material Icons name of its picture.
class DevicePlatformUi {
public:
    static QString label(DevicePlatform platform, const AppLocalizations& texts);
    static QString icon(DevicePlatform platform);
};

} // namespace tandelo
