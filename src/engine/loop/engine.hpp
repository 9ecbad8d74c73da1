#pragma once
#include <functional>
#include <string>

#include "engine/clock.hpp"
#include "engine/input_event.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/draw_list_builder.hpp"

namespace pf {

// The frame loop. Every frame runs, in this order:
//   1. input        pointer events to the UI, back key to the back handler, quit noted
//   2. update       first-starts queued since the last frame, then Update on every live
//                   component (tree order), then async scene loads advance
//   3. tasks        Tasks().Tick
//   4. tweens       Tweens().Tick
//   5. late update  LateUpdate on every live component (scroll views settle here)
//   6. destruction  nodes and components destroyed this frame (or due now) go
//   7. draw         layout, draw list in sorting order, Renderer::Draw; screenshots after it
// Tasks and tweens run after Update so a value set in Update is animated the same frame, and
// destruction runs before drawing so nothing destroyed this frame is drawn.
class Engine {
 public:
  explicit Engine(Renderer* renderer);
  ~Engine();

  // One frame of `dt` seconds (real time) with this frame's input. The headless driver and tests
  // call it with fixed 1/60 s steps.
  void Step(double dt, const InputQueue& input = {});

  FrameClock& Clock() { return clock_; }
  Renderer* GetRenderer() const { return renderer_; }
  // This frame's draw list; in runs that rasterise only for screenshots, the last rasterised one.
  const DrawList& LastDrawList() const { return draw_list_; }

  // The back key calls this (the window manager installs its handler). Unset: ignored.
  void SetBackHandler(std::function<void()> handler) { back_ = std::move(handler); }
  bool QuitRequested() const { return quit_; }
  // Headless runs rasterise only the frames a screenshot asks for. Layout still runs every frame
  // and the draw list is built from it on those frames, so a screenshot shows what a window would.
  void SetRasterOnlyForScreenshots(bool on) { raster_on_demand_ = on; }
  // Rasterises only every `n`th frame (1: every frame); the game still updates every frame, so
  // slow motion keeps its pace at a lower picture rate. Screenshots are drawn whenever asked.
  void SetDrawEvery(int n) { draw_every_ = n < 1 ? 1 : n; }
  int DrawEvery() const { return draw_every_; }
  // The last screenshot request's path and whether the renderer wrote it.
  const std::string& LastScreenshotPath() const { return screenshot_path_; }
  bool LastScreenshotWritten() const { return screenshot_ok_; }

 private:
  Renderer* renderer_;
  FrameClock clock_;
  DrawListBuilder builder_;
  DrawList draw_list_;
  std::function<void()> back_;
  bool quit_ = false;
  std::string screenshot_path_;
  bool screenshot_ok_ = false;
  bool raster_on_demand_ = false;
  int draw_every_ = 1;
  unsigned frame_ = 0;
};

}  // namespace pf
