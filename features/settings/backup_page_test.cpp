// The backup screen against a real backup controller: its destinations from real account
// stores, its time window and schedule fields, and runs started, paused, resumed and cancelled
// on the screen into the test sshd from a real folder of photos.

#include "features/settings/backup_page.h"

#include "core/widgets/dialogs.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "data/backup/backup_controller.h"
#include "data/cloud/cloud_service.h"
#include "data/nas/connection_test_support.h"
#include "data/nas/nas_service.h"
#include "data/sync/sync_test_support.h"
#include "features/settings/settings_page.h"
#include "features/settings/settings_parts.h"
#include "features/transfer/transfer_test_support.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "net/secret_store.h"
#include "testing/async.h"
#include "testing/nas_servers.h"
#include "testing/require.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

// Holds every file of a run until released: the backup's charging check, asked before each.
struct Gate {
    // Open from the start, so a run passes unhindered unless a test closes it. passGate reads it
    // again on each turn of its loop, so a change takes effect in a check that is already waiting.
    bool open = true;
    // Counts calls of passGate, not turns of its loop. A value above zero tells a test that a run
    // has got as far as its check.
    int asked = 0;
};

// Waits by polling: while the gate is closed it suspends on a 10 ms timer, which hands control
// back to the event loop, so the page still paints and takes clicks while a run is held. It never
// answers false, so it can delay a run but not refuse it. The gate is used after each suspension
// and must outlive the coroutine.
QCoro::Task<bool> passGate(Gate* gate)
{
    ++gate->asked;
    while (!gate->open) {
        QTimer t;
        t.setSingleShot(true);
        t.start(10);
        co_await qCoro(t).waitForTimeout();
    }
    co_return true;
}

// A backup controller over real account stores and a sync engine of its own, with the clock
// and the charging check in the test's hands, and the backup page on a screen around it.
struct BackupScene {
    // The stores are in memory unless the caller passes a NAS service of its own. The body relies
    // on fixture and cloudStore being declared above the services, since their initialisers have
    // run by then.
    explicit BackupScene(std::shared_ptr<NasService> servers = {})
        : nas(servers ? std::move(servers) : std::make_shared<NasService>(std::make_unique<InMemorySecretStore>()))
    {
        CloudPlatform platform;
        // The service reads from the very store the scene keeps, so storeClouds can change the
        // accounts underneath it.
        platform.store = cloudStore;
        cloud = std::make_shared<CloudService>(CloudSettings{}, platform);
        SyncEnvironment environment;
        environment.nas = nas;
        environment.cloud = cloud;
        // The folder is asked for once, when the lambda is made, and the same copy is returned on
        // each call.
        environment.privateFolders = [folder = fixture.privateFolder()] { return QStringList{folder}; };
        sync = std::make_shared<SyncService>(environment, fixture.prefsPath());
        BackupEnvironment b;
        b.sync = sync;
        // The same preferences file as the sync service got above. A second controller given this
        // path reads back what this one stored.
        b.preferencesPath = fixture.prefsPath();
        // Reads the member at each call, so a test moves the controller's clock simply by
        // assigning to now. It captures this, so the scene has to stay at one address.
        b.now = [this] { return now; };
        Gate* g = &gate;
        // The lambda is an ordinary function that passes the pointer on as an argument. The
        // coroutine keeps that argument in its own frame and so doesn't depend on the lambda's
        // captures after it suspends.
        b.charging = [g] { return passGate(g); };
        backup = std::make_unique<BackupController>(b);
    }
    ~BackupScene()
    {
        // The page is a child of the harness's window and holds a reference to the controller, so
        // the window goes first and the controller after it. Turning this round would leave a
        // living page with a dangling reference.
        harness.reset();
        backup.reset();
    }

