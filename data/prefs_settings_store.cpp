/*
 * Maps the application settings to single preferences keys and back. Each save writes or removes
 * one key through the shared Preferences, and its returned task is that of the write. Loading
 * reads the keys one by one and passes the names through the read functions, which replace what
 * they don't know with a default. The name functions serve both directions, so what is saved is
 * also what is matched on load.
 */
#include "data/prefs_settings_store.h"

#include "l10n/app_localizations.h"

namespace tandelo {
namespace {

const QString keyThemeMode = QStringLiteral("themeMode");
const QString keyLocale = QStringLiteral("locale");
const QString keyDeviceAlias = QStringLiteral("deviceAlias");
const QString keyApprovalPolicy = QStringLiteral("approvalPolicy");
const QString keyAnimations = QStringLiteral("animations");
const QString keySaveFolder = QStringLiteral("saveFolder");

// A missing name equals none of the candidates and gives dark, as does an unknown one such as
// "sepia". A new mode has to be added to this list as well, or it would be saved and then load as
// dark.
ThemeMode readThemeMode(const std::optional<QString>& name)
{
    for (ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
        if (name == PrefsSettingsStore::themeModeName(mode))
            return mode;
    }
    return ThemeMode::dark;
}

// Anything unknown falls back to asking, so a damaged value can't turn on automatic acceptance.
ApprovalPolicy readApprovalPolicy(const std::optional<QString>& name)
{
    for (ApprovalPolicy policy :
         {ApprovalPolicy::askAlways, ApprovalPolicy::autoAcceptTrusted, ApprovalPolicy::rejectAll}) {
        if (name == PrefsSettingsStore::approvalPolicyName(policy))
            return policy;
    }
    return ApprovalPolicy::askAlways;
}

// Only a code that is exactly one of the interface languages counts; anything else follows
// the system.
std::optional<QString> readLocale(const std::optional<QString>& code)
{
    if (!code)
        return std::nullopt;
    for (const LanguageName& language : languageNames()) {
        // The comparison is exact: "pt" matches, while "PT" and "pt-BR" do not.
        if (language.code == *code)
            return *code;
    }
    return std::nullopt;
}

} // namespace

PrefsSettingsStore::PrefsSettingsStore(std::shared_ptr<Preferences> preferences) : preferences_(std::move(preferences))
{
}

// These names are the stored format: after a rename, existing files would no longer match and
// would load as dark. The final return also covers a value outside the enum.
QString PrefsSettingsStore::themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        break;
    }
    return QStringLiteral("dark");
}

QString PrefsSettingsStore::approvalPolicyName(ApprovalPolicy policy)
{
    switch (policy) {
    case ApprovalPolicy::autoAcceptTrusted:
        return QStringLiteral("autoAcceptTrusted");
    case ApprovalPolicy::rejectAll:
        return QStringLiteral("rejectAll");
    case ApprovalPolicy::askAlways:
        break;
    }
    return QStringLiteral("askAlways");
}

QCoro::Task<AppSettings> PrefsSettingsStore::load()
{
    const auto prefs = preferences_;
    const auto themeMode = co_await prefs->getString(keyThemeMode);
    const auto locale = co_await prefs->getString(keyLocale);
    const auto deviceAlias = co_await prefs->getString(keyDeviceAlias);
    const auto approvalPolicy = co_await prefs->getString(keyApprovalPolicy);
    // Getters give none for a value of another type, so the text "false" counts as missing and
    // animations stay on.
    const auto animations = co_await prefs->getBool(keyAnimations);
    const auto saveFolder = co_await prefs->getString(keySaveFolder);
    co_return AppSettings(saveFolder, readApprovalPolicy(approvalPolicy), animations.value_or(true),
                          readThemeMode(themeMode), readLocale(locale), deviceAlias);
}

QCoro::Task<void> PrefsSettingsStore::saveThemeMode(ThemeMode mode)
{
    return preferences_->setString(keyThemeMode, themeModeName(mode));
}

QCoro::Task<void> PrefsSettingsStore::saveLocale(std::optional<QString> locale)
{
    // Following the system is stored as a missing key, which readLocale turns back into none.
    if (!locale)
        return preferences_->remove(keyLocale);
    // Goes through canonicalLanguageCode first because readLocale accepts only an exact code.
    return preferences_->setString(keyLocale, canonicalLanguageCode(*locale));
}

QCoro::Task<void> PrefsSettingsStore::saveDeviceAlias(QString alias)
{
    // An empty alias is stored as an empty string, which getString tells apart from a missing key.
    return preferences_->setString(keyDeviceAlias, alias);
}

QCoro::Task<void> PrefsSettingsStore::saveApprovalPolicy(ApprovalPolicy policy)
{
    return preferences_->setString(keyApprovalPolicy, approvalPolicyName(policy));
}

QCoro::Task<void> PrefsSettingsStore::saveAnimations(bool on)
{
    return preferences_->setBool(keyAnimations, on);
}

QCoro::Task<void> PrefsSettingsStore::saveSaveFolder(std::optional<QString> token)
{
    if (!token)
        return preferences_->remove(keySaveFolder);
    return preferences_->setString(keySaveFolder, *token);
}

} // namespace tandelo
