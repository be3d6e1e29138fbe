#pragma once

#include "net/timer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

class QTcpServer;
class QTcpSocket;

namespace tandelo {

// A failure of the browser sign-in with a platform code; "CANCELED" for a time limit that passed
// or a wait that was abandoned.
class BrowserSignInError : public std::runtime_error {
public:
    BrowserSignInError(QString code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(std::move(code))
    {
    }
    const QString& code() const { return code_; }

private:
    QString code_;
};

// Opens an address in the system's browser; false when nothing could open it.
using BrowserOpener = std::function<bool(const QUrl&)>;
BrowserOpener systemBrowser();
// Raises and activates the program's top-level windows.
void raiseProgramWindow();

// Sign-in in the user's own browser: listens on the loopback addresses (IPv4 and IPv6, so the
// redirect reaches it however "localhost" resolves) at the callback address's port, opens the
// address, answers the provider's redirect with a landing page and returns its full address.
class BrowserSignIn {
public:
    struct Options {
        std::chrono::milliseconds limit{std::chrono::seconds(300)};
    };

    BrowserSignIn(BrowserOpener opener, std::function<void()> raiseWindow, TimerFactory timers);
    ~BrowserSignIn();

    // Only one sign-in waits at a time: a new one abandons the one before.
    QCoro::Task<QUrl> authenticate(QUrl url, QUrl callback, Options options);
    // Abandons every pending wait; its authenticate fails with code "CANCELED".
    void cancelAll();

    static QByteArray landingPage();

private:
    class Session;
    BrowserOpener opener_;
    std::function<void()> raiseWindow_;
    TimerFactory timers_;
    QPointer<Session> session_;
};

} // namespace tandelo
