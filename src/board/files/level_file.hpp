#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/files/level_cell_data.hpp"

namespace pf {

struct LevelReadResult;
class ByteBuffer;

// One entry of a curtain region as stored (empty slots included).
struct LevelItemCount {
  int32_t kind = 0;
  uint8_t colour = 0;
  int32_t count = 0;
};

struct LevelCurtain {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t width = 1;
  uint8_t height = 1;
  std::vector<LevelItemCount> entries;
};

// A level file as bytes lay it out. Read refuses the file at the first field that does not
// read, so a truncated file never plays with a zero-filled tail; only the curtain section may be
// missing altogether (converted files end after the six integers).
struct LevelFile {
  static constexpr size_t kMaxTextBytes = 8192;  // target and drop texts are a few lines
  // Level and guide files are a few KB; anything near this is not one.
  static constexpr size_t kMaxFileBytes = 1u << 20;

  std::string header = "zvkland";
  std::vector<LevelCellData> cells;
  std::string targetText;
  std::string dropText;
  int32_t moves = 0;
  std::array<int32_t, 3> scores{};
  int32_t dropNumber = 0;
  int32_t direction = 3;  // EDir down
  bool hasCurtainSection = true;
  std::vector<LevelCurtain> curtains;

  static LevelReadResult Read(std::string_view bytes);
  // The exact bytes of this file; the buffer is sized up front so big boards always fit.
  std::vector<uint8_t> Write() const;
  size_t ByteSize() const;

  // The sections between the header and the curtains (cell count, cells, the two texts, the six
  // integers), as the converters' layouts without a header also carry them.
  void WriteBody(ByteBuffer& buf) const;
  size_t BodyByteSize() const;
  // One cell record; the short record stops after the teleport mark (its first 23 bytes).
  static constexpr int kShortRecordBytes = 23;
  static void WriteCell(ByteBuffer& buf, const LevelCellData& c, bool shortRecord = false);
  // The six integers after the texts: moves, the three scores, drop number, direction.
  void WriteSixInts(ByteBuffer& buf) const;
};

struct LevelReadResult {
  std::optional<LevelFile> file;
  std::string error;  // "<field> at offset <n>" when refused
};

// The bytes of a level or guide file given by path. Refused before anything is read when it
// is not a regular file or is over LevelFile::kMaxFileBytes; `why` says which.
bool ReadLevelFileBytes(const std::string& path, std::string& out, std::string* why = nullptr);

}  // namespace pf
