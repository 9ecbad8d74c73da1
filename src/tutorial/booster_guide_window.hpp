#pragma once
#include <optional>

#include "board/core/grid_pos.hpp"
#include "player/reward_item.hpp"
#include "tutorial/guide_window.hpp"

namespace pf {

// The in-level booster lessons, one machine for the hammer, the cross rocket and the ferris
// wheel on the level where each unlocks: tap the lit slot, tap the lit cell, done. The guided
// use is free (the HUD charges nothing while the guide shows).
class BoosterGuideWindow : public GuideWindow {
 public:
  struct Kind {
    const char* type;
    int level;  // progress and played level index
    const char* tipKey;
    int slot;
    ItemKind booster;
    GridPos target;
    bool lightBubble;
    bool anyCube;  // the ferris wheel takes another cube when the target holds none
    Vec2 arrow2WithPet, arrow2WithoutPet;
  };
  static constexpr Kind kKinds[] = {
      {"GuideWindow_Hammer", 9, "guide_Hammer", 0, ItemKind::prop_hammer, {49, 85}, false, false, {-40, -320}, {-150, -320}},
      {"GuideWindow_CrossRocket", 12, "guide_CrossRocket", 1, ItemKind::prop_rocket_cross, {50, 49}, true, false, {80, -320},
       {0, -320}},
      {"GuideWindow_FerrisWheel", 16, "guide_FerrisWheel", 2, ItemKind::prop_ferrisWheel, {50, 49}, false, true,
       {200, -320}, {150, -320}},
  };
  static constexpr float kCloseDelay = 0.1f;

  explicit BoosterGuideWindow(const Kind& kind);
  static void Fill(Node& window, const Kind& kind);
  static void Register();

  void ShowStep() override;
  // The cell of step 1: the level's own cell when a cube there can take the booster, else
  // (any booster, not only the ferris wheel) another uncovered, unlocked, idle cube; none when
  // the board has no such cube.
  std::optional<GridPos> PickTarget() const;

  Node* mArrow = nullptr;
  Node* mArrow_2 = nullptr;

 protected:
  void Awake() override;
  void AfterReset() override;

 private:
  void PointArrowAtSlot();
  void TopUpBooster() const;
  const Kind& kind_;
};

}  // namespace pf
