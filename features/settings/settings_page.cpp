/*
 * Builds the settings screen out of the controller's current state, with its dialogs and the
 * licence page. The cards are not updated one by one: a change of the controller or of the texts
 * makes a whole new column, which takes the old one's place. What has to survive that, such as the
 * open advanced section and the loaded addresses, is kept in the page itself. Clicks write to the
 * controller or start a detached coroutine, and dialogs hand their answer back through their
 * route. A coroutine that uses the page after a wait holds a QPointer and tests it first.
 */
#include "features/settings/settings_page.h"

#include "app/app_controller.h"
#include "app/native_licenses.h"
#include "core/site_links.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "data/received_folder_opener.h"
#include "features/settings/settings_model.h"
#include "features/settings/settings_parts.h"
#include "l10n/app_localizations.h"
#include "protocol/discovery.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {
namespace {

// Counted in UTF-16 units, as QString::left, QLineEdit::setMaxLength and QString::size count them,
// so an emoji outside the basic plane takes two of the 64.
constexpr int kAliasLimit = 64;

QString version()
{
    return QString::fromUtf16(kAppVersion);
}

// The card is made without a parent; adding it to a column hands it over. Its body has no spacing
// of its own, so rows touch and a caller that wants a gap adds one with addSpacing. Cards of rows
// use the padding of 8, cards that start with a heading pass 16.
SoftCard* card(ScreenContext& context, int pad = 8)
{
    auto* c = new SoftCard(context, QMargins(pad, pad, pad, pad));
    c->body()->setSpacing(0);
    return c;
}

TextLabel* heading(ScreenContext& context, const QString& text)
{
    auto* h = new TextLabel(context, text, TextRole::titleSmall, 700);
    h->setHeading(true);
    return h;
}

IconGlyph* trailingIcon(ScreenContext& context, const QString& icon)
{
    auto* g = new IconGlyph(context, icon, 20, colors::onSurfaceVariant);
    g->setFixedSize(20, 20);
    // Lets a click on the icon fall through to the row beneath it, so the whole row reacts and not
    // just the part beside the icon.
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    return g;
}

// Points to where the next page comes from in reading order. The direction is read at the call, so
// an icon already made keeps its side until the content is built again.
QString chevron(ScreenContext& context)
{
    return context.layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_left")
                                                        : QStringLiteral("chevron_right");
}

// Ends the route that shows this content, which resumes the coroutine waiting on it. The type
// inside the any matches the one the opener names: QString for AliasDialog and LanguageSheet, bool
// for ConfirmDialog. Content that is not in a route is left as it is.
void finishRoute(QWidget* content, std::optional<std::any> value)
{
    if (auto* route = OverlayRoute::of(content))
        route->finish(std::move(value));
}

// The device name dialog: the field starts with the alias, has the focus and takes at most 64
// characters; Enter and Save answer with its text, Cancel with nothing.
class AliasDialog final : public DialogSurface {
public:
    AliasDialog(ScreenContext& context, const QString& alias) : DialogSurface(context)
    {
        const AppLocalizations& t = context.texts();
        setAccessibleName(t.deviceName());
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 24, 24, 20);
        col->setSpacing(16);
        col->addWidget(heading(context, t.deviceName()));
        // An alias over the limit is cut before it is shown: one of 70 units opens as its first
        // 64, and the counter starts at 64/64.
        edit_ = new QLineEdit(alias.left(kAliasLimit));
        edit_->setObjectName(QStringLiteral("aliasField"));
        edit_->setMaxLength(kAliasLimit);
        edit_->setPlaceholderText(t.deviceNameHint());
        edit_->setAccessibleName(t.deviceName());
        edit_->setAccessibleDescription(t.deviceNameHint());
        edit_->setProperty("tdInitialFocus", true);
        // With the old name selected, the first key typed replaces it.
        edit_->selectAll();
        col->addWidget(edit_);
        count_ = new TextLabel(context, {}, TextRole::labelSmall, -1, colors::onSurfaceVariant);
        count_->setAlignment(Qt::AlignTrailing | Qt::AlignTop);
        col->addWidget(count_);
        col->setSpacing(8);
        auto* actions = new QHBoxLayout;
        actions->setSpacing(8);
        actions->addStretch(1);
        auto* cancel = textButton(context, t.cancel());
        cancel->setObjectName(QStringLiteral("aliasCancel"));
        auto* save = filledButton(context, t.deviceNameSave());
        save->setObjectName(QStringLiteral("aliasSave"));
        actions->addWidget(cancel);
        actions->addWidget(save);
        col->addLayout(actions);
        auto count = [this] { count_->setText(QStringLiteral("%1/%2").arg(edit_->text().size()).arg(kAliasLimit)); };
        // textChanged reports later edits only, so the first count is made by hand. A field
        // holding "Desk" starts at 4/64.
        count();
        connect(edit_, &QLineEdit::textChanged, this, count);
        // Cancelling and saving an empty field are different answers: nullopt means that nothing
        // was entered, while an empty QString is still a name and goes on to setDeviceAlias, which
        // decides whether to take it.
        connect(cancel, &QPushButton::clicked, this, [this] { finishRoute(this, std::nullopt); });
        connect(save, &QPushButton::clicked, this, [this] { finishRoute(this, std::any(edit_->text())); });
        connect(edit_, &QLineEdit::returnPressed, this, [this] { finishRoute(this, std::any(edit_->text())); });
    }
    QSize sizeHint() const override { return {400, layout()->sizeHint().height()}; }

private:
    QLineEdit* edit_;
    TextLabel* count_;
};

