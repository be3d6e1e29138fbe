/*
 * Decides which process is the running instance and lets later starts pass it their paths.
 * claimInstance tries a file lock first; while another process holds it, it connects to the socket
 * in the same folder, sends the frames and waits for one acknowledgement byte. HandOffServer, at
 * the other end, reads the frames, runs its handler and only then answers. The lock alone settles
 * who runs, which is why its holder may remove a socket file left behind. The sending side uses
 * blocking POSIX calls and needs no event loop.
 */
#include "runner/single_instance.h"

#include "runner/handoff_frame.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tandelo {

namespace {

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A folder of ours (not a link) that only we may enter.
bool isPrivateFolder(const QByteArray& path, QString* why)
{
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link fails the directory test below instead
    // of being followed.
    if (::lstat(path.constData(), &info) != 0) {
        if (why)
            *why = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(path), errnoText());
        return false;
    }
    // The mask 077 covers every group and other bit: 0700 passes, while 0755 leaves 055 and is
    // turned down.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        if (why)
            *why = QStringLiteral("%1 is not a private folder of this user").arg(QString::fromLocal8Bit(path));
        return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // send may take less than it is offered: if 60 of 100 bytes go, the next pass offers 40.
        // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that would end the
        // process.
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// "nobody" means no socket file or no listener behind it, as when the lock holder is still
// starting. claimInstance tries again after either failure, but only "failed" changes the detail
// it reports.
enum class Connect { connected, nobody, failed };

Connect connectTo(const QString& path, int* out)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The structure is zeroed, so a name shorter than sun_path is already terminated. With Linux's
    // 108 bytes, 107 is the longest that fits.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return Connect::failed;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Connect::failed;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Kept aside because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return error == ENOENT || error == ECONNREFUSED ? Connect::nobody : Connect::failed;
    }
    *out = fd;
    return Connect::connected;
}

// Sends the frames and waits for the acknowledgement within the limit.
bool deliver(int fd, const QStringList& paths, const QString& token, std::chrono::milliseconds limit)
{
    QByteArray frames;
    // An empty or oversized token is left out and the paths still go. The size counts UTF-8 bytes,
    // not characters, so "é" counts as two.
    if (!token.isEmpty() && token.toUtf8().size() <= qsizetype(handoff::maxTokenBody))
        frames += handoff::encodeToken(token);
    frames += handoff::encodePaths(paths);
    if (!writeAll(fd, frames))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Each pass waits only for what is left: interrupted after 2000 of 5000 ms, poll gets
        // 3000. Starting the full limit again would let repeated signals stretch the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char answer = 0;
        const ssize_t n = ::recv(fd, &answer, 1, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes mean the peer closed without answering, as the server does with refused
        // frames.
        return n == 1 && answer == handoff::acknowledgement;
    }
}

} // namespace

std::optional<QString> privateRuntimeFolder(QString* why)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // No reason is collected here, since an unsuitable runtime folder leads to the fallback and
    // not to a failure.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(runtime))
        && isPrivateFolder(runtime, nullptr))
        return QFile::decodeName(runtime);
    const QByteArray fallback = "/tmp/tandelo-" + QByteArray::number(uint(::geteuid()));
    // The mode applies only to a folder made by this call. One that already exists may belong to
    // anybody, so its owner and mode are checked below.
    if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST) {
        if (why)
            *why = QStringLiteral("cannot make %1: %2").arg(QString::fromLocal8Bit(fallback), errnoText());
        return std::nullopt;
    }
    if (!isPrivateFolder(fallback, why))
        return std::nullopt;
    return QFile::decodeName(fallback);
}

std::unique_ptr<InstanceLock> InstanceLock::tryAcquire(const QString& folder, QString* why)
{
    const QByteArray path = QFile::encodeName(folder + u'/' + fileName);
    // Only the lock counts, not the file's existence, so a leftover file blocks nobody. O_CLOEXEC
    // keeps the descriptor out of programs started by exec, where it would go on holding the lock
    // after this process ends.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (why)
            *why = QStringLiteral("cannot open %1: %2").arg(QString::fromLocal8Bit(path), errnoText());
        return nullptr;
    }
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (why)
            *why = errno == EWOULDBLOCK ? QStringLiteral("held by another process") : errnoText();
        ::close(fd);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock()
{
    ::close(fd_);
}

