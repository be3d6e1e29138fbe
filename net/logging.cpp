/*
 * Turns a held exception into log text by rethrowing it, since an exception_ptr offers no direct
 * way to its what().
 */
#include "net/logging.h"

namespace tandelo {

Q_LOGGING_CATEGORY(lcNet, "tandelo.net", QtCriticalMsg)

QString describeError(std::exception_ptr failure)
{
    if (!failure)
        return QStringLiteral("no failure");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("a failure of no known kind");
    }
}

} // namespace tandelo
