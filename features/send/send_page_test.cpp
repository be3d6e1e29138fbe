/*
 * Exercises the send page, the message and link dialogs and the selection page as live widgets,
 * with the engine, the discovery and the network addresses supplied by a DeviceSetup. Tests fill
 * the setup first, then build a PageWindow or a bare ScreenHarness from its options, act through
 * clicks or model calls, and read labels, rows and files back. Work started by a click ends later
 * on the event loop, so results are awaited with waitUntil or settle before they are checked. The
 * link tests also talk to the share over real sockets and a browser. The last test makes grabs for
 * people to look at and compares no pixels.
 */
#include "features/send/send_page.h"

#include "core/widgets/detached.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "features/send/selection_size.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "data/transfer_picker.h"
#include "features/devices/devices_list.h"
#include "features/devices/qr_view.h"
#include "features/send/link_share_dialog.h"
#include "features/send/recent_sends.h"
#include "features/send/selection_page.h"
#include "features/send/send_modes.h"
#include "features/send/source_grid.h"
#include "features/transfer/transfer_test_support.h"
#include "net/link_share.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/require.h"
#include "net/transfer_engine_test_support.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using namespace testing;
using D = TransferDirection;
using S = TransferState;

// Creates the folder on first use; mkpath also succeeds when it already exists. Its result is not
// looked at here, so a folder that cannot be made shows up as a failed image save in
// PageWindow::save.
QString shotPath(const QString& name)
{
    const QString dir = QDir(QStringLiteral(TANDELO_BUILD_DIR)).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

// Builds a sending session for the engine's table. The fingerprint is four characters repeated to
// 64, and the device id is its first 32, so sessions with different aliases still share one id.
// The time is fixed, which keeps the grabs from changing between runs.
TransferSession outgoing(const QString& id, S state, QList<FileEntry> files, QStringList dirs = {},
                         std::optional<QString> error = std::nullopt, const QString& alias = QStringLiteral("Maya's laptop"))
{
    const QString fp = QStringLiteral("7be1").repeated(16);
    return TransferSession(id, D::send, DeviceDescriptor(fp.left(32), alias, DevicePlatform::macos, fp, {}),
                           TransferManifest(files, dirs), state, state == S::transferring ? 40 : 0, 0, error, {},
                           QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
}

// A send page in a window over the backdrop, as the shell hosts it.
struct PageWindow {
    // The setup is read here through options(), so tests fill its table, addresses and peers
    // beforehand. Theme and animations are set before the page exists, so it is built in its final
    // look and no grab catches a transition halfway.
    explicit PageWindow(DeviceSetup& setup, const QString& language = QStringLiteral("en"), int width = 800,
                        int height = 900, ThemeMode mode = ThemeMode::light)
        : harness(setup.options(), language, width, height)
    {
        harness.ctx().setThemeMode(mode);
        harness.controller->setAnimations(false);
        auto* layout = new QVBoxLayout(harness.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page = new SendPage(harness.ctx(), nullptr);
        // The layout gives the backdrop to the window, which then owns it. The page member is a
        // plain pointer that nothing here deletes, and it must not be used once the harness is
        // gone.
        layout->addWidget(new Backdrop(harness.ctx(), page));
        harness.window->show();
        QCoreApplication::processEvents();
    }
    // Brings the page up to date with its model and lets the consequences run out. One round of
    // events can post more, such as a layout request after a label changes, hence several rounds;
    // the short wait then gives timers and deferred deletions a turn.
    void settle()
    {
        page->syncNow();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QTest::qWait(30);
    }
    // The assertion needs a void function and leaves only this one: after an empty grab the
    // calling test is marked failed but carries on with its next step.
    void save(const QString& name)
    {
        const QImage shot = harness.window->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(shotPath(name)));
    }
    ScreenHarness harness;
    SendPage* page;
};

// Every dialog and page over the window has closed and gone (what the event loop deletes later
// is deleted now).
bool closed(ScreenHarness& h)
{
    // A plain processEvents call leaves deleteLater objects alive, so a closed dialog could still
    // be found by findChild. After this line any pointer to such a dialog is dangling, and tests
    // that open a second one must look it up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return h.ctx().navigator().depth() == 0;
}

// Three real files in a temporary folder that vanishes with this object. Tests declare it before
// the window, so that it is destroyed after the page that reads from it.
struct Files {
    QTemporaryDir dir;
    QString picture;
    Files()
    {
        picture = dir.filePath(QStringLiteral("harbour.jpg"));
        QImage image(900, 600, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the gradient fills the whole rectangle. The
        // painter is ended before the image is saved.
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 600);
        sky.setColorAt(0, QColor(255, 170, 90));
        sky.setColorAt(1, QColor(60, 90, 170));
        p.fillRect(image.rect(), sky);
        p.end();
        image.save(picture, "JPG");
        // The two lengths, 123456 bytes here and 5 for the notes, are repeated as numbers in the
        // size check of the first test, so they have to change together.
        writeFile(dir.filePath(QStringLiteral("report.pdf")), QByteArray(123456, 'r'));
        writeFile(dir.filePath(QStringLiteral("notes.txt")), "notes");
    }
    // Paths on disk and relative paths are independent: notes.txt lies at the top of the temporary
    // folder but is sent as Trip/notes.txt. Neither Trip nor Trip/empty exists on disk; they are
    // only listed as directories, the second one having no file under it.
    TransferSelection selection() const
    {
        return TransferSelection({TransferSource(picture, QStringLiteral("harbour.jpg")),
                                  TransferSource(dir.filePath(QStringLiteral("report.pdf")), QStringLiteral("report.pdf")),
                                  TransferSource(dir.filePath(QStringLiteral("notes.txt")), QStringLiteral("Trip/notes.txt"))},
                                 {QStringLiteral("Trip"), QStringLiteral("Trip/empty")}, SelectionKind::files);
    }
};

// Walks one page through its states in order: empty, three files, a refused merge, then cleared.
// Each step relies on the selection left by the one before.
TEST(SendPageTest, TheCardShowsTheSourcesOrTheSelectionWithItsLinesAndErrors)
{
    DeviceSetup setup;
    Files files;
    PageWindow w(setup);
    SendPage& page = *w.page;
    EXPECT_TRUE(page.heading()->isVisible());
    EXPECT_EQ(page.heading()->text(), QStringLiteral("What would you like to send?"));
    EXPECT_TRUE(page.sourceGrid()->gridEnabled());
    EXPECT_FALSE(page.errorBox()->isVisible());

    runTask(page.model().addSelection(files.selection()));
    w.settle();
    EXPECT_FALSE(page.heading()->isVisible());
    EXPECT_EQ(page.filesLine()->text(), QStringLiteral("Files: 3"));
    // The picture's size depends on the JPEG encoder, so it is read from disk, while the other two
    // sizes are known.
    EXPECT_EQ(page.sizeLine()->text(), QStringLiteral("Size: ") + formatBytes(fileSize(files.picture) + 123456 + 5));
    // The selection has two folders and three files, yet only three names appear, folders first.
    // That leaves room for one file, harbour.jpg.
    EXPECT_EQ(page.summary()->text(), QStringLiteral("Trip · Trip/empty · harbour.jpg"));
    // The strip has one item per file, but only the JPEG can be decoded as a picture, which is why
    // the decoded count awaited below is 1 and not 3.
    EXPECT_EQ(page.strip()->count(), 3);
    EXPECT_TRUE(page.addButton()->isEnabled());
    // The picture is decoded off the event loop and kept for the next paint.
    ASSERT_TRUE(waitUntil([&] { return page.strip()->decodedCount() == 1; }, std::chrono::seconds(5)));

    // A merge over the limit shows the screen's own text and keeps the selection.
    QList<TransferSource> many;
    // With the 3 files already held, 998 more make 1001. None of the new paths exists, and the
    // error expected below is still the one about the selection's size, not one about a missing
    // file.
    for (int i = 0; i < 998; ++i)
        many << TransferSource(files.dir.filePath(QStringLiteral("missing%1").arg(i)), QStringLiteral("m%1").arg(i));
    runTask(page.model().addSelection(TransferSelection(many, {}, SelectionKind::files)));
    w.settle();
    EXPECT_TRUE(page.errorBox()->isVisible());
    EXPECT_EQ(page.errorBox()->label()->text(), QStringLiteral("The selection is too large."));
    EXPECT_EQ(page.filesLine()->text(), QStringLiteral("Files: 3"));

    // Remove all.
    QTest::mouseClick(page.clearButton(), Qt::LeftButton);
    w.settle();
    EXPECT_TRUE(page.heading()->isVisible());
    EXPECT_FALSE(page.errorBox()->isVisible());
}

// Pins the exact widths at which the layout changes, testing the last value before each switch and
// the first one after it.
TEST(SendPageTest, WithTheInertEngineNothingCanBeAddedAndTheColumnsFollowTheWidth)
{
    DeviceSetup setup;
    setup.engine.reset();
    // 779 still stacks the columns and 780 puts them side by side. Every width gets a fresh
    // harness and page, so no layout is carried over from the previous one.
    for (const auto& [width, sideBySide] : {std::pair{779, false}, std::pair{780, true}, std::pair{1280, true}}) {
        AppControllerOptions o = setup.options();
        o.transfers = nullptr;
        ScreenHarness h(o, QStringLiteral("en"), width, 800);
        auto* page = new SendPage(h.ctx(), nullptr, {}, h.window.get());
        // The page is a direct child of the window without a layout, so it keeps exactly the width
        // set here.
        page->resize(width, 800);
        h.window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(page->sideBySide(), sideBySide) << width;
        EXPECT_FALSE(page->sourceGrid()->gridEnabled());
        for (SourceTile* tile : page->sourceGrid()->tiles())
            EXPECT_FALSE(tile->isEnabled());
    }
    // 569 gives two columns and 570 gives three. The narrow 300 still gives two rather than
    // dropping to one.
    const std::pair<int, int> columns[] = {{569, 2}, {570, 3}, {300, 2}};
    for (const auto& [available, count] : columns)
        EXPECT_EQ(sourceGridColumns(available), count) << available;
}

TEST(SendPageTest, TheMessageTileOpensTheEditorWhoseTextBecomesTheSelection)
{
    DeviceSetup setup;
    QTemporaryDir out;
    // The accepted text is kept as a file, which the last check reads back. This points outgoing
    // files at a temporary folder before the editor is opened.
    TransferPicker::setOutgoingDirectory(out.path());
    PageWindow w(setup);
    // A widget only reports focus while its window is active, and the wait for the editor's focus
    // below depends on that.
    w.harness.showActive();
    SourceTile* message = nullptr;
    for (SourceTile* tile : w.page->sourceGrid()->tiles())
        if (tile->text() == QStringLiteral("Text"))
            message = tile;
    ASSERT_TRUE(message);

    // Cancel: nothing.
    QTest::mouseClick(message, Qt::LeftButton);
    MessageDialog* dialog = nullptr;
    // The condition also stores the dialog it finds, so after the wait the pointer is set. The
    // dialog opens asynchronously and may not exist yet when the click returns.
    ASSERT_TRUE(waitUntil([&] { return (dialog = w.harness.window->findChild<MessageDialog*>()) != nullptr; }));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return closed(w.harness); }));
    EXPECT_FALSE(w.page->model().selection());

    // Typed: the field has the focus, refuses more than 16000 characters, and its text is added.
    QTest::mouseClick(message, Qt::LeftButton);
    // The first dialog was deleted when closed() ran, so the search can only find the new one, and
    // the old pointer is overwritten.
    ASSERT_TRUE(waitUntil([&] { return (dialog = w.harness.window->findChild<MessageDialog*>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return dialog->field()->hasFocus(); }));
    QTest::keyClicks(dialog->field(), QStringLiteral("  See you at eight "));
    // 19 typed characters plus 17000 more would make 17019; the field cuts the total to its
    // maximum instead of refusing the whole insertion.
    dialog->field()->insertPlainText(QString(17000, u'z'));
    EXPECT_EQ(dialog->field()->toPlainText().size(), MessageDialog::maxLength);
    // Replaces the overlong text. The 19 characters include two leading spaces and one trailing
    // space, and the summary and the file below hold the 16 left after trimming.
    dialog->field()->setPlainText(QStringLiteral("  See you at eight "));
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return w.page->model().selection() != nullptr; }));
    w.settle();
    EXPECT_EQ(w.page->summary()->text(), QStringLiteral("See you at eight"));
    EXPECT_EQ(readFile(w.page->model().selection()->files()[0].path()), "See you at eight");
}

