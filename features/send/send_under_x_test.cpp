// The send screen in a real X window (Xvfb) driven by real pointer and key events (xdotool):
// files, a folder and a typed message go to devices in another network namespace.

#include "features/send/send_page.h"
#include "features/send/send_test_support.h"

#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "data/transfer_picker.h"
#include "features/devices/devices_list.h"
#include "features/send/recent_sends.h"
#include "features/send/send_modes.h"
#include "features/send/source_grid.h"
#include "features/transfer/transfer_test_support.h"
#include "net/transfer_engine_test_support.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/netns.h"
#include "testing/require.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tandelo {
namespace {

using namespace testing;


// True only if the program started, ended within 20 seconds, did not crash and returned 0. It
// blocks without running the event loop, so input sent by xdotool is still waiting when this
// returns and callers have to wait for its effect.
bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A real click of the pointer in the middle of `w`, once `w` has stopped moving and the pointer
// is over it: a page still laying itself out (a card appearing above, pictures arriving) moves
// what it holds, and a click aimed a moment earlier lands beside it.
void click(QWidget* w)
{
    // A lookup that found nothing arrives here as null and fails with a message instead of
    // crashing. The assertion leaves only this function, and the test then stops at its next
    // failing wait.
    ASSERT_TRUE(w);
    ASSERT_TRUE(waitUntil([&] { return w->isVisible() && w->isEnabled(); }, std::chrono::seconds(5))) << w->metaObject()->className() << " " << w->accessibleName().toStdString();
    // widgetAt gives the topmost widget of this application at the point. A child of the target
    // counts as the target; a sheet or popup lying over it does not.
    auto over = [w](const QPoint& p) {
        QWidget* at = QApplication::widgetAt(p);
        return at && (at == w || w->isAncestorOf(at));
    };
    QPoint p;
    for (int attempt = 0;; ++attempt) {
        // No position has been sampled yet, so normally at least two samples 20 ms apart must
        // agree. A centre seen at height 300, then 340, then 340 is accepted at the third sample.
        QPoint before(-1, -1);
        ASSERT_TRUE(waitUntil(
            [&] {
                p = w->mapToGlobal(w->rect().center());
                const bool still = p == before;
                before = p;
                QTest::qWait(20);
                return still;
            },
            std::chrono::seconds(5)));
        ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                    QString::number(p.x()), QString::number(p.y())}));
        // Checks the place again after the pointer has moved, because xdotool takes time and the
        // widget may have shifted meanwhile. If so, the loop measures afresh.
        if (waitUntil([&] { return over(p) && w->mapToGlobal(w->rect().center()) == p; }, std::chrono::seconds(2)))
            break;
        // Attempts count from 0, so the sixth miss is the one that fails.
        ASSERT_LT(attempt, 5) << "the pointer never came to rest over " << w->metaObject()->className();
    }
    // Button 1 is the left one. The click lands wherever the pointer now rests, which the loop has
    // just verified.
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")}));
}

// Finds a tile by its exact visible text, so the tests depend on the English labels. Returns null
// if there is none, which click then reports.
SourceTile* tile(SourceGrid* grid, const QString& label)
{
    for (SourceTile* t : grid->tiles())
        if (t->text() == label)
            return t;
    return nullptr;
}

// The grid of the add sheet, once it is open.
SourceGrid* sheetGrid(ScreenHarness& h)
{
    // The page underneath has a source grid too, so the search starts at the top overlay and not
    // at the window. If the wait runs out, the result is null or a grid that is still hidden.
    SourceGrid* found = nullptr;
    waitUntil([&] {
        if (OverlayRoute* top = h.ctx().navigator().top())
            found = top->findChild<SourceGrid*>();
        return found && found->isVisible();
    });
    QTest::qWait(50);
    return found;
}

// Describes a receiver as discovery would report it. The three receivers share one address and are
// told apart by port, id and public key.
DiscoveredPeer inNamespace(const EngineSide& side, const QString& address)
{
    return DiscoveredPeer(QStringLiteral("peer-") + side.descriptor.id(), side.descriptor, address, side.port,
                          QDateTime::currentDateTime(), PeerStatus::reachable, side.identity.publicKey());
}

// Takes the last received session in the engine's order, or nothing if there is none. The result
// is a copy, so callers ask again to see a newer state.
std::optional<TransferSession> lastReceived(const EngineSide& side)
{
    std::optional<TransferSession> last;
    for (const TransferSession& s : side.engine->currentSessions())
        if (s.direction() == TransferDirection::receive)
            last = s;
    return last;
}

