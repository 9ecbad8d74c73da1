#pragma once
#include <string>

#include "board/item_types.hpp"
#include "tutorial/guide_window.hpp"

namespace pf {

// The scripted first-move guides: tap the lit group (the board's guide cells), then, by window,
// read the goals and press Next (Guide_1_Window, and TestBGuide_Cube with its own texts), tap
// the rocket, bomb or colour ball the group made (Guide_2_Window to Guide_4_Window), or nothing
// more (Guide_5_Window).
class FirstLevelGuideWindow : public GuideWindow {
 public:
  enum class Ending { goals, prop, none };
  struct Kind {
    const char* type;
    const char* tip1;
    const char* tip2;  // "" for none
    Ending ending;
    EItemType prop;            // the prop of the second tap
    bool reportsTutorialStep;  // TestBGuide_Cube
  };
  static constexpr Kind kKinds[] = {
      {"Guide_1_Window", "guide_1", "guide_1_1", Ending::goals, EItemType::none, false},
      {"Guide_2_Window", "guide_2", "guide_2_1", Ending::prop, EItemType::rocket, false},
      {"Guide_3_Window", "guide_3", "guide_3_1", Ending::prop, EItemType::bomb, false},
      {"Guide_4_Window", "guide_4", "guide_4_1", Ending::prop, EItemType::colorBall, false},
      {"Guide_5_Window", "guide_5", "", Ending::none, EItemType::none, false},
      {"TestBGuide_Cube", "guide_Balloon_2", "guide_1_1", Ending::goals, EItemType::none, true},
  };
  static constexpr float kPause = 1.0f;
  static constexpr float kCloseDelay = 0.1f;

  explicit FirstLevelGuideWindow(const Kind& kind);
  static void Fill(Node& window, const Kind& kind);
  static void Register();

  void ShowStep() override;

 private:
  void TapTheGroup();
  const Kind& kind_;
};

}  // namespace pf
