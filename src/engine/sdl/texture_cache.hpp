#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace pf {

class FontSet;

// Textures by resource path under the data folder. PNGs load once; SVGs are rasterised at the
// size they are drawn, rounded up to a size bucket so a tweened scale does not re-rasterise
// every frame. A missing or unreadable image becomes a magenta box with its name, logged once.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // texture pixels
    bool placeholder = false;
  };

  // `fonts` labels the placeholders; may be null (then they carry no name).
  TextureCache(SDL_Renderer* renderer, FontSet* fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // want_w/want_h: the canvas pixels the image covers (ignored for PNGs; 0 = natural size).
  const Entry& Get(const std::string& path, int want_w, int want_h);
  // The image's own size: PNG pixels, or the width and height an SVG declares.
  Vec2 NaturalSize(const std::string& path);
  std::size_t Count() const { return entries_.size(); }
  void Clear();

  // Smallest bucket size >= pixels: four steps per octave from 8 up to 4096.
  static int Bucket(int pixels);
  static bool IsSvg(const std::string& path);

 private:
  const Entry& Placeholder(const std::string& path);
  Entry Load(const std::string& path, int w, int h);

  SDL_Renderer* renderer_;
  FontSet* fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Entry> placeholders_;
  std::unordered_map<std::string, Vec2> natural_;
  std::string key_;  // reused for lookups
};

}  // namespace pf
