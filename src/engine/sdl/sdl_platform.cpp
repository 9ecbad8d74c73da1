/*
 * Connects the game to SDL: it opens a desktop window or an in-memory surface, turns SDL events
 * into input events and puts finished frames on the screen at a steady pace. The constructor takes
 * a share in SDL, builds the output and hands the raw handles to an SdlRenderer; Release undoes
 * this in reverse, both for the destructor and for a constructor that fails halfway. With a
 * window, drawing lands in a canvas texture that Present copies to the screen, and window_dirty_
 * carries redraw requests from PollEvents to Present. A headless run has no canvas, and Present
 * returns at once.
 */
#include "engine/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/number_text.hpp"
#include "engine/browser.hpp"

namespace pf {
namespace {
constexpr const char* kTitle = "Popfall";
constexpr int kDesktopMargin = 80;  // room for the title bar and the task bar

InputEvent Event(InputEvent::Kind kind, float x = 0, float y = 0) {
  InputEvent e;
  e.kind = kind;
  e.position = {x, y};
  return e;
}

int gSdlUsers = 0;  // SDL is initialised once per process however many platforms come and go

// True when the renderer draws through GL and the GL driver names a software rasteriser.
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  // The prefix also lets in SDL's OpenGL ES renderers ("opengles", "opengles2"), which answer the
  // same query.
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up through SDL at run time, so this code needs no link to a GL library. Other kinds of
  // renderer were turned away above; a null function or string counts as "not software".
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = get ? get(kGlRenderer) : nullptr;
  if (!text) return false;
  const std::string gl = reinterpret_cast<const char*>(text);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}
}  // namespace

// Both sides are parsed into locals, so a bad second number cannot leave w already changed.
// "800x600" splits at index 3 into 800 and 600; "800x99" parses too but fails the minimum of 100.
bool SdlPlatformOptions::ParseWindowSize(std::string_view text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  int a = 0, b = 0;
  if (!ParseNumber(text.substr(0, x), a) || !ParseNumber(text.substr(x + 1), b)) return false;
  if (a < kMinWindowSide || b < kMinWindowSide) return false;
  w = a;
  h = b;
  return true;
}

SdlPlatform::SdlPlatform(const SdlPlatformOptions& options) : options_(options) {
  // The lambda captures nothing, so the opener does not depend on this object's lifetime.
  SetBrowserOpener([](const char* url) { SDL_OpenURL(url); });
  // SDL_Init reads this when it picks the video driver, so it has to come first. If another
  // platform already holds SDL, the driver in use stays.
  if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (gSdlUsers == 0) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("SDL_Init failed: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
  }
  // Counted only once SDL is up: a throw from SDL_Init leaves before anything is owed. From here
  // on sdl_held_ tells Release to give this share back.
  ++gSdlUsers;
  sdl_held_ = true;
  try {
    if (options_.headless)
      CreateHeadless();
    else
      CreateWindow();
    renderer_ = std::make_unique<SdlRenderer>(sdl_renderer_, canvas_, options_.canvas_w, options_.canvas_h, surface_);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so whatever was created so far is
    // freed here before the exception travels on.
    Release();
    throw;
  }
  // Gives the first Present a starting point to pace against.
  last_present_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() { Release(); }

// Order matters: SdlRenderer goes first because its textures live in the SDL renderer, then
// canvas, renderer, window and surface. The pixel block goes after the surface built on it, since
// SDL does not free memory it was lent. Cleared pointers and sdl_held_ make a second call do
// nothing, and SDL itself shuts down with its last holder.
void SdlPlatform::Release() {
  renderer_.reset();
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  std::free(pixels_);
  pixels_ = nullptr;
  canvas_ = nullptr;
  sdl_renderer_ = nullptr;
  window_ = nullptr;
  surface_ = nullptr;
  if (!sdl_held_) return;
  sdl_held_ = false;
  if (--gSdlUsers == 0) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
}

void SdlPlatform::CreateHeadless() {
  // Zeroed pixels from calloc rather than SDL's cleared ones: the system hands such a block over
  // as untouched pages, so a run that never draws (no screenshot) never maps the 3.5 MiB in.
  const int pitch = options_.canvas_w * 4;
  pixels_ = std::calloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(options_.canvas_h), 1);
  if (pixels_)
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_, options_.canvas_w, options_.canvas_h, 32, pitch,
                                                  SDL_PIXELFORMAT_ARGB8888);
  // Also reached when calloc fails, because surface_ then stays null.
  if (!surface_) throw std::runtime_error(std::string("cannot create the headless surface: ") + SDL_GetError());
  sdl_renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_renderer_) throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
}

