#pragma once
#include "engine/ui/graphic.hpp"

namespace pf {

// Blurs the whole screen drawn before it (whatever lies under this node's canvas), as a
// backdrop for a presentation drawn over it. Nothing is drawn while the blur is off.
class ScreenBlur : public Graphic {
 public:
  ScreenBlur() { SetRaycastTarget(false); }
  const BlurDraw& Blur() const { return blur_; }
  void SetBlur(BlurDraw b) { blur_ = b; }
  bool Visible() const { return blur_.radius > 0 && blur_.passes > 0 && blur_.mix > 0; }

  void AppendDraw(DrawList& list, const Affine& to_screen, const RectF& rect, float alpha) const override;

 private:
  BlurDraw blur_;
};

}  // namespace pf
