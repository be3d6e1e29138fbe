// "Copy folder" in the cloud drives screen's item menu: offered for folders, not for files;
// chosen, it copies the drive folder through the folder copy's own dialogs. Against the cloud
// drives' stand-in.

#include "features/clouds/clouds_page.h"

#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "data/cloud/cloud_test_support.h"
#include "data/nas/nas_service.h"
#include "data/sync/sync_test_support.h"
#include "features/sync/folder_copy_test_support.h"
#include "l10n/app_localizations.h"
#include "net/secret_store.h"
#include "testing/async.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::runTask;
using testing::waitUntil;

// Takes the first row whose accessible name starts with the given text, so a longer name with the
// same start would match too, and pops up the menu of the tool button found in it. Null means no
// row matched; callers assert on that before they use the menu.
QMenu* openItemMenu(CloudsPage& page, const QString& name)
{
    for (QAbstractButton* row : page.itemRows()) {
        if (!row->accessibleName().startsWith(name))
            continue;
        return testing::popUpMenu(row->findChild<QToolButton*>());
    }
    return nullptr;
}

} // namespace

TEST(CloudsPageTest, CopyFolderIsOfferedForFoldersAndCopiesTheDriveFolderToThisDevice)
{
    testing::CloudHarness cloud;
    const CloudAccount account = cloud.connect(CloudProvider::google);
    // Made through the service rather than seeded, because the next seed needs the folder's id as
    // its parent.
    const CloudItem trip = runTask(cloud.service->createFolder(account, QStringLiteral("Trip"), std::nullopt));
    cloud.standin.seed({{"provider", "google"}, {"parent", trip.id().toStdString()}, {"files", {"day 1.txt"}},
                        {"content", "sun and sea"}});
    // Without a parent the file lands at the top of the drive, beside Trip. These two entries are
    // the two items the wait further down counts.
    cloud.standin.seed({{"provider", "google"}, {"files", {"notes.txt"}}, {"content", "hello"}});

    // Declared before the screen, so the window and the page in it are destroyed before the folder
    // they work in is removed.
    QTemporaryDir scratch;
    testing::ScreenHarness screen(QStringLiteral("en"), 900, 900);
    // The harness keeps ownership of the service. The empty deleter stops the last shared_ptr from
    // deleting it a second time.
    auto drives = std::shared_ptr<CloudService>(cloud.service.get(), [](CloudService*) {});
    SyncEnvironment environment;
    environment.cloud = drives;
    NasService::Options nasOptions;
    nasOptions.temporaryFolder = scratch.filePath(QStringLiteral("nas-private"));
    environment.nas = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), nasOptions);
    environment.retryDelays = {std::chrono::milliseconds(50), std::chrono::milliseconds(100)};
    environment.privateFolders = [folder = scratch.filePath(QStringLiteral("private"))] { return QStringList{folder}; };
    CloudsPageOptions options;
    options.service = drives;
    options.temporaryFolder = scratch.filePath(QStringLiteral("staging"));
    options.navigate = [](AppDestination) {};
    // The sync service works on the same drives as the page, so the folder picked in the menu
    // exists for the copy as well.
    options.folderCopy.service = std::make_shared<SyncService>(environment, scratch.filePath(QStringLiteral("prefs.json")));
    const QString here = scratch.filePath(QStringLiteral("here"));
    QDir().mkpath(here);
    options.folderCopy.pickFolder = testing::choosingFolders({here});
    auto* page = new CloudsPage(screen.ctx(), options, screen.window.get());
    auto* layout = new QVBoxLayout(screen.window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    screen.showActive();
    const AppLocalizations& t = screen.ctx().texts();
    ASSERT_TRUE(waitUntil([&] { return !page->loading() && !page->busy() && page->items().size() == 2; },
                          std::chrono::seconds(20)));

    QMenu* menu = openItemMenu(*page, QStringLiteral("notes.txt"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(testing::menuTexts(menu).contains(t.folderCopy()));
    testing::closeMenu(menu);

    menu = openItemMenu(*page, QStringLiteral("Trip"));
    ASSERT_NE(menu, nullptr);
    // Compares the whole list, so an additional entry or a changed order fails here too.
    EXPECT_EQ(testing::menuTexts(menu), (QStringList{t.cloudRename(), t.folderCopy()}));
    testing::chooseInMenu(menu, t.folderCopy());

    // The flow's own destination list: this device only (the drive itself left out).
    testing::copyToThisDeviceOnly(screen.ctx(), QStringLiteral("Trip"), 1);
    // The copy keeps the folder's own name below the chosen one: the file arrives as "Trip/day
    // 1.txt", not as "day 1.txt".
    EXPECT_EQ(testing::treeOf(here), (QMap<QString, QByteArray>{{QStringLiteral("Trip/day 1.txt"), "sun and sea"}}));
    // The folder copy reports through its own dialogs, so the page ends up neither busy nor with
    // an error.
    EXPECT_FALSE(page->busy());
    EXPECT_FALSE(page->errorText().has_value());
}

} // namespace tandelo
