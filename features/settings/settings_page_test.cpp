/*
 * Checks the rules behind the settings switches, folder card and language button as plain
 * functions, then drives a real settings page with mouse and keyboard. Most page tests fill in a
 * SettingsScene, call open(), act on a part found by its name, and compare the controller, the
 * recorded calls and the shown texts. The scene's start values have to be in place before open(),
 * which copies them into the controller's options. The page replaces its content when the
 * controller changes, so parts are looked up again after an action instead of being kept. Sheets,
 * dialogs and address loading finish later and are polled with waitUntil. The link opener and the
 * licence registry outlive a single scene, so the tests that touch them put them back.
 */
#include "features/settings/settings_page.h"

#include "app/native_licenses.h"
#include "core/site_links.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/settings/settings_model.h"
#include "features/settings/settings_parts.h"
#include "features/transfer/transfer_test_support.h"
#include "l10n/app_localizations.h"
#include "testing/async.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

using P = ApprovalPolicy;

// A controller as the running program has it, with the engine's policy and history calls
// recorded and the texts following the controller's language as the application does.
struct SettingsScene {
    DeviceSetup setup;
    // Policies in the order the engine was told them. Comparing with a one-element list proves
    // both the value and that there was exactly one call.
    QList<P> applied;
    int clears = 0;
    // Like downloads and theme, this is read once, in open(); setting it afterwards changes
    // nothing. An empty value means no folder was chosen.
    std::optional<QString> saveDirectory;
    std::optional<QString> downloads;
    ThemeMode theme = ThemeMode::light;
    // Declared after the recorders above so that it is destroyed before them: its controller holds
    // callbacks that write to applied and clears through this scene.
    std::unique_ptr<ScreenHarness> harness;
    // Not owned here. The harness window is its parent and deletes it, so the pointer is only good
    // while the harness lives.
    SettingsPage* page = nullptr;

    // Builds the controller, the window and the page, in that order. The callbacks capture this
    // scene by address, so it must stay where it is once opened.
    void open(const QString& language = QStringLiteral("en"), int width = 800)
    {
        AppControllerOptions o = setup.options();
        o.applyPolicy = [this](P p) { applied << p; };
        o.clearHistory = [this]() -> QCoro::Task<void> {
            ++clears;
            co_return;
        };
        o.saveDirectory = saveDirectory;
        o.initial = o.initial.withThemeMode(theme);
        o.downloadsDirectory = downloads;
        harness = std::make_unique<ScreenHarness>(std::move(o), language, width, 900);
        ScreenHarness* h = harness.get();
        // Connected before the page exists. Qt runs direct connections to a signal in the order
        // they were made, so the texts already have the new language when a slot the page connects
        // later to the same signal runs.
        QObject::connect(h->controller, &AppController::changed, h->texts,
                         [h] { h->texts->setChosenLanguage(h->controller->locale()); });
        // Gives a known start: one click on the animations switch then turns it on, and
        // setAnimations(true) in a test is a real change.
        h->controller->setAnimations(false);
        page = new SettingsPage(h->ctx(), {}, h->window.get());
        page->resize(width, 900);
        h->showActive();
        page->show();
    }
    AppController& controller() { return *harness->controller; }
    // The content of the topmost sheet, dialog or page, or null when the navigator has none. Tests
    // poll it for non-null to see something open and for null to see it closed.
    QWidget* top() { return harness->ctx().navigator().top() ? harness->ctx().navigator().top()->content() : nullptr; }
};

