/*
 * Rethrows a captured exception and lets the first matching catch clause name its kind, so
 * specific types stand ahead of general ones; the pointer must not be null.
 */
#include "data/nas/nas_failure.h"

#include "net/errors.h"
#include "protocol/exceptions.h"

namespace tandelo {

NasFailure nasFailureOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const NasException& e) {
        return e.failure();
    } catch (const InvalidInputError&) {
        return NasFailure::invalid;
    } catch (const FormatException&) {
        return NasFailure::invalid;
    } catch (const TlsException&) {
        // Must precede the NetworkException clause, which would report it as unreachable.
        return NasFailure::certificate;
    } catch (const NetworkException&) {
        return NasFailure::unreachable;
    } catch (...) {
        return NasFailure::other;
    }
}

} // namespace tandelo
