/*
 * Runs one frame per Step call over process-wide services such as Scenes(), Tasks() and Pointer(),
 * with one clock passed to the timed ones. The renderer is optional: without it, updates and
 * layout still run and screenshots count as failed. Screenshot paths from the input and those from
 * TakeScreenshotRequests() are both served only after the draw.
 */
#include "engine/loop/engine.hpp"

#include <vector>

#include "engine/input/pointer_router.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/render/screenshot_requests.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/text.hpp"

namespace pf {

Engine::Engine(Renderer* renderer) : renderer_(renderer) {
  if (renderer_) {
    Text::SetMeasurer(renderer_->Measurer());
    Screen::SetSize({static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())});
  }
}

Engine::~Engine() {
  // Clears the measurer only if it is still this renderer's, so a different one installed since
  // stays in place.
  if (renderer_ && Text::Measurer() == renderer_->Measurer()) Text::SetMeasurer(nullptr);
}

void Engine::Step(double dt, const InputQueue& input) {
  if (dt < 0) dt = 0;
  clock_.BeginFrame(dt);
  SceneTree& tree = Scenes();
  tree.BeginFrame(clock_);
  if (renderer_) Screen::SetSize({static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())});

  // 1. input
  std::vector<std::string> screenshots;
  for (const InputEvent& e : input) {
    switch (e.kind) {
      case InputEvent::Kind::Back:
        if (back_) back_();
        break;
      case InputEvent::Kind::Quit: quit_ = true; break;
      case InputEvent::Kind::Screenshot: screenshots.push_back(e.path); break;
      default: Pointer().Handle(e); break;
    }
  }
  // 2. update
  tree.RunStarts();
  tree.Update(clock_);
  tree.TickAsyncLoads();
  // 3, 4. tasks and tweens
  Tasks().Tick(clock_);
  Tweens().Tick(clock_);
  // 5. late update (components enabled during this frame start first)
  tree.RunStarts();
  tree.LateUpdate(clock_);
  // 6. deferred destruction
  tree.FlushDestroyed();
  // 7. draw
  // Layout runs every frame; the commands only when something reads them.
  builder_.Collect();
  std::vector<ScreenshotRequest> asked = TakeScreenshotRequests();
  // frame_ advances only while raster_on_demand_ is off, since && stops early. With draw_every_ at
  // 3, counts 0, 3 and 6 are due, while 1, 2, 4 and 5 are not.
  const bool due = !raster_on_demand_ && frame_++ % static_cast<unsigned>(draw_every_) == 0;
  const bool draw = renderer_ && (due || !screenshots.empty() || !asked.empty());
  // Frames that draw_every_ skips still rebuild the list, which keeps LastDrawList() current.
  if (draw || !raster_on_demand_) {
    draw_list_.Clear();
    builder_.Append(draw_list_);
  }
  if (draw) renderer_->Draw(draw_list_);
  for (auto& path : screenshots) {
    screenshot_path_ = path;
    screenshot_ok_ = renderer_ && renderer_->SaveScreenshot(path);
  }
  for (auto& r : asked) {
    const bool ok = renderer_ && (r.region ? renderer_->SaveScreenshotRegion(r.path, *r.region)
                                           : renderer_->SaveScreenshot(r.path));
    // The callback runs on failure too, with false, as when there is no renderer.
    if (r.done) r.done(ok);
  }
}

}  // namespace pf
