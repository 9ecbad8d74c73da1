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
  return Invert(world, inv) && rect.Contains(inv.Apply(screen));
}

UiHit HitNode(const Node& n, const Affine& world, Vec2 screen, bool slot_root) {
  if (!n.ActiveInHierarchy()) return {};
  bool masked = false;
  for (auto& c : n.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->OverrideSorting() && !slot_root) return {};
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && !g->BlocksRaycasts()) return {};
    if (dynamic_cast<Mask*>(c.get())) masked = true;
  }
  if (masked && n.Rect() && !InsideRect(n, world, screen, n.Rect()->LocalRect())) return {};
  auto& kids = n.Children();
  for (std::size_t i = kids.size(); i-- > 0;) {
    UiHit h = HitNode(*kids[i], Compose(world, kids[i]->LocalMatrix()), screen, false);
    if (h) return h;
  }
  for (auto& c : n.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
    RectF r = n.Rect() ? n.Rect()->LocalRect() : RectF{-50, -50, 100, 100};
    if (InsideRect(n, world, screen, r)) return {const_cast<Node*>(&n), g, nullptr};
  }
  return {};
}
}  // namespace

UiHit HitTester::Raycast(Vec2 screen) {
  queue_.Collect();
  return RaycastCollected(screen);
}

UiHit HitTester::RaycastCollected(Vec2 screen) const {
  auto& slots = queue_.Slots();
  for (std::size_t i = slots.size(); i-- > 0;) {
    const RenderSlot& s = slots[i];
    if (!s.canvas) continue;
    if (s.clipped && !s.clip.Contains(screen)) continue;
    UiHit h = HitNode(*s.node, s.to_screen, screen, true);
    if (h) {
      h.camera = s.camera;
      return h;
    }
  }
  return {};
}

}  // namespace pf
