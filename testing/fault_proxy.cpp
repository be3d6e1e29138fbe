/*
 * Relays TCP bytes between accepted clients and a target server on one background thread. run()
 * polls the sockets without the lock, then takes mutex_ to accept clients and call step() once per
 * direction on the polled connections. step() sends what is buffered, reads no more than the rules
 * allow, and cuts or stalls at a limit. The public methods change rules and flags under the same
 * mutex, and a byte in the wake pipe ends a poll early.
 */
#include "testing/fault_proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace tandelo::testing {

namespace {

// Cap on unsent bytes per direction. A full buffer stops the reading, so a slow receiver slows the
// sender through TCP's own flow control.
constexpr size_t kBuffer = 256 * 1024;

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int index(FaultProxy::Direction direction)
{
    return direction == FaultProxy::Direction::toServer ? 0 : 1;
}

} // namespace

// One client socket and its server socket. Each string holds bytes read from one side and not yet
// sent to the side it is named after; count is indexed by index().
struct FaultProxy::Connection {
    int client = -1;
    int server = -1;
    std::string toServer;
    std::string toClient;
    std::int64_t count[2] = {0, 0};
    bool paused = false;
    bool closed = false;

    // A second call does nothing: descriptor numbers are reused, so closing one twice could hit an
    // unrelated socket. The entry stays in open_ until run() removes it.
    void close()
    {
        if (closed)
            return;
        closed = true;
        ::close(client);
        dropServer();
    }
    void dropServer()
    {
        if (server >= 0)
            ::close(server);
        server = -1;
    }
    void stall(bool drop)
    {
        paused = true;
        if (drop)
            dropServer();
    }
};

FaultProxy::FaultProxy(int targetPort, std::string targetHost)
    : targetHost_(std::move(targetHost)), targetPort_(targetPort)
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listenFd_, 64) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("fault proxy: cannot listen on a loopback port");
    setNonBlocking(listenFd_);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

FaultProxy::~FaultProxy()
{
    // Set before the wake-up byte, so the thread sees it when poll returns. The descriptors are
    // closed only after the join, when nothing polls them any more.
    stop_ = true;
    [[maybe_unused]] ssize_t ignored = ::write(wakeFds_[1], "x", 1);
    thread_.join();
    for (auto& c : open_)
        c->close();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

void FaultProxy::pause()
{
    std::lock_guard lock(mutex_);
    for (auto& c : open_)
        c->stall(dropServer_);
}

void FaultProxy::resume()
{
    std::lock_guard lock(mutex_);
    // The rule goes too: a connection stalled at 1000 bytes still has a count of 1000 and would
    // stall again as soon as more data arrived.
    pauseRule_ = {};
    for (auto& c : open_)
        c->paused = false;
    [[maybe_unused]] ssize_t ignored = ::write(wakeFds_[1], "x", 1);
}

void FaultProxy::pauseAfter(std::int64_t bytes, Direction direction)
{
    std::lock_guard lock(mutex_);
    // Counts run from a connection's start, not from this call: under a limit of 1000, one that
    // already carried 500 bytes stalls after 500 more.
    pauseRule_ = {bytes, direction};
}

void FaultProxy::cutAfter(std::int64_t bytes, Direction direction)
{
    std::lock_guard lock(mutex_);
    cutRule_ = {bytes, direction};
}

void FaultProxy::setStallDropsServer(bool drop)
{
    std::lock_guard lock(mutex_);
    dropServer_ = drop;
}

void FaultProxy::clearRules()
{
    std::lock_guard lock(mutex_);
    // Connections already stalled stay so until resume().
    pauseRule_ = {};
    cutRule_ = {};
}

std::int64_t FaultProxy::forwarded(Direction direction) const
{
    std::lock_guard lock(mutex_);
    return total_[index(direction)];
}

bool FaultProxy::stalled() const
{
    std::lock_guard lock(mutex_);
    // Closed connections can linger in open_ until the next round, so they are skipped.
    return std::any_of(open_.begin(), open_.end(), [](const auto& c) { return !c->closed && c->paused; });
}

// Moves what `from` has sent towards `to`, as far as the rules let it.
void FaultProxy::step(Connection& c, int from, int to, std::string& buffer, Direction direction, short readable,
                      short writable)
{
    const int d = index(direction);
    if (c.closed)
        return;
    if (!c.paused && (writable & POLLOUT) && !buffer.empty()) {
        const ssize_t n = ::send(to, buffer.data(), buffer.size(), MSG_NOSIGNAL);
        if (n > 0)
            buffer.erase(0, size_t(n));
        else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            c.close();
            return;
        }
    }
    if (c.paused || !(readable & (POLLIN | POLLHUP | POLLERR)) || buffer.size() >= kBuffer)
        return;
    std::int64_t allowed = std::int64_t(kBuffer - buffer.size());
    for (const Rule* rule : {&pauseRule_, &cutRule_}) {
        // With a limit of 1000 and 900 bytes counted, 100 more may be read; past the limit the
        // result is 0, not negative. If both rules apply, the smaller allowance wins.
        if (rule->bytes >= 0 && index(rule->direction) == d)
            allowed = std::min(allowed, std::max<std::int64_t>(0, rule->bytes - c.count[d]));
    }
    if (allowed > 0) {
        char data[64 * 1024];
        const ssize_t n = ::recv(from, data, size_t(std::min<std::int64_t>(allowed, sizeof data)), 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            // The end closed: pass on what is left, then close the other end too.
            if (!buffer.empty()) {
                ::fcntl(to, F_SETFL, ::fcntl(to, F_GETFL) & ~O_NONBLOCK);
                ::send(to, buffer.data(), buffer.size(), MSG_NOSIGNAL);
            }
            c.close();
            return;
        }
        if (n > 0) {
            buffer.append(data, size_t(n));
            c.count[d] += n;
            total_[d] += n;
        }
    }
    // Checked before the pause rule, so a cut wins when both limits are reached together.
    if (cutRule_.bytes >= 0 && index(cutRule_.direction) == d && c.count[d] >= cutRule_.bytes) {
        if (!buffer.empty()) {
            ::fcntl(to, F_SETFL, ::fcntl(to, F_GETFL) & ~O_NONBLOCK);
            ::send(to, buffer.data(), buffer.size(), MSG_NOSIGNAL);
        }
        c.close();
        return;
    }
    if (pauseRule_.bytes >= 0 && index(pauseRule_.direction) == d && c.count[d] >= pauseRule_.bytes) {
        // Hand over exactly the bytes allowed, then hold.
        if (!buffer.empty()) {
            ::fcntl(to, F_SETFL, ::fcntl(to, F_GETFL) & ~O_NONBLOCK);
            ::send(to, buffer.data(), buffer.size(), MSG_NOSIGNAL);
            ::fcntl(to, F_SETFL, ::fcntl(to, F_GETFL) | O_NONBLOCK);
            // These bytes were already sent above and would go out a second time after resume().
            buffer.clear();
        }
        c.stall(dropServer_);
    }
}

