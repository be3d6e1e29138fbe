/*
 * Builds a column of focusable tiles from the controller's present state, and discards the whole
 * column for a new one each time the controller reports a change. A tap either writes straight to
 * the controller or opens a dialog through the navigator; no tile is updated in place, so a new
 * value shows up with the next rebuild. The two dialogs that wait for an answer are coroutines,
 * and guarded pointers cover the shell or the page going away in the meantime.
 */
#include "tv/tv_settings.h"

#include "app/app_controller.h"
#include "core/site_links.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "features/devices/qr_view.h"
#include "features/settings/settings_model.h"
#include "tv/tv_action.h"
#include "tv/tv_parts.h"
#include "tv/tv_shell.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tandelo {

namespace {
// The route is looked up from the dialog at the moment of the call, and content that sits in no
// route is left alone. The value is type-erased, so a caller has to put in the type its matching
// open call names: a QString for the device name, a bool for the language.
void finishRoute(QWidget* content, std::optional<std::any> value)
{
    if (auto* route = OverlayRoute::of(content))
        route->finish(std::move(value));
}
} // namespace

// The code is made canonical first, so an older spelling still leads to an existing path: "iw"
// with "terms" gives a path of /he/terms/.
QUrl tvSitePage(const QString& language, const QString& page)
{
    return siteLink(canonicalLanguageCode(language), page);
}

TvSettings::TvSettings(TvShell& shell, QWidget* parent) : TvSectionPage(parent), shell_(shell)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    connect(&shell_.context().controller(), &AppController::changed, this, &TvSettings::rebuild);
    // The signal tells only of later changes, so the first column is built by hand.
    rebuild();
}

// Labels are the translated texts, so a search has to use the language now on screen. The first
// match wins, and null comes back when no tile has the label, as for the two receiving tiles when
// the policy can't be applied.
TvAction* TvSettings::tile(const QString& label) const
{
    for (TvAction* t : tiles_)
        if (t->label() == label)
            return t;
    return nullptr;
}

