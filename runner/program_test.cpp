// The program itself, started as the desktop starts it: real processes in a real X display
// (Xvfb) with a window manager, a second start from another folder, a drag from another program,
// a missing application library, a killed first instance and the installed program.

#include "testing/async.h"
#include "testing/files.h"
#include "testing/portal_settings.h"
#include "testing/require.h"
#include "testing/session_bus.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

using namespace std::chrono_literals;
using tandelo::testing::waitUntil;
using tandelo::testing::writeFile;

namespace {

// A process of the test's own, gathered line by line and ended when the test ends.
class Child {
public:
    // Standard output and error are merged, so waitFor sees the lines of both in one list.
    Child() : process_(std::make_unique<QProcess>())
    {
        process_->setProcessChannelMode(QProcess::MergedChannels);
        // Only whole lines are taken; an unfinished one stays in the process's buffer until its
        // line end arrives. The process is also the context object, so the connection ends with
        // it.
        QObject::connect(process_.get(), &QProcess::readyRead, process_.get(), [this] {
            while (process_->canReadLine())
                lines_.append(QString::fromUtf8(process_->readLine()).trimmed());
        });
    }
    ~Child()
    {
        // Holds for a process that was never started as well, so an unused Child costs nothing
        // here.
        if (process_->state() == QProcess::NotRunning)
            return;
        // Asks first and kills only after 10 seconds, so that a program under test gets the chance
        // to stop its services.
        process_->terminate();
        if (!process_->waitForFinished(10000)) {
            process_->kill();
            process_->waitForFinished(3000);
        }
    }

    QProcess& process() { return *process_; }
    // The process's id, kept after it ended.
    qint64 pid() const { return pid_; }
    // To be called while the process runs: QProcess gives 0 for the id once it has ended, and the
    // tests look for windows by this id even after that.
    void started() { pid_ = process_->processId(); }

