// The backup's settings, its schedule on an injected clock, its charging gate against a UPower
// stand-in on a private system bus, and its runs into "Tandelo Backup" on a real sshd.

#include "data/backup/backup_controller.h"

#include "data/nas/connection_test_support.h"
#include "data/sync/sync_test_support.h"
#include "net/secret_store.h"
#include "protocol/exceptions.h"
#include "testing/nas_servers.h"
#include "testing/require.h"
#include "testing/system_bus.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

Json parse(const char* text) { return Json::parse(text); }

TEST(BackupSettingsTest, StoredFieldsReadByTheirRules)
{
    const BackupSettings defaults;
    EXPECT_EQ(BackupSettings::fromJson(parse("{}")), defaults);
    const BackupSettings s = BackupSettings::fromJson(parse(R"({
        "enabled": "true", "photos": 0, "videos": false, "targetKind": "cloud", "accountId": "acc",
        "sourceFolder": "/home/ann/Pictures", "sourceAccess": null, "wifiOnly": null, "chargingOnly": true,
        "everyHours": 6, "startMinute": 1320, "endMinute": 360, "paused": 1,
        "lastSuccess": "2026-12-24T18:30:00.000", "lastCopied": 12, "lastError": "wifi"})"));
    EXPECT_FALSE(s.enabled());           // only the JSON true is true
    EXPECT_TRUE(s.photos());             // only the JSON false is false
    EXPECT_FALSE(s.videos());
    EXPECT_EQ(s.targetKind(), SyncKind::cloud);
    EXPECT_EQ(s.accountId(), QStringLiteral("acc"));
    EXPECT_EQ(s.sourceFolder(), QStringLiteral("/home/ann/Pictures"));
    EXPECT_EQ(s.sourceAccess(), QString());
    EXPECT_TRUE(s.wifiOnly());
    EXPECT_TRUE(s.chargingOnly());
    EXPECT_EQ(s.everyHours(), 6);
    EXPECT_EQ(s.startMinute(), 1320);
    EXPECT_EQ(s.endMinute(), 360);
    EXPECT_FALSE(s.paused());
    EXPECT_EQ(s.lastSuccess(), QDateTime(QDate(2026, 12, 24), QTime(18, 30)));
    EXPECT_EQ(s.lastCopied(), 12);
    EXPECT_EQ(s.lastError(), QStringLiteral("wifi"));
    // A stored form reads back as itself, its keys in their order.
    EXPECT_EQ(BackupSettings::fromJson(s.toJson()), s);
    std::vector<std::string> keys;
    const Json stored = s.toJson();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"enabled", "photos", "videos", "targetKind", "accountId", "sourceFolder",
                                              "sourceAccess", "wifiOnly", "chargingOnly", "everyHours", "startMinute",
                                              "endMinute", "paused", "lastSuccess", "lastCopied", "lastError"}));
    EXPECT_EQ(defaults.toJson().dump(),
              R"({"enabled":false,"photos":true,"videos":true,"targetKind":null,"accountId":"","sourceFolder":"",)"
              R"("sourceAccess":"","wifiOnly":true,"chargingOnly":false,"everyHours":24,"startMinute":0,)"
              R"("endMinute":1440,"paused":false,"lastSuccess":null,"lastCopied":0,"lastError":""})");

    // Values that read as none.
    const BackupSettings odd = BackupSettings::fromJson(parse(R"({"targetKind": "tape", "lastSuccess": "soon"})"));
    EXPECT_EQ(odd.targetKind(), std::nullopt);
    EXPECT_EQ(odd.lastSuccess(), std::nullopt);

    // A copy keeps the charging rule and can clear neither the destination kind nor the last success.
    const BackupSettings copy = s.copyWith({.enabled = true, .accountId = QStringLiteral("other"), .lastError = QString()});
    EXPECT_TRUE(copy.enabled());
    EXPECT_TRUE(copy.chargingOnly());
    EXPECT_EQ(copy.accountId(), QStringLiteral("other"));
    EXPECT_EQ(copy.targetKind(), SyncKind::cloud);
    EXPECT_EQ(copy.lastSuccess(), s.lastSuccess());
    EXPECT_EQ(copy.lastError(), QString());
}

TEST(BackupSettingsTest, AFieldOfTheWrongTypeFailsTheRead)
{
    for (const char* text : {R"({"accountId": 5})", R"({"sourceFolder": true})", R"({"lastError": []})",
                             R"({"everyHours": "24"})", R"({"startMinute": 1.5})", R"({"lastCopied": {}})"}) {
        EXPECT_THROW(BackupSettings::fromJson(parse(text)), FormatException) << text;
    }
}