// Text for a failed wait: the page's error, if any, then every session of the sender with its
// peer, its state as a number and its error.
std::string describe(const EngineSide& sender, const SendModel& model)
{
    QStringList out;
    if (model.error())
        out << QStringLiteral("error box: ") + model.error()->text;
    for (const TransferSession& s : sender.engine->currentSessions())
        out << s.peer().alias() + QStringLiteral(" ") + QString::number(int(s.state())) + QStringLiteral(" ")
                   + s.error().value_or(QString());
    return out.join(QStringLiteral("; ")).toStdString();
}

// Runs in the child process that the test below starts on its own X display.
TEST(SendUnderXTest, DISABLED_Scenario)
{
    // xdotool moves the pointer of the X server, which a window on another Qt platform would never
    // notice.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QString why;
    auto ns = NetworkNamespace::create(QStringLiteral("send"), &why);
    ASSERT_TRUE(ns) << why.toStdString();
    // A subnet of this process's own, so that runs side by side do not meet.
    const int pid = int(::getpid());
    // Process 12345 gets 245 from the remainder by 50 and 246 from the division by 50. The pairs
    // repeat only after 12500 process numbers.
    const QString subnet = QStringLiteral("10.%1.%2.").arg(200 + pid % 50).arg((pid / 50) % 250);
    const QString host = QStringLiteral("td%1h").arg(pid), peer = QStringLiteral("td%1p").arg(pid);
    ASSERT_TRUE(run(QStringLiteral("ip"), {"link", "add", host, "type", "veth", "peer", "name", peer}));
    // Removes the link on every way out, including a failed assertion. Deleting one end of a veth
    // pair removes the other as well, even from inside the namespace.
    struct LinkGone {
        QString name;
        ~LinkGone() { run(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("del"), name}); }
    } linkGone{host};
    // The peer end is moved first and given its address afterwards, because an interface loses its
    // addresses when it changes namespace.
    ASSERT_TRUE(run(QStringLiteral("ip"), {"link", "set", peer, "netns", ns->name()}));
    ASSERT_TRUE(run(QStringLiteral("ip"), {"addr", "add", subnet + QStringLiteral("1/24"), "dev", host}));
    ASSERT_TRUE(run(QStringLiteral("ip"), {"link", "set", host, "up"}));
    ASSERT_TRUE(ns->ip({"addr", "add", subnet + QStringLiteral("2/24"), "dev", peer}));
    ASSERT_TRUE(ns->ip({"link", "set", peer, "up"}));

    // The devices: a sender here, three receivers in the other namespace (one never answers
    // its offers).
    EngineSide sender(QStringLiteral("Studio"));
    sender.start();
    EngineSide desk(QStringLiteral("Desk")), tablet(QStringLiteral("Tablet")), slow(QStringLiteral("Slow"));
    {
        // A socket stays in the network namespace it was opened in, so the receivers go on
        // listening there after this scope has put the thread back.
        ScopedNetns inside(ns->name());
        ASSERT_TRUE(inside.entered());
        for (EngineSide* side : {&desk, &tablet, &slow})
            side->start();
    }
    // Only these two accept offers. The third one is left out, so a send to it stays pending long
    // enough to be cancelled.
    desk.acceptAll();
    tablet.acceptAll();

    const QString address = subnet + QStringLiteral("2");

    QTemporaryDir user;
    const QString files = user.filePath(QStringLiteral("files"));
    QStringList chosen;
    for (const char* name : {"a.txt", "b.bin", "c.jpg"}) {
        // The sizes are 100000, 107777 and 115554 bytes, growing with the number of files already
        // listed, so no two files are alike.
        writeFile(files + u'/' + QString::fromLatin1(name), randomBytes(100000 + int(chosen.size()) * 7777));
        chosen << files + u'/' + QString::fromLatin1(name);
    }
    writeFile(user.filePath(QStringLiteral("Album/one.png")), randomBytes(50000));
    writeFile(user.filePath(QStringLiteral("Album/inner/two.png")), randomBytes(60000));
    QDir().mkpath(user.filePath(QStringLiteral("Album/empty")));
    // Answers in place of the native file dialogs, which xdotool would otherwise have to operate.
    auto chooser = std::make_shared<ScriptedChooser>();
    chooser->files = chosen;
    chooser->folder = user.filePath(QStringLiteral("Album"));
    TransferPicker::setOutgoingDirectory(user.filePath(QStringLiteral("outgoing")));
    TransferPicker::setChooser(chooser);

    auto discovery = std::make_shared<ScriptedDiscovery>();
    discovery->current = DiscoveryState(DiscoveryPhase::running);
    discovery->list = {inNamespace(desk, address), inNamespace(tablet, address), inNamespace(slow, address)};
    AppControllerOptions o;
    // The sender keeps ownership of its engine. The empty deleter stops the controller from
    // deleting it a second time, and the sender, declared earlier, outlives the harness that
    // borrows it.
    o.transfers = std::shared_ptr<TransferEngine>(sender.engine.get(), [](TransferEngine*) {});
    o.discovery = discovery;
    ScreenHarness h(std::move(o), QStringLiteral("en"), 1100, 1000);
    auto* layout = new QVBoxLayout(h.window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new SendPage(h.ctx(), nullptr);
    layout->addWidget(new Backdrop(h.ctx(), page));
    // At the corner, the 1100 by 1000 window fits entirely on the 1280 by 1024 screen, so the
    // pointer can reach every part of it.
    h.window->move(0, 0);
    h.window->show();
    h.window->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.window.get(), 5000));
    h.window->activateWindow();
    QTest::qWaitForWindowActive(h.window.get(), 3000);
    SendModel& model = page->model();

    // Three files, a folder and a message.
    click(tile(page->sourceGrid(), QStringLiteral("Choose files")));
    ASSERT_TRUE(waitUntil([&] { return model.selection() && model.selection()->files().size() == 3; }));
    click(page->addButton());
    click(tile(sheetGrid(h), QStringLiteral("Choose folder")));
    // The album adds its two pictures to the three files, making 5, and the message makes 6. Its
    // empty folder adds no file and is checked separately below.
    ASSERT_TRUE(waitUntil([&] { return model.selection()->files().size() == 5; }));
    click(page->addButton());
    click(tile(sheetGrid(h), QStringLiteral("Text")));
    MessageDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = h.window->findChild<MessageDialog*>()) && dialog->isVisible(); }));
    // Gives the field the focus, since xdotool sends its keys to whatever has it.
    click(dialog->field());
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {"type", "--delay", "5", "Dinner at eight?"}));
    ASSERT_TRUE(waitUntil([&] { return dialog->field()->toPlainText() == QStringLiteral("Dinner at eight?"); }))
        << dialog->field()->toPlainText().toStdString();
    click(dialog->addButton());
    ASSERT_TRUE(waitUntil([&] { return model.selection()->files().size() == 6; }));
    EXPECT_TRUE(model.selection()->directories().contains(QStringLiteral("Album/empty")));

    // Several recipients: through the menu.
    click(page->modeMenu()->button());
    QMenu* menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }));
    QAction* multi = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Multiple recipients"))
            multi = a;
    ASSERT_TRUE(multi);
    // A menu entry is no widget, so click() cannot aim at it. Its place comes from the menu's own
    // geometry, and a single xdotool call moves there and clicks.
    const QPoint at = menu->mapToGlobal(menu->actionGeometry(multi).center());
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                                "click", "1"}));
    ASSERT_TRUE(waitUntil([&] { return model.mode() == SendMode::multi; }));

    // Looked up anew for each use, so no button is kept across changes to the list. Null when no
    // card has that alias.
    auto cardOf = [&](const QString& alias) -> QPushButton* {
        for (PeerCard* c : page->devices()->cards())
            if (c->peer().device().alias() == alias)
                return c->sendButton();
        return nullptr;
    };
    // Kept for the comparison after both sends: in this mode the selection must still be the same
    // one, ready for the next device.
    const auto selection = model.selection();
    for (EngineSide* target : {&desk, &tablet}) {
        QPushButton* send = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (send = cardOf(target->descriptor.alias())) && send->isVisible() && !model.preparing(); }));
        // A real pointer only reaches what is on screen, so the card is scrolled into view first.
        page->frame()->ensureWidgetVisible(send);
        click(send);
        // Waits for the receiver's own state and not the sender's, because the checks that follow
        // read the receiver's files.
        ASSERT_TRUE(waitUntil([&] {
            const auto s = lastReceived(*target);
            return s && s->state() == TransferState::completed;
        }, std::chrono::seconds(20))) << target->descriptor.alias().toStdString() << ": " << describe(sender, model);
        // Every file arrived whole, checked against its digest by the receiver.
        for (const TransferSource& f : selection->files())
            EXPECT_EQ(digestOf(target->save() + u'/' + f.relativePath()), digestOf(f.path())) << f.relativePath().toStdString();
        EXPECT_TRUE(QFileInfo(target->save() + QStringLiteral("/Album/empty")).isDir());
        EXPECT_EQ(readFile(target->save() + QStringLiteral("/message.txt")), "Dinner at eight?");
    }
    EXPECT_EQ(model.selection(), selection);

    // Two sends at once; cancelling one row stops that send only.
    QPushButton* toSlow = cardOf(QStringLiteral("Slow"));
    page->frame()->ensureWidgetVisible(toSlow);
    click(toSlow);
    ASSERT_TRUE(waitUntil([&] { return lastReceived(slow) && lastReceived(slow)->state() == TransferState::pending; }));
    ASSERT_TRUE(waitUntil([&] { return !model.preparing(); }));
    SendTransferRow* slowRow = nullptr;
    // The row appears some time after the offer is made, so the search is repeated until it is
    // there with a visible cancel button.
    ASSERT_TRUE(waitUntil([&] {
        for (SendTransferRow* r : page->recent()->rows())
            if (r->session().peer().alias() == QStringLiteral("Slow") && r->cancelButton()->isVisible())
                slowRow = r;
        return slowRow != nullptr;
    }));
    // Copied before the click, because the row may be rebuilt or removed once its session ends.
    const QString slowId = slowRow->session().id();
    page->frame()->ensureWidgetVisible(slowRow->cancelButton());
    click(slowRow->cancelButton());
    ASSERT_TRUE(sender.waitFor(slowId, TransferState::cancelled));
    // The other device hears of it too (the notice is on its way when the sender's row ends).
    EXPECT_TRUE(waitUntil([&] { return lastReceived(slow) && lastReceived(slow)->state() == TransferState::cancelled; }));
    // Apart from the cancelled send, the sender must hold exactly the two to Desk and Tablet,
    // still completed.
    int completed = 0;
    for (const TransferSession& s : sender.engine->currentSessions()) {
        if (s.id() == slowId)
            continue;
        EXPECT_EQ(s.state(), TransferState::completed) << s.peer().alias().toStdString();
        ++completed;
    }
    EXPECT_EQ(completed, 2);
    // The picker holds the chooser for the whole process, so it is released here.
    TransferPicker::setChooser(nullptr);
}

