#pragma once
#include "frame/scenes/scene_list.hpp"
#include "frame/singleton.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

class Node;

// Switches scenes behind the transition overlay that holds LoadingWindow:
//   t = 0    per-scene callback lists emptied, banner gated, overlay loaded on top
//   t = 1.0  the old scene unloaded, banner gate reopened
//   t = 1.1  the target scene loaded additively and made active
//   t = 1.2  unreferenced assets released, LoadingWindow fades out and closes
//   t = 1.7  overlay unloaded
// Times are real seconds, so a paused game still switches. The loading scene's start-up is
// not part of a switch and never runs again.
class LevelManager : public Singleton<LevelManager> {
 public:
  static constexpr double kCoverSeconds = 1.0;
  static constexpr double kSettleSeconds = 0.1;
  static constexpr double kFadeOutSeconds = 0.5;

  // Starts a switch; ignored (with a log line) while another one runs.
  void LoadScene(int from, int to);
  void LoadScene(SceneId from, SceneId to) { LoadScene(static_cast<int>(from), static_cast<int>(to)); }
  int CurrentScene() const { return current_; }
  int PreviousScene() const { return previous_; }
  // The first scene after start-up is entered without a switch.
  void SetCurrentScene(int index) { current_ = index; }
  // True while the running switch leaves the gameplay scene for the map.
  bool IsGameToMain() const { return switching_ && previous_ == static_cast<int>(SceneId::GamePlay) &&
                                      current_ == static_cast<int>(SceneId::Main); }
  bool Switching() const { return switching_; }
  // Clears its list of window types; the window manager's close-all closes nothing.
  void CloseAllWindows(int scene_id);

  // Raised at the start of every switch with (from, to). Managers whose callback lists live
  // per scene connect here to empty them (the language list is emptied by the switcher itself).
  Signal<int, int> SwitchStarted;
  // Asset release after the new scene is in (the renderer's texture cache connects here).
  Signal<> ReleaseUnusedAssets;

  // Advances a running switch; its runner object calls this every frame.
  void Tick(double real_delta);
  void ForgetRunner() { runner_ = nullptr; }

 public:
  ~LevelManager();

 private:
  friend class Singleton<LevelManager>;
  LevelManager() = default;
  void EnsureRunner();

  int current_ = static_cast<int>(SceneId::None);
  int previous_ = static_cast<int>(SceneId::None);
  bool switching_ = false;
  double elapsed_ = 0;
  int step_ = 0;
  Node* runner_ = nullptr;
};

}  // namespace pf
