#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/sdl/font_set.hpp"
#include "engine/sdl/glyph_cache.hpp"
#include "engine/sdl/text_layout.hpp"
#include "engine/sdl/texture_cache.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;

namespace pf {

// Draws a DrawList with an SDL_Renderer onto a logical canvas. The window and the headless run
// share this code: a window draws into `canvas` (a target texture the platform scales onto the
// screen), headless draws straight onto a software surface, so screenshots match.
class SdlRenderer final : public Renderer, public TextMeasurer {
 public:
  // `canvas` may be null: then the renderer's own output is the canvas. `surface`, when given, is
  // the software renderer's target: quads are then blended straight into its pixels.
  SdlRenderer(SDL_Renderer* renderer, SDL_Texture* canvas, int width, int height, SDL_Surface* surface = nullptr);
  ~SdlRenderer() override;

  // With a canvas texture a frame equal to the last one is not drawn again: the texture still
  // holds it (an idle screen then costs no rasterising).
  void Draw(const DrawList& list) override;
  // The last Draw changed the canvas.
  bool LastFrameChanged() const { return last_changed_; }
  // The window shows the canvas now: until the next drawn change there is nothing new to show.
  void MarkPresented() { last_changed_ = false; }
  // The canvas lost its pixels (render targets reset): the next frame is drawn whatever it holds.
  void Invalidate() { stale_ = true; }
  bool SaveScreenshot(const std::string& path) override;
  bool SaveScreenshotRegion(const std::string& path, const RectF& region) override;
  TextMeasurer* Measurer() override { return this; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Vec2 Measure(const TextDraw& text, float max_width) override;
  // The last drawn frame as 0xAARRGGBB, row by row; empty when it cannot be read.
  std::vector<std::uint32_t> ReadPixels();

  TextureCache& Textures() { return textures_; }
  FontSet& Fonts() { return fonts_; }
  TextLayout& Layout() { return layout_; }

 private:
  struct Uv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };
  void DrawSprite(const DrawCommand& cmd);
  void DrawText(const DrawCommand& cmd);
  // Blurs what the frame holds so far and mixes the blur over it.
  void DrawBlur(const BlurDraw& blur);
  void PushClip(const RectF& rect);
  void PopClip();
  void ApplyClip();
  // One textured (or flat, when tex is null) quad: `local` in the command's local pixels.
  void DrawQuad(const TextureCache::Entry* tex, const RectF& local, const Uv& uv, const Affine& t,
                const Color& color);
  // The same into the software surface's pixels; false when this quad cannot go that way.
  bool BlendIntoSurface(const TextureCache::Entry* tex, const RectF& local, const Uv& uv, const Affine& t,
                        const Color& color);
  void DrawRadial(SDL_Texture* texture, const RectF& local, const Affine& t, const Color& color,
                  float amount, bool counter_clockwise);
  void DrawNineSlice(const DrawCommand& cmd, const Color& color, float canvas_w, float canvas_h);

  SDL_Renderer* renderer_;
  SDL_Texture* canvas_;
  int width_, height_;
  FontSet fonts_;
  GlyphCache glyphs_;
  TextLayout layout_;
  TextureCache textures_;
  TextBlock block_;
  std::vector<RectF> clips_;
  bool clip_empty_ = false;
  SoftPixels surface_;  // empty unless drawing into a software surface
  PixelBox clip_box_;
  DrawList last_;
  bool stale_ = true;
  bool last_changed_ = true;
  SDL_Texture* blur_texture_ = nullptr;  // the blurred frame, reused while its size holds
  int blur_w_ = 0, blur_h_ = 0;
};

}  // namespace pf
