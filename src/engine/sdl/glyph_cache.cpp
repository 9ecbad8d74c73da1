/*
 * Rasterises a glyph once per style and code point and keeps textures, advances and font heights
 * in three maps that share one packed key. The fonts come from a FontSet that resizes its faces on
 * demand, so a font is fetched and used at once, never stored.
 */
#include "engine/sdl/glyph_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace pf {

GlyphCache::~GlyphCache() { Clear(); }

// The textures belong to the renderer, so this has to run while the renderer still exists.
// References handed out by Get are dead afterwards.
void GlyphCache::Clear() {
  for (auto& [key, glyph] : glyphs_)
    if (glyph.texture) SDL_DestroyTexture(glyph.texture);
  glyphs_.clear();
  advances_.clear();
  heights_.clear();
}

std::uint64_t GlyphCache::Key(const GlyphStyle& s, char32_t cp) {
  // 21 bits code point, 10 bits size, 6 bits outline, 1 bit bold, 3 bits face.
  std::uint64_t size = static_cast<std::uint64_t>(std::clamp(s.pixel_size, 0, 1023));
  std::uint64_t outline = static_cast<std::uint64_t>(std::clamp(s.outline, 0, 63));
  // Bold Sans at 32 pixels with no outline, letter A: 65 + (32 << 21) + (1 << 37) = 137506062401.
  return (static_cast<std::uint64_t>(cp) & 0x1FFFFF) | (size << 21) | (outline << 31) |
         (static_cast<std::uint64_t>(s.bold) << 37) | (static_cast<std::uint64_t>(s.face) << 38);
}

float GlyphCache::Advance(const GlyphStyle& style, char32_t cp) {
  GlyphStyle plain = style;
  plain.outline = 0;  // an outline draws around the glyph; it does not move the pen
  std::uint64_t key = Key(plain, cp);
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  int minx, maxx, miny, maxy, advance = 0;
  TTF_Font* font = fonts_.Get(plain.face, plain.bold, plain.pixel_size);
  if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  float value = static_cast<float>(advance);
  advances_.emplace(key, value);
  return value;
}

int GlyphCache::FontHeight(const GlyphStyle& style) {
  GlyphStyle plain = style;
  plain.outline = 0;
  // Height does not depend on the character, so code point 0 stands for the whole style.
  std::uint64_t key = Key(plain, 0);
  if (auto it = heights_.find(key); it != heights_.end()) return it->second;
  int h = TTF_FontHeight(fonts_.Get(plain.face, plain.bold, plain.pixel_size));
  heights_.emplace(key, h);
  return h;
}

const GlyphCache::Glyph& GlyphCache::Get(const GlyphStyle& style, char32_t cp) {
  std::uint64_t key = Key(style, cp);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph glyph;
  if (renderer_ && cp > U' ') {
    TTF_Font* font = fonts_.Get(style.face, style.bold, style.pixel_size, style.outline);
    int minx = 0, maxx, miny, maxy, advance;
    TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance);
    // White so one texture serves every colour through colour modulation.
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
      glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      glyph.w = surface->w;
      glyph.h = surface->h;
      SDL_FreeSurface(surface);
      if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
    }
    // With minx -2 and outline 3 this is -5; with minx 4 it is -3, as a positive bearing is not
    // added.
    glyph.offset_x = std::min(minx, 0) - style.outline;
  }
  // Blanks and failed renders are stored too, with a null texture, so they are not tried again.
  return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace pf
