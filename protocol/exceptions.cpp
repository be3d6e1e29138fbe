/*
 * Gives each exception kind its own text prefix on top of a shared base that keeps the bare
 * message and the prefixed text.
 */
#include "protocol/exceptions.h"

namespace tandelo {

// utf8_ is built from text_, so text_ must be declared before it in the class; members initialise
// in declaration order, not in the order listed here.
MessageException::MessageException(const QString& prefix, const QString& message)
    : message_(message), text_(prefix + message), utf8_(text_.toUtf8())
{
}

ProtocolException::ProtocolException(const QString& message)
    : MessageException(QStringLiteral("ProtocolException: "), message)
{
}

// Derives from ProtocolException, so handlers for that type catch an early close too.
ConnectionClosedException::ConnectionClosedException() : ProtocolException(QStringLiteral("Connection closed early."))
{
}

IdentityException::IdentityException(const QString& message)
    : MessageException(QStringLiteral("IdentityException: "), message)
{
}

PairingException::PairingException(const QString& message)
    : MessageException(QStringLiteral("PairingException: "), message)
{
}

StateError::StateError(const QString& message) : MessageException(QStringLiteral("Bad state: "), message) {}

InvalidInputError::InvalidInputError(const QString& message)
    : MessageException(QStringLiteral("Invalid argument(s): "), message)
{
}

FormatException::FormatException(const QString& message)
    : MessageException(QStringLiteral("FormatException: "), message)
{
}

} // namespace tandelo
