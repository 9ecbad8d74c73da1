#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

Vec2 NullRenderer::Measure(const TextDraw& text, float max_width) {
  // Every code point is 0.5 em wide: enough for layout tests, no font needed.
  std::size_t glyphs = 0;
  for (unsigned char ch : text.text)
    if ((ch & 0xC0) != 0x80) ++glyphs;
  float advance = text.size * 0.5f;
  float width = glyphs * advance;
  if (max_width > 0 && width > max_width && text.wrap) {
    float lines = std::ceil(width / max_width);
    return {max_width, lines * text.size * 1.2f};
  }
  return {width, text.size * 1.2f};
}

}  // namespace pf