// A question with a cancel and a confirm button; answers true only for the confirm button.
class ConfirmDialog final : public DialogSurface {
public:
    ConfirmDialog(ScreenContext& context, const QString& title, const QString& body, const QString& confirm)
        : DialogSurface(context)
    {
        setAccessibleName(title);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 24, 24, 20);
        col->setSpacing(12);
        col->addWidget(heading(context, title));
        col->addWidget(new TextLabel(context, body, TextRole::bodyMedium, -1, colors::onSurfaceVariant));
        auto* actions = new QHBoxLayout;
        actions->setSpacing(8);
        actions->addStretch(1);
        auto* no = textButton(context, context.texts().cancel());
        no->setObjectName(QStringLiteral("confirmNo"));
        auto* yes = filledButton(context, confirm);
        yes->setObjectName(QStringLiteral("confirmYes"));
        // The initial focus is on the cancel button, so a key pressed straight after the dialog
        // appears does not confirm the question.
        no->setProperty("tdInitialFocus", true);
        actions->addWidget(no);
        actions->addWidget(yes);
        col->addSpacing(4);
        col->addLayout(actions);
        // The button answers with an explicit false, while a route that ends without a value gives
        // an empty optional. The caller has to test for both, as confirmClearHistory does.
        connect(no, &QPushButton::clicked, this, [this] { finishRoute(this, std::any(false)); });
        connect(yes, &QPushButton::clicked, this, [this] { finishRoute(this, std::any(true)); });
    }
    // The body text can wrap, so the height is worked out for the same width of 420 that is
    // returned. A longer text makes the dialog taller, not wider.
    QSize sizeHint() const override { return {420, layout()->heightForWidth(420)}; }
};

// The language sheet: "System default" and then every interface language under its own name;
// the current one is selected and checked. A tap sets the language, then closes the sheet
// with the row's code (empty: no locale).
class LanguageSheet final : public DialogSurface {
public:
    LanguageSheet(ScreenContext& context, const std::optional<QString>& current) : DialogSurface(context)
    {
        const AppLocalizations& t = context.texts();
        setAccessibleName(t.settingsLanguage());
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(8, 16, 8, 8);
        outer->setSpacing(8);
        auto* title = heading(context, t.settingsLanguage());
        title->setContentsMargins(16, 0, 16, 0);
        outer->addWidget(title);
        auto* list = new QWidget;
        auto* col = new QVBoxLayout(list);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        // No locale becomes an empty code, which is also the code of the first row, so one
        // comparison marks either "System default" or a language. A code that is not in the list
        // matches no row and leaves selected null.
        const QString chosen = current ? canonicalLanguageCode(*current) : QString();
        QList<std::pair<QString, QString>> rows{{QString(), t.languageSystem()}};
        for (const LanguageName& l : interfaceLanguages())
            rows.append({l.code.toString(), l.name.toString()});
        QWidget* selected = nullptr;
        for (const auto& [code, name] : rows) {
            const bool on = code == chosen;
            auto* row = new SettingsRow(context, on ? QStringLiteral("radio_button_checked")
                                                    : QStringLiteral("radio_button_unchecked"),
                                        name, {}, on);
            row->setObjectName(QStringLiteral("language-") + (code.isEmpty() ? QStringLiteral("system") : code));
            row->setPressable(true);
            row->setCheckable(true);
            row->setChecked(on);
            // Language names are in their own script and take their own reading direction. The
            // system row is ordinary interface text and keeps the direction of the layout.
            if (!code.isEmpty())
                row->titleLabel()->setNaturalDirection(true);
            if (on) {
                row->addTrailing(new IconGlyph(context, QStringLiteral("check"), 20, colors::accent));
                selected = row;
            }
            // code is captured by value because rows ends with the constructor, long before a
            // click. The locale is set while the sheet is still open, and the route is finished
            // last. For the system row the controller gets nullopt, but the sheet's result is an
            // empty string, not an absent one.
            connect(row, &QAbstractButton::clicked, this, [this, &context, code] {
                context.controller().setLocale(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
                finishRoute(this, std::any(code));
            });
            col->addWidget(row);
        }
        auto* scroll = new FittedScroll(520, list);
        outer->addWidget(scroll, 1);
        // The keyboard starts at the current language instead of at the top of the list. The mark
        // is left out when no row matched.
        if (selected)
            selected->setProperty("tdInitialFocus", true);
    }
    // The height follows the content up to 640: content of 300 asks for 300, content of 900 asks
    // for 640 and the list scrolls inside it.
    QSize sizeHint() const override { return {560, std::min(640, layout()->sizeHint().height())}; }
};

} // namespace

