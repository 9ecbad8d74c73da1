/*
 * Turns enable and destroy requests into scene tree calls, dropping repeated ones.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"

namespace pf {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Otherwise only the flag changes; Node::Activate hands the component over later.
  if (!node_ || !node_->ActiveInHierarchy()) return;
  if (enabled)
    Scenes().ActivateComponent(*this);
  else
    Scenes().DeactivateComponent(*this);
}

void Component::Destroy() {
  if (destroy_pending_) return;
  destroy_pending_ = true;
  Scenes().QueueDestroy(this);
}

}  // namespace pf
