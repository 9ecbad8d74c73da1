#pragma once
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

namespace pf {

class Canvas;
class Camera;
class Component;
class Renderable;

// One sorting slot of the frame: a canvas (drawing its graphics in tree order) or a renderer.
struct RenderSlot {
  Node* node = nullptr;
  const Canvas* canvas = nullptr;        // a canvas slot
  const Renderable* renderer = nullptr;  // a renderer slot
  Camera* camera = nullptr;              // null: overlay canvas
  Affine to_screen;                      // node space to screen pixels
  Node::RectContext rect;                // the node's rectangle, for walks below it
  float alpha = 1;
  bool clipped = false;  // masks above the slot's node
  RectF clip;
  int depth = 0, layer = 0, order = 0;
  float z = 0;
  int sequence = 0;
};

// Walks every loaded scene and lists the sorting slots in draw order (first drawn first).
// Layout groups are laid out and root canvases fitted to the screen on the way.
class RenderQueue {
 public:
  static constexpr int kOverlayDepth = 1 << 20;  // canvases without a camera draw after all cameras
  void Collect();
  // Collects at most once per engine frame: the input of one frame is tested against one
  // picture of the tree.
  void CollectForFrame();
  // Forgets the last collection (its slots may name nodes that are gone).
  void Invalidate() { collected_ = false; slots_.clear(); }
  const std::vector<RenderSlot>& Slots() const { return slots_; }

 private:
  void Walk(Node& n, const Affine& parent_world, const Node::RectContext& parent_rect, const Canvas* canvas,
            float alpha, bool clipped, RectF clip);
  std::vector<RenderSlot> slots_;
  std::vector<Camera*> cameras_;
  std::vector<std::size_t> world_slots_;
  std::int64_t collected_frame_ = -1;
  std::uint64_t collected_epoch_ = 0;
  bool collected_ = false;
};

}  // namespace pf