    // The first line starting with `prefix` that no earlier call took.
    std::optional<QString> waitFor(const QString& prefix, std::chrono::milliseconds timeout = 60s)
    {
        // Stays empty on a timeout and when the process ends without the line, so callers cannot
        // tell the two apart from the result alone.
        std::optional<QString> found;
        waitUntil(
            [&] {
                // Lines that do not match are passed over for good. If "shared:" was printed
                // before "take:", waiting for "take:" first makes a later wait for that "shared:"
                // fail, so waits must follow the order of the output.
                for (; seen_ < lines_.size(); ++seen_)
                    if (lines_[seen_].startsWith(prefix)) {
                        // Moves past the match, so that the next wait for the same prefix gets the
                        // next such line.
                        found = lines_[seen_++];
                        return true;
                    }
                // An ended process with no line left to read can bring nothing more, so the wait
                // stops early instead of running to its timeout.
                return process_->state() == QProcess::NotRunning && !process_->canReadLine();
            },
            timeout);
        return found;
    }
    // Every line so far that starts with `prefix`.
    QStringList linesStarting(const QString& prefix) const
    {
        // Looks at the whole list whatever waitFor has taken, which is what the counting checks
        // need.
        QStringList out;
        for (const QString& line : lines_)
            if (line.startsWith(prefix))
                out.append(line);
        return out;
    }
    bool waitForEnd(std::chrono::milliseconds timeout)
    {
        // True at once for a process that was never started, since that is NotRunning too.
        return waitUntil([&] { return process_->state() == QProcess::NotRunning; }, timeout);
    }
    QString log() const { return lines_.join(QStringLiteral("\n  ")); }

private:
    std::unique_ptr<QProcess> process_;
    QStringList lines_;
    // Index of the first line that waitFor has not looked at yet.
    qsizetype seen_ = 0;
    // 0 until started() is called.
    qint64 pid_ = 0;
};

// What one short command prints; empty when it fails.
QString run(const QProcessEnvironment& env, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Twenty seconds at most. A command that fails and one that prints nothing both give an empty
    // string, which the callers read as "none".
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// An X display with a window manager (it minimises, restores and activates), shared by the tests.
class Display {
public:
    // Brings the parts up in the order they depend on each other: tools, X server, session bus,
    // window manager. On failure `why`, which must not be null, holds the reason, and the
    // destructors end what was already started.
    bool start(QString* why)
    {
        // Checked before anything is started. flock is not needed by the display itself but by the
        // test that holds the lock.
        for (const char* tool : {"Xvfb", "xdotool", "openbox", "dbus-daemon", "flock"})
            if (tandelo::testing::findTool(QString::fromLatin1(tool)).isEmpty()) {
                *why = QString::fromLatin1(tool) + QStringLiteral(", which scripts/install-deps.sh installs");
                return false;
            }
        // The display number is read from standard output, so messages on standard error must not
        // get in between.
        xvfb_.process().setProcessChannelMode(QProcess::SeparateChannels);
        // Without a reset when its last client goes: the test's own short connections come and go
        // while the window manager connects.
        xvfb_.process().start(QStringLiteral("Xvfb"),
                              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-noreset")});
        // The empty prefix matches any line, so this is the first one printed. With -displayfd the
        // server writes its number there once it is ready for clients: "99" becomes the name ":99"
        // below.
        const std::optional<QString> number = xvfb_.waitFor(QString(), 20s);
        if (!number || number->isEmpty()) {
            *why = QStringLiteral("Xvfb gave no display");
            return false;
        }
        name_ = QStringLiteral(":") + *number;
        if (!bus_.start()) {
            *why = bus_.error();
            return false;
        }
        // Only now: environment() uses the display's name and the bus address, and both were just
        // found.
        QProcessEnvironment env = environment();
        wm_.process().setProcessEnvironment(env);
        wm_.process().start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // The window manager is there once it manages a window of ours; a window mapped before
        // it took over would stay unmanaged (no frame, no minimising).
        if (!windowManagerManages() || wm_.process().state() == QProcess::NotRunning) {
            *why = QStringLiteral("openbox did not start: ") + wm_.log();
            return false;
        }
        return true;
    }
    QProcessEnvironment environment() const
    {
        // Starts from the tester's own environment so that paths and the like still work, then
        // points the display and the session bus at the private ones.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
        // Forces the X11 platform and hides any Wayland display, since the checks read X
        // properties and drive the windows with xdotool.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Activation ids inherited from the tester's session would otherwise travel with a second
        // start; a test that wants one adds it itself.
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        return env;
    }
    const QString& busAddress() const { return bus_.address(); }

    // A text property of an X window, read as the window manager reads it.
    QByteArray property(const QString& window, const char* name) const
    {
        // A connection for each read. xcb_connect does not return null, so the error is asked for
        // separately, and xcb_disconnect is due even when connecting failed.
        xcb_connection_t* c = xcb_connect(name_.toLatin1().constData(), nullptr);
        QByteArray value;
        if (!xcb_connection_has_error(c)) {
            // The 1 asks for the atom only if it exists. A name nobody has used gives
            // XCB_ATOM_NONE, and the property then reads as empty.
            xcb_intern_atom_reply_t* a =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
            if (a && a->atom != XCB_ATOM_NONE) {
                // The length counts 32-bit units, so up to 4096 bytes are read.
                xcb_get_property_reply_t* p = xcb_get_property_reply(
                    c, xcb_get_property(c, 0, xcb_window_t(window.toULong()), a->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                    nullptr);
                // The value lies inside the reply, so it is copied into `value` before the reply
                // is freed.
                if (p)
                    value = QByteArray(static_cast<const char*>(xcb_get_property_value(p)),
                                       xcb_get_property_value_length(p));
                std::free(p);
            }
            std::free(a);
        }
        xcb_disconnect(c);
        return value;
    }

    // Maps a window of its own until the window manager has taken it in (it sets the window's
    // WM_STATE), and removes it again.
    bool windowManagerManages()
    {
        bool managed = false;
        withConnection([&](xcb_connection_t* c) {
            xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            // A plain window without override-redirect, as the window manager leaves those with
            // that flag alone.
            const xcb_window_t probe = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            xcb_map_window(c, probe);
            xcb_flush(c);
            // Created if need be: the window manager may not have used the name yet when this
            // runs.
            const xcb_atom_t wmState = atom(c, "WM_STATE");
            managed = waitUntil([&] {
                xcb_get_property_reply_t* p =
                    xcb_get_property_reply(c, xcb_get_property(c, 0, probe, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 2), nullptr);
                const bool set = p && xcb_get_property_value_length(p) > 0;
                std::free(p);
                // A window manager that has ended also stops the wait and yields true, which is
                // why start() looks at its state as well.
                return set || wm_.process().state() == QProcess::NotRunning;
            }, 20s);
            // The probe goes in either case, so that it does not turn up among the windows of the
            // tests.
            xcb_destroy_window(c, probe);
        });
        return managed;
    }

    // Asks the window manager to close `window`, as its close button does.
    void requestClose(const QString& window) const
    {
        withConnection([&](xcb_connection_t* c) {
            // The event names the window to close but is sent to the root window with the
            // substructure masks, which is how the window manager receives such requests. It then
            // closes the window in its own way.
            xcb_client_message_event_t event {};
            event.response_type = XCB_CLIENT_MESSAGE;
            // The data are five 32-bit values; those not set here stay 0 from the initialisation.
            event.format = 32;
            event.window = xcb_window_t(window.toULong());
            event.type = atom(c, "_NET_CLOSE_WINDOW");
            event.data.data32[0] = XCB_CURRENT_TIME;
            event.data.data32[1] = 2; // from a pager: the user's own request
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
        });
    }
    // The X resources that programs started from now on read (the desktop's "Xft.dpi" among
    // them); empty removes them.
    void setResources(const QByteArray& resources) const
    {
        withConnection([&](xcb_connection_t* c) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            // Written to the root window of the display that all tests share, so a test that sets
            // resources has to remove them again.
            if (resources.isEmpty())
                xcb_delete_property(c, root, XCB_ATOM_RESOURCE_MANAGER);
            else
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                                    uint32_t(resources.size()), resources.constData());
        });
    }

    // Where the window manager's frame around `window` begins on the screen, with the window's
    // own size; empty until the frame's extents are known.
    QRect frame(const QString& window) const
    {
        // Four 32-bit numbers make 16 bytes; any other size means that the property is not set
        // yet.
        const QByteArray extents = property(window, "_NET_FRAME_EXTENTS");
        if (extents.size() != 16)
            return {};
        const auto* e = reinterpret_cast<const quint32*>(extents.constData()); // left, right, top, bottom
        QRect found;
        withConnection([&](xcb_connection_t* c) {
            const xcb_window_t id = xcb_window_t(window.toULong());
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            // The geometry gives the size but a position relative to the parent, which is the
            // window manager's frame. The screen position therefore comes from translating the
            // window's own (0, 0) to the root.
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
            xcb_translate_coordinates_reply_t* at =
                xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
            // Left and top extents lead back from the window's corner to the frame's. A window at
            // (11, 30) with a left border of 1 and a top of 20 has its frame at (10, 10).
            if (g && at)
                found = QRect(at->dst_x - int(e[0]), at->dst_y - int(e[2]), g->width, g->height);
            std::free(g);
            std::free(at);
        });
        return found;
    }

private:
    void withConnection(const std::function<void(xcb_connection_t*)>& use) const
    {
        // When the connection fails, `use` is not called and the caller's result keeps its
        // starting value: false, an empty rectangle, or nothing done.
        xcb_connection_t* c = xcb_connect(name_.toLatin1().constData(), nullptr);
        if (!xcb_connection_has_error(c)) {
            use(c);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // a round trip: all was sent
        }
        xcb_disconnect(c);
    }
    static xcb_atom_t atom(xcb_connection_t* c, const char* name)
    {
        // The 0 creates the atom if it is new, unlike in property(), which must not invent names
        // it only looks up.
        xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(a);
        return found;
    }

    // Members end in reverse order: the bus, then the window manager, and the X server last, so
    // the window manager is not cut off from its display before it is asked to stop.
    Child xvfb_;
    Child wm_;
    tandelo::testing::PrivateSessionBus bus_;
    QString name_;
};

// Gives each test its own home and runtime folder on one display shared by the suite. Processes
// are Child objects local to a test, so they end with it even when an assertion leaves the test
// early.
class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Runs once for the suite. If the display does not come up, display_ stays null and why_
        // keeps the reason for SetUp, which checks it before each test.
        display_ = new Display;
        if (!display_->start(&why_)) {
            delete display_;
            display_ = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override
    {
        TANDELO_REQUIRE(display_ != nullptr, "an X display with a window manager: " << why_.toStdString());
        // The folders below are made inside home_, so there is no point in going on without it.
        ASSERT_TRUE(home_.isValid());
        QDir().mkpath(runtime());
        // The runtime folder belongs to its owner alone, as the XDG base directory rules ask for
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(home_.filePath(QStringLiteral("x")));
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            writeFile(home_.filePath(QStringLiteral("x/") + QString::fromLatin1(name)), "x");
    }

    QString runtime() const { return home_.filePath(QStringLiteral("run")); }
    QString x(const char* name) const { return home_.filePath(QStringLiteral("x/") + QString::fromLatin1(name)); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = display_->environment();
        // Home, settings, data and runtime folder all lie in the test's temporary folder. The lock
        // is in the runtime folder, so the tests do not meet each other's instances or one the
        // tester has running.
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        // The runner's category is silent below warnings by default; without this rule the "take:"
        // and "shared:" lines would not be printed and the waits for them would run out.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tandelo.runner.info=true;tandelo.app.info=true"));
        return env;
    }

    std::unique_ptr<Child> start(const QStringList& args, const QString& folder,
                                 const QString& program = QStringLiteral(TANDELO_PROGRAM),
                                 const QList<QPair<QString, QString>>& extra = {})
    {
        auto child = std::make_unique<Child>();
        QProcessEnvironment env = environment();
        // Applied last, so an extra value overrides the common environment or puts back a variable
        // that was removed from it.
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        child->process().setProcessEnvironment(env);
        child->process().setWorkingDirectory(folder);
        child->process().start(program, args);
        // An EXPECT, since a function that returns a value cannot use ASSERT. The caller gets a
        // Child even when the start failed and notices at its next wait.
        EXPECT_TRUE(child->process().waitForStarted(5000));
        // After waitForStarted, when the process has its id.
        child->started();
        return child;
    }

    // A first instance whose application has taken what its command line gave.
    std::unique_ptr<Child> startFirst(const QStringList& args = {})
    {
        auto first = start(args, home_.path());
        // This uses up the first "take:" line, so a later wait for "take:" answers to a new
        // delivery and not to the start.
        const auto took = first->waitFor(QStringLiteral("tandelo.runner: take:"));
        EXPECT_TRUE(took) << first->log().toStdString();
        return first;
    }

    QString xdotool(const QStringList& args) const { return run(environment(), QStringLiteral("xdotool"), args); }

    // The desktop's accessibility bus on the test's session bus, so that the program's tree can be
    // read from outside it; false (with the reason) when the machine lacks it.
    bool startAccessibility(QString* why)
    {
        // Checks for both the bus launcher and the script that walks the tree before it starts
        // anything, so a machine without them gets the reason at once.
        const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
        if (!QFile::exists(launcher) || !QFile::exists(QStringLiteral(TANDELO_ATSPI_WALK))) {
            *why = QStringLiteral("at-spi-bus-launcher and pyatspi, which scripts/install-deps.sh installs");
            return false;
        }
        // Started with the test's environment so that it joins the private session bus and not the
        // tester's.
        accessibility_.process().setProcessEnvironment(environment());
        accessibility_.process().start(launcher, {QStringLiteral("--launch-immediately")});
        // Ready once it owns its name on the session bus.
        if (!waitUntil([&] {
                return run(environment(), QStringLiteral("dbus-send"),
                           {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                            QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")})
                    .contains(QStringLiteral("unix:"));
            }, 15s)) {
            *why = QStringLiteral("the accessibility bus did not start");
            return false;
        }
        return true;
    }
    static QList<QPair<QString, QString>> accessibleEnvironment()
    {
        // Switches Qt's accessibility on without waiting for a screen reader to announce itself.
        return {{QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")},
                {QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1")}};
    }
    // Every shown part of the program's window, one "role<TAB>name" a line, as a screen reader
    // sees it.
    QString accessibleTree() const
    {
        // Errors of the script are merged into the text and its exit code is not looked at, so a
        // failing test shows them in place of the tree. Only a timeout gives an empty string.
        QProcess walker;
        walker.setProcessEnvironment(environment());
        walker.setProcessChannelMode(QProcess::MergedChannels);
        // The system's Python, where Debian puts pyatspi.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                : QStringLiteral("python3");
        walker.start(python, {QStringLiteral(TANDELO_ATSPI_WALK), QStringLiteral("tandelo"), QStringLiteral("0"),
                              QStringLiteral("--all")});
        if (!walker.waitForFinished(60000))
            return {};
        return QString::fromUtf8(walker.readAll());
    }

    // The program's mapped window, or empty.
    QString visibleWindow(qint64 pid) const
    {
        // --onlyvisible leaves out a minimised window, so an empty result also serves as the sign
        // of being minimised. The name is anchored at both ends, and the first id is taken if
        // there are several.
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                        QString::number(pid), QStringLiteral("--name"), QStringLiteral("^tandelo$")})
            .section(u'\n', 0, 0);
    }
    QString waitForWindow(qint64 pid) const
    {
        QString window;
        // The assignment inside the condition keeps the last answer. After 30 seconds without a
        // window it is empty, which callers must check.
        waitUntil([&] { return !(window = visibleWindow(pid)).isEmpty(); }, 30s);
        return window;
    }
    // The id as xdotool prints it, in the same decimal form as visibleWindow(), so the two can be
    // compared as text.
    QString activeWindow() const { return xdotool({QStringLiteral("getactivewindow")}); }

    // Ends the program as a logout does: it stops its services and ends with 0.
    static void stop(Child& program)
    {
        // terminate() sends SIGTERM, which the program is expected to turn into an orderly end:
        // hence a normal exit with code 0 and not death by a signal.
        program.process().terminate();
        // A failed ASSERT leaves only this function; the calling test goes on with its next line.
        ASSERT_TRUE(program.waitForEnd(30s)) << program.log().toStdString();
        EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process().exitCode(), 0) << program.log().toStdString();
    }

    // Owned by the suite: made in SetUpTestSuite and deleted in TearDownTestSuite. Null means that
    // the display could not be started.
    static Display* display_;
    static QString why_;
    QTemporaryDir home_;
    // Declared after home_ and so ended before it, because its environment points into that
    // folder.
    Child accessibility_;
};

Display* ProgramTest::display_ = nullptr;
QString ProgramTest::why_;

// Follows one first instance through two more starts, one with files and one without. The waits on
// its log depend on one another, as each goes on from the line that the one before it took.
TEST_F(ProgramTest, SecondStartHandsItsFilesToTheFirstAndRaisesIt)
{
    QString why;
    TANDELO_REQUIRE(startAccessibility(&why), "the accessibility bus: " << why.toStdString());
    // start() in place of startFirst(), because the accessibility variables have to be in the
    // environment from the beginning.
    auto first = start({}, home_.path(), QStringLiteral(TANDELO_PROGRAM), accessibleEnvironment());
    ASSERT_TRUE(first->waitFor(QStringLiteral("tandelo.runner: take:"))) << first->log().toStdString();
    const QString window = waitForWindow(first->pid());
    ASSERT_FALSE(window.isEmpty()) << first->log().toStdString();
    // Minimised first, so that being visible and active later can only come from the hand-off.
    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    ASSERT_TRUE(waitUntil([&] { return visibleWindow(first->pid()).isEmpty(); }, 10s));

    // `cd x && tandelo a.txt b.txt`
    QElapsedTimer clock;
    // Measures the whole life of the second process, its start included.
    clock.start();
    // The names are relative to x/, while the first instance runs in the home folder. The paths
    // arrive right only if the second start makes them absolute before it sends them.
    auto second = start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}, home_.filePath(QStringLiteral("x")));
    ASSERT_TRUE(second->waitForEnd(10s));
    const qint64 ms = clock.elapsed();
    std::cout << "[ figure ] second start handed over and ended in " << ms << " ms\n";
    // Handing over counts as success for the second start.
    EXPECT_EQ(second->process().exitCode(), 0) << second->log().toStdString();
    EXPECT_LT(ms, 1000);

    // The application was told and took both, absolute and in order.
    EXPECT_TRUE(first->waitFor(QStringLiteral("tandelo.runner: shared:"), 10s));
    // The start's own "take:" was taken above, so this is the delivery from the second start.
    EXPECT_EQ(first->waitFor(QStringLiteral("tandelo.runner: take:"), 10s).value_or(QString()),
              QStringLiteral("tandelo.runner: take: ") + x("a.txt") + u'|' + x("b.txt"))
        << first->log().toStdString();
    // Restored and in front.
    EXPECT_TRUE(waitUntil([&] { return visibleWindow(first->pid()) == window && activeWindow() == window; }, 10s))
        << "active " << activeWindow().toStdString() << " window " << window.toStdString();
    // The send page has them, in that order.
    QString tree;
    const auto selected = [&] {
        for (const QString& line : tree.split(u'\n')) {
            // Both names have to stand on the same line. A missing b.txt gives -1, which cannot be
            // greater than a valid a.
            const qsizetype a = line.indexOf(QStringLiteral("a.txt")), b = line.indexOf(QStringLiteral("b.txt"));
            if (a >= 0 && b > a)
                return true;
        }
        return false;
    };
    // The comma expression reads a fresh tree and then searches it; the last tree stays in `tree`
    // for the failure message.
    EXPECT_TRUE(waitUntil([&] { return (tree = accessibleTree()), selected(); }, 20s)) << tree.toStdString();

    // Without arguments, launched with a startup id: restored again, nothing sent, and the
    // launch's id is on the window for the window manager.
    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    // Wait until the window is really gone, or the check after the third start could pass before
    // anything happened.
    ASSERT_TRUE(waitUntil([&] { return visibleWindow(first->pid()).isEmpty(); }, 10s));
    auto third = start({}, home_.filePath(QStringLiteral("x")), QStringLiteral(TANDELO_PROGRAM),
                       {{QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("launcher-42_TIME1000")}});
    ASSERT_TRUE(third->waitForEnd(10s));
    EXPECT_EQ(third->process().exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return visibleWindow(first->pid()) == window && activeWindow() == window; }, 10s));
    EXPECT_TRUE(first->waitFor(QStringLiteral("tandelo.runner: hand-off of 0 paths"), 10s));
    // environment() removes this variable, so the value can only come from the extra one given to
    // the third start.
    EXPECT_EQ(display_->property(window, "_NET_STARTUP_ID"), QByteArray("launcher-42_TIME1000"));
    // A condition that never holds makes a plain pause: half a second for unwanted lines to arrive
    // before they are counted.
    waitUntil([] { return false; }, 500ms);
    // Only the second start brought files, so the third must not add a "shared:" line.
    EXPECT_EQ(first->linesStarting(QStringLiteral("tandelo.runner: shared:")).size(), 1);
    // One from the start and one from the second start's files.
    EXPECT_EQ(first->linesStarting(QStringLiteral("tandelo.runner: take:")).size(), 2);

