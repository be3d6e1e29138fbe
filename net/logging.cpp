#include "net/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcNet, "tandelo.net", QtCriticalMsg)

} // namespace tandelo
