// One complete start-up in a process of its own, driven line by line through its controller,
// for the tests and the benchmark that run two devices in two network namespaces.
//
//   tandelo_app_peer [--keyring]
//
// With --keyring the process first starts a private gnome-keyring of its own. Folders come
// from HOME and the XDG variables, multicast DNS from DBUS_SYSTEM_BUS_ADDRESS.
//
// Prints, one line each: "STARTING", "READY <json>", "PEER <json>" when a peer's status
// or name changes, "SESSION <json>" when a session's state changes, and "OK <command>" or
// "ERROR <command> <text>" for every command. Commands on standard input:
//   send <fingerprint> <path>   accept <id>   policy <askAlways|autoAcceptTrusted|rejectAll>
//   pair <fingerprint>   alias <name>   quit

#include "app/app_controller.h"
#include "app/bootstrap.h"
#include "net/transfer_engine.h"
#include "testing/keyring.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace tandelo;
using Json = nlohmann::ordered_json;

namespace {

// dump() without an indent writes no line breaks and escapes those inside strings, so one value
// stays on one line of the protocol.
void say(const QString& word, const Json& value)
{
    const std::string line = word.toStdString() + " " + value.dump();
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Standard output is buffered in blocks when it is a pipe. Without the flush, the process at
    // the other end would wait for a line that is still held here.
    std::fflush(stdout);
}

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string s(const QString& text)
{
    return text.toStdString();
}

// The match is exact and depends on the spelling memberName gives: "rejectAll" is found on the
// third pass, while "rejectall" gives none.
std::optional<ApprovalPolicy> policyNamed(const QString& name)
{
    for (ApprovalPolicy p : {ApprovalPolicy::askAlways, ApprovalPolicy::autoAcceptTrusted, ApprovalPolicy::rejectAll}) {
        if (memberName(p) == name)
            return p;
    }
    return std::nullopt;
}

// Turns command lines into controller calls and the controller's signals into printed lines. The
// two tables remember what was last printed, so that a signal carrying an unchanged entry stays
// silent.
class Peer {
public:
    QCoro::Task<void> start()
    {
        say(QStringLiteral("STARTING"));
        try {
            // While this is awaited controller_ is still null, and a command that arrives in the
            // meantime is answered with "not started".
            controller_ = co_await bootstrap([] { say(QStringLiteral("RETRY")); });
        } catch (const std::exception& e) {
            say(QStringLiteral("FAILED %1").arg(QString::fromLocal8Bit(e.what())));
            // Takes effect because start() is called from a timer, with the event loop already
            // running.
            QCoreApplication::exit(1);
            co_return;
        }
        Json ready = Json::object();
        // Without an identity the alias, fingerprint and publicKey keys are left out of READY. The
        // keys below are always present, with 0 or an empty string standing for none.
        if (const auto& self = controller_->self()) {
            ready["alias"] = s(self->device().alias());
            ready["fingerprint"] = s(self->device().fingerprint());
            ready["publicKey"] = self->publicKey().toBase64().toStdString();
        }
        ready["port"] = controller_->controlPort().value_or(0);
        ready["identityError"] = s(controller_->identityError().value_or(QString()));
        ready["received"] = s(controller_->receivedDirectory().value_or(QString()));
        ready["downloads"] = s(controller_->downloadsDirectory().value_or(QString()));
        say(QStringLiteral("READY"), ready);
        // Connected after READY is printed, so PEER and SESSION lines follow it. The controller is
        // the context object, which ends both connections when it goes.
        QObject::connect(&controller_->discovery(), &DiscoveryService::peers, controller_.get(),
                         [this](const QList<DiscoveredPeer>& peers) { onPeers(peers); });
        QObject::connect(&controller_->transfers(), &TransferEngine::sessions, controller_.get(),
                         [this](const QList<TransferSession>& table) { onSessions(table); });
    }