    stop(*first);
}

// Drives a real drag between two processes with xdotool, the small drag-source program on one side
// and the window on the other.
TEST_F(ProgramTest, ThreeFilesDraggedOntoTheWindow)
{
    auto first = startFirst();
    const QString window = waitForWindow(first->pid());
    ASSERT_FALSE(window.isEmpty()) << first->log().toStdString();

    // Not in alphabetical order, so that sorting anywhere on the way would show below.
    auto source = start({x("c.txt"), x("a.txt"), x("b.txt")}, home_.path(), QStringLiteral(TANDELO_DRAG_SOURCE));
    // The source prints "ready" 200 ms after it is shown; its window is looked up only then.
    ASSERT_TRUE(source->waitFor(QStringLiteral("ready"), 20s)) << source->log().toStdString();
    QString from;
    waitUntil([&] {
        from = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^drag-source$")});
        return !from.isEmpty();
    }, 10s);
    ASSERT_FALSE(from.isEmpty());
    // Press in the source, move across in steps, release over the program's window.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), from, QStringLiteral("100"), QStringLiteral("100"),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    // The pointer moves in steps because a drag lives on motion events: from (480, 330) at step 1
    // to (260, 440) at step 12, counted from the corner of the program's window.
    for (int step = 1; step <= 12; ++step) {
        // Leaves both programs time to exchange their drag messages between two moves.
        waitUntil([] { return false; }, 60ms);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(500 - 20 * step),
                 QString::number(320 + 10 * step)});
    }
    // Gives the target time to answer the last position before the button is released.
    waitUntil([] { return false; }, 200ms);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    // The number is the drop action; 1 is Qt::CopyAction, the one the source offers. A refused
    // drop would print 0.
    EXPECT_TRUE(source->waitFor(QStringLiteral("dropped 1"), 10s)) << source->log().toStdString();

    // All three files come as one delivery, not as three.
    EXPECT_TRUE(first->waitFor(QStringLiteral("tandelo.runner: shared: 3"), 10s)) << first->log().toStdString();
    EXPECT_EQ(first->waitFor(QStringLiteral("tandelo.runner: take:"), 10s).value_or(QString()),
              QStringLiteral("tandelo.runner: take: ") + x("c.txt") + u'|' + x("a.txt") + u'|' + x("b.txt"))
        << first->log().toStdString();
    // A pause in which a second delivery of the same drop would show up in the count below.
    waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(first->linesStarting(QStringLiteral("tandelo.runner: shared:")).size(), 1);
    stop(*first);
}

