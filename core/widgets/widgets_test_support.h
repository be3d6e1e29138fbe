#pragma once

#include "app/app_controller.h"
#include "core/widgets/lan_status.h"
#include "core/widgets/navigator.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include "core/widgets/screen_context.h"
#include "core/widgets/thumbnails.h"
#include "l10n/localization_scope.h"
#include "net/transfer_engine.h"
#include "protocol/session.h"

#include <QSet>
#include <QWidget>

#include <memory>

namespace tandelo::testing {

// A network state the test sets by hand.
class FakeConnectivity final : public ConnectivitySource {
public:
    std::optional<ConnectivityReport> answer; // none: the query fails
    bool answerNow = true;
    int queries = 0;
    // The count goes up before the outcome is decided, so failed queries count too. The exception
    // is kept in the task and appears when that is awaited, not at the call.
    QCoro::Task<ConnectivityReport> query() override
    {
        ++queries;
        if (!answer)
            throw std::runtime_error("no connectivity service");
        co_return *answer;
    }
    void change(const ConnectivityReport& r) { emit reportChanged(r); }
    void fail() { emit failed(); }
};

// An engine that records what the screens ask of it; "working" unless built inert.
class RecordingEngine : public TransferEngine, public PausableTransfers, public FileTransferEngine {
public:
    QStringList calls;
    QSet<QString> held;
    QList<TransferSession> table;
    QList<TransferSession> currentSessions() const override { return table; }
    bool sessionsClosed() const override { return false; }
    // Cancelling only adds to the log. The table keeps its state, so a test that needs a cancelled
    // session must publish one.
    QCoro::Task<void> cancel(QString id) override
    {
        calls << "cancel " + id;
        co_return;
    }
    QCoro::Task<void> pause(QString id) override
    {
        calls << "pause " + id;
        // isHeld reads this set, which tells a session paused on request from one that is
        // reconnecting.
        held.insert(id);
        co_return;
    }
    QCoro::Task<void> resume(QString id) override
    {
        calls << "resume " + id;
        held.remove(id);
        co_return;
    }
    QCoro::Task<TransferSession> sendItems(DiscoveredPeer, QList<TransferSource>, QStringList) override
    {
        throw std::logic_error("not used");
        // Never reached, but the co_return makes the function a coroutine. Without it the
        // exception would leave the call itself and not be kept in the task.
        co_return table.first();
    }
    QCoro::Task<QList<TransferSession>> sendToPeers(QList<DiscoveredPeer>, QList<TransferSource>, QStringList) override
    {
        co_return {};
    }
    QCoro::Task<void> accept(QString id) override
    {
        calls << "accept " + id;
        co_return;
    }
    QCoro::Task<void> reject(QString id) override
    {
        calls << "reject " + id;
        co_return;
    }
    // Replaces the table and publishes it, as the engine does after every change.
    void publish(QList<TransferSession> sessions)
    {
        // Stored before the signal, so a slot that calls currentSessions() sees the new list.
        table = std::move(sessions);
        // this-> is needed because the parameter has the signal's name and hides it.
        emit this->sessions(table);
    }
    bool isHeld(const QString& id) const override { return held.contains(id); }
    void suspend() override {}
    void resumeNetwork() override {}
    void updateKnownPeers(const QList<DiscoveredPeer>&) override {}
    QCoro::Task<void> clearHistory() override { co_return; }
};

// A window with its screen context, in a language of choice, with stand-ins for the desktop.
struct ScreenHarness {
    explicit ScreenHarness(const QString& language = QStringLiteral("en"), int width = 800, int height = 700)
        : ScreenHarness(AppControllerOptions{}, language, width, height)
    {
    }
    // With a controller built from `options` (its services, identity, trust).
    explicit ScreenHarness(AppControllerOptions options, const QString& language = QStringLiteral("en"),
                           int width = 800, int height = 700)
        : ScreenHarness(std::make_unique<AppController>(std::move(options)), language, width, height)
    {
    }
    // Around a controller made elsewhere (a real start-up); the window takes it over.
    explicit ScreenHarness(std::unique_ptr<AppController> existing, const QString& language = QStringLiteral("en"),
                           int width = 800, int height = 700)
    {
        window = std::make_unique<QWidget>();
        window->resize(width, height);
        // Ownership passes from the unique_ptr to the window, through the QObject parent set next.
        // With both as owners the controller would be deleted twice.
        controller = existing.release();
        controller->setParent(window.get());
        LocalizationScope::Options o;
        // language is captured by value because the function can be called after the constructor's
        // reference is gone.
        o.systemLanguages = [language] { return QStringList{language}; };
        o.applyToApplication = false;
        texts = new LocalizationScope(window.get(), o);
        desktop = std::make_shared<FixedDesktopSettings>();
        connectivity = std::make_shared<FakeConnectivity>();
        connectivity->answer = ConnectivityReport{ConnectionKind::ethernet};
        PlatformServices p;
        p.desktop = desktop;
        p.connectivity = connectivity;
        p.thumbnails = std::make_shared<ThumbnailLoader>();
        // Captures this, so the harness must stay at one address while its context is in use.
        p.copyText = [this](const QString& t) { copied << t; };
        context = new ScreenContext(window.get(), controller, texts, p);
    }
    ScreenContext& ctx() { return *context; }
    // Shown and active, so that focus and keys behave as on a desktop.
    void showActive()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        // Waits two seconds at most and does not look at the outcome, so the test goes on even if
        // the window was not activated.
        QTest::qWaitForWindowActive(window.get(), 2000);
    }

    std::unique_ptr<QWidget> window;
    // Not owned here: the window deletes it as its child.
    AppController* controller;
    LocalizationScope* texts;
    std::shared_ptr<FixedDesktopSettings> desktop;
    std::shared_ptr<FakeConnectivity> connectivity;
    ScreenContext* context;
    QStringList copied;
};

inline DeviceDescriptor peerDevice(const QString& alias = QStringLiteral("Alice's laptop"))
{
    // "ab" 32 times gives 64 characters. The descriptor gets the first 32 as well as the full
    // string, so the two always agree.
    const QString fp = QStringLiteral("ab").repeated(32);
    return DeviceDescriptor(fp.left(32), alias, DevicePlatform::windows, fp, {});
}

// The time is fixed so that a formatted date such as "Dec 31, 2026" is the same on whatever day
// the test runs. With the other defaults the transfer has no progress, no saved path and no error.
inline TransferSession session(const QString& id, TransferDirection direction, TransferState state,
                               QList<FileEntry> files, QStringList dirs = {}, qint64 done = 0, double rate = 0,
                               QStringList saved = {}, std::optional<QString> error = std::nullopt,
                               QDateTime at = QDateTime(QDate(2026, 12, 31), QTime(10, 0)))
{
    // The constructor takes the error before the saved paths, the reverse of this function's own
    // parameters.
    return TransferSession(id, direction, peerDevice(), TransferManifest(files, dirs), state, done, rate, error, saved,
                           at);
}

inline FileEntry file(const QString& name, qint64 size, std::optional<QString> mime = std::nullopt)
{
    // Counts for the life of the process, so ids differ between files. The number depends on what
    // ran before, so tests must not expect a certain one.
    static int serial = 0;
    return FileEntry(QStringLiteral("f%1").arg(++serial), name, std::nullopt, size, mime);
}

} // namespace tandelo::testing
