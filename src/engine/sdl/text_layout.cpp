/*
 * Turns marked-up UTF-8 text into lines of positioned glyphs. Parse strips the colour tags and
 * leaves code points with colour indices, Layout measures them and breaks lines greedily in one
 * pass, and LayoutFitting repeats that for different sizes until one is chosen. The parsed items
 * and advances are scratch members overwritten by each Layout call, so one object cannot lay out
 * two texts at once. The caller's TextBlock is refilled each time and keeps its vectors' capacity.
 */
#include "engine/sdl/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {
constexpr float kLineSpacing = 1.2f;  // line height in ems, the same for every script

// A newline is not a space here: Layout handles it on its own as a forced line end.
bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// Kinsoku: marks that must not start a line, and ones that must not end it.
bool NoBreakBefore(char32_t cp) {
  static constexpr std::u32string_view kClosing =
      U",.!?:;)]}%、。，．：；！？）］｝」』】〉》〕・…ーゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
  return kClosing.find(cp) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t cp) {
  static constexpr std::u32string_view kOpening = U"([{（［｛「『【〈《〔";
  return kOpening.find(cp) != std::u32string_view::npos;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "<color=#rrggbb>" or "<color=#rrggbbaa>"; returns the tag length, 0 when it is not one.
std::size_t ParseColorTag(std::string_view s, Color& out) {
  constexpr std::string_view kOpen = "<color=#";
  if (s.substr(0, kOpen.size()) != kOpen) return 0;
  std::size_t end = s.find('>');
  if (end == std::string_view::npos) return 0;
  std::string_view hex = s.substr(kOpen.size(), end - kOpen.size());
  if (hex.size() != 6 && hex.size() != 8) return 0;
  std::uint32_t value = 0;
  for (char c : hex) {
    int d = HexDigit(c);
    // A malformed tag returns 0 before `out` is touched, and Parse then shows its characters as
    // ordinary text.
    if (d < 0) return 0;
    value = value << 4 | static_cast<std::uint32_t>(d);
  }
  // Six digits get an opaque alpha appended: ff8000 becomes ff8000ff.
  if (hex.size() == 6) value = value << 8 | 0xff;
  out = Color::FromHex(value);
  return end + 1;
}

// Decodes one UTF-8 sequence; malformed bytes become U+FFFD and advance by one.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the number of continuation bytes. A stray continuation byte or an
  // impossible lead byte gives -1.
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++i;
    return c;
  }
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte. For E3 81 82 that is 3, then 0xC1 after the second
  // byte and 0x3042 after the third.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) {
      // Skips the lead byte only, so the byte that broke the sequence is decoded again as a
      // possible start.
      ++i;
      return 0xFFFD;
    }
    cp = cp << 6 | (cc & 0x3F);
  }
  i += extra + 1;
  return cp;
}
}  // namespace

// Rounded to whole pixels: size 15 gives 18, size 16 gives 19.
float TextLayout::LineHeightFor(int pixel_size) { return std::round(pixel_size * kLineSpacing); }

bool TextLayout::IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) ||   // radicals, CJK punctuation, kana, unified ideographs
         (cp >= 0xAC00 && cp <= 0xD7A3) ||   // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||   // full-width forms
         (cp >= 0x20000 && cp <= 0x3FFFF);   // extension planes
}

void TextLayout::Parse(std::string_view text, std::vector<Color>& colors) {
  items_.clear();
  color_stack_.clear();
  colors.clear();
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      Color c;
      if (std::size_t n = ParseColorTag(text.substr(i), c)) {
        colors.push_back(c);
        // The stack holds indices into `colors`, so closing a nested tag returns to the enclosing
        // colour, and an empty stack means -1, the draw's own colour.
        color_stack_.push_back(static_cast<int>(colors.size()) - 1);
        i += n;
        continue;
      }
      if (text.substr(i, 8) == "</color>") {
        // A closing tag without an opening one is still swallowed, not shown.
        if (!color_stack_.empty()) color_stack_.pop_back();
        i += 8;
        continue;
      }
    }
    char32_t cp = DecodeUtf8(text, i);
    // Dropping carriage returns makes "\r\n" count as one line end.
    if (cp == U'\r') continue;
    items_.push_back({cp, color_stack_.empty() ? -1 : color_stack_.back()});
  }
}