// The frame and the host are made once and stay; rebuild exchanges the content inside the host.
// The first rebuild runs before the signals are connected, so the page has its content before a
// change can arrive. The connections have this page as their context and end with it.
SettingsPage::SettingsPage(ScreenContext& context, SettingsPageOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(std::move(options))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(context, context.texts().navSettings());
    outer->addWidget(frame_);
    auto* host = new QWidget;
    host_ = new QVBoxLayout(host);
    host_->setContentsMargins(0, 0, 0, 0);
    frame_->addPart(host);
    rebuild();
    connect(&context.controller(), &AppController::changed, this, &SettingsPage::rebuild);
    connect(&context, &ScreenContext::textsChanged, this, &SettingsPage::rebuild);
    // A new discovery state changes the text of one row instead of rebuilding the page, so focus
    // and scroll position are not disturbed by it. With the advanced section closed there is no
    // such row and the state is passed over; build reads the current one when the section opens.
    connect(&context.controller().discovery(), &DiscoveryService::states, this, [this](const DiscoveryState& s) {
        auto* row = part<SettingsRow>(QStringLiteral("discovery"));
        if (!row || !row->subtitleLabel())
            return;
        const AppLocalizations& t = context_.texts();
        // A phase other than failed and idle counts as scanning. build makes the same choice for a
        // new row, so the two have to be changed together, or the text would differ between a
        // fresh row and an updated one.
        const QString text = s.phase() == DiscoveryPhase::failed ? t.discoveryFailed()
                             : s.phase() == DiscoveryPhase::idle ? t.emptyDevices()
                                                                 : t.devicesScanning();
        row->subtitleLabel()->setText(text);
        // The spoken name holds the status as well, so it has to follow the visible text.
        row->setAccessibleName(t.homeNearby() + QStringLiteral(", ") + text);
    });
}

// Gives null when the row is not built at the moment, such as "autoAccept" while no policy can be
// applied, and also for a row without a switch. The pointer belongs to the current content: after
// a rebuild it has to be looked up again.
ToggleSwitch* SettingsPage::toggle(const QString& name) const
{
    auto* row = part<SettingsRow>(name);
    return row ? row->findChild<ToggleSwitch*>() : nullptr;
}

// The flag is set before the rebuild because build reads it to decide on the rows and the arrow.
// Setting the same value again does nothing, so focus and selection in the page stay as they are.
void SettingsPage::setAdvancedOpen(bool open)
{
    if (advancedOpen_ == open)
        return;
    advancedOpen_ = open;
    rebuild();
}

// The title sits in the frame, outside the exchanged content, so it is set separately or it would
// keep the old language. build has finished before replaceContent starts, so the exchange gets a
// complete column. rebuilt is emitted last, when the new rows can be found.
void SettingsPage::rebuild()
{
    frame_->title()->setText(context_.texts().navSettings());
    replaceContent(this, host_, content_, build());
    emit rebuilt();
}