QStringList absoluteArgumentPaths(int argc, char** argv, const QString& folder)
{
    const QDir base(folder);
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString argument = utf8(QByteArrayView(argv[i]));
        if (utf8.hasError() || argument.isEmpty())
            continue;
        // With folder /tmp/x, "../y/b.txt" becomes /tmp/y/b.txt, and an absolute argument keeps
        // its place. Nothing is looked up on disk.
        paths.append(QDir::cleanPath(base.absoluteFilePath(argument)));
    }
    return paths;
}

QString activationTokenFromEnvironment()
{
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : wayland;
}

InstanceClaim claimInstance(const QString& folder, const QStringList& paths, const QString& token,
                            const HandOffOptions& options)
{
    InstanceClaim claim;
    const QString socketPath = folder + u'/' + HandOffServer::socketName;
    // At least one pass runs, even with tries at 0. Each pass tries the lock again, so a holder
    // that exits meanwhile is succeeded by this start. The defaults give 50 pauses of 100 ms, 5
    // seconds in all.
    for (int attempt = 0; attempt < std::max(options.tries, 1); ++attempt) {
        if (auto lock = InstanceLock::tryAcquire(folder, &claim.detail)) {
            claim.kind = InstanceClaim::Kind::first;
            claim.lock = std::move(lock);
            return claim;
        }
        int fd = -1;
        const Connect connected = connectTo(socketPath, &fd);
        if (connected == Connect::connected) {
            const bool delivered = deliver(fd, paths, token, options.acknowledgementLimit);
            ::close(fd);
            // Once connected there is no second try: the paths may have arrived without an
            // acknowledgement, and sending them again could queue them twice.
            claim.kind = delivered ? InstanceClaim::Kind::handedOver : InstanceClaim::Kind::notAnswering;
            claim.detail = delivered ? QString() : QStringLiteral("no acknowledgement of the hand-off");
            return claim;
        }
        if (connected == Connect::failed)
            claim.detail = QStringLiteral("cannot reach %1: %2").arg(socketPath, errnoText());
        std::this_thread::sleep_for(options.pause);
    }
    claim.kind = InstanceClaim::Kind::notAnswering;
    return claim;
}

HandOffServer::HandOffServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &HandOffServer::accept);
}

HandOffServer::~HandOffServer()
{
    server_->close();
}

bool HandOffServer::listen(const QString& folder, QString* why)
{
    const QString path = folder + u'/' + socketName;
    // A process that crashed leaves its socket file behind, and listening on that name would fail.
    QLocalServer::removeServer(path);
    if (!server_->listen(path)) {
        if (why)
            *why = server_->errorString();
        return false;
    }
    return true;
}

void HandOffServer::accept()
{
    // One signal may stand for several waiting connections, so the loop takes them all.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // The folder and the socket are this user's only; the peer's credentials say so again.
        struct ucred peer {};
        socklen_t size = sizeof peer;
        if (open_ >= maxConnections
            || ::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0
            || peer.uid != ::geteuid()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++open_;
        auto reader = std::make_shared<handoff::FrameReader>();
        auto* limit = new QTimer(socket);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, socket, &QLocalSocket::abort);
        limit->start(connectionLimit);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Counted down when the socket object goes, however the connection ended. Sockets turned
        // away above were never counted and do not get this far.
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            // Bytes after a complete or refused hand-off are ignored, so the handler runs at most
            // once per connection.
            if (reader->state() != handoff::FrameReader::State::reading)
                return;
            const auto state = reader->feed(socket->read(64 * 1024));
            // Takes at most 64 KiB a turn: 150 KiB already waiting need three. No new signal is
            // certain for bytes already buffered, so the next turn is scheduled here and other
            // events can run in between.
            if (socket->bytesAvailable() > 0 && state == handoff::FrameReader::State::reading)
                QTimer::singleShot(0, socket, [socket] { Q_EMIT socket->readyRead(); });
            if (state == handoff::FrameReader::State::refused) {
                socket->abort();
            } else if (state == handoff::FrameReader::State::complete) {
                handler_(reader->paths(), reader->token());
                // Sent after the handler has returned, so the sender's success means handled, not
                // merely received. disconnectFromServer lets the pending byte go out before it
                // closes.
                socket->write(&handoff::acknowledgement, 1);
                socket->disconnectFromServer();
            }
        });
    }
}

} // namespace tandelo
