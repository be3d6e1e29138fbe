// The network storage screen in a real X window (Xvfb) with real pointer and key events
// (xdotool) against an SFTP server the test starts, through the window's own file dialogs; and
// the page and its account dialog as assistive technology reads them over AT-SPI.

#include "core/widgets/detached.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/widgets_test_support.h"
#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"
#include "features/nas/nas_page.h"
#include "l10n/app_localizations.h"
#include "testing/accessible_desktop.h"
#include "testing/async.h"
#include "testing/files.h"
#include "testing/nas_servers.h"
#include "testing/require.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using namespace testing;

const QString kUser = QStringLiteral("ann");
const QString kPassword = QStringLiteral("s3cret pass");

bool xdotool(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A real click of the pointer in the middle of `w`, once it is shown, enabled and laid out.
void click(QWidget* w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(waitUntil([&] { return w->isVisible() && w->isEnabled(); }, std::chrono::seconds(10)))
        << w->metaObject()->className() << " " << w->accessibleName().toStdString();
    QTest::qWait(50);
    const QPoint p = w->mapToGlobal(w->rect().center());
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                         QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")}));
}

void keys(const QStringList& names)
{
    ASSERT_TRUE(xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + names));
}

void type(const QString& text)
{
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text}));
}

// Clicks into the field, replaces what it holds by typing, and waits until the field has it.
void fill(QLineEdit* edit, const QString& text)
{
    ASSERT_TRUE(edit);
    // Scrolled into view first when the form is taller than its dialog.
    for (QWidget* w = edit->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(edit);
    ASSERT_NO_FATAL_FAILURE(click(edit));
    ASSERT_TRUE(waitUntil([&] { return edit->hasFocus(); }))
        << edit->accessibleName().toStdString() << " focus: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    type(text);
    ASSERT_TRUE(waitUntil([&] { return edit->text() == text; })) << edit->text().toStdString();
}

QLineEdit* fieldNamed(QWidget* in, const QString& name)
{
    for (QLineEdit* edit : in->findChildren<QLineEdit*>())
        if (edit->accessibleName() == name && edit->isVisible())
            return edit;
    return nullptr;
}

QPushButton* buttonLabelled(QWidget* in, const QString& text)
{
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisibleTo(in))
            return b;
    return nullptr;
}

// The top route of the window's navigator once it shows a child of that type.
OverlayRoute* routeWith(ScreenHarness& screen, const char* type)
{
    OverlayRoute* found = nullptr;
    waitUntil([&] {
        OverlayRoute* top = screen.ctx().navigator().top();
        for (QObject* o : top ? top->findChildren<QWidget*>() : QList<QWidget*>())
            if (o->inherits(type) && static_cast<QWidget*>(o)->isVisible())
                found = top;
        return found != nullptr;
    });
    QTest::qWait(100);
    return found;
}

// The window's file dialog, once it has focus: a path typed into it and Return choose the file.
void answerFileDialog(const QString& path)
{
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible() && d->isActiveWindow())
                dialog = d;
        return dialog != nullptr;
    }, std::chrono::seconds(10)));
    // Its file name field has the focus.
    QLineEdit* name = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return name && dialog->isAncestorOf(name);
    }));
    keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    type(path);
    ASSERT_TRUE(waitUntil([&] { return name->text() == path; })) << name->text().toStdString();
    QTest::qWait(100);
    keys({QStringLiteral("Return")});
    const QPointer<QFileDialog> guard(dialog);
    ASSERT_TRUE(waitUntil([&] { return !guard || !guard->isVisible(); }, std::chrono::seconds(10)));
}

// Opens the pop-up menu of `button` and chooses the entry labelled `label`.
void chooseFromMenu(QWidget* button, const QString& label)
{
    ASSERT_NO_FATAL_FAILURE(click(button));
    QMenu* menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }));
    QTest::qWait(100);
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == label)
            entry = a;
    ASSERT_TRUE(entry) << label.toStdString();
    const QPoint at = menu->mapToGlobal(menu->actionGeometry(entry).center());
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
}

QWidget* entryCard(NasPage* page, const QString& name)
{
    page->syncNow();
    for (QWidget* c : page->entryCards())
        if (c->accessibleName() == name)
            return c;
    return nullptr;
}