// Returns a new column for the caller to place. The object names matter: part and toggle look rows
// up by them. The references to the texts and the controller are for use during this call; the
// click handlers capture the page and ask the context again, so they work with the values at the
// time of the click.
QWidget* SettingsPage::build()
{
    const AppLocalizations& t = context_.texts();
    AppController& c = context_.controller();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("settingsBody"));
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);
    QPointer<SettingsPage> self(this);

    // Device name.
    if (c.self()) {
        auto* k = card(context_);
        auto* row = new SettingsRow(context_, QStringLiteral("devices"), t.deviceName(),
                                    peerDisplayText(c.self()->device().alias()), true);
        row->setObjectName(QStringLiteral("deviceName"));
        row->setSubtitleLines(1);
        row->subtitleLabel()->setNaturalDirection(true);
        row->setPressable(true);
        row->addTrailing(trailingIcon(context_, QStringLiteral("edit")));
        connect(row, &QAbstractButton::clicked, this, [this] { runDetached(editDeviceName()); });
        k->body()->addWidget(row);
        col->addWidget(k);
    }

    // Automatic backup, where there is a screen to open.
    if (options_.backupPage) {
        auto* k = card(context_);
        auto* row = new SettingsRow(context_, QStringLiteral("backup"), t.backupTitle(), {}, true);
        row->setObjectName(QStringLiteral("backup"));
        row->setPressable(true);
        row->addTrailing(trailingIcon(context_, chevron(context_)));
        // backupPage is a factory, called at the click and not while building, so each visit gets
        // a page of its own. The route's name is also read then.
        connect(row, &QAbstractButton::clicked, this, [this] {
            RouteOptions o;
            o.kind = RouteKind::page;
            o.accessibleName = context_.texts().backupTitle();
            context_.navigator().push(options_.backupPage(context_), o);
        });
        k->body()->addWidget(row);
        col->addWidget(k);
    }

    // Appearance.
    {
        auto* k = card(context_, 16);
        k->body()->addWidget(heading(context_, t.settingsAppearance()));
        k->body()->addSpacing(12);
        auto* chips = new FlowBox({}, 8, 8);
        const std::tuple<ThemeMode, QString, QString, QString> modes[] = {
            {ThemeMode::system, QStringLiteral("themeSystem"), t.themeSystem(), QStringLiteral("brightness_auto")},
            {ThemeMode::light, QStringLiteral("themeLight"), t.themeLight(), QStringLiteral("light_mode")},
            {ThemeMode::dark, QStringLiteral("themeDark"), t.themeDark(), QStringLiteral("dark_mode")},
        };
        for (const auto& [mode, name, label, icon] : modes) {
            QPushButton* chip = chipButton(context_, label, icon, true);
            chip->setObjectName(name);
            chip->setChecked(c.themeMode() == mode);
            // The loop variable refers into the array above, which ends with this call, so the
            // handler takes a copy.
            const ThemeMode m = mode;
            // clicked comes from the user's action and not from setChecked, so marking the current
            // mode while building does not write to the controller. A click on a checkable chip
            // has already flipped it when the handler runs, which is why the chips are then drawn
            // afresh from the controller's mode.
            connect(chip, &QPushButton::clicked, this, [this, m] {
                context_.controller().setThemeMode(m);
                // A chip stays as the controller has it (a second click keeps it selected).
                rebuild();
            });
            chips->flow()->addWidget(chip);
        }
        k->body()->addWidget(chips);
        col->addWidget(k);
    }

    // Language.
    {
        auto* k = card(context_, 16);
        k->body()->addWidget(heading(context_, t.settingsLanguage()));
        k->body()->addSpacing(12);
        QPushButton* button = outlinedButton(context_, languageButtonText(c.locale(), t), QStringLiteral("language"));
        button->setObjectName(QStringLiteral("language"));
        // The button shows just the language, which says little when read aloud. The spoken name
        // puts the setting in front of it, and without a locale it is the setting followed by the
        // text for the system language.
        button->setAccessibleName(t.settingsLanguage() + QStringLiteral(", ") + languageButtonText(c.locale(), t));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this] { runDetached(pickLanguage()); });
        k->body()->addWidget(button);
        col->addWidget(k);
    }

    // Animations.
    {
        auto* k = card(context_);
        ToggleSwitch* s = nullptr;
        // switchRow returns the row and hands out the switch through its last argument; the
        // handler belongs on the switch, the object name on the row. Connecting after the call
        // means that the starting state is already set and does not come back to the controller as
        // a change.
        auto* row = switchRow(context_, QStringLiteral("animation"), t.settingsAnimations(), {}, c.animations(), true, &s);
        row->setObjectName(QStringLiteral("animations"));
        connect(s, &QAbstractButton::toggled, this, [this](bool on) { context_.controller().setAnimations(on); });
        k->body()->addWidget(row);
        col->addWidget(k);
    }

    // Receiving: only while the engine runs.
    if (c.canApplyPolicy()) {
        auto* k = card(context_);
        // Both switches edit one policy, so they cannot contradict each other. Pause on sets
        // rejectAll; when the controller then reports the change, the rebuild shows auto-accept
        // off and locked. Pause off sets askAlways, which unlocks auto-accept but leaves it off.
        const ReceivingSwitches sw = receivingSwitches(c.approvalPolicy());
        ToggleSwitch* accept = nullptr;
        auto* acceptRow = switchRow(context_, QStringLiteral("verified_user"), t.receiveAutoAccept(),
                                    t.receiveAutoAcceptHint(), sw.autoAcceptOn, sw.autoAcceptEnabled, &accept);
        acceptRow->setObjectName(QStringLiteral("autoAccept"));
        connect(accept, &QAbstractButton::toggled, this,
                [this](bool on) { context_.controller().setApprovalPolicy(policyForAutoAccept(on)); });
        ToggleSwitch* pause = nullptr;
        auto* pauseRow = switchRow(context_, QStringLiteral("pause_circle"), t.receivePause(), t.receivePauseHint(),
                                   sw.pauseOn, true, &pause);
        pauseRow->setObjectName(QStringLiteral("pauseReceiving"));
        connect(pause, &QAbstractButton::toggled, this,
                [this](bool on) { context_.controller().setApprovalPolicy(policyForPause(on)); });
        k->body()->addWidget(acceptRow);
        k->body()->addWidget(pauseRow);
        col->addWidget(k);
    }

    // Received files folder.
    if (const auto folder = receivedFolderCard(c.saveDirectory(), c.downloadsDirectory(), c.receivedDirectory(),
                                               c.folderPicker() != nullptr)) {
        auto* k = card(context_, 16);
        k->body()->addWidget(heading(context_, t.receivedFolder()));
        k->body()->addSpacing(4);
        // A path reads left to right inside any language; its line stays at the layout's start.
        auto* path = new TextLabel(context_, leftToRightIsolate(folder->path), TextRole::bodySmall, -1,
                                   colors::onSurfaceVariant);
        path->setObjectName(QStringLiteral("folderPath"));
        path->setMaxLines(2);
        path->setNaturalDirection(true);
        k->body()->addWidget(path);
        k->body()->addSpacing(12);
        auto* buttons = new FlowBox({}, 8, 8);
        // Without a folder picker there is no button for changing, though a folder chosen earlier
        // can still be reset and the folder can still be opened.
        if (folder->canChange) {
            QPushButton* b = tonalButton(context_, t.changeFolder(), QStringLiteral("folder_open"));
            b->setObjectName(QStringLiteral("changeFolder"));
            connect(b, &QPushButton::clicked, this, [this] { runDetached(changeFolder()); });
            buttons->flow()->addWidget(b);
        }
        // The label names where the reset leads: with a chosen folder and a known Downloads folder
        // it offers the default folder, with no Downloads folder the application's own.
        if (folder->reset != ReceivedFolderCard::Reset::none) {
            QPushButton* b = textButton(context_,
                                        folder->reset == ReceivedFolderCard::Reset::downloads ? t.useDefaultFolder()
                                                                                              : t.useAppFolder(),
                                        QStringLiteral("restart_alt"));
            b->setObjectName(QStringLiteral("resetFolder"));
            connect(b, &QPushButton::clicked, this, [this] {
                // The lambda captures nothing and takes the controller as a parameter. A coroutine
                // copies its parameters into its frame, while captures stay in the lambda object,
                // which is gone at the end of this statement even if the task is still waiting.
                // The page is not used, so the reset does not depend on it staying open.
                runDetached([](QPointer<AppController> c) -> QCoro::Task<void> {
                    if (c)
                        co_await c->resetSaveFolder();
                }(&context_.controller()));
            });
            buttons->flow()->addWidget(b);
        }
        QPushButton* open = textButton(context_, t.openFolder(), QStringLiteral("folder"));
        open->setObjectName(QStringLiteral("openFolder"));
        connect(open, &QPushButton::clicked, this, [this] { runDetached(openReceiveFolder()); });
        buttons->flow()->addWidget(open);
        k->body()->addWidget(buttons);
        col->addWidget(k);
    }

    // Privacy.
    {
        auto* k = card(context_);
        auto* row = new SettingsRow(context_, QStringLiteral("lock"), t.settingsPrivacy(), t.privacyBody(), true);
        row->setObjectName(QStringLiteral("privacy"));
        k->body()->addWidget(row);
        col->addWidget(k);
    }

    // About.
    {
        auto* k = card(context_);
        auto* row = new SettingsRow(context_, QStringLiteral("info"), t.settingsAbout(), {}, true);
        row->setObjectName(QStringLiteral("about"));
        auto* v = new TextLabel(context_, t.versionLabel(version()), TextRole::bodyMedium, -1, colors::onSurfaceVariant);
        v->setObjectName(QStringLiteral("version"));
        row->addTrailing(v);
        // The version is a separate label at the row's end, so it is added to the spoken name by
        // hand.
        row->setAccessibleName(t.settingsAbout() + QStringLiteral(", ") + t.versionLabel(version()));
        k->body()->addWidget(row);
        col->addWidget(k);
    }

    // Web pages.
    {
        auto* k = card(context_);
        const QString site = QString::fromUtf16(siteHost);
        // The page links depend on the interface language. They are made again with the rows, so a
        // change of the texts brings the links of the new language.
        const std::tuple<QString, QString, QString, QUrl> links[] = {
            {QStringLiteral("linkHelp"), QStringLiteral("help"), t.linkHelp(), page(QStringLiteral("help"))},
            {QStringLiteral("linkPrivacy"), QStringLiteral("privacy_tip"), t.linkPrivacy(), page(QStringLiteral("privacy"))},
            {QStringLiteral("linkTerms"), QStringLiteral("description"), t.linkTerms(), page(QStringLiteral("terms"))},
            {QStringLiteral("linkSite"), QStringLiteral("public"), site, page()},
            {QStringLiteral("linkSupport"), QStringLiteral("mail"), t.linkSupport(),
             QUrl(QStringLiteral("mailto:") + QString::fromUtf16(kSupportAddress))},
        };
        for (const auto& [name, icon, title, link] : links) {
            auto* row = new SettingsRow(context_, icon, title);
            row->setObjectName(name);
            row->setProperty("tdLink", link);
            row->setPressable(true);
            // This title is a host name and not a translated text, so it keeps its own direction
            // in a right-to-left layout.
            if (name == QLatin1String("linkSite"))
                row->titleLabel()->setNaturalDirection(true);
            row->addTrailing(trailingIcon(context_, QStringLiteral("open_in_new")));
            // The handler outlives the array, so it holds its own copy of the URL. The property
            // above carries the same URL on the row, where it can be read without a click.
            const QUrl target = link;
            connect(row, &QAbstractButton::clicked, this, [this, target] { runDetached(openLink(this, target)); });
            k->body()->addWidget(row);
        }
        col->addWidget(k);
    }

    // Advanced settings, closed until asked.
    {
        auto* k = card(context_);
        auto* head = new SettingsRow(context_, QStringLiteral("tune"), t.advancedSettings(), {}, true);
        head->setObjectName(QStringLiteral("advanced"));
        head->setPressable(true);
        head->setCheckable(true);
        head->setChecked(advancedOpen_);
        head->addTrailing(trailingIcon(context_, advancedOpen_ ? QStringLiteral("expand_less")
                                                               : QStringLiteral("expand_more")));
        // The new state comes from the page's flag and not from the row's check mark, which the
        // click has already flipped. The rebuild then makes a head row that agrees with the flag.
        connect(head, &QAbstractButton::clicked, this, [this] { setAdvancedOpen(!advancedOpen_); });
        k->body()->addWidget(head);
        // While the section is closed its rows do not exist at all: lookups by name find nothing,
        // and the addresses are not asked for until it is first opened with a control port known.
        if (advancedOpen_) {
            DiscoveryService& discovery = c.discovery();
            if (discovery.availability() == ServiceAvailability::available) {
                const DiscoveryPhase phase = discovery.state().phase();
                const QString text = phase == DiscoveryPhase::failed ? t.discoveryFailed()
                                     : phase == DiscoveryPhase::idle ? t.emptyDevices()
                                                                     : t.devicesScanning();
                auto* row = new SettingsRow(context_, QStringLiteral("wifi"), t.homeNearby(), text);
                row->setObjectName(QStringLiteral("discovery"));
                row->setSubtitleLines(2);
                // The row itself is not pressable; refreshing is left to this button.
                QToolButton* refresh = iconButton(context_, QStringLiteral("refresh"), t.retry());
                refresh->setObjectName(QStringLiteral("discoveryRefresh"));
                connect(refresh, &QToolButton::clicked, this, [this] {
                    runDetached(context_.controller().discovery().refresh());
                });
                row->addTrailing(refresh);
                k->body()->addWidget(row);
            }
            if (c.self()) {
                auto* row = new SettingsRow(context_, QStringLiteral("shield"), t.fingerprintLabel(),
                                            c.self()->device().fingerprint());
                row->setObjectName(QStringLiteral("fingerprint"));
                row->setSubtitleNatural();
                // The fingerprint can be selected, so that it can be copied and compared with what
                // another device shows. The fixed-width font keeps its characters aligned for
                // that.
                row->setSubtitleSelectable();
                row->subtitleLabel()->setMonospace(true);
                k->body()->addWidget(row);
            }
            if (const auto port = c.controlPort()) {
                // The line under the port is empty until the addresses are loaded. Later rebuilds
                // fill it straight from the stored list, where the entries a and b read "a · b".
                auto* row = new SettingsRow(context_, QStringLiteral("lan"), QStringLiteral("Port %1").arg(*port),
                                            addresses_.join(QStringLiteral(" · ")));
                row->setObjectName(QStringLiteral("network"));
                row->titleLabel()->setNaturalDirection(true);
                row->setSubtitleNatural();
                row->setSubtitleSelectable();
                k->body()->addWidget(row);
                if (!addressesRequested_) {
                    // The flag is set before the task starts. A rebuild during the wait makes a
                    // new row but no second request, and the answer finds its way to that row in
                    // loadAddresses.
                    addressesRequested_ = true;
                    runDetached(loadAddresses(row));
                }
            }
            {
                auto* row = new SettingsRow(context_, QStringLiteral("lock"), t.encryptionAlways(),
                                            QStringLiteral("TLS · Ed25519"));
                row->setObjectName(QStringLiteral("encryption"));
                k->body()->addWidget(row);
            }
            if (c.clearHistory()) {
                // The controller hands out a callable for clearing the history, and the row is
                // there only when it has one. The callable is not kept: confirmClearHistory asks
                // for it again after the question.
                auto* row = new SettingsRow(context_, QStringLiteral("cleaning_services"), t.clearHistory());
                row->setObjectName(QStringLiteral("clearHistory"));
                row->setPressable(true);
                connect(row, &QAbstractButton::clicked, this, [this] { runDetached(confirmClearHistory()); });
                k->body()->addWidget(row);
            }
            {
                auto* row = new SettingsRow(context_, QStringLiteral("description"), t.viewLicenses());
                row->setObjectName(QStringLiteral("licenses"));
                row->setPressable(true);
                row->addTrailing(trailingIcon(context_, chevron(context_)));
                connect(row, &QAbstractButton::clicked, this, [this] {
                    // Inside this handler page is the new widget and hides the method of the same
                    // name. It is made at the click, so the notices are not laid out before
                    // someone wants them, and its constructor has already set the name that the
                    // route takes over.
                    auto* page = new LicensesPage(context_);
                    RouteOptions o;
                    o.kind = RouteKind::page;
                    o.accessibleName = page->accessibleName();
                    context_.navigator().push(page, o);
                });
                k->body()->addWidget(row);
            }
        }
        col->addWidget(k);
    }
    return body;
}

