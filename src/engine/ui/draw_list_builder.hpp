#pragma once
#include "engine/render/renderer.hpp"
#include "engine/ui/render_queue.hpp"

namespace pf {

// Turns the scene tree into the frame's draw list: slots in sorting order, each canvas's graphics
// in tree order with masks as clip push/pop pairs and canvas-group alpha multiplied in.
class DrawListBuilder {
 public:
  // Lays out and collects the frame's slots.
  void Collect() { queue_.Collect(); }
  // Appends the collected frame to `list`. Frames nobody draws skip this half.
  void Append(DrawList& list) const;
  const RenderQueue& Queue() const { return queue_; }

 private:
  RenderQueue queue_;
};

}  // namespace pf
