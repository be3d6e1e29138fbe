/*
 * Defines the engine's log category; debug, info and warning messages are off by default.
 */
#include "engine/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcEngine, "tandelo.engine", QtCriticalMsg)

} // namespace tandelo
