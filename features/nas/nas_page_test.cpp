// The network storage screen: its model without pixels, the page with its dialogs driven by
// key and pointer events, against the WebDAV and SFTP servers of the storage tests; grabs of the
// page, the account dialog and the certificate step at two widths in both themes.

#include "core/widgets/detached.h"
#include "core/widgets/furniture.h"
#include "core/widgets/text_label.h"
#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "data/nas/nas_failure.h"
#include "data/nas/nas_service.h"
#include "data/nas/webdav.h"
#include "data/nas/webdav_test_support.h"
#include "features/devices/devices_list.h"
#include "features/devices/devices_test_support.h"
#include "features/devices/favorites_dialog.h"
#include "features/nas/nas_page.h"
#include "data/nas/connection_test_support.h"
#include "l10n/app_localizations.h"
#include "protocol/exceptions.h"
#include "net/transfer_engine_test_support.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/nas_servers.h"

#include <QCoroTimer>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::runTask;
using testing::waitUntil;
using testing::TestCertificate;
using testing::WebDavTestServer;
using testing::RcloneWebDav;

// These are the login both for the WebDAV server that the fixture starts and for the accounts the
// tests save, so the two sides agree only as long as both take it from here.
const QString kUser = QStringLiteral("ann");
const QString kPassword = QStringLiteral("s3cret pass");

