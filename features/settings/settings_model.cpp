/*
 * Turns stored settings into what the settings screen shows, and switch positions back into a
 * policy. The functions keep no state between calls, so the page can ask again at each rebuild.
 */
#include "features/settings/settings_model.h"

#include "l10n/app_localizations.h"

namespace tandelo {

ReceivingSwitches receivingSwitches(ApprovalPolicy policy)
{
    ReceivingSwitches s;
    s.autoAcceptOn = policy == ApprovalPolicy::autoAcceptTrusted;
    s.autoAcceptEnabled = policy != ApprovalPolicy::rejectAll;
    s.pauseOn = policy == ApprovalPolicy::rejectAll;
    return s;
}

ApprovalPolicy policyForAutoAccept(bool on)
{
    return on ? ApprovalPolicy::autoAcceptTrusted : ApprovalPolicy::askAlways;
}

ApprovalPolicy policyForPause(bool on)
{
    // The policy before the pause is not remembered: from autoAcceptTrusted, pause on gives
    // rejectAll and pause off gives askAlways, so auto-accept has to be switched on again.
    return on ? ApprovalPolicy::rejectAll : ApprovalPolicy::askAlways;
}

std::optional<ReceivedFolderCard> receivedFolderCard(const std::optional<QString>& saveDirectory,
                                                     const std::optional<QString>& downloadsDirectory,
                                                     const std::optional<QString>& receivedDirectory, bool hasPicker)
{
    const std::optional<QString>& shown = saveDirectory ? saveDirectory
                                          : downloadsDirectory ? downloadsDirectory
                                                               : receivedDirectory;
    if (!shown)
        return std::nullopt;
    ReceivedFolderCard card;
    card.path = *shown;
    card.canChange = hasPicker;
    // Without a chosen folder the reset stays none, because the fallback is already what is shown.
    // A chosen folder with no Downloads folder gives appFolder.
    if (saveDirectory)
        card.reset = downloadsDirectory ? ReceivedFolderCard::Reset::downloads : ReceivedFolderCard::Reset::appFolder;
    return card;
}

QString languageButtonText(const std::optional<QString>& locale, const AppLocalizations& texts)
{
    if (!locale)
        return texts.languageSystem();
    const QString code = canonicalLanguageCode(*locale);
    const QString name = languageName(code);
    return name.isEmpty() ? *locale : name;
}

} // namespace tandelo
