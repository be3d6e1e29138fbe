#include "features/clouds/clouds_page.h"

#include "core/widgets/dialogs.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "core/widgets/widgets_test_support.h"
#include "data/cloud/cloud_http.h"
#include "data/cloud/cloud_test_support.h"
#include "features/transfer/transfer_test_support.h"
#include "features/clouds/cloud_quota_view.h"
#include "net/errors.h"
#include "protocol/exceptions.h"
#include "testing/async.h"
#include "testing/require.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::Agent;
using testing::CloudHarness;
using testing::waitUntil;
using nlohmann::json;

// Answers the file dialogs as the user would.
class AnsweringDialogs final : public CloudFileDialogs {
public:
    // What the open dialog returns. Tests set it before the click that asks for it, because the
    // answer comes back at once.
    QStringList open;
    // While unset, the save dialog answers as if the user had closed it.
    std::optional<QString> save;
    QStringList suggested;
    QCoro::Task<std::optional<QString>> saveLocation(QString name) override
    {
        // Each request is recorded, so a test can check the suggested name and also that no dialog
        // was asked for at all.
        suggested << name;
        co_return save;
    }
    QCoro::Task<QStringList> openFiles() override { co_return open; }
};

QByteArray randomBytes(int size)
{
    // Left uninitialized because the loop overwrites every byte; the cast keeps the low eight bits
    // of each random number.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->generate());
    return bytes;
}

// Replaces whatever the path held and hands the path back, so a file can be made and named in one
// expression.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that is missing or cannot be opened reads as empty, so comparing it with real content
    // fails as a plain mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files count, folders do not. A folder that does not exist gives an empty list too, so
