/*
 * Flattens the loaded scenes into a sorted list of draw slots. Collect lays out the layout groups,
 * then Walk descends each tree carrying the matrix, rectangle, canvas, alpha and clip, and appends
 * canvas and renderer slots. Cameras are gathered on the same walk, so renderers outside a canvas
 * get theirs only afterwards. Slots without a camera that sees them are dropped before the final
 * sort.
 */
#include "engine/ui/render_queue.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/affine_math.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/renderable.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

namespace {
// The first live component of a kind (T is the concrete class of that kind).
template <class T>
T* Live(const Node& n, ComponentKind kind) {
  if (!n.Has(kind)) return nullptr;
  for (auto& c : n.Components())
    if (c->Is(kind) && c->IsActiveAndEnabled()) return static_cast<T*>(c.get());
  return nullptr;
}
}  // namespace

void RenderQueue::CollectForFrame() {
  // Reuse needs the same frame and the same epoch. While the frame counter is still 0, each call
  // collects again.
  if (collected_ && collected_frame_ == Scenes().Frame() && collected_epoch_ == Scenes().Epoch() &&
      Scenes().Frame() > 0)
    return;
  Collect();
}

void RenderQueue::Collect() {
  collected_ = true;
  collected_frame_ = Scenes().Frame();
  collected_epoch_ = Scenes().Epoch();
  slots_.clear();
  cameras_.clear();
  world_slots_.clear();
  auto scenes = Scenes().LoadedScenes();
  // Layout must finish before the walk, which copies matrices and rectangles into the slots.
  for (Scene* s : scenes) LayoutGroup::LayoutTree(s->Root());
  for (Scene* s : scenes) Walk(s->Root(), Affine{}, Node::RectContext{}, nullptr, 1, false, {});

  std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  // World renderers: the first camera that sees their layer, or nothing.
  std::vector<bool> drop(slots_.size(), false);
  // world_slots_ holds indices into slots_, so rejected slots are only flagged here and removed
  // once the loop is done.
  for (std::size_t i : world_slots_) {
    RenderSlot& s = slots_[i];
    Camera* cam = nullptr;
    for (Camera* c : cameras_)
      if (!c->IsUi() && c->Sees(s.node->Layer())) {
        cam = c;
        break;
      }
    if (!cam) {
      drop[i] = true;
      continue;
    }
    s.camera = cam;
    s.depth = cam->Depth();
    // Walk stored the node's world matrix; the view matrix on top of it gives screen pixels.
    s.to_screen = Compose(cam->ViewMatrix(), s.to_screen);
  }
  std::vector<RenderSlot> kept;
  kept.reserve(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!drop[i]) kept.push_back(slots_[i]);
  slots_.swap(kept);
  // Depth decides first, then layer, order and z. The sequence number keeps full ties in tree
  // order.
  std::stable_sort(slots_.begin(), slots_.end(), [](const RenderSlot& a, const RenderSlot& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.sequence < b.sequence;
  });
}

void RenderQueue::Walk(Node& n, const Affine& parent_world, const Node::RectContext& parent_rect,
                       const Canvas* canvas, float alpha, bool clipped, RectF clip) {
  if (!n.ActiveInHierarchy()) return;
  Canvas* own_canvas = Live<Canvas>(n, kKindCanvas);
  // Fitting comes before the matrix and rectangle are computed below, so that both use the fitted
  // canvas.
  if (own_canvas && own_canvas->IsRoot()) own_canvas->FitToScreen();
  Node::RectContext rect;
  Affine world = Compose(parent_world, n.LocalMatrixIn(parent_rect, rect));
  // alpha is a by-value parameter, so the product reaches this node and its descendants but not
  // its siblings: 0.5 inside 0.5 gives 0.25.
  if (auto* g = Live<CanvasGroup>(n, kKindCanvasGroup)) alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();

  // A nested canvas without its own sorting gets no slot and leaves the outer canvas in charge of
  // the nodes below.
  if (own_canvas && (!canvas || own_canvas->OverrideSorting())) {
    canvas = own_canvas;
    RenderSlot s;
    s.node = &n;
    s.canvas = own_canvas;
    s.camera = own_canvas->GetCamera();
    s.depth = s.camera ? s.camera->Depth() : kOverlayDepth;
    s.layer = own_canvas->SortingLayer();
    s.order = own_canvas->SortingOrder();
    s.to_screen = world;
    s.rect = rect;
    s.alpha = alpha;
    s.clipped = clipped;
    s.clip = clip;
    s.sequence = static_cast<int>(slots_.size());
    slots_.push_back(s);
  }
  for (auto& c : n.Components()) {
    if (!n.Has(static_cast<ComponentKind>(kKindCamera | kKindRenderable))) break;
    if (!c->IsActiveAndEnabled()) continue;
    if (c->Is(kKindCamera)) cameras_.push_back(static_cast<Camera*>(c.get()));
    auto* r = c->AsRenderable();
    if (!r) continue;
    RenderSlot s;
    s.node = &n;
    s.renderer = r;
    s.layer = r->SortingLayer();
    s.order = r->SortingOrder();
    s.to_screen = world;
    s.alpha = alpha;
    s.z = n.Z();
    s.sequence = static_cast<int>(slots_.size());
    if (canvas) {
      s.camera = canvas->SortingCanvas().GetCamera();
      s.depth = s.camera ? s.camera->Depth() : kOverlayDepth;
    } else {
      // The camera may sit later in the tree or in another scene, so the choice waits until all
      // the walks are done.
      world_slots_.push_back(slots_.size());
    }
    slots_.push_back(s);
  }
  // The mask applies after this node's own slots are stored, so it limits only what lies below.
  // Nested masks narrow the clip to their overlap.
  if (canvas && Live<Mask>(n, kKindMask) && n.Rect()) {
    RectF r = TransformBounds(world, {rect.top_left.x, rect.top_left.y, rect.size.x, rect.size.y});
    clip = clipped ? Intersect(clip, r) : r;
    clipped = true;
  }
  auto& kids = n.Children();
  for (std::size_t i = 0; i < kids.size(); ++i) Walk(*kids[i], world, rect, canvas, alpha, clipped, clip);
}

}  // namespace pf
