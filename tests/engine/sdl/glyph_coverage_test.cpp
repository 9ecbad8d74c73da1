// Every character of every text the game ships must have a glyph in the face its language is
// drawn with, so new texts cannot bring tofu boxes or land in the wrong regional face.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/sdl/font_set.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

const std::vector<std::string> kLanguages = {"en", "zh-Hans", "zh-Hant", "fr", "de", "ru",
                                             "it", "es",      "ja",      "ko", "pt", "tr"};

std::vector<char32_t> CodePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = cp << 6 | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

TEST(GlyphCoverage, EveryTextOfEveryLanguageHasGlyphsInItsFont) {
  FontSet fonts;
  const auto dir = std::filesystem::path(POPFALL_SOURCE_DIR) / "data" / "texts";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const auto table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(table.is_discarded()) << entry.path() << " is not valid JSON";
    for (const auto& [key, texts] : table.items()) {
      for (const auto& language : kLanguages) {
        if (!texts.contains(language) || !texts[language].is_string()) continue;
        for (char32_t cp : CodePoints(texts[language].get<std::string>())) {
          if (cp < 0x20) continue;
          ++checked;
          EXPECT_TRUE(fonts.HasGlyph(language, cp))
              << entry.path().filename().string() << " " << key << " [" << language << "] has U+" << std::hex
              << static_cast<std::uint32_t>(cp) << " with no glyph";
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(GlyphCoverage, EachLanguageGetsItsRegionalFace) {
  struct Case {
    const char* language;
    const char* family;
  };
  FontSet fonts;
  for (const Case& c : {Case{"en", "Noto Sans"}, Case{"ru", "Noto Sans"}, Case{"tr", "Noto Sans"},
                        Case{"zh-Hans", "Noto Sans CJK SC"}, Case{"zh-Hant", "Noto Sans CJK TC"},
                        Case{"ja", "Noto Sans CJK JP"}, Case{"ko", "Noto Sans CJK KR"}}) {
    for (bool bold : {false, true}) {
      TTF_Font* font = fonts.Get(FontSet::FaceFor(c.language), bold, 24);
      EXPECT_STREQ(TTF_FontFaceFamilyName(font), c.family) << c.language << (bold ? " bold" : "");
    }
  }
  EXPECT_FALSE(fonts.HasGlyph("en", U'关')) << "the check can fail: Latin fonts have no ideographs";
  EXPECT_TRUE(fonts.HasGlyph("zh-Hans", U'关'));
}

// Text that shrinks to fit asks for many sizes: one open face serves them all, set to each size
// as it is asked, so the glyphs come out at the size asked for.
TEST(GlyphCoverage, OneOpenFaceServesEverySize) {
  FontSet fonts;
  TTF_Font* small = fonts.Get(FontFace::CjkJapanese, false, 20);
  const int small_height = TTF_FontHeight(small);
  TTF_Font* large = fonts.Get(FontFace::CjkJapanese, false, 60);
  EXPECT_EQ(large, small) << "the same face, resized";
  EXPECT_GT(TTF_FontHeight(large), 2 * small_height);
  EXPECT_EQ(TTF_FontHeight(fonts.Get(FontFace::CjkJapanese, false, 20)), small_height);
  EXPECT_NE(fonts.Get(FontFace::CjkJapanese, false, 20, 2), small) << "an outline is a face of its own";
  EXPECT_NE(fonts.Get(FontFace::CjkJapanese, true, 20), small);
}

}  // namespace
}  // namespace pf
