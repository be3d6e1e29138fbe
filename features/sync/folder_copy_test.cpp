// The folder copy as a person goes through it: the destination list, the name, the progress
// dialog with its cancel and close, and the closing message; against local folders, the cloud
// drives' stand-in and an SFTP server started by the test. Grabs of the dialogs at two widths in
// both themes and right to left.

#include "features/sync/folder_copy.h"
#include "features/sync/folder_copy_test_support.h"

#include "core/widgets/detached.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "core/widgets/widgets_test_support.h"
#include "data/cloud/cloud_test_support.h"
#include "data/nas/nas_service.h"
#include "data/sync/sync_test_support.h"
#include "l10n/app_localizations.h"
#include "net/secret_store.h"
#include "testing/async.h"
#include "testing/nas_servers.h"
#include "testing/require.h"

#include <QCoroTimer>
#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::CloudHarness;
using testing::runTask;
using testing::treeOf;
using testing::waitUntil;

// Gives the path of a grab and makes the screenshots folder under the build directory first, as
// saving an image does not create missing folders. The name comes without its ending:
// "folder-copy-to-390-dark" becomes screenshots/folder-copy-to-390-dark.png, and a later run
// writes over the same file.
QString shotPath(const QString& name)
{
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

// A secret store that cannot be read (a locked keyring).
class BrokenSecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override
    {
        throw std::runtime_error("The keyring is locked.");
        // Never reached, but the co_return makes this function a coroutine. The exception is
        // therefore kept in the task and rethrown where the task is awaited; without this line it
        // would leave the call itself.
        co_return std::nullopt;
    }
    QCoro::Task<void> write(QString, QString) override { co_return; }
    QCoro::Task<void> remove(QString) override { co_return; }
};

// Bytes that can be computed again for any size and seed. The step of 31 alone would repeat every
// 256 bytes; adding i / 977 shifts the pattern by one for each further 977 bytes, so stretches
// written in the wrong place show up. With seed 3, byte 0 is 3, byte 1 is 34 and byte 977 is 83,
// where it would be 82 without the shift.
QByteArray patterned(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 31 + seed + i / 977);
    return bytes;
}

// Runs the flow to its end and only then sets the flag the test polls; if the flow throws, the
// flag stays false. The options and the flag are taken by value so that the coroutine's frame
// keeps them alive after start() has returned. The screen is only handed on and not touched
// afterwards, since a test may delete it while the flow is suspended.
QCoro::Task<void> flowThenMark(ScreenContext& context, QWidget* screen, FolderCopyOptions options,
                               std::shared_ptr<bool> finished)
{
    co_await copyFolderFlow(context, screen, std::move(options));
    *finished = true;
}

// A window with a screen in it and a sync engine over the stand-in's drives and a NAS service of
// its own; the flow runs in the window as the user sees it.
struct FlowScene {
    // Only the NAS service's secret store can be exchanged, which lets a test give it one that
    // fails. The rest is built in the order of use: the NAS service, the environment that refers
    // to it, the sync service, then a page inside the harness window as the screen that starts the
    // copy.
    explicit FlowScene(std::unique_ptr<SecretStore> nasStore = std::make_unique<InMemorySecretStore>())
        : screen(QStringLiteral("en"), 900, 800)
    {
        NasService::Options o;
        o.temporaryFolder = scratch.filePath(QStringLiteral("nas-private"));
        nas = std::make_shared<NasService>(std::move(nasStore), o);
        SyncEnvironment environment;
        environment.nas = nas;
        // The harness keeps ownership of the cloud service, so this shared pointer has a deleter
        // that does nothing. With the usual deleter the service would be destroyed twice. It stays
        // valid because `cloud` is declared before `service` and so outlives it.
        environment.cloud = std::shared_ptr<CloudService>(cloud.service.get(), [](CloudService*) {});
        // Two short waits, so that a retried transfer does not use up the time limits of the
        // tests.
        environment.retryDelays = {std::chrono::milliseconds(50), std::chrono::milliseconds(100)};
        // The folder is captured as a value of its own, because the function is kept in the
        // environment and is called after this constructor has returned.
        environment.privateFolders = [folder = scratch.filePath(QStringLiteral("private"))] { return QStringList{folder}; };
        service = std::make_shared<SyncService>(environment, scratch.filePath(QStringLiteral("prefs/preferences.json")));
        page = new QWidget(screen.window.get());
        page->resize(900, 800);
        screen.showActive();
    }