// A UPower stand-in on a private system bus.
class BackupChargingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        TANDELO_REQUIRE(bus_.start(&why), "a private system bus: " << why.toStdString());
        client_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("backup-client"));
        ASSERT_TRUE(client_.isConnected());
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("backup-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("backup-upower"));
    }

    PrivateSystemBus bus_;
    QDBusConnection client_{QString()};
    UPowerDisplayDevice device_;
};

TEST_F(BackupChargingTest, OnlyABatteryThatDischargesStopsTheBackup)
{
    // No UPower at all: counts as charging.
    EXPECT_TRUE(runTask(backupSystemCharging(client_)));
    ASSERT_TRUE(device_.serve(bus_.address(), QStringLiteral("backup-upower")));
    struct Case {
        uint type;
        bool present;
        uint state;
        bool charging;
    };
    const Case cases[] = {
        {2, true, 1, true},   // charging
        {2, true, 2, false},  // discharging
        {2, true, 4, true},   // full
        {2, true, 0, true},   // unknown
        {0, false, 0, true},  // a desktop: no battery
    };
    for (const Case& c : cases) {
        device_.set(c.type, c.present, c.state);
        EXPECT_EQ(runTask(backupSystemCharging(client_)), c.charging) << c.type << ' ' << c.state;
    }

    // The controller's gate: on battery, a charging-only backup is skipped before it touches
    // anything, and says why.
    device_.set(2, true, 2);
    SyncFixture f;
    BackupEnvironment environment;
    environment.sync = std::shared_ptr<SyncService>(f.service.get(), [](SyncService*) {});
    environment.preferencesPath = f.prefsPath();
    QDBusConnection client = client_;
    environment.charging = [client] { return backupSystemCharging(client); };
    BackupController controller(environment);
    const BackupSettings stored = BackupSettings::fromJson(parse(R"({"chargingOnly": true})"));
    runTask(controller.update(stored.copyWith({.enabled = true, .targetKind = SyncKind::nas,
                                               .accountId = QStringLiteral("no-such-account"),
                                               .sourceFolder = f.source(), .wifiOnly = false})));
    runTask(controller.backUpNow());
    EXPECT_EQ(controller.settings().lastError(), QStringLiteral("charging"));
    EXPECT_EQ(controller.settings().lastSuccess(), std::nullopt);
    EXPECT_EQ(controller.currentRun(), nullptr);
    // Back on the charger, the same run gets past the gate (and fails on the missing account).
    device_.set(2, true, 1);
    runTask(controller.backUpNow());
    EXPECT_NE(controller.settings().lastError(), QStringLiteral("charging"));
}

// Runs into the test sshd's start folder.
class BackupServers : public ::testing::Test {
protected:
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
        QDir(backupFolder_).removeRecursively();
        otherRoot_ = ssh_->home() + QStringLiteral("/other-") + newId();
        QDir().mkpath(otherRoot_);
        EXPECT_EQ(runTool(QStringLiteral("chown"), {NasTestUser::name(), otherRoot_}), QString());
        NasService::Options options;
        options.temporaryFolder = fixture_.path(QStringLiteral("nas-private"));
        nas_ = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), options);
        home_ = NasAccount(newId(), QStringLiteral("box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"), ssh_->port(),
                           NasTestUser::name(), {}, {}, ssh_->fingerprint());
        other_ = NasAccount(newId(), QStringLiteral("box 2"), NasProtocol::sftp, QStringLiteral("127.0.0.1"),
                            ssh_->port(), NasTestUser::name(), {}, otherRoot_, ssh_->fingerprint());
        runTask(nas_->save(*home_, NasTestUser::password()));
        runTask(nas_->save(*other_, NasTestUser::password()));
        SyncEnvironment environment;
        environment.nas = nas_;
        environment.privateFolders = [folder = fixture_.privateFolder()] { return QStringList{folder}; };
        sync_ = std::make_shared<SyncService>(environment, fixture_.prefsPath());
        BackupEnvironment backup;
        backup.sync = sync_;
        backup.preferencesPath = fixture_.prefsPath();
        backup.now = [this] { return now_; };
        backup.charging = [] { return []() -> QCoro::Task<bool> { co_return true; }(); };
        controller_ = std::make_unique<BackupController>(backup);
    }
    void TearDown() override
    {
        controller_.reset();
        waitForConnectionsToEnd();
        if (!backupFolder_.isEmpty()) {
            QFile::setPermissions(backupFolder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QDir(backupFolder_).removeRecursively();
            QDir(otherRoot_).removeRecursively();
        }
    }

    BackupSettings settingsFor(const NasAccount& account) const
    {
        return BackupSettings().copyWith({.enabled = true, .targetKind = SyncKind::nas, .accountId = account.id(),
                                          .sourceFolder = fixture_.source(), .wifiOnly = false});
    }
    void put(const QString& path, const QByteArray& bytes) { writeFile(fixture_.source() + '/' + path, bytes); }

    static SshTestServer* ssh_;
    static QString* error_;
    SyncFixture fixture_;
    std::shared_ptr<NasService> nas_;
    std::optional<NasAccount> home_;
    std::optional<NasAccount> other_;
    std::shared_ptr<SyncService> sync_;
    std::unique_ptr<BackupController> controller_;
    QDateTime now_{QDate(2026, 12, 28), QTime(10, 0)};
    QString backupFolder_;
    QString otherRoot_;
};
SshTestServer* BackupServers::ssh_ = nullptr;
QString* BackupServers::error_ = nullptr;

