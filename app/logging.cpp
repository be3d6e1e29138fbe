/*
 * Defines the application's log category; info and warnings stay off until enabled.
 */
#include "app/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcApp, "tandelo.app", QtCriticalMsg)

} // namespace tandelo
