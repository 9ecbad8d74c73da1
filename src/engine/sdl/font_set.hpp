#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace pf {

// The faces the game draws text with. Latin, Cyrillic and Turkish share Noto Sans; each CJK
// language gets its own regional face, since the same code point is drawn differently per region.
enum class FontFace : std::uint8_t { Sans, CjkSimplified, CjkTraditional, CjkJapanese, CjkKorean };

// Opens the Noto fonts once per face, weight and outline width; a font returned is set to the
// asked pixel size until the next call asks for another.
class FontSet {
 public:
  // Checks every font file is there; the CJK face indices are read when one is first needed.
  // Throws std::runtime_error naming the Debian package when a file is missing: without fonts
  // nothing can be shown.
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  static FontFace FaceFor(const std::string& language);
  // Never null for a size >= 1; sizes are clamped to a sane range.
  TTF_Font* Get(FontFace face, bool bold, int pixel_size, int outline = 0);
  // Whether the face this language draws with has a real glyph for the code point.
  bool HasGlyph(const std::string& language, char32_t code_point);

 private:
  struct FileFace {
    std::string path;
    int index = 0;
  };
  FileFace Locate(FontFace face, bool bold) const;
  void ReadCjkOrder() const;

  std::string sans_regular_, sans_bold_, cjk_regular_, cjk_bold_;
  // SC, TC, JP, KR; replaced by what the file says on the first CJK face asked for.
  mutable int cjk_index_[4] = {2, 3, 0, 1};
  mutable bool cjk_order_read_ = false;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int size = 0;  // the pixel size it is set to now
  };
  std::map<std::tuple<FontFace, bool, int>, OpenFont> fonts_;
};

}  // namespace pf
