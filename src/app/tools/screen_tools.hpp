#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace pf {

// `popfall tools screenshot [--data DIR] [--window WxH]`: the level editor's screenshot run,
// headless, with a throwaway save folder: a picture of every level file of the level-file
// folder in ScreenshotPicture_Editor beside the data folder. Prints the run's report.
int RunScreenshotTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `popfall tools map-layout [--blocks N] [--file PATH]`: lays out the long map's blocks in the
// blocks file (the game's data/map/blocks.json by default), enough for every level unless N
// is given.
int RunMapLayoutTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pf