    // Replaces the whole stored list rather than adding to it, writing the JSON text directly
    // under the service's key. A page that is already open isn't told; the tests call open() again
    // to see the new accounts.
    void storeClouds(const QList<CloudAccount>& accounts)
    {
        Json list = Json::array();
        for (const CloudAccount& a : accounts)
            list.push_back(a.toJson());
        cloudStore->setValue(CloudService::accountsKey(), fromStd(list.dump()));
    }
    // May be called again within a test, as a new visit to the page: the old harness is then
    // destroyed with its window, and widget pointers taken from the earlier page are no longer
    // valid. The settings live in the controller and carry over.
    void open(const QString& language = QStringLiteral("en"), int width = 800)
    {
        harness = std::make_unique<ScreenHarness>(DeviceSetup().options(), language, width, 900);
        harness->controller->setAnimations(false);
        // Owned by the window through Qt's parenting; the member is just a plain pointer to it.
        page = new BackupPage(harness->ctx(), *backup, harness->window.get());
        page->resize(width, 900);
        harness->showActive();
        page->show();
        // The destinations are listed by a coroutine, so the page exists before it knows them.
        // Without this wait a test could look for the destination field too early. A failure here
        // leaves open() alone, not the calling test.
        ASSERT_TRUE(waitUntil([&] { return page->destinationsLoaded(); }));
    }
    // What the controller holds, as opposed to what the page shows; the tests check one against
    // the other.
    const BackupSettings& settings() const { return backup->settings(); }
    // Gives an empty string both for a missing label and for an empty one, so tests that mean "not
    // there" compare part() with nullptr instead.
    QString text(const QString& name) const
    {
        auto* label = page->part<TextLabel>(name);
        return label ? label->text() : QString();
    }
    // Empty when the row is missing or has no subtitle label.
    QString subtitle(const QString& row) const
    {
        auto* r = page->part<SettingsRow>(row);
        return r && r->subtitleLabel() ? r->subtitleLabel()->text() : QString();
    }
    // The entries in the order the combo shows them; an empty list when the field isn't on the
    // page.
    QStringList entries(const QString& field) const
    {
        QStringList out;
        if (auto* f = page->part<SelectFieldBase>(field))
            for (int i = 0; i < f->combo()->count(); ++i)
                out << f->combo()->itemText(i);
        return out;
    }
    // Chooses an entry as a user would. QComboBox sends activated only for user interaction, and
    // setCurrentIndex doesn't count as one, so the signal is emitted by hand after the index is
    // set. The text must match an entry exactly, otherwise findText gives -1 and the assertion
    // stops the helper.
    void choose(const QString& field, const QString& entry)
    {
        auto* f = page->part<SelectFieldBase>(field);
        ASSERT_NE(f, nullptr) << field.toStdString();
        const int i = f->combo()->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        f->combo()->setFocus();
        f->combo()->setCurrentIndex(i);
        emit f->combo()->activated(i);
    }
    // Looks the widget up by name at each click, because the page builds its content again when a
    // setting changes and a pointer kept from before may be dead.
    void click(const QString& name)
    {
        auto* w = page->part(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Presses a time chip and answers the time picker with hh:mm, typed into its field.
    void pickTime(const QString& chip, int hours, int minutes)
    {
        click(chip);
        QTimeEdit* edit = nullptr;
        // The picker opens as an overlay on the navigator and may not be there when the click
        // returns, so the field is polled for. The null check on the top route covers the turns
        // before it appears.
        ASSERT_TRUE(waitUntil([&] {
            OverlayRoute* top = harness->ctx().navigator().top();
            edit = top ? top->content()->findChild<QTimeEdit*>(QStringLiteral("timeField")) : nullptr;
            return edit != nullptr;
        }));
        edit->setFocus();
        edit->setTime(QTime(hours, minutes));
        // setTime only fills the field; the Return key is what confirms the picker.
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return harness->ctx().navigator().top() == nullptr; }));
        // The overlay is gone, but the coroutine that waited for its answer may still have to
        // store it. Callers check the settings right after pickTime without waiting, so pending
        // events are run here.
        QCoreApplication::processEvents();
    }

    // Declared first and so destroyed last: the services and the controller work on its files and
    // folders.
    SyncFixture fixture;
    std::shared_ptr<InMemorySecretStore> cloudStore = std::make_shared<InMemorySecretStore>();
    std::shared_ptr<NasService> nas;
    std::shared_ptr<CloudService> cloud;
    std::shared_ptr<SyncService> sync;
    // Stands before backup so that it is destroyed after it; the controller's charging check keeps
    // its address.
    Gate gate;
    // A fixed clock, so expected texts such as "Dec 28, 2026 10:00" don't depend on the day the
    // tests run.
    QDateTime now{QDate(2026, 12, 28), QTime(10, 0)};
    std::unique_ptr<BackupController> backup;
    std::unique_ptr<ScreenHarness> harness;
    BackupPage* page = nullptr;
};

// An account fit for listing on the page: SFTP gets port 22 and a host fingerprint, both SMB
// versions get 445 and "data", and the rest 443 with neither. The test that really transfers files
// builds its own account from the running server's port and fingerprint.
NasAccount server(const QString& id, const QString& name, NasProtocol protocol)
{
    const bool smb = protocol == NasProtocol::smb2 || protocol == NasProtocol::smb3;
    const bool ssh = protocol == NasProtocol::sftp;
    return NasAccount(id, name, protocol, QStringLiteral("127.0.0.1"),
                      ssh   ? 22
                      : smb ? 445
                            : 443,
                      QStringLiteral("sam"), smb ? QStringLiteral("data") : QString(), {},
                      ssh ? QStringLiteral("SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU") : QString());
}