TEST(SettingsModel, ApprovalSwitchesFollowThePolicy)
{
    // In the rejectAll row auto-accept is both off and disabled, so pausing takes that choice away
    // instead of merely overriding it. In the other two rows it can be switched.
    struct Case {
        P policy;
        bool acceptOn, acceptEnabled, pauseOn;
    } cases[] = {
        {P::askAlways, false, true, false},
        {P::autoAcceptTrusted, true, true, false},
        {P::rejectAll, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(memberName(c.policy).toStdString());
        const ReceivingSwitches s = receivingSwitches(c.policy);
        EXPECT_EQ(s.autoAcceptOn, c.acceptOn);
        EXPECT_EQ(s.autoAcceptEnabled, c.acceptEnabled);
        EXPECT_EQ(s.pauseOn, c.pauseOn);
    }
    // Off always goes back to asking, never to the policy before.
    EXPECT_EQ(policyForAutoAccept(true), P::autoAcceptTrusted);
    EXPECT_EQ(policyForAutoAccept(false), P::askAlways);
    EXPECT_EQ(policyForPause(true), P::rejectAll);
    EXPECT_EQ(policyForPause(false), P::askAlways);
}

// The switches on the page: each click sets the policy the rules give, the engine is told, and
// the page shows the new state at once.
TEST(SettingsPage, ApprovalSwitchesSetThePolicyAndReachTheEngine)
{
    // Each row is one click. For example, from autoAcceptTrusted a click on pauseReceiving gives
    // rejectAll, after which auto-accept must show off and disabled and pause must show on.
    struct Case {
        P start;
        const char* row;
        P expected;
    } cases[] = {
        {P::askAlways, "autoAccept", P::autoAcceptTrusted},
        {P::autoAcceptTrusted, "autoAccept", P::askAlways},
        {P::askAlways, "pauseReceiving", P::rejectAll},
        {P::autoAcceptTrusted, "pauseReceiving", P::rejectAll},
        {P::rejectAll, "pauseReceiving", P::askAlways},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " from " + memberName(c.start).toStdString());
        // A new scene for each row, so applied starts empty and holds only what this row's click
        // caused.
        SettingsScene s;
        s.setup.policy = c.start;
        s.open();
        ToggleSwitch* toggle = s.page->toggle(QString::fromLatin1(c.row));
        ASSERT_NE(toggle, nullptr);
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(s.controller().approvalPolicy(), c.expected);
        EXPECT_EQ(s.applied, QList<P>{c.expected});
        // The expected look comes from the same rule function that the model test above pins down
        // with literal values, so the page is checked against the rules and not against a second
        // copy of them.
        const ReceivingSwitches shown = receivingSwitches(c.expected);
        // Looked up again by name: the policy change has rebuilt the content, and the toggle
        // pointer taken before the click may refer to a deleted switch.
        EXPECT_EQ(s.page->toggle("autoAccept")->isChecked(), shown.autoAcceptOn);
        EXPECT_EQ(s.page->toggle("autoAccept")->isEnabled(), shown.autoAcceptEnabled);
        EXPECT_EQ(s.page->toggle("pauseReceiving")->isChecked(), shown.pauseOn);
    }
    // While paused, auto-accept can be clicked but nothing changes.
    SettingsScene s;
    s.setup.policy = P::rejectAll;
    s.open();
    // Clicks the named part first and then the switch itself, since either could take the click.
    // The empty applied list shows that the engine is not even told the same policy again.
    QTest::mouseClick(s.page->part("autoAccept"), Qt::LeftButton);
    QTest::mouseClick(s.page->toggle("autoAccept"), Qt::LeftButton);
    EXPECT_EQ(s.controller().approvalPolicy(), P::rejectAll);
    EXPECT_TRUE(s.applied.isEmpty());
}

TEST(SettingsPage, WithoutAnEngineThereAreNoApprovalSwitchesAndWithoutIdentityNoNameOrFingerprint)
{
    // Default options leave out the engine callbacks and the identity that the scene normally
    // supplies.
    AppControllerOptions o;
    ScreenHarness h(std::move(o));
    SettingsPage page(h.ctx());
    // Opened first so that a null fingerprint, clearHistory, discovery or network means the row
    // was left out, and not just that the section is closed.
    page.setAdvancedOpen(true);
    EXPECT_EQ(page.part("autoAccept"), nullptr);
    EXPECT_EQ(page.part("pauseReceiving"), nullptr);
    EXPECT_EQ(page.part("deviceName"), nullptr);
    EXPECT_EQ(page.part("fingerprint"), nullptr);
    EXPECT_EQ(page.part("clearHistory"), nullptr);
    // Discovery is the inert one: no discovery row; no control port: no network row.
    EXPECT_EQ(page.part("discovery"), nullptr);
    EXPECT_EQ(page.part("network"), nullptr);
    // part() also returns null when there is no content at all, so these rows that must exist
    // prove that the page was built and that the null results above mean something.
    EXPECT_NE(page.part("encryption"), nullptr);
    EXPECT_NE(page.part("licenses"), nullptr);
    EXPECT_NE(page.part("language"), nullptr);
    // The backup entry leads nowhere without its screen.
    EXPECT_EQ(page.part("backup"), nullptr);
}

