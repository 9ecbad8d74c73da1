#pragma once
#include "engine/scene/component.hpp"

namespace pf {

// Fades and gates a whole subtree: alpha multiplies into everything drawn below it,
// blocks_raycasts off lets pointer hits pass through the subtree, interactable off makes the
// buttons below ignore presses. Nested groups multiply unless a group ignores its parents.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool b) { blocks_raycasts_ = b; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool i) { ignore_parent_groups_ = i; }

  // False when any enabled group at or above the node turns interaction off.
  static bool AllowsInteraction(const class Node& node);

 private:
  float alpha_ = 1;
  bool blocks_raycasts_ = true;
  bool interactable_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace pf
