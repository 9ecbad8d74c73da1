#include "editor/screenshot/level_screenshot_run.hpp"

#include <algorithm>
#include <filesystem>

#include "board/core/game_play.hpp"
#include "editor/level_file_paths.hpp"
#include "editor/screenshot/level_screenshot_tool.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "player/progress_manager.hpp"

namespace pf {

namespace {
// The run belongs to no scene object: it stops itself when the board goes.
const int kOwner = 0;
TaskHandle gRun{};
}  // namespace

bool LevelScreenshotRun::Start() {
  Stop();
  if (!GamePlay::Instance()) return false;
  results_ = std::make_shared<Results>();
  gRun = Tasks().Start(&kOwner, Run(results_));
  return true;
}

bool LevelScreenshotRun::Running() { return Tasks().IsRunning(gRun); }

void LevelScreenshotRun::Stop() {
  if (Tasks().StopOwner(&kOwner) > 0) GamePlay::mGameStatus.screenshotMode = false;
}

const std::vector<std::string>& LevelScreenshotRun::Written() { return results_->written; }
const std::vector<std::string>& LevelScreenshotRun::Failed() { return results_->failed; }

Task LevelScreenshotRun::Run(std::shared_ptr<Results> results) {
  GamePlay::mGameStatus.screenshotMode = true;
  ProgressManager& progress = ProgressManager::Instance();
  const int count = std::min(kMaxLevels, progress.LevelCount());
  for (int i = 0; i < count; ++i) {
    const LevelInfo* record = progress.GetLevel(i);
    if (!record) continue;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(LevelFilePaths::LevelFilePath(record->fileName), ec)) continue;
    const LevelInfo level = *record;
    co_await Seconds(kLevelGap);
    GamePlay* board = GamePlay::Instance();
    if (!board) break;  // the board scene was left
    GamePlay::mLevelInfo = level;
    board->ClearBoard();
    board->GameStart(0);
    co_await Seconds(kSettle);
    if (!GamePlay::Instance()) break;
    results->capturing = true;
    LevelScreenshotTool::CapturePortrait(kFolder, level.fileName, false,
                                         [results](const std::string& path, bool written) {
                                           (written ? results->written : results->failed).push_back(path);
                                           results->capturing = false;
                                         });
    co_await Until([results] { return !results->capturing; });
  }
  GamePlay::mGameStatus.screenshotMode = false;
}

}  // namespace pf
