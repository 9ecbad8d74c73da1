#include "app/tools/game_tools.hpp"

#include "app/tools/name_tools.hpp"
#include "app/tools/screen_tools.hpp"

namespace pf {
namespace {

// Tools that need the game (windows, rendering): one entry each, listed after the board's.
const std::vector<ToolCommand> kGameTools = {
    {"screenshot", "[--data-dir DIR]", "a picture of every level file's board, in ScreenshotPicture_Editor beside the data folder", RunScreenshotTool},
    {"map-layout", "[--blocks N] [--file PATH]", "lay out the long map's blocks in data/map/blocks.json", RunMapLayoutTool},
    {"random-names", "[--data-dir DIR]", "build competitions/random_name_bin.bytes from the names in competitions/random_name_text.txt", RunRandomNamesTool},
};

}  // namespace

std::vector<ToolCommand> GameToolCommands() {
  std::vector<ToolCommand> all(BoardToolCommands().begin(), BoardToolCommands().end());
  all.insert(all.end(), kGameTools.begin(), kGameTools.end());
  return all;
}

}  // namespace pf