// Subtitles, icons and the selected state are set when a tile is made, which is why a change needs
// new tiles. A pointer got from tile() or tiles() is stale after this runs.
void TvSettings::rebuild()
{
    ScreenContext& c = shell_.context();
    const AppController& ctl = c.controller();
    const AppLocalizations& t = c.texts();
    // Keep the focus on the tile with the same label across the rebuild.
    QString focusedLabel;
    // Read before the old list is hidden, because hiding a focused widget makes Qt move the focus
    // elsewhere.
    for (TvAction* a : tiles_)
        if (a->hasFocus())
            focusedLabel = a->label();
    if (list_) {
        layout()->removeWidget(list_);
        list_->hide();
        // Deletion waits for the event loop: a tap can change the controller and so lead here
        // while the tapped tile's own handler is still running.
        list_->deleteLater();
    }
    tiles_.clear();
    list_ = new QWidget;
    QVBoxLayout* col = tvScrollingColumn(list_);
    col->setSpacing(0);
    layout()->addWidget(list_);
    // The taps that open a dialog call back into this page, and do nothing once it is gone.
    QPointer<TvSettings> self(this);
    // Each tile goes into tiles_ as well as the layout, since tile() and the focus step at the end
    // search that list.
    auto add = [&](QLayout* into, TvAction::Options o) {
        auto* a = new TvAction(c, std::move(o));
        into->addWidget(a);
        tiles_ << a;
        return a;
    };
    col->addWidget(tvHeading(c, t.navSettings(), 36, 700));
    col->addSpacing(12);
    std::optional<QString> alias;
    // Without an identity the alias stays empty and the tile is shown with no subtitle.
    if (ctl.self())
        alias = peerDisplayText(ctl.self()->device().alias());
    add(col, {QStringLiteral("edit"), t.deviceName(), alias, [self] {
                  if (self)
                      runDetached(self->editName());
              }, false, false, false});
    col->addWidget(tvHeading(c, t.settingsAppearance(), 24, 600));
    auto* themes = new QHBoxLayout;
    themes->setSpacing(0);
    const std::tuple<ThemeMode, const char*, QString> modes[] = {
        {ThemeMode::system, "brightness_auto", t.themeSystem()},
        {ThemeMode::light, "light_mode", t.themeLight()},
        {ThemeMode::dark, "dark_mode", t.themeDark()},
    };
    // The taps for theme and policy hold this pointer and copied values, not references to the
    // locals of this call, which are gone by the time of a tap.
    AppController* controller = &c.controller();
    for (const auto& [mode, icon, label] : modes) {
        // Copied to a plain variable because a lambda can't capture a structured binding before
        // C++20.
        const ThemeMode m = mode;
        add(themes, {QString::fromLatin1(icon), label, {}, [controller, m] { controller->setThemeMode(m); },
                     ctl.themeMode() == m, false, false});
    }
    col->addLayout(themes);
    // With no language chosen the label is the system default. Otherwise it is the language's
    // name, or the bare code when no name is known for it.
    QString languageLabel = t.languageSystem();
    if (ctl.locale()) {
        const QString code = canonicalLanguageCode(*ctl.locale());
        const QString name = languageName(code);
        languageLabel = name.isEmpty() ? code : name;
    }
    add(col, {QStringLiteral("language"), t.settingsLanguage(), languageLabel, [self] {
                  if (self)
                      runDetached(self->pickLanguage());
              }, false, false, false});
    if (ctl.canApplyPolicy()) {
        const ApprovalPolicy p = ctl.approvalPolicy();
        TvAction::Options autoAccept{p == ApprovalPolicy::autoAcceptTrusted ? QStringLiteral("check_circle")
                                                                            : QStringLiteral("shield"),
                                     t.receiveAutoAccept(), t.receiveAutoAcceptHint(), {},
                                     p == ApprovalPolicy::autoAcceptTrusted, false, false};
        // While receiving is paused this tile gets no tap, so it can't be activated. Going from
        // rejectAll to automatic acceptance therefore takes two steps: pause off, which gives
        // askAlways, then this tile.
        if (p != ApprovalPolicy::rejectAll)
            autoAccept.onTap = [controller, p] {
                controller->setApprovalPolicy(p == ApprovalPolicy::autoAcceptTrusted ? ApprovalPolicy::askAlways
                                                                                     : ApprovalPolicy::autoAcceptTrusted);
            };
        add(col, autoAccept);
        add(col, {p == ApprovalPolicy::rejectAll ? QStringLiteral("check_circle") : QStringLiteral("pause_circle"),
                  t.receivePause(), t.receivePauseHint(),
                  [controller, p] {
                      // Ending the pause gives askAlways whatever was set before:
                      // autoAcceptTrusted, then pause on, then pause off ends at askAlways.
                      controller->setApprovalPolicy(p == ApprovalPolicy::rejectAll ? ApprovalPolicy::askAlways
                                                                                   : ApprovalPolicy::rejectAll);
                  },
                  p == ApprovalPolicy::rejectAll, false, false});
    }
    const std::tuple<const char*, QString, const char*, std::optional<QString>> pages[] = {
        {"help_outline", t.linkHelp(), "help", QString::fromUtf16(kSupportAddress)},
        {"privacy_tip", t.linkPrivacy(), "privacy", std::nullopt},
        {"gavel", t.linkTerms(), "terms", std::nullopt},
    };
    for (const auto& [icon, label, page, subtitle] : pages) {
        // The bindings refer to the local array, so the tap needs its own copies of the label and
        // the page name.
        const QString l = label, w = QString::fromLatin1(page);
        add(col, {QString::fromLatin1(icon), label, subtitle, [self, l, w] {
                      if (self)
                          self->showSitePage(l, w);
                  }, false, false, false});
    }
    col->addStretch(1);
    // The match is by label, so after a change of language a tile whose text now differs isn't
    // found. A tile that has lost its tap, as automatic acceptance does under a pause, is not
    // given the focus either.
    if (!focusedLabel.isEmpty())
        if (TvAction* a = tile(focusedLabel); a && a->canActivate())
            a->setFocus(Qt::OtherFocusReason);
}

// Hands the text over as typed; setDeviceAlias trims and judges it, so "  Den TV " becomes "Den
// TV" and a blank name comes back as an exception. After a wait only the shell guard and the
// context are used, not this page.
QCoro::Task<void> TvSettings::editName()
{
    QPointer<TvShell> shell(&shell_);
    ScreenContext* c = &shell_.context();
    const AppLocalizations& t = c->texts();
    auto* dialog = new DialogSurface(*c);
    auto* col = new QVBoxLayout(dialog);
    col->setContentsMargins(28, 24, 28, 20);
    col->setSpacing(16);
    col->addWidget(tvHeading(*c, t.deviceName(), 28, 700, colors::onSurface));
    auto* field = new QLineEdit(c->controller().self() ? c->controller().self()->device().alias() : QString());
    field->setPlaceholderText(t.deviceNameHint());
    field->setMaxLength(64);
    field->setFont(tvFont(field->font(), 24));
    field->setMinimumWidth(540);
    field->setProperty("tdInitialFocus", true);
    col->addWidget(field);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    QPushButton* cancel = textButton(*c, t.cancel());
    QPushButton* save = filledButton(*c, t.deviceNameSave());
    actions->addWidget(cancel);
    actions->addWidget(save);
    col->addLayout(actions);
    // Cancel finishes with no value, which ends the coroutine below. An emptied field still
    // finishes with a QString, so it counts as an answer and gets as far as setDeviceAlias.
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { finishRoute(dialog, std::nullopt); });
    QObject::connect(save, &QPushButton::clicked, dialog, [dialog, field] { finishRoute(dialog, field->text()); });
    QObject::connect(field, &QLineEdit::returnPressed, dialog, [dialog, field] { finishRoute(dialog, field->text()); });
    RouteOptions o;
    o.maxSize = QSize(620, 16777215);
    o.accessibleName = t.deviceName();
    auto asking = c->navigator().open<QString>(dialog, o);
    const std::optional<QString> name = co_await asking;
    if (!shell || !name)
        co_return;
    try {
        auto renaming = c->controller().setDeviceAlias(*name);
        co_await renaming;
    } catch (const std::exception&) {
        if (shell)
            shell->notice(c->texts().deviceNameInvalid());
    }
}