TEST(SettingsModel, ReceivedFolderCard)
{
    using R = ReceivedFolderCard::Reset;
    const std::optional<QString> none;
    const QString chosen = "/home/sam/Inbox", dl = "/home/sam/Downloads", app = "/home/sam/.local/share/Tandelo";
    // The path is the first one present of save, downloads and received; with none of them there
    // is no card. A reset is offered only when save is set, and leads to downloads if there is
    // one, otherwise to the app folder. So {chosen, none, app} shows the chosen path with
    // R::appFolder.
    struct Case {
        std::optional<QString> save, downloads, received;
        bool picker;
        std::optional<QString> path;
        R reset;
    } cases[] = {
        {none, none, none, true, none, R::none},
        {none, dl, app, true, dl, R::none},
        {chosen, dl, app, true, chosen, R::downloads},
        {chosen, none, app, false, chosen, R::appFolder},
        {none, none, app, false, app, R::none},
    };
    for (const Case& c : cases) {
        const auto card = receivedFolderCard(c.save, c.downloads, c.received, c.picker);
        // Compares presence before anything is dereferenced. In the first row both are empty and
        // the loop goes on to the next case.
        ASSERT_EQ(card.has_value(), c.path.has_value());
        if (!card)
            continue;
        EXPECT_EQ(card->path, *c.path);
        EXPECT_EQ(card->canChange, c.picker);
        EXPECT_EQ(card->reset, c.reset);
    }
}

TEST(SettingsModel, LanguageButtonText)
{
    // English texts are used throughout, which shows that a language is named in its own script
    // whatever the screen's language is. Only the system entry is translated, and an unknown code
    // such as "xx" comes back unchanged.
    auto en = lookupAppLocalizations(QStringLiteral("en"));
    EXPECT_EQ(languageButtonText(std::nullopt, *en), "System default");
    EXPECT_EQ(languageButtonText(QStringLiteral("pt"), *en), QString::fromUtf8("Português"));
    EXPECT_EQ(languageButtonText(QStringLiteral("ar"), *en), QString::fromUtf8("العربية"));
    EXPECT_EQ(languageButtonText(QStringLiteral("xx"), *en), "xx");
}

