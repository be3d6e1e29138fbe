// The sync screen and its profile dialog in a real X window: every control named on the
// accessibility bus and reached with Tab, and the dialog's kind select chosen with the pointer.
#include "testing/accessible_desktop.h"
#include "testing/async.h"
#include "testing/require.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

void startDemo(ChildProcess& demo, AccessibleDesktop& desktop, const QString& screen, const QString& language,
               const QStringList& extra = {})
{
    demo.process->setProcessEnvironment(desktop.appEnvironment());
    demo.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.process->start(QStringLiteral(TANDELO_SYNC_DEMO),
                        QStringList{QStringLiteral("--screen"), screen, QStringLiteral("--language"), language,
                                    QStringLiteral("--width"), QStringLiteral("800"), QStringLiteral("--height"),
                                    QStringLiteral("900")}
                            + extra);
    EXPECT_TRUE(demo.process->waitForStarted(5000));
}

// Presses what it finds in a program's tree with the pointer (testing/atspi_drive.py).
class Pointer {
public:
    Pointer(const AccessibleDesktop& desktop, qint64 pid) : pid_(pid)
    {
        process_.setProcessEnvironment(desktop.environment());
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
        process_.start(python, {QStringLiteral(TANDELO_ATSPI_DRIVE)});
        process_.waitForStarted(5000);
    }
    ~Pointer()
    {
        process_.write("quit\n");
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    // A shown node with that role and a name matching `pattern`, waited for up to 20 seconds.
    bool find(const QString& role, const QString& pattern) { return ask(QStringLiteral("find"), role, pattern); }
    // The same, then a click in its middle; of several matches the one nearest the node that
    // `near` names.
    bool click(const QString& role, const QString& pattern, const QString& near = {})
    {
        return ask(QStringLiteral("click"), role, pattern, near);
    }
    // True once no shown node matches.
    bool gone(const QString& role, const QString& pattern) { return ask(QStringLiteral("gone"), role, pattern); }
    QString names()
    {
        process_.write(QStringLiteral("names %1\n").arg(pid_).toUtf8());
        return readLine();
    }

private:
    // A JSON string.
    static QString quoted(const QString& text)
    {
        const QByteArray object = QJsonDocument(QJsonObject{{QStringLiteral("p"), text}}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(object.mid(5, object.size() - 6)); // {"p":"..."} -> "..."
    }
    bool ask(const QString& verb, QString role, const QString& pattern, const QString& near = {})
    {
        QString line = QStringLiteral("%1 %2 %3 %4 20").arg(verb).arg(pid_).arg(role.replace(u' ', u'_'), quoted(pattern));
        if (!near.isEmpty())
            line += u' ' + quoted(near);
        process_.write((line + u'\n').toUtf8());
        const QJsonObject reply = QJsonDocument::fromJson(readLine().toUtf8()).object();
        return reply.value(QStringLiteral("ok")).toBool();
    }
    QString readLine()
    {
        waitUntil([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
                  std::chrono::seconds(60));
        return QString::fromUtf8(process_.readLine());
    }

    qint64 pid_;
    QProcess process_;
};

struct Case {
    const char* screen;
    const char* language;
    QStringList extra;
    QStringList expected;
};

TEST(SyncAccessibility, ThePageAndTheDialogAreNamedAndReachedWithTab)
{
    const QString missing = AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    AccessibleDesktop desktop;
    ASSERT_TRUE(desktop.start()) << desktop.error().toStdString();
    const std::initializer_list<Case> cases{
        {"page", "en", {QStringLiteral("--copy")},
         {"heading\tSync & Backup", "push button\tNew sync", "push button\tCopy folder", "push button\tShare clipboard",
          "push button\tRefresh", "push button\tRun now: Pictures", "push button\tRun now: Documents",
          "push button\tPictures …", "heading\tRecent syncs"}},
        {"page", "ar", {}, {"push button\tمزامنة جديدة"}},
        {"dialog", "en", {},
         {"combo box\tLocal folder\tSource", "combo box\tLocal folder\tDestination", "text\tName", "push button\tSave", "push button\tCancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.language);
        ChildProcess demo;
        startDemo(demo, desktop, QString::fromLatin1(c.screen), QString::fromLatin1(c.language), c.extra);
        const AccessibleDesktop::Walk walk =
            desktop.walk(QStringLiteral(TANDELO_ATSPI_WALK), QStringLiteral("tandelo_sync_demo"), {QStringLiteral("--all")});
        EXPECT_EQ(walk.exitCode, 0) << walk.report.toStdString();
        for (const QString& line : c.expected)
            EXPECT_TRUE(walk.report.contains(line)) << line.toStdString() << "\n" << walk.report.toStdString();
        // Asked to end, the program ends by itself and removes its sample folder.
        demo.process->terminate();
        EXPECT_TRUE(demo.process->waitForFinished(10000));
        EXPECT_EQ(demo.process->exitCode(), 0);
    }
}

// Choosing the kind a side already has, with the pointer in the drop-down's list, starts that
// side afresh: the local folder is forgotten and the button asks for one again.
TEST(SyncAccessibility, ChoosingTheSameKindAgainEmptiesTheSide)
{
    const QString missing = AccessibleDesktop::missingTool();
    TANDELO_REQUIRE(missing.isEmpty(), missing.toStdString() << ", which scripts/install-deps.sh installs");
    AccessibleDesktop desktop;
    ASSERT_TRUE(desktop.start()) << desktop.error().toStdString();
    ChildProcess demo;
    startDemo(demo, desktop, QStringLiteral("dialog"), QStringLiteral("en"));
    Pointer pointer(desktop, demo.process->processId());
    ASSERT_TRUE(pointer.find(QStringLiteral("push button"), QStringLiteral("/source$"))) << pointer.names().toStdString();
    EXPECT_TRUE(pointer.gone(QStringLiteral("push button"), QStringLiteral("^Choose folder$")));
    // The combo box is named by its current text and labelled by its caption.
    ASSERT_TRUE(pointer.click(QStringLiteral("combo box"), QStringLiteral("^Local folder$"), QStringLiteral("^Source$")))
        << pointer.names().toStdString();
    ASSERT_TRUE(pointer.click(QStringLiteral("list item"), QStringLiteral("^Local folder$"))) << pointer.names().toStdString();
    EXPECT_TRUE(pointer.find(QStringLiteral("push button"), QStringLiteral("^Choose folder$"))) << pointer.names().toStdString();
    // The target keeps its folder.
    EXPECT_TRUE(pointer.find(QStringLiteral("push button"), QStringLiteral("/target$"))) << pointer.names().toStdString();
}

} // namespace
