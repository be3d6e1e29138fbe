#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>

namespace tandelo {

// "tandelo.net": errors this library catches and goes on from, written once with qCWarning.
// Silent unless turned on (QT_LOGGING_RULES="tandelo.*=true"), so a user can attach a log to a
// bug report.
Q_DECLARE_LOGGING_CATEGORY(lcNet)

// The text of a caught failure for a log line: its what(), or a note that it was of no known
// kind. Call it inside a catch block, or with the failure kept from one.
QString describeError(std::exception_ptr failure = std::current_exception());

} // namespace tandelo
