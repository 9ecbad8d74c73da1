/*
 * Searches the collected slots from last drawn to first and returns the first graphic whose
 * rectangle holds the point. Each node tries its children, last sibling first, before its own
 * graphics, because children draw over their parent. Raycast and RaycastThisFrame refresh the
 * queue and then share RaycastCollected, which depends on an earlier collection.
 */
#include "engine/ui/hit_tester.hpp"

#include "engine/scene/affine_math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

namespace {
bool InsideRect(const Node& n, const Affine& world, Vec2 screen, RectF rect) {
  Affine inv;
  // Bringing the point into the node's space keeps the test exact for rotated nodes. A matrix
  // without an inverse, such as one with zero scale, never hits.
  return Invert(world, inv) && rect.Contains(inv.Apply(screen));
}

UiHit HitNode(const Node& n, const Affine& world, const Node::RectContext& rect, Vec2 screen, bool slot_root) {
  if (!n.ActiveInHierarchy()) return {};
  bool masked = false;
  if (n.Has(static_cast<ComponentKind>(kKindCanvas | kKindCanvasGroup | kKindMask)))
    for (auto& c : n.Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      // A nested canvas with its own sorting is searched through its own slot. The slot root must
      // get past this line, or that slot could never be hit.
      if (c->Is(kKindCanvas) && static_cast<Canvas*>(c.get())->OverrideSorting() && !slot_root) return {};
      if (c->Is(kKindCanvasGroup) && !static_cast<CanvasGroup*>(c.get())->BlocksRaycasts()) return {};
      if (c->Is(kKindMask)) masked = true;
    }
  RectF own{rect.top_left.x, rect.top_left.y, rect.size.x, rect.size.y};
  // Leaving before the node's own graphics loses nothing, since they are tested against this same
  // rectangle.
  if (masked && n.Rect() && !InsideRect(n, world, screen, own)) return {};
  auto& kids = n.Children();
  // The test comes before the decrement, so the unsigned index never wraps and an empty list is
  // skipped.
  for (std::size_t i = kids.size(); i-- > 0;) {
    if (!kids[i]->ActiveInHierarchy()) continue;
    Node::RectContext child_rect;
    Affine m = kids[i]->LocalMatrixIn(rect, child_rect);
    UiHit h = HitNode(*kids[i], Compose(world, m), child_rect, screen, false);
    if (h) return h;
  }
  if (!n.Has(kKindGraphic)) return {};
  for (auto& c : n.Components()) {
    if (!c->Is(kKindGraphic)) continue;
    auto* g = static_cast<Graphic*>(c.get());
    if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
    RectF r = n.Rect() ? own : RectF{-50, -50, 100, 100};
    if (InsideRect(n, world, screen, r)) return {const_cast<Node*>(&n), g, nullptr};
  }
  return {};
}
}  // namespace

UiHit HitTester::Raycast(Vec2 screen) {
  queue_.Collect();
  return RaycastCollected(screen);
}

UiHit HitTester::RaycastThisFrame(Vec2 screen) {
  queue_.CollectForFrame();
  return RaycastCollected(screen);
}

UiHit HitTester::RaycastCollected(Vec2 screen) const {
  auto& slots = queue_.Slots();
  for (std::size_t i = slots.size(); i-- > 0;) {
    const RenderSlot& s = slots[i];
    if (!s.canvas) continue;
    if (s.clipped && !s.clip.Contains(screen)) continue;
    UiHit h = HitNode(*s.node, s.to_screen, s.rect, screen, true);
    if (h) {
      // HitNode leaves the camera null, as only the slot carries it.
      h.camera = s.camera;
      return h;
    }
  }
  return {};
}

}  // namespace pf