TEST(SendPageTest, RecentSendsShowOutgoingSessionsAndCancelOnlyTheirOwn)
{
    DeviceSetup setup;
    QList<TransferSession> twelve;
    for (int i = 0; i < 12; ++i)
        twelve << outgoing(QStringLiteral("s%1").arg(i), S::transferring, {file(QStringLiteral("f%1.bin").arg(i), 100)});
    // The table is filled before the page is built, so the first rows come from existing sessions
    // and not from a change notice.
    setup.engine->table = twelve;
    PageWindow w(setup);
    RecentSends& recent = *w.page->recent();
    EXPECT_EQ(recent.rows().size(), 12);
    // Three rows take 201 further down, or 67 each. Twelve at that rate would need 804, so 240 is
    // the height at which the list stops growing.
    EXPECT_EQ(recent.listBox()->height(), 240);

    const TransferSession incoming = session(QStringLiteral("in"), D::receive, S::transferring, {file(QStringLiteral("x"), 1)});
    // Replaces the twelve sessions with four. The received one stands second on purpose: since it
    // gets no row, rows[1] is the paused session and rows[2] the failed one.
    setup.engine->publish({outgoing(QStringLiteral("run"), S::transferring, {file(QStringLiteral("a.bin"), 100)}),
                           incoming,
                           outgoing(QStringLiteral("held"), S::paused, {}, {QStringLiteral("Only folders")}),
                           outgoing(QStringLiteral("bad"), S::failed, {file(QStringLiteral("b.bin"), 100)}, {},
                                    QStringLiteral("ProbeException: The device did not answer."))});
    recent.syncNow();
    const QList<SendTransferRow*> rows = recent.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(recent.listBox()->height(), 201);
    // The paused session has no files, so its title falls back to the name of its folder.
    EXPECT_EQ(rows[1]->titleLabel()->text(), QStringLiteral("Only folders"));
    // isVisibleTo asks whether the button would show inside its row, whatever the state of the
    // widgets around the row. A paused send can still be cancelled but has no progress bar; the
    // failed one has no cancel button.
    EXPECT_TRUE(rows[1]->cancelButton()->isVisibleTo(rows[1]));
    EXPECT_FALSE(rows[1]->progressBar()->isVisibleTo(rows[1]));
    EXPECT_TRUE(rows[0]->progressBar()->isVisibleTo(rows[0]));
    EXPECT_FALSE(rows[2]->cancelButton()->isVisibleTo(rows[2]));
    EXPECT_EQ(rows[2]->statusTooltip(), QStringLiteral("ProbeException: The device did not answer."));
    EXPECT_EQ(rows[2]->statusLabel()->text(), QStringLiteral("Failed"));

    QTest::mouseClick(rows[1]->cancelButton(), Qt::LeftButton);
    // No call has reached the engine before this click, so the list must then hold exactly one
    // entry, carrying the id of the clicked row.
    ASSERT_TRUE(waitUntil([&] { return !setup.engine->calls.isEmpty(); }));
    EXPECT_EQ(setup.engine->calls, QStringList{QStringLiteral("cancel held")});

    // With only a received session left there is nothing to list, and the whole section hides
    // itself.
    setup.engine->publish({incoming});
    recent.syncNow();
    EXPECT_FALSE(recent.isVisibleTo(w.page));
}

