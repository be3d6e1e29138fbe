/*
 * Defines the data logging category; by default its warnings are not printed.
 */
#include "data/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcData, "tandelo.data", QtCriticalMsg)

} // namespace tandelo