    // Takes the line by value because the coroutine can outlive the caller's string. The caller
    // does not wait for it, so a later command can be answered before an earlier one that is still
    // suspended.
    QCoro::Task<void> command(QString line)
    {
        const QString verb = line.section(u' ', 0, 0);
        // Everything after the first space is kept, further spaces included: "send ab12 /tmp/a
        // b.txt" gives the verb "send" and the rest "ab12 /tmp/a b.txt", from which the path comes
        // out as "/tmp/a b.txt".
        const QString rest = line.section(u' ', 1);
        try {
            // Failures in this block are thrown so that the one handler below turns them into the
            // ERROR line.
            if (!controller_)
                throw std::runtime_error("not started");
            if (verb == QStringLiteral("send")) {
                const QString fingerprint = rest.section(u' ', 0, 0);
                const QString path = rest.section(u' ', 1);
                auto* engine = controller_->fileTransfers();
                if (!engine)
                    throw std::runtime_error("no engine");
                const std::optional<DiscoveredPeer> peer = reachable(fingerprint);
                if (!peer)
                    throw std::runtime_error("peer not reachable");
                QList<TransferSource> files;
                files.append(TransferSource(path, QFileInfo(path).fileName()));
                // The answer has to carry the session's id, so this branch prints its own OK line
                // and returns before the common one.
                const TransferSession session = co_await engine->sendItems(*peer, files);
                say(QStringLiteral("OK send %1").arg(session.id()));
                co_return;
            }
            if (verb == QStringLiteral("accept")) {
                auto* engine = controller_->fileTransfers();
                if (!engine)
                    throw std::runtime_error("no engine");
                co_await engine->accept(rest);
            } else if (verb == QStringLiteral("policy")) {
                const auto policy = policyNamed(rest);
                if (!policy)
                    throw std::runtime_error("unknown policy");
                controller_->setApprovalPolicy(*policy);
            } else if (verb == QStringLiteral("pair")) {
                const std::optional<DiscoveredPeer> peer = reachable(rest);
                if (!peer)
                    throw std::runtime_error("peer not reachable");
                co_await controller_->pair(*peer);
            } else if (verb == QStringLiteral("alias")) {
                co_await controller_->setDeviceAlias(rest);
            } else if (verb == QStringLiteral("quit")) {
                const bool complete = co_await controller_->shutdownWithin(std::chrono::seconds(5));
                // Work handed to worker threads must end too before the process may.
                const int workers = QThreadPool::globalInstance()->activeThreadCount();
                // Blocks this thread for up to 5000 ms. The number of active workers is read
                // before it, because after a successful wait it would say nothing about what was
                // still running.
                const bool idle = QThreadPool::globalInstance()->waitForDone(5000);
                say(QStringLiteral("WORKERS %1 %2")
                        .arg(workers)
                        .arg(idle ? QStringLiteral("done") : QStringLiteral("stuck")));
                // Has to be printed before _Exit, which need not flush open streams; say() has
                // already flushed the line by then.
                say(QStringLiteral("OK quit %1")
                        .arg(complete ? QStringLiteral("complete") : QStringLiteral("incomplete")));
                // The private keyring's bus runner can hold the process at its static
                // destruction; everything of ours has stopped by now.
                std::_Exit(0);
                co_return;
            } else {
                throw std::runtime_error("unknown command");
            }
            // Shared by accept, policy, pair and alias. Where the branch awaits a call, OK means
            // that the call has finished without throwing.
            say(QStringLiteral("OK %1").arg(verb));
        } catch (const std::exception& e) {
            // Both texts are filled in by one arg() call, so a "%2" typed as part of the verb is
            // not taken for a placeholder.
            say(QStringLiteral("ERROR %1 %2").arg(verb, QString::fromLocal8Bit(e.what())));
        }
    }

private:
    // Looks at the peers known at this moment and does not wait for one to appear. A peer with the
    // right fingerprint but another status counts as not found.
    std::optional<DiscoveredPeer> reachable(const QString& fingerprint) const
    {
        for (const DiscoveredPeer& p : controller_->discovery().currentPeers()) {
            if (p.device().fingerprint() == fingerprint && p.status() == PeerStatus::reachable)
                return p;
        }
        return std::nullopt;
    }

