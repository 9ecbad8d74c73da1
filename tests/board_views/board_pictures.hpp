#pragma once
#include <cstdint>
#include <cstdlib>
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
    const float inset = BoardFrame::kCell * 0.1f;
    const Vec2 a = frame.ToCanvas(cell.x * BoardFrame::kCell + inset, (cell.y + 1) * BoardFrame::kCell - inset);
    const Vec2 b = frame.ToCanvas((cell.x + 1) * BoardFrame::kCell - inset, cell.y * BoardFrame::kCell + inset);
    int changed = 0, all = 0;
    for (int y = int(a.y); y < int(b.y); ++y)
      for (int x = int(a.x); x < int(b.x); ++x) {
        ++all;
        int most = 0;
        for (int shift : {0, 8, 16}) most = std::max(most, std::abs(Channel(x, y, shift) - other.Channel(x, y, shift)));
        if (most > 40) ++changed;
      }
    return all ? float(changed) / float(all) : 0.f;
  }
};

inline BoardPicture Picture(const BoardElementViews& views) {
  DrawList list;
  views.BuildDrawList(list);
  Headless().Renderer().Draw(list);
  return {Headless().Renderer().ReadPixels()};
}

// Keeps a frame under artefacts/ beside the test binary; true when it was written.
inline bool KeepScreenshot(const BoardElementViews& views, const std::string& name) {
  DrawList list;
  views.BuildDrawList(list);
  Headless().Renderer().Draw(list);
  std::filesystem::create_directories("artefacts");
  return Headless().Renderer().SaveScreenshot("artefacts/" + name + ".png");
}

}  // namespace pf::test
