#include "engine/sdl/texture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/sdl/font_set.hpp"

namespace pf {
namespace {
constexpr int kMinBucket = 8;
constexpr int kMaxBucket = 4096;
constexpr int kStepsPerOctave = 4;
constexpr int kPlaceholderSize = 128;
constexpr int kPlaceholderBorder = 6;
constexpr int kPlaceholderFontPx = 15;
constexpr SDL_Color kPlaceholderText{20, 0, 20, 255};

std::string FullPath(const std::string& path) { return (std::filesystem::path(DataDir()) / path).string(); }
}  // namespace

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto* map : {&entries_, &placeholders_})
    for (auto& [key, e] : *map)
      if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  placeholders_.clear();
  natural_.clear();
}

int TextureCache::Bucket(int pixels) {
  if (pixels <= kMinBucket) return kMinBucket;
  if (pixels >= kMaxBucket) return kMaxBucket;
  double steps = std::ceil(std::log2(static_cast<double>(pixels) / kMinBucket) * kStepsPerOctave - 1e-9);
  int size = static_cast<int>(std::ceil(kMinBucket * std::exp2(steps / kStepsPerOctave) - 1e-6));
  return std::min(std::max(size, pixels), kMaxBucket);
}

bool TextureCache::IsSvg(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

TextureCache::Entry TextureCache::Load(const std::string& path, int w, int h) {
  Entry e;
  SDL_Surface* surface = nullptr;
  std::string full = FullPath(path);
  std::error_code ec;
  if (auto bytes = Resources::MemoryImage(path)) {
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
      surface = IsSvg(path) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
      SDL_RWclose(rw);
    }
  } else if (!std::filesystem::is_regular_file(full, ec)) {
    return e;
  } else if (IsSvg(path)) {
    if (SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(full.c_str());
  }
  if (!surface) {
    Log::WarnOnce("image-bad:" + path, "cannot read image " + path + ": " + IMG_GetError());
    return e;
  }
  // The canvas is ARGB8888; textures of the same layout take the software blitter's fast path.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_FreeSurface(surface);
      surface = converted;
    }
  }
  e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.w = surface->w;
  e.h = surface->h;
  SDL_FreeSurface(surface);
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return e;
}

const TextureCache::Entry& TextureCache::Get(const std::string& path, int want_w, int want_h) {
  key_ = path;
  const bool svg = IsSvg(path);
  int bw = 0, bh = 0;
  if (svg && (want_w > 0 || want_h > 0)) {
    bw = want_w > 0 ? Bucket(want_w) : 0;
    bh = want_h > 0 ? Bucket(want_h) : 0;
    key_ += '@';
    key_ += std::to_string(bw);
    key_ += 'x';
    key_ += std::to_string(bh);
  }
  if (auto it = entries_.find(key_); it != entries_.end()) return it->second;
  if (auto it = placeholders_.find(path); it != placeholders_.end()) return it->second;
  Entry e = Load(path, bw, bh);
  if (!e.texture) return Placeholder(path);
  return entries_.emplace(key_, e).first->second;
}

Vec2 TextureCache::NaturalSize(const std::string& path) {
  if (auto it = natural_.find(path); it != natural_.end()) return it->second;
  const Entry& e = Get(path, 0, 0);
  Vec2 size{static_cast<float>(e.w), static_cast<float>(e.h)};
  natural_.emplace(path, size);
  return size;
}

const TextureCache::Entry& TextureCache::Placeholder(const std::string& path) {
  Log::WarnOnce("image-missing:" + path, "missing image, drawing a placeholder: " + path);
  Entry e;
  e.placeholder = true;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (surface) {
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 120, 0, 120, 255));
    SDL_Rect inner{kPlaceholderBorder, kPlaceholderBorder, kPlaceholderSize - 2 * kPlaceholderBorder,
                   kPlaceholderSize - 2 * kPlaceholderBorder};
    SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    if (fonts_) {
      TTF_Font* font = fonts_->Get(FontFace::Sans, true, kPlaceholderFontPx);
      std::string name = std::filesystem::path(path).filename().string();
      if (SDL_Surface* label = TTF_RenderUTF8_Blended_Wrapped(font, name.c_str(), kPlaceholderText,
                                                              inner.w - 4)) {
        SDL_Rect at{inner.x + 2, inner.y + std::max(0, (inner.h - label->h) / 2), label->w, label->h};
        SDL_BlitSurface(label, nullptr, surface, &at);
        SDL_FreeSurface(label);
      }
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.w = surface->w;
    e.h = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  return placeholders_.emplace(path, e).first->second;
}

}  // namespace pf