    // Starts the flow without waiting for it and returns its flag; the test then plays the person
    // while the flow waits at each dialog. The options are a copy with this scene's service put
    // in, so a test can start the same options again. The copies still share the state behind
    // pickFolder: with choosingFolders, each run takes the next answer from one common list.
    std::shared_ptr<bool> start(FolderCopyOptions options)
    {
        options.service = service;
        auto finished = std::make_shared<bool>(false);
        runDetached(flowThenMark(screen.ctx(), page, std::move(options), finished));
        return finished;
    }
    const AppLocalizations& t() { return screen.ctx().texts(); }
    // Null when no dialog is open, which is how a test sees that the last one has gone.
    OverlayRoute* top() { return screen.ctx().navigator().top(); }
    QStringList rowTexts() { return testing::choiceTexts(screen.ctx()); }
    void choose(const QString& title) { testing::chooseRow(screen.ctx(), title); }
    QLineEdit* nameField() { return testing::nameField(screen.ctx()); }
    void answerName(const QString& name) { testing::answerName(screen.ctx(), name); }
    // Waits for the progress dialog, since it appears only after the flow has resumed from the
    // name dialog. The search assigns its result inside the condition, so a wait that runs out
    // gives null and the caller has to check for it.
    FolderCopyProgress* progress()
    {
        FolderCopyProgress* shown = nullptr;
        waitUntil([&] { return top() && (shown = top()->findChild<FolderCopyProgress*>()) != nullptr; });
        return shown;
    }
    bool says(const QString& text, std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        return testing::snackSays(screen.ctx(), text, limit);
    }
    // A google folder of the stand-in with files of these names and bytes.
    CloudItem driveFolder(const CloudAccount& account, const QString& name, const QMap<QString, QByteArray>& files)
    {
        const CloudItem folder = runTask(cloud.service->createFolder(account, name, std::nullopt));
        for (auto [file, bytes] : files.asKeyValueRange())
            cloud.standin.seed({{"provider", "google"}, {"parent", folder.id().toStdString()},
                                {"files", {file.toStdString()}}, {"content", bytes.toStdString()}});
        return folder;
    }
    // Every file under a drive folder, relative path -> bytes.
    QMap<QString, QByteArray> driveTree(const CloudAccount& account, std::optional<QString> id, const QString& prefix = {})
    {
        // Walks the drive depth first; no id means the top. The prefix grows by one folder at each
        // level, so c.mov is listed with the prefix "Photos/2026/summer/" and stored under that
        // full path. Only files make entries: an empty folder leaves none, and two files with the
        // same path would end as one.
        QMap<QString, QByteArray> tree;
        for (const CloudItem& item : runTask(cloud.service->list(account, id))) {
            if (item.isFolder()) {
                tree.insert(driveTree(account, item.id(), prefix + item.name() + u'/'));
                continue;
            }
            CloudOperation op;
            const QString local = runTask(cloud.service->download(account, item, op));
            tree.insert(prefix + item.name(), testing::readFile(local));
            // The download leaves a file on this device; it is removed once its bytes are in the
            // map.
            QFile::remove(local);
        }
        return tree;
    }

    // The order of the members matters, as they are destroyed from last to first: the sync service
    // goes before the NAS service, the window and the cloud harness it works with, and the scratch
    // folder that holds their files goes last.
    QTemporaryDir scratch;
    CloudHarness cloud;
    testing::ScreenHarness screen;
    std::shared_ptr<NasService> nas;
    std::shared_ptr<SyncService> service;
    QWidget* page;
};

} // namespace