TEST(SendPageTest, TheSendModesMenuAndShareByLinkWithoutFiles)
{
    DeviceSetup setup;
    PageWindow w(setup);
    SendModeMenu& menu = *w.page->modeMenu();
    menu.choose(SendModeChoice::multi);
    w.settle();
    EXPECT_EQ(w.page->model().mode(), SendMode::multi);
    // Sharing by link is an action and not a lasting mode: choosing it leaves the mode at multi,
    // which the next check confirms.
    menu.choose(SendModeChoice::link);
    w.settle();
    EXPECT_EQ(w.page->model().mode(), SendMode::multi);
    // Only empty folders: nothing to share by link.
    runTask(w.page->model().addSelection(TransferSelection({}, {QStringLiteral("Empty")}, SelectionKind::folder)));
    // Run to its end rather than detached, because without files the task finishes without opening
    // a dialog that somebody would have to close.
    runTask(w.page->shareByLink());
    EXPECT_FALSE(w.harness.window->findChild<LinkShareDialog*>());
}

// The QR code of a grab, as a phone's camera would read it.
QString decodeQr(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qr.png"));
    image.save(path);
    QProcess zbar;
    // The raw option prints the bare content without the name of the code type, and the quiet
    // option drops the statistics. The trailing newline is trimmed below. If nothing can be read
    // the result is empty, which fails the caller's comparison.
    zbar.start(findTool(QStringLiteral("zbarimg")), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    zbar.waitForFinished(20000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// Tells whether a GET on the address gets status 200. A refused connection, a connection closed
// without data and any other status all count as no. The address must name its port, since QUrl
// reports -1 when there is none.
bool answers(const QString& url)
{
    const QUrl u(url);
    QTcpSocket socket;
    socket.connectToHost(u.host(), quint16(u.port()));
    if (!socket.waitForConnected(2000))
        return false;
    socket.write("GET " + u.path().toUtf8() + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    socket.waitForBytesWritten(2000);
    // The share lives in this process, so the reply is awaited through waitUntil, which keeps the
    // event loop turning. A closed connection ends the wait early.
    return waitUntil([&] { return socket.bytesAvailable() > 0 || socket.state() != QAbstractSocket::ConnectedState; },
                     std::chrono::seconds(3))
           && socket.readAll().startsWith("HTTP/1.1 200");
}

// With the dialog open a real browser sees every file on the index page and downloads two of
// them byte for byte; the QR code holds the first address; once the dialog closes the address
// answers no more.
TEST(LinkShareDialogTest, ABrowserDownloadsWhileTheDialogIsOpenAndNothingAnswersAfter)
{
    const QString chromium = findTool(QStringLiteral("chromium"));
    const QString driver = findTool(QStringLiteral("chromedriver"));
    const QString zbar = findTool(QStringLiteral("zbarimg"));
    TANDELO_REQUIRE(!chromium.isEmpty() && !driver.isEmpty(), "chromium and chromium-driver");
    TANDELO_REQUIRE(!zbar.isEmpty(), "zbarimg (zbar-tools)");
    TANDELO_REQUIRE(QFile::exists(QStringLiteral("/usr/bin/python3")), "python3 with python3-selenium");

    DeviceSetup setup;
    // Two loopback addresses both lead to this machine, which yields two links without depending
    // on its real network.
    setup.addresses = {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")};
    Files files;
    // 3145745 random bytes, 17 more than a whole number of mebibytes, so a lost tail or a swapped
    // block would show in the comparison.
    writeFile(files.dir.filePath(QStringLiteral("big.bin")), randomBytes(3 * 1024 * 1024 + 17));
    PageWindow w(setup);
    QList<TransferSource> shared = files.selection().files();
    shared << TransferSource(files.dir.filePath(QStringLiteral("big.bin")), QStringLiteral("Trip/big.bin"));
    runTask(w.page->model().addSelection(TransferSelection(shared, {QStringLiteral("Trip")}, SelectionKind::files)));

    // Detached, so that the test can go on to work with the dialog this task opens.
    runDetached(w.page->shareByLink());
    LinkShareDialog* dialog = nullptr;
    // The dialog can exist before its addresses are known, so the view is awaited as well as the
    // widget.
    ASSERT_TRUE(waitUntil([&] {
        dialog = w.harness.window->findChild<LinkShareDialog*>();
        return dialog && dialog->view() == LinkShareDialog::View::addresses;
    }, std::chrono::seconds(10)));
    const QStringList urls = dialog->urls();
    ASSERT_EQ(urls.size(), 2);
    const QUrl first(urls[0]), second(urls[1]);
    EXPECT_EQ(first.host(), QStringLiteral("127.0.0.1"));
    // Same port and same path under both hosts: one server is reached through each address.
    EXPECT_EQ(first.port(), second.port());
    EXPECT_EQ(first.path(), second.path());
    EXPECT_EQ(dialog->copyButtons().size(), 2);
    QTest::mouseClick(dialog->copyButtons()[1], Qt::LeftButton);
    EXPECT_EQ(w.harness.copied, QStringList{urls[1]});

    ASSERT_TRUE(dialog->qr());
    QCoreApplication::processEvents();
    EXPECT_EQ(decodeQr(dialog->qr()->grab().toImage()), urls[0]);

    QTemporaryDir downloads;
    QProcess browser;
    // The script's error output goes straight to the test's own, which leaves standard output
    // holding nothing but the JSON parsed below.
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(TANDELO_SOURCE_DIR "/features/send/link_browser.py"), urls[0], downloads.path(),
                   QStringLiteral("report.pdf"), QStringLiteral("big.bin")});
    // Blocking in waitForFinished would stop the event loop of the process that owns the share
    // while the browser downloads from it, so the end is polled instead.
    ASSERT_TRUE(waitUntil([&] { return browser.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
    const auto result = nlohmann::json::parse(browser.readAllStandardOutput().toStdString());
    ASSERT_FALSE(result.contains("error")) << result.dump();
    const QString page = QString::fromStdString(result["text"].get<std::string>());
    for (const QString& name : {QStringLiteral("harbour.jpg"), QStringLiteral("report.pdf"), QStringLiteral("notes.txt"),
                                QStringLiteral("big.bin")})
        EXPECT_TRUE(page.contains(name)) << name.toStdString() << " in " << page.toStdString();
    EXPECT_EQ(readFile(downloads.filePath(QStringLiteral("report.pdf"))), readFile(files.dir.filePath(QStringLiteral("report.pdf"))));
    EXPECT_EQ(readFile(downloads.filePath(QStringLiteral("big.bin"))), readFile(files.dir.filePath(QStringLiteral("big.bin"))));

    // Shows that the address still answers just before closing, so that the silence afterwards can
    // be put down to the dialog.
    EXPECT_TRUE(answers(urls[0]));
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return closed(w.harness); }));
    // The dialog is gone by now, but urls is a copy of its own. The server may need a moment to
    // stop, hence the repeated tries.
    EXPECT_TRUE(waitUntil([&] { return !answers(urls[0]); }, std::chrono::seconds(3)));
}

TEST(LinkShareDialogTest, ClosedBeforeTheServerStartedStopsItAndNoAddressShowsTheHint)
{
    DeviceSetup setup;
    setup.addresses = {};
    Files files;
    ScreenHarness h(setup.options());
    {
        // Closed at once: the start completes afterwards and its server goes with it.
        auto* dialog = new LinkShareDialog(h.ctx(), files.selection().files());
        // Deletes the dialog without returning to the event loop first. Nothing is asserted after
        // the wait; a late completion that touched the deleted dialog would have its chance to
        // crash there.
        delete dialog;
        QTest::qWait(100);
    }
    auto* dialog = new LinkShareDialog(h.ctx(), files.selection().files(), h.window.get());
    ASSERT_TRUE(waitUntil([&] { return dialog->view() != LinkShareDialog::View::computing; }));
    EXPECT_EQ(dialog->view(), LinkShareDialog::View::noNetwork);
    EXPECT_EQ(dialog->message(),
              QStringLiteral("Connect to the same Wi-Fi or wired network as the other device. A hotspot also works."));
    // Having no address to show does not keep the server from running. The link is therefore put
    // together by hand from its port and token, and tried over loopback.
    ASSERT_TRUE(dialog->share());
    EXPECT_GT(dialog->share()->port(), 0);
    const QString url = QStringLiteral("http://127.0.0.1:%1/%2/").arg(dialog->share()->port()).arg(dialog->share()->token());
    EXPECT_TRUE(answers(url));
    delete dialog;
    EXPECT_TRUE(waitUntil([&] { return !answers(url); }, std::chrono::seconds(3)));
}

TEST(SelectionPageTest, EntriesRemovalAndSizes)
{
    Files files;
    const TransferSelection s(
        {TransferSource(files.picture, QStringLiteral("Trip/harbour.jpg")),
         TransferSource(files.dir.filePath(QStringLiteral("gone.txt")), QStringLiteral("Trip/2024/gone.txt"))},
        {QStringLiteral("Trip"), QStringLiteral("Trip/2024"), QStringLiteral("Trip/empty")}, SelectionKind::folder);
    // Two files and three folders give three entries: Trip and Trip/2024 hold something and are
    // implied by their files, while Trip/empty gets an entry of its own without a source.
    const QList<SelectionEntry> entries = selectionPageEntries(s);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[2], (SelectionEntry{std::nullopt, QStringLiteral("Trip/empty")}));
    // A missing file counts as 0 bytes, so the total below equals the picture's size alone.
    EXPECT_EQ(fileSize(files.dir.filePath(QStringLiteral("gone.txt"))), 0);
    EXPECT_EQ(selectionBytes(s), fileSize(files.picture));
    // The letter case is ignored and only the last suffix counts, so x.jpg.txt is no picture. A
    // name without a dot is compared whole, which makes bmp one.
    for (const auto& [name, picture] : {std::pair{"photo.JPG", true}, std::pair{"a.webp", true}, std::pair{"bmp", true},
                                        std::pair{"clip.mp4", false}, std::pair{"x.jpg.txt", false}})
        EXPECT_EQ(isPreviewedPicture(QString::fromLatin1(name)), picture) << name;

    DeviceSetup setup;
    ScreenHarness h(setup.options());
    h.window->show();
    SelectionPage page(h.ctx(), s);
    // Trip stays because harbour.jpg is still in it. Trip/2024 loses its last file and disappears
    // from the directories too.
    page.remove(QStringLiteral("Trip/2024/gone.txt"));
    // The folder that held only that file goes with it; the empty folder stays.
    QStringList shown;
    for (const SelectionEntry& e : page.entries())
        shown << e.relativePath;
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Trip/harbour.jpg"), QStringLiteral("Trip/empty")}));
    EXPECT_EQ(page.selection().directories(), (QStringList{QStringLiteral("Trip"), QStringLiteral("Trip/empty")}));
}

// Grabs of the send screen, its dialogs and the selection page, at three widths, in both themes,
// in English and Arabic, into the build folder.
TEST(SendScreenshotTest, SendPageAndItsDialogs)
{
    Files files;
    QList<FileEntry> entries{file(QStringLiteral("holiday-video.mp4"), 734003200)};
    // Two languages, two themes and three widths make 12 rounds of six grabs, 72 images with names
    // like send-link-ar-dark-390.
    for (const char* language : {"en", "ar"})
        for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark})
            for (int width : {390, 800, 1280}) {
                const QString suffix = QStringLiteral("%1-%2-%3")
                                           .arg(QString::fromLatin1(language), mode == ThemeMode::light ? "light" : "dark")
                                           .arg(width);
                // Adds the round's suffix to any failure message, since all rounds run the same
                // lines.
                SCOPED_TRACE(suffix.toStdString());
                DeviceSetup setup;
                setup.addresses = {QStringLiteral("192.168.1.23"), QStringLiteral("10.0.0.5")};
                setup.discovery->current = DiscoveryState(DiscoveryPhase::running);
                setup.discovery->list = {discovered(QStringLiteral("Maya's laptop"), QStringLiteral("c4")),
                                         discovered(QStringLiteral("Living-room TV"), QStringLiteral("5d"),
                                                    PeerStatus::checking, false, QStringLiteral("192.168.1.31"))};
                setup.engine->table = {
                    outgoing(QStringLiteral("a"), S::transferring, entries),
                    outgoing(QStringLiteral("b"), S::failed, {file(QStringLiteral("slides.pptx"), 5242880)}, {},
                             QStringLiteral("ProbeException: The device did not answer."), QStringLiteral("Living-room TV")),
                    outgoing(QStringLiteral("c"), S::completed, {file(QStringLiteral("harbour.jpg"), 182400)}),
                };
                {
                    // Lives in an inner block, so the window is torn down before the setup it was
                    // built from.
                    PageWindow w(setup, QString::fromLatin1(language), width, 1100, mode);
                    w.settle();
                    w.save(QStringLiteral("send-") + suffix);
                    runTask(w.page->model().addSelection(files.selection()));
                    // 999 more on top of the 3 held make 1002, so the merge is refused and the
                    // grab shows the selection together with the error box.
                    runTask(w.page->model().addSelection(TransferSelection(
                        QList<TransferSource>(999, TransferSource(files.picture, QStringLiteral("x"))), {}, SelectionKind::files)));
                    w.settle();
                    // The results of the waits in this test are ignored: a wait that runs out
                    // gives a less complete picture but does not fail the test. Only save checks
                    // anything.
                    waitUntil([&] { return w.page->strip()->decodedCount() == 1; }, std::chrono::seconds(3));
                    w.settle();
                    w.save(QStringLiteral("send-selection-") + suffix);

                    runDetached(w.page->shareByLink());
                    waitUntil([&] {
                        auto* d = w.harness.window->findChild<LinkShareDialog*>();
                        return d && d->view() == LinkShareDialog::View::addresses;
                    }, std::chrono::seconds(5));
                    w.settle();
                    w.save(QStringLiteral("send-link-") + suffix);
                    if (auto* d = w.harness.window->findChild<LinkShareDialog*>())
                        QTest::mouseClick(d->closeButton(), Qt::LeftButton);
                    // The next page is opened only after this dialog is gone; otherwise it could
                    // still cover the window in the following grab.
                    waitUntil([&] { return closed(w.harness); });

                    runDetached(w.page->editSelection());
                    waitUntil([&] { return w.harness.window->findChild<SelectionPage*>() != nullptr; });
                    QTest::qWait(200);
                    w.settle();
                    w.save(QStringLiteral("send-review-") + suffix);
                    if (auto* p = w.harness.window->findChild<SelectionPage*>())
                        QTest::mouseClick(p->backButton(), Qt::LeftButton);
                    waitUntil([&] { return closed(w.harness); });

                    runDetached(w.page->showAddSheet());
                    QTest::qWait(100);
                    w.settle();
                    w.save(QStringLiteral("send-add-") + suffix);
                    // The sheet is dismissed through the navigator instead of a button, and the
                    // short wait lets it go before the editor is opened over the page.
                    w.harness.ctx().navigator().clear();
                    QTest::qWait(50);
                    // Starts the message source directly, without a tile to click, because the add
                    // sheet that held the tiles has just been cleared.
                    w.page->runSource(int(SourceAction::message));
                    waitUntil([&] { return w.harness.window->findChild<MessageDialog*>() != nullptr; });
                    if (auto* m = w.harness.window->findChild<MessageDialog*>())
                        m->field()->setPlainText(QStringLiteral("See you at the station at eight."));
                    w.settle();
                    w.save(QStringLiteral("send-message-") + suffix);
                    w.harness.ctx().navigator().clear();
                }
            }
}

} // namespace
} // namespace tandelo
