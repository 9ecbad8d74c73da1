#pragma once
#include <functional>
#include <memory>

#include "engine/scene/component.hpp"

namespace pf {

class Image;
struct AsyncSceneLoad;

// The loading scene: the platform's first calls, the tween pools, localisation, the version
// gate, every manager in the start-up order (once per process), then the first scene behind
// a 3-second progress bar (or straight into level 1 for a player who never entered a level).
class LoadScene : public Component {
 public:
  static constexpr double kProgressSeconds = 3.0;
  static constexpr int kTweenCapacity = 500;
  static constexpr int kSequenceCapacity = 100;
  static constexpr int kTargetFrameRate = 60;
  static constexpr const char* kKeyFirstAddUserState = "FirstAddUserState";
  // Set once a level was entered; a profile without it starts in level 1.
  static constexpr const char* kKeyEnteredLevel = "zvk_KeyEnteredLevel_LoadScene";
  static constexpr const char* kVersionWindow = "VersionUpdateWindow";

  // True at start; the native receiver's DontEnterFirstLv clears it.
  static bool mEnterFirstLvWhileZero;
  // The frame rate the windowed loop paces to (0 until start-up set it).
  static int TargetFrameRate() { return target_frame_rate_; }
  // How the game enters level 1 straight from start-up (the board and pets set their
  // level record and pet); boot installs it.
  static void SetEnterFirstLevel(std::function<void()> enter) { enter_first_level_ = std::move(enter); }
  // A scene entered straight after the managers instead of the map (the editor under --editor).
  static void SetFirstScene(int build_index) { first_scene_ = build_index; }
  // The board calls this when any level starts.
  static void MarkLevelEntered();
  static bool HasEnteredLevel();
  // Builds the loading scene's layout and this component.
  static void Build(class Node& root);
  static void ResetForTest();

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;

 private:
  enum class Step { FirstCalls, VersionGate, Managers, AfterManagers, Loading, Done };
  void RunFirstCalls();
  void RunAfterManagers();
  void GoToFirstScene();

  static int target_frame_rate_;
  static std::function<void()> enter_first_level_;
  static inline int first_scene_ = -1;
  Step step_ = Step::FirstCalls;
  double progress_time_ = 0;
  Image* bar_ = nullptr;
  std::shared_ptr<AsyncSceneLoad> map_load_;
};

}  // namespace pf
