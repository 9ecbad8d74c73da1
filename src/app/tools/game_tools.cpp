#include "app/tools/game_tools.hpp"

namespace pf {
namespace {

// Tools that need the game (windows, rendering): one entry each, listed after the board's.
const std::vector<ToolCommand> kGameTools = {
};

}  // namespace

std::vector<ToolCommand> GameToolCommands() {
  std::vector<ToolCommand> all(BoardToolCommands().begin(), BoardToolCommands().end());
  all.insert(all.end(), kGameTools.begin(), kGameTools.end());
  return all;
}

}  // namespace pf
