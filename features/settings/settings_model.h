#pragma once

#include "protocol/approval.h"

#include <QString>

#include <optional>

namespace tandelo {

class AppLocalizations;

// The version the about card shows and the licence page names.
inline constexpr char16_t kAppVersion[] = u"1.0.0";
// Where the support link writes to.
inline constexpr char16_t kSupportAddress[] = u"support@tandelo.app";

// The two switches of incoming transfers for a policy: auto-accept is on only for
// autoAcceptTrusted and cannot be changed while every transfer is declined; pause is on only for
// rejectAll.
struct ReceivingSwitches {
    bool autoAcceptOn = false;
    bool autoAcceptEnabled = true;
    bool pauseOn = false;
};
ReceivingSwitches receivingSwitches(ApprovalPolicy policy);
// What turning a switch sets: on gives its own policy, off always gives askAlways.
ApprovalPolicy policyForAutoAccept(bool on);
ApprovalPolicy policyForPause(bool on);

// The received-files card: the folder shown (the chosen one, else Downloads, else the
// application's own), whether it may be changed, and the reset button when a folder was chosen.
struct ReceivedFolderCard {
    QString path;
    bool canChange = false;
    enum class Reset { none, appFolder, downloads } reset = Reset::none;
};
std::optional<ReceivedFolderCard> receivedFolderCard(const std::optional<QString>& saveDirectory,
                                                     const std::optional<QString>& downloadsDirectory,
                                                     const std::optional<QString>& receivedDirectory, bool hasPicker);

// The language button's text: "System default" without a chosen locale, else the language's
// own name, or the code itself when it is not one of the interface languages.
QString languageButtonText(const std::optional<QString>& locale, const AppLocalizations& texts);

} // namespace tandelo
