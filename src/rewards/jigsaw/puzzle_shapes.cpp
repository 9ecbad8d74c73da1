/*
 * Supplies the outline of each jigsaw piece: a table gives a shape number per piece, and the shape
 * number leads to a name whose ending lists the four edges. The tables are kept as text and parsed
 * together on the first call of Table, then shared for the rest of the run. Table falls back to
 * table 0 for a bad number, while Name and Edges answer with an empty string.
 */
#include "rewards/jigsaw/puzzle_shapes.hpp"

#include <charconv>
#include <string_view>
#include <vector>

namespace pf::puzzle_shapes {
namespace {

// Each table as eight columns split by "/", each column from its bottom piece to its top one.
const char* const kTables[kTableCount] = {
    "1 22 20 16 21 19 21 8 / 43 63 53 58 57 56 53 34 / 43 62 52 59 60 48 55 38 / 44 53 51 63 53 58 52 39 / 42 55 50 50 55 63 52 35 / 43 55 54 62 56 49 55 38 / 44 60 52 62 60 53 59 36 / 5 26 27 26 30 28 24 15",
    "3 19 18 18 22 16 17 9 / 45 48 55 63 52 62 57 37 / 45 53 63 49 63 57 56 32 / 46 52 62 49 62 56 48 34 / 43 63 57 57 61 52 54 38 / 40 50 59 48 50 59 52 35 / 42 62 60 61 61 52 51 34 / 4 26 26 30 25 31 25 14",
    "1 18 18 18 22 19 22 8 / 44 52 51 51 51 63 60 37 / 45 60 49 58 49 62 61 36 / 46 49 58 60 53 58 57 32 / 47 53 55 50 55 63 52 34 / 44 48 63 53 59 53 55 34 / 41 54 54 55 63 52 59 37 / 5 31 24 31 29 28 28 12",
    "2 16 22 23 19 17 18 9 / 43 62 56 56 60 49 63 37 / 47 57 56 60 53 50 62 36 / 44 52 51 54 55 58 53 35 / 46 52 50 63 56 56 60 33 / 40 59 61 57 60 60 61 33 / 45 60 61 56 61 61 61 33 / 6 29 25 27 26 30 29 13",
    "3 23 23 20 20 19 21 8 / 46 60 52 50 58 48 54 38 / 43 58 56 57 56 57 52 39 / 43 59 56 52 51 51 59 32 / 44 60 56 60 53 62 52 34 / 42 54 51 58 56 61 56 37 / 43 55 58 48 55 62 52 35 / 4 27 27 26 31 29 28 13",
    "3 16 18 22 19 17 22 8 / 41 58 48 55 55 50 55 38 / 42 59 57 60 60 53 55 35 / 43 51 59 61 53 51 59 33 / 40 58 56 61 60 53 51 34 / 41 59 52 62 49 59 49 34 / 42 63 56 61 49 63 57 33 / 4 30 24 30 25 26 31 13",
    "0 21 20 19 17 17 17 9 / 42 50 54 59 57 57 61 33 / 40 58 48 55 59 52 54 34 / 45 56 49 63 60 48 55 34 / 41 63 49 54 50 62 56 37 / 41 62 61 56 61 61 60 36 / 42 58 53 51 54 50 50 39 / 7 24 27 26 27 26 30 12",
    "2 20 20 20 20 19 18 9 / 40 50 54 50 58 52 55 38 / 46 53 55 58 48 51 55 39 / 43 55 63 56 61 53 59 36 / 43 63 49 59 49 55 63 36 / 43 54 62 56 49 51 54 39 / 47 56 61 52 62 53 51 39 / 7 24 26 27 30 28 29 12",
    "1 22 20 23 20 19 21 8 / 43 63 57 52 62 60 49 34 / 43 62 56 60 49 54 50 38 / 47 57 60 49 54 63 53 35 / 44 52 58 61 56 57 52 34 / 42 59 60 49 59 48 51 38 / 47 52 62 49 55 50 58 36 / 7 24 26 30 24 26 31 12",
    "1 17 22 19 21 23 20 11 / 43 50 55 55 58 52 62 32 / 43 50 59 52 59 52 50 38 / 43 62 56 56 56 48 58 36 / 43 54 51 55 59 57 52 35 / 40 55 54 51 55 51 51 38 / 42 55 51 50 63 53 50 39 / 4 31 25 26 26 31 29 12",
};

// The position in this list is the shape number used in the tables, so entries can't be reordered
// or inserted without renumbering those. In the first table piece 0 has shape 1, leftBottom_vaff,
// and piece 1 above it has shape 22, left_aaaf: the v on top of one meets the a at the bottom of
// the other.
const char* const kNames[64] = {
    "leftBottom_vvff",  "leftBottom_vaff",  "leftBottom_aaff",  "leftBottom_avff",  "rightBottom_vffv", "rightBottom_vffa",
    "rightBottom_affa", "rightBottom_affv", "leftTop_fvvf",     "leftTop_fvaf",     "leftTop_faaf",     "leftTop_favf",
    "rightTop_ffvv",    "rightTop_ffva",    "rightTop_ffaa",    "rightTop_ffav",    "left_vvvf",        "left_vvaf",
    "left_vaaf",        "left_vavf",        "left_avvf",        "left_avaf",        "left_aaaf",        "left_aavf",
    "right_vfvv",       "right_vfva",       "right_vfaa",       "right_vfav",       "right_afvv",       "right_afva",
    "right_afaa",       "right_afav",       "top_fvvv",         "top_fvva",         "top_fvaa",         "top_fvav",
    "top_favv",         "top_fava",         "top_faaa",         "top_faav",         "bottom_vvfv",      "bottom_vvfa",
    "bottom_vafa",      "bottom_vafv",      "bottom_avfv",      "bottom_avfa",      "bottom_aafa",      "bottom_aafv",
    "center_vvvv",      "center_vvva",      "center_vvaa",      "center_vvav",      "center_vavv",      "center_vava",
    "center_vaaa",      "center_vaav",      "center_aavv",      "center_aava",      "center_aaaa",      "center_aaav",
    "center_avvv",      "center_avva",      "center_avaa",      "center_avav",
};

// Read without a stream: the first puzzle of a start reads all ten tables.
std::vector<std::array<int, 64>> Build() {
  // The arrays start out zeroed, so a table with too few numbers would keep shape 0 in its
  // remaining places.
  std::vector<std::array<int, 64>> tables(kTableCount);
  for (int t = 0; t < kTableCount; ++t) {
    const std::string_view text = kTables[t];
    const char* p = text.data();
    const char* end = p + text.size();
    // Slashes are skipped just like spaces, so they only help the reader; a piece's index is
    // simply its place in the run of numbers. The ninth number of the first table, 43, belongs to
    // piece 8, the bottom of the second column.
    for (int i = 0; i < 64; ++i) {
      while (p != end && (*p == ' ' || *p == '/')) ++p;
      // from_chars doesn't skip leading blanks, which is why the loop above has to. It returns the
      // first unread character, where the next round goes on.
      auto [next, ec] = std::from_chars(p, end, tables[t][i]);
      // Stops at the end of the text or at anything that isn't a number, leaving the other tables
      // unaffected.
      if (ec != std::errc()) break;
      p = next;
    }
  }
  return tables;
}

}  // namespace

const std::array<int, 64>& Table(int table) {
  // Built once, on the first call; the returned reference stays valid until the program ends.
  static const std::vector<std::array<int, 64>> tables = Build();
  return tables[static_cast<std::size_t>(table < 0 || table >= kTableCount ? 0 : table)];
}

const std::string& Name(int shape) {
  static const std::vector<std::string> names(std::begin(kNames), std::end(kNames));
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string none;
  return shape < 0 || shape >= 64 ? none : names[static_cast<std::size_t>(shape)];
}

// Shape 53 is center_vava, so this gives vava. Shape 64 has an empty name with no underscore in
// it, which gives an empty string.
std::string Edges(int shape) {
  const std::string& n = Name(shape);
  const auto cut = n.find('_');
  return cut == std::string::npos ? std::string() : n.substr(cut + 1);
}

}  // namespace pf::puzzle_shapes