// "nothing left behind" holds whether or not the folder was ever made.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// The page in a shown window, on the stand-in's drives.
struct PageScene {
    explicit PageScene(int width = 900, std::function<void(CloudSettings&)> settings = {})
        : screen(QStringLiteral("en"), width, 900)
    {
        // The default argument is an empty function, and calling one throws, so it is not handed
        // on.
        if (settings)
            cloud.configure(settings);
        dialogs = std::make_shared<AnsweringDialogs>();
        // Just a path at this point; the folder is not created here.
        staging = scratch.filePath(QStringLiteral("staging"));
    }
    // Call it once per scene, after accounts and files are in place: it gives the window its
    // layout, and a widget takes just one. It returns when the page stops reporting that it loads.
    CloudsPage& open()
    {
        CloudsPageOptions options;
        // The scene's harness owns the service, so this pointer must not delete it.
        options.service = std::shared_ptr<CloudService>(cloud.service.get(), [](CloudService*) {});
        options.dialogs = dialogs;
        options.temporaryFolder = staging;
        options.navigate = [this](AppDestination d) { navigated.append(d); };
        page = new CloudsPage(screen.ctx(), options, screen.window.get());
        auto* layout = new QVBoxLayout(screen.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        screen.showActive();
        EXPECT_TRUE(waitUntil([&] { return !page->loading(); }));
        return *page;
    }
    // Waits for both flags, because a listing and an action are tracked separately and one can end
    // while the other still runs.
    bool settled() { return waitUntil([&] { return !page->loading() && !page->busy(); }, std::chrono::seconds(60)); }
    // Looks the name up in the current listing and returns a copy, which stays usable after the
    // page has replaced its items.
    std::optional<CloudItem> shown(const QString& name)
    {
        for (const CloudItem& item : page->items())
            if (item.name() == name)
                return item;
        return std::nullopt;
    }
    // Answers the open name dialog.
    void answerName(const QString& name)
    {
        // The dialog is opened by a coroutine, so it may not be there yet when the click returns.
        // A failed assertion leaves this helper, not the calling test.
        ASSERT_TRUE(waitUntil([&] { return screen.ctx().navigator().top() != nullptr; }));
        auto* edit = screen.ctx().navigator().top()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // With the text selected, the typed characters replace a prefilled name instead of being
        // added to it.
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Declared before the screen and therefore destroyed after it: the page in the window holds
    // the service without keeping it alive.
    CloudHarness cloud;
    testing::ScreenHarness screen;
    QTemporaryDir scratch;
    QString staging;
    std::shared_ptr<AnsweringDialogs> dialogs;
    // Not owned here; the window is the page's parent and deletes it.
    CloudsPage* page = nullptr;
    QList<AppDestination> navigated;
};

} // namespace

TEST(CloudsPageTexts, FailuresNamesAndQuotas)
{
    testing::ScreenHarness h;
    const AppLocalizations& t = h.ctx().texts();
    // The first four rows are failures with a fixed text. Both network rows give the same advice
    // and drop the exception's own words. The last two show their own message, as a plain
    // CloudException is none of the four.
    const struct {
        std::exception_ptr failure;
        QString text;
    } failures[] = {
        {std::make_exception_ptr(CloudNoDrive()), t.cloudNoOneDrive()},
        {std::make_exception_ptr(CloudNameTaken()), QStringLiteral("That name is already in use.")},
        {std::make_exception_ptr(CloudStorageFull()), QStringLiteral("The storage is full.")},
        {std::make_exception_ptr(CloudSessionExpired()),
         QStringLiteral("The session has expired. Tap the provider card to connect again.")},
        {std::make_exception_ptr(TimeoutException(QStringLiteral("Cloud request timed out"))),
         QStringLiteral("Could not reach the cloud. Check your connection and try again.")},
        {std::make_exception_ptr(NetworkException(QStringLiteral("Connection refused"))), t.cloudNetworkError()},
        {std::make_exception_ptr(CloudException(QStringLiteral("Download was cut off."))), QStringLiteral("Download was cut off.")},
        {std::make_exception_ptr(StateError(QStringLiteral("Cannot read /x"))), QStringLiteral("Cannot read /x")},
    };
    for (const auto& f : failures)
        EXPECT_EQ(cloudFailureText(t, f.failure), f.text);

    // Just "/" separates folders: a backslash can be part of a file name, so "back\slash.txt"
    // comes out whole.
    const struct {
        const char* path;
        const char* name;
    } names[] = {
        {"/home/ann/Report 2026.pdf", "Report 2026.pdf"},
        {"/home/ann/back\\slash.txt", "back\\slash.txt"},
        {"plain.txt", "plain.txt"},
    };
    for (const auto& n : names)
        EXPECT_EQ(cloudUploadName(QString::fromUtf8(n.path)), QString::fromUtf8(n.name));
    // The tab, the backslash and the control character each become one "_", and 42 fills the
    // microseconds part.
    EXPECT_EQ(cloudStagingName(QStringLiteral("a\tb\\c\x01.txt"), 42), QStringLiteral("tandelo-cloud-upload-42-a_b_c_.txt"));

    // 2048 / 1024 gives 2.0 KiB. The second argument is the text for a drive without a total; as a
    // total is known here, the "-" does not appear.
    EXPECT_EQ(cloudQuotaText({2048, 4096}, QStringLiteral("-")), QStringLiteral("2.0 KiB / 4.0 KiB"));
    EXPECT_EQ(cloudQuotaText({2048, std::nullopt}, t.cloudUsed(QStringLiteral("2.0 KiB"))), QStringLiteral("2.0 KiB used"));
    CloudQuotaView withTotal(h.ctx(), {1024, 4096});
    ASSERT_TRUE(withTotal.bar());
    // 1024 of 4096 is a quarter, shown as 250, so the bar counts in thousandths.
    EXPECT_EQ(withTotal.bar()->value(), 250);
    // A total of zero is still a known total: the line shows it, but there is no share to compute
    // and hence no bar. A missing total, tested next, gives the "used" wording instead.
    CloudQuotaView zero(h.ctx(), {1024, 0});
    EXPECT_FALSE(zero.bar());
    EXPECT_TRUE(zero.line()->text().endsWith(QStringLiteral(" / 0 B"))) << zero.line()->text().toStdString();
    CloudQuotaView unlimited(h.ctx(), {1024, std::nullopt});
    EXPECT_FALSE(unlimited.bar());
    EXPECT_TRUE(unlimited.line()->text().endsWith(QStringLiteral(" used")));
}

// Nothing connected: three tiles that offer to connect, the explaining text and no account card;
// a provider without a client id says only that it is not available.
TEST(CloudsPageTest, WithoutAccountsTheTilesOfferToConnectAndAnUnconfiguredProviderOnlySaysSo)
{
    PageScene s(900, [](CloudSettings& settings) { settings.clientIds.erase(CloudProvider::dropbox); });
    CloudsPage& page = s.open();
    ASSERT_EQ(page.tiles().size(), 3);
    QStringList titles, subtitles;
    for (CloudTile* tile : page.tiles()) {
        titles << tile->title();
        subtitles << tile->subtitle();
        EXPECT_FALSE(tile->showsCheck());
        EXPECT_FALSE(tile->addButton());
    }
    EXPECT_EQ(titles, (QStringList{"Google Drive", "OneDrive", "Dropbox"}));
    EXPECT_EQ(subtitles, (QStringList{"+", "+", "Not available yet"}));
    EXPECT_TRUE(page.bodyText()->isVisibleTo(&page));
    EXPECT_FALSE(page.accountCard()->isVisibleTo(&page));
    // The compact window's tiles to the storage neighbours are not shown at this width.
    EXPECT_FALSE(page.navigationTiles()->isVisibleTo(&page));

    // Index 2 is Dropbox, the provider whose client id was taken out above.
    QTest::mouseClick(page.tiles()[2], Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] {
        return s.screen.ctx().snackBars().currentText() == "Connecting to Dropbox is not available in this version yet.";
    }));
    // The message is all the click leads to: no sign-in was opened, and neither a busy state nor
    // an error is left behind.
    EXPECT_TRUE(s.cloud.opened.isEmpty());
    EXPECT_FALSE(page.busy());
    EXPECT_FALSE(page.errorText());
    EXPECT_TRUE(page.accounts().isEmpty());
}

