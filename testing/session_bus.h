#pragma once

#include <QString>

#include <memory>

class QProcess;
class QTemporaryDir;

namespace tandelo::testing {

// A private D-Bus session bus in a temporary folder, for one test; it goes with the object.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool start();
    const QString& address() const { return address_; }
    const QString& error() const { return error_; }
    qint64 pid() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> daemon_;
    QString address_;
    QString error_;
};

} // namespace tandelo::testing
