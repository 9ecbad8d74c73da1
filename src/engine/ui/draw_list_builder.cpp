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

void DrawCanvasNode(DrawList& list, const Node& n, const Affine& world, float alpha, bool slot_root) {
  if (!n.ActiveInHierarchy()) return;
  bool masked = false;
  for (auto& c : n.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (!slot_root) {
      if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->OverrideSorting()) return;  // own slot
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()))
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
    }
  }
  for (auto& c : n.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get()))
      g->AppendDraw(list, world, alpha);
    else if (dynamic_cast<Mask*>(c.get()) && n.Rect())
      masked = true;
  }
  if (masked) PushClip(list, TransformBounds(world, n.Rect()->LocalRect()));
  auto& kids = n.Children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    DrawCanvasNode(list, *kids[i], Compose(world, kids[i]->LocalMatrix()), alpha, false);
  if (masked) PopClip(list);
}
}  // namespace

void DrawListBuilder::Build(DrawList& list) {
  list.Clear();
  queue_.Collect();
  for (const RenderSlot& s : queue_.Slots()) {
    if (s.clipped) PushClip(list, s.clip);
    if (s.canvas)
      DrawCanvasNode(list, *s.node, s.to_screen, s.alpha, true);
    else if (s.renderer)
      s.renderer->AppendDraw(list, s.to_screen, s.alpha);
    if (s.clipped) PopClip(list);
  }
}

}  // namespace pf