// Each provider connected through its tile with a real browser completing the sign-in; then a
// folder made, opened, a file uploaded into it and downloaded back byte for byte; each drive's
// quota asked once however often the page redraws.
TEST(CloudsPageTest, EachProviderConnectsInTheBrowserAndItsFilesGoUpAndComeBackWhole)
{
    const QString missing = testing::chromiumMissing();
    TANDELO_REQUIRE(missing.isEmpty(), "headless Chromium, its driver and Selenium: " << missing.toStdString() << " is missing");
    PageScene s;
    CloudsPage& page = s.open();
    // 3 * 1024 * 1024 + 11 is 3145739, an odd number, so the file cannot divide evenly into chunks
    // of an even size and the last piece is a short one.
    const QByteArray bytes = randomBytes(3 * 1024 * 1024 + 11);
    const QString source = writeFile(s.scratch.filePath(QStringLiteral("photo é.jpg")), bytes);
    // Accounts add up over the rounds, so round i expects i + 1 of them, and the newly connected
    // one must take over the selection from the one before.
    for (int i = 0; i < 3; ++i) {
        const CloudProvider provider = std::array{CloudProvider::google, CloudProvider::onedrive, CloudProvider::dropbox}[i];
        SCOPED_TRACE(cloudProviderName(provider).toStdString());
        s.cloud.agent = {Agent::chromium, {}};
        QTest::mouseClick(page.tiles()[i], Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return page.accounts().size() == i + 1 && !page.busy(); }, std::chrono::seconds(90)));
        EXPECT_EQ(s.cloud.agentResult().value("title", ""), "Access Granted");
        ASSERT_TRUE(page.account());
        EXPECT_EQ(page.account()->provider(), provider);
        ASSERT_TRUE(s.settled());
        EXPECT_TRUE(page.tiles()[i]->isSelectedTile());
        EXPECT_TRUE(page.tiles()[i]->showsCheck());
        EXPECT_TRUE(page.tiles()[i]->addButton());

        // A new folder through the dialog, then into it.
        QTest::mouseClick(page.newFolderButton(), Qt::LeftButton);
        s.answerName(QStringLiteral("Holiday"));
        ASSERT_TRUE(waitUntil([&] { return s.shown(QStringLiteral("Holiday")).has_value() && !page.busy(); }));
        // Rows stand in the same order as the items, so the item's index is also the index of its
        // row.
        const int folderRow = int(page.items().indexOf(*s.shown(QStringLiteral("Holiday"))));
        QTest::mouseClick(page.itemRows()[folderRow], Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return page.path().size() == 1 && !page.loading(); }));
        EXPECT_EQ(page.backButton()->text(), QStringLiteral("Holiday"));
        EXPECT_TRUE(page.noFilesText()->isVisibleTo(&page));

        s.dialogs->open = {source};
        QTest::mouseClick(page.uploadButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !page.busy() && s.shown(QStringLiteral("photo é.jpg")).has_value(); },
                              std::chrono::seconds(60)));
        EXPECT_EQ(page.infoText(), QStringLiteral("Upload · Completed"));
        // The staging copy must be gone once the page is no longer busy.
        EXPECT_EQ(filesIn(s.staging), QStringList());

        const QString back = s.scratch.filePath(QStringLiteral("back-%1.jpg").arg(i));
        s.dialogs->save = back;
        // Runs the coroutine to its end here, so the file and the banner can be checked without
        // another wait.
        testing::runTask(page.download(*s.shown(QStringLiteral("photo é.jpg"))), std::chrono::seconds(60));
        EXPECT_EQ(s.dialogs->suggested.last(), QStringLiteral("photo é.jpg"));
        EXPECT_TRUE(readFile(back) == bytes);
        EXPECT_EQ(page.infoText(), QStringLiteral("Download / export · Completed"));
        // A download passes through the service's own temporary folder, a different place from the
        // upload staging, and that has to be empty too.
        EXPECT_EQ(filesIn(s.cloud.service->temporaryFolder()), QStringList());
        QTest::mouseClick(page.backButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return page.path().isEmpty() && !page.loading(); }));
    }
    // Redraws ask no quota again.
    for (CloudTile* tile : page.tiles())
        QTest::mouseClick(tile, Qt::LeftButton);
    ASSERT_TRUE(s.settled());
    // One request for each of the three accounts, despite all the listings, transfers and tile
    // clicks before.
    EXPECT_EQ(page.quotaRequests(), 3);
}

