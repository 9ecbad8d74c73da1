/*
 * Builds the paths of the editable level files and tables and writes them to disk. The paths start
 * from the folder beside the data folder; a table becomes text, then bytes, and then goes through
 * the same replacing write as any other file here.
 */
#include "editor/level_file_paths.hpp"

#include "board/files/level_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/file_write.hpp"

namespace pf {

std::string LevelFilePaths::FolderFor(std::string_view dataDir) {
  return LevelPaths::BesideDataFolder(dataDir) + "/LevelFile/";
}

std::string LevelFilePaths::GetLevelFileFolder() { return FolderFor(DataDir()); }

std::string LevelFilePaths::LevelFilePath(std::string_view name) {
  return GetLevelFileFolder() + "/" + std::string(name) + ".bytes";
}

std::string LevelFilePaths::TablePath(std::string_view fileName) {
  return GetLevelFileFolder() + "/" + std::string(fileName);
}

bool LevelFilePaths::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  return WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

// An empty list gives just the three mark bytes; the single line "ab" gives those plus four more,
// seven in all.
std::string LevelFilePaths::TableText(const std::vector<std::string>& lines) {
  std::string text = "\xEF\xBB\xBF";
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

bool LevelFilePaths::WriteTable(std::string_view fileName, const std::vector<std::string>& lines, std::string* error) {
  std::string text = TableText(lines);
  return WriteFile(TablePath(fileName), std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace pf
