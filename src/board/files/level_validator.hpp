#pragma once
#include <string>
#include <string_view>

#include "board/files/guide_data.hpp"
#include "board/files/level_file.hpp"
#include "board/files/level_report.hpp"

namespace pf {

// Decides whether a level file can be played: the checker rules (goals the cells can provide,
// at most four goals, moves, few cubes) plus everything the board refuses to play (bad bytes,
// kinds without behaviour, off-grid or overlapping cells, unpaired teleports, empty drops).
class LevelValidator {
 public:
  // name: the file name without folder and extension; level 1 must hold its guide's cells.
  static LevelReport Check(const LevelFile& file, std::string_view name = {});
  // Reads and checks; a file that does not read is reported with the failing field.
  static LevelReport CheckBytes(std::string_view bytes, std::string_view name = {});
  static LevelReport CheckGuideBytes(std::string_view bytes, std::string_view name = {});
};

}  // namespace pf
