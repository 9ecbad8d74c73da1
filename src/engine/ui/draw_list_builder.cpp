/*
 * Walks each collected slot's tree depth first and appends commands in painting order. The matrix,
 * rectangle and group alpha are handed down the recursion, while clips go into the list as
 * push/pop pairs around what they cover. Collect has to run before Append, which only reads the
 * slots it left.
 */
#include "engine/ui/draw_list_builder.hpp"

#include "engine/scene/affine_math.hpp"
#include "engine/scene/renderable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

namespace {
void PushClip(DrawList& list, RectF r) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PushClip;
  c.clip = r;
  list.commands.push_back(std::move(c));
}
void PopClip(DrawList& list) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PopClip;
  list.commands.push_back(std::move(c));
}

void DrawCanvasNode(DrawList& list, const Node& n, const Affine& world, const Node::RectContext& rect, float alpha,
                    bool slot_root) {
  if (!n.ActiveInHierarchy()) return;
  bool masked = false;
  // Graphics on a node without a RectTransform draw a 100 x 100 square around it.
  RectF own = n.Rect() ? RectF{rect.top_left.x, rect.top_left.y, rect.size.x, rect.size.y} : RectF{-50, -50, 100, 100};
  // The slot root skips this block: its alpha comes with the slot, and its own sorting override
  // would otherwise end the walk at once.
  if (!slot_root && n.Has(static_cast<ComponentKind>(kKindCanvas | kKindCanvasGroup)))
    for (auto& c : n.Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      if (c->Is(kKindCanvas) && static_cast<Canvas*>(c.get())->OverrideSorting()) return;  // own slot
      if (c->Is(kKindCanvasGroup)) {
        auto* g = static_cast<CanvasGroup*>(c.get());
        // Alpha 0.5 under 0.5 gives 0.25; a group that ignores its parents restarts at its own
        // 0.5.
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
      }
    }
  if (n.Has(static_cast<ComponentKind>(kKindGraphic | kKindMask)))
    for (auto& c : n.Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      if (c->Is(kKindGraphic))
        static_cast<Graphic*>(c.get())->AppendDraw(list, world, own, alpha);
      else if (c->Is(kKindMask) && n.Rect())
        masked = true;
    }
  // Pushed after the node's own graphics, so the mask clips only the children. The flag also keeps
  // several masks on one node to a single push, matching the single pop below.
  if (masked) PushClip(list, TransformBounds(world, own));
  auto& kids = n.Children();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    Node::RectContext child_rect;
    // Also fills child_rect, so it has to run before the recursive call.
    Affine m = kids[i]->LocalMatrixIn(rect, child_rect);
    DrawCanvasNode(list, *kids[i], Compose(world, m), child_rect, alpha, false);
  }
  if (masked) PopClip(list);
}
}  // namespace

void DrawListBuilder::Append(DrawList& list) const {
  for (const RenderSlot& s : queue_.Slots()) {
    if (s.clipped) PushClip(list, s.clip);
    if (s.canvas)
      DrawCanvasNode(list, *s.node, s.to_screen, s.rect, s.alpha, true);
    else if (s.renderer)
      s.renderer->AppendDraw(list, s.to_screen, s.alpha);
    if (s.clipped) PopClip(list);
  }
}

}  // namespace pf
