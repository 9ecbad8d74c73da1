#pragma once
#include <array>
#include <optional>
#include <unordered_map>

#include "board/core/game_status.hpp"
#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "player/reward_item.hpp"

namespace pf {

class GamePlay;
class Graphic;
class Image;
class Node;
class PropElement;

// The HUD's three in-level booster slots (hammer, cross rocket, ferris wheel) and what arming
// one means: the HUD and the board's background dim except the chosen slot, the board's next
// tap fires the booster, and the bar spends it and plays the hammer's strike.
class BoosterBarWidget : public Component {
 public:
  static constexpr Color UsingProp_Black{0.2f, 0.2f, 0.2f, 1};
  static constexpr float kSlotStep = 168;
  static constexpr float kHammerFlight = 0.25f;    // to the cell and back, each way
  static constexpr float kHammerHold = 1.0f;       // at the cell
  static constexpr float kHammerHitDelay = 0.72f;  // after arriving: the blow lands
  static constexpr float kBlockAfterUse = 1.0f;    // cross rocket and ferris wheel
  static constexpr const char* kHammerSound = "qox_sound_UI_daoju_hammer";
  static constexpr const char* kGuideWindows[3] = {"GuideWindow_Hammer", "GuideWindow_CrossRocket",
                                                   "GuideWindow_FerrisWheel"};
  static constexpr ItemKind kSlotKinds[3] = {ItemKind::prop_hammer, ItemKind::prop_rocket_cross,
                                             ItemKind::prop_ferrisWheel};

  // Builds the slots under `parent` (the HUD's booster bar node).
  static BoosterBarWidget& Build(Node& parent);
  // The live bar, or null.
  static BoosterBarWidget* Instance();
  // The board's background, dimmed with the HUD while a booster is aimed (the scene sets it).
  static void SetBoardBackground(Node* background);
  static Node* BoardBackground();

  // The board whose boosters the slots arm: the one bound, else the HUD's around the bar.
  void Bind(GamePlay* board) { board_ = board; }
  GamePlay* Board() const;

  // A tap on a slot: buys a pack when none is owned, else arms or disarms the booster.
  void SelectBooster(ItemKind kind);
  void OnBoosterBought(ItemKind kind) { SelectBooster(kind); }
  // The board fired the aimed booster on `cell` (`screen`: the cell's screen point, for the
  // hammer): the aim ends, the booster is spent, the hammer strikes.
  void UseBooster(int kind, GridPos cell, std::optional<Vec2> screen);
  // No end, effect, lock, pet skill or fall in the way, and no guide that holds the board.
  bool CanUseControls() const;
  // Boosters a use costs now: none during the booster's guided first use.
  int GetBoosterUseCost(AimedBooster booster) const;
  // The full-screen block is up (after a use, during the hammer's strike).
  bool Blocked() const;
  bool HammerStriking() const { return hammerPhase_ != HammerPhase::none; }
  PropElement* Slot(int i) const { return slots_[size_t(i)]; }

  // The HUD and the board dim around the three slots, which keep their colours (an overlay that
  // leaves the slots usable); Undim restores every colour.
  void DimAroundSlots();
  void UndimAroundSlots();

  // One frame (the engine calls it through Update).
  void Tick(float dt);

  Node* mBlock = nullptr;
  Node* mHammerObj = nullptr;

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;

 private:
  enum class HammerPhase { none, out, hold, back };
  void BuildOverlays();
  Node* DimRoot() const;
  void BeginBoosterAim(int slot);
  void EndBoosterAim();
  void Dim(Node* root);
  void Undim(Node* root);
  void ShowBlock(bool shown);
  void PlayHammerStrike(Vec2 targetScreen);
  void RefreshSlots();

  GamePlay* board_ = nullptr;
  std::array<PropElement*, 3> slots_{};
  std::unordered_map<Graphic*, Color> undimmed_;
  bool dimmed_ = false;
  bool dimmedAroundSlots_ = false;  // an overlay keeps the dimming while no booster is aimed
  float blockLeft_ = -1;
  HammerPhase hammerPhase_ = HammerPhase::none;
  float hammerTime_ = 0;
  float hitIn_ = -1;
  Vec2 hammerStart_{}, hammerTarget_{};
};

}  // namespace pf
