// Grabs of the settings screen (advanced section open), the language sheet and the licence
// page, at a phone's and a desktop's width, in both themes and in English and Arabic, into the
// build folder.

#include "app/native_licenses.h"
#include "data/backup/backup_controller.h"
#include "data/cloud/cloud_service.h"
#include "data/nas/nas_service.h"
#include "data/preferences.h"
#include "data/sync/sync_test_support.h"
#include "features/settings/backup_page.h"
#include "net/secret_store.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "features/settings/settings_page.h"
#include "features/settings/settings_parts.h"
#include "features/transfer/transfer_test_support.h"
#include "core/widgets/text_label.h"
#include "testing/async.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::waitUntil;

QString shotPath(const QString& name)
{
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

void save(QWidget* window, const QString& name)
{
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(shotPath(name)));
}

// Opens what `opener` opens over the page, grabs the window and closes it again.
void grabOver(testing::ScreenHarness& h, QAbstractButton* opener, const QString& name)
{
    ASSERT_NE(opener, nullptr) << name.toStdString();
    opener->click();
    ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() != nullptr; }));
    QTest::qWait(20);
    save(h.window.get(), name);
    h.ctx().navigator().clear();
}

// Every look the grabs are taken in: English and Arabic, light and dark, a phone's and a
// desktop's width, with the file name's suffix.
struct Look {
    const char* language;
    ThemeMode mode;
    int width;
    QString suffix;
};
QList<Look> looks()
{
    QList<Look> out;
    for (const char* language : {"en", "ar"})
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark})
            for (int width : {390, 1280})
                out.append({language, mode, width,
                            QStringLiteral("%1-%2-%3")
                                .arg(QString::fromLatin1(language), mode == ThemeMode::light ? "light" : "dark")
                                .arg(width)});
    return out;
}

// Makes the window as tall as the page's cards reach below `top`, so that one image shows all
// of it.
void fitToContent(testing::ScreenHarness& h, QWidget* page, QWidget* top, int width)
{
    h.window->resize(width, 6000);
    QCoreApplication::processEvents();
    int bottom = 0;
    for (QWidget* w : page->findChildren<SoftCard*>())
        if (w->isVisible())
            bottom = std::max(bottom, w->mapTo(top, QPoint(0, w->height())).y());
    h.window->resize(width, std::max(640, bottom + 60));
    QCoreApplication::processEvents();
    QTest::qWait(20);
}

QCoro::Task<bool> holdWhile(std::shared_ptr<bool> held)
{
    while (*held) {
        QTimer t;
        t.setSingleShot(true);
        t.start(10);
        co_await qCoro(t).waitForTimeout();
    }
    co_return true;
}

// The backup screen set up (a server and a drive to choose from, a folder, a night window, a
// last run) and with nothing to back up to yet.
TEST(SettingsScreenshotTest, BackupPage)
{
    for (const Look& look : looks()) {
        const char* language = look.language;
        const ThemeMode mode = look.mode;
        const int width = look.width;
        const QString& suffix = look.suffix;
        SCOPED_TRACE(suffix.toStdString());
        for (bool accounts : {true, false}) {
            testing::SyncFixture fixture;
            auto nas = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>());
            auto store = std::make_shared<InMemorySecretStore>();
            if (accounts) {
                store->setValue(CloudService::accountsKey(),
                                fromStd(Json::array({CloudAccount(QStringLiteral("g1"), CloudProvider::google,
                                                                  QStringLiteral("Family Drive"))
                                                         .toJson()})
                                            .dump()));
                testing::runTask(
                    nas->save(NasAccount(QStringLiteral("n1"), QStringLiteral("Attic box"), NasProtocol::sftp,
                                         QStringLiteral("127.0.0.1"), 1, QStringLiteral("sam"), {}, {},
                                         QStringLiteral("SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU")),
                              QStringLiteral("secret")));
            }
            CloudPlatform platform;
            platform.store = store;
            SyncEnvironment environment;
            environment.nas = nas;
            environment.cloud = std::make_shared<CloudService>(CloudSettings{}, platform);
            BackupEnvironment b;
            b.sync = std::make_shared<SyncService>(environment, fixture.prefsPath());
            b.preferencesPath = fixture.prefsPath();
            // The charging check holds a run started for the grab of a live run.
            auto held = std::make_shared<bool>(true);
            b.charging = [held]() -> QCoro::Task<bool> { return holdWhile(held); };
            BackupController backup(b);
            // As a run that could not reach the server left them.
            if (accounts) {
                const BackupSettings stored =
                    BackupSettings().copyWith({.enabled = true,
                                               .videos = false,
                                               .targetKind = SyncKind::nas,
                                               .accountId = QStringLiteral("n1"),
                                               .sourceFolder = QStringLiteral("/home/sam/Pictures"),
                                               .everyHours = 6,
                                               .startMinute = 22 * 60,
                                               .endMinute = 6 * 60,
                                               .lastSuccess = QDateTime(QDate(2026, 12, 28), QTime(22, 15)),
                                               .lastCopied = 42,
                                               .lastError = QStringLiteral("unreachable")});
                Json json = stored.toJson();
                json["chargingOnly"] = true;
                testing::runTask(
                    Preferences::open(fixture.prefsPath())->setString(BackupSettings::storageKey, fromStd(json.dump())));
            }
            testing::ScreenHarness h(testing::DeviceSetup().options(), QString::fromLatin1(language), width, 900);
            h.ctx().setThemeMode(mode);
            h.controller->setAnimations(false);
            auto* layout = new QVBoxLayout(h.window.get());
            layout->setContentsMargins(0, 0, 0, 0);
            auto* page = new BackupPage(h.ctx(), backup);
            layout->addWidget(page);
            h.window->show();
            ASSERT_TRUE(waitUntil([&] { return page->destinationsLoaded(); }));
            fitToContent(h, page, page, width);
            save(h.window.get(), (accounts ? QStringLiteral("backup-") : QStringLiteral("backup-empty-")) + suffix);
            if (!accounts)
                continue;
            h.window->resize(width, width < 600 ? 844 : 900);
            QCoreApplication::processEvents();
            grabOver(h, page->part<QPushButton>(QStringLiteral("startChip")), QStringLiteral("backup-time-") + suffix);
            // A live run, held at its start; cancelled, it ends on the closed port at once.
            page->part<QPushButton>(QStringLiteral("runNow"))->click();
            ASSERT_TRUE(waitUntil([&] { return page->part(QStringLiteral("progress")) != nullptr; }));
            fitToContent(h, page, page, width);
            save(h.window.get(), QStringLiteral("backup-running-") + suffix);
            backup.suspend();
            *held = false;
            ASSERT_TRUE(waitUntil([&] { return backup.currentRun() == nullptr; }));
        }
    }
}

