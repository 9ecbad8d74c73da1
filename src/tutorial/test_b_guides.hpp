#pragma once
#include "tutorial/guide_window.hpp"

namespace pf {

// The second tutorial variant's guides, opened by the board in real play: tap the prop a group
// just made (TestBGuide_Prop), tap the props that touch (TestBGuide_Combine). Each first
// pauses (the board blocked) so the new prop is seen landing.
class TestBGuideWindow : public GuideWindow {
 public:
  enum class Lesson { prop, combine };
  static constexpr const char* kPropType = "TestBGuide_Prop";
  static constexpr const char* kCombineType = "TestBGuide_Combine";
  static constexpr float kPropPause = 0.4f, kCombinePause = 0.2f;
  static constexpr float kPropTipAboveHand = 200, kCombineTipAboveHand = 250;

  explicit TestBGuideWindow(Lesson lesson);
  static void Fill(Node& window, Lesson lesson);
  static void Register();
  void ShowStep() override;

 private:
  void PointAt(const std::vector<GridPos>& cells, float tipAboveHand);
  Lesson lesson_;
};

}  // namespace pf
