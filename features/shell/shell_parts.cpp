#include "features/shell/shell_parts.h"

namespace tandelo {

ShellParts defaultShellParts()
{
    ShellParts parts;
    parts.page = [](AppDestination, AppShell&) -> QWidget* { return nullptr; };
    return parts;
}

} // namespace tandelo
