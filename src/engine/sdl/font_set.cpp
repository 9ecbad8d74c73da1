#include "engine/sdl/font_set.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/log.hpp"

namespace pf {
namespace {
constexpr const char* kSansDir = "/usr/share/fonts/truetype/noto/";
constexpr const char* kCjkDir = "/usr/share/fonts/opentype/noto/";
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;
// Family names inside the CJK collection, in FontFace order from CjkSimplified on.
constexpr const char* kCjkFamilies[4] = {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP",
                                         "Noto Sans CJK KR"};
constexpr int kCjkFacesToScan = 10;

std::string Require(const std::string& path, const char* package) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw std::runtime_error("font file " + path + " is missing: install the Debian package " + package +
                             " (apt-get install " + package + ")");
  return path;
}

void EnsureTtf() {
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
}
}  // namespace

FontSet::FontSet() {
  EnsureTtf();
  sans_regular_ = Require(std::string(kSansDir) + "NotoSans-Regular.ttf", "fonts-noto-core");
  sans_bold_ = Require(std::string(kSansDir) + "NotoSans-Bold.ttf", "fonts-noto-core");
  cjk_regular_ = Require(std::string(kCjkDir) + "NotoSansCJK-Regular.ttc", "fonts-noto-cjk");
  cjk_bold_ = Require(std::string(kCjkDir) + "NotoSansCJK-Bold.ttc", "fonts-noto-cjk");
}

void FontSet::ReadCjkOrder() const {
  // The collection's face order is a packaging detail; read it rather than trust it. Opening a
  // face costs milliseconds, so only when a CJK face is first drawn, and only until all four
  // regions are found.
  cjk_order_read_ = true;
  bool found[4] = {};
  int left = 4;
  for (int i = 0; i < kCjkFacesToScan && left > 0; ++i) {
    TTF_Font* f = TTF_OpenFontIndex(cjk_regular_.c_str(), 16, i);
    if (!f) break;
    const char* family = TTF_FontFaceFamilyName(f);
    for (int k = 0; k < 4 && family; ++k)
      if (!found[k] && std::string(family) == kCjkFamilies[k]) {
        cjk_index_[k] = i;
        found[k] = true;
        --left;
      }
    TTF_CloseFont(f);
  }
}

FontSet::~FontSet() {
  if (!TTF_WasInit()) return;
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
}

FontFace FontSet::FaceFor(const std::string& language) {
  if (language == "zh-Hans") return FontFace::CjkSimplified;
  if (language == "zh-Hant") return FontFace::CjkTraditional;
  if (language == "ja") return FontFace::CjkJapanese;
  if (language == "ko") return FontFace::CjkKorean;
  return FontFace::Sans;
}

FontSet::FileFace FontSet::Locate(FontFace face, bool bold) const {
  if (face == FontFace::Sans) return {bold ? sans_bold_ : sans_regular_, 0};
  if (!cjk_order_read_) ReadCjkOrder();
  int k = static_cast<int>(face) - static_cast<int>(FontFace::CjkSimplified);
  return {bold ? cjk_bold_ : cjk_regular_, cjk_index_[k]};
}

TTF_Font* FontSet::Get(FontFace face, bool bold, int pixel_size, int outline) {
  pixel_size = std::clamp(pixel_size, kMinPixelSize, kMaxPixelSize);
  outline = std::max(outline, 0);
  // One open face per file face, weight and outline, resized on demand: text that shrinks to
  // fit asks for many sizes, and an open CJK face costs megabytes.
  auto key = std::make_tuple(face, bold, outline);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    FileFace file = Locate(face, bold);
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixel_size, file.index);
    if (!font) throw std::runtime_error("cannot open font " + file.path + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    it = fonts_.emplace(key, OpenFont{font, pixel_size}).first;
  } else if (it->second.size != pixel_size) {
    if (TTF_SetFontSize(it->second.font, pixel_size) == 0) it->second.size = pixel_size;
  }
  return it->second.font;
}

bool FontSet::HasGlyph(const std::string& language, char32_t code_point) {
  return TTF_GlyphIsProvided32(Get(FaceFor(language), false, 32), code_point) != 0;
}

}  // namespace pf