TEST_F(ProgramTest, TitleBarFollowsTheDesktopColourScheme)
{
    // The test's own named connection to the private bus, on which it plays the desktop's settings
    // portal for the program.
    QDBusConnection bus = QDBusConnection::connectToBus(display_->busAddress(), QStringLiteral("portal"));
    ASSERT_TRUE(bus.isConnected());
    {
        // Lives in a block of its own, so that it is gone before its bus connection is closed at
        // the end.
        tandelo::testing::PortalSettingsStandIn portal(bus);
        ASSERT_TRUE(portal.registered());
        // In the appearance settings 1 means prefer dark and 2 prefer light; the value is an
        // unsigned number. It is set before the program starts, so dark has to be found at the
        // start and not through a change.
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(1)));
        auto first = startFirst();
        const QString window = waitForWindow(first->pid());
        ASSERT_FALSE(window.isEmpty());
        EXPECT_TRUE(waitUntil([&] { return display_->property(window, "_GTK_THEME_VARIANT") == "dark"; }, 10s))
            << display_->property(window, "_GTK_THEME_VARIANT").toStdString();
        // Changed while the program runs.
        portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(uint(2)));
        // The same window must follow the change without a restart.
        EXPECT_TRUE(waitUntil([&] { return display_->property(window, "_GTK_THEME_VARIANT") == "light"; }, 10s))
            << first->log().toStdString();
        stop(*first);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