// Returns, for "nas-dialog", the path screenshots/nas-dialog.png under the build folder. The
// folder is created on each call because saving a pixmap does not create it.
QString shotPath(const QString& name)
{
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

// Waits for a dialog's answer and drops it.
template <typename T> QCoro::Task<void> dropAnswer(QCoro::Task<T> task)
{
    // The task is a by-value parameter, so it lives in this coroutine's frame until the answer
    // comes. Awaiting it here turns a task of any result into a Task<void>.
    co_await task;
}

// Hidden files are listed too, so a leftover copy with a leading dot still counts. Subfolders are
// not listed, and a folder that does not exist gives an empty list, the same as an empty one.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A secret store whose reads wait until the test opens it: a call the page awaits stays pending.
class GatedSecretStore final : public SecretStore {
public:
    // Shared and not a plain member: the test keeps its own pointer after the store has moved into
    // the service, and each pending read holds another.
    struct Gate {
        QTimer timer;
        bool open = false;
        // Counts the reads that got past the gate, whether or not their key had a value.
        int finished = 0;
    };
    GatedSecretStore() : gate(std::make_shared<Gate>())
    {
        // Single shot, so that the zero interval set by release() fires once; a repeating timer
        // would go on firing in every pass of the event loop.
        gate->timer.setSingleShot(true);
    }
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // The copy in the coroutine's frame keeps the timer alive for as long as this read waits
        // on it. The lookup in `values` afterwards still uses the store itself, so whoever awaits
        // a read must keep the store alive.
        std::shared_ptr<Gate> g = gate;
        // The timer must be running before it is awaited, since waiting on a stopped timer returns
        // at once. A second read that comes while the first one waits joins the same timer, and
        // one timeout wakes both.
        if (!g->open) {
            // Held until release() fires the timer; the long interval only keeps it running.
            if (!g->timer.isActive())
                g->timer.start(std::chrono::hours(1));
            co_await qCoro(g->timer).waitForTimeout();
        }
        ++g->finished;
        if (!values.contains(key))
            co_return std::nullopt;
        co_return values.value(key);
    }
    QCoro::Task<void> write(QString key, QString value) override
    {
        // Writes and removals are not gated: only reads can be held back.
        values.insert(key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString key) override
    {
        values.remove(key);
        co_return;
    }
    // Static, so that a test needs just the gate and not the store, which belongs to the service
    // by then.
    static void release(const std::shared_ptr<Gate>& gate)
    {
        // Set before the timer is restarted, so reads that begin from now on do not wait.
        // Restarting with 0 cuts the hour short, and waiting reads resume from the event loop, not
        // inside this call.
        gate->open = true;
        gate->timer.start(0);
    }
    std::shared_ptr<Gate> gate;
    // Open to the tests, which can fill in saved accounts and passwords before any service exists.
    QHash<QString, QString> values;
};

// The page in a window of its own, with a service on `store` and the questions the test answers.
struct PageHarness {
    // The defaults give an empty store in memory, no scripted answers and an 800 by 900 window in
    // English; each test overrides just what it needs.
    explicit PageHarness(std::unique_ptr<SecretStore> store = std::make_unique<InMemorySecretStore>(),
                         NasPageQuestions questions = {}, int width = 800, int height = 900,
                         AppControllerOptions controller = {}, const QString& language = QStringLiteral("en"))
        : screen(std::move(controller), language, width, height)
    {
        NasService::Options o;
        // Temporary copies go to a known folder inside the harness's own directory, so a test can
        // check that nothing is left in it.
        o.temporaryFolder = temporary.filePath(QStringLiteral("private"));
        o.discoveryWindow = std::chrono::milliseconds(300);
        auto shared = std::make_shared<NasService>(std::move(store), o);
        service = shared;
        NasPageModel::Options options;
        // The lambda holds the service as well as the harness does, so the service can end only
        // when the page's options, the harness and any coroutine still using it have all let go.
        options.service = [shared] { return shared; };
        auto* layout = new QVBoxLayout(screen.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page = new NasPage(screen.ctx(), options, std::move(questions));
        // Adding the page to the window's layout makes it a child of the window, which deletes it
        // unless the test did so earlier.
        layout->addWidget(page);
        screen.window->show();
    }
    // The model belongs to the page, so this must not be called after a test has deleted the page.
    NasPageModel& model() { return page->model(); }
    bool settled()
    {
        // A new model starts with loading set, so a fresh page does not count as settled before
        // its first load has ended.
        return !model().loading() && !model().busy();
    }
    QString privateFolder() { return temporary.filePath(QStringLiteral("private")); }

    // Declared first and so destroyed last: the window with its page, and the harness's hold on
    // the service, go before the folder they work in is removed.
    QTemporaryDir temporary;
    testing::ScreenHarness screen;
    std::shared_ptr<NasService> service;
    // A QPointer, because some tests delete the page themselves; it then becomes null and does not
    // dangle.
    QPointer<NasPage> page;
};

// The top route's content widget of a type, once it is shown.
template <typename T = QWidget> T* topRouteChild(testing::ScreenHarness& screen, const QString& name = {})
{
    // The top route is looked up afresh in each round, as a dialog may open or be replaced while
    // this waits. If nothing turns up in time the result is null, so callers assert on it before
    // use. Without a name, the first child of the type is taken.
    T* found = nullptr;
    waitUntil([&] {
        OverlayRoute* top = screen.ctx().navigator().top();
        if (!top)
            return false;
        found = name.isEmpty() ? top->findChild<T*>() : top->findChild<T*>(name);
        return found != nullptr;
    });
    return found;
}

// Types into the account form's field with that accessible name.
void typeInto(OverlayRoute* route, const QString& label, const QString& text)
{
    for (QLineEdit* edit : route->findChildren<QLineEdit*>()) {
        if (edit->accessibleName() == label) {
            // The field may hold text already, such as the port that comes with a protocol:
            // without clearing it, typing 2022 after 22 would give 222022. Key events are used
            // because setText() would bypass what the field does on user input.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
            return;
        }
    }
    // Records a failure without ending the test, since a fatal assertion here would leave just
    // this helper anyway.
    ADD_FAILURE() << "no field " << label.toStdString();
}

QPushButton* buttonLabelled(QWidget* in, const QString& text)
{
    for (QPushButton* b : in->findChildren<QPushButton*>()) {
        // Visibility is judged relative to `in`, so a hidden button with the same text is passed
        // over even when `in` itself is not on screen yet.
        if (b->text() == text && b->isVisibleTo(in))
            return b;
    }
    return nullptr;
}

TEST(NasPageTexts, FingerprintsNamesAndFailures)
{
    EXPECT_EQ(formatCertificateFingerprint(QStringLiteral("ab01cd")), QStringLiteral("AB:01:CD"));
    // 32 pairs make 64 characters with 31 colons between them, 95 in all: no colon follows the
    // last pair.
    const QString full = formatCertificateFingerprint(QStringLiteral("0f").repeated(32));
    EXPECT_EQ(full.count(u':'), 31);
    EXPECT_EQ(full.size(), 95);
    // A local path is split at "/" only: a backslash is part of a name here.
    EXPECT_EQ(localFileName(QStringLiteral("/home/ann/report.pdf")), QStringLiteral("report.pdf"));
    EXPECT_EQ(localFileName(QStringLiteral("/home/ann/a\\b.txt")), QStringLiteral("a\\b.txt"));

    PageHarness h;
    const AppLocalizations& t = h.screen.ctx().texts();
    // Known failures have a text of their own, and the exception's own words, such as "late", are
    // dropped. Others get the general text with a detail in brackets: the message for a WebDAV
    // error, but just the type name for a StateError, so its "x" is not shown.
    const struct {
        std::exception_ptr failure;
        QString text;
    } cases[] = {
        {std::make_exception_ptr(NasException(NasFailure::nameTaken)), t.cloudNameTaken()},
        {std::make_exception_ptr(NasException(NasFailure::certificateChanged)), t.nasCertificateChanged()},
        {std::make_exception_ptr(TimeoutException(QStringLiteral("late"))), t.nasUnreachable()},
        {std::make_exception_ptr(CloudStorageFull()), t.cloudStorageFull()},
        {std::make_exception_ptr(WebDavHttpError(QStringLiteral("PUT"), 500, QUrl())),
         t.nasFailed() + QStringLiteral(" (WebDAV PUT failed (500))")},
        {std::make_exception_ptr(StateError(QStringLiteral("x"))), t.nasFailed() + QStringLiteral(" (StateError)")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(h.model().message(c.failure), c.text);
}

TEST(NasPage, WithNoServersShowsTheEmptyStateAndItsTwoButtons)
{
    PageHarness h;
    ASSERT_TRUE(waitUntil([&] { return h.settled(); }));
    // The widgets are read only after this call, made once the model has settled.
    h.page->syncNow();
    EXPECT_TRUE(h.page->emptyState()->isVisibleTo(h.page));
    // The empty state brings its own add button, so the page's regular one stays hidden and the
    // action is not offered twice.
    EXPECT_FALSE(h.page->addButton()->isVisibleTo(h.page));
    const AppLocalizations& t = h.screen.ctx().texts();
    ASSERT_NE(buttonLabelled(h.page->emptyState(), t.nasAddServer()), nullptr);
    ASSERT_NE(buttonLabelled(h.page->emptyState(), t.nasDiscover()), nullptr);
    EXPECT_TRUE(h.page->shownTexts().contains(t.nasNoServers()));
    EXPECT_FALSE(h.page->uploadButton()->isVisibleTo(h.page));
}

// Leaving the page while a call it awaits is pending: the call finishes into a page that is gone,
// and the work it left behind ends and lets go of the service.
TEST(NasPage, APageDeletedWhileACallIsPendingIsNotTouchedAfterwards)
{
    auto store = std::make_unique<GatedSecretStore>();
    // Taken before the store is moved into the harness, because `store` is null after that.
    const std::shared_ptr<GatedSecretStore::Gate> gate = store->gate;
    // A weak pointer watches the service without prolonging its life, which is the very thing
    // under test.
    std::weak_ptr<NasService> held;
    {
        PageHarness h(std::move(store));
        held = h.service;
        // The first load hangs on the closed gate, so the page is certain to be deleted in the
        // middle of a call.
        EXPECT_TRUE(h.model().loading());
        delete h.page;
    }
    // Harness and page are both gone here, yet the service lives on: the suspended call holds it
    // in its own frame. It ends after release() lets that call run to its end.
    EXPECT_FALSE(held.expired());
    GatedSecretStore::release(gate);
    EXPECT_TRUE(waitUntil([&] { return held.expired(); }));
    EXPECT_GE(gate->finished, 1);

    // An operation in the middle: the download waits for the account's password.
    auto second = std::make_unique<GatedSecretStore>();
    const std::shared_ptr<GatedSecretStore::Gate> gate2 = second->gate;
    // Valid only while the service that takes over the store exists; the uses below all lie inside
    // the harness's scope.
    auto* raw = second.get();
    const NasAccount account(newId(), QStringLiteral("Box"), NasProtocol::webdav, QStringLiteral("127.0.0.1"), 1, kUser);
    // Opened before the page exists, so that its first load can read the account and the password
    // without waiting.
    GatedSecretStore::release(gate2);
    // The account goes into the store directly, as a JSON array in text form under the accounts
    // key, with the password under a key made from the account's id.
    Json list = Json::array();
    list.push_back(account.toJson());
    raw->values.insert(NasService::accountsKey, QString::fromStdString(list.dump()));
    raw->values.insert(NasService::passwordKey(account.id()), kPassword);
    {
        PageHarness h(std::move(second));
        held = h.service;
        // The listing of the saved server fails (nothing listens on port 1).
        ASSERT_TRUE(waitUntil([&] { return h.settled() && h.model().account().has_value(); }));
        // Closed again only now that the page has settled, so the next read, the password for the
        // download, is the one that waits. The count taken here tells that read from the earlier
        // ones.
        gate2->open = false;
        const int before = gate2->finished;
        // Shared between the test and the coroutine, which sets it after the page has gone.
        const auto ended = std::make_shared<bool>(false);
        // The lambda captures nothing on purpose: it is a temporary that dies at the end of this
        // statement, and captures would die with it while the coroutine is still suspended.
        // Parameters are copied into the frame and stay valid.
        runDetached([](NasPageModel* model, std::shared_ptr<bool> ended) -> QCoro::Task<void> {
            auto downloading = model->download(NasItem(QStringLiteral("a.bin"), QStringLiteral("/a.bin"), false, 3, {}));
            co_await downloading;
            *ended = true;
        }(&h.model(), ended));
        // True without waiting, since the download runs up to its first suspension before
        // runDetached() returns.
        EXPECT_TRUE(h.model().busy());
        EXPECT_NE(h.model().operation(), nullptr);
        delete h.page;
        // Deleting the page cancels the operation but does not end the coroutine, which is still
        // suspended on the password.
        EXPECT_FALSE(*ended);
        GatedSecretStore::release(gate2);
        // Cancelled with the page, the download asks nothing of the server once it has the password.
        EXPECT_TRUE(waitUntil([&] { return *ended; }));
        // Shows that the held read did complete after the page went, so the download ended by
        // resuming and was not simply dropped.
        EXPECT_GT(gate2->finished, before);
        EXPECT_EQ(filesIn(h.privateFolder()), QStringList());
        EXPECT_TRUE(raw->values.contains(NasService::accountsKey));
    }
    EXPECT_TRUE(waitUntil([&] { return held.expired(); }));
}

TEST(NasPage, SendToDeviceWithTheInertEngineShowsItsTextAndNoPicker)
{
    // Declared before the harness because the scripted answer refers to it by reference and must
    // not outlive it.
    int pickers = 0;
    NasPageQuestions q;
    q.device = [&]() -> QCoro::Task<std::optional<DiscoveredPeer>> {
        ++pickers;
        co_return std::nullopt;
    };
    PageHarness h(std::make_unique<InMemorySecretStore>(), q);
    const NasAccount account(newId(), QStringLiteral("Box"), NasProtocol::webdav, QStringLiteral("127.0.0.1"), 1, kUser);
    // The page may have begun its first load before this account was saved, so the accounts are
    // loaded again explicitly.
    runTask(h.service->save(account, kPassword));
    runTask(h.model().loadAccounts());
    runTask(h.model().sendToDevice(NasItem(QStringLiteral("a.bin"), QStringLiteral("/a.bin"), false, 3, {})));
    // The exact text is compared because listing a server on port 1 can leave an error too; a
    // check for just any error would prove nothing about sending.
    EXPECT_EQ(h.model().error(), h.screen.ctx().texts().cloudLocalUnavailable());
    EXPECT_EQ(pickers, 0);
}

// The WebDAV server of the storage tests, with a self-signed certificate.
struct WebDav {
    WebDav()
    {
        // The certificate comes first because the server is started with it. If the start fails,
        // `server` stays null and `why` tells the reason, so each test checks the pointer before
        // using it.
        certificate = TestCertificate::make(dir.path(), QStringLiteral("server"));
        server = RcloneWebDav::start(dir.path(), certificate, kUser, kPassword, &why);
    }
    // Declared first so that it is removed last, after the server object that was started on it
    // has been destroyed.
    QTemporaryDir dir;
    TestCertificate certificate;
    std::unique_ptr<WebDavTestServer> server;
    QString why;
};

TEST(NasPageServers, AnUntrustedCertificateShowsItsFingerprintAndCancelSavesNothing)
{
    WebDav dav;
    NAS_REQUIRE(dav.server != nullptr, dav.why.toStdString());
    PageHarness h;
    ASSERT_TRUE(waitUntil([&] { return h.settled(); }));
    const AppLocalizations& t = h.screen.ctx().texts();
    QTest::mouseClick(buttonLabelled(h.page->emptyState(), t.nasAddServer()), Qt::LeftButton);
    // The field itself is not used: finding it is how the test waits for the dialog, after which
    // the top route is the account form.
    QLineEdit* name = topRouteChild<QLineEdit>(h.screen);
    ASSERT_NE(name, nullptr);
    OverlayRoute* route = h.screen.ctx().navigator().top();
    // WEBDAV is the fourth protocol.
    auto* combo = route->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    // Three steps down from the first entry give index 3. The check catches a changed protocol
    // order or another initial choice before the form is filled in for the wrong protocol.
    ASSERT_EQ(combo->currentIndex(), 3);
    typeInto(route, t.nasConnectionName(), QStringLiteral("Files"));
    typeInto(route, t.nasHost(), QStringLiteral("127.0.0.1"));
    typeInto(route, t.nasPort(), QString::number(dav.server->port()));
    typeInto(route, t.nasUsername(), kUser);
    typeInto(route, t.nasPassword(), kPassword);
    if (qEnvironmentVariableIsSet("TANDELO_SCREENSHOTS"))
        h.screen.window->grab().save(shotPath(QStringLiteral("nas-dialog")));
    QTest::mouseClick(route->findChild<QPushButton*>(QStringLiteral("nasSave")), Qt::LeftButton);
    // Looked up by name, so the wait ends only when the trust step is on top and not on some label
    // of the account form beneath it.
    TextLabel* fingerprint = topRouteChild<TextLabel>(h.screen, QStringLiteral("nasFingerprint"));
    ASSERT_NE(fingerprint, nullptr);
    // The label breaks its line with a line separator in place of a colon; turning that back into
    // a colon makes the text one run of 32 pairs.
    QString shown = fingerprint->text().replace(QChar::LineSeparator, u':');
    EXPECT_EQ(shown.split(u':').size(), 32);
    // remove() changes `shown` itself, so the pairs have to be counted before this line.
    EXPECT_EQ(shown.remove(u':').toLower(), dav.certificate.opensslFingerprint());
    QTest::mouseClick(buttonLabelled(h.screen.ctx().navigator().top(), t.cancel()), Qt::LeftButton);
    // Depth 0 means that the account dialog has closed together with the trust step.
    ASSERT_TRUE(waitUntil([&] { return h.screen.ctx().navigator().depth() == 0 && !h.model().busy(); }));
    // Asks the service and not the model, so it proves that nothing was stored and not merely that
    // nothing is shown.
    EXPECT_TRUE(runTask(h.service->accounts()).isEmpty());
    EXPECT_FALSE(h.model().error().has_value());
}

TEST(NasPageServers, ADownloadCancelledAtTheSaveDialogLeavesNothingAndARenamedHitStaysInItsFolder)
{
    WebDav dav;
    NAS_REQUIRE(dav.server != nullptr, dav.why.toStdString());
    NasPageQuestions q;
    // Empty at first, which stands for a dismissed dialog. The answers read these variables by
    // reference at each call, so the test changes the user's choice by assigning to them.
    std::optional<QString> saveAs;
    q.saveFile = [&](QString) -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(saveAs); };
    std::optional<QString> newName;
    q.newName = [&](QString) -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(newName); };
    PageHarness h(std::make_unique<InMemorySecretStore>(), q);
    QDir().mkpath(dav.server->root() + QStringLiteral("/deep/er"));
    QFile f(dav.server->root() + QStringLiteral("/deep/er/note.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("twelve bytes");
    f.close();
    // The account carries the server's fingerprint as its pin, so no trust question comes up; none
    // is scripted here.
    const NasAccount account(newId(), QStringLiteral("Files"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                             dav.server->port(), kUser, {}, {}, {}, dav.certificate.opensslFingerprint());
    runTask(h.service->save(account, kPassword));
    runTask(h.model().loadAccounts());
    // The root holds just the folder "deep". The search then has to go two levels further down to
    // find its single hit.
    ASSERT_EQ(h.model().items().size(), 1);
    h.model().setQuery(QStringLiteral("note"));
    runTask(h.model().search());
    ASSERT_EQ(h.model().items().size(), 1);
    // Copied, because the model's list can be replaced by the operations that follow while the
    // test goes on using the hit.
    const NasItem hit = h.model().items().first();
    EXPECT_EQ(hit.path(), QStringLiteral("/deep/er/note.txt"));

    // No place chosen to save: "Cancelled", and the private folder is empty again.
    runTask(h.model().download(hit));
    // Dismissing the save dialog counts as information and not as an error, and the copy already
    // fetched is removed all the same.
    EXPECT_EQ(h.model().info(), h.screen.ctx().texts().transferCancelled());
    EXPECT_FALSE(h.model().error().has_value());
    EXPECT_EQ(filesIn(h.privateFolder()), QStringList());
    // A place chosen: the bytes arrive there.
    saveAs = h.temporary.filePath(QStringLiteral("saved.txt"));
    runTask(h.model().download(hit));
    EXPECT_EQ(h.model().info(), h.screen.ctx().texts().transferCompleted())
        << h.model().error().value_or(QString()).toStdString();
    QFile saved(*saveAs);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.errorString().toStdString();
    EXPECT_EQ(saved.readAll(), QByteArray("twelve bytes"));
    EXPECT_EQ(filesIn(h.privateFolder()), QStringList());

    // Renamed from the results, it stays in its own folder, not the folder on display.
    newName = QStringLiteral("renamed.txt");
    runTask(h.model().rename(hit));
    EXPECT_FALSE(h.model().error().has_value()) << h.model().error().value_or(QString()).toStdString();
    // Checked on the server's disk. The hit was /deep/er/note.txt, so the new path is
    // /deep/er/renamed.txt; built from the folder on display it would have been /renamed.txt.
    EXPECT_TRUE(QFileInfo::exists(dav.server->root() + QStringLiteral("/deep/er/renamed.txt")));
    EXPECT_FALSE(QFileInfo::exists(dav.server->root() + QStringLiteral("/renamed.txt")));
}

// A file sent to a device chosen in the device picker arrives whole, and its temporary copy goes
// once the transfer has ended.
TEST(NasPageServers, AFileSentToADeviceChosenInThePickerArrivesAndLeavesNoCopy)
{
    WebDav dav;
    NAS_REQUIRE(dav.server != nullptr, dav.why.toStdString());
    // 20 bytes repeated 5000 times make a file of 100,000 bytes.
    const QByteArray bytes = QByteArray("a note for the desk\n").repeated(5000);
    ASSERT_NO_FATAL_FAILURE(testing::writeFile(dav.server->root() + QStringLiteral("/note.txt"), bytes));
    testing::EngineSide sender(QStringLiteral("Studio")), desk(QStringLiteral("Desk"));
    sender.start();
    desk.start();
    // Without a user at the receiving end, the desk has to accept by itself or the transfer would
    // wait for an answer.
    desk.acceptAll();
    auto discovery = std::make_shared<testing::ScriptedDiscovery>();
    // Discovery is scripted as running with the desk as its one peer, so the picker's content does
    // not depend on the network.
    discovery->current = DiscoveryState(DiscoveryPhase::running);
    discovery->list = {desk.asPeer()};
    AppControllerOptions o;
    // The deleter does nothing because `sender` owns the engine; a normal one would delete it
    // twice. `sender` is declared before the harness and so outlives this pointer.
    o.transfers = std::shared_ptr<TransferEngine>(sender.engine.get(), [](TransferEngine*) {});
    o.discovery = discovery;
    PageHarness h(std::make_unique<InMemorySecretStore>(), {}, 800, 900, std::move(o));
    const NasAccount account(newId(), QStringLiteral("Files"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                             dav.server->port(), kUser, {}, {}, {}, dav.certificate.opensslFingerprint());
    runTask(h.service->save(account, kPassword));
    runTask(h.model().loadAccounts());
    ASSERT_EQ(h.model().items().size(), 1);

    // Detached, since the operation waits for a click in the picker that the test makes further
    // down; waiting for it here would never get that far.
    runDetached(h.model().sendToDevice(h.model().items().first()));
    auto* picker = topRouteChild<DevicePicker>(h.screen);
    ASSERT_NE(picker, nullptr);
    PeerCard* card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // A card for the desk can exist before it offers sending, so the loop waits until its send
        // button is visible and can take the click.
        for (PeerCard* c : picker->list()->cards())
            if (c->peer().device().alias() == u"Desk" && c->sendButton()->isVisible())
                card = c;
        return card != nullptr;
    }));
    QTest::mouseClick(card->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return h.settled() && h.model().info().has_value(); }, std::chrono::seconds(20)))
        << h.model().error().value_or(QString()).toStdString();
    // The operation on the screen ends when the file is handed to the engine, not when it arrives.
    // The arrival is therefore awaited separately, on the desk's side.
    EXPECT_EQ(h.model().info(), h.screen.ctx().texts().transferQueued());
    ASSERT_TRUE(waitUntil([&] {
        for (const TransferSession& s : desk.engine->currentSessions())
            if (s.direction() == TransferDirection::receive && s.state() == TransferState::completed)
                return true;
        return false;
    }, std::chrono::seconds(20)));
    EXPECT_EQ(testing::readFile(desk.save() + QStringLiteral("/note.txt")), bytes);
    // Waited for and not checked at once: the desk can report completion before the sender has
    // noticed the end and removed its copy.
    EXPECT_TRUE(waitUntil([&] { return filesIn(h.privateFolder()).isEmpty(); }))
        << filesIn(h.privateFolder()).join(u' ').toStdString();
}

// Adds an SFTP server through the dialog with its host key, lists it, uploads a file and
// downloads it back, all by key and pointer.
TEST(NasPageServers, AnSftpServerAddedThroughTheDialogTakesAFileAndGivesItBack)
{
    testing::SshTestServer ssh;
    const QString error = ssh.start();
    TANDELO_REQUIRE(error.isEmpty(), "sshd as root: " << error.toStdString());
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("holiday.bin"));
    // 307,207 bytes, not a whole number of kilobytes, so the last block is a short one. The loop
    // fills each byte, as the array starts uninitialized.
    QByteArray bytes(300 * 1024 + 7, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + i / 977);
    {
        // The block closes the file, and so flushes it, before anything uploads it.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString back = local.filePath(QStringLiteral("back.bin"));
    NasPageQuestions q;
    q.openFile = [&]() -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(source); };
    q.saveFile = [&](QString) -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(back); };
    PageHarness h(std::make_unique<InMemorySecretStore>(), q);
    h.screen.showActive();
    ASSERT_TRUE(waitUntil([&] { return h.settled(); }));
    const AppLocalizations& t = h.screen.ctx().texts();
    QTest::mouseClick(buttonLabelled(h.page->emptyState(), t.nasAddServer()), Qt::LeftButton);
    ASSERT_NE(topRouteChild<QLineEdit>(h.screen), nullptr);
    OverlayRoute* route = h.screen.ctx().navigator().top();
    auto* combo = route->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    // Two steps down from the first entry: SFTP is the third protocol.
    ASSERT_EQ(combo->currentIndex(), 2);
    typeInto(route, t.nasConnectionName(), QStringLiteral("Home box"));
    typeInto(route, t.nasHost(), QStringLiteral("127.0.0.1"));
    // Choosing SFTP put 22 in the port.
    for (QLineEdit* edit : route->findChildren<QLineEdit*>()) {
        if (edit->accessibleName() == t.nasPort()) {
            EXPECT_EQ(edit->text(), QStringLiteral("22"));
        }
    }
    typeInto(route, t.nasPort(), QString::number(ssh.port()));
    typeInto(route, t.nasUsername(), testing::NasTestUser::name());
    typeInto(route, t.nasPassword(), testing::NasTestUser::password());
    // With the host key given up front there is nothing to ask about it, so saving leads straight
    // to the listing.
    typeInto(route, t.nasFingerprint(), ssh.fingerprint());
    QTest::mouseClick(route->findChild<QPushButton*>(QStringLiteral("nasSave")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return h.model().account().has_value() && h.settled(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(h.model().error().has_value()) << h.model().error().value_or(QString()).toStdString();
    // The account keeps the host key as it was typed.
    EXPECT_EQ(h.model().account()->fingerprint(), ssh.fingerprint());

    h.page->syncNow();
    ASSERT_TRUE(h.page->uploadButton()->isEnabled());
    // The click runs the scripted openFile, which answers with the source file.
    QTest::mouseClick(h.page->uploadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return h.model().info().has_value() && h.settled(); }, std::chrono::seconds(20)));
    EXPECT_EQ(h.model().info(), t.transferCompleted()) << h.model().error().value_or(QString()).toStdString();
    h.page->syncNow();
    QWidget* card = nullptr;
    // Cards are found by their accessible name, which is the file's name.
    for (QWidget* c : h.page->entryCards()) {
        if (c->accessibleName() == u"holiday.bin")
            card = c;
    }
    ASSERT_NE(card, nullptr);
    if (qEnvironmentVariableIsSet("TANDELO_SCREENSHOTS"))
        h.screen.window->grab().save(shotPath(QStringLiteral("nas-page-sftp")));
    // A tap on a file downloads it, with the scripted saveFile naming the place.
    QTest::mouseClick(card, Qt::LeftButton);
    // The file may exist before its last bytes are written, so the model has to be settled as
    // well.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(back) && h.settled(); }, std::chrono::seconds(20)));
    QFile got(back);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), bytes);
    EXPECT_EQ(filesIn(h.privateFolder()), QStringList());
    // The connections the page closed end their sessions before the test does.
    waitForConnectionsToEnd();
}

