#pragma once

#include <QString>

namespace tandelo {

class AppLocalizations;

// The three width classes every screen sorts the window into.
enum class LayoutClass { compact, medium, expanded };

// At least 1024 logical pixels is expanded, at least 600 medium, anything else (NaN too) compact.
LayoutClass layoutClassFor(double width);

// Side margins of a page body by class: 16, 28, 40.
int pageSideMargin(LayoutClass layoutClass);

// Pages are at most this wide; form dialogs and choice dialogs have their own limits.
inline constexpr int kMaxPageWidth = 1080;
inline constexpr int kMaxFormDialogWidth = 520;
inline constexpr int kMaxChoiceDialogWidth = 480;
inline constexpr int kMaxChoiceDialogHeight = 560;
inline constexpr int kDialogWindowMargin = 16;

// The shell's destinations, in navigation order.
enum class AppDestination { home, send, receive, devices, clouds, servers, sync, history, settings };

inline constexpr AppDestination kAllDestinations[] = {
    AppDestination::home,   AppDestination::send,    AppDestination::receive,
    AppDestination::devices, AppDestination::clouds, AppDestination::servers,
    AppDestination::sync,   AppDestination::history, AppDestination::settings,
};

QString destinationLabel(AppDestination destination, const AppLocalizations& texts);
// Material Icons names: the outlined look for the rest state, the filled one when selected.
QString destinationIcon(AppDestination destination);
QString destinationSelectedIcon(AppDestination destination);

} // namespace tandelo