    void onPeers(const QList<DiscoveredPeer>& peers)
    {
        for (const DiscoveredPeer& p : peers) {
            // A line for every change of status or of the name the peer goes by.
            const QString shown = memberName(p.status()) + QLatin1Char(' ') + p.device().alias();
            // An unknown key yields an empty string, while the shown text holds at least the
            // space, so a new peer is always printed. A change from "reachable Kitchen" to
            // "reachable Den" prints again. Entries are not removed, so a peer that leaves the
            // list and returns unchanged prints nothing.
            if (statuses_.value(p.key()) == shown)
                continue;
            statuses_.insert(p.key(), shown);
            Json j = Json::object();
            j["fingerprint"] = s(p.device().fingerprint());
            j["alias"] = s(p.device().alias());
            j["status"] = s(memberName(p.status()));
            j["address"] = s(p.address());
            j["port"] = p.port();
            say(QStringLiteral("PEER"), j);
        }
    }

    void onSessions(const QList<TransferSession>& table)
    {
        for (const TransferSession& t : table) {
            // Compares the state alone: progress in bytes prints no line, and the count below is
            // the one at the moment the state changed.
            if (states_.value(t.id()) == memberName(t.state()))
                continue;
            states_.insert(t.id(), memberName(t.state()));
            Json j = Json::object();
            j["id"] = s(t.id());
            j["direction"] = s(memberName(t.direction()));
            j["state"] = s(memberName(t.state()));
            j["bytes"] = t.bytesTransferred();
            j["error"] = s(t.error().value_or(QString()));
            Json saved = Json::array();
            for (const QString& path : t.savedPaths())
                saved.push_back(s(path));
            j["saved"] = saved;
            say(QStringLiteral("SESSION"), j);
        }
    }

    // Null until bootstrap has succeeded, which command() uses as its test for a finished
    // start-up.
    std::unique_ptr<AppController> controller_;
    // The last printed status and name, by peer key.
    QHash<QString, QString> statuses_;
    // The last printed state, by session id.
    QHash<QString, QString> states_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandelo"));
    // Comes before the peer exists, so the keyring is already running when the start-up begins.
    if (app.arguments().contains(QStringLiteral("--keyring"))) {
        if (!testing::SessionKeyring::instance()) {
            say(QStringLiteral("FAILED keyring: %1").arg(testing::SessionKeyring::error()));
            return 1;
        }
    }

    Peer peer;
    // Bytes received after the last line break, kept until the rest of their line arrives.
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        // Reads the descriptor directly because the notifier watches just that: input held in a
        // stdio buffer would not wake it. Anything beyond 4096 bytes stays in the descriptor and
        // triggers it again.
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // Zero is the end of input and a negative value an error; both lead to quit. A closed pipe
        // stays readable, so the notifier is switched off to keep this from being called over and
        // over.
        if (n <= 0) {
            // The test went away: stop as the program would.
            input.setEnabled(false);
            peer.command(QStringLiteral("quit"));
            return;
        }
        pending.append(buffer, n);
        qsizetype end;
        // One read can hold part of a line or several lines: "alias De" followed by "n\nquit\n"
        // runs "alias Den" and then "quit". The bytes are cut at the line break before they are
        // decoded, so a UTF-8 character split between two reads is whole again.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (!line.isEmpty())
                peer.command(line);
        }
    });
    // Runs on the loop's first turn. The captured locals stay valid because main does not return
    // before exec() does.
    QTimer::singleShot(0, [&] { peer.start(); });
    return app.exec();
}
