/*
 * Sorts a window width into a layout class, gives each class its side margin, and maps each
 * navigation destination to a label and a pair of icon names. The functions are plain lookups that
 * share no state, so callers may use them in any order. The switches have no default case; a value
 * outside the enum drops to the return after the switch and still gets a defined result.
 */
#include "core/layout/layout_class.h"

#include "l10n/app_localizations.h"

#include <cmath>

namespace tandelo {

LayoutClass layoutClassFor(double width)
{
    // NaN fails both comparisons below and would end as compact anyway; testing it first makes
    // that result explicit.
    if (std::isnan(width))
        return LayoutClass::compact;
    // The wider limit has to be tested first: 1100 also passes the 600 test and would come out as
    // medium.
    if (width >= 1024)
        return LayoutClass::expanded;
    if (width >= 600)
        return LayoutClass::medium;
    return LayoutClass::compact;
}

int pageSideMargin(LayoutClass layoutClass)
{
    switch (layoutClass) {
    case LayoutClass::expanded:
        return 40;
    case LayoutClass::medium:
        return 28;
    case LayoutClass::compact:
        break;
    }
    return 16;
}

QString destinationLabel(AppDestination destination, const AppLocalizations& texts)
{
    switch (destination) {
    case AppDestination::home:
        return texts.navHome();
    case AppDestination::send:
        return texts.navSend();
    case AppDestination::receive:
        // Unlike its neighbours, this label comes from a home text, so rewording that text also
        // renames the destination.
        return texts.homeReceive();
    case AppDestination::devices:
        return texts.navDevices();
    case AppDestination::clouds:
        return texts.navClouds();
    case AppDestination::servers:
        return texts.navServers();
    case AppDestination::sync:
        return texts.navSync();
    case AppDestination::history:
        return texts.navHistory();
    case AppDestination::settings:
        return texts.navSettings();
    }
    return {};
}

namespace {

// Both pointers refer to string literals, which live as long as the program, so a pair can be
// returned by value.
struct IconPair {
    const char* rest;
    const char* selected;
};

IconPair icons(AppDestination destination)
{
    switch (destination) {
    case AppDestination::home:
        return {"home", "home_filled"};
    case AppDestination::send:
        // Where both names are equal, selecting the destination leaves its icon unchanged.
        return {"send", "send"};
    case AppDestination::receive:
        return {"download", "download"};
    case AppDestination::devices:
        return {"devices_other", "devices"};
    case AppDestination::clouds:
        return {"cloud_queue", "cloud"};
    case AppDestination::servers:
        return {"dns", "dns"};
    case AppDestination::sync:
        return {"sync", "sync"};
    case AppDestination::history:
        return {"history", "history"};
    case AppDestination::settings:
        return {"settings", "settings"};
    }
    return {"help", "help"};
}

} // namespace

QString destinationIcon(AppDestination destination)
{
    return QString::fromLatin1(icons(destination).rest);
}

QString destinationSelectedIcon(AppDestination destination)
{
    return QString::fromLatin1(icons(destination).selected);
}

} // namespace tandelo
