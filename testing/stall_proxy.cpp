/*
 * Relays TCP connections from a loopback port to a server on another loopback port, holding or
 * cutting them on request. The constructor opens the listener and starts one thread, whose `loop`
 * alone handles the sockets of the relayed pairs. Callers steer it through atomics that the loop
 * reads as it turns, so a stall or a cut takes effect shortly after the call, not during it. The
 * destructor joins the thread before it closes the descriptors the loop polls.
 */
#include "testing/stall_proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace tandelo::testing {

namespace {

struct Pair {
    int client = -1;
    int server = -1;
    // The value of `cuts_` when the pair was accepted. A pair accepted at 1 is closed once
    // `cutAll` has raised the counter to 2, while one accepted at 2 stays.
    int cutsSeen = 0;
    qint64 down = 0;
    bool cutByCount = false;
};

void closePair(Pair& pair)
{
    ::close(pair.client);
    ::close(pair.server);
    // -1 marks the pair as closed until the loop erases it at the end of the turn.
    pair.client = pair.server = -1;
}

} // namespace

StallProxy::StallProxy(quint16 upstreamPort) : upstreamPort_(upstreamPort)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The port stays 0, so the kernel picks a free one, and getsockname reads it back for `port_`.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 64);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    int fds[2];
    // Both ends are non-blocking, so the loop can drain the pipe until it is empty without hanging
    // there.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
    }
    // Started last, since the loop uses the listener and the pipe from its first turn.
    thread_ = std::thread(&StallProxy::loop, this);
}

StallProxy::~StallProxy()
{
    // Set before the byte is written, so that the loop finds it true when the byte wakes it.
    stop_ = true;
    const char byte = 0;
    (void)!::write(wakeWrite_, &byte, 1);
    thread_.join();
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

void StallProxy::loop()
{
    std::vector<Pair> pairs;
    std::vector<char> buffer(256 * 1024);
    while (!stop_) {
        std::vector<pollfd> polls;
        polls.push_back({listener_, POLLIN, 0});
        polls.push_back({wakeRead_, POLLIN, 0});
        // Read once per turn, so polling and relaying agree. poll reports hang-ups and errors even
        // with no events requested; the `moving` tests below leave those alone during a stall, and
        // the pair stays open.
        const bool moving = !stalled_;
        for (const Pair& pair : pairs) {
            polls.push_back({pair.client, static_cast<short>(moving ? POLLIN : 0), 0});
            polls.push_back({pair.server, static_cast<short>(moving ? POLLIN : 0), 0});
        }
        // Wakes up now and then to see stalls lifted and cuts asked for.
        ::poll(polls.data(), polls.size(), 20);
        if (polls[0].revents & POLLIN) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in address {};
                address.sin_family = AF_INET;
                address.sin_port = htons(upstreamPort_);
                address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                    pairs.push_back({client, server, cuts_.load(), 0, false});
                    // Counts connections that reached the server; a client whose upstream connect
                    // fails is closed uncounted.
                    ++connections_;
                } else {
                    ::close(client);
                    ::close(server);
                }
            }
        }
        if (polls[1].revents & POLLIN) {
            char sink[16];
            while (::read(wakeRead_, sink, sizeof sink) > 0) {
            }
        }
        const int cuts = cuts_;
        for (size_t i = 0; i < pairs.size(); ++i) {
            Pair& pair = pairs[i];
            if (pair.client < 0)
                continue;
            if (pair.cutsSeen != cuts) {
                closePair(pair);
                continue;
            }
            // A pair accepted in this turn was not polled yet.
            if (3 + 2 * i >= polls.size())
                continue;
            // Entries 0 and 1 are the listener and the pipe, so pair 0 has entries 2 and 3, and
            // pair 1 has 4 and 5.
            const pollfd& client = polls[2 + 2 * i];
            const pollfd& server = polls[3 + 2 * i];
            bool gone = false;
            if (moving && (client.revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::read(pair.client, buffer.data(), buffer.size());
                // End of stream, an error or a short send ends the whole pair, both directions.
                // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE
                // that would end the test program.
                gone = n <= 0 || ::send(pair.server, buffer.data(), static_cast<size_t>(n), MSG_NOSIGNAL) != n;
            }
            if (!gone && moving && (server.revents & (POLLIN | POLLHUP | POLLERR))) {
                const qint64 limit = cutAfter_;
                size_t room = buffer.size();
                if (limit > 0 && !pair.cutByCount)
                    room = static_cast<size_t>(std::min<qint64>(static_cast<qint64>(room), limit - pair.down));
                const ssize_t n = room == 0 ? 0 : ::read(pair.server, buffer.data(), room);
                gone = n <= 0 || ::send(pair.client, buffer.data(), static_cast<size_t>(n), MSG_NOSIGNAL) != n;
                if (n > 0) {
                    pair.down += n;
                    down_ += n;
                }
                if (limit > 0 && !pair.cutByCount && pair.down >= limit) {
                    pair.cutByCount = true;
                    cutAfter_ = 0;
                    gone = true;
                }
            }
            if (gone)
                closePair(pair);
        }
        // Erased after the walk, because removing a pair earlier would shift the later ones away
        // from their poll entries.
        std::erase_if(pairs, [](const Pair& pair) { return pair.client < 0; });
    }
    for (Pair& pair : pairs)
        closePair(pair);
}

} // namespace tandelo::testing
