#include "engine/data_dir.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {
#ifdef POPFALL_DEFAULT_DATA_DIR
std::string gDataDir = POPFALL_DEFAULT_DATA_DIR;
#else
std::string gDataDir = "data";
#endif
std::string gSaveDir = ".";

std::filesystem::path Resolve(const std::string& relative) { return std::filesystem::path(gDataDir) / relative; }
}  // namespace

const std::string& DataDir() { return gDataDir; }
void SetDataDir(std::string dir) { gDataDir = std::move(dir); }
const std::string& SaveDir() { return gSaveDir; }
void SetSaveDir(std::string dir) { gSaveDir = std::move(dir); }

std::optional<std::string> ReadDataFile(const std::string& relative_path) {
  std::ifstream in(Resolve(relative_path), std::ios::binary);
  if (!in) {
    Log::WarnOnce("data:" + relative_path, "missing data file: " + relative_path);
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool DataFileExists(const std::string& relative_path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Resolve(relative_path), ec);
}

std::vector<std::string> ListDataFolder(const std::string& relative_folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(Resolve(relative_folder), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace pf
