// Two people at two computers: two `tandelo` programs in two network namespaces, each with its
// own avahi-daemon, session bus, keyring, accessibility bus and home, showing their windows on
// one X display. The test uses them as their users do: it finds controls through each program's
// accessibility tree (AT-SPI) from another process and presses them with the real pointer
// (xdotool).

#include "testing/async.h"
#include "testing/files.h"
#include "testing/netns.h"
#include "testing/private_bus.h"
#include "testing/require.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <csignal>

using namespace std::chrono_literals;
using tandelo::testing::MdnsHostPair;
using tandelo::testing::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// The output of a short command, or an empty string when it fails.
QString run(const QProcessEnvironment& env, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// An X display of the test's own.
class Display {
public:
    ~Display()
    {
        if (xvfb_.state() == QProcess::NotRunning)
            return;
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(3000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(3000);
        }
    }
    bool start()
    {
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QByteArray number;
        while (!number.contains('\n') && xvfb_.waitForReadyRead(10000))
            number += xvfb_.readAllStandardOutput();
        name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return !number.trimmed().isEmpty();
    }
    const QString& name() const { return name_; }
    // For the tools that look at it and press keys on it.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        return env;
    }

private:
    QProcess xvfb_;
    QString name_;
};

// The person at the keyboard: reads the programs' trees and presses what it finds there.
class Hands {
public:
    // `env` names the display and the accessibility bus to look at.
    Hands(const QProcessEnvironment& env, qint64 pid) : pid_(pid)
    {
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The system's Python, where Debian puts pyatspi.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
        process_.start(python, {QStringLiteral(TANDELO_SOURCE_DIR "/testing/atspi_drive.py")});
        process_.waitForStarted(5000);
    }
    ~Hands()
    {
        process_.write("quit\n");
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    // A shown node of `pid`'s tree with that role ("*": any) and a name matching `pattern`.
    std::optional<Json> find(const QString& role, const QString& pattern, double seconds = 20)
    {
        return ask(QStringLiteral("find"), role, pattern, seconds);
    }
    // The same, pressed with the pointer in its middle; `near` picks the match closest to the
    // node that `near` names, where several match.
    std::optional<Json> click(const QString& role, const QString& pattern, double seconds = 20,
                              const QString& near = {})
    {
        return ask(QStringLiteral("click"), role, pattern, seconds, near);
    }
    bool gone(const QString& role, const QString& pattern, double seconds = 20)
    {
        return ask(QStringLiteral("gone"), role, pattern, seconds).has_value();
    }
    // Every shown node's role and name, for failure messages.
    QString names()
    {
        const Json reply = request(QStringLiteral("names %1").arg(pid_), 20s);
        QStringList out;
        out << QString::fromStdString(request(QStringLiteral("apps"), 20s).dump());
        if (reply.contains("names"))
            for (const Json& n : reply["names"])
                out << QString::fromStdString(n[0].get<std::string>() + ": " + n[1].get<std::string>());
        return out.join(QStringLiteral("\n  "));
    }

private:
    std::optional<Json> ask(const QString& verb, const QString& role, const QString& pattern, double seconds,
                            const QString& near = {})
    {
        QString line = QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(verb)
                           .arg(pid_)
                           .arg(role == QStringLiteral("*") ? role : QString(role).replace(u' ', u'_'),
                                QString::fromStdString(Json(pattern.toStdString()).dump()))
                           .arg(seconds);
        if (!near.isEmpty())
            line += QLatin1Char(' ') + QString::fromStdString(Json(near.toStdString()).dump());
        const Json reply = request(line, std::chrono::milliseconds(qint64(seconds * 1000) + 20000));
        if (!reply.value("ok", false))
            return std::nullopt;
        return reply;
    }
    Json request(const QString& line, std::chrono::milliseconds timeout)
    {
        process_.write((line + QLatin1Char('\n')).toUtf8());
        QByteArray answer;
        waitUntil(
            [&] {
                if (process_.canReadLine()) {
                    answer = process_.readLine();
                    return true;
                }
                return process_.state() == QProcess::NotRunning;
            },
            timeout);
        const Json reply = Json::parse(answer.toStdString(), nullptr, false);
        return reply.is_discarded() ? Json::object() : reply;
    }

    qint64 pid_;
    QProcess process_;
};

// One computer: `tandelo` in a host's namespace with its own session bus, unlocked keyring and
// accessibility bus, its own home (with a name chosen in its preferences) and the shared display.
class Computer {
public:
    Computer(const MdnsHostPair::Host& host, const Display& display, const QString& alias)
    {
        env_ = MdnsHostPair::deviceEnvironment(host, home());
        env_.insert(QStringLiteral("DISPLAY"), display.name());
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env_.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env_.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        env_.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env_.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env_.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env_.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tandelo.app.info=true"));
        QDir().mkpath(home() + QStringLiteral("/.config/tandelo"));
        QFile prefs(home() + QStringLiteral("/.config/tandelo/preferences.json"));
        prefs.open(QIODevice::WriteOnly);
        prefs.write(Json({{"deviceAlias", alias.toStdString()}}).dump().c_str());
        prefs.close();
        QFile conf(dir_.path() + QStringLiteral("/session.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write(tandelo::testing::privateBusConfig(QStringLiteral("session"), QStringLiteral("unix:dir=") + dir_.path())
                       .toUtf8());
        conf.close();
        QFile password(dir_.path() + QStringLiteral("/password"));
        password.open(QIODevice::WriteOnly);
        password.write("tandelo-test-password");
        password.close();

        // The keyring and the accessibility bus own their names before the program starts.
        const QString script = QStringLiteral(
            "gnome-keyring-daemon --unlock --components=secrets --foreground < '%1/password' > '%1/keyring.log' 2>&1 &\n"
            // Without the display: a launcher there would name its bus on the display's root
            // window, where the other computer's registry would find it.
            "env -u DISPLAY /usr/libexec/at-spi-bus-launcher --launch-immediately > '%1/a11y.log' 2>&1 &\n"
            "for name in org.freedesktop.secrets org.a11y.Bus; do\n"
            "  i=0\n"
            "  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
            "org.freedesktop.DBus.NameHasOwner string:$name 2>/dev/null | grep -q true; do\n"
            "    i=$((i+1)); [ $i -gt 400 ] && break; sleep 0.05\n"
            "  done\n"
            "done\n"
            // The accessibility registry, which is started on demand, answers before the
            // program registers with it: under load a program's first call can time out, and
            // it does not try again.
            "a11y=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress "
            "| sed -n 's/.*string \"\\(.*\\)\"/\\1/p')\n"
            "i=0\n"
            "until dbus-send --bus=\"$a11y\" --print-reply --dest=org.a11y.atspi.Registry "
            "/org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren > /dev/null 2>&1; do\n"
            "  i=$((i+1)); [ $i -gt 400 ] && break; sleep 0.05\n"
            "done\n"
            "echo \"BUS $DBUS_SESSION_BUS_ADDRESS\"\n"
            "echo \"PID $$\"\n"
            "exec '%2'\n")
                                   .arg(dir_.path(), QStringLiteral(TANDELO_PROGRAM));
        process_.setProcessEnvironment(env_);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process_, &QProcess::readyRead, &process_, [this] {
            while (process_.canReadLine())
                lines_.append(QString::fromUtf8(process_.readLine()).trimmed());
        });
        process_.start(QStringLiteral("ip"),
                       {QStringLiteral("netns"), QStringLiteral("exec"), host.netns, QStringLiteral("dbus-run-session"),
                        QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--"), QStringLiteral("sh"),
                        QStringLiteral("-c"), script});
    }
    ~Computer()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        // The program stops on SIGTERM like on a closed window; the session goes with it.
        if (pid_)
            ::kill(pid_t(pid_), SIGTERM);
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    QString home() const { return dir_.path() + QStringLiteral("/home"); }
    qint64 pid() const { return pid_; }
    // Where the program's accessibility tree is read: the display and its accessibility bus.
    QProcessEnvironment lookingGlass(const Display& display) const
    {
        QProcessEnvironment env = display.environment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus_);
        env.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), a11yBus_);
        return env;
    }

    // Waits for the program's window to paint the shell; places it at `x`, `width` wide.
    bool shown(const Display& display, int x, int width)
    {
        if (!waitUntil([&] { return lineStarting(QStringLiteral("PID ")).has_value() || ended(); }, 30s))
            return false;
        if (const auto line = lineStarting(QStringLiteral("BUS ")))
            sessionBus_ = line->mid(4);
        if (const auto line = lineStarting(QStringLiteral("PID ")))
            pid_ = line->mid(4).toLongLong();
        QProcessEnvironment onBus = display.environment();
        onBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus_);
        const auto address = QRegularExpression(QStringLiteral("string \"([^\"]+)\""))
                                 .match(run(onBus, QStringLiteral("dbus-send"),
                                            {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                             QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                             QStringLiteral("org.a11y.Bus.GetAddress")}));
        a11yBus_ = address.captured(1);
        if (a11yBus_.isEmpty())
            return false;
        // A reader that asks the registry for the programs before ours is there keeps an
        // empty list: the tree is read once the registry lists the program.
        const auto registered = [&] {
            const QString children =
                run(onBus, QStringLiteral("dbus-send"),
                    {QStringLiteral("--bus=") + a11yBus_, QStringLiteral("--print-reply"),
                     QStringLiteral("--dest=org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
                     QStringLiteral("org.a11y.atspi.Accessible.GetChildren")});
            return children.contains(QStringLiteral("struct"));
        };
        if (!waitUntil([&] { return registered() || ended(); }, 40s) || ended())
            return false;
        if (!waitUntil([&] { return logContains(QStringLiteral("first frame: application")) || ended(); }, 40s)
            || ended())
            return false;
        const QString window = run(display.environment(), QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(pid_)})
                                   .section(u'\n', 0, 0);
        if (window.isEmpty())
            return false;
        run(display.environment(), QStringLiteral("xdotool"),
            {QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QString::number(width), QStringLiteral("1000")});
        run(display.environment(), QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QString::number(x), QStringLiteral("0")});
        return true;
    }

    // A file handed to the running program as the desktop hands one over: a second start with
    // its path, which passes it to the first and ends.
    bool share(const QString& path)
    {
        QProcess second;
        QProcessEnvironment env = env_;
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(TANDELO_PROGRAM), {path});
        return second.waitForFinished(20000) && second.exitCode() == 0;
    }

    QString log() const { return lines_.join(QStringLiteral("\n  ")); }

