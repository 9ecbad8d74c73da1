#pragma once
#include <climits>

#include "board/core/game_status.hpp"
#include "engine/scene/component.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;
class BoosterBarWidget;

// The levels (zero-based index of the player's level) from which an in-level booster slot opens.
struct BoosterUnlock {
  static constexpr int kHammer = 9;
  static constexpr int kHammerGoldLevel = 10;
  static constexpr int kCrossRocket = 12;
  static constexpr int kFerrisWheel = 16;
  // Any other kind never opens; tests lower it to see such a slot open.
  static inline int neverLevel = INT_MAX;

  static int GetUnlockLevel(ItemKind kind, bool goldLevel);
};

// What one slot shows for a given state; the slot only applies it.
struct SlotLook {
  bool locked = false;
  bool icon = true;
  bool countShown = false;  // the number on the yellow badge
  int count = 0;
  bool yellowBadge = false;
  bool redBadge = false;  // none owned: a tap buys
  bool ring = false;      // this slot's booster is aimed
  bool tappable = true;

  static SlotLook For(ItemKind kind, int currentLevel, bool goldLevel, int owned, AimedBooster aimed,
                      ItemKind guideRestriction);
};

// The aimed booster that belongs to a slot's item kind (none for other kinds), and back.
AimedBooster AimedFor(ItemKind kind);
// The inventory count of a booster kind (0 for kinds the player cannot hold).
int OwnedCount(ItemKind kind);

// One booster slot of the HUD's bar: the count or a buy badge, a lock below the unlock level,
// a ring while its booster is aimed; a tap goes to the bar.
class PropElement : public Component {
 public:
  // The guide's restriction: autoMax allows every slot, none allows none, a slot kind only that slot.
  static inline ItemKind mCurCanUseProp = ItemKind::autoMax;
  static constexpr float kSize = 136;

  // Builds the slot's layout under `parent`.
  static PropElement* Make(Node& parent, const char* name, BoosterBarWidget& bar);

  void Refresh(ItemKind kind, int currentLevel, bool goldLevel, AimedBooster aimed);
  void OnClick();

  ItemKind kind = ItemKind::none;
  const SlotLook& Look() const { return look_; }

  BoosterBarWidget* mRoot = nullptr;
  Button* mBG = nullptr;
  Image* mBGImage = nullptr;
  Node* mIcon = nullptr;
  Node* mSelectPosScale = nullptr;
  Text* mTextNum = nullptr;
  Node* mNumBG_Yellow = nullptr;
  Node* mNumBG_Red = nullptr;
  Text* mTextPrice = nullptr;
  Node* mSelectEffect = nullptr;
  Node* mIsLock = nullptr;
  Node* mLockBG = nullptr;
  Node* mActiveBG = nullptr;

 private:
  void CreateSelectEffect();
  SlotLook look_;
};

}  // namespace pf
