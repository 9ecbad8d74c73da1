#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// One `popfall tools NAME [args]` command. `run` gets the arguments after NAME and returns the
// exit status (2 for a usage error, printed on standard error).
struct ToolCommand {
  const char* name;
  const char* args;     // what follows the name in the usage line
  const char* summary;  // one line for --help
  int (*run)(const std::vector<std::string>& args);
};

// The tools the `popfall` front runs itself: they need the board and below only. Tools that
// need the game (rendering, windows) are listed in the game's table (app/tools/game_tools.hpp)
// and the front hands them to the game.
std::span<const ToolCommand> BoardToolCommands();

const ToolCommand* FindToolCommand(std::span<const ToolCommand> table, std::string_view name);
// argv starts at the tool's name; an unknown or missing name prints the list and returns 2.
int RunToolCommand(std::span<const ToolCommand> table, int argc, char** argv);
// "  popfall tools NAME ARGS\n      SUMMARY\n" for every entry.
std::string ToolCommandsHelp(std::span<const ToolCommand> table);

}  // namespace pf