// The page in a window of its own with a service on a private secret store.
struct XPage {
    XPage(const QString& language, int width, int height) : screen(AppControllerOptions{}, language, width, height)
    {
        NasService::Options o;
        o.temporaryFolder = temporary.filePath(QStringLiteral("private"));
        auto shared = std::make_shared<NasService>(std::make_unique<InMemorySecretStore>(), o);
        service = shared;
        options.service = [shared] { return shared; };
    }
    void show(QWidget* content)
    {
        auto* layout = new QVBoxLayout(screen.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        screen.window->move(0, 0);
        screen.window->show();
        screen.window->raise();
        QTest::qWaitForWindowExposed(screen.window.get(), 5000);
        screen.window->activateWindow();
        QTest::qWaitForWindowActive(screen.window.get(), 3000);
    }
    bool settled(NasPage* page) const { return !page->model().loading() && !page->model().busy(); }

    QTemporaryDir temporary;
    ScreenHarness screen;
    std::shared_ptr<NasService> service;
    NasPageModel::Options options;
};

// Runs `scenario` of this program in a child on `desktop`'s display; `extra` goes into its
// environment. The child's output when it fails.
struct Child {
    Child(const AccessibleDesktop& desktop, const QString& scenario, const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment env = desktop.appEnvironment();
        for (const QString& key : extra.keys())
            env.insert(key, extra.value(key));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=") + scenario, QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
    // Waits for the end; true when the scenario passed.
    bool passed(const QString& scenario, QString* output)
    {
        const bool ended = waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(120));
        *output = QString::fromUtf8(process.readAll());
        return ended && process.exitCode() == 0 && output->contains(QStringLiteral("[       OK ] ") + scenario);
    }
    QProcess process;
};

// Runs in the child that the test below starts on its own display.
TEST(NasPageUnderX, DISABLED_AddUploadDownloadRenameRemove)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    SshTestServer ssh;
    const QString error = ssh.start();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Some 300 KiB that no shift or truncation leaves equal.
    QByteArray bytes;
    for (quint32 i = 0; bytes.size() < 300 * 1024; ++i)
        bytes += QByteArray::number(i * 2654435761u % 1000003) + ' ';
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("holiday.bin"));
    ASSERT_NO_FATAL_FAILURE(writeFile(source, bytes));
    const QString back = local.filePath(QStringLiteral("back.bin"));

    XPage x(QStringLiteral("en"), 900, 1000);
    auto* page = new NasPage(x.screen.ctx(), x.options, {});
    x.show(page);
    const AppLocalizations& t = x.screen.ctx().texts();
    NasPageModel& model = page->model();

    // No servers: the empty state with its two buttons.
    ASSERT_TRUE(waitUntil([&] { return x.settled(page); }));
    page->syncNow();
    ASSERT_TRUE(page->emptyState()->isVisible());
    ASSERT_NE(buttonLabelled(page->emptyState(), t.nasDiscover()), nullptr);

    // The account dialog: SFTP chosen from the protocol list, the host key's fingerprint typed.
    ASSERT_NO_FATAL_FAILURE(click(buttonLabelled(page->emptyState(), t.nasAddServer())));
    OverlayRoute* route = routeWith(x.screen, "QComboBox");
    ASSERT_TRUE(route);
    auto* protocol = route->findChild<QComboBox*>();
    ASSERT_NO_FATAL_FAILURE(click(protocol));
    ASSERT_TRUE(waitUntil([&] { return protocol->view()->isVisible(); }));
    QTest::qWait(100);
    keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(waitUntil([&] { return protocol->currentText() == u"SFTP"; })) << protocol->currentText().toStdString();
    // Choosing SFTP put its port in the field.
    ASSERT_TRUE(waitUntil([&] { return fieldNamed(route, t.nasFingerprint()) != nullptr; }));
    EXPECT_EQ(fieldNamed(route, t.nasPort())->text(), QStringLiteral("22"));
    ASSERT_NO_FATAL_FAILURE(fill(fieldNamed(route, t.nasConnectionName()), QStringLiteral("Home box")));
    ASSERT_NO_FATAL_FAILURE(fill(fieldNamed(route, t.nasHost()), QStringLiteral("127.0.0.1")));
    ASSERT_NO_FATAL_FAILURE(fill(fieldNamed(route, t.nasPort()), QString::number(ssh.port())));
    ASSERT_NO_FATAL_FAILURE(fill(fieldNamed(route, t.nasUsername()), NasTestUser::name()));
    ASSERT_NO_FATAL_FAILURE(fill(fieldNamed(route, t.nasPassword()), NasTestUser::password()));
    ASSERT_NO_FATAL_FAILURE(fill(fieldNamed(route, t.nasFingerprint()), ssh.fingerprint()));
    ASSERT_NO_FATAL_FAILURE(click(route->findChild<QPushButton*>(QStringLiteral("nasSave"))));
    ASSERT_TRUE(waitUntil([&] { return model.account().has_value() && x.settled(page); }, std::chrono::seconds(20)))
        << model.error().value_or(QString()).toStdString();
    ASSERT_FALSE(model.error().has_value()) << model.error()->toStdString();
    EXPECT_EQ(model.account()->fingerprint(), ssh.fingerprint());
    EXPECT_EQ(runTask(x.service->accounts()).size(), 1);

    // Upload through the window's open dialog.
    page->syncNow();
    ASSERT_NO_FATAL_FAILURE(click(page->uploadButton()));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(source));
    ASSERT_TRUE(waitUntil([&] { return entryCard(page, QStringLiteral("holiday.bin")) && x.settled(page); },
                          std::chrono::seconds(20)))
        << model.error().value_or(QString()).toStdString();
    EXPECT_EQ(model.info(), t.transferCompleted());
    EXPECT_EQ(readFile(ssh.home() + QStringLiteral("/holiday.bin")), bytes);

    // A click on the file downloads it to the place typed into the save dialog.
    ASSERT_NO_FATAL_FAILURE(click(entryCard(page, QStringLiteral("holiday.bin"))));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(back));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(back) && x.settled(page); }, std::chrono::seconds(20)))
        << model.error().value_or(QString()).toStdString();
    EXPECT_EQ(readFile(back), bytes);
    EXPECT_EQ(QDir(x.temporary.filePath(QStringLiteral("private"))).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Renamed from its menu.
    QWidget* card = entryCard(page, QStringLiteral("holiday.bin"));
    ASSERT_TRUE(card);
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(card->findChild<QToolButton*>(QStringLiteral("nasEntryMenu")), t.nasRename()));
    route = routeWith(x.screen, "QLineEdit");
    ASSERT_TRUE(route);
    ASSERT_NO_FATAL_FAILURE(fill(route->findChild<QLineEdit*>(), QStringLiteral("summer.bin")));
    ASSERT_NO_FATAL_FAILURE(click(buttonLabelled(route, t.save())));
    ASSERT_TRUE(waitUntil([&] { return entryCard(page, QStringLiteral("summer.bin")) && x.settled(page); },
                          std::chrono::seconds(20)))
        << model.error().value_or(QString()).toStdString();
    EXPECT_TRUE(QFileInfo::exists(ssh.home() + QStringLiteral("/summer.bin")));
    EXPECT_FALSE(QFileInfo::exists(ssh.home() + QStringLiteral("/holiday.bin")));

    // The server removed from its menu, after the confirmation: the empty state is back.
    page->syncNow();
    ASSERT_EQ(page->accountCards().size(), 1);
    QToolButton* accountMenu = nullptr;
    for (QToolButton* b : page->accountCards().first()->findChildren<QToolButton*>())
        accountMenu = b;
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(accountMenu, t.nasRemove()));
    route = routeWith(x.screen, "QPushButton");
    ASSERT_TRUE(route);
    ASSERT_NO_FATAL_FAILURE(click(route->findChild<QPushButton*>(QStringLiteral("nasRemoveConfirm"))));
    ASSERT_TRUE(waitUntil([&] {
        page->syncNow();
        return page->emptyState()->isVisible() && x.settled(page);
    }, std::chrono::seconds(20)));
    EXPECT_TRUE(runTask(x.service->accounts()).isEmpty());
}

