/*
 * Decides interaction by climbing from the node, nearest group first.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/scene/node.hpp"

namespace pf {

bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
      // Tested first, so a group that ignores its parents can still refuse.
      if (!g->interactable_) return false;
      if (g->ignore_parent_groups_) return true;
    }
  return true;
}

}  // namespace pf
