#pragma once
#include <string>

#include "engine/render/renderer.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;

// The tip kinds and record are the frame's, so every board-side collector can build one.
using AchievementKind = CollectTipKind;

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
  static constexpr float kCellSpacing = collect_tips::kCellSpacing;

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
