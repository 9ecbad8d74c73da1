#pragma once
#include <vector>

#include "level_ui/fail_window.hpp"

namespace pf {

class GoalCountEntry;
class GoalScorePanel;

// The screen of a level the player has just quit: the fail screen's boosters, badge and video
// prize, with the stars he holds for the level and its goals, to try again or leave to the map.
class ReplayWindow final : public RetryScreen {
 public:
  static constexpr const char* kType = "ReplayWindow";
  static constexpr RewardedVideoPlacement kPlacement = RewardedVideoPlacement::replayWatchAd;

  static ReplayWindow* Instance() { return sInstance; }
  static void Fill(Node& window);
  // "level_exit" with the level report.
  static void TrackLevelExit();

  ReplayWindow();
  ~ReplayWindow() override;

  void Replay_Click();
  void OnAdRewarded();
  void RefreshStars();

  std::vector<Node*> mStarList;
  std::vector<GoalCountEntry*> mTargetElementList;
  GoalScorePanel* mGoals = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void RefreshButtons(bool countShow) override;

 private:
  static ReplayWindow* sInstance;
};

}  // namespace pf
