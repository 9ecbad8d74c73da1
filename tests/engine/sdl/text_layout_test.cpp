/*
 * Exercises TextLayout's line breaking, colour tags, handling of bad UTF-8 and best-fit sizing on
 * a fresh font set and glyph cache for each test. Width() lays a sample out with a limit of 0,
 * meaning none, and the wrapping table feeds that measurement back in as the limit for Lines(), so
 * its expected breaks hold no hard-coded pixel widths. Laid-out glyphs carry code points, which
 * Utf8() turns back into bytes so that results compare as plain strings.
 */
#include "engine/sdl/text_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf {
namespace {

// Encodes one code point as one to four bytes. U+4F60 takes the three-byte branch: 0xE0 | 4, 0x80
// | 0x3D and 0x80 | 0x20 give E4 BD A0. The shifts bind tighter than & and |, so each six-bit
// group is moved down before it is masked.
std::string Utf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | cp >> 6);
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | cp >> 12);
    s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | cp >> 18);
    s += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Declaration order matters: members are built top to bottom, the cache takes the fonts and the
  // layout takes the cache.
  FontSet fonts_;
  GlyphCache glyphs_{fonts_, nullptr};
  TextLayout layout_{glyphs_};

  static TextDraw Draw(std::string text, std::string language, float size = 32) {
    TextDraw t;
    t.text = std::move(text);
    t.language = std::move(language);
    t.size = size;
    return t;
  }
  float Width(const std::string& text, const std::string& language) {
    TextBlock b;
    layout_.Layout(Draw(text, language), 32, 0, b);
    return b.width;
  }
  std::vector<std::string> Lines(const std::string& text, const std::string& language, float max_width) {
    TextBlock b;
    layout_.Layout(Draw(text, language), 32, max_width, b);
    std::vector<std::string> lines;
    for (const auto& line : b.lines) {
      std::string s;
      // A line is a range into the block's shared glyph array. The space or newline at a break
      // lies in neither neighbour's range, so "hello world" yields "hello" and "world" with
      // nothing to trim.
      for (std::size_t i = line.first; i < line.first + line.count; ++i) s += Utf8(b.glyphs[i].cp);
      lines.push_back(s);
      EXPECT_LE(line.width, max_width > 0 ? max_width : 1e9f) << s;
    }
    return lines;
  }
};

TEST_F(TextLayoutTest, BreaksAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
  struct Case {
    const char* what;
    std::string text, language;
    std::string width_of;  // the line is this text's width plus half a pixel
    std::vector<std::string> lines;
  };
  // The two punctuation rows use limits that tempt a naive breaker. In "你好。世界" the first two
  // characters fit, but the full stop would then start a line, so 好 moves down with it. In
  // "ステージ「森」" the bracket itself fits, yet it moves down to stay with 森.
  const std::vector<Case> cases = {
      {"Latin wraps at the space", "hello world", "en", "hello wor", {"hello", "world"}},
      {"Cyrillic likewise", "Уровень пройден", "ru", "Уровень про", {"Уровень", "пройден"}},
      {"a word wider than the line breaks inside", "abcdefghij", "en", "abcde", {"abcde", "fghij"}},
      {"Chinese breaks between any characters", "你好世界", "zh-Hans", "你好", {"你好", "世界"}},
      {"closing punctuation never starts a line", "你好。世界", "zh-Hans", "你好", {"你", "好。", "世界"}},
      {"opening bracket never ends a line", "ステージ「森」", "ja", "ステージ「", {"ステージ", "「森」"}},
      {"Korean breaks between syllables", "레벨클리어", "ko", "레벨클", {"레벨클", "리어"}},
      {"a Latin word inside CJK stays whole", "第Level关", "zh-Hans", "第Lev", {"第", "Level", "关"}},
      {"newline always breaks", "ab\ncd", "en", "abcdefgh", {"ab", "cd"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Lines(c.text, c.language, Width(c.width_of, c.language) + 0.5f), c.lines) << c.what;
}

TEST_F(TextLayoutTest, NoWrapKeepsOneLine) {
  TextDraw t = Draw("hello world again", "en");
  t.wrap = false;
  TextBlock b;
  // Ten pixels is far less than this text needs at size 32, so wrapping would split it many times.
  layout_.Layout(t, 32, 10, b);
  EXPECT_EQ(b.lines.size(), 1u);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirGlyphsAndLeaveOtherMarkupAsText) {
  TextBlock b;
  layout_.Layout(Draw("<color=#ff0000>Red</color> and <color=#00ff0080>green</color>", "en"), 32, 0, b);
  std::string shown;
  for (const auto& g : b.glyphs) shown += Utf8(g.cp);
  EXPECT_EQ(shown, "Red and green");
  ASSERT_EQ(b.colors.size(), 2u);
  // Each tag adds one entry to colors, and a glyph stores an index into it, or -1 outside any tag.
  // Glyph 3 is the space after "Red". The optional fourth pair is alpha: hex 80 is 128 of 255.
  EXPECT_EQ(b.colors[0], (Color{1, 0, 0, 1}));
  EXPECT_EQ(b.colors[1], (Color{0, 1, 0, 128 / 255.f}));
  EXPECT_EQ(b.glyphs[0].color, 0);
  EXPECT_EQ(b.glyphs[3].color, -1);
  EXPECT_EQ(b.glyphs.back().color, 1);

  // An unknown tag, a bad hex digit and a missing ">" all stay visible. The text is ASCII, so one
  // glyph per byte is expected. Reusing b also shows that Layout replaces the old glyphs rather
  // than adding to them.
  for (const std::string text : {"<b>x</b>", "<color=#zz0000>x", "<color=#ff0000"}) {
    layout_.Layout(Draw(text, "en"), 32, 0, b);
    EXPECT_EQ(b.glyphs.size(), text.size()) << text;
  }
}

TEST_F(TextLayoutTest, EachMalformedUtf8ByteBecomesAReplacementCharacter) {
  TextBlock b;
  layout_.Layout(Draw("a\xff\xe4\xbd", "en"), 32, 0, b);  // a stray byte, then a cut-off sequence
  ASSERT_EQ(b.glyphs.size(), 4u);
  EXPECT_EQ(b.glyphs[0].cp, U'a');
  for (int i = 1; i < 4; ++i) EXPECT_EQ(b.glyphs[i].cp, 0xFFFDu);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFitsAndStopsAtTheMinimum) {
  TextDraw t = Draw("Congratulations on a great level", "en", 80);
  t.best_fit = true;
  t.min_size = 12;
  TextBlock b;
  layout_.LayoutFitting(t, 1, 300, 100, b);
  int fitted = b.style.pixel_size;
  EXPECT_LT(fitted, 80);
  EXPECT_LE(b.width, 300.5f);
  EXPECT_LE(b.height, 100.5f);
  // Layout takes the pixel size directly and skips the search, which lets the next size up be
  // tried by hand. Exceeding either dimension is enough to prove the search did not stop early.
  layout_.Layout(t, fitted + 1, 300, b);
  EXPECT_TRUE(b.width > 300.5f || b.height > 100.5f) << "one pixel larger no longer fits";

  // The box is too small even for the minimum size, so the result is 12 and the text is left to
  // overflow.
  layout_.LayoutFitting(t, 1, 20, 10, b);
  EXPECT_EQ(b.style.pixel_size, 12);

  layout_.LayoutFitting(t, 2, 3000, 1000, b);
  EXPECT_EQ(b.style.pixel_size, 160) << "a text that fits keeps its size times the canvas scale";
}

}  // namespace
}  // namespace pf