// Of two uploads the second fails: the first stays in the drive, the banner shows the failure
// and no staging copy is left. A name with control characters is staged under "_" in their place
// but uploaded under its own name.
TEST(CloudsPageTest, ASecondFailedUploadKeepsTheFirstShowsTheErrorAndLeavesNoStagingCopy)
{
    PageScene s;
    s.cloud.connect(CloudProvider::dropbox);
    CloudsPage& page = s.open();
    ASSERT_TRUE(s.settled());
    const QString odd = QStringLiteral("tab\there.txt");
    const QString first = writeFile(s.scratch.filePath(odd), "first file");
    // Named but not written, so reading it fails after the first file has gone up.
    const QString gone = s.scratch.filePath(QStringLiteral("gone.txt"));
    s.dialogs->open = {first, gone};
    QTest::mouseClick(page.uploadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page.errorText().has_value() && !page.busy(); }, std::chrono::seconds(30)));
    EXPECT_EQ(page.errorText(), QStringLiteral("Cannot read ") + gone);
    // The upload as a whole failed, so the first file's success is not announced beside the error.
    EXPECT_FALSE(page.infoText());
    EXPECT_EQ(filesIn(s.staging), QStringList());
    ASSERT_TRUE(s.settled());
    // Lists the drive once more, so the next check rests on what the drive holds now. The name is
    // looked up with its tab, not with the "_" of the staging copy.
    testing::runTask(page.loadItems());
    EXPECT_TRUE(s.shown(odd));

    // A full drive on the next upload is the storage text.
    s.cloud.standin.faults({{"upload_full", true}});
    s.dialogs->open = {first};
    QTest::mouseClick(page.uploadButton(), Qt::LeftButton);
    // Waits for the exact text: the error of the previous upload may still be showing, and testing
    // for just any error could pass on that one.
    ASSERT_TRUE(waitUntil([&] { return page.errorText() == QStringLiteral("The storage is full.") && !page.busy(); },
                          std::chrono::seconds(30)));
    EXPECT_EQ(filesIn(s.staging), QStringList());
}

