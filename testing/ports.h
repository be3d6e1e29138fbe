#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include <QtGlobal>

namespace tandelo::testing {

namespace detail {
inline int boundLoopbackSocket(bool reuse, int* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || (reuse && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error("cannot bind a loopback port");
    }
    *port = ntohs(address.sin_port);
    return fd;
}
} // namespace detail

// A loopback TCP port that refuses every connection for as long as this object lives. The port
// is bound but never listened on, so connecting to it is refused at once; and since it stays
// bound (without SO_REUSEADDR), no other test running beside this one can take it, as it could
// a port found by binding a socket and closing it again.
class RefusingPort {
public:
    RefusingPort() { fd_ = detail::boundLoopbackSocket(false, &port_); }
    ~RefusingPort() { ::close(fd_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port kept for a server that must be told its port before it binds (a daemon's
// configuration, a redirect address). It is bound with SO_REUSEADDR and never listened on: the
// server, binding the same way, can still take it, while the system hands it to no other test
// meanwhile, as it could a port found by binding a socket and closing it. Connections to it are
// refused until the server listens.
class ReservedPort {
public:
    ReservedPort() { fd_ = detail::boundLoopbackSocket(true, &port_); }
    ~ReservedPort() { ::close(fd_); }
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    quint16 port() const { return quint16(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace tandelo::testing