// Choosing Deutsch in the sheet re-texts the open page at once; Arabic turns it right to left;
// "System default" goes back to the system's language.
TEST(SettingsPage, LanguageSheetReTextsThePageAtOnce)
{
    SettingsScene s;
    s.open();
    EXPECT_EQ(s.page->frame()->title()->text(), "Settings");
    // Opens the sheet, picks the row named "language-" plus the code, and waits for the sheet to
    // close. An ASSERT inside a lambda leaves only the lambda, so after a failure here the test
    // body still runs on.
    auto choose = [&](const QString& code) {
        QTest::mouseClick(s.page->part("language"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return s.top() != nullptr; }));
        auto* row = s.top()->findChild<SettingsRow*>(QStringLiteral("language-") + code);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton);
        // The sheet has to be gone before the page is read or clicked again; otherwise the next
        // call would take the old sheet for a newly opened one.
        ASSERT_TRUE(waitUntil([&] { return s.top() == nullptr; }));
    };
    choose("de");
    auto de = lookupAppLocalizations(QStringLiteral("de"));
    EXPECT_EQ(s.controller().locale(), QStringLiteral("de"));
    EXPECT_EQ(s.page->frame()->title()->text(), de->navSettings());
    EXPECT_EQ(s.page->part<QPushButton>("language")->text(), "Deutsch");
    EXPECT_EQ(s.page->part<SettingsRow>("animations")->titleLabel()->text(), de->settingsAnimations());
    EXPECT_EQ(s.page->layoutDirection(), Qt::LeftToRight);

    // The sheet marks the current language.
    QTest::mouseClick(s.page->part("language"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.top() != nullptr; }));
    EXPECT_TRUE(s.top()->findChild<SettingsRow*>("language-de")->isChecked());
    EXPECT_FALSE(s.top()->findChild<SettingsRow*>("language-system")->isChecked());
    // Leaves the sheet without picking a row, so German is still the language when Arabic is
    // chosen next.
    s.harness->ctx().navigator().back();
    ASSERT_TRUE(waitUntil([&] { return s.top() == nullptr; }));

    choose("ar");
    auto ar = lookupAppLocalizations(QStringLiteral("ar"));
    EXPECT_EQ(s.page->frame()->title()->text(), ar->navSettings());
    EXPECT_EQ(s.page->layoutDirection(), Qt::RightToLeft);

    choose("system");
    // "system" is only the name of the row. The controller stores no language at all, and the
    // connection made in open() hands that empty value on to the texts.
    EXPECT_EQ(s.controller().locale(), std::nullopt);
    EXPECT_EQ(s.page->frame()->title()->text(), "Settings");
    EXPECT_EQ(s.page->part<QPushButton>("language")->text(), "System default");
    EXPECT_EQ(s.page->layoutDirection(), Qt::LeftToRight);
}

// The theme chips switch the window's theme at once and show the chosen mode.
TEST(SettingsPage, ThemeChipsChangeTheWindowAtOnce)
{
    SettingsScene s;
    s.theme = ThemeMode::system;
    s.open();
    // The mode is system, yet the theme in use is light: the chosen mode and the resulting
    // brightness are separate values, and the chips show the mode.
    EXPECT_FALSE(s.harness->ctx().theme().isDark());
    EXPECT_TRUE(s.page->part<QPushButton>("themeSystem")->isChecked());
    // Kept as a value before the click, because the palette itself changes with the theme.
    const QColor lightText = s.page->palette().color(QPalette::WindowText);
    QTest::mouseClick(s.page->part("themeDark"), Qt::LeftButton);
    EXPECT_EQ(s.controller().themeMode(), ThemeMode::dark);
    EXPECT_TRUE(s.harness->ctx().theme().isDark());
    // Read from the window and not from the page, so the new colours must reach everything around
    // the page too.
    EXPECT_NE(s.harness->window->palette().color(QPalette::WindowText), lightText);
    EXPECT_TRUE(s.page->part<QPushButton>("themeDark")->isChecked());
    EXPECT_FALSE(s.page->part<QPushButton>("themeSystem")->isChecked());
    // A second click on the selected chip keeps it selected.
    QTest::mouseClick(s.page->part("themeDark"), Qt::LeftButton);
    EXPECT_TRUE(s.page->part<QPushButton>("themeDark")->isChecked());
    QTest::mouseClick(s.page->part("themeLight"), Qt::LeftButton);
    EXPECT_FALSE(s.harness->ctx().theme().isDark());
    EXPECT_EQ(s.controller().themeMode(), ThemeMode::light);

    // The animations switch goes to the controller too.
    QTest::mouseClick(s.page->toggle("animations"), Qt::LeftButton);
    EXPECT_TRUE(s.controller().animations());
    EXPECT_TRUE(s.page->toggle("animations")->isChecked());
}

