#pragma once
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/ui/level_preview_pet_element.hpp"
#include "player/prop_select_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class LevelPreviewWindow;
class Node;
class Text;

// A start booster slot of the preview: the owned count, the coin price when none is owned, the
// chosen marks, and a lock until the booster opens. A tap buys one pack or toggles the choice.
class LevelPreviewElement : public Component {
 public:
  // Shown for a count that stands for a running free time.
  static constexpr int kFreeTimeCount = 99999;

  // The three start boosters open from the 7th level; pet power needs pets, which no player
  // has yet, on top of its level and remote switch.
  static bool IsPropUnlocked(ItemKind kind);

  void BindClick();
  void Setup(const PropSelectInfo& info);
  void Refresh();
  void BG_Click();

  const PropSelectInfo& Info() const { return propInfo; }
  int Count() const { return propCount; }

  LevelPreviewWindow* mRoot = nullptr;
  Button* mBG = nullptr;
  Image* mIcon = nullptr;
  Node* mLock = nullptr;
  Text* mTextNum = nullptr;
  Node* mNumBG_Yellow = nullptr;
  Node* mNumBG_Red = nullptr;
  Text* mTextPrice = nullptr;
  Node* mNumBG_Infinite = nullptr;
  Text* mTextInfiniteTime = nullptr;
  std::vector<Node*> mTick;

  // Builds a slot's layout under `parent`; the component is added and its fields found.
  static LevelPreviewElement* Make(Node* parent, const char* name, Vec2 anchor);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PropSelectInfo propInfo;
  int propCount = 0;
  bool bound_ = false;
};

}  // namespace pf
