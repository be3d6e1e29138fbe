/*
 * Defines the lcRunner category, which by default passes warnings and worse.
 */
#include "runner/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcRunner, "tandelo.runner", QtWarningMsg)

} // namespace tandelo
