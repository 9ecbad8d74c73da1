#pragma once
#include <string>

#include "engine/ui/graphic.hpp"

namespace pf {

// A label laid out in the node's rectangle. Preferred sizes come from the TextMeasurer the
// Engine installs (the renderer's), so layout agrees with what is drawn. Text may carry
// <color=#rrggbb> tags. `language` picks the font ("en", "zh-Hans", ...).
// Text does not take pointer hits unless raycast_target is switched on.
class Text : public Graphic {
 public:
  Text();
  const std::string& GetText() const { return draw_.text; }
  void SetText(std::string t) { draw_.text = std::move(t); }
  float FontSize() const { return draw_.size; }
  void SetFontSize(float s) { draw_.size = s; }
  TextAlign Align() const { return draw_.align; }
  void SetAlign(TextAlign a) { draw_.align = a; }
  bool Wrap() const { return draw_.wrap; }
  void SetWrap(bool w) { draw_.wrap = w; }
  // Shrinks the font (down to min_size) until the text fits the rectangle.
  bool BestFit() const { return draw_.best_fit; }
  void SetBestFit(bool on, float min_size = 10) { draw_.best_fit = on; draw_.min_size = min_size; }
  bool Bold() const { return draw_.bold; }
  void SetBold(bool b) { draw_.bold = b; }
  bool Outline() const { return draw_.outline; }
  Color OutlineColor() const { return draw_.outline_color; }
  void SetOutline(bool on, Color c = {0, 0, 0, 1}, float width = 2) {
    draw_.outline = on;
    draw_.outline_color = c;
    draw_.outline_width = width;
  }
  void SetOutlineColor(Color c) { draw_.outline_color = c; }
  void SetShadow(bool on, Color c = {0, 0, 0, 0.5f}) { draw_.shadow = on; draw_.shadow_color = c; }
  const std::string& Language() const { return draw_.language; }
  void SetLanguage(std::string code) { draw_.language = std::move(code); }

  // Width of the text on one line, and height when wrapped to the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The block drawn in a canvas box of box_w x box_h at `scale` (best fit applied).
  TextMeasurer::Fit FitIn(float scale, float box_w, float box_h) const;

  void AppendDraw(DrawList& list, const Affine& to_screen, const RectF& rect, float alpha) const override;

  // The measurer every Text uses (null: a rough 0.5 em per glyph).
  static void SetMeasurer(TextMeasurer* m);
  static TextMeasurer* Measurer();

 private:
  TextDraw Styled() const;
  TextDraw draw_;
};

}  // namespace pf
