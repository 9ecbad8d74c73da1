#pragma once
#include <string>
#include <vector>

namespace pf {

// `popfall tools screenshot [--data-dir DIR]`: the level editor's screenshot run,
// headless on the game's 720 x 1280 canvas, with a throwaway save folder: a picture of every level file of the level-file
// folder in ScreenshotPicture_Editor beside the data folder. Prints the run's report.
int RunScreenshotTool(const std::vector<std::string>& args);

// `popfall tools map-layout [--blocks N] [--file PATH]`: lays out the long map's blocks in the
// blocks file (the game's data/map/blocks.json by default): as many blocks as the map takes
// unless N is given; the map itself ends on the first block past the last level.
int RunMapLayoutTool(const std::vector<std::string>& args);

}  // namespace pf
