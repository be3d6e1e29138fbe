/*
 * Tests the interface languages from tag to screen: which language is chosen, which catalogue a
 * tag yields, what the texts say, and how a LocalizationScope applies them to widgets. Most tests
 * run over all supported codes, so a new language is covered as soon as it joins the list. The
 * rules for formatted texts live in one table that the placement test and the translation test
 * share. Tests of the scope use the L10nTest fixture, because a scope can change application-wide
 * state.
 */
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tandelo {
namespace {

// In the order of the supported list, which the name test relies on being alphabetical.
QStringList allCodes()
{
    QStringList codes;
    for (QStringView c : supportedLanguageCodes())
        codes << c.toString();
    return codes;
}

// English is left out because it is the text the others are compared with.
QStringList translatedCodes()
{
    QStringList codes = allCodes();
    codes.removeAll(QStringLiteral("en"));
    return codes;
}

// Keeps the application-wide state (layout direction, Qt's translator) of one test to itself.
class L10nTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops while Arabic is active does not
    // leave later tests mirrored.
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

// --- resolution and lookup -----------------------------------------------------------------

struct ResolutionCase {
    const char* name;
    // nullopt stands for "System default", where nothing has been chosen.
    std::optional<QString> chosen;
    QStringList system;
    QString expected;
};

TEST(LanguageResolution, FollowsChoiceThenSystemOrderThenArabic)
{
    // In "system order, not list order" Arabic comes first in the supported list, yet French wins
    // because the system names it first. An unsupported or empty choice is passed over in favour
    // of the system's languages, and Arabic is reached when those give nothing either. "iw"
    // becomes "he", which is not supported, so the search goes on to "it".
    const ResolutionCase cases[] = {
        {"choice wins over the system", QStringLiteral("ja"), {"de-DE"}, "ja"},
        {"first supported system language", std::nullopt, {"sv-SE", "de-DE"}, "de"},
        {"system order, not list order", std::nullopt, {"fr-FR", "ar-EG"}, "fr"},
        {"old code in", std::nullopt, {"in-ID"}, "id"},
        {"old code in as a choice", QStringLiteral("in"), {"de"}, "id"},
        {"region and script ignored", std::nullopt, {"zh-Hant-TW"}, "zh"},
        {"one Portuguese for Brazil", std::nullopt, {"pt-BR"}, "pt"},
        {"one Portuguese for Portugal", std::nullopt, {"pt_PT.UTF-8"}, "pt"},
        {"Swiss German", std::nullopt, {"de-CH"}, "de"},
        {"unsupported saved code is no choice", QStringLiteral("xx"), {"de"}, "de"},
        {"empty saved code is no choice", QStringLiteral(""), {"ko-KR"}, "ko"},
        {"old code iw is Hebrew, not supported", std::nullopt, {"iw", "it"}, "it"},
        {"POSIX C locale is no language", std::nullopt, {"C", "en-US"}, "en"},
        {"Swedish alone falls back to Arabic", std::nullopt, {"sv"}, "ar"},
        {"no system languages fall back to Arabic", std::nullopt, {}, "ar"},
        {"unsupported choice, unsupported system", QStringLiteral("xx"), {"sv"}, "ar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveInterfaceLanguage(c.chosen, c.system), c.expected) << c.name;
}

TEST(LanguageLookup, EveryCodeGivesItsOwnClass)
{
    for (const QString& code : allCodes()) {
        auto l10n = lookupAppLocalizations(code);
        ASSERT_TRUE(l10n);
        EXPECT_EQ(l10n->localeName(), code);
    }
    // The name check above would pass for any class that reports the right code; the cast shows
    // that a regional tag reaches the German class itself. The temporary catalogue lives until the
    // end of the statement, so the pointer is valid for the comparison.
    EXPECT_NE(dynamic_cast<AppLocalizationsDe*>(lookupAppLocalizations(u"de-AT").get()), nullptr);
    EXPECT_EQ(lookupAppLocalizations(u"zh-Hant-TW")->localeName(), u"zh");
    // The QLocale overload takes another way to the code, through Qt's own language value, and
    // must end at the same catalogues.
    EXPECT_EQ(lookupAppLocalizations(QLocale(QStringLiteral("in")))->localeName(), u"id");
    EXPECT_EQ(lookupAppLocalizations(QLocale(QStringLiteral("pt_PT")))->localeName(), u"pt");
}

TEST(LanguageLookup, UnsupportedLocaleIsAProgrammingError)
{
    try {
        lookupAppLocalizations(u"sv-SE");
        // Reached when nothing was thrown; without it the test would pass in silence.
        FAIL() << "no error for an unsupported locale";
    } catch (const std::invalid_argument& e) {
        // The message has to carry the full tag as requested, region included, and a hint at the
        // generated catalogue.
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(u"sv-SE"), -1) << e.what();
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(u"generated"), -1) << e.what();
    }
    // An empty tag is an error here too. Falling back to a default is the task of
    // resolveInterfaceLanguage, not of the lookup.
    EXPECT_THROW(lookupAppLocalizations(u""), std::invalid_argument);
}

TEST(LanguageLookup, DelegateSupportsExactlyTheTwentyAndNeverReloads)
{
    const auto& d = AppLocalizations::delegate;
    for (const QString& code : allCodes())
        EXPECT_TRUE(d.isSupported(code)) << code.toStdString();
    // Old codes, scripts and regions are reduced before the check, so full tags are accepted.
    for (const char* tag : {"in-ID", "zh-Hans-CN", "pt-BR", "fa-IR"})
        EXPECT_TRUE(d.isSupported(QString::fromLatin1(tag))) << tag;
    // "iw" and "he" are the same unsupported language under its old and its current code; neither
    // may slip through.
    for (const char* tag : {"sv", "he", "iw", "xx", "", "C"})
        EXPECT_FALSE(d.isSupported(QString::fromLatin1(tag))) << tag;
    EXPECT_TRUE(d.isSupported(QLocale(QLocale::Indonesian)));
    EXPECT_FALSE(d.isSupported(QLocale(QLocale::Swedish)));
    EXPECT_EQ(d.load(u"th")->localeName(), u"th");
    // Loaded texts never go stale, so even the same delegate asks for no reload.
    EXPECT_FALSE(d.shouldReload(d));
}

TEST(LanguageNames, OrderAndNativeNames)
{
    // The order in which the choosers list the languages, which is not that of the supported list.
    const QStringList order = {"en", "tr", "ar", "fa", "de", "fr", "es", "pt", "it", "nl",
                               "pl", "ru", "uk", "ja", "ko", "zh", "hi", "id", "vi", "th"};
    QStringList codes;
    for (const auto& entry : languageNames())
        codes << entry.code.toString();
    EXPECT_EQ(codes, order);
    // Only the chooser codes are sorted. Equality therefore shows two things: both tables hold the
    // same codes without duplicates, and the supported list is itself in alphabetical order.
    QStringList sorted = codes, supported = allCodes();
    sorted.sort();
    EXPECT_EQ(sorted, supported);
    EXPECT_EQ(languageName(u"ar"), u"العربية");
    EXPECT_EQ(languageName(u"id"), u"Bahasa Indonesia");
    EXPECT_EQ(languageName(u"vi"), u"Tiếng Việt");
    // An unknown code gives an empty name, not an error.
    EXPECT_EQ(languageName(u"xx"), QString());
}

TEST(LanguageNames, DirectionIsRightToLeftForArabicAndPersianOnly)
{
    for (const QString& code : allCodes()) {
        // Spelled out here instead of being taken from the code under test, so a new right-to-left
        // language makes someone decide about both places.
        const bool rtl = code == u"ar" || code == u"fa";
        EXPECT_EQ(layoutDirectionFor(code), rtl ? Qt::RightToLeft : Qt::LeftToRight) << code.toStdString();
    }
}

// --- formatting operations -----------------------------------------------------------------

enum class Place { First, Inside, Last };

// Where the argument stands: letters on neither side of it count as the text's edge.
Place placeOf(const QString& text, const QString& argument)
{
    // The first occurrence counts; the placement test checks separately that there is exactly one.
    const qsizetype at = text.indexOf(argument);
    EXPECT_NE(at, -1) << text.toStdString();
    // Quotes, brackets and stops are not words, so an argument followed by a full stop still
    // stands last. Combining marks count as well, since scripts such as Devanagari write vowels
    // with them.
    auto hasWords = [](QStringView part) {
        for (QChar ch : part) {
            if (ch.isLetterOrNumber() || ch.isMark())
                return true;
        }
        return false;
    };
    const bool before = hasWords(QStringView(text).first(at));
    const bool after = hasWords(QStringView(text).sliced(at + argument.size()));
    // "1.5 GB used" has no words before the argument and is First, "Pair with Ayşe" has none after
    // it and is Last, "Mit Ayşe koppeln" has both and is Inside. An argument with no words on
    // either side counts as First.
    return !before ? Place::First : !after ? Place::Last : Place::Inside;
}

using Format = std::function<QString(const AppLocalizations&)>;

// One formatted text: how to call it, the argument to look for in the result, and where that
// argument belongs. The english place holds for each language that elsewhere does not name.
struct FormatRule {
    const char* key;
    Format call;
    QString argument;
    Place english;
    std::map<QString, Place> elsewhere;
};

// A string that the texts do not contain themselves, so finding it once means that the argument
// was inserted once.
const QString kAlias = QStringLiteral("Xq7Zv");

// An empty last member means that the argument stands in the same place in all 20 languages.
// selectionFiles takes a number, so its argument is the digits expected in the text.
std::vector<FormatRule> formatRules()
{
    using P = Place;
    return {
        {"addressExample", [](auto& l) { return l.addressExample(kAlias); }, kAlias, P::Last, {}},
        {"addressOwn", [](auto& l) { return l.addressOwn(kAlias); }, kAlias, P::Last, {}},
        {"cloudNotConfigured",
         [](auto& l) { return l.cloudNotConfigured(kAlias); },
         kAlias,
         P::Inside,
         {{"hi", P::First}, {"tr", P::First}}},
        {"cloudUsed",
         [](auto& l) { return l.cloudUsed(kAlias); },
         kAlias,
         P::First,
         {{"pl", P::Last}, {"ru", P::Last}, {"th", P::Last}, {"uk", P::Last}, {"vi", P::Last}, {"zh", P::Last}}},
        {"discoverableAs",
         [](auto& l) { return l.discoverableAs(kAlias); },
         kAlias,
         P::Last,
         {{"fa", P::Inside}, {"hi", P::Inside}, {"ja", P::Inside}, {"ko", P::Inside}, {"tr", P::Inside}}},
        {"pairTitle",
         [](auto& l) { return l.pairTitle(kAlias); },
         kAlias,
         P::Last,
         {{"hi", P::First},
          {"ja", P::First},
          {"ko", P::First},
          {"tr", P::First},
          {"de", P::Inside},
          {"zh", P::Inside}}},
        {"pairedSnack",
         [](auto& l) { return l.pairedSnack(kAlias); },
         kAlias,
         P::Last,
         {{"hi", P::First},
          {"ja", P::First},
          {"ko", P::First},
          {"tr", P::First},
          {"de", P::Inside},
          {"fa", P::Inside},
          {"th", P::Inside},
          {"zh", P::Inside}}},
        {"selectionFiles", [](auto& l) { return l.selectionFiles(1234); }, "1234", P::Last, {}},
        {"selectionSize", [](auto& l) { return l.selectionSize(kAlias); }, kAlias, P::Last, {}},
        {"versionLabel", [](auto& l) { return l.versionLabel(QStringLiteral("1.0.0")); }, "1.0.0", P::Last, {}},
    };
}

TEST(FormattingOperations, ArgumentStandsWhereEachLanguageNeedsIt)
{
    // English is put back in front because translatedCodes leaves it out.
    for (const QString& code : QStringList{"en"} + translatedCodes()) {
        auto l10n = lookupAppLocalizations(code);
        for (const auto& rule : formatRules()) {
            // For pairTitle, "de" is listed and gives Inside, while "fr" is not and takes the
            // English place, Last.
            const auto it = rule.elsewhere.find(code);
            const Place expected = it == rule.elsewhere.end() ? rule.english : it->second;
            const QString text = rule.call(*l10n);
            // Catches a placeholder that was dropped or repeated in a translation, which the place
            // alone would not reveal.
            EXPECT_EQ(text.count(rule.argument), 1) << rule.key << " " << code.toStdString();
            EXPECT_EQ(placeOf(text, rule.argument), expected)
                << rule.key << " in " << code.toStdString() << ": " << text.toStdString();
        }
    }
}

// A complete expected sentence, for wording that placement rules cannot pin down, such as the
// quotes around a device name.
struct FixedText {
    const char* code;
    Format call;
    QString expected;
};

TEST(FormattingOperations, TextsTheLanguagesFix)
{
    const QString drive = QStringLiteral("Google Drive");
    const QString alias = QStringLiteral("Ayşe");
    // Some calls capture drive and alias by reference, so those two must be declared before the
    // table and outlive it.
    const FixedText cases[] = {
        {"en", [&](auto& l) { return l.pairTitle(alias); }, "Pair with Ayşe"},
        {"en", [](auto& l) { return l.versionLabel("1.0.0"); }, "Version 1.0.0"},
        {"en", [](auto& l) { return l.troubleBlockedBody(53319); },
         "Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off "
         "in the router settings; guest networks often have it on. A VPN or firewall can also block "
         "Tandelo (port 53319)."},
        {"en", [](auto& l) { return l.cloudUsed("1.5 GB"); }, "1.5 GB used"},
        {"de", [&](auto& l) { return l.pairTitle(alias); }, "Mit Ayşe koppeln"},
        {"de", [&](auto& l) { return l.pairedSnack(alias); }, "Mit Ayşe gekoppelt"},
        {"de", [](auto& l) { return l.versionLabel("1.0.0"); }, "Version 1.0.0"},
        {"fr", [](auto& l) { return l.versionLabel("1.0.0"); }, "Version 1.0.0"},
        {"tr", [&](auto& l) { return l.cloudNotConfigured(drive); },
         "Google Drive bağlantısı bu sürümde henüz kullanılamıyor."},
        {"tr", [&](auto& l) { return l.discoverableAs(alias); }, "Yakındaki cihazlara «Ayşe» olarak görünüyor"},
        {"tr", [&](auto& l) { return l.pairedSnack(alias); }, "Ayşe ile eşleşti"},
        {"ja", [&](auto& l) { return l.discoverableAs(alias); }, "近くのデバイスに「Ayşe」として表示されます"},
        {"ja", [&](auto& l) { return l.pairTitle(alias); }, "Ayşeとペアリング"},
        {"zh", [](auto& l) { return l.addressExample("192.168.1.20"); }, "示例：192.168.1.20"},
        {"zh", [&](auto& l) { return l.pairTitle(alias); }, "与 Ayşe 配对"},
        {"zh", [&](auto& l) { return l.pairedSnack(alias); }, "已与 Ayşe 配对"},
        {"zh", [](auto& l) { return l.cloudUsed("2 GB"); }, "已用 2 GB"},
        {"pl", [](auto& l) { return l.cloudUsed("2 GB"); }, "Zajęte: 2 GB"},
        {"ru", [](auto& l) { return l.cloudUsed("2 GB"); }, "Занято: 2 GB"},
        {"vi", [](auto& l) { return l.cloudUsed("2 GB"); }, "Đã dùng 2 GB"},
    };
    for (const auto& c : cases) {
        // The catalogue is a temporary, but the call returns its text by value before the
        // catalogue goes.
        EXPECT_EQ(c.call(*lookupAppLocalizations(QString::fromLatin1(c.code))), c.expected) << c.code;
    }
}

TEST(FormattingOperations, NumbersArePlainAsciiDigits)
{
    // The port must close the text inside its last pair of brackets, ASCII or full-width, with at
    // most one full stop after it: Latin, Chinese or Hindi.
    const QRegularExpression portAtEnd(QStringLiteral(u"[(（][^()（）]*53319[)）][.。।]?$"));
    for (const QString& code : allCodes()) {
        auto l10n = lookupAppLocalizations(code);
        // isDigit is also true for Arabic and Devanagari digits; anything above 127 is one of
        // those. Port and count must stay in the digits that users see in settings elsewhere.
        for (const QString& text : {l10n->selectionFiles(1234), l10n->troubleBlockedBody(53319)}) {
            for (QChar ch : text)
                EXPECT_FALSE(ch.isDigit() && ch.unicode() > 127) << code.toStdString() << ": " << text.toStdString();
        }
        EXPECT_TRUE(l10n->selectionFiles(1234).endsWith(u"1234")) << code.toStdString();
        // The minus sign has to stay in front of the digits as plain ASCII, with nothing after the
        // number.
        EXPECT_TRUE(l10n->selectionFiles(-5).endsWith(u"-5")) << code.toStdString();
        const QString blocked = l10n->troubleBlockedBody(53319);
        EXPECT_TRUE(portAtEnd.match(blocked).hasMatch()) << code.toStdString() << ": " << blocked.toStdString();
        // The Russian and Ukrainian texts give the port without naming the program.
        if (code == u"ru" || code == u"uk") {
            EXPECT_FALSE(blocked.contains(u"Tandelo")) << code.toStdString();
        }
    }
}

TEST(FormattingOperations, PersianFileCountAndRightToLeftAliasAreInsertedUnchanged)
{
    const QString persian = lookupAppLocalizations(u"fa")->selectionFiles(1234);
    EXPECT_TRUE(persian.endsWith(u"1234")) << persian.toStdString();
    // Neither the Latin nor the Arabic thousands separator may appear: the count is inserted as
    // bare digits.
    EXPECT_FALSE(persian.contains(u"1,234") || persian.contains(u"1٬234"));
    EXPECT_TRUE(persian.contains(u':')) << persian.toStdString();
    // Right-to-left text inside a catalogue text is the case where formatting code is tempted to
    // add direction marks.
    const QString hebrewAlias = QStringLiteral(u"מחשב של דנה");
    for (const QString& code : allCodes()) {
        const QString text = lookupAppLocalizations(code)->pairTitle(hebrewAlias);
        EXPECT_TRUE(text.contains(hebrewAlias)) << code.toStdString();
        // The left-to-right and right-to-left forms of the Unicode marks, embeddings and isolates.
        // The texts must come back without them, so the alias appears exactly as the user typed
        // it.
        for (QChar mark : {QChar(0x200E), QChar(0x200F), QChar(0x202A), QChar(0x202B), QChar(0x2066), QChar(0x2067)})
            EXPECT_FALSE(text.contains(mark)) << code.toStdString();
    }
}

// --- texts of every language ---------------------------------------------------------------

// Texts that read the same as English by nature (a product or protocol name, a word that the
// language took over unchanged). Everything else must be translated.
const std::map<QString, std::set<QString>>& sameAsEnglish()
{
    // Maps a text key to the languages that may share the English wording; "*" stands for all of
    // them. An entry is an exemption from the translation test, so add one only for a word that
    // really is the same.
    static const std::map<QString, std::set<QString>> table = {
        {"syncNas", {"*"}}, // "NAS" in every language
        {"versionLabel", {"de", "fr"}},
        {"addressHashtag", {"de", "es", "fr", "it", "nl", "pt"}},
        {"cloudName", {"de"}},
        {"syncName", {"de"}},
        {"sendMessage", {"de"}},
        {"catVideos", {"de"}},
        {"backupVideos", {"de"}},
        {"catDownloads", {"de", "nl", "pt"}},
        {"syncCloud", {"de", "fr", "it", "nl"}},
        {"nasPort", {"de", "fr"}},
        {"catDocuments", {"fr"}},
        {"catPhotos", {"fr"}},
        {"backupPhotos", {"fr"}},
        {"settingsAnimations", {"fr"}},
        {"syncSource", {"fr"}},
        {"syncVersions", {"fr"}},
        {"nasBytes", {"es", "nl", "pt"}},
        {"nasPassword", {"it"}},
        {"backupDestination", {"fr"}},
        {"navHome", {"it"}},
        {"settingsPrivacy", {"it", "nl"}},
        {"cloudAccount", {"it", "nl"}},
        {"syncAccount", {"it", "nl"}},
        {"sendMedia", {"nl"}},
        {"nasProtocol", {"nl"}},
    };
    return table;
}

bool mayEqualEnglish(const QString& key, const QString& code)
{
    const auto& table = sameAsEnglish();
    const auto it = table.find(key);
    // A key missing from the table has no exemption. "versionLabel" may equal English in "de" and
    // "fr", but not in "nl".
    return it != table.end() && (it->second.count(QStringLiteral("*")) || it->second.count(code));
}

TEST(Texts, EveryLanguageTranslatesEveryKey)
{
    const auto english = lookupAppLocalizations(u"en");
    for (const QString& code : translatedCodes()) {
        const auto l10n = lookupAppLocalizations(code);
        // Keys are walked by number, so a newly added key is checked without a change here.
        for (int i = 0; i < kTextKeyCount; ++i) {
            const auto key = static_cast<TextKey>(i);
            const QString name = AppLocalizations::keyName(key).toString();
            const QString& text = l10n->text(key);
            // Checked before the exemption, as even a text that may equal English must not be
            // blank.
            EXPECT_FALSE(text.trimmed().isEmpty()) << code.toStdString() << " " << name.toStdString();
            if (mayEqualEnglish(name, code))
                continue;
            EXPECT_NE(text, english->text(key))
                << code.toStdString() << " leaves " << name.toStdString() << " in English";
        }
        // Formatted texts have no place in the loop over stored keys, so they are compared here
        // with equal arguments in both languages; a difference must then come from the wording.
        for (const auto& rule : formatRules()) {
            if (!mayEqualEnglish(QString::fromLatin1(rule.key), code)) {
                EXPECT_NE(rule.call(*l10n), rule.call(*english)) << code.toStdString() << " " << rule.key;
            }
        }
        EXPECT_NE(l10n->troubleBlockedBody(53319), english->troubleBlockedBody(53319)) << code.toStdString();
        EXPECT_NE(l10n->cloudNotConfigured("OneDrive"), english->cloudNotConfigured("OneDrive")) << code.toStdString();
        EXPECT_NE(l10n->cloudUsed("1 GB"), english->cloudUsed("1 GB")) << code.toStdString();
    }
}

TEST(Texts, PlainTextsAreStoredConstants)
{
    for (const QString& code : allCodes()) {
        // Both instances are alive at once, so equal addresses cannot come from one reusing the
        // freed memory of the other.
        const auto a = lookupAppLocalizations(code);
        const auto b = lookupAppLocalizations(code);
        // The same stored string on every call and for every instance: nothing is built.
        EXPECT_EQ(&a->navHome(), &b->navHome());
        EXPECT_EQ(a->navHome().constData(), b->navHome().constData());
        EXPECT_EQ(a->syncNas(), u"NAS");
        EXPECT_TRUE(a->cloudNoOneDrive().contains(u"onedrive.live.com")) << code.toStdString();
    }
}

TEST(Texts, KeysThatMustReadTheSameOrDiffer)
{
    for (const QString& code : allCodes()) {
        const auto l = lookupAppLocalizations(code);
        const std::string c = code.toStdString();
        // These texts have separate keys because they appear in different places, yet must read
        // alike in each language; change both keys of a pair together.
        EXPECT_EQ(l->nasAdd(), l->nasAddServer()) << c;
        EXPECT_EQ(l->save(), l->deviceNameSave()) << c;
        EXPECT_EQ(l->cloudAccount(), l->syncAccount()) << c;
        EXPECT_EQ(l->backupPhotos(), l->catPhotos()) << c;
        EXPECT_EQ(l->syncName(), l->cloudName()) << c;
        // Held and paused are different states to the user, so no language may use one word for
        // both.
        EXPECT_NE(l->transferHeld(), l->transferPaused()) << c;
    }
    // Takes two text getters as member pointers and requires different results in the given
    // language. It is applied to languages where two English look-alikes need separate words.
    const auto differ = [](const char* code, auto a, auto b) {
        const auto l = lookupAppLocalizations(QString::fromLatin1(code));
        EXPECT_NE(((*l).*a)(), ((*l).*b)()) << code;
    };
    differ("hi", &AppLocalizations::cloudRefresh, &AppLocalizations::nearbyRefresh);
    for (const char* code : {"nl", "ko", "id"})
        differ(code, &AppLocalizations::cloudRename, &AppLocalizations::nasRename);
    int destinationsDiffer = 0;
    for (const QString& code : allCodes()) {
        const auto l = lookupAppLocalizations(code);
        // The comparison adds 1 for each language in which the two texts differ. Just a minimum is
        // required, as many languages may use the same word for both.
        destinationsDiffer += l->backupDestination() != l->syncTarget();
    }
    EXPECT_GE(destinationsDiffer, 6);
}

TEST(Texts, PunctuationRulesOfFrenchAndChinese)
{
    // Applies one rule to the stored texts and to four formatted ones, whose colon stands in front
    // of an inserted value.
    const auto check = [](const QString& code, const std::function<void(const QString&, const QString&)>& rule) {
        const auto l = lookupAppLocalizations(code);
        for (int i = 0; i < kTextKeyCount; ++i)
            rule(AppLocalizations::keyName(static_cast<TextKey>(i)).toString(), l->text(static_cast<TextKey>(i)));
        rule("selectionFiles", l->selectionFiles(3));
        rule("selectionSize", l->selectionSize("1 MB"));
        rule("addressExample", l->addressExample("192.168.1.20"));
        rule("addressOwn", l->addressOwn("192.168.1.20"));
    };
    // French puts a space before a colon: an ordinary one, a no-break space (U+00A0) or a narrow
    // no-break space (U+202F). Each colon is checked, not just the first. One at the very start
    // has no character before it and fails.
    check("fr", [](const QString& key, const QString& text) {
        for (qsizetype i = text.indexOf(u':'); i != -1; i = text.indexOf(u':', i + 1)) {
            const QChar before = i > 0 ? text[i - 1] : QChar();
            EXPECT_TRUE(before == u' ' || before == QChar(0x00A0) || before == QChar(0x202F))
                << key.toStdString() << ": " << text.toStdString();
        }
    });
    check("zh", [](const QString& key, const QString& text) {
        EXPECT_FALSE(text.contains(u':')) << key.toStdString() << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(u"： ")) << key.toStdString() << ": " << text.toStdString();
    });
}

// --- the scope -------------------------------------------------------------------------------

TEST_F(L10nTest, ScopeFollowsChoiceAndSystemAndSignalsChanges)
{
    QObject root;
    // The scope's callback reads this list by reference, so the test can change the system's
    // languages later by assigning to it.
    QStringList system = {"sv-SE", "de-DE"};
    LocalizationScope scope(&root, {[&] { return system; }, false});
    EXPECT_EQ(scope.language(), u"de");
    EXPECT_EQ(scope.l10n().localeName(), u"de");

    QStringList changes;
    // Connected after construction, so the initial choice of German is not among the recorded
    // changes.
    QObject::connect(&scope, &LocalizationScope::languageChanged, [&](const QString& l) { changes << l; });
    scope.setChosenLanguage(QStringLiteral("ja"));
    EXPECT_EQ(scope.l10n().localeName(), u"ja");   // in place at once, no event-loop turn
    scope.setChosenLanguage(QStringLiteral("ja")); // unchanged: no reload, no signal
    scope.setChosenLanguage(std::nullopt);         // "System default"
    EXPECT_EQ(scope.language(), u"de");
    // With "xx" ignored the system decides again, which is German as before; hence no further
    // signal.
    scope.setChosenLanguage(QStringLiteral("xx")); // not one of the 20: no choice
    EXPECT_EQ(scope.chosenLanguage(), std::nullopt);
    // Assigning alone changes nothing in the scope. The event makes it ask again, and sendEvent
    // delivers it before returning, so the result can be read on the next line.
    system = {"sv"};
    QEvent localeChange(QEvent::LocaleChange); // the system's language list changed
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    EXPECT_EQ(scope.language(), u"ar");
    EXPECT_EQ(scope.layoutDirection(), Qt::RightToLeft);
    // Five changes were tried and three took effect; the repeated "ja" and the unsupported "xx"
    // left no entry.
    EXPECT_EQ(changes, (QStringList{"ja", "de", "ar"}));
}

TEST_F(L10nTest, ScopeIsFoundFromBelowAndMissingScopeFails)
{
    QWidget root;
    // Two levels below root, so the scope has to be found through a parent that has none of its
    // own. Root owns both widgets.
    auto* inner = new QLabel(new QWidget(&root));
    LocalizationScope scope(&root, {[] { return QStringList{"fr-FR"}; }, false});
    // Compares addresses: it must be this very scope, not another one with the same language.
    EXPECT_EQ(&LocalizationScope::of(inner), &scope);
    EXPECT_EQ(AppLocalizations::of(inner).localeName(), u"fr");
    // No parent and no scope. The lookup has to fail loudly here instead of falling back to some
    // default language.
    QObject orphan;
    EXPECT_THROW(AppLocalizations::of(&orphan), std::logic_error);
}

TEST_F(L10nTest, ArabicLaysOutRightToLeft)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    row->addWidget(first);
    row->addWidget(second);
    window.resize(400, 60);

    // Swedish is not supported, so the fallback makes the scope Arabic without any explicit
    // choice.
    LocalizationScope scope(&window, {[] { return QStringList{"sv-SE"}; }, true});
    ASSERT_EQ(scope.language(), u"ar");
    first->setText(scope.l10n().navHome());
    second->setText(scope.l10n().navSend());
    window.show();
    // Positions mean something only after the window has been shown and its layout has run.
    QApplication::processEvents();
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    // In a mirrored row the label added first stands on the right, so its left edge has the larger
    // x.
    EXPECT_GT(first->geometry().left(), second->geometry().left());

    scope.setChosenLanguage(QStringLiteral("en"));
    QApplication::processEvents();
    // Forces a pending layout to run now, so the geometry read below belongs to the new direction.
    window.layout()->activate();
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    EXPECT_LT(first->geometry().left(), second->geometry().left());
}

TEST_F(L10nTest, QtStandardControlsFollowTheLanguage)
{
    QObject root;
    std::optional<QString> chosen;
    LocalizationScope scope(&root, {[] { return QStringList{"en-GB"}; }, true});
    // Builds a new box on each call, so its button takes its text from the translator installed at
    // that moment. The mnemonic "&" is removed because its position differs between languages and
    // styles.
    auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
    };
    EXPECT_EQ(cancelText(), u"Cancel");
    scope.setChosenLanguage(QStringLiteral("de"));
    // Needs Qt's own German translation at run time; without it the button would stay English.
    EXPECT_TRUE(scope.hasQtTranslation());
    EXPECT_EQ(cancelText(), u"Abbrechen");
    scope.setChosenLanguage(QStringLiteral("pt")); // found as qtbase_pt_BR
    EXPECT_TRUE(scope.hasQtTranslation());
    scope.setChosenLanguage(QStringLiteral("en"));
    // Qt's built-in texts are already English, so none is loaded. The previous translator must
    // also be gone, or the button would keep its translated text.
    EXPECT_FALSE(scope.hasQtTranslation());
    EXPECT_EQ(cancelText(), u"Cancel");
}

} // namespace
} // namespace tandelo