// The page with saved servers and a folder, the account dialog and the trust step, at 390 and
// 1280 in both themes, left to right and right to left.
TEST(NasPageScreens, GrabsAtTwoWidthsInBothThemes)
{
    WebDav dav;
    NAS_REQUIRE(dav.server != nullptr, dav.why.toStdString());
    QDir().mkpath(dav.server->root() + QStringLiteral("/Photos 2026"));
    QDir().mkpath(dav.server->root() + QStringLiteral("/Invoices"));
    // The files are only stretched to their sizes and have no meaningful content, which is enough
    // for a listing. With the two folders they make the four entries checked below.
    for (const auto& [name, size] : {std::pair{QStringLiteral("budget.ods"), 48213},
                                     std::pair{QStringLiteral("Harbour at dusk, long exposure from the pier.jpg"), 2412733}}) {
        QFile f(dav.server->root() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(size);
    }
    // Two languages, two themes and two widths give eight rounds with a fresh page each. A round
    // saves four images, 32 in all.
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
    for (const bool dark : {false, true}) {
        for (const int width : {390, 1280}) {
            NasPageQuestions q;
            PageHarness h(std::make_unique<InMemorySecretStore>(), q, width, 820, {}, language);
            h.screen.ctx().setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
            // Gives "-390-dark-ar" or "-1280-light": English has no language part. The suffix
            // keeps the rounds from overwriting each other's images.
            const QString suffix = QStringLiteral("-%1-%2%3")
                                       .arg(width)
                                       .arg(dark ? u"dark" : u"light")
                                       .arg(language == u"en" ? QString() : u'-' + language);
            // The first is selected and listed; the others are only shown.
            runTask(h.service->save(NasAccount(newId(), QStringLiteral("Files"), NasProtocol::webdav,
                                               QStringLiteral("127.0.0.1"), dav.server->port(), kUser, {}, {}, {},
                                               dav.certificate.opensslFingerprint()),
                                    kPassword));
            runTask(h.service->save(NasAccount(newId(), QStringLiteral("Home box"), NasProtocol::sftp,
                                               QStringLiteral("127.0.0.1"), 22, kUser, {}, {},
                                               QStringLiteral("SHA256:") + QStringLiteral("a").repeated(43)),
                                    kPassword));
            runTask(h.service->save(NasAccount(newId(), QStringLiteral("Studio archive"), NasProtocol::smb3,
                                               QStringLiteral("127.0.0.1"), 445, kUser, QStringLiteral("photos")),
                                    kPassword));
            runDetached(h.model().loadAccounts());
            ASSERT_TRUE(waitUntil([&] { return h.settled(); }, std::chrono::seconds(20)));
            h.page->syncNow();
            // A grab during the crossfade would mix the old theme with the new one.
            ASSERT_TRUE(waitUntil([&] { return !h.screen.ctx().crossfading(); }));
            QTest::qWait(50);
            EXPECT_EQ(h.model().items().size(), 4);
            EXPECT_FALSE(h.model().error().has_value());
            h.screen.window->grab().save(shotPath(QStringLiteral("nas-page") + suffix));

            // The WebDAV server's dialog, and the SFTP one with its key and host key fields.
            for (const int i : {0, 1}) {
                // Relies on the order in which the accounts were saved: 0 is the WebDAV server and
                // 1 the SFTP one. The dialog is detached because nobody answers it; clear() below
                // takes it away after the grab.
                runDetached(dropAnswer(NasDialogs::account(
                    h.screen.ctx(), h.model().accounts().at(i), std::nullopt,
                    []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; })));
                // Runs the event loop for a moment so that the dialog can open, lay itself out and
                // paint before the grab.
                QTest::qWait(100);
                h.screen.window->grab().save(
                    shotPath(QStringLiteral("nas-dialog") + (i == 0 ? QString() : QStringLiteral("-sftp")) + suffix));
                h.screen.ctx().navigator().clear();
                QTest::qWait(50);
            }
            // `true` selects the form of the question for a server that already had a pin. The
            // made-up fingerprint has 64 characters, so it fills the label like a real one of 32
            // pairs.
            runDetached(dropAnswer(NasDialogs::trust(
                h.screen.ctx(),
                NasCertificate(QStringLiteral("3fa9").repeated(16), QStringLiteral("/CN=dav.example.org/O=Home")),
                true)));
            QTest::qWait(100);
            h.screen.window->grab().save(shotPath(QStringLiteral("nas-trust") + suffix));
            h.screen.ctx().navigator().clear();
            QTest::qWait(50);
        }
    }
    }
}

} // namespace
} // namespace tandelo
