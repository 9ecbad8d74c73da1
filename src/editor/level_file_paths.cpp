#include "editor/level_file_paths.hpp"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/data_dir.hpp"

namespace pf {

std::string LevelFilePaths::FolderFor(std::string_view dataDir) {
  // A trailing slash would make the data folder its own parent.
  while (dataDir.size() > 1 && dataDir.back() == '/') dataDir.remove_suffix(1);
  size_t slash = dataDir.rfind('/');
  std::string parent = slash == std::string_view::npos ? std::string(".") : std::string(dataDir.substr(0, slash));
  return parent + "/LevelFile/";
}

std::string LevelFilePaths::GetLevelFileFolder() { return FolderFor(DataDir()); }

std::string LevelFilePaths::LevelFilePath(std::string_view name) {
  return GetLevelFileFolder() + "/" + std::string(name) + ".bytes";
}

std::string LevelFilePaths::TablePath(std::string_view fileName) {
  return GetLevelFileFolder() + "/" + std::string(fileName);
}

bool LevelFilePaths::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  namespace fs = std::filesystem;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return fail("cannot make the folder: " + ec.message());
  std::string temp = path + ".part" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot open " + temp);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return fail("write failed");
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignore;
    fs::remove(temp, ignore);
    return fail("cannot replace the file: " + ec.message());
  }
  return true;
}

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
