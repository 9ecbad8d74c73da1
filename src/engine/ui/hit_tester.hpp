#pragma once
#include "engine/render/renderer.hpp"
#include "engine/ui/render_queue.hpp"

namespace pf {

class Camera;
class Graphic;
class Node;

struct UiHit {
  Node* node = nullptr;        // the node of the graphic hit
  Graphic* graphic = nullptr;
  Camera* camera = nullptr;    // the camera of its canvas (null for overlay canvases)
  explicit operator bool() const { return node != nullptr; }
};

// Finds the topmost raycast-target graphic under a screen point: the last-drawn canvas slot
// first, within it the last-drawn graphic first. Inactive nodes, disabled graphics, subtrees of
// canvas groups that do not block raycasts and points outside masks never hit.
class HitTester {
 public:
  // Collects the current tree (layout included) and tests.
  UiHit Raycast(Vec2 screen);
  // Collects at most once per engine frame (the pointer router's way).
  UiHit RaycastThisFrame(Vec2 screen);
  // Tests against the last Collect (cheap when many points are tested in one frame).
  UiHit RaycastCollected(Vec2 screen) const;
  RenderQueue& Queue() { return queue_; }

 private:
  RenderQueue queue_;
};

}  // namespace pf