// Three tables, checked without opening a dialog: the choices offered for each kind of source, the
// name proposed for a path, and the message for a finished run. Each row of the first is compared
// as "title | subtitle" and by the endpoint it stands for, both in order: this device, the drives,
// the servers.
TEST(FolderCopyTexts, DestinationsNamesAndClosingMessages)
{
    testing::ScreenHarness h;
    const AppLocalizations& t = h.ctx().texts();
    const NasAccount box(QStringLiteral("n1"), QStringLiteral("Home box"), NasProtocol::sftp, QStringLiteral("10.0.0.2"),
                         22, QStringLiteral("ann"), {}, QStringLiteral("/srv/files"));
    // Passed in for every source below and expected in none of the lists.
    const NasAccount old(QStringLiteral("n2"), QStringLiteral("Old"), NasProtocol::smb2, QStringLiteral("10.0.0.3"), 445,
                         QStringLiteral("ann"), QStringLiteral("share"), QStringLiteral("/top"));
    const NasAccount dav(QStringLiteral("n3"), QStringLiteral("10.0.0.4"), NasProtocol::webdav, QStringLiteral("10.0.0.4"),
                         443, QStringLiteral("ann"), {}, QStringLiteral("/ignored"));
    const CloudAccount drive(QStringLiteral("c1"), CloudProvider::google, QStringLiteral("ann@example.org"));
    const CloudAccount box2(QStringLiteral("c2"), CloudProvider::dropbox, QStringLiteral("Ann D."));
    const QString device = t.syncLocal() + QStringLiteral(" | ") + t.folderCopyDevice();
    const struct {
        SyncEndpoint source;
        QStringList shown;
        QList<SyncEndpoint> values;
    } cases[] = {
        // A server's folder: this device first, never the server itself nor an SMB 2 server.
        {SyncEndpoint(SyncKind::nas, QStringLiteral("/srv/files/Trip"), box.id()),
         {device, QStringLiteral("Google Drive | ann@example.org"), QStringLiteral("Dropbox | Ann D."),
          t.syncNas() + QStringLiteral(" | 10.0.0.4")},
         {SyncEndpoint(SyncKind::local, {}), SyncEndpoint(SyncKind::cloud, {}, drive.id()),
          SyncEndpoint(SyncKind::cloud, {}, box2.id()), SyncEndpoint(SyncKind::nas, {}, dav.id())}},
        // A drive's folder: the other drive, the servers at their start folders (WebDAV at its top).
        {SyncEndpoint(SyncKind::cloud, QStringLiteral("folder-id"), drive.id()),
         {device, QStringLiteral("Dropbox | Ann D."), t.syncNas() + QStringLiteral(" | Home box (10.0.0.2)"),
          t.syncNas() + QStringLiteral(" | 10.0.0.4")},
         {SyncEndpoint(SyncKind::local, {}), SyncEndpoint(SyncKind::cloud, {}, box2.id()),
          SyncEndpoint(SyncKind::nas, QStringLiteral("/srv/files"), box.id()), SyncEndpoint(SyncKind::nas, {}, dav.id())}},
        // A local folder: no folder on this device.
        {SyncEndpoint(SyncKind::local, QStringLiteral("/home/ann/Photos")),
         {QStringLiteral("Google Drive | ann@example.org"), QStringLiteral("Dropbox | Ann D."),
          t.syncNas() + QStringLiteral(" | Home box (10.0.0.2)"), t.syncNas() + QStringLiteral(" | 10.0.0.4")},
         {SyncEndpoint(SyncKind::cloud, {}, drive.id()), SyncEndpoint(SyncKind::cloud, {}, box2.id()),
          SyncEndpoint(SyncKind::nas, QStringLiteral("/srv/files"), box.id()), SyncEndpoint(SyncKind::nas, {}, dav.id())}},
    };
    // The trace names the source in a failure, as the rows share the same two checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.jsonText().toStdString());
        const auto choices = folderCopyDestinations(t, c.source, {box, old, dav}, {drive, box2});
        QStringList shown;
        QList<SyncEndpoint> values;
        for (const auto& choice : choices) {
            shown << choice.title + QStringLiteral(" | ") + choice.subtitle.value_or(QString());
            values << choice.value;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(values, c.values);
    }
    // With no accounts a local source has nowhere to go: this device is left out for it too, so
    // the list is empty.
    EXPECT_EQ(folderCopyDestinations(t, SyncEndpoint(SyncKind::local, QStringLiteral("/a")), {}, {}).size(), 0);

    const struct {
        const char* path;
        const char* name;
    } names[] = {
        {"/home/ann/Photos", "Photos"},  {"/home/ann/Photos//", "Photos"}, {"C:\\Users\\ann\\Pics\\", "Pics"},
        {"/", "Folder"},                 {"", "Folder"},                    {"/home/ann/Été 2026", "Été 2026"},
    };
    // The last part of the path is the name, with slashes at the end skipped and backslashes
    // counted as separators. Where no part is left, as for "/" or an empty path, the name is
    // "Folder". The table is read as UTF-8 because one name has accents.
    for (const auto& n : names)
        EXPECT_EQ(folderCopyProposedName(QString::fromUtf8(n.path)), QString::fromUtf8(n.name)) << n.path;

    // One time serves all the entries; no expected text contains it. In the last entry 4 files
    // were copied and 2 failed: the message gives the 2 with the reason and leaves the 4 out,
    // while a failure without a count of files gives its reason alone.
    const QDateTime at = QDateTime::currentDateTime();
    const struct {
        SyncHistoryEntry entry;
        QString text;
    } messages[] = {
        {SyncHistoryEntry(QStringLiteral("copy-1"), at, QStringLiteral("completed"), 12, 0, {}),
         QStringLiteral("Folder copied \u00b7 12 copied")},
        {SyncHistoryEntry(QStringLiteral("copy-1"), at, QStringLiteral("cancelled"), 3, 0, {}), t.syncCancelled()},
        {SyncHistoryEntry(QStringLiteral("copy-1"), at, QStringLiteral("failed"), 0, 0, QStringLiteral("nameTaken")),
         QStringLiteral("That name is already in use.")},
        {SyncHistoryEntry(QStringLiteral("copy-1"), at, QStringLiteral("failed"), 4, 0, QStringLiteral("file"), 2),
         QStringLiteral("Files not copied: 2 \u00b7 A file could not be read or written.")},
    };
    for (const auto& m : messages)
        EXPECT_EQ(folderCopyMessage(t, m.entry), m.text);
}

