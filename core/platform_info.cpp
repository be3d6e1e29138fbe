/*
 * Maps a device platform to display text and an icon name through two stateless switches. Neither
 * switch has a default case, so a compiler that warns about unhandled enumerators points here when
 * a platform is added. Until then the new value gets the same fallback as the unknown platform.
 */
#include "core/platform_info.h"

#include "l10n/app_localizations.h"

namespace tandelo {

QString DevicePlatformUi::label(DevicePlatform platform, const AppLocalizations& texts)
{
    switch (platform) {
    case DevicePlatform::android:
        return QStringLiteral("Android");
    case DevicePlatform::ios:
        return QStringLiteral("iOS");
    case DevicePlatform::ipados:
        return QStringLiteral("iPadOS");
    case DevicePlatform::macos:
        return QStringLiteral("macOS");
    case DevicePlatform::windows:
        return QStringLiteral("Windows");
    case DevicePlatform::androidTv:
        return QStringLiteral("Android TV");
    case DevicePlatform::googleTv:
        return QStringLiteral("Google TV");
    case DevicePlatform::appleTv:
        return QStringLiteral("Apple TV");
    case DevicePlatform::samsungTizen:
        return QStringLiteral("Samsung Tizen");
    case DevicePlatform::lgWebOs:
        return QStringLiteral("LG webOS");
    // Breaks instead of returning, so that the unknown platform and a value outside the enum share
    // the localized text after the switch.
    case DevicePlatform::unknown:
        break;
    }
    return texts.platformUnknown();
}

QString DevicePlatformUi::icon(DevicePlatform platform)
{
    switch (platform) {
    case DevicePlatform::android:
        return QStringLiteral("phone_android");
    case DevicePlatform::ios:
        return QStringLiteral("phone_iphone");
    case DevicePlatform::ipados:
        return QStringLiteral("tablet");
    case DevicePlatform::macos:
        return QStringLiteral("laptop");
    case DevicePlatform::windows:
        return QStringLiteral("desktop_windows");
    // The five TV platforms share one picture, so on screen they are told apart by label alone.
    case DevicePlatform::androidTv:
    case DevicePlatform::googleTv:
    case DevicePlatform::appleTv:
    case DevicePlatform::samsungTizen:
    case DevicePlatform::lgWebOs:
        return QStringLiteral("tv");
    case DevicePlatform::unknown:
        break;
    }
    return QStringLiteral("devices_other");
}

} // namespace tandelo
