#pragma once
#include "tutorial/guide_window.hpp"

namespace pf {

// The single-obstacle lessons over the board's guide cells: the bear (read, then Next), the
// bubble and the balloon (tap the lit group).
class ObstacleGuideWindow : public GuideWindow {
 public:
  enum class Lesson { bear, bubble, balloon };
  struct Kind {
    const char* type;
    const char* tipKey;
    Lesson lesson;
  };
  static constexpr Kind kKinds[] = {
      {"GuideWindow_Bear", "guide_animal", Lesson::bear},
      {"GuideWindow_Bubble", "guide_Bubble", Lesson::bubble},
      {"GuideWindow_Balloon", "guide_Balloon_2", Lesson::balloon},
  };
  static constexpr GridPos kHandCell{50, 85};
  static constexpr float kCloseDelay = 0.1f;

  explicit ObstacleGuideWindow(const Kind& kind);
  static void Fill(Node& window, const Kind& kind);
  static void Register();
  void ShowStep() override;

 private:
  const Kind& kind_;
};

}  // namespace pf
