#pragma once
#include <string>

#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;

// What an in-level "+N" tip shows.
enum class AchievementKind {
  none = 0,
  rocket = 1,
  bomb = 2,
  colorBall = 3,
  doubleBall = 4,
  mvoes = 5,
  star_3 = 6,
  winAtFirst = 7,
  rocket_Rocket = 8,
  rocket_Bomb = 9,
  bomb_Bomb = 10,
  colorBall_Rocket = 11,
  colorBall_Bomb = 12,
  bell = 13,
  zoo_target = 14,
  cube_yellow = 15,
  cube_red = 16,
  cube_blue = 17,
  cube_green = 18,
  cube_purple = 19,
  cube_orange = 20,
  new_year_2023 = 21,
  autoMax = 22,
};

// One tip a feature hands in: its kind, the number, and the screen point (pixels) where it happened.
struct CollectFlyTip {
  AchievementKind kind = AchievementKind::none;
  int count = 0;
  float screenPosition[3] = {0, 0, 0};  // z is ignored
};

// The see-through overlay of a level on which event features show a "+N" tip where the board
// produced something they count. The level opens it at its start.
class AchievementTipWindow : public WindowBase {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~AchievementTipWindow() override;
  static constexpr const char* kType = "AchievementTipWindow";
  // Over the board and its devices, under the HUD: the level's own screens and back key stay on top.
  static constexpr int kSortingOrder = 6;
  static constexpr float kTipScale = 0.8f;
  // World units between two board cells: a caller's cell (c, r) stands at (c, r) * this + half of it.
  static constexpr float kCellSpacing = 0.76f;

  static AchievementTipWindow* Instance;
  static void Fill(Node& window);
  static void RegisterWindows();
  // The art of the kind's tip; empty for the kinds that show no tip.
  static std::string GetTemplate(AchievementKind kind);

  // Shows one tip; a kind without a tip shows nothing.
  void ShowTipAt(const CollectFlyTip& tip);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// One tip: it rises and fades for two seconds and then removes itself; the bell also wiggles.
class AchievementTipElement : public Component {
 public:
  static constexpr float kRise = 200, kSeconds = 2;
  static constexpr float kWiggleDegrees = 15;

  // The tip's node under `parent`, its picture `art`, a bell part when `bell`.
  static AchievementTipElement* Make(Node* parent, const std::string& art, bool bell);
  void SetData(const CollectFlyTip& tip);

  class CanvasGroup* mCGroup = nullptr;
  class Text* mTextNum = nullptr;
  Node* mBell = nullptr;
};

}  // namespace pf