// The language comes from the context at each call, so the result is right for the moment and is
// not meant to be stored across a change of language.
QUrl SettingsPage::page(const QString& section) const
{
    return siteLink(context_.language(), section);
}

// Asks for a new name and passes it to the controller. The page can go away during either wait, so
// after the first one it is reached through self alone.
QCoro::Task<void> SettingsPage::editDeviceName()
{
    QPointer<SettingsPage> self(this);
    AppController& c = context_.controller();
    // The row was built while there was an own device, but that is checked again at the click,
    // since the alias is read from it.
    if (!c.self())
        co_return;
    auto* dialog = new AliasDialog(context_, c.self()->device().alias());
    RouteOptions o;
    o.maxSize = QSize(440, 16777215);
    o.accessibleName = context_.texts().deviceName();
    auto asked = context_.navigator().open<QString>(dialog, o);
    const std::optional<QString> name = co_await asked;
    // An empty optional is a cancelled dialog and changes nothing. The page is tested before it is
    // used to reach the controller.
    if (!name || !self)
        co_return;
    bool refused = false;
    try {
        auto renamed = self->context_.controller().setDeviceAlias(*name);
        co_await renamed;
    } catch (...) {
        refused = true;
    }
    // Renaming is a second wait, so the page is tested once more. The handler above just notes the
    // failure, and the message is shown after it, in the language in use by then. A successful
    // rename shows no message.
    if (refused && self)
        self->context_.snackBars().show(self->context_.texts().deviceNameInvalid());
}

