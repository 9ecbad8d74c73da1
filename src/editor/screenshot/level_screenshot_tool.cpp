#include "editor/screenshot/level_screenshot_tool.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "board/core/game_play.hpp"
#include "board/files/level_file.hpp"
#include "board/files/level_paths.hpp"
#include "editor/level_editor_scene.hpp"
#include "editor/level_editor_scene_view.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/render/screenshot_requests.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/screen.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

LevelScreenshotTool* LevelScreenshotTool::Instance = nullptr;

namespace {

constexpr const char* kBytes = ".bytes";

// The open windows, hidden for one frame and shown again bottom first so the top stays on top.
std::vector<Node*> HideOpenWindows() {
  std::vector<Node*> hidden;
  for (WindowBase* w : WindowBase::OpenWindowsTopFirst()) hidden.push_back(&w->GetNode());
  for (Node* n : hidden) n->SetActive(false);
  return hidden;
}

void ShowAgain(const std::vector<Node*>& hidden) {
  for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
    if (!(*it)->IsDestroyed()) (*it)->SetActive(true);
}

}  // namespace

RectF LevelScreenshotTool::PortraitRectFor(Vec2 screen) {
  const float w = screen.y * 0.5625f;
  return {(screen.x - w) * 0.5f, 0, w, screen.y};
}

RectF LevelScreenshotTool::GetPortraitRect() { return PortraitRectFor(Screen::Size()); }

float LevelScreenshotTool::CaptureCameraY(int lowest, int highest) {
  return float(lowest + highest) * 0.5f * LevelEditorScene::kCellSize + LevelEditorScene::kCellSize * 0.5f;
}

float LevelScreenshotTool::CaptureOrthoSize(int lowest, int highest) {
  const float span = float(highest - lowest);
  return span > kSmallSpan ? span * 0.5f : kSmallestSize;
}

std::string LevelScreenshotTool::OutputFolder(const std::string& folderName) {
  return LevelPaths::BesideDataFolder(DataDir()) + "/" + folderName + "/";
}

void LevelScreenshotTool::CapturePortrait(const std::string& folderName, const std::string& name, bool panelsHidden,
                                          std::function<void(const std::string&, bool)> done) {
  const std::string folder = OutputFolder(folderName);
  const std::string path = folder + name + ".png";
  // The folder is made here: a run on a fresh checkout has none yet.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Log::Warning("screenshot folder " + folder + ": " + ec.message());
    if (done) done(path, false);
    return;
  }
  std::vector<Node*> hidden = panelsHidden ? HideOpenWindows() : std::vector<Node*>{};
  RequestScreenshot({path, GetPortraitRect(), [path, hidden, done = std::move(done)](bool written) {
                       ShowAgain(hidden);
                       if (done) done(path, written);
                     }});
}

LevelScreenshotTool::LevelScreenshotTool() { Instance = this; }

LevelScreenshotTool::~LevelScreenshotTool() {
  Tasks().StopOwner(this);
  if (Instance == this) Instance = nullptr;
}

void LevelScreenshotTool::OnDestroy() {
  Tasks().StopOwner(this);
  if (Instance == this) Instance = nullptr;
}

bool LevelScreenshotTool::Running() const { return Tasks().IsRunning(loop_) || results_->pending > 0; }

void LevelScreenshotTool::StartScreenshots() {
  Tasks().StopOwner(this);
  files_.clear();
  // A capture still on its way reports into the old run's results.
  results_ = std::make_shared<Results>();
  // A new run starts from the first file again.
  next_ = 0;
  if (LevelFilePaths::IsEditorMode()) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string prefix = GamePlay::GetLevelNamePrefix();
    for (fs::recursive_directory_iterator it(LevelFilePaths::GetLevelFileFolder(), ec), end; !ec && it != end;
         it.increment(ec)) {
      const fs::path& p = it->path();
      if (it->is_regular_file(ec) && p.extension() == kBytes && p.string().find(prefix) != std::string::npos)
        files_.push_back(p.string());
    }
    // Listing order is the file system's; a sorted run is the same on every machine.
    std::sort(files_.begin(), files_.end());
  }
  loop_ = Tasks().Start(this, GetPicture_Loop());
}

Task LevelScreenshotTool::GetPicture_Loop() {
  co_await Seconds(kFirstWait);
  TakeNextFile();
  for (;;) {
    co_await Seconds(kLevelGap);
    if (next_ >= files_.size()) {
      ReopenEditedLevel();
      co_return;
    }
    TakeNextFile();
  }
}

void LevelScreenshotTool::ReopenEditedLevel() {
  // The main panel still names the level that was open; the grid shows it again, so a save
  // after the run cannot write the last pictured level over it.
  LevelEditorSceneView* view = LevelEditorSceneView::Current();
  if (view && !files_.empty()) view->Scene().ReadFile(view->Scene().CurrentLevelName());
}

void LevelScreenshotTool::TakeNextFile() {
  if (next_ >= files_.size()) return;
  const std::filesystem::path path = files_[next_++];
  const std::string name = path.stem().string();
  LevelEditorSceneView* view = LevelEditorSceneView::Current();
  if (!view) return;
  LevelEditorScene& scene = view->Scene();
  // Read from where the listing found it: a file of a subfolder is not in the top folder.
  std::string bytes;
  if (ReadLevelFileBytes(path.string(), bytes)) {
    scene.ResetLevel();
    scene.LoadLevelBytes(bytes, name);
  } else {
    scene.ReadFile(name);
  }
  Tasks().Start(this, ScreenShots(name));
}

void LevelScreenshotTool::Capture(const std::string& name) {
  ++results_->pending;
  CapturePortrait(kFolder, name, true, [results = results_](const std::string& path, bool written) {
    (written ? results->written : results->failed).push_back(path);
    --results->pending;
  });
}

Task LevelScreenshotTool::ScreenShots(std::string strFileName) {
  co_await Seconds(kSettle);
  LevelEditorSceneView* view = LevelEditorSceneView::Current();
  if (!view) co_return;
  LevelEditorScene& scene = view->Scene();
  scene.UpdateUsedBounds();
  const BoardBounds b = scene.Info().usedBounds;
  const bool used = b.maxY >= b.minY;
  // The view applies the scene's camera plus half a cell.
  if (used) scene.SetCameraY(CaptureCameraY(b.minY, b.maxY) - LevelEditorScene::kCellSize * 0.5f);
  co_await Seconds(kFrameWait);
  scene.SetCameraSize(used ? CaptureOrthoSize(b.minY, b.maxY) : kSmallestSize);
  // The view applies the camera in its next update, before that frame is drawn.
  co_await NextFrame();
  Capture(strFileName);
}

}  // namespace pf
