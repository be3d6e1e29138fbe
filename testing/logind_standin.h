#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

#include <vector>

namespace tandelo::testing {

// logind's Manager object on a private bus: it owns "org.freedesktop.login1", serves
// /org/freedesktop/login1 with the org.freedesktop.login1.Manager interface's Inhibit (which
// hands out the read end's partner of a pipe, as logind hands out a lock's descriptor) and
// sends PrepareForSleep as logind does around a suspend.
class LogindStandIn final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // Connects to the bus at `address`; check ok() afterwards.
    explicit LogindStandIn(const QString& address);
    ~LogindStandIn() override;

    bool ok() const { return ok_; }
    QString error() const { return error_; }

    // Sends PrepareForSleep(sleeping).
    void prepareForSleep(bool sleeping);
    // How many "delay" locks on "sleep" are held now (their descriptors still open somewhere).
    int delayLocksHeld() const;
    int inhibitCalls() const { return inhibitCalls_; }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);

signals:
    void PrepareForSleep(bool start);

private:
    QString connectionName_;
    QDBusConnection bus_;
    bool ok_ = false;
    QString error_;
    int inhibitCalls_ = 0;
    // Our ends of the locks handed out, with the mode they were taken in.
    struct Lock {
        int fd;
        bool delaySleep;
    };
    std::vector<Lock> locks_;
};

} // namespace tandelo::testing
