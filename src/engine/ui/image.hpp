#pragma once
#include <string>

#include "engine/ui/graphic.hpp"

namespace pf {

// A sprite (or a flat colour when no sprite is set) filling the node's rectangle.
// Sprites are resource paths under data/ ("art/ui/panel_frame.svg"); the override sprite, when
// set, is drawn instead (icons swapped in at run time).
class Image : public Graphic {
 public:
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string path) { sprite_ = std::move(path); }
  const std::string& OverrideSprite() const { return override_sprite_; }
  void SetOverrideSprite(std::string path) { override_sprite_ = std::move(path); }
  const std::string& ActiveSprite() const { return override_sprite_.empty() ? sprite_ : override_sprite_; }

  FillMethod Fill() const { return fill_; }
  void SetFill(FillMethod m) { fill_ = m; }
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float f) { fill_amount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  // Fill grows from the right / bottom / other way round instead.
  bool FillFromEnd() const { return fill_from_end_; }
  void SetFillFromEnd(bool e) { fill_from_end_ = e; }
  const NineSlice& Slice() const { return slice_; }
  void SetSlice(NineSlice s) { slice_ = s; }

  void AppendDraw(DrawList& list, const Affine& to_screen, const RectF& rect, float alpha) const override;

 private:
  std::string sprite_, override_sprite_;
  FillMethod fill_ = FillMethod::None;
  float fill_amount_ = 1;
  bool fill_from_end_ = false;
  NineSlice slice_;
};

}  // namespace pf
