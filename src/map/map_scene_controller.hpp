#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The map scene's controller. Each time the map scene starts (after loading, after every
// level) it brings every feature manager up to date, opens the reward-flight overlay and the
// home screen, plays the map music, asks for the banner, then blocks the home screen while the
// entry steps run and unblocks it when they end.
class TravelgramLoaded final : public Component {
 public:
  static constexpr const char* kSceneName = "level_Main";
  static constexpr int kBuildIndex = 4;
  static constexpr const char* kMusic = "music_loading";
  static constexpr const char* kBackground = "art/app/home/home_background.svg";
  static constexpr double kBannerDelay = 0.1;
  static constexpr const char* kRewardOverlay = "PropCollectWindow";

  // An entry step: opens at most one window and returns true when that window will call `next`
  // as it closes; false (nothing opened, or its template is missing) goes straight on.
  using Next = std::function<void()>;
  using EntryStep = std::function<bool(Next next)>;

  // Registers the map scene (replacing the frame's placeholder).
  static void RegisterScene();
  static void Build(Node& root);
  // Steps run in the order added, on every map start.
  static void AddEntryStep(EntryStep step);
  static void ResetForTest();
  // The live map scene's controller, or none.
  static TravelgramLoaded* Current() { return sCurrent; }

  TravelgramLoaded();
  ~TravelgramLoaded() override;

 protected:
  void Start() override;

 private:
  Task TryToShowBanner();
  Task DoAnimation();
  void RunStep(std::size_t index);
  void Check_End();

  static TravelgramLoaded* sCurrent;
  bool chainEnded_ = false;
};

}  // namespace pf