TEST(BackupPage, WithoutAccountsItAsksForOneAndTheSwitchWaits)
{
    BackupScene s;
    s.open();
    // A missing field means something here because open() has already waited for the listing: the
    // list is known to be empty, not just late.
    EXPECT_EQ(s.page->part(QStringLiteral("destination")), nullptr);
    ASSERT_NE(s.page->part(QStringLiteral("noDestination")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("noDestinationText")), QStringLiteral("Add a cloud account or NAS server first."));
    EXPECT_FALSE(s.page->toggle(QStringLiteral("enabled"))->isEnabled());
    // Just the end is compared, as the hint may follow other text in the subtitle.
    EXPECT_TRUE(
        s.subtitle(QStringLiteral("enabled")).endsWith(QStringLiteral("Choose what to back up and where first.")));
    // Off: the last line still shows, no buttons.
    EXPECT_EQ(s.text(QStringLiteral("lastLine")), QStringLiteral("Last backup: No backup yet"));
    EXPECT_EQ(s.page->part(QStringLiteral("runNow")), nullptr);
    EXPECT_EQ(s.page->part(QStringLiteral("pauseResume")), nullptr);
    EXPECT_EQ(s.subtitle(QStringLiteral("source")), QStringLiteral("Choose folder"));
    // Searched from the page itself, since part() looks only inside the content that is built
    // again on changes.
    EXPECT_EQ(s.page->findChild<QToolButton*>(QStringLiteral("back"))->accessibleName(), toolkitBackText());
}

