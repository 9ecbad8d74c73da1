#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

// Photographs the board of every level file of the level-file folder: each file is read into
// the level editor in turn, the grid camera frames its used rows and the portrait strip of the
// frame (without the editor's panels) is written as "<level name>.png" to
// "ScreenshotPicture_Editor" beside the data folder. It lives in the editor scene; the main
// panel's screenshot button and `popfall tools screenshot` start it. At the end the editor
// shows the level it had open again.
class LevelScreenshotTool final : public Component {
 public:
  static constexpr const char* kFolder = "ScreenshotPicture_Editor";
  static constexpr double kFirstWait = 1, kLevelGap = 1, kSettle = 0.5, kFrameWait = 0.1;
  static constexpr float kSmallestSize = 7, kSmallSpan = 14;

  static LevelScreenshotTool* Instance;

  // The centred 9:16 strip of the screen, in pixels (wider than a screen narrower than 9:16).
  static RectF GetPortraitRect();
  static RectF PortraitRectFor(Vec2 screen);
  // The grid camera for a level whose used rows run from `lowest` to `highest`.
  static float CaptureCameraY(int lowest, int highest);
  static float CaptureOrthoSize(int lowest, int highest);
  // The folder of that name beside the data folder.
  static std::string OutputFolder(const std::string& folderName);
  // Writes the portrait strip of the coming frame to folderName/name.png beside the data folder
  // (the folder made when missing); with `panelsHidden` the open windows are left out of that
  // frame. `done` gets the file's path and whether it was written.
  static void CapturePortrait(const std::string& folderName, const std::string& name, bool panelsHidden,
                              std::function<void(const std::string& path, bool written)> done);

  LevelScreenshotTool();
  ~LevelScreenshotTool() override;

  // Lists the level files (only in editor mode; empty otherwise) and starts the timed run. A
  // second call starts over from the first file.
  void StartScreenshots();
  bool Running() const;
  const std::vector<std::string>& Files() const { return files_; }
  // The pictures this run wrote, and those it could not write.
  const std::vector<std::string>& Written() const { return results_->written; }
  const std::vector<std::string>& Failed() const { return results_->failed; }

 protected:
  void OnDestroy() override;

 private:
  Task GetPicture_Loop();
  Task ScreenShots(std::string strFileName);
  void TakeNextFile();
  void Capture(const std::string& name);
  void ReopenEditedLevel();

  std::vector<std::string> files_;
  std::size_t next_ = 0;
  struct Results {
    std::vector<std::string> written, failed;
    int pending = 0;  // captures asked for and not yet taken
  };
  std::shared_ptr<Results> results_ = std::make_shared<Results>();
  TaskHandle loop_{};
};

}  // namespace pf
