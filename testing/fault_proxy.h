#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tandelo::testing {

// A TCP proxy on a free 127.0.0.1 port in front of a real server, for tests of what a client
// does when the network misbehaves: it can stall the traffic (the connections stay open, nothing
// moves) or cut connections after a number of bytes. It runs on a thread of its own, so it keeps
// working while the test's event loop waits. Byte counts are per connection and per direction.
class FaultProxy {
public:
    enum class Direction { toServer, toClient };

    // Listens on 127.0.0.1 and forwards every accepted connection to `host`:`port`.
    explicit FaultProxy(int targetPort, std::string targetHost = "127.0.0.1");
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    int port() const { return port_; }

    // The connections open now stop moving data both ways until resume(); connections made
    // later are not held. Closing either end still closes the other.
    void pause();
    void resume();
    // Every connection (open now or later) stalls, as pause() does, once `bytes` went through it
    // in `direction`; exactly that many bytes pass.
    void pauseAfter(std::int64_t bytes, Direction direction);
    // Every connection is closed (both ends, at once) once `bytes` went through it in `direction`.
    void cutAfter(std::int64_t bytes, Direction direction);
    // Drops the pauseAfter and cutAfter rules.
    void clearRules();
    // When set, a connection that stalls also has its server end closed at once, as a network
    // that drops a connection would: the server sees the transfer break, the client sees it stall.
    // (A held client end cannot be seen closing: its FIN waits behind the data it still sends.)
    void setStallDropsServer(bool drop);

    // Connections accepted so far.
    int connections() const { return accepted_.load(); }
    // Bytes forwarded in `direction`, over all connections.
    std::int64_t forwarded(Direction direction) const;
    // Whether some connection is stalled by pause() or pauseAfter() now.
    bool stalled() const;

private:
    struct Connection;
    struct Rule {
        std::int64_t bytes = -1;
        Direction direction = Direction::toServer;
    };

    void run();
    void step(Connection& c, int from, int to, std::string& buffer, Direction direction, short readable,
              short writable);

    std::string targetHost_;
    int targetPort_;
    int listenFd_ = -1;
    int port_ = 0;
    int wakeFds_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> open_;
    Rule pauseRule_;
    bool dropServer_ = false;
    Rule cutRule_;
    std::int64_t total_[2] = {0, 0};
    std::thread thread_;
};

} // namespace tandelo::testing