// Another language re-texts the open page at once, dates included; Arabic turns it right to left.
TEST(BackupPage, ANewLanguageReTextsItAtOnce)
{
    BackupScene s;
    // Stored before the page opens, so its first build already has a finished backup to show.
    runTask(s.backup->update(
        BackupSettings().copyWith({.lastSuccess = QDateTime(QDate(2026, 12, 28), QTime(18, 5)), .lastCopied = 7})));
    s.open();
    EXPECT_EQ(s.text(QStringLiteral("lastLine")), QStringLiteral("Last backup: Dec 28, 2026 18:05"));
    // The checks below follow with no wait, so the page has to take the new texts within this
    // call.
    s.harness->texts->setChosenLanguage(QStringLiteral("de"));
    auto de = lookupAppLocalizations(QStringLiteral("de"));
    EXPECT_EQ(s.page->accessibleName(), de->backupTitle());
    // The title comes from the translations, but the German date is spelled out, which checks the
    // date format independently of the code that makes it.
    EXPECT_EQ(s.text(QStringLiteral("lastLine")), de->backupLast() + QStringLiteral(": 28. Dez. 2026 18:05"));
    EXPECT_EQ(s.page->part<SettingsRow>(QStringLiteral("wifi"))->titleLabel()->text(), de->syncWifi());
    // Checked before Arabic is chosen, to show that the later right-to-left layout comes from that
    // change.
    EXPECT_EQ(s.page->layoutDirection(), Qt::LeftToRight);
    s.harness->texts->setChosenLanguage(QStringLiteral("ar"));
    EXPECT_EQ(s.page->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(s.page->accessibleName(), lookupAppLocalizations(QStringLiteral("ar"))->backupTitle());
}

// Tab goes through every control of the page in reading order, each named for assistive
// technology; Space turns a switch and Enter presses a chip.
TEST(BackupPage, EveryControlIsReachedWithTabAndNamed)
{
    BackupScene s;
    for (const NasAccount& a : {server(QStringLiteral("n1"), QStringLiteral("Attic box"), NasProtocol::sftp)})
        runTask(s.nas->save(a, QStringLiteral("secret")));
    // Target, account and folder are all set and the backup is on. Without them the switch would
    // be disabled and the run buttons absent, and Tab would have fewer stops than the list below.
    runTask(s.backup->update(BackupSettings().copyWith({.enabled = true,
                                                        .targetKind = SyncKind::nas,
                                                        .accountId = QStringLiteral("n1"),
                                                        .sourceFolder = s.fixture.source()})));
    s.open();
    QWidget* back = s.page->findChild<QWidget*>(QStringLiteral("back"));
    back->setFocus(Qt::TabFocusReason);
    QStringList order;
    QStringList names;
    // There are 14 different stops; the fifteenth round must land on "back" again, which shows
    // that the focus goes round in a circle.
    for (int i = 0; i < 15; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QWidget* named = w;
        // Climbs to the nearest widget with an object name. With none on the way up it ends at
        // null, and the class name is recorded instead, as for the frame.
        while (named && named->objectName().isEmpty())
            named = named->parentWidget();
        // A switch and a combo are named by the row or field they belong to.
        for (QWidget* up = w; up && up != s.page; up = up->parentWidget())
            if (qobject_cast<SettingsRow*>(up) || qobject_cast<SelectFieldBase*>(up)) {
                // Overrides the nearest name: a combo inside the destination field is recorded as
                // "destination", whatever it is called itself.
                named = up;
                break;
            }
        order << (named && !named->objectName().isEmpty() ? named->objectName()
                                                          : QString::fromLatin1(w->metaObject()->className()));
        // The frame is a stop for scrolling rather than a control, so it alone is excused from
        // having an accessible name.
        if (!qobject_cast<PageFrame*>(w))
            names << w->accessibleName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // The frame takes the focus once, for scrolling with the keys.
    EXPECT_EQ(order, (QStringList{"back", "tandelo::PageFrame", "enabled", "pauseResume", "runNow", "photos", "videos",
                                  "source", "destination", "frequency", "startChip", "endChip", "anyTimeChip", "wifi",
                                  "back"}));
    for (const QString& n : names)
        EXPECT_FALSE(n.isEmpty()) << order.join(' ').toStdString();

    s.page->toggle(QStringLiteral("videos"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s.page->toggle(QStringLiteral("videos")), Qt::Key_Space);
    // The change is stored asynchronously, so the setting is waited for rather than read straight
    // after the key.
    ASSERT_TRUE(waitUntil([&] { return !s.settings().videos(); }));
    s.pickTime(QStringLiteral("startChip"), 8, 0);
    // Fetched after pickTime and not before it, because storing the new start builds the content
    // again and replaces the chips.
    auto* anyTime = s.page->part<QPushButton>(QStringLiteral("anyTimeChip"));
    anyTime->setFocus(Qt::TabFocusReason);
    QTest::keyClick(anyTime, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return s.settings().startMinute() == 0; }));
}

// The time chips, the "Any time" chip, the frequency field and the Wi-Fi switch each store
// their one field; a start after the end is kept.
TEST(BackupPage, TimeWindowFrequencyAndWifi)
{
    BackupScene s;
    // Turns on a rule the page has no control for, leaving the other fields at their defaults. The
    // end of the test checks that none of the changes made on the page has touched it.
    runTask(s.backup->update(BackupSettings::fromJson(Json{{"chargingOnly", true}})));
    s.open();
    // The default window runs from minute 0 to minute 1440, the whole day, and is shown in words;
    // the start chip still shows minute 0 as a time.
    EXPECT_EQ(s.subtitle(QStringLiteral("timeWindow")), QStringLiteral("Any time"));
    EXPECT_EQ(s.page->part<QPushButton>(QStringLiteral("startChip"))->text(), QStringLiteral("12:00 AM"));

    s.pickTime(QStringLiteral("startChip"), 22, 0);
    EXPECT_EQ(s.settings().startMinute(), 22 * 60);
    s.pickTime(QStringLiteral("endChip"), 6, 0);
    // The window is now 1320 to 360, so it runs over midnight. The two values are neither swapped
    // nor moved to put them in order.
    EXPECT_EQ(s.settings().endMinute(), 6 * 60);
    EXPECT_EQ(s.subtitle(QStringLiteral("timeWindow")), QStringLiteral("10:00 PM – 6:00 AM"));
    EXPECT_EQ(s.page->part<QPushButton>(QStringLiteral("endChip"))->text(), QStringLiteral("6:00 AM"));

    // Midnight ends the day; as a start it is the day's first minute.
    s.pickTime(QStringLiteral("endChip"), 0, 0);
    // The picker answers 00:00 for both chips, and the meaning depends on the chip: 1440 as an
    // end, 0 as a start. An end stored as 0 would put the close of the window at the beginning of
    // the day.
    EXPECT_EQ(s.settings().endMinute(), 1440);
    s.pickTime(QStringLiteral("startChip"), 0, 0);
    EXPECT_EQ(s.settings().startMinute(), 0);
    // Two separate picks have led back to 0 and 1440, and the subtitle goes by those values, not
    // by whether the "Any time" chip was pressed.
    EXPECT_EQ(s.subtitle(QStringLiteral("timeWindow")), QStringLiteral("Any time"));

    // The picker opens at the stored time; cancelling it changes nothing.
    s.pickTime(QStringLiteral("startChip"), 7, 30);
    // Opened by hand, since the pickTime helper would confirm the picker and this step has to
    // cancel it.
    s.click(QStringLiteral("startChip"));
    QTimeEdit* edit = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        OverlayRoute* top = s.harness->ctx().navigator().top();
        edit = top ? top->content()->findChild<QTimeEdit*>(QStringLiteral("timeField")) : nullptr;
        return edit != nullptr;
    }));
    EXPECT_EQ(edit->time(), QTime(7, 30));
    QTest::mouseClick(
        s.harness->ctx().navigator().top()->content()->findChild<QPushButton*>(QStringLiteral("timeCancel")),
        Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.harness->ctx().navigator().top() == nullptr; }));
    EXPECT_EQ(s.settings().startMinute(), 7 * 60 + 30);

    s.click(QStringLiteral("anyTimeChip"));
    // The start goes from 450 back to 0. The end was 1440 already and has to stay so.
    ASSERT_TRUE(waitUntil([&] { return s.settings().startMinute() == 0; }));
    EXPECT_EQ(s.settings().endMinute(), 1440);

    EXPECT_EQ(s.entries(QStringLiteral("frequency")),
              (QStringList{"Every hour", "Every 6 hours", "Once a day", "Once a week"}));
    EXPECT_EQ(s.page->part<SelectFieldBase>(QStringLiteral("frequency"))->shownText(), QStringLiteral("Once a day"));
    s.choose(QStringLiteral("frequency"), QStringLiteral("Once a week"));
    // A week is stored in hours: 7 × 24 = 168.
    ASSERT_TRUE(waitUntil([&] { return s.settings().everyHours() == 168; }));

    EXPECT_TRUE(s.page->toggle(QStringLiteral("wifi"))->isChecked());
    s.click(QStringLiteral("wifi"));
    ASSERT_TRUE(waitUntil([&] { return !s.settings().wifiOnly(); }));
    EXPECT_FALSE(s.page->toggle(QStringLiteral("wifi"))->isChecked());
    s.click(QStringLiteral("videos"));
    ASSERT_TRUE(waitUntil([&] { return !s.settings().videos(); }));
    // Turning videos off leaves photos on; the two switches are separate fields.
    EXPECT_TRUE(s.settings().photos());
    // The screen has no control for the charging rule and leaves it as stored.
    EXPECT_TRUE(s.settings().chargingOnly());

    // Everything is stored: a new controller reads the same settings.
    BackupEnvironment again;
    // No clock and no charging check are set, as this controller just loads and never runs a
    // backup. It gets the same preferences file, so equal settings below prove that the values
    // were written to disk.
    again.sync = s.sync;
    again.preferencesPath = s.fixture.prefsPath();
    BackupController reread(again);
    runTask(reread.load());
    EXPECT_EQ(reread.settings(), s.settings());
}

