#pragma once
#include "engine/render/renderer.hpp"
#include "engine/scene/sortable.hpp"

namespace pf {

// A renderer with its own sorting slot (sprite renderer, particle emitter, skeleton). Outside a
// canvas it is drawn by the first camera (lowest depth) that sees its node's layer; under a
// canvas it draws in screen space with the canvas's camera.
class Renderable : public Sortable {
 public:
  // `to_screen` maps the node's space to screen pixels; `alpha` is the canvas-group product.
  virtual void AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const = 0;
};

}  // namespace pf
