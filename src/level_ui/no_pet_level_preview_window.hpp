#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "player/level_info.hpp"
#include "player/prop_select_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One start booster slot: its stock (or price when there is none), a tick when chosen, a lock
// below the level that opens start boosters. A tap buys one when there is none, else toggles.
class NoPetPropElement : public Component {
 public:
  using KindFn = std::function<void(ItemKind)>;
  // Start boosters open past this zero-based level.
  static constexpr int kUnlockLevelIndex = 5;
  static bool IsPropUnlocked(ItemKind kind);

  void Show(const PropSelectInfo& selection);
  void SetCallbacks(KindFn buy, KindFn toggle);
  void Refresh();
  void OnTap();
  int CountShown() const { return count_; }
  bool Locked() const;

  Button* mBG = nullptr;
  Image* mIcon = nullptr;
  Node* mLock = nullptr;
  Text* mTextNum = nullptr;
  Node* mNumBG_Yellow = nullptr;
  Node* mNumBG_Red = nullptr;
  Text* mTextPrice = nullptr;
  Node* mNumBG_Infinite = nullptr;
  Text* mTextInfiniteTime = nullptr;
  Node* mTick = nullptr;

 protected:
  void Awake() override;
  void Update(const FrameClock& clock) override;

 private:
  PropSelectInfo selection_;
  int count_ = 0;
  float refreshIn_ = 0;
  KindFn buy_, toggle_;
};

struct GameStatus;

// The start booster choice the three no-pet screens share: the three random boosters, none
// chosen, on their slots; a slot without stock buys one and a bought one is chosen.
class NoPetBoosterChoice {
 public:
  void Reset();
  void Bind(std::vector<NoPetPropElement*> slots) { slots_ = std::move(slots); }
  void FillSlots();
  void Toggle(ItemKind kind);
  // The chosen boosters the player owns go into the level's start list.
  void StartWith(GameStatus& status) const;
  const std::vector<PropSelectInfo>& Selections() const { return selections_; }
  bool Empty() const { return selections_.empty(); }

 private:
  std::vector<PropSelectInfo> selections_;
  std::vector<NoPetPropElement*> slots_;
};

namespace no_pet_layout {
// The panel the no-pet screens share: title, coins picture, the line above the three slots, the
// main button (`button` with its label `label`) and close.
void Fill(Node& window, int sortingOrder, const char* button, const char* label);
// The window's slots, in order.
std::vector<NoPetPropElement*> Slots(Node& window);
}  // namespace no_pet_layout

// The bonus level's preview on the map, in place of the level preview: the title, the three
// random start boosters to choose, Play and close. No pet, no goal list, no lives check.
class NoPetLevelPreviewWindow : public WindowBase {
 public:
  static constexpr const char* kType = "NoPetLevelPreviewWindow";
  static constexpr int kSortingOrder = 120;
  static constexpr float kRefreshSeconds = 1;

  static void Fill(Node& window);
  static void RegisterWindow();
  static NoPetLevelPreviewWindow* Instance();

  void SetLevel(const LevelInfo& level);
  const LevelInfo& Level() const { return level_; }
  const std::vector<PropSelectInfo>& Selections() const { return choice_.Selections(); }
  void Play_Click();
  void Close_Click();
  void Toggle(ItemKind kind);

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonPlay = nullptr;
  Text* mTextPlay = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyTexts();

  LevelInfo level_;
  NoPetBoosterChoice choice_;
  bool leaving_ = false;
};

}  // namespace pf
