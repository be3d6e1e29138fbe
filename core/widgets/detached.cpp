/*
 * Awaits a task inside a wrapper coroutine that owns it and swallows its exceptions.
 */
#include "core/widgets/detached.h"

namespace tandelo {

void runDetached(QCoro::Task<void> task)
{
    [](QCoro::Task<void> t) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (...) {
        }
    }(std::move(task));
}

} // namespace tandelo
