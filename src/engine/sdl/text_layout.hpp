#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/sdl/glyph_cache.hpp"

namespace pf {

// Lines of positioned glyphs for one text at one pixel size, in canvas pixels from the top-left
// of the text block.
struct TextBlock {
  struct Glyph {
    char32_t cp = 0;
    float x = 0;
    int color = -1;  // index into colors; -1 = the draw's own colour
  };
  struct Line {
    std::size_t first = 0, count = 0;
    float width = 0;
  };
  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  std::vector<Color> colors;
  GlyphStyle style;
  float line_height = 0;
  float width = 0, height = 0;
};

// Breaks text into lines: at spaces for alphabetic scripts, between any two CJK characters
// (except before closing and after opening punctuation), and inside a word only when the
// word alone is wider than the line.
class TextLayout {
 public:
  explicit TextLayout(GlyphCache& glyphs) : glyphs_(glyphs) {}

  // max_width <= 0 or text.wrap == false: lines end only at '\n'.
  void Layout(const TextDraw& text, int pixel_size, float max_width, TextBlock& out);
  // The largest size from text.size down to text.min_size whose layout fits the box
  // (the draw's own size when best_fit is off).
  void LayoutFitting(const TextDraw& text, float scale, float box_w, float box_h, TextBlock& out);

  static float LineHeightFor(int pixel_size);
  static bool IsCjk(char32_t cp);

 private:
  struct Item {
    char32_t cp;
    int color;
  };
  void Parse(std::string_view text, std::vector<Color>& colors);

  GlyphCache& glyphs_;
  std::vector<Item> items_;  // reused between calls to keep layout allocation-free when warm
  std::vector<float> advances_;
  std::vector<int> color_stack_;
};

}  // namespace pf
