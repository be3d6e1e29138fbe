#pragma once

#include "protocol/exceptions.h"

#include <QString>
#include <functional>

namespace tandelo::testing {

// The message of the ProtocolException that fn throws, or "<no exception>".
inline QString protocolFailure(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const ProtocolException& e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}

// The expected outcome of a table row: a message, or "<no exception>" for nullptr.
inline QString expected(const char* message)
{
    return message ? QString::fromUtf8(message) : QStringLiteral("<no exception>");
}

} // namespace tandelo::testing
