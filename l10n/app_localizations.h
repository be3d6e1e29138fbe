#pragma once

#include "l10n/app_localizations_generated.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <span>

namespace tandelo {

// The 20 interface languages in the order of the supported-locale list; the first one is the
// fallback when nothing else matches.
std::span<const QStringView> supportedLanguageCodes();

struct LanguageName {
    QStringView code;
    QStringView name; // the language's own name
};

// The language choosers' order: "System default" first, then these entries, each under its own
// name. Its codes are exactly the supported ones; a saved language is accepted only if listed here.
std::span<const LanguageName> languageNames();
// The same table under the name the storage and TV screens use.
inline std::span<const LanguageName> interfaceLanguages()
{
    return languageNames();
}
// The own name of a supported code, or an empty string.
QString languageName(QStringView code);

// The language subtag of a BCP 47 or POSIX tag ("zh-Hant-TW", "pt_BR.UTF-8"), lower-cased,
// with deprecated codes replaced by their current ones ("in" becomes "id"). Region and script
// are dropped.
QString canonicalLanguageCode(QStringView tag);
QString canonicalLanguageCode(const QLocale& locale);

bool isSupportedLanguage(QStringView tag);

// A new catalogue for the locale's canonical language. Throws std::invalid_argument for a
// language outside the supported list (a programming error: the delegate never asks for one).
std::unique_ptr<AppLocalizations> lookupAppLocalizations(QStringView tag);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);

// Loads catalogues for the localization scope.
class AppLocalizationsDelegate {
public:
    constexpr AppLocalizationsDelegate() = default;
    bool isSupported(QStringView tag) const { return isSupportedLanguage(tag); }
    bool isSupported(const QLocale& locale) const;
    // Already complete: the texts are compiled in, so a language change shows them at once.
    std::unique_ptr<AppLocalizations> load(QStringView tag) const { return lookupAppLocalizations(tag); }
    std::unique_ptr<AppLocalizations> load(const QLocale& locale) const { return lookupAppLocalizations(locale); }
    // An unchanged language is never loaded again when the application root is rebuilt.
    bool shouldReload(const AppLocalizationsDelegate&) const { return false; }
};

// The user's choice, if it names a supported language, as its canonical code. A saved code that
// is not one of the 20 counts as no choice.
std::optional<QString> validLanguageChoice(const std::optional<QString>& chosen);

// The interface language: the user's choice; else the first system language (in the system's
// order) whose canonical code is supported; else the first entry of the supported list ("ar").
QString resolveInterfaceLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages);

// "ar" and "fa" are written right to left.
Qt::LayoutDirection layoutDirectionFor(QStringView code);

} // namespace tandelo