// A listing that is overtaken by a later one never replaces it: the folder opened last is what
// the page shows, and uploads go to it.
TEST(CloudsPageTest, OnlyTheLatestListingIsShown)
{
    PageScene s;
    const CloudAccount account = s.cloud.connect(CloudProvider::dropbox);
    s.cloud.standin.seed({{"provider", "dropbox"}, {"folders", {"Inner"}}, {"files", {"top.txt"}}});
    // The parent is given as a lower-case path: "/inner" for the folder "Inner".
    s.cloud.standin.seed({{"provider", "dropbox"}, {"parent", "/inner"}, {"files", {"inside.txt"}}});
    CloudsPage& page = s.open();
    ASSERT_TRUE(s.settled());
    // Taken from the first listing, before the refresh below can replace the items.
    const CloudItem inner = *s.shown(QStringLiteral("Inner"));
    // The refresh of the top folder answers late; the folder opened meanwhile answers at once.
    s.cloud.standin.faults({{"list_delay", 1}, {"list_delay_seconds", 2}});
    // The task starts running at the call and is not awaited, so the refresh is still under way
    // when the folder is opened.
    page.loadItems();
    QTest::qWait(200);
    page.openFolder(inner);
    ASSERT_TRUE(waitUntil([&] { return s.shown(QStringLiteral("inside.txt")).has_value(); }));
    // The late answer is due about 2 seconds after the refresh. With the 200 ms before, this wait
    // runs to at least 2.7 seconds, so the answer has come by the time of the checks.
    QTest::qWait(2500);
    EXPECT_TRUE(s.shown(QStringLiteral("inside.txt")));
    EXPECT_FALSE(s.shown(QStringLiteral("top.txt")));
    // The overtaken answer must not leave the page loading either, nor move it out of the folder.
    EXPECT_FALSE(page.loading());
    ASSERT_EQ(page.path().size(), 1);
    Q_UNUSED(account);
}

