// "Copy folder" in the network storage screen's entry menu: offered for the folders of an SFTP
// server and not for its files nor for an SMB 2 server's folders; chosen, it copies the folder
// through the folder copy's own dialogs. Against sshd and an SMB 2 smbd started by the test.

#include "core/widgets/detached.h"
#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "data/nas/nas_service.h"
#include "data/sync/sync_test_support.h"
#include "features/sync/folder_copy_test_support.h"
#include "features/nas/nas_page.h"
#include "l10n/app_localizations.h"
#include "net/secret_store.h"
#include "testing/async.h"
#include "testing/nas_servers.h"
#include "testing/require.h"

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

// Finds the card by its accessible name and pops up the menu of its button. Null means either no
// card of that name or a card without a menu button, so callers assert on the result before
// reading it.
QMenu* openEntryMenu(NasPage& page, const QString& name)
{
    // The page coalesces its redraws, so the cards may lag behind the model; syncing here makes
    // the search see the current entries.
    page.syncNow();
    for (QWidget* card : page.entryCards()) {
        if (card->accessibleName() != name)
            continue;
        auto* button = card->findChild<QToolButton*>(QStringLiteral("nasEntryMenu"));
        if (!button)
            return nullptr;
        return testing::popUpMenu(button);
    }
    return nullptr;
}

} // namespace

