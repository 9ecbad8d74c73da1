/*
 * Checks UTF-8 and trims account names by code point rather than by byte. AccountName calls IsUtf8
 * first, because Decode relies on every sequence being complete. The decoded points keep their
 * byte offsets, so the trimmed name is cut straight from the original text and never encoded
 * again.
 */
#include "text_checks.hpp"

#include <vector>

namespace pf::server {
namespace {

// The code points of a text already known to be UTF-8, with where each starts and ends.
struct CodePoint {
  char32_t value;
  std::size_t begin, end;
};

std::vector<CodePoint> Decode(std::string_view s) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte alone gives the length: 0xC3 is below 0xE0, so two bytes, and 0xC3 0xA9
    // becomes (0x03 << 6) | 0x29 = 0xE9.
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t v = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({v, i, i + n});
    i += n;
  }
  return out;
}

bool IsSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool IsControlOrDirection(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

}  // namespace

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int n;
    char32_t v, min;
    // 0xC0 and 0xC1 could only start overlong forms, and leads past 0xF4 only values above
    // U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) n = 2, v = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, v = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, v = c & 0x07, min = 0x10000;
    else return false;
    if (i + n > s.size()) return false;
    for (int k = 1; k < n; ++k) {
      unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      v = (v << 6) | (t & 0x3F);
    }
    // The minimum catches overlong forms that the lead byte lets through: 0xE0 0x80 0x80 decodes
    // to 0, below 0x800.
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

std::optional<std::string> AccountName(std::string_view text) {
  if (!IsUtf8(text)) return std::nullopt;
  auto points = Decode(text);
  std::size_t first = 0, last = points.size();
  while (first < last && IsSpace(points[first].value)) ++first;
  while (last > first && IsSpace(points[last - 1].value)) --last;
  if (first == last) return std::nullopt;
  // Runs after the trim, so a tab at either end is dropped while one inside refuses the name.
  for (std::size_t i = first; i < last; ++i)
    if (IsControlOrDirection(points[i].value)) return std::nullopt;
  return std::string(text.substr(points[first].begin, points[last - 1].end - points[first].begin));
}

}  // namespace pf::server
