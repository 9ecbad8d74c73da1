#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "player/level_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One start booster choice of the screens for levels played without a pet.
struct PropSelectInfo {
  ItemKind kind = ItemKind::none;
  bool selected = false;
};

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
  // The start choices every no-pet screen offers, none chosen.
  static std::vector<PropSelectInfo> BuildSelections();

  void SetLevel(const LevelInfo& level);
  const LevelInfo& Level() const { return level_; }
  const std::vector<PropSelectInfo>& Selections() const { return selections_; }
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
  std::vector<NoPetPropElement*> mPropList;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ApplyTexts();
  void FillSlots();

  LevelInfo level_;
  std::vector<PropSelectInfo> selections_;
  bool leaving_ = false;
};

}  // namespace pf