// Folders open and back steps return to the top; a search finds names anywhere while the path
// stays; removing accounts selects the next and, after the last, shows the explaining text.
TEST(CloudsPageTest, FoldersSearchAndRemovingAccounts)
{
    PageScene s;
    s.cloud.connect(CloudProvider::dropbox);
    s.cloud.connect(CloudProvider::onedrive);
    // Three levels, each seeded after its parent: A at the top, B in A and notes.txt in B.
    s.cloud.standin.seed({{"provider", "dropbox"}, {"folders", {"A"}}});
    s.cloud.standin.seed({{"provider", "dropbox"}, {"parent", "/a"}, {"folders", {"B"}}});
    s.cloud.standin.seed({{"provider", "dropbox"}, {"parent", "/a/b"}, {"files", {"notes.txt"}}});
    CloudsPage& page = s.open();
    ASSERT_TRUE(s.settled());
    // Of two accounts found at the start, the one connected first is selected.
    ASSERT_EQ(page.account()->provider(), CloudProvider::dropbox);
    page.openFolder(*s.shown(QStringLiteral("A")));
    ASSERT_TRUE(waitUntil([&] { return s.shown(QStringLiteral("B")).has_value(); }));
    page.openFolder(*s.shown(QStringLiteral("B")));
    ASSERT_TRUE(waitUntil([&] { return s.shown(QStringLiteral("notes.txt")).has_value(); }));
    EXPECT_EQ(page.backButton()->text(), QStringLiteral("B"));
    // Each click goes up one level: from B to A, then from A to the top, where the button
    // disappears.
    QTest::mouseClick(page.backButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.shown(QStringLiteral("B")).has_value(); }));
    EXPECT_EQ(page.backButton()->text(), QStringLiteral("A"));
    QTest::mouseClick(page.backButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return s.shown(QStringLiteral("A")).has_value(); }));
    EXPECT_FALSE(page.backButton()->isVisibleTo(&page));

    // The spaces around the word must not spoil the search. The file lies two folders down while
    // the page is at the top, so a mere filter of the current listing would not find it.
    QTest::keyClicks(page.searchField(), QStringLiteral("  notes "));
    QTest::keyClick(page.searchField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return s.shown(QStringLiteral("notes.txt")).has_value(); }));
    EXPECT_TRUE(page.path().isEmpty());

    // Copy needs another account; with two, the choice dialog opens.
    const CloudItem notes = *s.shown(QStringLiteral("notes.txt"));
    // Not awaited, because the coroutine stands still until the dialog is answered, and running it
    // to its end here would block the test.
    page.copy(notes);
    ASSERT_TRUE(waitUntil([&] { return s.screen.ctx().navigator().top() != nullptr; }));
    // Takes the dialog away without a choice, which must count as the user backing out and not as
    // a failure.
    s.screen.ctx().navigator().clear();
    ASSERT_TRUE(waitUntil([&] { return s.screen.ctx().navigator().top() == nullptr; }));
    EXPECT_FALSE(page.errorText());

    QTest::mouseClick(page.removeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page.accounts().size() == 1 && !page.loading(); }));
    EXPECT_EQ(page.account()->provider(), CloudProvider::onedrive);
    EXPECT_TRUE(page.path().isEmpty());
    // With one account left there is nowhere to copy to. The error is set before the coroutine
    // first suspends, so it can be read right after the call and no dialog appears.
    page.copy(notes);
    EXPECT_EQ(page.errorText(), QStringLiteral("Connect another cloud account first."));
    EXPECT_EQ(s.screen.ctx().navigator().top(), nullptr);
    // The test's window runs without the working engine: nothing to send with.
    testing::runTask(page.sendToDevice(notes));
    EXPECT_EQ(page.errorText(), QStringLiteral("Local transfer is unavailable."));
    QTest::mouseClick(page.removeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page.accounts().isEmpty(); }));
    EXPECT_FALSE(page.accountCard()->isVisibleTo(&page));
    EXPECT_TRUE(page.bodyText()->isVisibleTo(&page));
    // Asks the service itself, since an empty list on the page alone would not prove that the
    // accounts are really gone.
    EXPECT_EQ(testing::runTask(s.cloud.service->accounts()), QList<CloudAccount>());
}

} // namespace tandelo