// Cloud accounts first, then the servers that do not speak SMB 2; "—" only while the chosen
// destination is not among them. A damaged account store lists nothing.
TEST(BackupPage, DestinationsFromTheAccountStores)
{
    BackupScene s;
    s.storeClouds({CloudAccount(QStringLiteral("g1"), CloudProvider::google, QStringLiteral("Family Drive")),
                   CloudAccount(QStringLiteral("d1"), CloudProvider::dropbox, QStringLiteral("Work Dropbox"))});
    // One server for each protocol case. "Old box" is the SMB 2 one and must be missing from the
    // entries below, while the SMB 3 server stays.
    for (const NasAccount& a : {server(QStringLiteral("n1"), QStringLiteral("Attic box"), NasProtocol::sftp),
                                server(QStringLiteral("n2"), QStringLiteral("Old box"), NasProtocol::smb2),
                                server(QStringLiteral("n3"), QStringLiteral("Office share"), NasProtocol::smb3),
                                server(QStringLiteral("n4"), QStringLiteral("Dav"), NasProtocol::webdav)})
        runTask(s.nas->save(a, QStringLiteral("secret")));
    s.open();
    EXPECT_EQ(s.entries(QStringLiteral("destination")),
              (QStringList{"—", "Family Drive", "Work Dropbox", "Attic box", "Office share", "Dav"}));
    EXPECT_EQ(s.page->part<SelectFieldBase>(QStringLiteral("destination"))->shownText(), QStringLiteral("—"));

    s.choose(QStringLiteral("destination"), QStringLiteral("Attic box"));
    ASSERT_TRUE(waitUntil([&] { return s.settings().targetKind() == SyncKind::nas; }));
    EXPECT_EQ(s.settings().accountId(), QStringLiteral("n1"));
    // With a listed destination chosen, the "—" entry is gone from the list and not merely
    // unselected.
    EXPECT_EQ(s.entries(QStringLiteral("destination")),
              (QStringList{"Family Drive", "Work Dropbox", "Attic box", "Office share", "Dav"}));
    EXPECT_EQ(s.page->part<SelectFieldBase>(QStringLiteral("destination"))->shownText(), QStringLiteral("Attic box"));
    s.choose(QStringLiteral("destination"), QStringLiteral("Work Dropbox"));
    // Moving from a server to a cloud account changes both kind and id, here from nas and "n1" to
    // cloud and "d1".
    ASSERT_TRUE(waitUntil([&] { return s.settings().targetKind() == SyncKind::cloud; }));
    EXPECT_EQ(s.settings().accountId(), QStringLiteral("d1"));

    // The account goes elsewhere: on the next visit "—" is shown and the settings keep its id.
    s.storeClouds({CloudAccount(QStringLiteral("g1"), CloudProvider::google, QStringLiteral("Family Drive"))});
    // The first page has already listed its destinations; a new one has to read the shortened
    // store.
    s.open();
    EXPECT_EQ(s.entries(QStringLiteral("destination")),
              (QStringList{"—", "Family Drive", "Attic box", "Office share", "Dav"}));
    EXPECT_EQ(s.page->part<SelectFieldBase>(QStringLiteral("destination"))->shownText(), QStringLiteral("—"));
    EXPECT_EQ(s.settings().accountId(), QStringLiteral("d1"));
    // Choosing "—" changes nothing.
    s.choose(QStringLiteral("destination"), QStringLiteral("—"));
    // Nothing should change, so there is no condition to wait for. Running the pending events
    // gives an unwanted store the chance to show before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(s.settings().accountId(), QStringLiteral("d1"));

    // The servers saved earlier are still in their own store, yet the page ends up with no
    // destinations at all: one unreadable store empties the whole list, not just its own half.
    s.cloudStore->setValue(CloudService::accountsKey(), QStringLiteral("{not a list"));
    s.open();
    EXPECT_NE(s.page->part(QStringLiteral("noDestination")), nullptr);
    EXPECT_EQ(s.page->part(QStringLiteral("destination")), nullptr);
}

