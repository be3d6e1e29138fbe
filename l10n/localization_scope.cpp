/*
 * Keeps the loaded catalogue in step with two stored inputs, the user's choice and the system's
 * languages. A change to either goes through resolve(), which swaps the catalogue, updates the
 * application if the options ask for it and then emits languageChanged. Lookups climb the parent
 * chain from an object to the scope that serves it.
 */
#include "l10n/localization_scope.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

namespace tandelo {

LocalizationScope::LocalizationScope(QObject* host) : LocalizationScope(host, Options{}) {}

LocalizationScope::LocalizationScope(QObject* host, Options options) : QObject(host), options_(std::move(options))
{
    if (!options_.systemLanguages)
        options_.systemLanguages = [] { return QLocale::system().uiLanguages(); };
    // resolve() reads only the stored list, so it is filled first.
    system_ = options_.systemLanguages();
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
    // The initial pass always loads a catalogue, which l10n() dereferences without a check. It
    // emits nothing, as no one can be connected yet.
    resolve(true);
}

LocalizationScope::~LocalizationScope()
{
    if (qtTranslator_)
        QCoreApplication::removeTranslator(qtTranslator_.get());
}

bool LocalizationScope::hasQtTranslation() const
{
    return qtTranslator_ != nullptr;
}

void LocalizationScope::setChosenLanguage(const std::optional<QString>& code)
{
    chosen_ = validLanguageChoice(code);
    resolve(false);
}

void LocalizationScope::refreshSystemLanguages()
{
    system_ = options_.systemLanguages();
    resolve(false);
}

bool LocalizationScope::eventFilter(QObject* watched, QEvent* event)
{
    // Filtering on the application object sees every object's events: test the type first. A
    // change reaches many widgets at once; an unchanged result keeps the catalogue.
    if (event->type() == QEvent::LocaleChange)
        refreshSystemLanguages();
    return QObject::eventFilter(watched, event);
}

void LocalizationScope::resolve(bool initial)
{
    const QString language = resolveInterfaceLanguage(chosen_, system_);
    // A changed input may still give the same language, as when the user picks the one the system
    // already led to. Then nothing is emitted.
    if (!initial && language == language_)
        return; // an unchanged language keeps its catalogue
    // The previous catalogue is destroyed here, so references taken from l10n() earlier must be
    // fetched again.
    catalogue_ = AppLocalizations::delegate.load(language);
    language_ = language;
    if (options_.applyToApplication)
        applyToApplication();
    // Emitted last, so that slots already see the new catalogue, layout direction and Qt texts.
    if (!initial)
        emit languageChanged(language_);
}

void LocalizationScope::applyToApplication()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(layoutDirection());

    // Removed before the early return below: on a change from "de" to "en" the German Qt texts
    // must not stay installed.
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
        qtTranslator_.reset();
    }
    if (language_ == u"en")
        return; // Qt's built-in texts are English
    // Debian's Qt translations; "pt" and "zh" find qtbase_pt_BR and qtbase_zh_CN through the
    // locale's default region. A language without a file keeps Qt's English texts.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator.get())) {
        // Kept only after both steps succeed, because installTranslator() takes no ownership and
        // hasQtTranslation() tests this pointer.
        qtTranslator_ = std::move(translator);
    }
}

LocalizationScope* LocalizationScope::find(const QObject* context)
{
    // A scope is a child of its host, so each level checks the object and then its direct
    // children. Deeper children are left out, since their scope serves another branch. A null
    // context skips the loop.
    for (const QObject* o = context; o; o = o->parent()) {
        if (auto* self = qobject_cast<LocalizationScope*>(const_cast<QObject*>(o)))
            return self;
        if (auto* scope = o->findChild<LocalizationScope*>(QString(), Qt::FindDirectChildrenOnly))
            return scope;
    }
    if (auto* app = QCoreApplication::instance())
        return app->findChild<LocalizationScope*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

LocalizationScope& LocalizationScope::of(const QObject* context)
{
    if (auto* scope = find(context))
        return *scope;
    throw std::logic_error("AppLocalizations: no localization scope above this object; build it "
                           "inside the application root");
}

const AppLocalizations& AppLocalizations::of(const QObject* context)
{
    return LocalizationScope::of(context).l10n();
}

} // namespace tandelo
