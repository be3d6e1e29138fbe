/*
 * Defines the protocol's log category, silent below critical level by default.
 */
#include "protocol/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcProtocol, "tandelo.protocol", QtCriticalMsg)

} // namespace tandelo
