#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/editor_mode.hpp"

namespace pf {

// The editor-mode switch and the folder of editable level files. Editor mode is off in every
// run unless the game is started with --editor; while it is off nothing reads that folder.
class LevelFilePaths {
 public:
  static bool IsEditorMode() { return EditorMode::On(); }
  static void SetEditorMode(bool on) { EditorMode::Set(on); }

  // The parent of the data folder followed by "/LevelFile/": data at /a/b/data gives
  // /a/b/LevelFile/. Computed on each call; touches nothing on disk.
  static std::string GetLevelFileFolder();
  // A level or guide file of that name (no extension): folder + "/" + name + ".bytes".
  static std::string LevelFilePath(std::string_view name);
  // A text table or other file named with its extension: folder + "/" + fileName.
  static std::string TablePath(std::string_view fileName);

  // Creates or replaces a file of the folder (the folder made when missing), written whole
  // under a temporary name first so a failed write never leaves a cut file; false with the
  // reason in `error`.
  static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  // A text table as the game reads them: UTF-8 with a byte-order mark, every line ended by
  // "\r\n".
  static bool WriteTable(std::string_view fileName, const std::vector<std::string>& lines,
                         std::string* error = nullptr);
  static std::string TableText(const std::vector<std::string>& lines);

  // The level-file folder for a given data folder (exposed for tests).
  static std::string FolderFor(std::string_view dataDir);
};

}  // namespace pf
