#pragma once
#include "engine/render/renderer.hpp"
#include "engine/ui/render_queue.hpp"

namespace pf {

// Turns the scene tree into the frame's draw list: slots in sorting order, each canvas's graphics
// in tree order with masks as clip push/pop pairs and canvas-group alpha multiplied in.
class DrawListBuilder {
 public:
  // Lays out, collects and appends the whole frame to `list` (cleared first).
  void Build(DrawList& list);
  const RenderQueue& Queue() const { return queue_; }

 private:
  RenderQueue queue_;
};

}  // namespace pf