private:
    bool ended() const { return process_.state() == QProcess::NotRunning; }
    std::optional<QString> lineStarting(const QString& prefix) const
    {
        for (const QString& l : lines_)
            if (l.startsWith(prefix))
                return l;
        return std::nullopt;
    }
    bool logContains(const QString& text) const
    {
        for (const QString& l : lines_)
            if (l.contains(text))
                return true;
        return false;
    }

    QTemporaryDir dir_;
    QProcessEnvironment env_;
    QProcess process_;
    QStringList lines_;
    qint64 pid_ = 0;
    QString sessionBus_;
    QString a11yBus_;
};

// Bytes that no two seeds share.
QByteArray someBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}


} // namespace

TEST(TwoDesktops, AFileSentFromOneWindowIsAcceptedInTheOtherAndASecondIsRejected)
{
    QString why;
    std::unique_ptr<MdnsHostPair> hosts = MdnsHostPair::create(&why);
    TANDELO_REQUIRE(hosts, "two hosts in network namespaces: " << why.toStdString());
    for (const char* tool : {"Xvfb", "xdotool", "dbus-run-session", "gnome-keyring-daemon"})
        TANDELO_REQUIRE(!tandelo::testing::findTool(QString::fromLatin1(tool)).isEmpty(),
                        tool << ", which scripts/install-deps.sh installs");
    TANDELO_REQUIRE(QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")) && QFile::exists(QStringLiteral("/usr/bin/python3")),
                    "at-spi2-core and python3-pyatspi, which scripts/install-deps.sh installs");
    Display display;
    ASSERT_TRUE(display.start());

    Computer b(hosts->b(), display, QStringLiteral("Studio B"));
    Computer a(hosts->a(), display, QStringLiteral("Studio A"));
    ASSERT_TRUE(b.shown(display, 640, 640)) << "B:\n  " << b.log().toStdString();
    ASSERT_TRUE(a.shown(display, 0, 640)) << "A:\n  " << a.log().toStdString();
    Hands onA(a.lookingGlass(display), a.pid());
    Hands onB(b.lookingGlass(display), b.pid());

    // A's home page shows its own fingerprint; B's offer dialog must show the same one.
    const auto ownCard = onA.find(QStringLiteral("*"), QStringLiteral("^Fingerprint: "));
    ASSERT_TRUE(ownCard) << onA.names().toStdString() << "\nA:\n  " << a.log().toStdString();
    const QString fingerprintLine = QString::fromStdString((*ownCard)["name"].get<std::string>());

    // A sends: the file reaches A's send page, and A presses Send on B's card there once B is
    // found and has proved its key.
    const QByteArray first = someBytes(2 * 1024 * 1024, 1);
    const QString firstPath = a.home() + QStringLiteral("/report.bin");
    tandelo::testing::writeFile(firstPath, first);
    ASSERT_TRUE(a.share(firstPath)) << a.log().toStdString();
    ASSERT_TRUE(onA.find(QStringLiteral("*"), QStringLiteral("report\\.bin"), 30)) << onA.names().toStdString();
    ASSERT_TRUE(onA.click(QStringLiteral("push button"), QStringLiteral("^Send$"), 30,
                            QStringLiteral("^Studio B$")))
        << onA.names().toStdString();

    // B's offer dialog: A's name, the trust line, A's fingerprint, the file.
    ASSERT_TRUE(onB.find(QStringLiteral("heading"), QStringLiteral("^Waiting for approval$"), 30))
        << onB.names().toStdString() << "\nB:\n  " << b.log().toStdString();
    EXPECT_TRUE(onB.find(QStringLiteral("*"), QStringLiteral("^Studio A$"), 2));
    EXPECT_TRUE(onB.find(QStringLiteral("*"), QStringLiteral("^Not paired$"), 2));
    EXPECT_TRUE(onB.find(QStringLiteral("*"), QStringLiteral("^") + QRegularExpression::escape(fingerprintLine) + u'$', 2))
        << fingerprintLine.toStdString() << "\n  " << onB.names().toStdString();
    EXPECT_TRUE(onB.find(QStringLiteral("*"), QStringLiteral("^report\\.bin$"), 2));

    // Accept: B's progress dialog ends with the success mark and the way to the folder.
    ASSERT_TRUE(onB.click(QStringLiteral("push button"), QStringLiteral("^Accept$"), 5));
    ASSERT_TRUE(onB.find(QStringLiteral("heading"), QStringLiteral("^Completed$"), 30))
        << onB.names().toStdString();
    EXPECT_TRUE(onB.find(QStringLiteral("animation"), QStringLiteral(".*"), 5)) << onB.names().toStdString();
    EXPECT_TRUE(onB.find(QStringLiteral("push button"), QStringLiteral("^Open folder$"), 5));
    EXPECT_TRUE(tandelo::testing::readFile(b.home() + QStringLiteral("/Downloads/report.bin")) == first);

    // Both histories list it.
    for (Hands* on : {&onB, &onA}) {
        ASSERT_TRUE(on->find(QStringLiteral("heading"), QStringLiteral("^Completed$"), 30)) << on->names().toStdString();
        ASSERT_TRUE(on->click(QStringLiteral("push button"), QStringLiteral("^Close$"), 5));
        ASSERT_TRUE(on->gone(QStringLiteral("push button"), QStringLiteral("^Close$"), 5)) << on->names().toStdString();
        ASSERT_TRUE(on->click(QStringLiteral("check box"), QStringLiteral("^History$"), 5))
            << on->names().toStdString();
        ASSERT_TRUE(on->find(QStringLiteral("heading"), QStringLiteral("^History$"), 10)) << on->names().toStdString();
        EXPECT_TRUE(on->find(QStringLiteral("label"), QStringLiteral("^report\\.bin$"), 10)) << on->names().toStdString();
    }

    // A second offer, which B rejects: A's progress dialog says so.
    const QString secondPath = a.home() + QStringLiteral("/notes.txt");
    tandelo::testing::writeFile(secondPath, "not for you\n");
    ASSERT_TRUE(a.share(secondPath));
    ASSERT_TRUE(onA.find(QStringLiteral("*"), QStringLiteral("notes\\.txt"), 30)) << onA.names().toStdString();
    ASSERT_TRUE(onA.click(QStringLiteral("push button"), QStringLiteral("^Send$"), 30,
                            QStringLiteral("^Studio B$")))
        << onA.names().toStdString();
    ASSERT_TRUE(onB.find(QStringLiteral("*"), QStringLiteral("^notes\\.txt$"), 30))
        << "B:\n  " << onB.names().toStdString() << "\nA:\n  " << onA.names().toStdString();
    ASSERT_TRUE(onB.click(QStringLiteral("push button"), QStringLiteral("^Reject$"), 5));
    EXPECT_TRUE(onB.gone(QStringLiteral("push button"), QStringLiteral("^Reject$"), 5));
    EXPECT_TRUE(onA.find(QStringLiteral("heading"), QStringLiteral("^Rejected$"), 30))
        << onA.names().toStdString();
    EXPECT_FALSE(QFile::exists(b.home() + QStringLiteral("/Downloads/notes.txt")));
}
