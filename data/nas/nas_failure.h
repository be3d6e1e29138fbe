#pragma once

#include "data/nas/nas_records.h"

#include <exception>

namespace tandelo {

// The failure kind of any error of a network storage operation, first rule that fits:
// NasException: its kind; InvalidInputError or FormatException (bad settings, names, text or
// XML): invalid; TlsException (handshake refused): certificate; any other NetworkException
// (socket errors, time-outs, names that do not resolve): unreachable; anything else: other.
// Connections raise NasException themselves for the kinds only they can tell (host key,
// authentication, permission, disk full, name taken).
NasFailure nasFailureOf(std::exception_ptr error);

} // namespace tandelo
