// One frame of the in-level HUD with 40 goal pieces in the air: update (the flights' tweens,
// launches and landings, each landing crediting its goal and popping its entry) and the draw
// list. Target: < 1 ms.
#include <benchmark/benchmark.h>

#include "bench_levels.hpp"
#include "board/core/game_play.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/scene_tree.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/flight_windows.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/item_collect_window.hpp"

namespace {

constexpr int kFlights = 40;

// Cubes mostly, with a few of the other flyers, from cells spread over the board.
void TopUp(pf::ItemCollectWindow& w, int& next) {
  static const pf::CollectKind kinds[] = {pf::CollectKind::element_Red, pf::CollectKind::element_Blue,
                                          pf::CollectKind::bigBear,     pf::CollectKind::smallBear_1,
                                          pf::CollectKind::pencil,      pf::CollectKind::lollipop_Red,
                                          pf::CollectKind::element_Green};
  // Launched at the end of the next frame, as the board's counting queues them.
  for (int i = w.PendingCount(); i < kFlights; ++i) {
    pf::CollectFlightData f;
    f.kind = kinds[size_t(next % 7)];
    f.slot = next % 4;
    f.uiPosition = {60.f + float(next % 9) * 75.f, -300.f - float((next / 9) % 11) * 75.f};
    w.AddCollectFlight(f);
    ++next;
  }
}

void BM_HudFrame40Flights(benchmark::State& state) {
  pf::Log::SetMinimumLevel(pf::LogLevel::Error);
  pf::Scenes().Reset();
  pf::PanelHelper::ResetForTest();
  pf::PanelHelper::RegisterWindow(pf::GameWindow::kType, pf::GameWindow::Fill);
  pf::RegisterFlightWindows();
  pf::NullRenderer renderer(720, 1280);
  pf::Engine engine(&renderer);
  pf::Scenes().LoadBuilt("level", 5, [](pf::Node&) {}, false);
  // A level with four goals that never fill, so every landing pops its entry.
  pf::GameStatus status;
  pf::GamePlay board(status);
  pf::LevelInfo info;
  board.StartLevelFromFile(info, pf::bench::FullCubeBoard(0, 0, [](int x, int y) { return uint8_t(1 + (x + y) % 4); },
                                                          "cube,yellow,9999,\ncube,red,9999,\ncube,blue,9999,\n"
                                                          "cube,green,9999,\n"));
  pf::PanelHelper::Instance().OpenWindow(pf::GameWindow::kType, [](pf::Node*) {});
  pf::PanelHelper::Instance().OpenWindow(pf::ItemCollectWindow::kType, [](pf::Node*) {});
  engine.Step(1.0 / 60);
  pf::GameWindow::Instance()->Bind(board);
  pf::ItemCollectWindow* w = pf::ItemCollectWindow::Instance();
  w->SetBoard({&board, {}});
  int next = 0;
  TopUp(*w, next);
  engine.Step(1.0 / 60);
  for (auto _ : state) {
    TopUp(*w, next);  // the pieces that landed are replaced by new ones
    engine.Step(1.0 / 60);
    benchmark::DoNotOptimize(engine.LastDrawList().commands.size());
  }
  state.counters["flights"] = double(w->FlyersInAir());
  int landed = 0;
  for (const pf::TargetData& t : board.Goals().mTargetList()) landed += t.arrived;
  state.counters["landed"] = double(landed);
  pf::Tweens().KillAll();  // the scene goes without ending its nodes' tweens
  pf::Scenes().Reset();
  pf::PanelHelper::ResetForTest();
}
BENCHMARK(BM_HudFrame40Flights)->Unit(benchmark::kMicrosecond);

}  // namespace
