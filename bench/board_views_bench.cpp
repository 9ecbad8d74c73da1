// A frame of a full 9 x 11 board with every element animating: the views' update and the
// draw-list build, then the same frame rasterised by the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frame_copy.hpp"

#include "board_views/cell_element.hpp"
#include "board_views/element_templates.hpp"
#include "board_views/element_view.hpp"
#include "engine/sdl/sdl_platform.hpp"

namespace pf {
namespace {

constexpr int kColumns = 9, kRows = 11;

// The views hold the address of `elements` and of `services`, which points to `status`, so a board
// must stay where it was built and `elements` must not be replaced while the views live.
struct AnimatedBoard {
  std::vector<ElementData> elements;
  std::vector<std::unique_ptr<ElementView>> views;
  std::vector<CellElement> cells;
  std::vector<CellData> cellData;
  GameStatus status;
  ElementViewServices services;
  BoardFrame frame;
  int frameNo = 0;

  AnimatedBoard() {
    services.status = &status;
    // With 100 pixels per unit and the 0.76 units per cell used in Frame, a cell is 76 pixels wide
    // and nine columns take 684.
    frame.originX = 20;
    frame.originY = 1150;
    frame.pixelsPerUnit = 100;
    // Cubes of every colour and a spread of obstacles, boosters and devices.
    const EItemType mix[] = {EItemType::cube,   EItemType::cube,    EItemType::cube,       EItemType::rocket,
                             EItemType::bomb,   EItemType::jelly,   EItemType::balloon,    EItemType::tortoise,
                             EItemType::box,    EItemType::windmill, EItemType::magicPotion, EItemType::cube};
    elements.resize(kColumns * kRows);
    cellData.resize(kColumns * kRows);
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < kRows; ++y) {
        // Cells are numbered column by column: (2,3) is 2 * 11 + 3 = 25. The cellAt lookup below
        // must use the same formula.
        const int i = x * kRows + y;
        ElementData& e = elements[size_t(i)];
        e.alive = true;
        e.index = i;
        // Spreads the kinds without randomness, so every run draws the same board: (2,3) gives 19
        // % 12 = 7, a tortoise.
        e.kind = mix[size_t((x * 5 + y * 3) % 12)];
        e.colour = EColorType(1 + (x + y) % 6);
        e.gridX = x;
        e.gridY = y;
        e.layers = 1 + (x + y) % 3;
        e.groupSize = (x * y) % 10;
        CellData& c = cellData[size_t(i)];
        c.exists = true;
        c.gridX = x;
        c.gridY = y;
        c.grass = (x + y) % 7 == 0;
        // Cages are sparse: only cells whose product leaves 3 get one, such as (1,3) or (2,7).
        c.cageLevel = (x * y) % 11 == 3 ? 1 : 0;
      }
    CellNeighbourhood around;
    // Positions off the board give null, so an edge cell finds no neighbour there. The lookup can
    // reach any cell, which is why cellData is filled completely before the first SetData.
    around.cellAt = [this](GridPos p) -> const CellData* {
      if (p.x < 0 || p.y < 0 || p.x >= kColumns || p.y >= kRows) return nullptr;
      return &cellData[size_t(p.x * kRows + p.y)];
    };
    around.isColumnTop = [](int, int y) { return y == kRows - 1; };
    for (const CellData& c : cellData) {
      cells.emplace_back();
      cells.back().SetData(c, around);
    }
    for (size_t i = 0; i < elements.size(); ++i) {
      auto v = std::make_unique<ElementView>();
      v->SetServices(&services);
      v->SetData(&elements, int(i));
      // The template is built on a view that already has its services and element; placing and
      // animating follow once it has content.
      ElementTemplates::Build(*v);
      v->PlaceAtCell();
      v->PlayWobble();
      views.push_back(std::move(v));
    }
  }

  void Frame(DrawList& list) {
    ++frameNo;
    // Keep a third of the board falling and popping in, the rest wobbling and refreshed.
    for (size_t i = 0; i < views.size(); ++i) {
      ElementView& v = *views[i];
      // Each view restarts its fall every 90 frames, offset by its index, so the work is spread
      // out: view 5 restarts in frames 85, 175 and so on.
      if ((i + size_t(frameNo)) % 90 == 0) {
        const ElementData& e = elements[i];
        // Lifts the object three cells to match the first point of the fall path, which then comes
        // down one cell at a time to the element's own.
        v.mObject.y = (e.gridY + 3) * 0.76f;
        v.SetFallPath({{e.gridX, e.gridY + 3}, {e.gridX, e.gridY + 2}, {e.gridX, e.gridY + 1}, {e.gridX, e.gridY}}, {});
        v.SetFalling();
        v.PlayPopIn();
      }
      v.Update(1.f / 60);
    }
    for (CellElement& c : cells) c.Update(1.f / 60);
    list.Clear();
    // The order of the list layers the picture: cell backs, then elements, then covers such as
    // cages over them.
    for (const CellElement& c : cells) c.AppendBack(list, frame);
    for (const auto& v : views) v->AppendDraw(list, frame);
    for (const CellElement& c : cells) c.AppendCovers(list, frame);
  }
};

void BM_BoardViewsFrame(benchmark::State& state) {
  AnimatedBoard board;
  DrawList list;
  for (auto _ : state) {
    board.Frame(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_BoardViewsFrame)->Unit(benchmark::kMicrosecond);

void BM_BoardViewsSoftwareFrame(benchmark::State& state) {
  // Static, so SDL is set up once and shared by the five repetitions.
  static SdlPlatform platform([] {
    SdlPlatformOptions o;
    o.headless = true;
    return o;
  }());
  AnimatedBoard board;
  DrawList list;
  board.Frame(list);
  platform.Renderer().Draw(list);  // warm the texture cache
  bench::FramesAgainstCopy(state, [&] {
    board.Frame(list);
    platform.Renderer().Draw(list);
  });
}
BENCHMARK(BM_BoardViewsSoftwareFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pf
