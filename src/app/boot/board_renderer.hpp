#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/renderable.hpp"

namespace pf {

class BoardElementViews;

// Draws the board's views with the world camera that sees this node: the views' frame follows
// the camera, so board units land where the camera puts them.
class BoardRenderer final : public Component, public Renderable {
 public:
  explicit BoardRenderer(BoardElementViews& views) : views_(views) {}
  void AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const override;

 private:
  BoardElementViews& views_;
};

}  // namespace pf
