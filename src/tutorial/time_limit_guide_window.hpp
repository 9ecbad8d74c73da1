#pragma once
#include <vector>

#include "tutorial/guide_window.hpp"

namespace pf {

// The first timed level's lesson: the board and its target, then (when the clock counts) the
// clock, then the level back. It works on the timed level's own HUD and the mine's black
// cover; it never blocks the board, and the clock stands still while it shows.
class Guide_TimeLimit_1_Window : public GuideWindow {
 public:
  static constexpr const char* kType = "Guide_TimeLimit_1_Window";
  static constexpr float kCloseDelay = 0.1f;
  static constexpr int kCoverOverBoard = -4, kCoverOverElements = -13;

  Guide_TimeLimit_1_Window();
  static void Fill(Node& window);
  static Guide_TimeLimit_1_Window* Instance() { return sInstance; }
  // The cells lit in the first step: the first timed level's board, row by row of its stair.
  static std::vector<GridPos> LitArea();

  void ShowStep() override;
  void OnNextClick() override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline Guide_TimeLimit_1_Window* sInstance = nullptr;
};

}  // namespace pf