TEST(BackupPage, TheSettingsEntryOpensItAndBackReturns)
{
    BackupScene s;
    // A harness of its own instead of s.open(), as the page has to be reached through the settings
    // page. Declared after the scene, it is destroyed first, while the controller that the page
    // refers to still exists.
    ScreenHarness h(DeviceSetup().options());
    SettingsPageOptions options;
    BackupController* backup = s.backup.get();
    // Called when the entry is opened, not when the settings page is made. The page gets no parent
    // here and becomes the content of the navigator's top route.
    options.backupPage = [backup](ScreenContext& context) -> QWidget* { return new BackupPage(context, *backup); };
    auto* settings = new SettingsPage(h.ctx(), options, h.window.get());
    settings->resize(800, 900);
    h.showActive();
    settings->show();
    auto* row = settings->part<SettingsRow>(QStringLiteral("backup"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("Automatic backup"));
    row->setFocus();
    QTest::keyClick(row, Qt::Key_Return);
    // Checked without a wait: the route has to be there as soon as the key press has been handled.
    // Going back below is waited for instead.
    ASSERT_NE(h.ctx().navigator().top(), nullptr);
    auto* page = qobject_cast<BackupPage*>(h.ctx().navigator().top()->content());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->accessibleName(), QStringLiteral("Automatic backup"));
    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("back")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() == nullptr; }));
    // Without a backup screen the entry is left out.
    SettingsPage plain(h.ctx());
    EXPECT_EQ(plain.part(QStringLiteral("backup")), nullptr);
}

// The last backup's moment in the language of the texts, the abbreviated date and the 24-hour
// time; the time of day in the language's own format.
TEST(BackupPage, MomentsAndTimesInTheLanguage)
{
    const QDateTime at(QDate(2026, 12, 28), QTime(18, 5));
    struct Case {
        const char* language;
        const char* moment;
        const char* evening;
    } cases[] = {
        {"en", "Dec 28, 2026 18:05", "6:05 PM"},  {"de", "28. Dez. 2026 18:05", "18:05"},
        {"fr", "28 déc. 2026 18:05", "18:05"},    {"ja", "2026年12月28日 18:05", "18:05"},
        {"ar", "٢٨ ديسمبر ٢٠٢٦ ١٨:٠٥", "٦:٠٥ م"},
    };
    for (const Case& c : cases) {
        // Names the language in a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.language);
        // The expected texts hold Arabic and Japanese and are read as UTF-8; the language codes
        // are plain ASCII, for which Latin-1 is enough.
        EXPECT_EQ(backupMomentText(at, QString::fromLatin1(c.language)), QString::fromUtf8(c.moment));
        // 18 × 60 + 5 = minute 1085. English shows it as "6:05 PM" here but as 18:05 in the moment
        // above, which keeps the 24-hour time in every language tested.
        EXPECT_EQ(backupTimeText(18 * 60 + 5, QString::fromLatin1(c.language)), QString::fromUtf8(c.evening));
    }
    EXPECT_EQ(backupTimeText(1440, QStringLiteral("de")), QStringLiteral("00:00"));
    // Minutes wrap round the day in both directions: 1440 becomes 0, and -60 becomes 1380, which
    // is 23:00. A bare % would leave the negative value negative.
    EXPECT_EQ(backupTimeText(-60, QStringLiteral("de")), QStringLiteral("23:00"));
}

