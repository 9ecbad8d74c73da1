// One frame of a 2,000-node UI: update, a tap (hit tests) and the draw list. Target: < 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/input/pointer_router.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace {

constexpr int kNodes = 2000;

// Counts the node itself plus everything below it, so a leaf gives 1.
int CountNodes(const pf::Node& n) {
  int c = 1;
  for (auto& k : n.Children()) c += CountNodes(*k);
  return c;
}

// Panels of list rows (frame, icon, label, count, button): the shape of a shop or event window.
void BuildUi(pf::Node& root) {
  pf::Canvas* canvas = pf::ui::MakeCanvas(&root, "Canvas", 0);
  pf::Node& c = canvas->GetNode();
  int clicks = 0;
  // The whole tree is recounted before each panel and each row. That is slow but happens only
  // while building. A row is added complete, so the total can end a little above kNodes.
  for (int p = 0; CountNodes(root) < kNodes; ++p) {
    auto* panel = pf::ui::MakeImage(&c, "Panel" + std::to_string(p), "art/ui/panel_frame.svg", {0.5f, 0.5f}, {600, 800});
    auto* list = panel->GetNode().AddComponent<pf::LayoutGroup>(pf::LayoutGroup::Kind::Vertical);
    list->SetSpacing(8);
    for (int r = 0; r < 8 && CountNodes(root) < kNodes; ++r) {
      auto* row = pf::ui::MakeImage(&panel->GetNode(), "Row", "art/ui/row.svg", {0.5f, 0}, {560, 90});
      pf::ui::MakeImage(&row->GetNode(), "Icon", "art/items/coin.svg", {0, 0.5f}, {70, 70});
      pf::ui::MakeText(&row->GetNode(), "TextName", "Coins", 30);
      pf::ui::MakeText(&row->GetNode(), "TextNum", "x120", 30);
      auto* buy = pf::ui::MakeButton(&row->GetNode(), "ButtonBuy", "art/ui/button_green.svg", {140, 70}, {1, 0.5f});
      pf::ui::MakeText(&buy->GetNode(), "TextPrice", "0.99", 28);
      buy->OnClick([&clicks] { ++clicks; });
    }
  }
}

void BM_UiFrame2000Nodes(benchmark::State& state) {
  pf::Log::SetMinimumLevel(pf::LogLevel::Error);
  // The scene tree and pointer are shared by the whole process, so anything left by an earlier
  // benchmark is dropped first.
  pf::Scenes().Reset();
  pf::Pointer().Reset();
  pf::NullRenderer renderer(720, 1280);
  pf::Engine engine(&renderer);
  pf::Scene* scene = pf::Scenes().LoadBuilt("bench", 0, BuildUi, false);
  // One untimed frame takes the first-frame work off the clock.
  engine.Step(1.0 / 60);
  // Reports the real size, since the build may overshoot its target.
  state.counters["nodes"] = CountNodes(scene->Root());
  // Press and release arrive in the same step at the centre of the 720 x 1280 screen, so every
  // timed frame handles a complete tap.
  pf::InputQueue tap{{pf::InputEvent::Kind::PointerDown, {360, 640}},
                     {pf::InputEvent::Kind::PointerUp, {360, 640}}};
  for (auto _ : state) {
    engine.Step(1.0 / 60, tap);
    benchmark::DoNotOptimize(engine.LastDrawList().commands.size());
  }
  state.counters["draw_commands"] = static_cast<double>(engine.LastDrawList().commands.size());
  // Empties the scene while the engine and renderer still exist; both are destroyed on return.
  pf::Scenes().Reset();
}
BENCHMARK(BM_UiFrame2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
