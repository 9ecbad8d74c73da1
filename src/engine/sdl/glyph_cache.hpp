#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/sdl/font_set.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace pf {

struct GlyphStyle {
  FontFace face = FontFace::Sans;
  bool bold = false;
  int pixel_size = 32;
  int outline = 0;
};

// Glyph advances and white glyph textures (tinted per draw), one per style and code point,
// so a HUD that redraws the same digits every frame rasterises them once.
class GlyphCache {
 public:
  struct Glyph {
    SDL_Texture* texture = nullptr;  // null for blanks and when measuring only
    int w = 0, h = 0;
    int offset_x = 0;  // where the bitmap starts relative to the pen
  };

  // `renderer` may be null: then only metrics are available.
  GlyphCache(FontSet& fonts, SDL_Renderer* renderer) : fonts_(fonts), renderer_(renderer) {}
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  float Advance(const GlyphStyle& style, char32_t cp);
  // Height of the font's glyph bitmaps (ascent to descent) at this style, outline excluded.
  int FontHeight(const GlyphStyle& style);
  const Glyph& Get(const GlyphStyle& style, char32_t cp);
  FontSet& Fonts() { return fonts_; }
  void Clear();

 private:
  static std::uint64_t Key(const GlyphStyle& style, char32_t cp);

  FontSet& fonts_;
  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, int> heights_;
};

}  // namespace pf
