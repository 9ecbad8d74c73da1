#pragma once
#include <vector>

#include "board/tools/tool_commands.hpp"

namespace pf {

// Every `popfall tools` command: the board's (which the front also runs without the game) and
// those that need the game itself.
std::vector<ToolCommand> GameToolCommands();

}  // namespace pf