// The choice is applied in the row's tap, so the route's result isn't read; the wait only lasts
// until the dialog closes.
QCoro::Task<void> TvSettings::pickLanguage()
{
    QPointer<TvShell> shell(&shell_);
    ScreenContext* c = &shell_.context();
    const AppLocalizations& t = c->texts();
    // Canonical like the label on the tile, so a stored "iw" is compared with the rows as "he".
    const std::optional<QString> current =
        c->controller().locale() ? std::optional<QString>(canonicalLanguageCode(*c->controller().locale())) : std::nullopt;
    auto* dialog = new DialogSurface(*c);
    auto* col = new QVBoxLayout(dialog);
    col->setContentsMargins(28, 24, 28, 20);
    col->addWidget(tvHeading(*c, t.settingsLanguage(), 28, 700, colors::onSurface));
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The empty code stands for following the system. It equals an empty current value, so that
    // row carries the check mark when no language is chosen.
    QList<std::pair<std::optional<QString>, QString>> entries{{std::nullopt, t.languageSystem()}};
    for (const LanguageName& l : interfaceLanguages())
        entries.append({l.code.toString(), l.name.toString()});
    AppController* controller = &c->controller();
    for (int i = 0; i < entries.size(); ++i) {
        const auto code = entries[i].first;
        // The first row takes the focus even when another row is the current one.
        TvAction::Options o{code == current ? QStringLiteral("check_circle") : QStringLiteral("language"),
                            entries[i].second, {}, [dialog, controller, code] {
                                controller->setLocale(code);
                                finishRoute(dialog, true);
                            }, false, i == 0, false};
        rows->addWidget(new TvAction(*c, o));
    }
    rows->addStretch(1);
    QScrollArea* scroll = tvScrollArea(body);
    scroll->setFixedSize(620, 420);
    col->addWidget(scroll);
    RouteOptions o;
    o.maxSize = QSize(700, 16777215);
    o.accessibleName = t.settingsLanguage();
    auto choosing = c->navigator().open<bool>(dialog, o);
    co_await choosing;
}

// Doesn't wait: the dialog is pushed and closes itself. The QR code and the text below it carry
// the same address, in the language of the screen at this moment.
void TvSettings::showSitePage(const QString& label, const QString& page)
{
    ScreenContext& c = shell_.context();
    const QString address = tvSitePage(c.language(), page).toString();
    auto* dialog = new DialogSurface(c);
    auto* col = new QVBoxLayout(dialog);
    col->setContentsMargins(28, 24, 28, 20);
    col->setSpacing(14);
    TextLabel* title = tvHeading(c, label, 28, 700, colors::onSurface);
    title->setAlignment(Qt::AlignHCenter);
    col->addWidget(title);
    col->addWidget(new QrView(address, 180, label), 0, Qt::AlignHCenter);
    TextLabel* text = tvText(c, address, 18, colors::onSurface);
    // An address reads left to right even when the interface runs right to left.
    text->setLeftToRightText();
    text->setAlignment(Qt::AlignHCenter);
    col->addWidget(text);
    QPushButton* close = filledButton(c, toolkitCloseText());
    close->setProperty("tdInitialFocus", true);
    QObject::connect(close, &QPushButton::clicked, dialog, [dialog] { finishRoute(dialog, std::nullopt); });
    col->addWidget(close, 0, Qt::AlignHCenter);
    RouteOptions o;
    o.maxSize = QSize(520, 16777215);
    o.accessibleName = label;
    c.navigator().push(dialog, o);
}

} // namespace tandelo