// A local folder named Photos copied to a drive: the name proposed is Photos, the new folder is
// made at the drive's top and every file lands under its own path.
TEST(FolderCopyFlow, ALocalFolderGoesIntoANewFolderAtTheTopOfADrive)
{
    FlowScene s;
    const CloudAccount account = s.cloud.connect(CloudProvider::google);
    const QString photos = s.scratch.filePath(QStringLiteral("Photos"));
    // One file at the top, one a level down and one two levels down, so that the folders between
    // have to be made as well. The middle one holds bytes that are not text.
    QMap<QString, QByteArray> files{{QStringLiteral("a.jpg"), "alpha"},
                                    {QStringLiteral("2026/b.jpg"), patterned(200'000, 3)},
                                    {QStringLiteral("2026/summer/c.mov"), "gamma"}};
    for (auto [path, bytes] : files.asKeyValueRange())
        testing::writeFile(photos + u'/' + path, bytes);
    FolderCopyOptions o;
    // No source is set, so the single answer of the chooser is the folder to copy. This device is
    // then missing from the list, and the connected drive is its only row.
    o.pickFolder = testing::choosingFolders({photos});
    auto finished = s.start(o);
    EXPECT_EQ(s.rowTexts(), QStringList{QStringLiteral("Google Drive | ") + account.label()});
    s.choose(QStringLiteral("Google Drive"));
    QLineEdit* name = s.nameField();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Photos"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(s.says(QStringLiteral("Folder copied \u00b7 3 copied")));
    // The closing message can show before the coroutine has returned, so the end of the flow is
    // waited for separately.
    EXPECT_TRUE(waitUntil([&] { return *finished; }));
    EXPECT_EQ(s.screen.ctx().navigator().depth(), 0);
    QMap<QString, QByteArray> expected;
    for (auto [path, bytes] : files.asKeyValueRange())
        expected.insert(QStringLiteral("Photos/") + path, bytes);
    // The drive is read from its top, so a file put beside the new folder would fail the
    // comparison too.
    EXPECT_EQ(s.driveTree(account, std::nullopt), expected);
    // A copy leaves no trace in the sync history.
    EXPECT_EQ(runTask(s.service->repository().history()).size(), 0);
}

// Accounts that cannot be read leave only this device; closing the list, or a name of spaces,
// ends the flow with nothing made.
TEST(FolderCopyFlow, UnreadableAccountsLeaveOnlyThisDeviceAndABlankNameCopiesNothing)
{
    FlowScene s(std::make_unique<BrokenSecretStore>());
    s.cloud.connect(CloudProvider::google);
    const QString target = s.scratch.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    auto asked = std::make_shared<int>(0);
    FolderCopyOptions o;
    // Both runs end before a copy begins, so no folder with this id is needed in the drive.
    o.source = SyncEndpoint(SyncKind::cloud, QStringLiteral("anything"), QStringLiteral("c1"));
    o.name = QStringLiteral("Trip");
    o.pickFolder = testing::choosingFolders({target}, asked);

    auto closed = s.start(o);
    EXPECT_EQ(s.rowTexts(), QStringList{s.t().syncLocal() + QStringLiteral(" | ") + s.t().folderCopyDevice()});
    QToolButton* close = s.top()->findChild<QToolButton*>();
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return *closed; }));
    // Closing the list has to end the flow before the folder chooser is asked. The answer is
    // therefore still unused when the same options start the second run, which takes it and brings
    // the count to 1.
    EXPECT_EQ(*asked, 0);

    auto blank = s.start(o);
    s.choose(s.t().syncLocal());
    QLineEdit* name = s.nameField();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Trip"));
    s.answerName(QStringLiteral("   "));
    EXPECT_TRUE(waitUntil([&] { return *blank; }));
    EXPECT_EQ(*asked, 1);
    EXPECT_EQ(s.screen.ctx().navigator().depth(), 0);
    EXPECT_EQ(s.screen.ctx().snackBars().currentText(), QString());
    // Hidden entries are listed as well, so a leftover whose name starts with a dot would be seen.
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The screen that started the copy goes while the folder dialog is open: nothing more is asked
// and nothing is made.
TEST(FolderCopyFlow, AScreenGoneWhileTheFolderIsPickedEndsTheFlow)
{
    FlowScene s;
    const QString target = s.scratch.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    // Stands for the open folder dialog: the chooser's answer waits on this timer, and the test
    // decides when it comes.
    QTimer answered;
    answered.setSingleShot(true);
    auto asked = std::make_shared<int>(0);
    FolderCopyOptions o;
    o.source = SyncEndpoint(SyncKind::cloud, QStringLiteral("folder-id"), QStringLiteral("c1"));
    o.name = QStringLiteral("Trip");
    o.pickFolder = [&answered, asked, target]() -> QCoro::Task<std::optional<QString>> {
        ++*asked;
        // The waiting part is a coroutine that gets the timer and the folder as parameters, which
        // are copied into its frame. Captures would stay in the lambda object, and this one is a
        // temporary that is gone while the coroutine is still suspended.
        return [](QTimer* t, QString folder) -> QCoro::Task<std::optional<QString>> {
            // Held until the test fires the timer; the long interval only keeps it running.
            if (!t->isActive())
                t->start(std::chrono::hours(1));
            co_await qCoro(*t).waitForTimeout();
            co_return folder;
        }(&answered, target);
    };
    auto finished = s.start(o);
    s.choose(s.t().syncLocal());
    ASSERT_TRUE(waitUntil([&] { return *asked == 1; }));
    // Deleted only once the count shows that the flow is waiting inside the chooser, since that is
    // the moment under test. `page` dangles from here on and must not be used again in this scene.
    delete s.page;
    // Restarts the running timer with no delay, so the answer arrives in the next turn of the
    // event loop, after the page has gone.
    answered.start(0);
    EXPECT_TRUE(waitUntil([&] { return *finished; }));
    EXPECT_EQ(s.screen.ctx().navigator().depth(), 0);
    EXPECT_EQ(s.screen.ctx().snackBars().currentText(), QString());
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// A drive folder copied to this device while its download stalls: the back action leaves the
// progress in place, its close button hides it and the copy still ends with its message; a
// second copy is cancelled from the dialog and keeps its new folder without part files; a third
// meets a folder of the same name.
TEST(FolderCopyFlow, TheProgressStaysOnBackHidesOnCloseAndCancelStopsTheCopy)
{
    FlowScene s;
    const CloudAccount account = s.cloud.connect(CloudProvider::google);
    // The stand-in seeds text: a long one, so the stall falls inside it.
    QByteArray big;
    // Numbered lines up to at least 400,000 bytes: plain text in which no two lines are the same,
    // so a missing or repeated piece would change the result.
    for (int i = 0; big.size() < 400'000; ++i)
        big += "frame " + QByteArray::number(i) + '\n';
    const CloudItem folder = s.driveFolder(account, QStringLiteral("Trip"), {{QStringLiteral("film.mov"), big}});
    const QString target = s.scratch.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    FolderCopyOptions o;
    o.source = SyncEndpoint(SyncKind::cloud, folder.id(), account.id());
    o.name = folder.name();
    // One answer for each of the three runs, which share this list through the copies of the
    // options.
    o.pickFolder = testing::choosingFolders({target, target, target});
    // The stall is the time the test has to look at the progress, try to go back and close the
    // dialog. All of that has to happen before the five seconds are over and the copy goes on.
    s.cloud.standin.faults({{"download_stall", {{"after", 1000}, {"seconds", 5}}}});

    auto first = s.start(o);
    s.choose(s.t().syncLocal());
    s.answerName(QStringLiteral("Trip"));
    FolderCopyProgress* progress = s.progress();
    ASSERT_NE(progress, nullptr);
    // Becomes null when the dialog is deleted, so the conditions polled below can test it before
    // they read from it.
    QPointer<FolderCopyProgress> shown(progress);
    ASSERT_TRUE(waitUntil([&] { return shown && shown->fileLine()->text() == u"film.mov"; }));
    // Only the part before the first space is compared, the files done and the total, not the
    // words after it. The bar counts files as well: its maximum is 1 for the one film, whatever
    // its size.
    EXPECT_EQ(shown->countLine()->text().section(u' ', 0, 0), QStringLiteral("0/1"));
    EXPECT_EQ(shown->bar()->maximum(), 1);
    QTest::keyClick(s.top(), Qt::Key_Escape);
    EXPECT_FALSE(s.screen.ctx().navigator().back());
    // A dialog that did give way might be deleted only in a later turn of the event loop. The
    // pause lets that happen; without it the next check could pass too early.
    QTest::qWait(50);
    ASSERT_TRUE(shown);
    QTest::mouseClick(shown->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !s.top(); }));
    // The dialog has gone but the flow has not ended: closing hides the progress and the copy goes
    // on to its message.
    EXPECT_FALSE(*first);
    ASSERT_TRUE(s.says(QStringLiteral("Folder copied \u00b7 1 copied")));
    EXPECT_TRUE(waitUntil([&] { return *first; }));
    EXPECT_EQ(treeOf(target), (QMap<QString, QByteArray>{{QStringLiteral("Trip/film.mov"), big}}));
    // The later waits read whatever message is current, so the old one is taken away before the
    // next run starts.
    s.screen.ctx().snackBars().dismissCurrent();

    // The stall is longer than the ten seconds allowed for the cancelled message below. The test
    // passes only if cancelling breaks off the stalled download and does not wait for it.
    s.cloud.standin.faults({{"download_stall", {{"after", 1000}, {"seconds", 20}}}});
    auto second = s.start(o);
    s.choose(s.t().syncLocal());
    s.answerName(QStringLiteral("Trip again"));
    shown = s.progress();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(waitUntil([&] { return shown && shown->fileLine()->text() == u"film.mov"; }));
    QTest::mouseClick(shown->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(s.says(s.t().syncCancelled(), std::chrono::seconds(10)));
    EXPECT_TRUE(waitUntil([&] { return *second; }));
    EXPECT_EQ(s.screen.ctx().navigator().depth(), 0);
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Trip again")).isDir());
    EXPECT_EQ(testing::partFilesIn(target), QStringList());
    EXPECT_FALSE(treeOf(target).contains(QStringLiteral("Trip again/film.mov")));
    s.screen.ctx().snackBars().dismissCurrent();

    // Takes the stall away for the third run, which is to be stopped by the folder "Trip" left
    // from the first.
    s.cloud.standin.faults({{"download_stall", nullptr}});
    auto third = s.start(o);
    s.choose(s.t().syncLocal());
    s.answerName(QStringLiteral("Trip"));
    ASSERT_TRUE(s.says(QStringLiteral("That name is already in use.")));
    EXPECT_TRUE(waitUntil([&] { return *third; }));
    // Only the folders of the first two runs are there: the refused copy made none under another
    // name.
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"Trip", "Trip again"}));
}