TEST_F(BackupServers, PhotosAndVideosOnlyGoToTandeloBackupAndEachDestinationKeepsItsBaseline)
{
    put(QStringLiteral("beach.JPG"), "a photo");
    put(QStringLiteral("trip/clip.mp4"), "a video");
    put(QStringLiteral("trip/notes.txt"), "not a picture");
    put(QStringLiteral("raw/scan.heic"), "another photo");
    runTask(controller_->update(settingsFor(*home_)));
    runTask(controller_->backUpNow());
    const QMap<QString, QByteArray> media{{QStringLiteral("beach.JPG"), "a photo"},
                                          {QStringLiteral("raw/scan.heic"), "another photo"},
                                          {QStringLiteral("trip/clip.mp4"), "a video"}};
    EXPECT_EQ(treeOf(backupFolder_), media);
    EXPECT_EQ(controller_->settings().lastCopied(), 3);
    EXPECT_EQ(controller_->settings().lastError(), QString());
    EXPECT_EQ(controller_->settings().lastSuccess(), now_);

    // Photos only, to another server folder: everything is new there.
    runTask(controller_->update(settingsFor(*other_).copyWith({.videos = false})));
    runTask(controller_->backUpNow());
    EXPECT_EQ(treeOf(otherRoot_ + QStringLiteral("/Tandelo Backup")).keys(),
              (QStringList{QStringLiteral("beach.JPG"), QStringLiteral("raw/scan.heic")}));
    EXPECT_EQ(controller_->settings().lastCopied(), 2);

    // Back to the first: its baseline is still there, so a file removed from the backup by
    // hand is not copied again, and only what is new since travels.
    QFile::remove(backupFolder_ + QStringLiteral("/beach.JPG"));
    put(QStringLiteral("new.png"), "a new photo");
    runTask(controller_->update(settingsFor(*home_)));
    runTask(controller_->backUpNow());
    EXPECT_EQ(controller_->settings().lastCopied(), 1);
    EXPECT_FALSE(QFile::exists(backupFolder_ + QStringLiteral("/beach.JPG")));
    EXPECT_EQ(readFile(backupFolder_ + QStringLiteral("/new.png")), QByteArray("a new photo"));
    // No profile was stored for it, and its skipped runs stay out of the history.
    EXPECT_EQ(runTask(sync_->repository().profiles()).size(), 0);
}

