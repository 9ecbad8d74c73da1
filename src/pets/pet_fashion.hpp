#pragma once
#include <string>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"
#include "pets/actors/pet_actor.hpp"
#include "pets/pet_fashion_info.hpp"

namespace pf {

class Node;
class SkeletonAnimation;

// A pet shown in a window in one skin: dirty pets in their dirty skin, a pet without happiness
// dispirited, otherwise an idle loop that now and then plays its second idle, and a short
// reaction to a tap. Made from PetFashion::Make, then SetFashion once.
class PetFashion : public Component {
 public:
  // The figure's template: a node with the skeleton and this component, under `parent`.
  static PetFashion* Make(Node& parent);

  void SetFashion(const PetFashionInfo* fashion);
  void OnTap();
  // The pet was fed or washed: the clean skin comes back and the idle loop restarts.
  void RefreshSkin();
  void StartIdleLoop();

  SkeletonAnimation* mAnim = nullptr;
  const PetFashionInfo* mFashion = nullptr;
  PetActorState state = PetActorState::idle;

  struct Idle {
    const char* first;
    float firstDelay;
    const char* second;
    float secondDelay;
  };
  static Idle IdleOf(PetType type);

 protected:
  void OnDisable() override;

 private:
  Task ToIdle(float delay);
  bool Dispirited() const;
  std::vector<std::string> held_;
};

}  // namespace pf
