/*
 * Turns a label's settings into measurements and draw commands. Measuring and drawing both start
 * from the same stored draw_ and take the colour from the Graphic base at the time of the call, so
 * a later colour change needs no update here.
 */
#include "engine/ui/text.hpp"

#include "engine/scene/node.hpp"

namespace pf {
namespace {
TextMeasurer* gMeasurer = nullptr;
NullRenderer& Fallback() {
  static NullRenderer r;
  return r;
}
}  // namespace

void Text::SetMeasurer(TextMeasurer* m) { gMeasurer = m; }
// Falls back to one shared NullRenderer, so measuring works before a measurer is installed.
TextMeasurer* Text::Measurer() { return gMeasurer ? gMeasurer : &Fallback(); }

Text::Text() {
  draw_.language = "en";
  SetRaycastTarget(false);
}

TextDraw Text::Styled() const {
  TextDraw d = draw_;
  d.color = GetColor();
  return d;
}

float Text::PreferredWidth() const { return Measurer()->Measure(Styled(), 0).x; }

float Text::PreferredHeight() const { return Measurer()->Measure(Styled(), DrawRect().w).y; }

TextMeasurer::Fit Text::FitIn(float scale, float box_w, float box_h) const {
  return Measurer()->MeasureInBox(Styled(), scale, box_w, box_h);
}

void Text::AppendDraw(DrawList& list, const Affine& to_screen, const RectF& rect, float alpha) const {
  // An empty label adds no command at all.
  if (draw_.text.empty()) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.local = rect;
  cmd.transform = to_screen;
  cmd.alpha = alpha;
  cmd.text = draw_;
  cmd.text.color = GetColor();
  list.commands.push_back(std::move(cmd));
}

}  // namespace pf
