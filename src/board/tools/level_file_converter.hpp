#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/files/level_file.hpp"
#include "board/tools/level_tool_files.hpp"

namespace pf {

// The level layouts of the game variants levels are exchanged with. zvkland is the game's own
// (LevelFile); qox is it without the header; vkt and wrn carry short cells and keep the chain,
// grass and chain-net levels in lists of their own. Only zvkland has a place for curtains.
enum class LevelLayout { zvkland, qox, vkt, wrn };

// A run of one converter: every source file of the level folder rewritten into another
// variant's layout, in a folder of its own beside the data folder.
class LevelFileConverter {
 public:
  struct Converted {
    std::vector<uint8_t> bytes;
    bool lostCurtains = false;  // the source had curtains the output layout cannot carry
  };
  struct Result {
    LevelToolRun run;
    std::string outputFolder;
    std::vector<std::string> lostCurtains;  // names of the files written without their curtains
    // "New level files have been generated, quantity:N" and, when there are any, the skipped
    // files and those that lost their curtains.
    std::string TipText() const;
  };

  // LevelFileConverterQox (the game's files into qox), LevelFileConverterZvkland, ...Vkt and
  // ...Wrn (qox files into the game's own layout, vkt and wrn).
  static const LevelFileConverter& Qox();
  static const LevelFileConverter& Zvkland();
  static const LevelFileConverter& Vkt();
  static const LevelFileConverter& Wrn();
  static std::span<const LevelFileConverter* const> All();
  // By the layout it writes ("qox", "zvkland", "vkt", "wrn").
  static const LevelFileConverter* Find(std::string_view layoutName);

  const char* ClassName() const { return className_; }
  const char* LayoutName() const { return layoutName_; }
  LevelLayout Target() const { return target_; }

  // Every source file below `levelFolder`, read by its full path, into GetOutputFolder(beside).
  Result FileConvert(const std::string& levelFolder, const std::string& besideFolder) const;
  // One source file's bytes in the output layout, or nothing when they do not read.
  std::optional<Converted> ConvertFile(std::string_view bytes, std::string* why = nullptr) const;
  // The output bytes of a file already read (cells changed and targets rebuilt as the converter does).
  Converted WriteFile(LevelFile file) const;
  // The source name under the converter's naming rule.
  std::string NewName(const std::string& sourceName) const;
  // `besideFolder` + "/to_<layout>/".
  std::string GetOutputFolder(const std::string& besideFolder) const;
  // The goals of a file for the game's own layout: big bears counted apart as bigDog.
  static std::string RebuildTargetText(const std::string& targetText, const std::vector<LevelCellData>& cells);

 private:
  LevelFileConverter(const char* className, const char* layoutName, const char* sourceMark, LevelLayout source,
                     LevelLayout target, const char* renameFrom, const char* renameTo)
      : className_(className), layoutName_(layoutName), sourceMark_(sourceMark), source_(source), target_(target),
        renameFrom_(renameFrom), renameTo_(renameTo) {}

  const char* className_;
  const char* layoutName_;
  const char* sourceMark_;
  LevelLayout source_;
  LevelLayout target_;
  const char* renameFrom_;
  const char* renameTo_;
};

}  // namespace pf
