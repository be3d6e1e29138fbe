#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTranslator;

namespace tandelo {

// The localization scope of an application root (desktop or TV): it resolves the interface
// language from the user's choice and the system's languages, holds that language's catalogue,
// sets the application's layout direction and loads Qt's own texts for its standard controls.
// Screens find it with `of(this)` and fetch their texts again when `languageChanged` fires.
class LocalizationScope : public QObject {
    Q_OBJECT
public:
    using SystemLanguages = std::function<QStringList()>;

    struct Options {
        // The system's preferred languages in order; QLocale::system().uiLanguages() by default.
        // Under the C locale (a bare test environment) nothing matches and the fallback is
        // Arabic, right to left: tests that do not test resolution pass their own list.
        SystemLanguages systemLanguages;
        // Set the application's layout direction and Qt's translator for the resolved language.
        bool applyToApplication = true;
    };

    // The scope serves `host` and every object below it; hosted by the application object it
    // serves every object. It becomes a child of `host`.
    explicit LocalizationScope(QObject* host, Options options);
    explicit LocalizationScope(QObject* host);
    ~LocalizationScope() override;

    const AppLocalizations& l10n() const { return *catalogue_; }
    QString language() const { return language_; }
    std::optional<QString> chosenLanguage() const { return chosen_; }
    Qt::LayoutDirection layoutDirection() const { return layoutDirectionFor(language_); }
    // True when Qt's own texts of the resolved language were found and installed.
    bool hasQtTranslation() const;

    // The user's choice (a code of languageNames) or none for "System default". An unsupported
    // code counts as none.
    void setChosenLanguage(const std::optional<QString>& code);
    // Reads the system's languages again (called on a locale change of the system).
    void refreshSystemLanguages();

    // The nearest scope at or above `context`, else one hosted by the application object.
    static LocalizationScope* find(const QObject* context);
    // As find(), but a missing scope is a programming error: throws std::logic_error.
    static LocalizationScope& of(const QObject* context);

signals:
    void languageChanged(const QString& language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resolve(bool initial);
    void applyToApplication();

    Options options_;
    std::optional<QString> chosen_;
    QStringList system_;
    QString language_;
    std::unique_ptr<AppLocalizations> catalogue_;
    std::unique_ptr<QTranslator> qtTranslator_;
};

} // namespace tandelo