namespace tandelo {

// The file handed to a send lives exactly as long as the transfer may read it: it goes when the
// transfer ends in any of the four ways, or when the engine goes, and stays while it runs.
TEST(CloudsPageTest, ASentFileIsDeletedOnceItsTransferHasEnded)
{
    QTemporaryDir dir;
    const struct {
        TransferState state;
        bool deleted;
    } cases[] = {
        {TransferState::transferring, false}, {TransferState::completed, true}, {TransferState::failed, true},
        {TransferState::cancelled, true},     {TransferState::rejected, true},
    };
    // Builds a send session with a single 10-byte file, so the cases differ just in id and state.
    auto sessionIn = [](const char* id, TransferState state) {
        return testing::session(QString::fromLatin1(id), TransferDirection::send, state,
                                {testing::file(QStringLiteral("photo.jpg"), 10)});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        testing::RecordingEngine engine;
        engine.table = {sessionIn("t1", TransferState::pending)};
        // Every round uses the same path. The previous round's file went with its transfer or, in
        // the transferring case, with the engine at the end of the round, so it is written anew.
        const QString path = writeFile(dir.filePath(QStringLiteral("sent.jpg")), "bytes");
        deleteWhenTransferEnds(engine, QStringLiteral("t1"), path);
        // Another transfer ending changes nothing.
        engine.publish({sessionIn("other", TransferState::completed), sessionIn("t1", TransferState::pending)});
        // Runs anything queued by the update, so a wrong deletion would have happened before the
        // check.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QFile::exists(path));
        engine.publish({sessionIn("t1", c.state)});
        QCoreApplication::processEvents();
        // The left side is true when the file is gone: expected for the four end states, not for
        // transferring.
        EXPECT_EQ(!QFile::exists(path), c.deleted);
    }
    // Already over when handed on; and an engine that goes takes the file with it.
    {
        testing::RecordingEngine engine;
        // The transfer has ended before the call and no update follows, so waiting for the next
        // change would keep the file for too long; the present table has to be looked at.
        engine.table = {sessionIn("t2", TransferState::completed)};
        const QString path = writeFile(dir.filePath(QStringLiteral("done.jpg")), "bytes");
        deleteWhenTransferEnds(engine, QStringLiteral("t2"), path);
        QCoreApplication::processEvents();
        EXPECT_FALSE(QFile::exists(path));
    }
    const QString kept = writeFile(dir.filePath(QStringLiteral("kept.jpg")), "bytes");
    {
        testing::RecordingEngine engine;
        // The engine does not know t3. An unknown id does not count as ended, so the file stays
        // until the engine is destroyed at the end of this block.
        deleteWhenTransferEnds(engine, QStringLiteral("t3"), kept);
        EXPECT_TRUE(QFile::exists(kept));
    }
    EXPECT_FALSE(QFile::exists(kept));
}

// The banner's cancel ends a running download as cancelled: the info banner says so, the error
// banner stays empty and no temporary file is left.
TEST(CloudsPageTest, TheBannersCancelEndsADownloadAndLeavesNothing)
{
    PageScene s;
    s.cloud.connect(CloudProvider::onedrive);
    // 256 MiB, large enough for the download to be still running when the cancel button is
    // clicked.
    s.cloud.standin.seed({{"provider", "onedrive"}, {"files", {"big.bin"}}, {"size", 256 * 1024 * 1024}});
    CloudsPage& page = s.open();
    ASSERT_TRUE(s.settled());
    s.dialogs->save = s.scratch.filePath(QStringLiteral("never.bin"));
    // Started without waiting, so the test can act while the download runs.
    page.download(*s.shown(QStringLiteral("big.bin")));
    // Waits for the first bytes, so the cancel meets a transfer in progress and not one that is
    // just starting.
    ASSERT_TRUE(waitUntil([&] { return page.operation() && page.operation()->done() > 0; }, std::chrono::seconds(30)));
    EXPECT_TRUE(page.bannerCancel()->isVisibleTo(&page));
    QTest::mouseClick(page.bannerCancel(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page.busy(); }, std::chrono::seconds(30)));
    EXPECT_EQ(page.infoText(), QStringLiteral("Cancelled"));
    EXPECT_FALSE(page.errorText());
    // The pointer is null again, so nothing can reach an operation that has ended.
    EXPECT_FALSE(page.operation());
    // Bytes had already come in, yet no save location was asked for: the dialog comes after the
    // fetch, and a cancelled download does not get that far.
    EXPECT_TRUE(s.dialogs->suggested.isEmpty());
    EXPECT_FALSE(QFile::exists(*s.dialogs->save));
    EXPECT_EQ(filesIn(s.cloud.service->temporaryFolder()), QStringList());
}

