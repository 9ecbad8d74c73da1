#pragma once
#include <string>
#include <vector>

namespace pf {

// The screenshot run of the board scene, started from the editor's pause window: every level of
// the progress list whose file lies in the level-file folder is started on the board in turn,
// and the portrait strip of the screen is written as "<file name>.png" to "ScreenshotPicture"
// beside the data folder, half a second after the start and once the opening fall has landed.
// Levels without a file are passed over at once.
class LevelScreenshotRun {
 public:
  static constexpr const char* kFolder = "ScreenshotPicture";
  static constexpr int kMaxLevels = 10000;
  static constexpr double kLevelGap = 0.2, kSettle = 0.5;

  // Starts (or starts over) the run on the live board; false when no board is live.
  static bool Start();
  static bool Running();
  static void Stop();
  // The pictures the last run wrote, and those it could not write.
  static const std::vector<std::string>& Written();
  static const std::vector<std::string>& Failed();
};

}  // namespace pf