// Looks at the plug-ins registered at the start, then closes the window through the window
// manager, a different way out from the signal that stop() sends.
TEST_F(ProgramTest, ClosingTheWindowEndsTheProgram)
{
    auto first = startFirst();
    const QString window = waitForWindow(first->pid());
    ASSERT_FALSE(window.isEmpty()) << first->log().toStdString();
    // The eight plug-ins in their order, less those this machine cannot serve, each said once.
    const QStringList order{"battery", "connectivity", "web_auth", "file_selector",
                            "secure_storage", "mdns", "url_launcher", "window_to_front"};
    // section(' ', 2) cuts off the two leading words: "tandelo.runner: plug-ins: battery mdns"
    // leaves "battery mdns". With no such line value(0) is empty, and so is the list.
    const QStringList registered = first->linesStarting(QStringLiteral("tandelo.runner: plug-ins: ")).value(0)
                                       .section(u' ', 2).split(u' ', Qt::SkipEmptyParts);
    QStringList expected;
    // Builds the expected list from the program's own failure messages, so a plug-in may be absent
    // only if it said so, and the rest must keep their order.
    for (const QString& name : order) {
        const QStringList failed = first->linesStarting(QStringLiteral("tandelo: plug-in %1 not registered:").arg(name));
        EXPECT_LE(failed.size(), 1);
        if (failed.isEmpty())
            expected.append(name);
    }
    EXPECT_EQ(registered, expected) << first->log().toStdString();
    // These six must be there on every machine; only battery and connectivity may be absent.
    for (const char* always : {"web_auth", "file_selector", "secure_storage", "mdns", "url_launcher", "window_to_front"})
        EXPECT_TRUE(registered.contains(QString::fromLatin1(always))) << always;

    // No signal is sent: the program has to end by itself once its window is closed.
    display_->requestClose(window);
    ASSERT_TRUE(first->waitForEnd(30s)) << first->log().toStdString();
    EXPECT_EQ(first->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->process().exitCode(), 0) << first->log().toStdString();
}

