/*
 * Defines the lcCore logging category, whose default threshold lets critical and fatal messages
 * through.
 */
#include "core/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcCore, "tandelo.core", QtCriticalMsg)

} // namespace tandelo
