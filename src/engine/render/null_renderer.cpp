/*
 * Picks the pixel size for a text by searching with a measuring callback, and supplies a
 * measurement that needs no font. MeasureInBox wraps the virtual Measure in that callback, so each
 * measurer's own layout decides what fits.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

int FittingPixelSize(const TextDraw& text, float scale, float box_w, float box_h,
                     const std::function<Vec2(int)>& measure) {
  const int full = std::max(1, static_cast<int>(std::lround(text.size * scale)));
  if (!text.best_fit) return full;
  auto fits = [&](int px) {
    const Vec2 s = measure(px);
    return s.x <= box_w + 0.5f && s.y <= box_h + 0.5f;
  };
  if (fits(full)) return full;
  int lo = std::max(1, static_cast<int>(std::lround(text.min_size * scale)));
  int hi = full - 1;
  // The floor is returned even when it does not fit either. With a floor of 10 and a full size of
  // 32, the first size tried is 20, then 26 if 20 fits.
  int best = lo;
  // Fit is monotone enough in size for a binary search; the smallest size is the floor.
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

TextMeasurer::Fit TextMeasurer::MeasureInBox(const TextDraw& text, float scale, float box_w, float box_h) {
  TextDraw sized = text;
  const float wrap_width = text.wrap ? box_w : 0.f;
  auto at = [&](int px) {
    sized.size = static_cast<float>(px);
    return Measure(sized, wrap_width);
  };
  const int px = FittingPixelSize(text, scale, box_w, box_h, at);
  // Measured once more, because the last size the search tried need not be the one it chose.
  return {at(px), px};
}

Vec2 NullRenderer::Measure(const TextDraw& text, float max_width) {
  // Every code point is 0.5 em wide: enough for layout tests, no font needed.
  std::size_t glyphs = 0;
  // UTF-8 continuation bytes carry the top bits 10 and are skipped.
  for (unsigned char ch : text.text)
    if ((ch & 0xC0) != 0x80) ++glyphs;
  float advance = text.size * 0.5f;
  float width = glyphs * advance;
  if (max_width > 0 && width > max_width && text.wrap) {
    // At size 20, 30 code points are 300 wide; a max_width of 100 gives 3 lines, 72 high.
    float lines = std::ceil(width / max_width);
    return {max_width, lines * text.size * 1.2f};
  }
  return {width, text.size * 1.2f};
}

}  // namespace pf