TEST(NasPageUnderX, AnSftpServerAddedByRealInputTakesAFileGivesItBackAndIsRemoved)
{
    TANDELO_REQUIRE(runningAsRoot(), "root, for the SSH server");
    const QString missing = AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    auto desktop = std::make_unique<AccessibleDesktop>();
    ASSERT_TRUE(desktop->start()) << desktop->error().toStdString();
    const QString scenario = QStringLiteral("NasPageUnderX.DISABLED_AddUploadDownloadRenameRemove");
    Child child(*desktop, scenario);
    QString output;
    EXPECT_TRUE(child.passed(scenario, &output)) << output.toStdString();
}

// Shows one screen until the test that started it is done: "page" (a WebDAV server listed),
// "dialog" (the account dialog of an SFTP server) or "trust" (the certificate step), the
// dialogs over an empty window.
TEST(NasPageAccessibility, DISABLED_Show)
{
    const QString screen = qEnvironmentVariable("TANDELO_NAS_SCREEN");
    const QString done = qEnvironmentVariable("TANDELO_NAS_DONE");
    ASSERT_FALSE(done.isEmpty());
    QTemporaryDir dir;
    const TestCertificate certificate = TestCertificate::make(dir.path(), QStringLiteral("server"));
    QString why;
    std::unique_ptr<WebDavTestServer> dav = RcloneWebDav::start(dir.path(), certificate, kUser, kPassword, &why);
    ASSERT_TRUE(dav) << why.toStdString();
    QDir().mkpath(dav->root() + QStringLiteral("/Invoices"));
    ASSERT_NO_FATAL_FAILURE(writeFile(dav->root() + QStringLiteral("/budget.ods"), "twelve bytes"));
    XPage x(qEnvironmentVariable("TANDELO_NAS_LANGUAGE", QStringLiteral("en")), 800, 900);
    const NasAccount account(newId(), QStringLiteral("Files"), NasProtocol::webdav, QStringLiteral("127.0.0.1"),
                             dav->port(), kUser, {}, {}, {}, certificate.opensslFingerprint());
    runTask(x.service->save(account, kPassword));
    if (screen == u"page") {
        // Shown once listed, so that the walk starts from the whole page.
        auto* page = new NasPage(x.screen.ctx(), x.options, {});
        auto* backdrop = new Backdrop(x.screen.ctx(), page);
        ASSERT_TRUE(waitUntil([&] { return x.settled(page) && page->model().items().size() == 2; }, std::chrono::seconds(20)));
        x.show(backdrop);
    } else {
        // Over an empty window, so that Tab has only the dialog to go through.
        x.show(new Backdrop(x.screen.ctx()));
        runDetached([](ScreenContext& c, bool trust) -> QCoro::Task<void> {
            if (trust) {
                auto asking = NasDialogs::trust(
                    c, NasCertificate(QStringLiteral("3fa9").repeated(16), QStringLiteral("/CN=dav.example.org")), false);
                co_await asking;
            } else {
                const NasAccount sftp(newId(), QStringLiteral("Home box"), NasProtocol::sftp, QStringLiteral("127.0.0.1"),
                                      22, kUser, {}, {}, QStringLiteral("SHA256:") + QStringLiteral("a").repeated(43));
                auto asking = NasDialogs::account(c, sftp, std::nullopt,
                                                  []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
                co_await asking;
            }
        }(x.screen.ctx(), screen == u"trust"));
    }
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(done); }, std::chrono::seconds(200)));
    x.screen.ctx().navigator().clear();
}