// A local folder into a new folder of an SFTP server, and again under the same name in capitals.
TEST(FolderCopyServers, ALocalFolderGoesToANewSftpFolderAndTheSameNameInCapitalsIsRefused)
{
    testing::SshTestServer ssh;
    const QString error = ssh.start();
    TANDELO_REQUIRE(error.isEmpty(), "sshd as root: " << error.toStdString());
    FlowScene s;
    // The port and the fingerprint come from the running server, so it has to be started before
    // the account is made. No start folder is given, and the new folder is expected directly in
    // the user's home.
    const NasAccount account(newId(), QStringLiteral("Home box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"),
                             ssh.port(), testing::NasTestUser::name(), {}, {}, ssh.fingerprint());
    // Saved before the flow starts, because the destination list is made from the accounts the
    // service holds by then.
    runTask(s.nas->save(account, testing::NasTestUser::password()));
    const QString holiday = s.scratch.filePath(QStringLiteral("Holiday"));
    QMap<QString, QByteArray> files{{QStringLiteral("day 1.txt"), "sun"},
                                    {QStringLiteral("raw/img.dng"), patterned(700'000, 4)}};
    for (auto [path, bytes] : files.asKeyValueRange())
        testing::writeFile(holiday + u'/' + path, bytes);
    FolderCopyOptions o;
    o.pickFolder = testing::choosingFolders({holiday, holiday});
    const QString label = s.t().syncNas();

    auto first = s.start(o);
    EXPECT_EQ(s.rowTexts(), QStringList{label + QStringLiteral(" | Home box (127.0.0.1)")});
    s.choose(label);
    s.answerName(QStringLiteral("Holiday 2026"));
    ASSERT_TRUE(s.says(QStringLiteral("Folder copied \u00b7 2 copied"), std::chrono::seconds(60)));
    EXPECT_TRUE(waitUntil([&] { return *first; }));
    QMap<QString, QByteArray> expected;
    for (auto [path, bytes] : files.asKeyValueRange())
        expected.insert(QStringLiteral("Holiday 2026/") + path, bytes);
    // Reads the server's files straight from its home folder and not through the NAS service. The
    // filter keeps out whatever else is in that home. It is used after both runs, so the second
    // check shows that the refused copy changed nothing in the first folder.
    const auto onServer = [&] {
        QMap<QString, QByteArray> tree;
        for (auto [path, bytes] : treeOf(ssh.home()).asKeyValueRange())
            if (path.startsWith(QStringLiteral("Holiday")))
                tree.insert(path, bytes);
        return tree;
    };
    EXPECT_EQ(onServer(), expected);
    s.screen.ctx().snackBars().dismissCurrent();

    auto second = s.start(o);
    s.choose(label);
    s.answerName(QStringLiteral("HOLIDAY 2026"));
    ASSERT_TRUE(s.says(QStringLiteral("That name is already in use."), std::chrono::seconds(60)));
    EXPECT_TRUE(waitUntil([&] { return *second; }));
    EXPECT_EQ(onServer(), expected);
}

// The destination list, the name and the progress at 390 and 1280 in both themes, and right to
// left in Arabic.
TEST(FolderCopyScreens, GrabsOfTheDialogs)
{
    const NasAccount box(QStringLiteral("n1"), QStringLiteral("Home box"), NasProtocol::sftp, QStringLiteral("192.168.1.20"),
                         22, QStringLiteral("ann"));
    const CloudAccount drive(QStringLiteral("c1"), CloudProvider::google, QStringLiteral("ann.example@gmail.com"));
    // The source belongs to another account than the server below; with the server's own id that
    // server would be left out of the list.
    const SyncEndpoint source(SyncKind::nas, QStringLiteral("/Trip"), QStringLiteral("other"));
    for (const QString language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        for (const bool dark : {false, true}) {
            for (const int width : {390, 1280}) {
                // Leaves seven of the eight combinations, each with three grabs, so 21 images in
                // all.
                if (language == u"ar" && width == 1280 && dark)
                    continue;
                // The toolkit's own texts (the name dialog's Cancel) in the language, as the program has them.
                QTranslator toolkit;
                // The translator is made anew in each round and is removed from the application
                // when it is destroyed at the round's end, so Arabic texts do not stay for a later
                // round. If the file cannot be loaded, the grabs are still made, with the
                // toolkit's own texts untranslated.
                if (language != u"en"
                    && toolkit.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                    QCoreApplication::installTranslator(&toolkit);
                testing::ScreenHarness h(language, width, 760);
                h.ctx().setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
                h.showActive();
                const AppLocalizations& t = h.ctx().texts();
                // Keeps the files of the rounds apart: "-390-dark-ar" for narrow, dark and Arabic,
                // "-1280-light" for wide, light and English.
                const QString suffix =
                    QStringLiteral("-%1-%2%3").arg(width).arg(dark ? u"dark" : u"light").arg(language == u"ar" ? u"-ar" : u"");
                // A grab taken during the change of theme would show a mixture of both.
                ASSERT_TRUE(waitUntil([&] { return !h.ctx().crossfading(); }));

                // The lambda captures nothing and gets the choices by value, so they live in the
                // coroutine's frame while the dialog is open. No answer is given; clearing the
                // navigator after the grab takes the dialog away, so the next one is shown alone.
                runDetached([](ScreenContext& c, QList<Choice<SyncEndpoint>> choices) -> QCoro::Task<void> {
                    auto pending = showChoiceDialog(c, choices, c.texts().folderCopyTo());
                    co_await pending;
                }(h.ctx(), folderCopyDestinations(t, source, {box}, {drive})));
                QTest::qWait(100);
                h.window->grab().save(shotPath(QStringLiteral("folder-copy-to") + suffix));
                h.ctx().navigator().clear();

                runDetached([](ScreenContext& c) -> QCoro::Task<void> {
                    AskNameOptions o;
                    o.confirm = c.texts().folderCopy();
                    auto pending = askName(c, QStringLiteral("Trip to the coast"), c.texts().folderCopy(), o);
                    co_await pending;
                }(h.ctx()));
                QTest::qWait(100);
                h.window->grab().save(shotPath(QStringLiteral("folder-copy-name") + suffix));
                h.ctx().navigator().clear();

                // Filled in by hand with no copy behind it, so the numbers and the file name are
                // the same in every grab.
                auto run = std::make_shared<SyncRun>();
                run->filesTotal = 128;
                run->filesDone = 37;
                run->currentFile = QStringLiteral("2026/summer/Harbour at dusk, long exposure from the pier at the end of the old town, second try with the wide lens.jpg");
                auto* dialog = new FolderCopyProgress(h.ctx(), run);
                h.ctx().navigator().push(dialog, FormDialog::options(t.folderCopy(), false));
                QTest::qWait(100);
                // The name is long enough to be cut even at 1280, so this holds in all the rounds.
                EXPECT_TRUE(dialog->fileLine()->isElided());
                // Shown by hand while the progress is still open, so one grab has both the dialog
                // and the message.
                h.ctx().snackBars().show(t.folderCopyDone() + QStringLiteral(" \u00b7 128 ") + t.syncCopied());
                QTest::qWait(100);
                h.window->grab().save(shotPath(QStringLiteral("folder-copy-progress") + suffix));
                h.ctx().navigator().clear();
                h.ctx().snackBars().dismissCurrent();
            }
        }
    }
}

} // namespace tandelo