// Clear history asks first: Cancel, Escape and a tap beside the dialog clear nothing, only
// the confirm button does.
TEST(SettingsPage, ClearHistoryAsksFirst)
{
    enum class Answer { cancel, escape, yes };
    struct Case {
        Answer answer;
        int clears;
    } cases[] = {{Answer::cancel, 0}, {Answer::escape, 0}, {Answer::yes, 1}};
    for (const Case& c : cases) {
        // Failure messages show the answer as a number: 0 for cancel, 1 for escape, 2 for yes.
        SCOPED_TRACE(int(c.answer));
        SettingsScene s;
        s.open();
        QTest::mouseClick(s.page->part("advanced"), Qt::LeftButton);
        ASSERT_TRUE(s.page->advancedOpen());
        ASSERT_NE(s.page->part("clearHistory"), nullptr);
        QTest::mouseClick(s.page->part("clearHistory"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return s.top() != nullptr; }));
        EXPECT_EQ(s.top()->accessibleName(), "Clear history");
        // Opening the dialog must not clear anything by itself; the count may change only after
        // the answer.
        EXPECT_EQ(s.clears, 0);
        switch (c.answer) {
        case Answer::cancel:
            QTest::mouseClick(s.top()->findChild<QPushButton*>("confirmNo"), Qt::LeftButton);
            break;
        case Answer::escape:
            // The key goes to whatever has the focus, as a real key press would, so this also
            // needs the dialog to have taken the focus from the page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case Answer::yes:
            QTest::mouseClick(s.top()->findChild<QPushButton*>("confirmYes"), Qt::LeftButton);
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return s.top() == nullptr; }));
        // Lets the event loop run a little longer after the dialog has closed. Clearing follows
        // the answer, so without this wait an unwanted clear after Cancel or Escape could come too
        // late to be counted.
        QTest::qWait(20);
        EXPECT_EQ(s.clears, c.clears);
    }
}

// The advanced section: discovery state as it changes, the fingerprint as stored, the port
// with both addresses in the platform's order.
TEST(SettingsPage, AdvancedSectionShowsDiscoveryFingerprintAndAddresses)
{
    SettingsScene s;
    // Set before open() so that the page starts from a running discovery and does not learn of it
    // through a later change.
    s.setup.discovery->current = DiscoveryState(DiscoveryPhase::running);
    s.setup.addresses = {QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.5")};
    s.open();
    // While the section is closed its rows do not exist; they are not merely hidden. The space key
    // on the next line opens it, which covers keyboard use.
    EXPECT_EQ(s.page->part("fingerprint"), nullptr);
    QTest::keyClick(s.page->part("advanced"), Qt::Key_Space);
    ASSERT_TRUE(s.page->advancedOpen());
    auto* discovery = s.page->part<SettingsRow>("discovery");
    ASSERT_NE(discovery, nullptr);
    EXPECT_EQ(discovery->subtitleLabel()->text(), QString::fromUtf8("Looking for devices nearby…"));
    s.setup.discovery->setPhase(DiscoveryPhase::failed);
    // Read without waiting, so a change of phase must reach the row before setPhase returns. The
    // row is found again because it may have been replaced.
    EXPECT_EQ(s.page->part<SettingsRow>("discovery")->subtitleLabel()->text(), "Device discovery couldn't start");
    s.setup.discovery->setPhase(DiscoveryPhase::idle);
    EXPECT_EQ(s.page->part<SettingsRow>("discovery")->subtitleLabel()->text(), "No devices found");
    QTest::mouseClick(s.page->part("discoveryRefresh"), Qt::LeftButton);
    EXPECT_EQ(s.setup.discovery->refreshes, 1);

    EXPECT_EQ(s.page->part<SettingsRow>("fingerprint")->subtitleLabel()->text(), sampleSelf().device().fingerprint());
    auto* network = s.page->part<SettingsRow>("network");
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->titleLabel()->text(), "Port 53319");
    ASSERT_TRUE(waitUntil([&] {
        return s.page->part<SettingsRow>("network")->subtitleLabel()->text() == QString::fromUtf8("192.168.1.20 · 10.0.0.5");
    }));
    // Rebuilt by a change of the controller, the line stays.
    s.controller().setAnimations(true);
    // No waiting here: the rebuilt row must have the addresses from the start, which works only if
    // the page keeps them outside the row. The open state of the section has to outlive the
    // rebuild in the same way.
    EXPECT_EQ(s.page->part<SettingsRow>("network")->subtitleLabel()->text(), QString::fromUtf8("192.168.1.20 · 10.0.0.5"));
    EXPECT_TRUE(s.page->advancedOpen());
}

