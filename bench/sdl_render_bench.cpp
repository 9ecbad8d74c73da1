// Software rendering cost of a game frame, and text layout with a warm glyph cache.
#include <benchmark/benchmark.h>

#include <string>

#include "frame_copy.hpp"

#include "engine/sdl/sdl_platform.hpp"

namespace pf {
namespace {

// Cells are 76 apart but sprites are 72 wide, which leaves a gap of 4.
constexpr int kColumns = 9, kRows = 11;
constexpr float kCell = 76;

// Built on the first call and shared by the benchmarks here, so art and glyphs cached by one
// repetition are still there for the next.
SdlPlatform& Headless() {
  static SdlPlatform platform([] {
    SdlPlatformOptions o;
    o.headless = true;
    return o;
  }());
  return platform;
}

DrawCommand SpriteAt(RectF r, std::string path) {
  DrawCommand c;
  c.local = r;
  c.sprite.sprite = std::move(path);
  return c;
}

// A 9x11 board of cubes (99 sprites) and a HUD of 40 sprites and 20 texts.
DrawList BoardFrame() {
  DrawList list;
  const char* colours[] = {"yellow", "red", "blue", "green", "purple", "orange"};
  // The colour index moves by 1 between columns and by 3 between rows, modulo 6, so no two
  // touching cubes match. Column 2, row 1 gives 17 % 6 = 5, orange, at (170, 376).
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      list.commands.push_back(SpriteAt({18 + x * kCell, 300 + y * kCell, kCell - 4, kCell - 4},
                                       std::string("art/cubes/") + colours[(x * 7 + y * 3) % 6] + ".svg"));
  const char* hud[] = {"art/ui/coin.svg", "art/ui/heart.svg", "art/ui/star.svg", "art/ui/button_close.svg",
                       "art/items/prop_hammer.svg", "art/items/prop_rocket_cross.svg",
                       "art/items/prop_ferris_wheel.svg", "art/ui/progress_fill.svg"};
  // Four rows of ten: i = 23 lands at (220, 152).
  for (int i = 0; i < 40; ++i) {
    DrawCommand c = SpriteAt({10.f + (i % 10) * 70, 20.f + (i / 10) * 66, 60, 60}, hud[i % 8]);
    // The first sprite becomes the sliced panel behind the rest. It is 280 high and the last icon
    // row ends at 278, so the icons fit inside it.
    if (i == 0) {
      c.local = {0, 0, 720, 280};
      c.sprite.sprite = "art/ui/panel_frame.svg";
      c.sprite.slice = {56, 56, 56, 56};
    }
    list.commands.push_back(c);
  }
  // Four rows of five below the board, which ends at 1132. The two strings alternate, and every
  // fourth text is outlined: five of the twenty, all showing the number.
  for (int i = 0; i < 20; ++i) {
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.local = {10.f + (i % 5) * 140, 1150.f + (i / 5) * 30, 130, 30};
    t.text.text = i % 2 ? "Moves 25" : "1234567";
    t.text.language = "en";
    t.text.size = 24;
    t.text.outline = i % 4 == 0;
    list.commands.push_back(t);
  }
  return list;
}

void BM_SoftwareBoardFrame(benchmark::State& state) {
  SdlRenderer& r = Headless().Renderer();
  DrawList frame = BoardFrame();
  r.Draw(frame);  // rasterise the art and glyphs once, as the first frame of a level does
  // The helper drives the benchmark loop, so there is none here; the lambda is one frame.
  bench::FramesAgainstCopy(state, [&] { r.Draw(frame); });
}
BENCHMARK(BM_SoftwareBoardFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor the software frames are measured against (x_frame_copy).
void BM_FloorFrameCopy(benchmark::State& state) {
  bench::FrameCopy f;
  for (auto _ : state) {
    f.Copy();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorFrameCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The text, size and width stay the same and the block is reused, so the loop times layout and not
// the first rasterising of glyphs.
void BM_ParagraphLayoutWarm(benchmark::State& state) {
  SdlRenderer& r = Headless().Renderer();
  TextDraw t;
  t.language = "en";
  t.size = 30;
  // 200 characters of ordinary prose.
  t.text =
      "Clear the board by tapping groups of two or more cubes of one colour. Big groups leave rockets, "
      "bombs and colour balls; combine them for huge blasts and finish every goal before the moves run out!";
  // Pins the length at 200 whatever the wording: longer text is cut, shorter text is filled up
  // with zero characters.
  t.text.resize(200);
  TextBlock block;
  // This untimed pass fills the glyph cache.
  r.Layout().Layout(t, 30, 600, block);
  for (auto _ : state) {
    r.Layout().Layout(t, 30, 600, block);
    benchmark::DoNotOptimize(block.height);
  }
}
BENCHMARK(BM_ParagraphLayoutWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pf