TEST_F(BackupServers, TheIntervalAndTheGuardOnTheClockAndARunWhereEveryFileFailedIsNoSuccess)
{
    put(QStringLiteral("a.jpg"), "one");
    put(QStringLiteral("b.jpg"), "two");
    runTask(controller_->update(settingsFor(*home_)));
    // The backup folder is there but the server's user may not write in it: every file fails.
    QDir().mkpath(backupFolder_);
    ASSERT_EQ(runTool(QStringLiteral("chown"), {NasTestUser::name(), backupFolder_}), QString());
    ASSERT_TRUE(QFile::setPermissions(backupFolder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                         | QFile::ExeOther));
    const QDateTime start = now_;
    runTask(controller_->tick());
    EXPECT_EQ(controller_->lastAttempt(), start);
    EXPECT_EQ(controller_->settings().lastSuccess(), std::nullopt);
    EXPECT_NE(controller_->settings().lastError(), QString());
    EXPECT_EQ(controller_->settings().lastCopied(), 0);
    EXPECT_EQ(treeOf(backupFolder_).size(), 0);
    // The run went through every file and each one failed on its own.
    const QList<SyncHistoryEntry> history = runTask(sync_->repository().history());
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].failed(), 2);
    EXPECT_TRUE(history[0].triedEverything());
    EXPECT_EQ(controller_->settings().lastError(), history[0].message());

    // Within the guard nothing starts; after it the next tick tries again.
    ASSERT_TRUE(QFile::setPermissions(backupFolder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
    now_ = start.addSecs(14 * 60);
    runTask(controller_->tick());
    EXPECT_EQ(controller_->lastAttempt(), start);
    now_ = start.addSecs(15 * 60);
    runTask(controller_->tick());
    EXPECT_EQ(controller_->lastAttempt(), now_);
    EXPECT_EQ(controller_->settings().lastSuccess(), now_);
    EXPECT_EQ(controller_->settings().lastCopied(), 2);
    EXPECT_EQ(controller_->settings().lastError(), QString());

    // After a success the interval holds, whatever the guard says.
    const QDateTime success = now_;
    put(QStringLiteral("c.jpg"), "three");
    now_ = success.addSecs(23 * 3600 + 59 * 60);
    runTask(controller_->tick());
    EXPECT_EQ(controller_->lastAttempt(), success);
    EXPECT_FALSE(QFile::exists(backupFolder_ + QStringLiteral("/c.jpg")));
    now_ = success.addSecs(24 * 3600);
    runTask(controller_->tick());
    EXPECT_EQ(controller_->lastAttempt(), now_);
    EXPECT_EQ(controller_->settings().lastCopied(), 1);
    EXPECT_TRUE(QFile::exists(backupFolder_ + QStringLiteral("/c.jpg")));

    // A change of settings lifts the guard; a last success in the future is not yet due.
    runTask(controller_->update(controller_->settings().copyWith({.lastSuccess = now_.addDays(3)})));
    EXPECT_EQ(controller_->lastAttempt(), std::nullopt);
    runTask(controller_->tick());
    EXPECT_EQ(controller_->lastAttempt(), std::nullopt);

    // The settings are stored: a new controller reads them back.
    BackupEnvironment again;
    again.sync = sync_;
    again.preferencesPath = fixture_.prefsPath();
    BackupController reread(again);
    runTask(reread.load());
    EXPECT_EQ(reread.settings(), controller_->settings());
}

TEST_F(BackupServers, PauseHoldsTheLiveRunResumeContinuesItAndSuspendCancelsIt)
{
    // More files than a run has started by the time it is suspended (it goes on with up to 16
    // beyond the last one it took in), so the suspension leaves some behind.
    constexpr int photos = 60;
    for (int i = 0; i < photos; ++i)
        put(QStringLiteral("p%1.jpg").arg(i), QByteArray(200'000, char('a' + i % 26)));
    runTask(controller_->update(settingsFor(*home_)));
    const BackupSettings before = controller_->settings();
    bool paused = false;
    bool resumed = false;
    bool suspended = false;
    int held = 0;
    std::optional<QCoro::Task<void>> pausing;
    QObject::connect(controller_.get(), &BackupController::changed, [&] {
        SyncRun* run = controller_->currentRun();
        if (!run || run->filesDone < 3)
            return;
        if (!paused) {
            // Paused at once, before the run can take in more files.
            paused = true;
            pausing.emplace(controller_->pause());
            QTimer::singleShot(0, [&] {
                runTask(std::move(*pausing));
                // The files under way (several go at once) may still finish; then nothing moves.
                QElapsedTimer wait;
                wait.start();
                waitUntil([&] { return wait.elapsed() > 400; });
                ASSERT_NE(controller_->currentRun(), nullptr);
                held = controller_->currentRun()->filesDone;
                waitUntil([&] { return wait.elapsed() > 1000; });
                ASSERT_NE(controller_->currentRun(), nullptr);
                EXPECT_EQ(controller_->currentRun()->filesDone, held);
                EXPECT_TRUE(controller_->settings().paused());
                runTask(controller_->resume());
                resumed = true;
            });
        } else if (resumed && !suspended && run->filesDone >= std::max(10, held + 2)) {
            suspended = true;
            controller_->suspend();
        }
    });
    runTask(controller_->backUpNow());
    EXPECT_TRUE(paused);
    EXPECT_TRUE(suspended);
    EXPECT_EQ(controller_->currentRun(), nullptr);
    // A cancelled run changes nothing stored but the pause that was lifted.
    EXPECT_EQ(controller_->settings().lastSuccess(), before.lastSuccess());
    EXPECT_EQ(controller_->settings().lastCopied(), before.lastCopied());
    EXPECT_FALSE(controller_->settings().paused());
    const int copied = int(treeOf(backupFolder_).size());
    EXPECT_GE(copied, 10);
    EXPECT_LT(copied, photos);
    EXPECT_EQ(partFilesIn(backupFolder_), QStringList());
}

} // namespace