// The name dialog takes at most 64 characters, renames the device, and a name of only spaces
// is refused with a message.
TEST(SettingsPage, DeviceNameDialog)
{
    SettingsScene s;
    s.open();
    // Types a name over the current one and confirms with Return. It returns once the dialog has
    // closed, which can be before the rename is done, so callers poll for the outcome.
    auto rename = [&](const QString& typed) {
        // The offscreen platform lets the window go inactive once a dialog closes.
        s.harness->showActive();
        QTest::mouseClick(s.page->part("deviceName"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return s.top() != nullptr; }));
        auto* field = s.top()->findChild<QLineEdit*>("aliasField");
        ASSERT_NE(field, nullptr);
        // Return is sent to the field straight after the typing, so the dialog must have finished
        // opening and given it the focus.
        ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
        EXPECT_EQ(field->text(), s.controller().self()->device().alias());
        // The field starts with the current name; selecting it all makes the typed text replace
        // that name instead of being added to it.
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return s.top() == nullptr; }));
    };
    // Six characters over the limit: 70 are typed and the first 64 are kept. The long name is cut,
    // not refused.
    rename(QString(70, QLatin1Char('n')));
    ASSERT_TRUE(waitUntil([&] { return s.controller().self()->device().alias() == QString(64, QLatin1Char('n')); }));
    EXPECT_EQ(s.page->part<SettingsRow>("deviceName")->subtitleLabel()->text(), QString(64, QLatin1Char('n')));

    rename(QStringLiteral("   "));
    ASSERT_TRUE(waitUntil([&] { return s.harness->ctx().snackBars().currentText() == "Enter a valid device name."; }));
    // The refused name must leave the earlier one, still 64 characters long, in place.
    EXPECT_EQ(s.controller().self()->device().alias(), QString(64, QLatin1Char('n')));

    // Cancel leaves the name.
    QTest::mouseClick(s.page->part("deviceName"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.top() != nullptr; }));
    QTest::keyClicks(s.top()->findChild<QLineEdit*>("aliasField"), "x");
    QTest::mouseClick(s.top()->findChild<QPushButton*>("aliasCancel"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.top() == nullptr; }));
    EXPECT_EQ(s.controller().self()->device().alias(), QString(64, QLatin1Char('n')));
}

