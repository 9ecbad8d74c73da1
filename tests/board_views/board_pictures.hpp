#pragma once
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

#include "board_views/board_element_views.hpp"
#include "engine/sdl/sdl_platform.hpp"

namespace pf::test {

// One software renderer for every picture of the board tests.
inline SdlPlatform& Headless() {
  static SdlPlatform platform([] {
    SdlPlatformOptions o;
    o.headless = true;
    return o;
  }());
  return platform;
}

// The board's frame as 0xAARRGGBB pixels of the 720 x 1280 canvas.
struct BoardPicture {
  std::vector<std::uint32_t> pixels;
  static constexpr int kWidth = 720;

  int Channel(int x, int y, int shift) const {
    return int((pixels.at(size_t(y) * kWidth + size_t(x)) >> shift) & 0xff);
  }
  // Pixels of a cell's inner square (a tenth in from each side) that differ clearly from the
  // same pixels of `other`, as a share of that square.
  float ChangedShare(const BoardPicture& other, const BoardFrame& frame, GridPos cell) const {
    return ChangedShare(other, frame, cell, cell);
  }
  // The same against another cell of `other` (two kinds side by side on one picture).
  float ChangedShare(const BoardPicture& other, const BoardFrame& frame, GridPos cell, GridPos otherCell) const {
    const float inset = BoardFrame::kCell * 0.1f;
    auto corner = [&](GridPos p) {
      const Vec2 c = frame.ToCanvas(p.x * BoardFrame::kCell + inset, (p.y + 1) * BoardFrame::kCell - inset);
      return std::pair{int(c.x), int(c.y)};
    };
    const auto [x0, y0] = corner(cell);
    const auto [ox, oy] = corner(otherCell);
    const int side = int((BoardFrame::kCell - 2 * inset) * frame.pixelsPerUnit);
    int changed = 0, all = 0;
    for (int dy = 0; dy < side; ++dy)
      for (int dx = 0; dx < side; ++dx) {
        ++all;
        int most = 0;
        for (int shift : {0, 8, 16})
          most = std::max(most, std::abs(Channel(x0 + dx, y0 + dy, shift) - other.Channel(ox + dx, oy + dy, shift)));
        if (most > 40) ++changed;
      }
    return all ? float(changed) / float(all) : 0.f;
  }
};

inline void Draw(const BoardElementViews& views) {
  DrawList list;
  views.BuildDrawList(list);
  Headless().Renderer().Draw(list);
}

inline BoardPicture Picture(const BoardElementViews& views) {
  Draw(views);
  return {Headless().Renderer().ReadPixels()};
}

// Keeps a frame under artefacts/ beside the test binary; true when it was written.
inline bool KeepScreenshot(const BoardElementViews& views, const std::string& name) {
  Draw(views);
  std::filesystem::create_directories("artefacts");
  return Headless().Renderer().SaveScreenshot("artefacts/" + name + ".png");
}

}  // namespace pf::test
