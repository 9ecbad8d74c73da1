#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/level_editor_scene.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/data_dir.hpp"
#include "popfall_paths.hpp"

namespace pf::test {

// A data folder of its own per process, so the level-file folder beside it is private too.
class EditorFolder {
 public:
  EditorFolder() {
    root_ = std::filesystem::temp_directory_path() /
            ("popfall_editor_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    // The game's own data, so the level checker finds its rules; the level files stay private.
    std::filesystem::create_directory_symlink(std::filesystem::path(POPFALL_SOURCE_DIR) / "data", root_ / "data");
    oldData_ = DataDir();
    SetDataDir((root_ / "data").string());
  }
  ~EditorFolder() {
    SetDataDir(oldData_);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path LevelFile(const std::string& name) const { return root_ / "LevelFile" / (name + ".bytes"); }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(LevelFile(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(root_ / "LevelFile");
    std::ofstream(LevelFile(name), std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path root_;
  std::string oldData_;
  static inline int counter_ = 0;
};

inline EditorCard Card(EItemType kind, EColorType colour = EColorType::none, uint8_t size = 1) {
  EditorCard c;
  c.kind = kind;
  c.colour = colour;
  c.size = size;
  return c;
}

}  // namespace pf::test
