#pragma once

namespace tandelo {

// Where the application stands: in front and running, without focus, not visible (minimised),
// suspended by the system (the machine goes to sleep), or ending.
enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

} // namespace tandelo
