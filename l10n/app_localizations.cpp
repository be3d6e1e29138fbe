/*
 * Turns language tags from the user, the system or QLocale into one of the 20 supported codes, and
 * creates the text catalogue for such a code. Tags pass through canonicalLanguageCode before they
 * are compared, so support checks, lookup and the choice of interface language agree on what a tag
 * means. The tables are constant and the functions keep no state. A new language has to be added
 * to both language tables and to the catalogues that createCatalogue knows.
 */
#include "l10n/app_localizations.h"

#include <array>
#include <stdexcept>

namespace tandelo {
namespace {

// Kept in alphabetical order, which the tests check. The first entry is also the fallback
// language, so a new code sorted before "ar" would change it.
constexpr std::array<QStringView, 20> kSupported = {
    u"ar", u"de", u"en", u"es", u"fa", u"fr", u"hi", u"id", u"it", u"ja",
    u"ko", u"nl", u"pl", u"pt", u"ru", u"th", u"tr", u"uk", u"vi", u"zh",
};

constexpr std::array<LanguageName, 20> kLanguageNames = {{
    {u"en", u"English"},    {u"tr", u"Türkçe"},           {u"ar", u"العربية"},    {u"fa", u"فارسی"},
    {u"de", u"Deutsch"},    {u"fr", u"Français"},         {u"es", u"Español"},    {u"pt", u"Português"},
    {u"it", u"Italiano"},   {u"nl", u"Nederlands"},       {u"pl", u"Polski"},     {u"ru", u"Русский"},
    {u"uk", u"Українська"}, {u"ja", u"日本語"},           {u"ko", u"한국어"},     {u"zh", u"中文"},
    {u"hi", u"हिन्दी"},      {u"id", u"Bahasa Indonesia"}, {u"vi", u"Tiếng Việt"}, {u"th", u"ไทย"},
}};

// Deprecated two-letter language subtags and their preferred values (IANA Language Subtag
// Registry). Only "in" leads to a supported language; the others keep "he" and the like from
// matching by accident of an old code.
constexpr std::array<std::pair<QStringView, QStringView>, 5> kDeprecated = {{
    {u"in", u"id"},
    {u"iw", u"he"},
    {u"ji", u"yi"},
    {u"jw", u"jv"},
    {u"mo", u"ro"},
}};

} // namespace

const AppLocalizationsDelegate AppLocalizations::delegate;

// The span points into a static array and stays valid for the whole run, as does that of
// languageNames.
std::span<const QStringView> supportedLanguageCodes()
{
    return kSupported;
}

std::span<const LanguageName> languageNames()
{
    return kLanguageNames;
}

// Compares the code as given: "id" is found, but "in" or "id-ID" yields an empty string unless
// canonicalised first.
QString languageName(QStringView code)
{
    for (const auto& entry : kLanguageNames) {
        if (entry.code == code)
            return entry.name.toString();
    }
    return {};
}

QString canonicalLanguageCode(QStringView tag)
{
    // Stops at the first separator: "pt_BR.UTF-8" ends at 2 and leaves "pt". A tag without one is
    // taken whole, and an empty tag stays empty.
    qsizetype end = 0;
    while (end < tag.size() && tag[end] != u'-' && tag[end] != u'_' && tag[end] != u'.' && tag[end] != u'@')
        ++end;
    QString language = tag.first(end).toString().toLower();
    // One pass is enough, as no replacement is itself an old code; canonicalising twice therefore
    // changes nothing.
    for (const auto& [old, current] : kDeprecated) {
        if (language == old)
            return current.toString();
    }
    return language;
}

QString canonicalLanguageCode(const QLocale& locale)
{
    // QLocale already maps old codes ("in" is read as Indonesian); C, the default of an unknown
    // name, is no language.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return canonicalLanguageCode(QLocale::languageToCode(locale.language()));
}

bool isSupportedLanguage(QStringView tag)
{
    const QString code = canonicalLanguageCode(tag);
    for (QStringView supported : kSupported) {
        if (supported == code)
            return true;
    }
    return false;
}

// C and unknown locales arrive here as an empty code, which is not in the list.
bool AppLocalizationsDelegate::isSupported(const QLocale& locale) const
{
    return isSupportedLanguage(canonicalLanguageCode(locale));
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(QStringView tag)
{
    const QString code = canonicalLanguageCode(tag);
    std::unique_ptr<AppLocalizations> catalogue(l10n_detail::createCatalogue(code));
    if (!catalogue) {
        // Quotes the tag as the caller passed it, not the shortened code, so the message shows
        // what was really asked for.
        throw std::invalid_argument(
            QStringLiteral("AppLocalizations: no texts for the unsupported locale \"%1\". The text "
                           "catalogue was probably generated without this language.")
                .arg(tag.toString())
                .toStdString());
    }
    return catalogue;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale)
{
    const QString code = canonicalLanguageCode(locale);
    // An empty code would leave the error message blank, so the locale's own name is used; it
    // fails as well, but says which locale it was.
    return lookupAppLocalizations(code.isEmpty() ? locale.name() : code);
}

std::optional<QString> validLanguageChoice(const std::optional<QString>& chosen)
{
    if (!chosen || !isSupportedLanguage(*chosen))
        return std::nullopt;
    return canonicalLanguageCode(*chosen);
}

QString resolveInterfaceLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages)
{
    if (const auto choice = validLanguageChoice(chosen))
        return *choice;
    // The first match in the system's order wins: {"sv-SE", "de-DE"} skips Swedish and returns
    // "de".
    for (const QString& tag : systemLanguages) {
        if (isSupportedLanguage(tag))
            return canonicalLanguageCode(tag);
    }
    return kSupported.front().toString();
}

// Expects a canonical code; a full tag such as "ar-EG" would count as left to right.
Qt::LayoutDirection layoutDirectionFor(QStringView code)
{
    return code == u"ar" || code == u"fa" ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace tandelo
