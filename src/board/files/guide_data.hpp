#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/core/grid_pos.hpp"

namespace pf {

struct GuideReadResult;

// A guide file: where the guide text box sits, which cells it highlights, and its text in the
// 12 languages (English, SimplifiedChinese, ChineseTraditional, French, German, Russian,
// Italian, Spanish, Japanese, Korean, Portuguese, Turkish).
struct GuideData {
  static constexpr int kLanguages = 12;
  static constexpr int32_t kNewTextY = 270;
  static constexpr int32_t kTimeLimitedTextY = -60;

  int32_t textX = 0;
  int32_t textY = kNewTextY;
  std::vector<GridPos> cells;
  std::array<std::string, kLanguages> texts;

  // A refused guide means the level simply has no guide.
  static GuideReadResult Read(std::string_view bytes);
  std::vector<uint8_t> Write() const;
};

struct GuideReadResult {
  std::optional<GuideData> guide;
  std::string error;
};

}  // namespace pf