void TextLayout::Layout(const TextDraw& text, int pixel_size, float max_width, TextBlock& out) {
  Parse(text.text, out.colors);
  out.style = {FontSet::FaceFor(text.language), text.bold, pixel_size, 0};
  out.line_height = LineHeightFor(pixel_size);
  out.glyphs.clear();
  out.lines.clear();

  advances_.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i)
    advances_[i] = items_[i].cp == U'\n' ? 0.f : glyphs_.Advance(out.style, items_[i].cp);

  const bool wrap = text.wrap && max_width > 0;
  // Needs i >= 1, as it looks at the previous item. Breaking is refused before a space so that
  // spaces stay at the end of the line, where emit_line trims them. A space before `cur` allows a
  // break even ahead of a closing mark.
  auto break_allowed_before = [&](std::size_t i) {
    char32_t prev = items_[i - 1].cp, cur = items_[i].cp;
    if (IsSpace(cur)) return false;
    if (IsSpace(prev)) return true;
    if (NoBreakBefore(cur) || NoBreakAfter(prev)) return false;
    return IsCjk(prev) || IsCjk(cur);
  };
  // Trailing spaces count neither as glyphs nor towards the width; leading ones are kept. An empty
  // range still adds a line, which gives blank lines their height.
  auto emit_line = [&](std::size_t begin, std::size_t end) {
    std::size_t trimmed = end;
    while (trimmed > begin && IsSpace(items_[trimmed - 1].cp)) --trimmed;
    TextBlock::Line line;
    line.first = out.glyphs.size();
    float x = 0;
    for (std::size_t k = begin; k < trimmed; ++k) {
      out.glyphs.push_back({items_[k].cp, x, items_[k].color});
      x += advances_[k];
    }
    line.count = out.glyphs.size() - line.first;
    line.width = x;
    out.lines.push_back(line);
  };

  std::size_t line_start = 0, last_break = 0;
  float x = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].cp == U'\n') {
      emit_line(line_start, i);
      line_start = last_break = i + 1;
      x = 0;
      continue;
    }
    if (i > line_start && break_allowed_before(i)) last_break = i;
    // A space never starts a wrap; it may overhang and is trimmed. Requiring i > line_start puts
    // at least one glyph on each wrapped line, even when that glyph alone is wider than
    // `max_width`.
    if (wrap && x + advances_[i] > max_width && i > line_start && !IsSpace(items_[i].cp)) {
      // With every advance 10 and a width of 50, "aa bbb" overflows at its last letter. The line
      // ends at the break before the first b, and x restarts at 20 for the two letters carried
      // over. Without such a break the word is cut at i.
      std::size_t end = last_break > line_start ? last_break : i;
      emit_line(line_start, end);
      line_start = last_break = end;
      x = 0;
      for (std::size_t k = line_start; k < i; ++k) x += advances_[k];
    }
    x += advances_[i];
  }
  // Runs even with nothing left, so empty text has one line and text ending in a newline has an
  // empty last one.
  emit_line(line_start, items_.size());

  out.width = 0;
  for (const auto& line : out.lines) out.width = std::max(out.width, line.width);
  out.height = out.line_height * static_cast<float>(out.lines.size());
}

void TextLayout::LayoutFitting(const TextDraw& text, float scale, float box_w, float box_h, TextBlock& out) {
  const float wrap_width = text.wrap ? box_w : 0.f;
  bool laid_out = false;
  const int px = FittingPixelSize(text, scale, box_w, box_h, [&](int size) {
    Layout(text, size, wrap_width, out);
    laid_out = true;
    return Vec2{out.width, out.height};
  });
  // The last size tried need not be the one chosen, and perhaps none was tried, so `out` is laid
  // out again unless it already holds the chosen size.
  if (!laid_out || out.style.pixel_size != px) Layout(text, px, wrap_width, out);
}

}  // namespace pf
