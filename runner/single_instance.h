#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

namespace tandelo {

// This user's folder for the instance lock and the hand-off socket: $XDG_RUNTIME_DIR when it is
// a folder of this user that no one else may enter, else a private folder of ours under /tmp.
// None (with the reason) when neither can be had.
std::optional<QString> privateRuntimeFolder(QString* why = nullptr);

// The lock that makes one process the running instance: a file locked with flock, held until
// the process ends (the kernel lets go of it on exit and on a crash alike).
class InstanceLock {
public:
    static inline const QString fileName = QStringLiteral("tandelo.lock");

    // None when another process holds the lock (or the file cannot be opened: `why` says).
    static std::unique_ptr<InstanceLock> tryAcquire(const QString& folder, QString* why = nullptr);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

// The arguments of this process as absolute, cleaned paths against `folder`; an argument that is
// not valid UTF-8, or empty, is left out.
QStringList absoluteArgumentPaths(int argc, char** argv, const QString& folder);
// The token the desktop gave this start for raising a window (Wayland's, else X11's), or empty.
QString activationTokenFromEnvironment();

struct HandOffOptions {
    // A running instance still starting may not listen yet: try this often, pausing between.
    int tries = 50;
    std::chrono::milliseconds pause{100};
    // How long the running instance may take to acknowledge the paths.
    std::chrono::milliseconds acknowledgementLimit{5000};
};

// The outcome of a start: the lock taken (this is the running instance now), the paths handed
// to the running instance, or a running instance that holds the lock but does not answer.
struct InstanceClaim {
    enum class Kind { first, handedOver, notAnswering };
    Kind kind = Kind::notAnswering;
    std::unique_ptr<InstanceLock> lock;
    QString detail;
};

// Takes the lock or, while another process holds it, hands `paths` (and `token`) to it. Blocks
// (at most tries × pause plus the acknowledgement limit); runs before the application exists.
InstanceClaim claimInstance(const QString& folder, const QStringList& paths, const QString& token,
                            const HandOffOptions& options = {});

// The running instance's end: a local socket in the private folder that only this user can
// reach, which takes one hand-off per connection and acknowledges it once `handler` has run.
class HandOffServer : public QObject {
    Q_OBJECT
public:
    static inline const QString socketName = QStringLiteral("tandelo.socket");
    // A connection that has not delivered its frames by then is dropped.
    static constexpr std::chrono::milliseconds connectionLimit{5000};
    static constexpr int maxConnections = 16;

    using Handler = std::function<void(const QStringList& paths, const QString& token)>;

    explicit HandOffServer(Handler handler, QObject* parent = nullptr);
    ~HandOffServer() override;

    // Call only while holding the instance lock: a socket left by an earlier process is removed.
    bool listen(const QString& folder, QString* why = nullptr);

private:
    void accept();

    Handler handler_;
    QLocalServer* server_;
    int open_ = 0;
};

} // namespace tandelo