// Runs into the test sshd's start folder, started, paused, resumed and cancelled on the screen.
class BackupPageServers : public ::testing::Test {
protected:
    // Starts one server for the whole suite. The start's error text is kept rather than checked
    // here, so that SetUp can report it for each test; an empty text means that it started.
    static void SetUpTestSuite()
    {
        ssh_ = new SshTestServer();
        error_ = new QString(ssh_->start());
    }
    static void TearDownTestSuite()
    {
        delete ssh_;
        delete error_;
    }
    void SetUp() override
    {
        TANDELO_REQUIRE(error_->isEmpty(), "sshd as root: " << error_->toStdString());
        backupFolder_ = ssh_->home() + QStringLiteral("/Tandelo Backup");
        // Cleared before the test as well as after it, so files left by a run that was broken off
        // can't turn up in the comparison of the folder's contents.
        QDir(backupFolder_).removeRecursively();
    }
    void TearDown() override
    {
        // Connections come to an end before the folder is removed, so that no transfer is still
        // using it.
        waitForConnectionsToEnd();
        QDir(backupFolder_).removeRecursively();
    }

    static SshTestServer* ssh_;
    static QString* error_;
    QString backupFolder_;
};
SshTestServer* BackupPageServers::ssh_ = nullptr;
QString* BackupPageServers::error_ = nullptr;