void SdlPlatform::CreateWindow() {
  // Without a display SDL falls back to drivers that draw into memory: a window nobody sees,
  // drawn in software at full speed.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev")
    throw std::runtime_error("no display found (SDL video driver \"" + driver +
                             "\"); run it on a desktop, or headless with --headless --script FILE|-");
  int w = options_.window_w, h = options_.window_h;
  // One missing side is enough to replace both. With a usable height of 1080 and a 720x1280
  // canvas, h is 1080 - 80 = 1000 and w is 1000 * 720 / 1280 = 562.
  if (w <= 0 || h <= 0) {
    // Portrait at the canvas's aspect, as tall as the desktop allows (never above the canvas).
    SDL_Rect usable{0, 0, options_.canvas_w, options_.canvas_h + kDesktopMargin};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::clamp(usable.h - kDesktopMargin, SdlPlatformOptions::kMinWindowSide, options_.canvas_h);
    w = h * options_.canvas_w / options_.canvas_h;
  }
  // SDL reads this hint when a texture is created, so it must precede the canvas for the canvas to
  // scale smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                      SDL_RENDERER_TARGETTEXTURE);
  // A GL driver that rasterises on the processor costs several cores for what SDL's own
  // software renderer draws on one: take that one when no graphics card does the work.
  if (sdl_renderer_ && RasterisesInSoftware(sdl_renderer_)) {
    Log::Info("no accelerated renderer (the GL driver rasterises in software): drawing with SDL's software renderer");
    // A window holds one renderer at a time, so this one must go before the fallback is created.
    // The null pointer then leads to the same fallback as a failed creation.
    SDL_DestroyRenderer(sdl_renderer_);
    sdl_renderer_ = nullptr;
  }
  if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
  // Letterboxing and mouse-to-canvas mapping both come from the logical size.
  SDL_RenderSetLogicalSize(sdl_renderer_, options_.canvas_w, options_.canvas_h);
  // The canvas keeps its size whatever the window does; target access is what lets SdlRenderer
  // draw into it.
  canvas_ = SDL_CreateTexture(sdl_renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, options_.canvas_w,
                              options_.canvas_h);
  if (!canvas_) throw std::runtime_error(std::string("cannot create the canvas texture: ") + SDL_GetError());
}

// Button and motion positions arrive in canvas coordinates already, thanks to the logical size.
// Only the left button counts, and moves and releases are passed on only after a press seen here,
// so a PointerUp has a PointerDown before it.
void SdlPlatform::PollEvents(InputQueue& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: out.push_back(Event(InputEvent::Kind::Quit)); break;
      case SDL_WINDOWEVENT: window_dirty_ = true; break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The canvas may have lost its picture, so the next Draw must paint it even if the list is
        // unchanged.
        renderer_->Invalidate();
        window_dirty_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          pointer_down_ = true;
          out.push_back(Event(InputEvent::Kind::PointerDown, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (pointer_down_)
          out.push_back(Event(InputEvent::Kind::PointerMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pointer_down_) {
          pointer_down_ = false;
          out.push_back(Event(InputEvent::Kind::PointerUp, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEWHEEL: {
        // The wheel event carries no position: the pointer's, mapped like the buttons' to the canvas.
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(sdl_renderer_, mx, my, &lx, &ly);
        InputEvent w = Event(InputEvent::Kind::Wheel, lx, ly);
        // A flipped wheel reports its steps negated; turning them back gives one sign per
        // direction. Purely horizontal scrolling has y = 0 and is dropped.
        w.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -static_cast<float>(e.wheel.y) : static_cast<float>(e.wheel.y);
        if (w.wheel != 0) out.push_back(w);
        break;
      }
      case SDL_TEXTINPUT: {
        InputEvent t = Event(InputEvent::Kind::Text);
        t.text = e.text.text;
        out.push_back(t);
        break;
      }
      case SDL_KEYDOWN:
        // These keys produce no SDL_TEXTINPUT, so they are sent as one-character text. They come
        // before the repeat check so that a held backspace keeps sending, while Escape and F12 act
        // once per press.
        if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE || e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
            e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
          InputEvent t = Event(InputEvent::Kind::Text);
          t.text.assign(1, e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE ? '\b' : '\n');
          out.push_back(t);
          break;
        }
        if (e.key.repeat) break;
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
          out.push_back(Event(InputEvent::Kind::Back));
        else if (e.key.keysym.scancode == SDL_SCANCODE_F12)
          SaveScreenshotNow();
        break;
      default: break;
    }
  }
}

void SdlPlatform::SaveScreenshotNow() {
  std::time_t now = std::time(nullptr);
  char name[64];
  std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now));
  // A failure to create the folder does not throw; it surfaces as a failed save, which
  // SaveScreenshot logs.
  std::error_code ec;
  std::filesystem::create_directories(SaveDir(), ec);
  std::string path = (std::filesystem::path(SaveDir()) / name).string();
  if (renderer_->SaveScreenshot(path)) Log::Info("screenshot saved to " + path);
}

void SdlPlatform::Present() {
  if (options_.headless) return;
  if (renderer_->LastFrameChanged() || window_dirty_) {
    window_dirty_ = false;
    SDL_SetRenderTarget(sdl_renderer_, nullptr);
    SDL_RenderSetClipRect(sdl_renderer_, nullptr);
    // The clear paints the black bars left around the canvas when the window has another aspect.
    SDL_SetRenderDrawColor(sdl_renderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_renderer_);
    SDL_RenderCopy(sdl_renderer_, canvas_, nullptr, nullptr);
    SDL_RenderPresent(sdl_renderer_);
    renderer_->MarkPresented();
  }
  // Vsync may run faster than 60 Hz (or be off): cap it here.
  const std::uint64_t freq = SDL_GetPerformanceFrequency();
  // With a counter of 1,000,000 ticks a second the budget is 16,666. If 10,000 have passed, the
  // wait is 6,666 * 1000 / 1,000,000 = 6 ms, rounded down so the delay does not aim past the
  // frame's end.
  const std::uint64_t budget = static_cast<std::uint64_t>(kFrameSeconds * static_cast<double>(freq));
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (now - last_present_ < budget) {
    std::uint64_t wait_ms = (budget - (now - last_present_)) * 1000 / freq;
    if (wait_ms > 0) SDL_Delay(static_cast<Uint32>(wait_ms));
    now = SDL_GetPerformanceCounter();
  }
  // Taken after the wait, so a late frame starts a new budget and later frames are not shortened
  // to catch up.
  last_present_ = now;
}

}  // namespace pf
