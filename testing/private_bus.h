#pragma once

#include <QString>

#include <functional>

namespace tandelo::testing {

// A D-Bus daemon configuration of the given type ("session" or "system") that listens at
// `listen` (a D-Bus address such as "unix:path=/tmp/x/bus"), lets every local user own and
// call anything, and activates no services.
QString privateBusConfig(const QString& type, const QString& listen);

// Polls `done` every few milliseconds without running the event loop, for fixtures that wait
// for daemons outside this process; false when `ms` passed first.
bool waitBlocking(const std::function<bool()>& done, int ms);

} // namespace tandelo::testing
