#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QProcessEnvironment;

namespace tandelo::testing {

// A network namespace of this test process ("tdl<pid>-<tag>"), removed again on destruction.
// Needs root; create() gives nullptr and the reason when namespaces cannot be made here.
class NetworkNamespace {
public:
    static std::unique_ptr<NetworkNamespace> create(const QString& tag, QString* error);
    ~NetworkNamespace();

    const QString& name() const { return name_; }
    // Runs `ip -n <name> <args...>`; false (with the command's output in *error) on failure.
    bool ip(const QStringList& args, QString* error = nullptr) const;

private:
    explicit NetworkNamespace(QString name) : name_(std::move(name)) {}
    QString name_;
};

// While it lives, the calling thread's sockets are made inside the namespace.
class ScopedNetns {
public:
    explicit ScopedNetns(const QString& name);
    ~ScopedNetns();
    ScopedNetns(const ScopedNetns&) = delete;
    ScopedNetns& operator=(const ScopedNetns&) = delete;
    bool entered() const { return entered_; }

private:
    int original_ = -1;
    bool entered_ = false;
};

// Two hosts for multicast DNS tests: namespaces A and B joined by a veth pair (10.213.0.1/24 on
// A, 10.213.0.2/24 on B; IPv6 link-local on both), each with its own D-Bus system bus (a socket
// in this process's temporary folder) and its own avahi-daemon with a private /run. Point an
// Avahi client at a host by setting DBUS_SYSTEM_BUS_ADDRESS to its busAddress before the
// client connects. Everything is stopped and removed on destruction.
class MdnsHostPair {
public:
    struct Host {
        QString netns;
        QString interface;
        QString address;
        QString busAddress;
    };

    // nullptr with the reason in *error when it cannot be set up (not root, no namespaces,
    // avahi-daemon missing or not starting).
    static std::unique_ptr<MdnsHostPair> create(QString* error);
    ~MdnsHostPair();

    const Host& a() const { return a_; }
    const Host& b() const { return b_; }

    // Points this process's Avahi clients at `host`'s daemon. The D-Bus library keeps the
    // first system bus address a process used, so this works once per process: false when the
    // process already used another bus (a test should then skip; ctest runs each test alone).
    static bool useBusOf(const Host& host);
    static bool useSystemBus(const QString& address);
    // The environment of a device program in `host`: `home` (made with its Documents and
    // Downloads folders) as its home and configuration, `host`'s bus as its system bus and no
    // session bus of this process.
    static QProcessEnvironment deviceEnvironment(const Host& host, const QString& home);

    // Starts `program` inside `host`'s namespace with its bus; stopped on destruction, before
    // the daemons. Standard input and output stay open for the test to talk to it. Without an
    // `environment` it gets this process's (and so its home).
    QProcess* startInHost(const Host& host, const QString& program, const QStringList& args,
                          const QProcessEnvironment* environment = nullptr);

private:
    MdnsHostPair() = default;
    bool startHost(Host& host, const QString& tag, QString* error);

    QString base_;
    std::unique_ptr<NetworkNamespace> nsA_;
    std::unique_ptr<NetworkNamespace> nsB_;
    Host a_;
    Host b_;
    QList<QProcess*> processes_;
};

} // namespace tandelo::testing
