#pragma once
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

// Something a canvas draws: an Image or a Text. Graphics draw in tree order inside their canvas
// (a child over its parent, a later sibling over an earlier one) and take pointer hits when
// raycast_target is on.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool on) { raycast_target_ = on; }

  // Appends this graphic's commands. `to_screen` maps the node's space to screen pixels,
  // `rect` is the node's rectangle in its own space, `alpha` the product of the canvas groups above.
  virtual void AppendDraw(DrawList& list, const Affine& to_screen, const RectF& rect, float alpha) const = 0;

 protected:
  RectF DrawRect() const;

 private:
  Color color_;
  bool raycast_target_ = true;
};

}  // namespace pf