void FaultProxy::run()
{
    while (!stop_) {
        // Slots 0 and 1 are the wake pipe and the listener; connection i takes slot 2 + 2i for its
        // client and 3 + 2i for its server.
        std::vector<pollfd> fds;
        {
            std::lock_guard lock(mutex_);
            // Entries are removed only here, before the list is built, so positions in open_ keep
            // matching the poll slots for the rest of the round.
            open_.erase(std::remove_if(open_.begin(), open_.end(), [](const auto& c) { return c->closed; }),
                        open_.end());
            fds.push_back({wakeFds_[0], POLLIN, 0});
            fds.push_back({listenFd_, POLLIN, 0});
            for (auto& c : open_) {
                // A paused connection is still watched for its ends closing.
                short toServer = c->toServer.empty() || c->paused ? 0 : POLLOUT;
                short toClient = c->toClient.empty() || c->paused ? 0 : POLLOUT;
                // Asking for POLLIN on data that will not be read would make poll return at once,
                // over and over.
                short clientIn = c->paused || c->toServer.size() >= kBuffer ? POLLRDHUP : (POLLIN | POLLRDHUP);
                short serverIn = c->paused || c->toClient.size() >= kBuffer ? POLLRDHUP : (POLLIN | POLLRDHUP);
                fds.push_back({c->client, short(clientIn | toClient), 0});
                // A dropped server end has fd -1, which poll skips.
                fds.push_back({c->server, short(serverIn | toServer), 0});
            }
        }
        ::poll(fds.data(), fds.size(), 50);
        if (stop_)
            break;
        char drain[64];
        while (::read(wakeFds_[0], drain, sizeof drain) > 0) {
        }
        std::lock_guard lock(mutex_);
        if (fds[1].revents & POLLIN) {
            for (;;) {
                const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0)
                    break;
                const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in target{};
                target.sin_family = AF_INET;
                target.sin_port = htons(uint16_t(targetPort_));
                ::inet_pton(AF_INET, targetHost_.c_str(), &target.sin_addr);
                if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
                    ::close(client);
                    if (server >= 0)
                        ::close(server);
                    continue;
                }
                // Made non-blocking only after connect(), which can therefore wait for a definite
                // result.
                setNonBlocking(client);
                setNonBlocking(server);
                auto c = std::make_unique<Connection>();
                c->client = client;
                c->server = server;
                open_.push_back(std::move(c));
                ++accepted_;
            }
        }
        // Only the connections that were polled: new ones have no results yet.
        const size_t polled = (fds.size() - 2) / 2;
        for (size_t i = 0; i < polled && i < open_.size(); ++i) {
            Connection& c = *open_[i];
            const short clientEvents = fds[2 + 2 * i].revents;
            const short serverEvents = fds[3 + 2 * i].revents;
            // step() does not read from a paused connection, so a closed end is noticed from the
            // poll flags here; bytes still buffered are discarded.
            if (c.paused && ((clientEvents | serverEvents) & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))) {
                c.close();
                continue;
            }
            step(c, c.client, c.server, c.toServer, Direction::toServer, clientEvents, serverEvents);
            // Source and destination swap, and their events with them. If the first step closed
            // the connection, this one returns at its start.
            step(c, c.server, c.client, c.toClient, Direction::toClient, serverEvents, clientEvents);
        }
    }
}

} // namespace tandelo::testing