// The sheet sets the locale itself, so its answer is not used here. Nothing of the page is touched
// after the wait, which is why no QPointer is needed. The width limit of 560 equals the width the
// sheet asks for.
QCoro::Task<void> SettingsPage::pickLanguage()
{
    RouteOptions o;
    o.kind = RouteKind::sheet;
    o.maxSize = QSize(560, 16777215);
    o.accessibleName = context_.texts().settingsLanguage();
    auto asked = context_.navigator().open<QString>(new LanguageSheet(context_, context_.controller().locale()), o);
    co_await asked;
}

// Only an exception leads to the message; a choice that ends without one, whatever came of it, is
// silent. The picker may stay open longer than the page, hence the test of self before the snack
// bar.
QCoro::Task<void> SettingsPage::changeFolder()
{
    QPointer<SettingsPage> self(this);
    bool failed = false;
    try {
        auto chosen = context_.controller().chooseSaveFolder();
        co_await chosen;
    } catch (...) {
        failed = true;
    }
    if (failed && self)
        self->context_.snackBars().show(self->context_.texts().folderNotUsable());
}

QCoro::Task<void> SettingsPage::openReceiveFolder()
{
    QPointer<SettingsPage> self(this);
    const AppController& c = context_.controller();
    // The order is the one receivedFolderCard uses: chosen, then Downloads, then the application's
    // own. The two have to stay alike, or the button would open another folder than the card
    // shows. The folders are read at the click, and with none of them there is nothing to open.
    const std::optional<QString> folder = c.saveDirectory() ? c.saveDirectory()
                                          : c.downloadsDirectory() ? c.downloadsDirectory()
                                                                   : c.receivedDirectory();
    if (!folder)
        co_return;
    // The opener reports failure by an exception. It is kept as a flag so that the page can be
    // tested after the wait, before its texts and snack bars are used.
    bool failed = false;
    try {
        auto opened = ReceivedFolderOpener::open(*folder);
        co_await opened;
    } catch (...) {
        failed = true;
    }
    if (failed && self)
        self->context_.snackBars().show(self->context_.texts().openFolderFailed());
}

