#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/renderer.hpp"
#include "engine/sdl/soft_blit.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace pf {

class FontSet;

// Textures by resource path under the data folder. PNGs load once; SVGs are rasterised at the
// size they are drawn, rounded up to a size bucket so a tweened scale does not re-rasterise
// every frame. Textures unused for the longest go first once the cache outgrows its budget. A
// missing or unreadable image becomes a magenta box with its name, logged once.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // texture pixels
    bool placeholder = false;
    SoftPixels soft;  // the texture's pixels, for a software canvas (see KeepPixels)
    std::uint64_t last_used = 0;
  };

  static constexpr std::size_t kDefaultBudget = std::size_t(48) << 20;

  // `fonts` labels the placeholders; may be null (then they carry no name).
  TextureCache(SDL_Renderer* renderer, FontSet* fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // With SDL's software renderer the texture pixels are readable where they live, so the canvas
  // can blend them itself (Entry::soft).
  void KeepPixels(bool keep) { keep_pixels_ = keep; }
  // A new frame: what the last ones drew may be dropped for room, what this one draws may not.
  void BeginFrame();
  // want_w/want_h: the canvas pixels the image covers (ignored for PNGs; 0 = natural size).
  const Entry& Get(const std::string& path, int want_w, int want_h);
  // The image's own size: PNG pixels, or the width and height an SVG declares.
  Vec2 NaturalSize(const std::string& path);
  std::size_t Count() const { return entries_.size(); }
  std::size_t Bytes() const { return bytes_; }
  void SetBudget(std::size_t bytes) { budget_ = bytes; }
  void Clear();

  // Smallest bucket size >= pixels: four steps per octave from 8 up to 4096.
  static int Bucket(int pixels);
  static bool IsSvg(const std::string& path);

 private:
  const Entry& Placeholder(const std::string& path);
  Entry Load(const std::string& path, int w, int h);
  Entry MakeTexture(SDL_Surface* surface);
  const Entry& Insert(const std::string& key, const Entry& e);
  // Drops the least recently used textures (none drawn this frame) until a quarter of the
  // budget is free.
  void Trim();

  SDL_Renderer* renderer_;
  FontSet* fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Entry> placeholders_;
  std::unordered_map<std::string, Vec2> natural_;
  std::string key_;  // reused for lookups
  std::uint64_t frame_ = 1;
  std::size_t bytes_ = 0;
  std::size_t budget_ = kDefaultBudget;
  bool keep_pixels_ = false;
};

}  // namespace pf
