#pragma once

#include "features/shell/app_shell.h"

namespace tandelo {

// The screens the desktop shell hosts, with the plain page for every destination that has no
// screen of its own yet.
ShellParts defaultShellParts();

} // namespace tandelo
