#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <thread>

namespace tandelo::testing {

// A TCP relay on 127.0.0.1 in front of a server, for tests of what clients do when the
// network misbehaves: it can stop passing bytes (the server looks alive but silent) and cut
// every connection it carries. Runs on a thread of its own.
class StallProxy {
public:
    explicit StallProxy(quint16 upstreamPort);
    ~StallProxy();
    StallProxy(const StallProxy&) = delete;
    StallProxy& operator=(const StallProxy&) = delete;

    quint16 port() const { return port_; }
    // Holds every byte from now on (both ways) until `resume`.
    void stall() { stalled_ = true; }
    void resume() { stalled_ = false; }
    // Closes every connection carried so far; new ones are relayed as before.
    void cutAll() { ++cuts_; }
    // Cuts every connection once it has carried `bytes` from the server (0: never), once.
    void cutAfter(qint64 bytes) { cutAfter_ = bytes; }
    // Bytes passed from the server to clients so far.
    qint64 downstreamBytes() const { return down_; }
    int connections() const { return connections_; }

private:
    void loop();

    quint16 upstreamPort_;
    quint16 port_ = 0;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> stalled_ {false};
    std::atomic<bool> stop_ {false};
    std::atomic<int> cuts_ {0};
    std::atomic<qint64> cutAfter_ {0};
    std::atomic<qint64> down_ {0};
    std::atomic<int> connections_ {0};
    std::thread thread_;
};

} // namespace tandelo::testing
