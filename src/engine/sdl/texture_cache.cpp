/*
 * Loads images as SDL textures on first use and keeps them within a byte budget. Get looks a
 * texture up by path, plus a rounded size for SVGs; on a miss the image is loaded, uploaded and
 * inserted, which may evict entries not used in the current frame. A path that fails to load gets
 * a labelled placeholder, kept in a separate map outside the budget. BeginFrame has to advance the
 * frame counter, since eviction judges age by it.
 */
#include "engine/sdl/texture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/sdl/font_set.hpp"

namespace pf {
namespace {
constexpr int kMinBucket = 8;
constexpr int kMaxBucket = 4096;
// Four sizes per doubling: from 8 they run 10, 12, 14, 16.
constexpr int kStepsPerOctave = 4;
constexpr int kPlaceholderSize = 128;
constexpr int kPlaceholderBorder = 6;
constexpr int kPlaceholderFontPx = 15;
constexpr SDL_Color kPlaceholderText{20, 0, 20, 255};

std::string FullPath(const std::string& path) { return (std::filesystem::path(DataDir()) / path).string(); }
}  // namespace

TextureCache::~TextureCache() { Clear(); }

// Entries handed out earlier must not be used after this, as their textures are destroyed. Failed
// paths are forgotten too, so they are tried again. SDL frees a renderer's textures along with it,
// so the renderer must still exist here.
void TextureCache::Clear() {
  for (auto* map : {&entries_, &placeholders_})
    for (auto& [key, e] : *map)
      if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  placeholders_.clear();
  natural_.clear();
  bytes_ = 0;
}

void TextureCache::BeginFrame() { ++frame_; }

TextureCache::Entry TextureCache::MakeTexture(SDL_Surface* surface) {
  Entry e;
  e.w = surface->w;
  e.h = surface->h;
  if (!keep_pixels_) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  } else if ((e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            surface->w, surface->h))) {
    // The software renderer's streaming texture is a surface of its own, and locking it hands
    // out that surface's pixels: they stay where they are for the texture's life.
    void* pixels = nullptr;
    int pitch = 0;
    // The upload copies bytes without converting them, so the surface has to be ARGB8888 already.
    // If uploading or locking fails, `soft` stays empty and only the texture is available.
    if (SDL_UpdateTexture(e.texture, nullptr, surface->pixels, surface->pitch) == 0 &&
        SDL_LockTexture(e.texture, nullptr, &pixels, &pitch) == 0) {
      SDL_UnlockTexture(e.texture);
      // SDL's pitch is in bytes, while SoftPixels counts its stride in pixels of 4 bytes.
      e.soft = {static_cast<std::uint32_t*>(pixels), surface->w, surface->h, pitch / 4};
    }
  }
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return e;
}

const TextureCache::Entry& TextureCache::Insert(const std::string& key, const Entry& e) {
  bytes_ += static_cast<std::size_t>(e.w) * e.h * 4;
  // Trimming comes before the new entry joins the map, so the new entry cannot be evicted, yet its
  // size is already counted.
  if (bytes_ > budget_) Trim();
  Entry& in = entries_.emplace(key, e).first->second;
  in.last_used = frame_;
  return in;
}