// The folder card: downloads shown with change and open only; a chosen folder adds the reset
// button named after where it goes back to.
TEST(SettingsPage, ReceivedFolderButtons)
{
    // A missing save value means that nothing was chosen, so there is nothing to reset. With save
    // set, the button's text depends on downloads alone: "Use Downloads" when there is such a
    // folder, "Use app folder" when there is none.
    struct Case {
        std::optional<QString> save, downloads;
        QString path;
        std::optional<QString> reset;
    } cases[] = {
        {std::nullopt, QStringLiteral("/home/sam/Downloads"), "/home/sam/Downloads", std::nullopt},
        {QStringLiteral("/home/sam/Inbox"), QStringLiteral("/home/sam/Downloads"), "/home/sam/Inbox", "Use Downloads"},
        {QStringLiteral("/home/sam/Inbox"), std::nullopt, "/home/sam/Inbox", "Use app folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        SettingsScene s;
        s.saveDirectory = c.save;
        s.downloads = c.downloads;
        s.open();
        // The label holds the path wrapped in direction marks, which keep it readable in a
        // right-to-left layout. A comparison with the bare path would fail, so the expected value
        // goes through the same function.
        EXPECT_EQ(s.page->part<TextLabel>("folderPath")->text(), leftToRightIsolate(c.path));
        EXPECT_NE(s.page->part("changeFolder"), nullptr);
        EXPECT_NE(s.page->part("openFolder"), nullptr);
        auto* reset = s.page->part<QPushButton>("resetFolder");
        // Stops the test on a mismatch, so the dereference of c.reset below is reached only when
        // it has a value.
        ASSERT_EQ(reset != nullptr, c.reset.has_value());
        if (reset)
            EXPECT_EQ(reset->text(), *c.reset);
    }
    // Reset goes back to Downloads at once.
    SettingsScene s;
    s.saveDirectory = QStringLiteral("/home/sam/Inbox");
    s.downloads = QStringLiteral("/home/sam/Downloads");
    s.open();
    QTest::mouseClick(s.page->part("resetFolder"), Qt::LeftButton);
    // Polled because the reset may finish after the click returns. Once the chosen folder is gone
    // the card is back in the state of the first row above, so the button must have disappeared as
    // well.
    ASSERT_TRUE(waitUntil([&] { return s.page->part<TextLabel>("folderPath")->text() == leftToRightIsolate("/home/sam/Downloads"); }));
    EXPECT_EQ(s.page->part("resetFolder"), nullptr);
}

TEST(SettingsPage, LinksGoToTheSiteInTheScreensLanguage)
{
    QList<QUrl> opened;
    // linkOpener() returns a reference to one shared function, so the replacement would stay in
    // force for later tests. The old one is kept here and put back right after the clicks, before
    // the lambda's reference to the local list can dangle.
    LinkOpener previous = linkOpener();
    // Records the address and reports success, so no browser or mail program is started.
    linkOpener() = [&](QUrl u) -> QCoro::Task<bool> {
        opened << u;
        co_return true;
    };
    SettingsScene s;
    s.open(QStringLiteral("de"));
    // The order matters, because the recorded list is compared element by element. The first four
    // carry the language in their path; the support link is a mail address and has none.
    for (const char* name : {"linkHelp", "linkPrivacy", "linkTerms", "linkSite", "linkSupport"})
        QTest::mouseClick(s.page->part(QString::fromLatin1(name)), Qt::LeftButton);
    linkOpener() = previous;
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://tandelo.app/de/help/"), QUrl("https://tandelo.app/de/privacy/"),
                                   QUrl("https://tandelo.app/de/terms/"), QUrl("https://tandelo.app/de/"),
                                   QUrl("mailto:support@tandelo.app")}));
    EXPECT_EQ(s.page->part<SettingsRow>("linkSite")->titleLabel()->text(), "tandelo.app");
    EXPECT_EQ(s.page->part<TextLabel>("version")->text(), "Version 1.0.0");
}

// The licence page is one of our own and lists the SMB library with the GPL's full text.
TEST(SettingsPage, LicencePageListsTheSmbLibraryWithTheGpl)
{
    // Starts from an empty registry so that the first notice on the page is the first one
    // registered here. Registration comes before the page is opened, so the notices are there when
    // it is built.
    LicenseRegistry::reset();
    registerNativeLicenses();
    SettingsScene s;
    s.open();
    s.page->setAdvancedOpen(true);
    EXPECT_EQ(s.page->part<SettingsRow>("licenses")->titleLabel()->text(), "View licenses");
    QTest::mouseClick(s.page->part("licenses"), Qt::LeftButton);
    // Checked without waiting, unlike the sheets and dialogs: the licence page must be on the
    // navigator by the time the click returns.
    ASSERT_NE(s.top(), nullptr);
    auto* licences = qobject_cast<LicensesPage*>(s.top());
    ASSERT_NE(licences, nullptr);
    EXPECT_EQ(licences->accessibleName(), "View licenses");
    const QList<TextLabel*> packages = licences->findChildren<TextLabel*>("licensePackages");
    const QList<TextLabel*> texts = licences->findChildren<TextLabel*>("licenseText");
    ASSERT_FALSE(packages.isEmpty());
    // Names and texts are read as parallel lists, where index 0 in both is the same notice. Equal
    // sizes rule out a notice that lacks its text.
    ASSERT_EQ(packages.size(), texts.size());
    EXPECT_TRUE(packages[0]->text().contains("libsmbclient"));
    EXPECT_TRUE(texts[0]->text().contains("GNU GENERAL PUBLIC LICENSE"));
    EXPECT_TRUE(texts[0]->text().contains("Version 3"));
    // Shown line by line as the notice is written.
    EXPECT_TRUE(texts[0]->text().contains(QChar(QChar::LineSeparator)));
    // A lower bound that a short summary or a mere reference to the licence would not reach, so it
    // shows that the full text is there without fixing its exact length.
    EXPECT_GT(texts[0]->text().size(), 30000);
    LicenseRegistry::reset();
}

} // namespace
