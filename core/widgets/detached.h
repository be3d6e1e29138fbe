#pragma once

#include <QCoro/QCoroTask>

namespace tandelo {

// Starts a task that nobody awaits; whatever it throws is dropped. For commands whose outcome
// comes back another way (the engine's session stream).
void runDetached(QCoro::Task<void> task);

} // namespace tandelo