TEST_F(BackupPageServers, ARunStartedOnTheScreenIsPausedResumedAndCancelledThere)
{
    NasService::Options options;
    BackupScene s(std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), options));
    const NasAccount box(QStringLiteral("box-id"), QStringLiteral("box"), NasProtocol::sftp,
                         QStringLiteral("127.0.0.1"), ssh_->port(), NasTestUser::name(), {}, {}, ssh_->fingerprint());
    runTask(s.nas->save(box, NasTestUser::password()));
    const QString photos = s.fixture.source();
    writeFile(photos + QStringLiteral("/beach.jpg"), "a photo");
    writeFile(photos + QStringLiteral("/trip/clip.mp4"), "a video");
    // Neither a photo nor a video: of the four files, three are to be copied, and this one must
    // not reach the server.
    writeFile(photos + QStringLiteral("/trip/notes.txt"), "not a picture");
    writeFile(photos + QStringLiteral("/scan.png"), "another photo");
    // The charging rule brings the gate into play, since its check is what holds the run. The
    // Wi-Fi rule is off so that the network of the test machine doesn't matter.
    runTask(s.backup->update(BackupSettings::fromJson(Json{{"chargingOnly", true}, {"wifiOnly", false}})));
    s.open();

    s.choose(QStringLiteral("destination"), QStringLiteral("box"));
    ASSERT_TRUE(waitUntil([&] { return s.settings().accountId() == box.id(); }));
    // A destination alone isn't enough; the switch waits for the folder too.
    EXPECT_FALSE(s.page->toggle(QStringLiteral("enabled"))->isEnabled());

    // The folder comes from the system's folder dialog.
    s.click(QStringLiteral("source"));
    QFileDialog* dialog = nullptr;
    // The dialog is looked for first as the active modal widget and then among the visible
    // top-level windows, so it is found whether or not it is modal.
    ASSERT_TRUE(waitUntil([&] {
        dialog = qApp->activeModalWidget() ? qobject_cast<QFileDialog*>(qApp->activeModalWidget()) : nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!dialog && w->isVisible())
                dialog = qobject_cast<QFileDialog*>(w);
        return dialog != nullptr;
    }));
    dialog->setDirectory(QFileInfo(photos).path());
    dialog->selectFile(photos);
    // QFileDialog's accept is protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(waitUntil([&] { return s.settings().sourceFolder() == photos; }));
    EXPECT_EQ(s.subtitle(QStringLiteral("source")), photos);
    EXPECT_TRUE(s.page->toggle(QStringLiteral("enabled"))->isEnabled());
    EXPECT_FALSE(s.subtitle(QStringLiteral("enabled")).contains(QStringLiteral("Choose what to back up")));

    // On: a run starts at once and waits at its first check, shown live.
    s.gate.open = false;
    s.click(QStringLiteral("enabled"));
    ASSERT_TRUE(waitUntil([&] { return s.gate.asked > 0 && s.backup->currentRun(); }));
    EXPECT_TRUE(s.settings().enabled());
    EXPECT_EQ(s.text(QStringLiteral("runningLine")), QStringLiteral("Backing up…"));
    ASSERT_NE(s.page->part<QProgressBar>(QStringLiteral("progress")), nullptr);
    // A maximum of 0 makes QProgressBar show a busy bar. The run is held before its first file and
    // has no total yet, hence also "0/0".
    EXPECT_EQ(s.page->part<QProgressBar>(QStringLiteral("progress"))->maximum(), 0);
    EXPECT_EQ(s.text(QStringLiteral("progressLine")), QStringLiteral("0/0 · 0 KB/s"));
    EXPECT_FALSE(s.page->part<QPushButton>(QStringLiteral("runNow"))->isEnabled());
    EXPECT_EQ(s.page->part<QPushButton>(QStringLiteral("pauseResume"))->text(), QStringLiteral("Pause"));

    // Pause, then resume: the buttons follow, run now stays disabled while paused.
    s.click(QStringLiteral("pauseResume"));
    ASSERT_TRUE(waitUntil([&] { return s.settings().paused(); }));
    EXPECT_EQ(s.page->part<QPushButton>(QStringLiteral("pauseResume"))->text(), QStringLiteral("Resume"));
    EXPECT_EQ(s.text(QStringLiteral("pausedLine")), QStringLiteral("Paused"));
    EXPECT_FALSE(s.page->part<QPushButton>(QStringLiteral("runNow"))->isEnabled());
    s.click(QStringLiteral("pauseResume"));
    ASSERT_TRUE(waitUntil([&] { return !s.settings().paused(); }));
    EXPECT_EQ(s.page->part(QStringLiteral("pausedLine")), nullptr);
    EXPECT_EQ(s.page->part<QPushButton>(QStringLiteral("pauseResume"))->text(), QStringLiteral("Pause"));

    // Let it through: the photos and the video reach "Tandelo Backup", and the card says when.
    s.gate.open = true;
    // Real files go over a real connection here, so the wait is longer than the default.
    ASSERT_TRUE(waitUntil([&] { return !s.backup->currentRun(); }, std::chrono::seconds(20)));
    EXPECT_EQ(s.text(QStringLiteral("lastLine")), QStringLiteral("Last backup: Dec 28, 2026 10:00"));
    EXPECT_EQ(s.text(QStringLiteral("addedLine")), QStringLiteral("Files added: 3"));
    EXPECT_EQ(s.page->part(QStringLiteral("runningLine")), nullptr);
    EXPECT_TRUE(s.page->part<QPushButton>(QStringLiteral("runNow"))->isEnabled());
    EXPECT_EQ(treeOf(backupFolder_).keys(),
              (QStringList{QStringLiteral("beach.jpg"), QStringLiteral("scan.png"), QStringLiteral("trip/clip.mp4")}));

    // Paused without a live run: resume starts one at once.
    writeFile(photos + QStringLiteral("/new.jpg"), "a new photo");
    s.click(QStringLiteral("pauseResume"));
    ASSERT_TRUE(waitUntil([&] { return s.settings().paused(); }));
    EXPECT_FALSE(s.page->part<QPushButton>(QStringLiteral("runNow"))->isEnabled());
    // An hour later by the scene's clock, so the last line must change from 10:00 to 11:00 if the
    // new run was recorded.
    s.now = s.now.addSecs(3600);
    s.click(QStringLiteral("pauseResume"));
    ASSERT_TRUE(
        waitUntil([&] { return s.settings().lastCopied() == 1 && !s.backup->currentRun(); }, std::chrono::seconds(20)));
    EXPECT_EQ(s.text(QStringLiteral("lastLine")), QStringLiteral("Last backup: Dec 28, 2026 11:00"));

    // A change of any control while a run is live cancels it.
    writeFile(photos + QStringLiteral("/later.jpg"), "later");
    // Holds the run so that it is still live when the videos switch is clicked.
    s.gate.open = false;
    s.click(QStringLiteral("runNow"));
    ASSERT_TRUE(waitUntil([&] { return s.backup->currentRun() != nullptr; }));
    s.click(QStringLiteral("videos"));
    ASSERT_TRUE(waitUntil([&] { return !s.settings().videos(); }));
    // Cancelling marks the run but doesn't remove it at once: it is still waiting at the gate, so
    // currentRun() can be read here. It ends after the gate is opened below.
    EXPECT_TRUE(s.backup->currentRun()->cancelled);
    s.gate.open = true;
    ASSERT_TRUE(waitUntil([&] { return !s.backup->currentRun(); }, std::chrono::seconds(20)));
    // A cancelled run leaves the previous result alone: the count stays at 1 from the run before,
    // and no error is recorded.
    EXPECT_EQ(s.settings().lastCopied(), 1);
    EXPECT_EQ(s.settings().lastError(), QString());
    EXPECT_FALSE(QFile::exists(backupFolder_ + QStringLiteral("/later.jpg")));

    // Off: no buttons; the last line stays.
    s.click(QStringLiteral("enabled"));
    ASSERT_TRUE(waitUntil([&] { return !s.settings().enabled(); }));
    EXPECT_EQ(s.page->part(QStringLiteral("runNow")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("lastLine")), QStringLiteral("Last backup: Dec 28, 2026 11:00"));
}

} // namespace
