#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace tandelo {

// Shared implementation: a fixed English message and a string form "<Name>: <message>".
class MessageException : public std::exception {
public:
    QString message() const { return message_; }
    QString toString() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

protected:
    MessageException(const QString& prefix, const QString& message);

private:
    QString message_;
    QString text_;
    QByteArray utf8_;
};

// Every check of the protocol model and of the wire.
class ProtocolException : public MessageException {
public:
    explicit ProtocolException(const QString& message);
};

// The stream ended inside a message or chunk: the transfer may be retried.
class ConnectionClosedException : public ProtocolException {
public:
    ConnectionClosedException();
};

class IdentityException : public MessageException {
public:
    explicit IdentityException(const QString& message);
};

class PairingException : public MessageException {
public:
    explicit PairingException(const QString& message);
};

// A misused object, such as an illegal state change of a session.
class StateError : public MessageException {
public:
    explicit StateError(const QString& message);
};

// Input that a caller gave and that cannot be used: bad settings, a bad name, unreadable text.
class InvalidInputError : public MessageException {
public:
    explicit InvalidInputError(const QString& message);
};

// Text that is not in the expected format, such as broken base64.
class FormatException : public MessageException {
public:
    explicit FormatException(const QString& message);
};

} // namespace tandelo
