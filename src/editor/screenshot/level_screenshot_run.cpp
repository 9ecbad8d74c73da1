/*
 * Walks the progress list in one coroutine, puts each level that has a file on the live board,
 * waits for it to settle and asks for one picture at a time. Start, Stop and the coroutine share
 * file-level state: the task handle, the settle countdown and a results object whose capturing
 * flag holds the loop until the callback reports.
 */
#include "editor/screenshot/level_screenshot_run.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "board/core/game_play.hpp"
#include "editor/level_file_paths.hpp"
#include "editor/screenshot/level_screenshot_tool.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "player/progress_manager.hpp"

namespace pf {

namespace {

struct Results {
  std::vector<std::string> written, failed;
  bool capturing = false;
};

// The run belongs to no scene object: it stops itself when the board goes.
const int kOwner = 0;
TaskHandle gRun{};
std::shared_ptr<Results>& Last() {
  static std::shared_ptr<Results> last = std::make_shared<Results>();
  return last;
}

Task Run();

// Outside the run's coroutine: its lambdas stay plain functions.
void CaptureLevel(const std::string& fileName) {
  // Holding its own reference keeps a late callback in the results of the run that asked, even
  // after Start has put a new object in Last().
  std::shared_ptr<Results> results = Last();
  // Set before the request because a folder that cannot be made reports back at once; set
  // afterwards, the flag would stay true and the run would wait forever.
  results->capturing = true;
  LevelScreenshotTool::CapturePortrait(LevelScreenshotRun::kFolder, fileName, false,
                                       [results](const std::string& path, bool written) {
                                         (written ? results->written : results->failed).push_back(path);
                                         results->capturing = false;
                                       });
}

bool Capturing() { return Last()->capturing; }

// The opening fall (and the screen's fade-in with it) ends before the picture is taken, or a
// few seconds pass.
constexpr int kMostSettleFrames = 180;
int gSettleFrames = 0;
bool Settling() {
  GamePlay* board = GamePlay::Instance();
  // Starting from 180, a board that stays unstable gives 180 true answers and then false; a
  // missing board ends the wait at once.
  return board && !board->IsBoardStable() && gSettleFrames-- > 0;
}

}  // namespace

bool LevelScreenshotRun::Start() {
  Stop();
  if (!GamePlay::Instance()) return false;
  Last() = std::make_shared<Results>();
  gRun = Tasks().Start(&kOwner, Run());
  return true;
}

bool LevelScreenshotRun::Running() { return Tasks().IsRunning(gRun); }

void LevelScreenshotRun::Stop() {
  // A run stopped from outside does not get to its own last line, so the flag is cleared here, and
  // only if something was stopped.
  if (Tasks().StopOwner(&kOwner) > 0) GamePlay::mGameStatus.screenshotMode = false;
}

const std::vector<std::string>& LevelScreenshotRun::Written() { return Last()->written; }
const std::vector<std::string>& LevelScreenshotRun::Failed() { return Last()->failed; }

namespace {

Task Run() {
  GamePlay::mGameStatus.screenshotMode = true;
  ProgressManager& progress = ProgressManager::Instance();
  const int count = std::min(LevelScreenshotRun::kMaxLevels, progress.LevelCount());
  for (int i = 0; i < count; ++i) {
    const LevelInfo* record = progress.GetLevel(i);
    if (!record) continue;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(LevelFilePaths::LevelFilePath(record->fileName), ec)) continue;
    // Copied so that nothing after the waits depends on the list's record staying in place.
    const LevelInfo level = *record;
    co_await Seconds(LevelScreenshotRun::kLevelGap);
    GamePlay* board = GamePlay::Instance();
    if (!board) break;  // the board scene was left
    GamePlay::mLevelInfo = level;
    board->ClearBoard();
    board->GameStart(0);
    co_await Seconds(LevelScreenshotRun::kSettle);
    gSettleFrames = kMostSettleFrames;
    co_await While(&Settling);
    if (!GamePlay::Instance()) break;
    CaptureLevel(level.fileName);
    co_await While(&Capturing);
  }
  GamePlay::mGameStatus.screenshotMode = false;
}

}  // namespace

}  // namespace pf
