#pragma once
#include <vector>

#include "engine/motion/task_handle.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class PetInfo;
class Text;

// The victory screen's way to the next pet: the player's level out of the pet's unlock level,
// and a burst when the level just won unlocked it.
class PetUnlockWidget : public Component {
 public:
  static constexpr float kRefreshDelay = 1;
  static constexpr float kEffectScale = 70;
  static constexpr int kEffectOrder = 21;

  // The panel's layout under `parent`, hidden.
  static Node* Build(Node& parent);
  // The first pet (the flamingo apart) still locked while the progress stood at
  // `levelIndexBefore`, so a pet this win unlocks is still the one shown; none: false.
  bool BindForWin(int levelIndexBefore);
  void SetPet(PetInfo* pet);
  void Refresh();
  void PlayDelayedRefresh();
  void PlayCollectEffect(Node* parent);
  bool IsUnlocked() const { return mIsUnlocked; }

  Node* mEffectContent = nullptr;
  Image* mImageProgress = nullptr;
  Text* mTextProgress = nullptr;
  std::vector<Node*> mPetIconList;  // entry i stands for pet type i + 1
  PetInfo* mPet = nullptr;
  bool mIsUnlocked = false;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Bind();
  TaskHandle delay_;
  bool bound_ = false;
};

}  // namespace pf