QCoro::Task<void> SettingsPage::confirmClearHistory()
{
    QPointer<SettingsPage> self(this);
    // This reference serves the dialog's texts and is not used after the wait, when the language
    // may have changed.
    const AppLocalizations& t = context_.texts();
    auto* dialog = new ConfirmDialog(context_, t.clearHistory(), t.clearHistoryBody(), t.clearHistory());
    RouteOptions o;
    o.maxSize = QSize(460, 16777215);
    o.accessibleName = t.clearHistory();
    auto asked = context_.navigator().open<bool>(dialog, o);
    const std::optional<bool> yes = co_await asked;
    // The order counts: yes is tested before it is read. A dismissed dialog gives an empty
    // optional, the cancel button gives false, and both leave the history alone.
    if (!yes || !*yes || !self)
        co_return;
    // Asked for anew, because the callable the row was built for may be gone by the time of the
    // answer. The copy stays in this coroutine's frame until clearing is done, so whatever it
    // captured lives as long as the task it started.
    const auto clear = self->context_.controller().clearHistory();
    if (!clear)
        co_return;
    auto cleared = clear();
    co_await cleared;
}

// Loads the addresses for the network row. The row is held by a QPointer because a rebuild during
// the wait can delete it; the page is watched in the same way.
QCoro::Task<void> SettingsPage::loadAddresses(QPointer<SettingsRow> row)
{
    QPointer<SettingsPage> self(this);
    const auto request = context_.controller().localAddresses();
    QStringList list;
    // With no way to ask, or with a failed request, the list stays empty and the rest runs as
    // usual, so the row and the signal are still dealt with.
    if (request) {
        try {
            auto asked = request();
            list = co_await asked;
        } catch (...) {
            list.clear();
        }
    }
    if (!self)
        co_return;
    // The list is stored before a row is looked for. If the section was closed meanwhile there is
    // no row to fill, and the next build takes the addresses from here.
    self->addresses_ = list;
    self->addressesLoaded_ = true;
    // The row may have been built again meanwhile: the current one takes the line.
    SettingsRow* current = row ? row.data() : self->part<SettingsRow>(QStringLiteral("network"));
    if (current && current->subtitleLabel()) {
        current->subtitleLabel()->setText(list.join(QStringLiteral(" · ")));
        // An empty list hides the line, so no blank space is left under the port.
        current->subtitleLabel()->setVisible(!list.isEmpty());
    }
    // Emitted after the row is updated, and also when the list is empty or no row took it, so a
    // listener learns that loading has ended.
    emit self->addressesShown();
}