// Qt picks its platform when the application object is created, so this process cannot switch to X
// later. It starts a display of its own and runs the scenario above in a second copy of this
// program.
TEST(SendUnderXTest, FilesAFolderAndAMessageReachDevicesInAnotherNamespace)
{
    TANDELO_REQUIRE(runningAsRoot(), "root, for a network namespace");
    for (const char* tool : {"Xvfb", "xdotool", "ip"})
        TANDELO_REQUIRE(!findTool(QString::fromLatin1(tool)).isEmpty(), tool << ", which scripts/install-deps.sh installs");
    QProcess xvfb;
    // Not reset when its last client goes (xdotool's short connections).
    xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(xvfb.waitForStarted(5000));
    QByteArray number;
    // The server picks a free display number and writes it, ended by a newline, once it is ready.
    // The loop also stops if nothing arrives within 10 seconds or the server exits.
    while (!number.contains('\n') && xvfb.waitForReadyRead(10000))
        number += xvfb.readAllStandardOutput();
    ASSERT_FALSE(number.trimmed().isEmpty());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An output of 7 and a newline becomes the display name :7.
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SendUnderXTest.DISABLED_Scenario"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(5000));
    const bool ended = waitUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(90));
    // A child that is still running after 90 seconds is killed, so the wait below ends soon and
    // its output so far can still be read.
    if (!ended)
        child.kill();
    child.waitForFinished(5000);
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_TRUE(ended);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough: googletest also returns 0 when the filter matches no test
    // or the test is skipped. The OK line proves that the scenario ran and passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] SendUnderXTest.DISABLED_Scenario"))) << output.toStdString();
    xvfb.terminate();
    xvfb.waitForFinished(3000);
}

} // namespace
} // namespace tandelo