// Runs one page against two live servers: first the SFTP account, where a file and a folder show
// different menus and the folder is really copied, then the SMB 2 account, whose folder menu holds
// rename alone.
TEST(NasPageServers, CopyFolderIsOfferedForSftpFoldersOnlyAndCopiesTheFolderToThisDevice)
{
    testing::SshTestServer ssh;
    QString error = ssh.start();
    TANDELO_REQUIRE(error.isEmpty(), "sshd as root: " << error.toStdString());
    testing::SmbTestServer smb(testing::SmbTestServer::Kind::smb2Guest);
    error = smb.start();
    TANDELO_REQUIRE(error.isEmpty(), "smbd as root: " << error.toStdString());

    // The random suffix keeps the name apart from anything already in the home folder, for example
    // "Trip 3fa91c".
    const QString trip = QStringLiteral("Trip ") + newId().left(6);
    // The second path lies in a subfolder, so the comparison at the end also proves that the copy
    // descends into folders.
    const QMap<QString, QByteArray> files{{QStringLiteral("day 1.txt"), "sun"}, {QStringLiteral("raw/img.dng"), "raw bytes"}};
    for (auto [path, bytes] : files.asKeyValueRange())
        testing::writeFile(ssh.home() + u'/' + trip + u'/' + path, bytes);
    const QString note = QStringLiteral("note ") + newId().left(6) + QStringLiteral(".txt");
    testing::writeFile(ssh.home() + u'/' + note, "hello");
    // The test process wrote these files; they are handed to the login user so that the SFTP
    // session works on files of its own.
    EXPECT_EQ(testing::runTool(QStringLiteral("chown"), {QStringLiteral("-R"), testing::NasTestUser::name(),
                                                         ssh.home() + u'/' + trip, ssh.home() + u'/' + note}),
              QString());
    QDir().mkpath(smb.sharePath() + QStringLiteral("/Old photos"));

    QTemporaryDir scratch;
    testing::ScreenHarness screen(QStringLiteral("en"), 900, 900);
    NasService::Options o;
    o.temporaryFolder = scratch.filePath(QStringLiteral("private"));
    // The SMB 2 account below is saved with port 445, while the test server listens on a port of
    // its own, which reaches the service through this option.
    o.smbPort = quint16(smb.port());
    auto nas = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), o);
    const NasAccount sftp(newId(), QStringLiteral("Home box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"), ssh.port(),
                          testing::NasTestUser::name(), {}, {}, ssh.fingerprint());
    const NasAccount old(newId(), QStringLiteral("Old box"), NasProtocol::smb2, QStringLiteral("127.0.0.1"), 445,
                         testing::NasTestUser::name(), smb.share());
    // The SFTP account is saved first because the page later has to open on it without being told
    // to.
    runTask(nas->save(sftp, testing::NasTestUser::password()));
    runTask(nas->save(old, testing::NasTestUser::password()));

    NasPageModel::Options options;
    options.service = [nas] { return nas; };
    auto* layout = new QVBoxLayout(screen.window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The page gets no question handlers, so the steps below keep to actions that ask nothing
    // through the model: listing, selecting, and the folder copy with its own dialogs.
    auto* page = new NasPage(screen.ctx(), options, {});
    layout->addWidget(page);
    SyncEnvironment environment;
    environment.nas = nas;
    // Short delays keep a retried step well within the waiting times of the test.
    environment.retryDelays = {std::chrono::milliseconds(50), std::chrono::milliseconds(100)};
    environment.privateFolders = [folder = o.temporaryFolder] { return QStringList{folder}; };
    FolderCopyOptions copy;
    copy.service = std::make_shared<SyncService>(environment, scratch.filePath(QStringLiteral("prefs.json")));
    const QString here = scratch.filePath(QStringLiteral("here"));
    QDir().mkpath(here);
    // Answers the folder choice with `here`, so no platform dialog opens.
    copy.pickFolder = testing::choosingFolders({here});
    page->setFolderCopy(copy);
    screen.showActive();
    const AppLocalizations& t = screen.ctx().texts();
    // Waits for both stages of the first load: `loading` ends once the accounts are read, `busy`
    // once the folder of the selected one is listed.
    ASSERT_TRUE(waitUntil([&] { return page->model().account() && !page->model().busy() && !page->model().loading(); },
                          std::chrono::seconds(20)));
    // Nothing was selected before, so the model took the first account of the list; the menu
    // checks below rely on that being the SFTP one.
    ASSERT_EQ(page->model().account()->id(), sftp.id());

    QMenu* menu = openEntryMenu(*page, note);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(testing::menuTexts(menu).contains(t.folderCopy())) << testing::menuTexts(menu).join(u',').toStdString();
    testing::closeMenu(menu);

    menu = openEntryMenu(*page, trip);
    ASSERT_NE(menu, nullptr);
    // Compares the whole list, so an extra action or another order fails too.
    EXPECT_EQ(testing::menuTexts(menu), (QStringList{t.folderCopy(), t.nasRename()}));
    testing::chooseInMenu(menu, t.folderCopy());

    // The flow's own destination list: this device only (the server itself and the SMB 2 one left out).
    testing::copyToThisDeviceOnly(screen.ctx(), trip, 2);
    // The copied folder itself appears in the destination: "day 1.txt" is expected as "Trip
    // 3fa91c/day 1.txt", not directly under `here`.
    QMap<QString, QByteArray> expected;
    for (auto [path, bytes] : files.asKeyValueRange())
        expected.insert(trip + u'/' + path, bytes);
    EXPECT_EQ(testing::treeOf(here), expected);
    // The screen itself was left as it was.
    EXPECT_FALSE(page->model().busy());
    // An operation run by the model would have left its completion text here; none shows that the
    // copy went past the model.
    EXPECT_FALSE(page->model().info().has_value());

    runDetached(page->model().select(old));
    // Selecting clears the old entries before the new listing starts, so a non-empty list together
    // with the new id can only come from the SMB 2 server.
    ASSERT_TRUE(waitUntil([&] {
        return page->model().account() && page->model().account()->id() == old.id() && !page->model().busy()
            && !page->model().items().isEmpty();
    }, std::chrono::seconds(20)))
        << page->model().error().value_or(QString()).toStdString();
    menu = openEntryMenu(*page, QStringLiteral("Old photos"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(testing::menuTexts(menu), QStringList{t.nasRename()});
    testing::closeMenu(menu);
}

} // namespace tandelo
