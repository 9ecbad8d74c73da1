#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input_event.hpp"
#include "engine/sdl/sdl_renderer.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pf {

struct SdlPlatformOptions {
  bool headless = false;
  int window_w = 0, window_h = 0;  // start size of the window; 0 = fit the desktop
  int canvas_w = 720, canvas_h = 1280;

  static constexpr int kMinWindowSide = 100;
  // "WIDTHxHEIGHT" in digits, both at least kMinWindowSide; false (w, h untouched) otherwise.
  static bool ParseWindowSize(std::string_view text, int& w, int& h);
};

// Owns SDL, the window (or the headless surface) and the renderer; turns SDL events into
// InputEvents in canvas coordinates and paces window frames to 60 per second.
class SdlPlatform {
 public:
  // Throws std::runtime_error when SDL, the window or the fonts cannot be had, and for a window
  // when no display was found (SDL would fall back to drawing nowhere).
  explicit SdlPlatform(const SdlPlatformOptions& options);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  SdlRenderer& Renderer() { return *renderer_; }
  bool Headless() const { return options_.headless; }

  // Appends the events since the last call. F12 saves a screenshot into the save folder at once.
  void PollEvents(InputQueue& out);
  // Window: scales the drawn canvas onto the screen (only when it changed or the window asks to
  // be drawn again), then waits out the rest of the frame. Headless: nothing to show.
  void Present();

  static constexpr double kFrameSeconds = 1.0 / 60.0;

 private:
  void CreateWindow();
  void CreateHeadless();
  void SaveScreenshotNow();
  void Release();

  SdlPlatformOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  void* pixels_ = nullptr;  // the headless surface's, ours to free
  SDL_Renderer* sdl_renderer_ = nullptr;
  SDL_Texture* canvas_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool pointer_down_ = false;
  bool window_dirty_ = true;  // shown, uncovered or resized since the last present
  bool sdl_held_ = false;
  std::uint64_t last_present_ = 0;
};

}  // namespace pf