// Each screen in a program of its own on one desktop: every control is named and reached with
// Tab, and the tree holds the expected lines.
TEST(NasPageAccessibility, ThePageAndTheAccountDialogAreNamedAndReachedWithTab)
{
    const QString missing = AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    auto desktop = std::make_unique<AccessibleDesktop>();
    ASSERT_TRUE(desktop->start()) << desktop->error().toStdString();
    const struct {
        const char* screen;
        const char* language;
        QStringList expected;
    } cases[] = {
        {"page", "en", {"push button\tAdd server", "push button\tFind servers", "push button\tFiles", "push button\tUpload",
                        "push button\tbudget.ods", "push button\tbudget.ods \u2026", "push button\tInvoices",
                        "text\tSearch this server"}},
        {"page", "ar", {"push button\tbudget.ods"}},
        {"dialog", "en", {"combo box\tSFTP\tProtocol", "text\tConnection name", "password text\tNew password", "push button\tSave",
                          "push button\tCancel"}},
        {"dialog", "ar", {}},
        {"trust", "en", {"heading\tTrust this certificate?", "push button\tTrust", "push button\tCancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.language);
        QTemporaryDir flag;
        const QString done = flag.filePath(QStringLiteral("done"));
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("TANDELO_NAS_SCREEN"), QString::fromLatin1(c.screen));
        extra.insert(QStringLiteral("TANDELO_NAS_LANGUAGE"), QString::fromLatin1(c.language));
        extra.insert(QStringLiteral("TANDELO_NAS_DONE"), done);
        const QString scenario = QStringLiteral("NasPageAccessibility.DISABLED_Show");
        Child child(*desktop, scenario, extra);
        const AccessibleDesktop::Walk walk = desktop->walk(QStringLiteral(TANDELO_ATSPI_WALK),
                                                          QStringLiteral("tandelo_nas_screens_tests"), {QStringLiteral("--all")});
        QFile(done).open(QIODevice::WriteOnly);
        QString output;
        EXPECT_TRUE(child.passed(scenario, &output)) << output.toStdString();
        EXPECT_EQ(walk.exitCode, 0) << walk.report.toStdString();
        for (const QString& line : c.expected)
            EXPECT_TRUE(walk.report.contains(line)) << line.toStdString() << "\n" << walk.report.toStdString();
    }
}

} // namespace
} // namespace tandelo
