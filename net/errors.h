#pragma once

#include <QAbstractSocket>
#include <QString>

#include <exception>
#include <string>

namespace tandelo {

// Failures of the platform's network layer. They carry the platform's own text (shown and stored
// as is) so that callers can tell a transient network failure from a final protocol failure by
// type: anything derived from NetworkException may succeed on a later attempt.
class NetworkException : public std::exception {
public:
    explicit NetworkException(QString message) : message_(std::move(message)), what_(message_.toStdString()) {}
    const QString& message() const { return message_; }
    // The platform's text, without a prefix of ours.
    QString toString() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

// A socket error: refused, reset, unreachable, closed while writing, a TCP connect that timed out.
class SocketException : public NetworkException {
public:
    SocketException(QString message, QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError)
        : NetworkException(std::move(message)), error_(error)
    {
    }
    QAbstractSocket::SocketError error() const { return error_; }

    // The socket's current error with the platform's text.
    static SocketException fromSocket(const QAbstractSocket& socket);

private:
    QAbstractSocket::SocketError error_;
};

// The TLS layer refused: handshake failure (protocol version, cipher, bad certificate or key).
class TlsException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

// A deadline of ours passed while waiting on the network (a read, a flush, a TLS handshake).
class TimeoutException : public NetworkException {
public:
    TimeoutException() : NetworkException(QStringLiteral("Socket operation timed out")) {}
    using NetworkException::NetworkException;
};

// A failed handshake or probe. `identityFailure` is true when the peer was reached but did not
// prove the identity that was expected, false when it could not be reached or answered brokenly.
class ProbeException : public std::exception {
public:
    ProbeException(QString message, bool identityFailure)
        : message_(std::move(message)), identityFailure_(identityFailure), what_(toString().toStdString())
    {
    }
    const QString& message() const { return message_; }
    bool identityFailure() const { return identityFailure_; }
    QString toString() const { return QStringLiteral("ProbeException: ") + message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    bool identityFailure_;
    std::string what_;
};

} // namespace tandelo
