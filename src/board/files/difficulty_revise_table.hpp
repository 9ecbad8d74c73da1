#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// One level file of a level found in the editor's folder: the base file (variant 0) or a
// difficulty variant "_K".
struct DifficultyReviseEntry {
  int32_t levelId = 0;
  int32_t variant = 0;
  std::string path;      // full path as found on disk
  std::string fileName;  // after the last "/", extension included
};

// The level files of the editor's folder by level id and variant, and the correction table
// play reads ("difficulty_revise_txt.txt": which variants a level has).
class DifficultyReviseTable {
 public:
  static constexpr const char* kFileName = "difficulty_revise_txt.txt";
  static constexpr const char* kLevelPrefix = "zvkland_level_";

  static DifficultyReviseTable& Instance();

  // Rebuilds the list from every "*.bytes" under the folder (subfolders too) whose path holds
  // the level prefix, sorted by level id, then variant. Names whose parts are not whole
  // numbers are no level file and are passed by.
  void ReadLevelFiles(const std::string& folder);
  std::vector<DifficultyReviseEntry> GetLevelEntries(int32_t levelId) const;
  bool HasVariants(int32_t levelId) const;
  const std::vector<DifficultyReviseEntry>& Entries() const { return entries_; }

  // The lines of the correction table: "id,K" for every variant, in table order (the file
  // is UTF-8 with a byte-order mark, each line ended by "\r\n").
  std::vector<std::string> TableLines() const;

  // Splits "zvkland_level_0012_2.bytes" into (12, 2); false for a name that is not one.
  static bool ParseFileName(const std::string& fileName, int32_t& levelId, int32_t& variant);

 private:
  std::vector<DifficultyReviseEntry> entries_;
};

}  // namespace pf