TEST_F(ProgramTest, PlacedInLogicalPixelsOnTheScreensScale)
{
    struct Case {
        QByteArray resources;
        QRect frame; // where the window manager's frame begins, and the window's own size
    };
    // At 144 dots per inch one logical pixel is one and a half of the screen's.
    const Case cases[] = {
        {{}, QRect(10, 10, 1000, 640)},
        {"Xft.dpi:\t144\n", QRect(15, 15, 1500, 960)},
    };
    // 144 / 96 = 1.5, so the position 10 becomes 15 and 1000 x 640 becomes 1500 x 960. The first
    // case, with no resources set, shows the unscaled values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resources.toStdString());
        // Set before the start, because the program has to find the value when it connects.
        display_->setResources(c.resources);
        auto first = startFirst();
        // Removed as soon as the program is up and before any ASSERT can leave the test, as the
        // other tests share this display.
        display_->setResources({});
        const QString window = waitForWindow(first->pid());
        ASSERT_FALSE(window.isEmpty()) << first->log().toStdString();
        QRect frame;
        // Repeated because the window manager may still be placing the window. The last reading is
        // kept, so a failure shows where the window really was.
        waitUntil([&] { return (frame = display_->frame(window)) == c.frame; }, 5s);
        EXPECT_EQ(frame, c.frame);
        stop(*first);
    }
}

