/*
 * Parks the object above its place while hidden and plays a wait and four eased moves when it is
 * shown, about 0.98 s in all.
 */
#include "level_ui/drop_in_bounce.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

void DropInBounce::Awake() { PutAtStart(); }

void DropInBounce::PutAtStart() {
  if (RectTransform* r = GetNode().Rect()) r->SetAnchoredPosition({0, kStartY});
}

void DropInBounce::OnEnable() {
  Node& n = GetNode();
  RectTransform* r = n.Rect();
  if (!r) return;
  // Ends a drop still running on this node, so that two sequences never move it at once.
  Tweens().KillOwner(&n);
  Sequence s;
  s.AppendInterval(kWait).Call([this] { PutAtStart(); });
  for (std::size_t i = 0; i < std::size(kStops); ++i)
    s.Append(AnchoredMoveTo(*r, {0, kStops[i]}, kStopSeconds[i], Ease::OutSine));
  s.Run(&n);
}

void DropInBounce::OnDisable() {
  Tweens().KillOwner(&GetNode());
  // Parked again here, so the next showing does not begin with the object at its resting place.
  PutAtStart();
}

void DropInBounce::OnDestroy() { Tweens().KillOwner(&GetNode()); }

}  // namespace pf