// Evicts the least recently used entries first. Those used in the current frame are spared because
// they may still be about to be drawn, so the total can stay above the budget.
void TextureCache::Trim() {
  std::vector<std::pair<std::uint64_t, std::string>> old;
  for (const auto& [key, e] : entries_)
    if (e.last_used < frame_) old.emplace_back(e.last_used, key);
  std::sort(old.begin(), old.end());
  for (const auto& [used, key] : old) {
    // Stops at three quarters of the budget, for instance 75 of 100, so that the next few inserts
    // do not each trigger another trim.
    if (bytes_ <= budget_ - budget_ / 4) break;
    auto it = entries_.find(key);
    bytes_ -= static_cast<std::size_t>(it->second.w) * it->second.h * 4;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
}

int TextureCache::Bucket(int pixels) {
  if (pixels <= kMinBucket) return kMinBucket;
  if (pixels >= kMaxBucket) return kMaxBucket;
  // Rounds up to the next step, so an SVG is not rasterised again for every small change of size.
  // For 100 pixels the step is 14.6, rounded to 15, and the size is 108. The small subtractions
  // here and below stop float noise from pushing an exact step such as 16 up to the next one.
  double steps = std::ceil(std::log2(static_cast<double>(pixels) / kMinBucket) * kStepsPerOctave - 1e-9);
  int size = static_cast<int>(std::ceil(kMinBucket * std::exp2(steps / kStepsPerOctave) - 1e-6));
  return std::min(std::max(size, pixels), kMaxBucket);
}

bool TextureCache::IsSvg(const std::string& path) {
  // The match is case-sensitive, so a path ending in ".SVG" does not count.
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// The size applies to SVGs only; a side of 0 leaves it to SDL_image. A failure is reported as an
// entry with a null texture, which Get replaces with a placeholder.
TextureCache::Entry TextureCache::Load(const std::string& path, int w, int h) {
  Entry e;
  SDL_Surface* surface = nullptr;
  std::string full = FullPath(path);
  std::error_code ec;
  // An in-memory image takes precedence over a file of the same path.
  if (auto bytes = Resources::MemoryImage(path)) {
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
      // The 0 tells SDL_image not to close the stream, so both branches leave it to the close
      // below.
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
  e = MakeTexture(surface);
  SDL_FreeSurface(surface);
  return e;
}

const TextureCache::Entry& TextureCache::Get(const std::string& path, int want_w, int want_h) {
  key_ = path;
  int bw = 0, bh = 0;
  // Other formats have a single entry at their own size, whatever size is wanted.
  if (IsSvg(path) && (want_w > 0 || want_h > 0)) {
    bw = want_w > 0 ? Bucket(want_w) : 0;
    bh = want_h > 0 ? Bucket(want_h) : 0;
    // An SVG wanted at 100 by 50 is stored under its path followed by "@108x54", so nearby sizes
    // share one texture.
    key_ += '@';
    key_ += std::to_string(bw);
    key_ += 'x';
    key_ += std::to_string(bh);
  }
  if (auto it = entries_.find(key_); it != entries_.end()) {
    it->second.last_used = frame_;
    return it->second;
  }
  // A path that failed before is not read from disk again. The lookup uses the bare path, so one
  // placeholder serves every size of an SVG.
  if (auto it = placeholders_.find(path); it != placeholders_.end()) return it->second;
  const std::string key = key_;
  Entry e = Load(path, bw, bh);
  if (!e.texture) return Placeholder(path);
  return Insert(key, e);
}

Vec2 TextureCache::NaturalSize(const std::string& path) {
  if (auto it = natural_.find(path); it != natural_.end()) return it->second;
  // Asking for 0 by 0 gives an SVG at its own size, under the bare path. The size is remembered
  // separately, so it survives the texture's eviction. For a missing image the placeholder's size
  // is remembered.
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
        // Centres the name vertically: a label 36 high in the 116 high inner square starts 40
        // below its top. A label taller than the square starts at the top instead.
        SDL_Rect at{inner.x + 2, inner.y + std::max(0, (inner.h - label->h) / 2), label->w, label->h};
        SDL_BlitSurface(label, nullptr, surface, &at);
        SDL_FreeSurface(label);
      }
    }
    e = MakeTexture(surface);
    // MakeTexture returned a fresh entry, so the flag has to be set again.
    e.placeholder = true;
    SDL_FreeSurface(surface);
  }
  // Stored even when no texture could be made, so callers must expect a placeholder entry with a
  // null texture.
  return placeholders_.emplace(path, e).first->second;
}

}  // namespace pf