TEST_F(ProgramTest, WithoutItsApplicationLibraryNoWindow)
{
    // The program alone in a folder, once without data/app.so and once with a broken one.
    QTemporaryDir folder;
    // Copied and not linked: the data folder is looked for beside the real program file, and a
    // link would lead back to the build's own one.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TANDELO_PROGRAM), folder.filePath(QStringLiteral("tandelo"))));
    QFile::setPermissions(folder.filePath(QStringLiteral("tandelo")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The order matters: the first round needs the folder without data/, and the second one
    // creates it.
    for (const bool broken : {false, true}) {
        if (broken) {
            QDir().mkpath(folder.filePath(QStringLiteral("data")));
            // The file exists but cannot be loaded, so this round gets past the check for
            // existence and fails in the loader.
            writeFile(folder.filePath(QStringLiteral("data/app.so")), "not a library");
        }
        auto program = start({}, home_.path(), folder.filePath(QStringLiteral("tandelo")));
        ASSERT_TRUE(program->waitForEnd(20s));
        EXPECT_EQ(program->process().exitCode(), 1) << program->log().toStdString();
        // The process has ended, so this relies on the id that Child kept.
        EXPECT_TRUE(visibleWindow(program->pid()).isEmpty());
        EXPECT_FALSE(program->linesStarting(QStringLiteral("tandelo: cannot load the application")).isEmpty())
            << program->log().toStdString();
    }
}

// After SIGKILL the program cannot tidy up, so whatever it leaves behind must not stop the next
// start from becoming the running instance.
TEST_F(ProgramTest, KilledFirstInstanceLeavesTheLockFree)
{
    auto first = startFirst();
    ASSERT_FALSE(waitForWindow(first->pid()).isEmpty());
    ::kill(pid_t(first->pid()), SIGKILL);
    // Without this wait the next start could still meet the dying process and its lock.
    ASSERT_TRUE(first->waitForEnd(10s));

    QElapsedTimer clock;
    clock.start();
    // The path stays relative in the line below: an instance takes its own command line as given,
    // while paths handed over by a second start arrive absolute.
    auto next = start({QStringLiteral("x/a.txt")}, home_.path());
    // It is the running instance now: its own window, its own command line.
    EXPECT_EQ(next->waitFor(QStringLiteral("tandelo.runner: take:")).value_or(QString()),
              QStringLiteral("tandelo.runner: take: x/a.txt"))
        << next->log().toStdString();
    EXPECT_FALSE(waitForWindow(next->pid()).isEmpty());
    std::cout << "[ figure ] start after a killed first instance: window after " << clock.elapsed() << " ms\n";
    // The new start must not take the remains of the killed one for a living instance.
    EXPECT_TRUE(next->linesStarting(QStringLiteral("tandelo: another instance")).isEmpty());
    stop(*next);
}

TEST_F(ProgramTest, StartWhileTheFirstIsStoppingBecomesTheNextInstance)
{
    auto first = startFirst();
    ASSERT_FALSE(waitForWindow(first->pid()).isEmpty());
    first->process().terminate();
    // Wait for the line that says the first is stopping; a start before it would be an ordinary
    // hand-off.
    ASSERT_TRUE(first->waitFor(QStringLiteral("tandelo.app: stopping"), 10s)) << first->log().toStdString();
    // Not handed to the instance that is going: this start waits for it and runs on its own.
    auto next = start({QStringLiteral("x/a.txt")}, home_.path());
    EXPECT_EQ(next->waitFor(QStringLiteral("tandelo.runner: take:")).value_or(QString()),
              QStringLiteral("tandelo.runner: take: x/a.txt"))
        << next->log().toStdString();
    // The first must still end properly, undisturbed by the start that waits for it.
    EXPECT_TRUE(first->waitForEnd(10s));
    EXPECT_EQ(first->process().exitCode(), 0);
    EXPECT_FALSE(waitForWindow(next->pid()).isEmpty());
    stop(*next);
}

// With the lock held by something that never answers, the program has to give up with a message
// instead of waiting forever or opening a second window.
TEST_F(ProgramTest, HeldLockWithoutAnAnswerIsNoSecondInstance)
{
    // Something holds the lock but serves no hand-off.
    Child holder;
    // flock holds the program's lock file while the sleep runs. The folder exists already, as
    // SetUp made it.
    holder.process().start(QStringLiteral("flock"), {runtime() + QStringLiteral("/tandelo.lock"), QStringLiteral("sleep"),
                                                     QStringLiteral("60")});
    ASSERT_TRUE(holder.process().waitForStarted(5000));
    // waitForStarted tells only that flock runs, not that it has the lock yet.
    waitUntil([] { return false; }, 300ms);
    auto program = start({x("a.txt")}, home_.path());
    ASSERT_TRUE(program->waitForEnd(30s));
    // 2 sets this case apart from the 1 of an application that cannot be loaded.
    EXPECT_EQ(program->process().exitCode(), 2);
    EXPECT_FALSE(program->linesStarting(QStringLiteral("tandelo: another instance is running but not answering")).isEmpty())
        << program->log().toStdString();
    // No line from the runner at all: the program ended before it took its files.
    EXPECT_TRUE(program->linesStarting(QStringLiteral("tandelo.runner")).isEmpty());
}

// Installs the build into a temporary prefix and starts it from there, which shows that the
// program finds its library from where it was installed and not through the build folder.
TEST_F(ProgramTest, InstalledProgramStartsFromAnotherFolder)
{
    QTemporaryDir prefix;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CMAKE_COMMAND_PATH), {QStringLiteral("--install"), QStringLiteral(TANDELO_BUILD_DIR),
                                                       QStringLiteral("--prefix"), prefix.path()});
    // Two minutes, as the install step copies the whole program.
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    for (const char* file : {"bin/tandelo", "libexec/tandelo/tandelo", "libexec/tandelo/data/app.so",
                             "share/applications/tandelo.desktop", "share/icons/hicolor/256x256/apps/tandelo.png",
                             "share/icons/hicolor/scalable/apps/tandelo.svg"})
        EXPECT_TRUE(QFile::exists(prefix.filePath(QString::fromLatin1(file)))) << file;
    const QString entry = QString::fromUtf8(tandelo::testing::readFile(prefix.filePath(QStringLiteral("share/applications/tandelo.desktop"))));
    // The line ends on both sides make it a whole line of the entry; %F lets the desktop pass
    // several files to one start.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=tandelo %F\n")));

    // Started through the link in bin/, from the root folder.
    auto program = start({QStringLiteral("x/a.txt")}, QStringLiteral("/"), prefix.filePath(QStringLiteral("bin/tandelo")));
    // The link is in bin/ but data/app.so lies under libexec/tandelo, so reaching this line shows
    // that the link was resolved before the data folder was looked for.
    EXPECT_TRUE(program->waitFor(QStringLiteral("tandelo.runner: take:"))) << program->log().toStdString();
    EXPECT_FALSE(waitForWindow(program->pid()).isEmpty());
    stop(*program);
}

} // namespace