namespace {

QString shotPath(const QString& name)
{
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    // Creates the folder along with any missing parents, and does no harm when it already exists.
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

} // namespace

// Grabs of the page with two connected drives and a listing, and with none, at the narrow and
// the wide width, in both themes and in English and Arabic, into the build folder.
TEST(CloudsScreenshotTest, ThePageConnectedAndEmpty)
{
    // Both harnesses outlive the loops: the drives are set up once and serve all 16 pictures (2
    // contents, 2 languages, 2 themes, 2 widths).
    CloudHarness cloud;
    // Leaves one provider without a client id, so the pictures also show a tile that cannot be
    // connected.
    cloud.configure([](CloudSettings& s) { s.clientIds.erase(CloudProvider::onedrive); });
    cloud.connect(CloudProvider::dropbox);
    cloud.connect(CloudProvider::google);
    cloud.standin.seed({{"provider", "dropbox"}, {"folders", {"Camera uploads", "Invoices 2026"}},
                        {"files", {"Family trip to the lakes — every photo we kept.zip", "notes.txt"}}, {"size", 48213}});
    CloudHarness empty;
    for (const bool connected : {true, false})
        for (const char* language : {"en", "ar"})
            for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark})
                for (const int width : {390, 1280}) {
                    testing::ScreenHarness screen(QString::fromLatin1(language), width, 900);
                    screen.ctx().setThemeMode(mode);
                    // Keeps a grab from catching a half-finished animation.
                    screen.controller->setAnimations(false);
                    auto* layout = new QVBoxLayout(screen.window.get());
                    layout->setContentsMargins(0, 0, 0, 0);
                    auto* backdrop = new Backdrop(screen.ctx());
                    layout->addWidget(backdrop);
                    CloudsPageOptions options;
                    CloudHarness& source = connected ? cloud : empty;
                    options.service = std::shared_ptr<CloudService>(source.service.get(), [](CloudService*) {});
                    auto* page = new CloudsPage(screen.ctx(), options);
                    backdrop->setChild(page);
                    screen.window->show();
                    // Four items are the two folders and two files seeded above. The quota has its
                    // own request and may come after the listing, so the connected page also waits
                    // for it on the third tile, Dropbox.
                    ASSERT_TRUE(waitUntil([&] {
                        return !page->loading() && (!connected || (page->items().size() == 4 && page->tiles()[2]->quota()));
                    }));
                    // As tall as the content, so one image shows all of it.
                    screen.window->resize(width, 6000);
                    QCoreApplication::processEvents();
                    QWidget* body = page->frame()->widget();
                    // Finds the lowest edge of the visible parts, measured in the coordinates of
                    // the frame's content.
                    int bottom = 0;
                    for (QWidget* w : page->frame()->parts())
                        if (w->isVisible())
                            bottom = std::max(bottom, w->mapTo(body, QPoint(0, w->height())).y());
                    // Leaves 60 pixels below the content but keeps at least 640: a bottom edge at
                    // 900 gives 960, one at 400 gives 640.
                    screen.window->resize(width, std::max(640, bottom + 60));
                    QCoreApplication::processEvents();
                    QTest::qWait(30);
                    // Every loop variable is part of the name, as in
                    // "clouds-connected-en-light-390", so no picture overwrites another from the
                    // same run.
                    const QString name = QStringLiteral("clouds-%1-%2-%3-%4")
                                             .arg(connected ? QStringLiteral("connected") : QStringLiteral("empty"))
                                             .arg(QString::fromLatin1(language))
                                             .arg(mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark"))
                                             .arg(width);
                    const QImage shot = screen.window->grab().toImage();
                    ASSERT_FALSE(shot.isNull());
                    EXPECT_TRUE(shot.save(shotPath(name)));
                }
}

} // namespace tandelo
