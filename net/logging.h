#pragma once

#include <QLoggingCategory>

namespace tandelo {

// "tandelo.net": errors this library catches and goes on from, written once with qCWarning.
// Silent unless turned on (QT_LOGGING_RULES="tandelo.*=true"), so a user can attach a log to a
// bug report.
Q_DECLARE_LOGGING_CATEGORY(lcNet)

} // namespace tandelo
