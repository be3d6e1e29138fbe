// Grabs of the settings screen (advanced section open), the language sheet and the licence
// page, at a phone's and a desktop's width, in both themes and in English and Arabic, into the
// build folder.

#include "app/native_licenses.h"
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
#include <QScrollArea>
#include <QVBoxLayout>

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

TEST(SettingsScreenshotTest, SettingsLanguageSheetAndLicences)
{
    LicenseRegistry::reset();
    registerNativeLicenses();
    for (const char* language : {"en", "ar"}) {
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
            for (int width : {390, 1280}) {
                const QString suffix = QStringLiteral("%1-%2-%3")
                                           .arg(QString::fromLatin1(language), mode == ThemeMode::light ? "light" : "dark")
                                           .arg(width);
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
                auto* page = new SettingsPage(h.ctx());
                backdrop->setChild(page);
                page->setAdvancedOpen(true);
                h.window->show();
                QCoreApplication::processEvents();
                waitUntil([&] {
                    auto* row = page->part<SettingsRow>(QStringLiteral("network"));
                    return row && row->subtitleLabel() && !row->subtitleLabel()->text().isEmpty();
                }, std::chrono::seconds(3));
                // As tall as the content, so that one image shows all of it.
                h.window->resize(width, 6000);
                QCoreApplication::processEvents();
                QWidget* body = page->frame()->widget();
                int bottom = 0;
                for (QWidget* w : page->findChildren<SoftCard*>())
                    if (w->isVisible())
                        bottom = std::max(bottom, w->mapTo(body, QPoint(0, w->height())).y());
                h.window->resize(width, std::max(640, bottom + 60));
                QCoreApplication::processEvents();
                QTest::qWait(20);
                save(h.window.get(), QStringLiteral("settings-") + suffix);

                // The language sheet and the licences over a window of a phone's or desktop's height.
                h.window->resize(width, width < 600 ? 844 : 900);
                QCoreApplication::processEvents();
                page->part<QPushButton>(QStringLiteral("language"))->click();
                ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() != nullptr; }));
                QTest::qWait(20);
                save(h.window.get(), QStringLiteral("settings-language-") + suffix);
                h.ctx().navigator().back();
                ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() == nullptr; }));
                // The name and the clear-history dialogs.
                page->part<SettingsRow>(QStringLiteral("deviceName"))->click();
                ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() != nullptr; }));
                QTest::qWait(20);
                save(h.window.get(), QStringLiteral("settings-name-") + suffix);
                h.ctx().navigator().clear();
                page->part<SettingsRow>(QStringLiteral("clearHistory"))->click();
                ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() != nullptr; }));
                QTest::qWait(20);
                save(h.window.get(), QStringLiteral("settings-clear-") + suffix);
                h.ctx().navigator().clear();
                // The licence texts are long to lay out: the page once per theme, each in one language.
                if ((mode == ThemeMode::light) == (QString::fromLatin1(language) == QLatin1String("en"))) {
                    page->part<SettingsRow>(QStringLiteral("licenses"))->click();
                    ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().top() != nullptr; }));
                    QTest::qWait(20);
                    save(h.window.get(), QStringLiteral("settings-licenses-") + suffix);
                    h.ctx().navigator().clear();
                }
            }
        }
    }
    LicenseRegistry::reset();
}

} // namespace
} // namespace tandelo
