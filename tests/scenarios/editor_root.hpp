#pragma once
#include <filesystem>
#include <string>

#include "popfall_run.hpp"
#include "popfall_paths.hpp"

namespace pf::test {

// A data folder of its own (the game's data linked in), so LevelFile/ beside it is private.
struct EditorRoot {
  SaveDir save;
  std::filesystem::path root;
  EditorRoot() {
    root = std::filesystem::path(save.Path() + "_editor");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::filesystem::create_directory_symlink(std::filesystem::path(POPFALL_SOURCE_DIR) / "data", root / "data");
  }
  ~EditorRoot() { std::filesystem::remove_all(root); }
  std::string Args() const { return Headless(save, "--editor --data-dir '" + (root / "data").string() + "'"); }
  std::filesystem::path File(const std::string& name) const { return root / "LevelFile" / (name + ".bytes"); }
};

}  // namespace pf::test