TEST(SettingsScreenshotTest, SettingsLanguageSheetAndLicences)
{
    LicenseRegistry::reset();
    registerNativeLicenses();
    for (const Look& look : looks()) {
        const char* language = look.language;
        const ThemeMode mode = look.mode;
        const int width = look.width;
        const QString& suffix = look.suffix;
        SCOPED_TRACE(suffix.toStdString());
        testing::DeviceSetup setup;
        setup.discovery->current = DiscoveryState(DiscoveryPhase::running);
        AppControllerOptions o = setup.options();
        o.applyPolicy = [](ApprovalPolicy) {};
        o.clearHistory = []() -> QCoro::Task<void> { co_return; };
        o.downloadsDirectory = QStringLiteral("/home/sam/Downloads");
        o.saveDirectory = QStringLiteral("/home/sam/Documents/Received from phones and laptops");
        o.initial = o.initial.withApprovalPolicy(ApprovalPolicy::rejectAll);
        testing::ScreenHarness h(std::move(o), QString::fromLatin1(language), width, 900);
        h.ctx().setThemeMode(mode);
        h.controller->setAnimations(false);
        auto* layout = new QVBoxLayout(h.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* backdrop = new Backdrop(h.ctx());
        layout->addWidget(backdrop);
        SettingsPageOptions options;
        options.backupPage = [](ScreenContext&) -> QWidget* { return new QWidget; };
        auto* page = new SettingsPage(h.ctx(), options);
        backdrop->setChild(page);
        page->setAdvancedOpen(true);
        h.window->show();
        QCoreApplication::processEvents();
        waitUntil(
            [&] {
                auto* row = page->part<SettingsRow>(QStringLiteral("network"));
                return row && row->subtitleLabel() && !row->subtitleLabel()->text().isEmpty();
            },
            std::chrono::seconds(3));
        fitToContent(h, page, page->frame()->widget(), width);
        save(h.window.get(), QStringLiteral("settings-") + suffix);

        // The language sheet and the licences over a window of a phone's or desktop's height.
        h.window->resize(width, width < 600 ? 844 : 900);
        QCoreApplication::processEvents();
        grabOver(h, page->part<QPushButton>(QStringLiteral("language")), QStringLiteral("settings-language-") + suffix);
        // The name and the clear-history dialogs.
        grabOver(h, page->part<SettingsRow>(QStringLiteral("deviceName")), QStringLiteral("settings-name-") + suffix);
        grabOver(h, page->part<SettingsRow>(QStringLiteral("clearHistory")),
                 QStringLiteral("settings-clear-") + suffix);
        // The licence texts are long to lay out: the page once per theme, each in one language.
        if ((mode == ThemeMode::light) == (QString::fromLatin1(language) == QLatin1String("en"))) {
            grabOver(h, page->part<SettingsRow>(QStringLiteral("licenses")),
                     QStringLiteral("settings-licenses-") + suffix);
        }
    }
    LicenseRegistry::reset();
}

} // namespace
} // namespace tandelo