// Lays the page out once, with the brand and version first and then a card for each entry of the
// registry. The texts are read here and there is no rebuild, so a page that is already open keeps
// its language.
LicensesPage::LicensesPage(ScreenContext& context, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(context.texts().viewLicenses());
    frame_ = pushedPageFrame(context, this, context.texts().viewLicenses());

    auto* head = new SoftCard(context, QMargins(20, 20, 20, 20));
    head->body()->setSpacing(6);
    head->body()->addWidget(new BrandLogo(48), 0, Qt::AlignHCenter);
    auto* name = new TextLabel(context, QStringLiteral("Tandelo"), TextRole::titleLarge, 800);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    head->body()->addWidget(name);
    auto* v = new TextLabel(context, context.texts().versionLabel(version()), TextRole::bodyMedium, -1,
                            colors::onSurfaceVariant);
    v->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    head->body()->addWidget(v);
    frame_->addPart(head);

    for (const LicenseEntry& entry : LicenseRegistry::licenses()) {
        // The gap is a part of its own in front of each card, so it also separates the first
        // notice from the brand card and leaves none after the last.
        auto* spacer = new QWidget;
        spacer->setFixedHeight(12);
        frame_->addPart(spacer);
        auto* k = new SoftCard(context, QMargins(20, 20, 20, 20));
        k->setObjectName(QStringLiteral("license"));
        k->body()->setSpacing(10);
        auto* packages = new TextLabel(context, entry.packages.join(QStringLiteral(", ")), TextRole::titleSmall, 700);
        packages->setObjectName(QStringLiteral("licensePackages"));
        packages->setHeading(true);
        // Package names and notices keep left-to-right order in a right-to-left interface too.
        packages->setLeftToRightText();
        k->body()->addWidget(packages);
        // The notices keep their own line breaks.
        QString lines = entry.text;
        // The replacement works on a copy, so the registry's text is unchanged. A line separator
        // breaks the line without starting a new paragraph, and one character takes the place of
        // one: "a", newline, "b" remains three characters long.
        lines.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
        auto* text = new TextLabel(context, lines, TextRole::bodySmall, -1, colors::onSurfaceVariant);
        text->setObjectName(QStringLiteral("licenseText"));
        text->setLeftToRightText();
        text->setMonospace(true);
        // The notice can be selected with the mouse or the keyboard, so it can be copied.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        k->body()->addWidget(text);
        frame_->addPart(k);
    }
}

} // namespace tandelo
